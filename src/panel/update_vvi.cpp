/*
 * Draws vertical speed and the autopilot's target as a tape, a glass element or a round dial,
 * chosen by the instrument type. Glass elements and dials use the aircraft's custom scale when it
 * is switched on and built-in scales otherwise. On the dials with a knob, update_VVI also changes
 * otto.vertical_velocity, after the bug is drawn, so a turn of the knob shows on the next draw.
 */
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "ogl/ogl_scissors.h"
#include "panel/ins_enum.h"
#include "panel/ins_families.h"
#include "panel/ins_overlay.h"
#include "panel/inst_class.h"
#include "panel/inst_specs.h"
#include "panel/std_ins.h"
#include "panel/tapes.h"
#include "systems/indi.h"
#include "systems/navi.h"
#include "systems/otto.h"
#include "veh/veh.h"

namespace {

constexpr int vvi_cus_slot = 2;
constexpr float deg_to_rad = 0.017453292f;
constexpr float knob_half = 15.0f;  // the box 35..65 by -68..-38
constexpr float knob_x = 50.0f, knob_y = -53.0f;
constexpr float knob_click_fpm = 100.0f;
constexpr float knob_held_fpm_per_sec = 1000.0f;
constexpr float dial_lo_fpm = -9999.0f, dial_hi_fpm = 9900.0f;
constexpr int cursor_turn_down = 10;
constexpr int cursor_turn_up = 11;

bool has_knob(int type) { return type == inst_vvi2k_BC || type == inst_vvi5k_BC || type == inst_vvi6k_BC; }

// The range test relies on the dial types standing together in the enum, from inst_vvi2k_GA to
// inst_vvi6k_HM_small.
bool is_dial(int type) { return (type >= inst_vvi2k_GA && type <= inst_vvi6k_HM_small) || type == inst_IOS_vvi; }

float custom_angle(float v)
{
  const veh_class& a = veh[0];
  const int k = vvi_cus_slot;
  return cus_linear_angle(v, a.acf_cus_rnd_lo_val[k], a.acf_cus_rnd_hi_val[k], a.acf_cus_rnd_lo_ang[k],
                          a.acf_cus_rnd_hi_ang[k]);
}

// custom may be true only when an aircraft is loaded, because veh[0] is read without a further
// check; update_VVI ensures this.
void glass_element(float v, float bug, bool custom)
{
  float n, b;
  if (custom) {
    const veh_class& a = veh[0];
    const int k = vvi_cus_slot;
    if (a.acf_cus_non_lin[k] != 0) {
      n = cus_nonlinear_angle(v, a.acf_cus_rnd_lo_val[k], a.acf_cus_rnd_hi_val[k], a.acf_cus_rnd_lo_ang[k],
                              a.acf_cus_rnd_hi_ang[k], a.acf_cus_doub_val[k]);
      b = cus_nonlinear_angle(bug, a.acf_cus_rnd_lo_val[k], a.acf_cus_rnd_hi_val[k], a.acf_cus_rnd_lo_ang[k],
                              a.acf_cus_rnd_hi_ang[k], a.acf_cus_doub_val[k]);
    } else {
      n = custom_angle(v);
      b = custom_angle(bug);
    }
  } else {
    n = vvi_glass_deflection(v);
    b = vvi_glass_deflection(bug);
  }
  const auto t = static_cast<std::size_t>(inst_EFIS_vvi_vert);
  const float x1 = cus_dat_1[t], y1 = cus_dat_2[t], x2 = cus_dat_3[t], y2 = cus_dat_4[t];
  const float d = x1 - x2, e = y1 - y2;
  // Needle and bug pivots more than half a unit apart select the layout with a sliding bug;
  // otherwise both turn about nearly the same point.
  if (std::fabs(d) > 0.5f || std::fabs(e) > 0.5f) {
    const float s = inst.ins_size, w = inst.slot_w[2], h = inst.slot_h[2];
    OGL_scissors(-s * w / 2.0f, -s * h / 2.0f, s * w, s * h);
    plot_ins_overlay(0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1, 0, 0);
    plot_ins_overlay(x1, y1, n - 90.0f, 0.0f, 2.0f, 1, 1, 1);
    // The bug moves vertically to the height its angle reaches across the distance d: with d = 20
    // and b = 45 degrees it sits 20 units above y2, and at b = 0 on y2.
    plot_ins_overlay(x2, y2 + std::tan(b * deg_to_rad) * d, 0.0f, 1.0f, 2.0f, 1, 1, 1);
    plot_ins_overlay(0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1, 0, 2);
    OGL_scissors_end();
    return;
  }
  plot_ins_overlay(0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1, 0, 0);
  plot_ins_overlay(x1, y1, n - 90.0f, 0.0f, 2.0f, 1, 1, 1);
  plot_ins_overlay(x2, y2, b - 90.0f, 1.0f, 2.0f, 1, 1, 1);
  plot_ins_overlay(0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1, 0, 2);
}

}  // namespace

void update_VVI()
{
  const int type = inst.ins_type;
  ins_val(0) = navi.instrument_side == 0 ? indi.vvi_fpm_pilot : indi.vvi_fpm_copilot;
  const float v = ins_val(0);
  const float bug = otto.vertical_velocity;
  // Testing for an empty list first keeps veh[0] from being read without an aircraft.
  const bool custom = !veh.empty() && veh[0].acf_cus_rnd_use[vvi_cus_slot] != 0;

  if (type == inst_vvi_lin) {
    plot_solid_tape_vert(0.0f, 0.0f, v, 0, 1);
    return;
  }
  if (type == inst_EFIS_vvi_vert) {
    glass_element(v, bug, custom);
    return;
  }
  if (!is_dial(type)) {
    std_ins_bad_type("Bad VVI type!", __LINE__);
    return;
  }
  if (custom) {
    // A custom scale is drawn as its author set it up: no knob, angles as given.
    plot_ins_overlay(0.0f, 0.0f, custom_angle(v), 0.0f, 3.0f, 0, 1, 1);
    plot_ins_overlay(0.0f, 0.0f, custom_angle(bug), 2.0f, 3.0f, 0, 1, 1);
    plot_ins_overlay(0.0f, 0.0f, -90.0f, 1.0f, 3.0f, 0, 1, 1);
    return;
  }
  // inst_IOS_vvi has its pivot 2 units higher, and all three symbols have to share it.
  const float pivot_y = type == inst_IOS_vvi ? 2.0f : 0.0f;
  plot_ins_overlay(0.0f, pivot_y, vvi_dial_angle(type, v) - 90.0f, 0.0f, 3.0f, 0, 1, 1);
  plot_ins_overlay(0.0f, pivot_y, vvi_dial_angle(type, bug) - 90.0f, 2.0f, 3.0f, 0, 1, 1);
  plot_ins_overlay(0.0f, pivot_y, -90.0f, 1.0f, 3.0f, 0, 1, 1);
  if (!has_knob(type)) return;
  const float step = std_ins_knob_step(knob_x, knob_y, knob_half, knob_click_fpm, knob_held_fpm_per_sec,
                                       cursor_turn_down, cursor_turn_up);
  // The limits are uneven, -9999 and 9900, and apply even when step is 0, so a target outside them
  // is pulled back whenever a dial with a knob is drawn.
  otto.vertical_velocity = std::clamp(otto.vertical_velocity + step, dial_lo_fpm, dial_hi_fpm);
}
