// Supersonic coefficients of one element by linearised thin-airfoil theory
// on a symmetric double wedge as thick as the element's airfoils: no table,
// no span, Reynolds, ground-effect, icing or stall corrections.
#include <cmath>

#include "fm/flt.h"
#include "fm/fm_quat.h"
#include "veh/aifl_one_class.h"
#include "veh/veh.h"

namespace {

constexpr float skin_friction_cd = 0.0046f;
// A foil that is not loaded counts as the reader's default thickness.
constexpr float default_thickness = 0.1f;

float thickness_of(const aifl_one_class* f) { return f ? f->t_rat : default_thickness; }

}  // namespace

void flt_class::get_co_supersonic(int slot, int b, float alpha_deg, float mach, float dcl, float dcd, float dcm,
                                  float* cl_out, float* cd_out, float* cm_out, float* cdi_out)
{
  const veh_wing_class& w = veh_link->wing[static_cast<std::size_t>(slot)];
  const float t_root = thickness_of(w.afl_R0);
  const float t_tip = thickness_of(w.afl_T0);
  const float t = w.els != 0 ? t_root + (t_tip - t_root) * (static_cast<float>(b) + 0.5f) / static_cast<float>(w.els)
                             : (t_root + t_tip) * 0.5f;
  const float theta = std::atan(t);

  // Below Mach 1.1 the theory breaks down; the value there only matters
  // where the element force blends it in, so it is frozen at 1.1, and above
  // Mach 3 it is frozen at 3.
  const float b2 = mach >= 1.1f && mach <= 3.0f ? mach * mach - 1.0f : mach > 3.0f ? 8.0f : 0.21000004f;
  const float big_b = std::sqrt(b2);

  const float a = alpha_deg * fm_deg_to_rad;
  const float d1 = a - theta;
  const float d2 = a + theta;
  const float p1 = 2.0f * d1 / big_b;
  const float p2 = 2.0f * d2 / big_b;

  // Four half-chord panels: front upper, rear upper, front lower, rear lower.
  float lift = 0.0f, drag = 0.0f;
  const float panel_d[4] = {d1, d2, d2, d1};
  const float panel_p[4] = {p1, p2, p2, p1};
  for (int i = 0; i < 4; ++i) {
    lift += 0.5f * panel_p[i] * std::cos(panel_d[i]);
    drag += 0.5f * panel_p[i] * std::sin(panel_d[i]);
  }
  drag += skin_friction_cd;
  float moment = -0.24f * lift;

  lift += dcl;
  drag += dcd;
  moment += dcm;
  *cl_out = lift;
  *cd_out = drag;
  *cm_out = moment;
  *cdi_out = 0.0f;
}
