/*
 * Draws the altimeter family from the altitude and pressure setting of the pilot's or copilot's
 * side. update_altitude finds the type's row in a table, then draws from back to front: altitude
 * drum, setting windows, tapes or speed strip, and the three needles. The knobs come last and
 * change the same setting that side_baro returns, so a turn shows from the next update on. The
 * linear type has no row and is finished before the lookup.
 */
#include <GL/gl.h>

#include <algorithm>
#include <cstddef>

#include "panel/ins_enum.h"
#include "panel/ins_families.h"
#include "panel/ins_overlay.h"
#include "panel/ins_prims_common.h"
#include "panel/inst_class.h"
#include "panel/inst_specs.h"
#include "panel/std_ins.h"
#include "panel/tapes.h"
#include "shell/shell_globals.h"
#include "systems/indi.h"
#include "systems/navi.h"
#include "ui/wins.h"
#include "veh/veh.h"

namespace {

constexpr int needle_layer = 1;
constexpr float needle_frames = 4.0f;
constexpr int altimeter_cus_slot = 3;
// Converts inches of mercury to hectopascals: 29.92 becomes about 1013.25.
constexpr float hpa_per_in_hg = 33.86531f;
constexpr float knob_half = 10.0f;
constexpr float knob_click_in_hg = 0.005f;
constexpr float knob_held_in_hg_per_sec = 0.05f;
constexpr float baro_max_in_hg = 35.0f;
constexpr int cursor_turn_down = 7;
constexpr int cursor_turn_up = 8;
constexpr int alt_GA_tape_entry = 6;
// The combined altitude and speed instrument: its strip window's place, the
// face rows of 0 and of the fastest speed shown, and where its digit window
// entry keeps the band's edge columns.
constexpr float strip_y = -22.0f;
// The range covers 0 to 550 knots, since (244 - 24) / 0.4 = 550. Speeds beyond it hold the strip
// at its end row.
constexpr float strip_first_row = 24.0f, strip_last_row = 244.0f, strip_rows_per_knot = 0.4f;
constexpr std::size_t combo_digit_window = 6, combo_band_line = 12;
constexpr float mph_per_knot = 1.1507795f;
constexpr float no_window = 0.0f;  // window y 0: the type has no setting window

// One row of geometry per type, in instrument units from the centre. Zero doubles as "absent" for
// the drum digits, the window's y and the knobs' x, so a real part cannot be placed at those
// zeros.
struct altimeter {
  int type;
  float pivot_y;
  float drum_x, drum_y;  // drum_digits 0: no altitude drum
  int drum_digits;
  // Pairs with drum_digits: 12340 ft reads as 123.4 on a three-digit drum of hundreds and as 1234
  // on a four-digit drum of tens.
  float drum_per;        // feet per drum unit
  int cover_frames;
  float win_y, win_x, win_right_x;
  float knob_left_x, knob_right_x, knob_y;  // 0: no knob on that side
};

constexpr altimeter altimeters[] = {
    {inst_alt_GA, 0, 0, 0, 0, 100, 0, no_window, 0, 0, -50, 0, -55},
    {inst_alt_BC, 0, 0, 0, 0, 100, 1, -27, 0, 0, 0, 50, -53},
    {inst_alt_HM, 0, 0, 0, 0, 100, 0, no_window, 0, 0, 0, 0, 0},
    {inst_alt_GA_dig, 0, 1, 19, 3, 100, 3, -21, -18, 19, 0, 50, -55},
    {inst_alt_BC_dig, 0, 2, 20, 3, 100, 3, -23, -20, 20, -50, 50, -53},
    {inst_alt_HM_dig, 0, 1, 18, 4, 10, 3, -25, -20, 19, -50, 48, -56},
    {inst_alt_HM_small, 0, 0, 0, 0, 100, 0, no_window, 0, 0, 0, 0, 0},
    {inst_alt_HM_small_dig, 0, 0, 12, 3, 100, 3, -15, -15, 12, -35, 35, -42},
    {inst_alt_spd_combo, 13, -1, 19, 3, 100, 4, -6, -26, 26, -32, 0, -38},
    {inst_IOS_alt, 2, 1, 17, 4, 10, 3, no_window, 0, 0, 0, 0, 0},
};

const altimeter* find_altimeter(int type)
{
  for (const altimeter& a : altimeters)
    if (a.type == type) return &a;
  return nullptr;
}

// Returns a reference, so baro_knob writes straight into the setting of the side being drawn.
float& side_baro()
{
  return navi.instrument_side == 0 ? indi.baro_set_in_hg_pilot : indi.baro_set_in_hg_copilot;
}

// A left window near the centre means the type has a single window, whose unit follows the user's
// metric choice. One further left than -5 shows hectopascals, with inches in the right window.
// Inches are shown times 100, so 29.92 reads 2992.
void setting_windows(const altimeter& a, float p)
{
  if (a.win_y == no_window) return;
  const int frames = a.cover_frames;
  if (a.win_x > -5.0f && a.win_x < 5.0f) {
    const float shown = stg.metric_press != 0 ? p * hpa_per_in_hg : p * 100.0f;
    plot_solid_0_10_vert(a.win_x, a.win_y, shown, 4, 0, frames, 0);
  } else if (a.win_x < -5.0f) {
    plot_solid_0_10_vert(a.win_x, a.win_y, p * hpa_per_in_hg, 4, 1, frames, 0);
  }
  if (a.win_right_x > 5.0f) plot_solid_0_10_vert(a.win_right_x, a.win_y, p * 100.0f, 4, 2, frames, 0);
}

// Types with two knobs call this once for each, and both turn the same setting. The clamp keeps it
// between 0 and 35 inches.
void baro_knob(float x, float y)
{
  float& p = side_baro();
  const float step = std_ins_knob_step(x, y, knob_half, knob_click_in_hg, knob_held_in_hg_per_sec, cursor_turn_down,
                                       cursor_turn_up);
  p = std::clamp(p + step, 0.0f, baro_max_in_hg);
}

// The combined instrument's airspeed strip: the band of the face image
// around the speed's row, turned a quarter turn into the strip window at
// (0, -22), then its mask.
void speed_strip()
{
  // An empty slot is refused here because its width and height are divisors below.
  if (!ins_layer_visible(0) || inst.slot_w[0] <= 0.0f || inst.slot_h[0] <= 0.0f) return;
  const bool knots = veh.empty() || veh[0].acf_asi_is_kts != 0;
  const float ias = navi.instrument_side == 0 ? indi.airspeed_kts_pilot : indi.airspeed_kts_copilot;
  const float S = knots ? ias : ias * mph_per_knot;
  // The row that belongs at the window's centre: 100 knots gives 24 + 0.4 * 100 = 64.
  const float c = std::clamp(strip_first_row + strip_rows_per_knot * S, strip_first_row, strip_last_row);
  // Half the band's height in face rows. Twice this is a quarter of layer 2's width, matching the
  // four-picture strip that the mask comes from.
  const float h = inst.slot_w[2] / 8.0f;
  const std::size_t e = combo_digit_window * digit_window_lines + combo_band_line;
  const float left = s_lft_scroll[e], right = s_rgt_scroll[e];
  const float b = (right - left) / 2.0f;
  const float u_left = ins_u(0, left / inst.slot_w[0]), u_right = ins_u(0, right / inst.slot_w[0]);
  const float v_lo = ins_v(0, (c - h) / inst.slot_h[0]), v_hi = ins_v(0, (c + h) / inst.slot_h[0]);
  if (!ins_bind_layer(0)) return;
  inst.set_color(0, 1.0f);
  const float s = inst.ins_size, x0 = wins.org_x, y0 = wins.org_y + s * strip_y;
  glBegin(GL_QUADS);
  // The quarter turn is made by pairing corners: image columns run along y, with the right edge at
  // the lower y, and image rows run along x, so higher speeds lie to the right.
  glTexCoord2f(u_right, v_lo);
  glVertex2f(x0 - s * h, y0 - s * b);
  glTexCoord2f(u_left, v_lo);
  glVertex2f(x0 - s * h, y0 + s * b);
  glTexCoord2f(u_left, v_hi);
  glVertex2f(x0 + s * h, y0 + s * b);
  glTexCoord2f(u_right, v_hi);
  glVertex2f(x0 + s * h, y0 - s * b);
  glEnd();
  // Drawn after the band so that the mask covers it.
  plot_ins_overlay(0.0f, strip_y, 0.0f, 3.0f, 4.0f, 0, 0, 2);
}

}  // namespace

