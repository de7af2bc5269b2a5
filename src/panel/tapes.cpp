/*
 * Draws moving scales for the instrument currently set up in inst, whose type, size and image
 * slots must be in place before a call. The type picks an entry in the geometry tables, which tell
 * where values or digit windows lie on the image. Vertical tapes slide the whole image under a
 * scissor rectangle, while heading cards and digit drums keep their quads still and move the
 * texture coordinates. Drums first have their value split into digits by tape_drum_digits. The
 * window or mask image goes on last, so that it covers the edges of the scale.
 */
#include "panel/tapes.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "acdraw/panel_paths.h"
#include "ogl/ogl_scissors.h"
#include "panel/ins_enum.h"
#include "panel/ins_overlay.h"
#include "panel/ins_prims_common.h"
#include "panel/inst_specs.h"
#include "shell/alerts.h"
#include "systems/navi.h"
#include "systems/otto.h"
#include "veh/veh.h"

namespace {

// Image slots of the current instrument, numbered in the order a vertical tape draws them.
constexpr int tape_layer = 0;
constexpr int bug_layer = 1;
constexpr int window_layer = 2;
// Smallest value span of a tape, which keeps the pixels-per-unit division away from zero.
constexpr float min_tape_range = 0.01f;

struct type_entry {
  int type;
  int entry;
};

// Each entry owns two neighbouring elements in the geometry tables, at 2 * entry and the one after
// it; only inst_alt_GA reads its second one.
constexpr type_entry tape_entries[] = {
    {inst_AOA_lin, 0},  {inst_asi_lin, 1},     {inst_ins_gmeter_lin, 2}, {inst_mach_lin, 3},
    {inst_radalt_lin, 4}, {inst_vvi_lin, 5}, {inst_alt_GA, 6},
};

// Entries 0 to 6 are the altimeters, whose window set follows the drum's
// place on the instrument.
constexpr int last_altimeter_entry = 6;
constexpr type_entry drum_entries[] = {
    {inst_alt_lin, 0},         {inst_alt_GA_dig, 1},       {inst_alt_BC_dig, 2},         {inst_alt_HM_dig, 3},
    {inst_alt_HM_small_dig, 4}, {inst_IOS_alt, 5},          {inst_alt_spd_combo, 6},      {inst_ott_spd_disp, 7},
    {inst_ott_hdg_disp, 8},    {inst_ott_vvi_disp, 9},     {inst_ott_alt_disp, 10},      {inst_EFIS_altitude, 11},
    {inst_EFIS_airspeed, 12},  {inst_HUD_altitude, 13},    {inst_HUD_airspeed, 14},      {inst_press_cabin_alt_set, 15},
    {inst_press_arcft_alt_set, 16}, {inst_ott_OBS1_disp, 17},     {inst_ott_OBS2_disp, 18},
};

// Gives -1 for a type not listed. The vertical tape treats that as fatal, while the drums fall
// back to evenly split windows.
template <std::size_t N>
int entry_of(const type_entry (&table)[N], int type)
{
  for (const type_entry& e : table)
    if (e.type == type) return e.entry;
  return -1;
}

// Must match the six digits that tape_drum_digits writes.
constexpr int max_drums = 6;
constexpr float drum_cells = 14.0f;

// Edges of one digit column in pixels of the drum image, not in panel positions.
struct drum_window {
  float left, right, bottom, top;
};

}  // namespace

