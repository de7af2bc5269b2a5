// Subsonic coefficients of one element: the two-dimensional airfoil tables
// (root and tip, each at a low and a high Reynolds number) made
// three-dimensional for finite span, sideslip and slats, then ground effect,
// compressibility, induced drag, sweep, drag rise, icing and stall buffet.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "fm/flt.h"
#include "fm/fm_afl_lookup.h"
#include "fm/fm_noise.h"
#include "fm/fm_quat.h"
#include "fm/fm_sweep.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "veh/veh.h"

namespace {

constexpr float pi_f = 3.1415927f;
constexpr int first_surface = 8;

// Stands in for an airfoil that is not loaded: no lift, no drag, no moment.
const aifl_one_class& no_airfoil()
{
  static const aifl_one_class none{};
  return none;
}

const aifl_one_class& foil(const aifl_one_class* f) { return f ? *f : no_airfoil(); }

// Lift at zero angle over lift slope, negated; 0 for a foil without slope.
float zero_lift_angle(const aifl_one_class& f) { return f.clM != 0.0f ? -f.clB / f.clM : 0.0f; }

// x moved from x0 toward 1 by (|alpha| - 20)/70 of the way, kept between x0
// and 1: full effect to 20 degrees, none from 90.
float fade_to_one(float x0, float abs_alpha)
{
  const float x = x0 + ((1.0f - x0) / 70.0f) * (abs_alpha - 20.0f);
  return std::clamp(x, std::min(x0, 1.0f), std::max(x0, 1.0f));
}

float interp_re(float v0, float v1, float re0, float re1, float re_c)
{
  if (re1 != re0) return v0 + (v1 - v0) / (re1 - re0) * (re_c - re0);
  return (v0 + v1) * 0.5f;
}

afl_values interp_re(const afl_values& a, const afl_values& b, float re0, float re1, float re)
{
  const float re_c = re < re0 ? re0 : std::min(re, re1);
  return {interp_re(a.cl, b.cl, re0, re1, re_c), interp_re(a.cd, b.cd, re0, re1, re_c),
          interp_re(a.cm, b.cm, re0, re1, re_c)};
}

// A smooth random value in 0..1 that wanders with time, from four entries
// of the shared random table; each surface element reads its own patch.
float buffet_noise(float t, int b, int slot)
{
  return fm_smooth_noise(t * 7.6f, t * 12.4f, static_cast<std::uint32_t>((b + 10 * slot) * 100));
}

void report_summary(const char* title, const char* result, float r0, float t0, float r1, float t1, float v)
{
  char line[200];
  cyc << "\n" << title;
  std::snprintf(line, sizeof line, "\t\t\t\t\t\treyno 1  %10.5f %10.5f |\n", r0, t0);
  cyc << line;
  std::snprintf(line, sizeof line, "\t\t\t\t\t\treyno 2  %10.5f %10.5f %s%10.5f.\n", r1, t1, result, v);
  cyc << line;
}

}  // namespace