void update_altitude()
{
  const float alt = navi.instrument_side == 0 ? indi.altitude_ft_pilot : indi.altitude_ft_copilot;
  ins_val(0) = alt;
  if (inst.ins_type == inst_alt_lin) {
    plot_solid_0_10_vert(0.0f, 0.0f, alt / 100.0f, 3, 0, 1, 0);
    return;
  }
  const altimeter* a = find_altimeter(inst.ins_type);
  if (a == nullptr) {
    std_ins_bad_type("Bad altimeter type!", __LINE__);
    return;
  }

  float needles[3];
  // An aircraft that defines its own range for this dial has its value and angle limits used for
  // the needles in place of the standard scale.
  const bool custom = !veh.empty() && veh[0].acf_cus_rnd_use[altimeter_cus_slot] != 0;
  if (custom) {
    const veh_class& v = veh[0];
    alt_needle_angles(alt, true, v.acf_cus_rnd_lo_val[altimeter_cus_slot], v.acf_cus_rnd_hi_val[altimeter_cus_slot],
                      v.acf_cus_rnd_lo_ang[altimeter_cus_slot], v.acf_cus_rnd_hi_ang[altimeter_cus_slot], needles);
  } else {
    alt_needle_angles(alt, false, 0, 0, 0, 0, needles);
  }

  const float p = side_baro();
  if (a->drum_digits > 0) plot_solid_0_10_vert(a->drum_x, a->drum_y, alt / a->drum_per, a->drum_digits, 0,
                                               a->cover_frames, 0);
  setting_windows(*a, p);
  if (a->type == inst_alt_GA) {
    // Tape entries come in pairs, so entry 6 owns elements 12 and 13: the first places the
    // hectopascal tape, the second the inch tape.
    const auto e = static_cast<std::size_t>(2 * alt_GA_tape_entry);
    plot_solid_tape_vert(misc1_tape[e], 0.0f, p * hpa_per_in_hg, 0, 2);
    plot_solid_tape_vert(misc1_tape[e + 1], 0.0f, p, 1, 2);
  }
  if (a->type == inst_alt_spd_combo) speed_strip();
  // Counts down so that needle 0 is drawn last and lies on top of the others.
  for (int n = 2; n >= 0; --n)
    plot_ins_overlay(0.0f, a->pivot_y, needles[n], static_cast<float>(n), needle_frames, 0, 1, needle_layer);
  if (a->knob_left_x != 0.0f) baro_knob(a->knob_left_x, a->knob_y);
  if (a->knob_right_x != 0.0f) baro_knob(a->knob_right_x, a->knob_y);
}