void plot_solid_tape_vert(float x, float y, float value, int frame, int frames)
{
  if (inst.draw_base != 1) return;
  const int type = inst.ins_type;
  const int entry = entry_of(tape_entries, type);
  if (entry < 0) {
    const std::string image = type >= 0 && type < ins_enum_count ? ins_path[static_cast<std::size_t>(type)] : "";
    __MACIBM_alert(0, "Bad plot_solid_tape_vert type!", image, veh[0].acf_path_rel, "", t_crash, "Panel/p_tapes",
                   564);
    return;
  }
  const bool two_frame_tape = type == inst_alt_GA;
  // For inst_alt_GA, frame 1 gives element 2 * 6 + 1 = 13, so each frame has its own scale.
  const auto i = static_cast<std::size_t>(2 * entry + (two_frame_tape ? frame : 0));
  // Only this table's length is tested, so the other three must be at least as long.
  if (i >= t_bot_tape.size()) return;
  const float vb = v_bot_tape[i], vt = v_top_tape[i], tb = t_bot_tape[i], tt = t_top_tape[i];
  // A tape may run downwards, with vb above vt, so the limits are sorted before clamping.
  const float c = std::clamp(value, std::min(vb, vt), std::max(vb, vt));
  float r = vt - vb;
  // The minimum span keeps the sign of the range, so a reversed tape still moves the right way.
  r = vb <= vt ? std::max(r, min_tape_range) : std::min(r, -min_tape_range);
  const float k = (tt - tb) / r;
  // The value printed at mid-height of the image. With values 0 to 100 at pixels 50 to 250 of a
  // 300-pixel image, vc is 50 and k is 2, so a value of 70 shifts the tape by -40. Equal pixel
  // ends would divide by zero, hence the midpoint.
  const float vc = tt == tb ? (vt + vb) / 2.0f : vb + (vt - vb) / (tt - tb) * (inst.slot_h[tape_layer] / 2.0f - tb);

  const float s = inst.ins_size;
  // The frames lie side by side in the window image, so one window is a single frame wide.
  const float hw = inst.slot_w[window_layer] / (2.0f * static_cast<float>(frames));
  const float hh = inst.slot_h[window_layer] / 2.0f;
  // The rectangle is scaled by ins_size here, unlike the overlay positions, and is one unit wider
  // on each side.
  OGL_scissors(s * (x - hw - 1.0f), s * (y - hh), s * (2.0f * hw + 2.0f), s * (2.0f * hh));
  const float tape_frame = two_frame_tape ? static_cast<float>(frame) : 0.0f;
  const float tape_frames = two_frame_tape ? static_cast<float>(frames) : 1.0f;
  plot_ins_overlay(x, y + (vc - c) * k, 0.0f, tape_frame, tape_frames, 0, 1, tape_layer);
  // Bugs are placed relative to the clamped tape value and are not clamped themselves; the
  // scissors hide one that lies outside the window.
  if (type == inst_radalt_lin) {
    const float bug = navi.instrument_side == 0 ? navi.radio_altimeter_minimum : navi.radio_altimeter_bug_ft_copilot;
    plot_ins_overlay(x - 16.0f, y + (bug - c) * k, 0.0f, 1.0f, 2.0f, 0, 1, bug_layer);
  } else if (type == inst_vvi_lin) {
    plot_ins_overlay(x + 1.0f, y + (otto.vertical_velocity - c) * k, 0.0f, 0.0f, 1.0f, 0, 1, bug_layer);
  }
  // Clipping ends before the window image so that its frame is drawn whole; no return may be added
  // between the two scissor calls.
  OGL_scissors_end();
  plot_ins_overlay(x, y, 0.0f, static_cast<float>(frame), static_cast<float>(frames), 0, 0, window_layer);
}

void plot_solid_tape_horz(float x, float y, float heading, int frame, int frames, int lit)
{
  if (!ins_layer_visible(lit)) return;
  const float W = inst.slot_w[tape_layer], H = inst.slot_h[tape_layer];
  // HSI tapes run from -35 to 395 degrees left to right; compass cards from
  // 450 down to -90.
  const bool hsi_card = inst.ins_type == inst_EFIS_hsi_tape || inst.ins_type == inst_HUD_hsi_tape;
  // Heading as a pixel position along the card. Heading 180 falls at W / 2 on both kinds, but 0
  // lies at 35/430 of W on HSI tapes and 5/6 of W on compass cards.
  float p = hsi_card ? W + W * (heading - 395.0f) / 430.0f : W - W * (heading + 90.0f) / 540.0f;
  p = std::clamp(p, 0.0f, W);
  // Whole half sizes keep the quad from adding fractions of a pixel. The top edge is found by
  // adding H, so an odd height of 25 still spans all 25.
  const float hw = std::trunc(inst.slot_w[window_layer] / 2.0f);
  const float hh = std::trunc(H / 2.0f);
  // A card image without width is skipped, as W divides the texture coordinates. The slice is as
  // wide as the quad, so the card is not stretched.
  if (W > 0.0f)
    ins_quad(tape_layer, 1.0f, x - hw, y - hh, (p - hw) / W, 0.0f, x + hw, y - hh + H, (p + hw) / W, 1.0f, lit);
  if (frame >= 0)
    plot_ins_overlay(x, y, 0.0f, static_cast<float>(frame), static_cast<float>(frames), 0, 0, window_layer);
}