void flt_class::get_co_subsonic(int slot, int b, int c, float sweep_deg, float mach, float dcl, float dcd, float dcm,
                                float* cl_out, float* cd_out, float* cm_out, float* cdi_out)
{
  const veh_wing_class& w = veh_link->wing[static_cast<std::size_t>(slot)];
  flt_wing_class& fw = wing[static_cast<std::size_t>(slot)];
  const int n = w.els;
  const float alpha = fw.alpha_el[b][c];
  const float v = fw.v_el[b][c];
  const float abs_alpha = std::fabs(alpha);

  // Effective aspect ratio: sideslip turns the span toward the flow, down
  // to the inverse aspect ratio with the flow from the side. A design
  // without an aspect ratio or span efficiency gets no finite-span lift.
  const float beta_e = slot >= first_surface ? beta * w.cos_dihed_el[b] : 1.0f;
  const float k = std::fabs(std::cos(beta_e * fm_deg_to_rad));
  const float a_geo = w.AR_geo;
  float a_s = 0.0f;
  if (a_geo > 0.0f) {
    const float inv = 1.0f / a_geo;
    a_s = std::clamp(a_geo - (inv - a_geo) * (k - 1.0f), std::min(a_geo, inv), std::max(a_geo, inv));
  }
  const float a_e = a_s * std::clamp(fw.Q_centroid_MULT[c], 0.5f, 2.0f);
  const float span_term = pi_f * w.oswalds_e * a_e;

  // Finite-span lift slope, maximum-lift and angle factors.
  const float r_slope = span_term > 0.0f ? 1.0f / (5.729578f / span_term + 1.0f) : 0.0f;
  const float f_max = (std::sqrt(8.0f * r_slope + 1.0f) + 1.0f) * 0.25f;
  const float l_ang = r_slope / f_max;
  const float c_sweep = std::cos(sweep_deg * fm_deg_to_rad);

  float s = 1.0f;
  if (w.slat1[b]) s = (w.sla1_effect - 1.0f) * slatrat + 1.0f;
  if (w.slat2[b]) s *= (w.sla2_effect - 1.0f) * slatrat + 1.0f;
  const float s_f = fade_to_one(s, abs_alpha);
  const float l_f = fade_to_one(l_ang, abs_alpha);
  // The slat stretch divides the angle; a slat whose effect ratio takes it
  // to nothing must not divide by zero.
  const float s_div = std::fabs(s_f) >= 0.01f ? s_f : (s_f < 0.0f ? -0.01f : 0.01f);

  const float c1 = w.chord_for_RIB[b];
  const float c2 = w.chord_for_RIB[b + 1];
  const float mac = c1 + c2 != 0.0f ? (2.0f / 3.0f) * (c1 + c2 - c1 * c2 / (c1 + c2)) : 0.0f;
  const float re = rho * v * mac * 0.05588f;
  const float n_f = n > 0 ? static_cast<float>(n) : 1.0f;
  const float span_pos = (static_cast<float>(b) + 0.5f) / n_f;

  const bool report = cycle_dump_now != 0;
  if (report) {
    char line[120];
    std::snprintf(line, sizeof line, "\telement center=%4.2f%% of span, RE=%7.4f million.\n", span_pos * 100.0f, re);
    cyc << line;
  }

  const aifl_one_class& r0 = foil(w.afl_R0);
  const aifl_one_class& r1 = foil(w.afl_R1);
  const aifl_one_class& t0 = foil(w.afl_T0);
  const aifl_one_class& t1 = foil(w.afl_T1);
  auto look = [&](const aifl_one_class& f, float* alpha_e) {
    const float a0 = zero_lift_angle(f);
    *alpha_e = (alpha - a0) * l_f / s_div + a0;
    afl_values out = afl_read(f, *alpha_e);
    out.cl *= s_f;
    return out;
  };
  // The same file named twice is one record of the airfoil library, so a
  // repeated foil reuses the values already read.
  float alpha_e_r0;
  float unused;
  const afl_values v_r0 = look(r0, &alpha_e_r0);
  const afl_values v_r1 = w.afl_R1 == w.afl_R0 ? v_r0 : look(r1, &unused);
  const afl_values v_t0 = w.afl_T0 == w.afl_R0 ? v_r0 : look(t0, &unused);
  const afl_values v_t1 = w.afl_T1 == w.afl_T0 ? v_t0 : look(t1, &unused);
  fw.stalled = l_ang > 0.0f && alpha_e_r0 > (r0.almax + r1.almax + t0.almax + t1.almax) * 0.25f / l_ang ? 1 : 0;

  const afl_values root = interp_re(v_r0, v_r1, r0.re_num, r1.re_num, re);
  const afl_values tip = interp_re(v_t0, v_t1, t0.re_num, t1.re_num, re);
  float lift = root.cl + (tip.cl - root.cl) * span_pos;
  float drag = root.cd + (tip.cd - root.cd) * span_pos;
  float moment = root.cm + (tip.cm - root.cm) * span_pos;

  if (report) {
    report_summary("\tCL coeff summary:\t---------- --root--\t--tip---\n", " |======>resultant cl=", v_r0.cl, v_t0.cl,
                   v_r1.cl, v_t1.cl, lift);
    report_summary("\tCD coeff summary:\t---------- --root--\t--tip---\n", " |======>resultant cd=", v_r0.cd, v_t0.cd,
                   v_r1.cd, v_t1.cd, drag);
    report_summary("\tCM coeff summary:\t---------- --root--\t--tip---\n", " |======>resultant cm=", v_r0.cm, v_t0.cm,
                   v_r1.cm, v_t1.cm, moment);
    cyc << "\n";
  }

  lift += dcl;
  drag += dcd;
  moment += dcm;

  // Ground effect helps lift either way: more up-lift, less down-lift.
  if (lift > 0.0f)
    lift *= fw.CL_grndeffect;
  else if (fw.CL_grndeffect > 0.0f)
    lift /= fw.CL_grndeffect;

  // Compressibility, frozen at Mach 0.85 where the correction would run away.
  const float f_comp = mach < 0.0f ? 1.0f : mach <= 0.85f ? 1.0f - mach * mach : 0.27749997f;
  const float comp = 1.0f / std::sqrt(f_comp);
  lift *= comp;
  moment *= comp;

  // The coefficients are referred to the element's own speed, which sweep
  // cuts; induced drag depends on the lift and the span alone, so its
  // coefficient is referred back to the air's speed. Otherwise a swept wing
  // would pay 1/cos^2 of the sweep more induced drag for the same lift.
  const float q_ratio = slot >= first_surface ? fm_swept_speed_ratio(c_sweep, w.delta_fac) : 1.0f;
  const float cdi = span_term > 0.0f ? lift * lift / span_term * fw.CD_grndeffect * q_ratio * q_ratio : 0.0f;
  drag += cdi;
  lift *= f_max;

  const float sweep_den = 2.0f * c_sweep + a_e;
  moment *= sweep_den != 0.0f ? (c_sweep * c_sweep * a_e) / sweep_den : 0.0f;

  const float mdiv_pos = n > 0 ? span_pos : 0.5f;
  const float mdiv = r0.mach_div + (t0.mach_div - r0.mach_div) * mdiv_pos - 0.2f * std::fabs(lift);
  if (mach > mdiv) drag += 2.5f * (mach - mdiv) * (mach - mdiv);

  moment += -0.25f * w.delta_fac * lift;

  const float ice = slot == 0   ? dice.prop_ice[0]
                    : slot < first_surface ? dice.prop_ice[1]
                    : w.is_right_mult < 0.0f ? dice.wing_ice[0]
                                              : dice.wing_ice[1];
  if (ice > 0.0f) {
    lift = lift / (1.0f + 0.5f * ice);
    drag = drag * (1.0f + 4.0f * ice);
  }

  if (fw.stalled == 1) lift *= (2.0f * buffet_noise(xtim.total_running_time, b, slot) - 1.0f) * 0.25f + 1.0f;

  if (report) {
    char line[160];
    std::snprintf(line, sizeof line, "\tFINAL LOCAL-VELOCITY COEFFICIENTS: cl=%10.5f, cd=%10.5f, cm=%10.5f.\n", lift,
                  drag, moment);
    cyc << line;
  }

  if (drag < 0.0f) drag = 0.0f;
  *cl_out = lift;
  *cd_out = drag;
  *cm_out = moment;
  *cdi_out = cdi;
}
