// The flap handles, the flap lamps and the flap and slat indicators.
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "fm/flt.h"
#include "panel/ins_enum.h"
#include "panel/ins_families.h"
#include "panel/ins_overlay.h"
#include "panel/inst_class.h"
#include "panel/inst_specs.h"
#include "panel/num_plot.h"
#include "panel/panel_utils.h"
#include "panel/std_ins.h"
#include "veh/veh.h"

namespace {

constexpr int flap_cus_slot = 22;
constexpr float lamp_x = -29.0f;
constexpr float lamp_tolerance = 0.01f;
constexpr float handle_half_width = 15.0f;
constexpr int needle_layer = 1;

float spec(const ins_type_floats& t, int type) { return t[static_cast<std::size_t>(type)]; }

// Where the flaps stand at the approach detent, as a share of full travel.
float approach_fraction(const veh_class& v)
{
  const int n = std::clamp(v.acf_flap_detents, 0, veh_flap_detent_slots - 1);
  const float lo = v.acf_flap1_dn[0], hi = v.acf_flap1_dn[n];
  // Equal end angles, as when there are no detents, would divide by zero, so they give the
  // midpoint.
  if (hi == lo) return 0.5f;
  // Places detent 1 between the first and last angles: 0, 10, 20 and 40 degrees give 10 / 40 =
  // 0.25.
  return std::clamp((v.acf_flap1_dn[std::min(1, n)] - lo) / (hi - lo), 0.0f, 1.0f);
}

void lamp(bool on)
{
  // An unpowered lamp draws neither its lit nor its dark frame.
  if (inst.pwr_ins == 0) return;
  plot_ins_overlay(lamp_x, 0.0f, 0.0f, on ? 1.0f : 0.0f, 2.0f, 1, 0, 0);
}

// The needle angle of the flap handle's deploy ratio: the type's two angles
// for up and full, or the aircraft's own dial.
float flap_needle_angle(int type, float ratio)
{
  const veh_class& v = veh[0];
  const int k = flap_cus_slot;
  if (v.acf_cus_rnd_use[k] != 0)
    return cus_linear_angle(ratio, v.acf_cus_rnd_lo_val[k], v.acf_cus_rnd_hi_val[k], v.acf_cus_rnd_lo_ang[k],
                            v.acf_cus_rnd_hi_ang[k]);
  const float a0 = spec(cus_dat_1, type), a1 = spec(cus_dat_2, type);
  // The limits are sorted because a type may have its full angle below its up angle.
  return std::clamp(a0 + (a1 - a0) * ratio, std::min(a0, a1), std::max(a0, a1));
}

// The flap numbers beside a labelled indicator's detents.
void detent_labels(int type, const veh_class& v)
{
  const float s1 = spec(cus_dat_1, type), s2 = spec(cus_dat_2, type);
  const float s3 = spec(cus_dat_3, type), s4 = spec(cus_dat_4, type);
  const int n = std::clamp(v.acf_flap_detents, 0, veh_flap_detent_slots - 1);
  for (int i = 0; i <= n; ++i) {
    // Labels are spaced evenly by detent number, not by flap angle: with s2 = -40, s1 = 40 and
    // four detents, label 1 stands at -20. A lone label keeps this middle place, which also avoids
    // dividing by zero.
    float y = 0.5f * (s1 + s2);
    if (n > 0) y = std::clamp(s2 + static_cast<float>(i) * (s1 - s2) / static_cast<float>(n), std::min(s1, s2),
                              std::max(s1, s2));
    NUM_plot_number(s3 + 5.0f, y + s4, v.acf_flap1_dn[i] - 0.1f, 2, 0, 0, 2.0f, 0, 0.0f);
  }
}

}  // namespace

void update_flaps()
{
  if (flt.empty() || veh.empty()) return;
  flt_class& f = flt[0];
  const veh_class& v = veh[0];
  const int type = inst.ins_type;
  // Set before the type is chosen, so the lamps and handles publish both values too.
  ins_val(0) = f.flap_handle_deploy_ratio;
  ins_val(1) = f.slatrat;
  const float s1 = spec(cus_dat_1, type), s2 = spec(cus_dat_2, type);
  switch (type) {
    case inst_han_flap_act_GA:
    case inst_han_flap_act_BC:
    case inst_han_flap_act_HM:
      // The slider works on flaprqst itself, so a drag changes the request directly; 0 lies at s2
      // and 1 at s1.
      plot_eng_slider(0.0f, 0.0f, 1.0f, s2, s1, handle_half_width, 0, &f.flaprqst, 0, 2.0f, 0);
      return;
    // The up, approach and down lamps test flaprat to within 1 percent of travel: 0.005 lights the
    // up lamp, 0.02 does not.
    case inst_lgt_flap_up: lamp(std::fabs(f.flaprat) < lamp_tolerance); return;
    case inst_lgt_flap_appr: lamp(std::fabs(f.flaprat - approach_fraction(v)) < lamp_tolerance); return;
    case inst_lgt_flap_down: lamp(std::fabs(f.flaprat - 1.0f) < lamp_tolerance); return;
    // Compares the request with the deploy ratio, not with flaprat: 0.5 requested against 0.3
    // lights the lamp until they are within 0.01.
    case inst_lgt_flap_tran: lamp(std::fabs(f.flaprqst - f.flap_handle_deploy_ratio) > lamp_tolerance); return;
    case inst_flap_ind_lin:
    case inst_flap_ind_lab:
      plot_ins_overlay(0.0f, s2 + (s1 - s2) * f.flap_handle_deploy_ratio, 0.0f, 0.0f, 1.0f, 0, 1, 0);
      if (type == inst_flap_ind_lab) detent_labels(type, v);
      return;
    case inst_flap_ind_rnd:
      plot_ins_overlay(0.0f, 0.0f, flap_needle_angle(type, f.flap_handle_deploy_ratio), 0.0f, 1.0f, 0, 1,
                       needle_layer);
      return;
    case inst_flap_slat_ind_rnd: {
      const float s3 = spec(cus_dat_3, type), s4 = spec(cus_dat_4, type);
      // The slats take their end angles from the third and fourth type values, as the first two
      // serve the flap needle, which is drawn second and lies on top.
      const float slat = std::clamp(s3 + (s4 - s3) * f.slatrat, std::min(s3, s4), std::max(s3, s4));
      plot_ins_overlay(0.0f, 0.0f, slat, 0.0f, 2.0f, 0, 1, needle_layer);
      plot_ins_overlay(0.0f, 0.0f, flap_needle_angle(type, f.flap_handle_deploy_ratio), 1.0f, 2.0f, 0, 1,
                       needle_layer);
      return;
    }
    default: std_ins_bad_type("Bad update_flaps type!", __LINE__);
  }
}