// The sign is dropped, so callers get the digits of the magnitude. The split holds for values that
// round to less than 1,000,000.
void tape_drum_digits(float value, float digits[6])
{
  const double a = std::fabs(static_cast<double>(value));
  // The upper digits come from the rounded value, so they step half a unit early: at 19.5 the tens
  // already read 2.
  const double N = std::floor(a + 0.5);
  double d[max_drums];
  double p = 10.0;
  double whole = 0.0;
  for (int k = 1; k < max_drums; ++k, p *= 10.0) {
    d[k] = std::fmod(std::floor(N / p), 10.0);
    whole += d[k] * p;
  }
  // May be slightly negative: 19.6 leaves 19.6 - 20 = -0.4, which the next loop turns into 9.6.
  d[0] = a - whole;
  // Runs from high to low so that a raised zero also raises the one to its right: 2000 becomes 2,
  // 10, 10, 10, while leading zeros stay 0.
  for (int k = max_drums - 2; k >= 0; --k)
    if (d[k] <= 0.0 && d[k + 1] > 0.0) d[k] += 10.0;
  for (int k = 0; k < max_drums; ++k) digits[k] = static_cast<float>(d[k]);
}

void plot_solid_0_10_vert(float x, float y, float value, int n, int frame, int frames, int lit)
{
  if (!ins_layer_visible(lit)) return;
  // Extra drums are dropped to fit the arrays, and a count of zero or less returns before win[n -
  // 1] is read.
  n = std::min(n, max_drums);
  if (n <= 0) return;
  const int type = inst.ins_type;
  const int entry = entry_of(drum_entries, type);
  const int drum_layer = entry < 0 && type == inst_radalt_lin ? 3 : 0;

  drum_window win[max_drums];
  int first_line = -1;
  if (entry > last_altimeter_entry) {
    first_line = 0;
  } else if (entry >= 0) {
    // The drum's offset from the instrument centre selects the set, and a later match overrides an
    // earlier one: (10, -20) takes the lines from 8 on.
    if (y > 5.0f || type == inst_alt_lin) first_line = 0;
    if (y < -5.0f && x < -5.0f) first_line = 4;
    if (y < -5.0f && x > 5.0f) first_line = 8;
    // A drum between the three places has no window set.
    if (first_line < 0 || first_line + n > digit_window_lines) return;
  }
  for (int w = 0; w < n; ++w) {
    if (entry >= 0) {
      const auto i = static_cast<std::size_t>(digit_window_lines * entry + first_line + w);
      win[w] = {s_lft_scroll[i], s_rgt_scroll[i], t_bot_scroll[i], t_top_scroll[i]};
    } else {
      const float sw = inst.slot_w[drum_layer];
      // Without an entry the image is split evenly: three drums on 90 pixels get 0 to 30, 30 to 60
      // and 60 to 90.
      win[w] = {static_cast<float>(w) * sw / static_cast<float>(n), static_cast<float>(w + 1) * sw / static_cast<float>(n),
                0.0f, inst.slot_h[drum_layer]};
    }
  }

  const bool glass_tape = type == inst_EFIS_altitude || type == inst_EFIS_airspeed || type == inst_HUD_altitude ||
                          type == inst_HUD_airspeed;
  const int mask_layer = glass_tape ? 1 : 2;
  // Half the mask height, rounded, less one pixel, so the digits end inside the mask: a height of
  // 20 gives 9.
  const float hh = std::floor(inst.slot_h[mask_layer] / 2.0f + 0.5f) - 1.0f;
  // Moves the columns from image positions to the panel, with the middle of the row at x.
  const float dx = (x - win[0].left) - (win[n - 1].right - win[0].left) / 2.0f;

  float digit[max_drums];
  tape_drum_digits(value, digit);
  const float sw = inst.slot_w[drum_layer], sh = inst.slot_h[drum_layer];
  if (sw > 0.0f && sh > 0.0f) {
    for (int w = 0; w < n; ++w) {
      const drum_window& dw = win[w];
      // Windows run left to right but digits start with the units, hence n - 1 - w. In a column
      // 280 pixels high, digit 3 is centred at 280 * 4.5 / 14 = 90, and the raised zero at 230.
      const float tc = dw.bottom + (dw.top - dw.bottom) * (digit[n - 1 - w] + 1.5f) / drum_cells;
      ins_quad(drum_layer, 1.0f, dw.left + dx, y - hh, dw.left / sw, (tc - hh) / sh, dw.right + dx, y + hh,
               dw.right / sw, (tc + hh) / sh, lit);
    }
  }
  if (frame >= 0)
    plot_ins_overlay(x, y, 0.0f, static_cast<float>(frame), static_cast<float>(frames), lit, 0, window_layer);
}
