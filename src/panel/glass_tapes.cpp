/*
 * Draws a scrolling number tape, with speed bands or markers on airspeed tapes and ground and
 * target markers on altitude tapes. plot_clear_tape packs scale, centre and current value into a
 * tape_frame, sets the clip, draws ticks and numbers, adds the marks for the instrument type and
 * ends the clip. Ticks, bands and markers get their place from the same tape_frame::at, so they
 * scroll together.
 */
#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "fm/flt.h"
#include "ogl/gl_state.h"
#include "ogl/ogl_colors.h"
#include "ogl/ogl_draw.h"
#include "ogl/ogl_scissors.h"
#include "panel/ins_enum.h"
#include "panel/ins_overlay.h"
#include "panel/ins_prims_common.h"
#include "panel/num_plot.h"
#include "panel/tapes.h"
#include "systems/otto.h"
#include "systems/otto_laws.h"
#include "ui/wins.h"
#include "veh/veh.h"
#include "world/colr.h"

namespace {

constexpr int digit_layer = 3;
constexpr int marker_layer = 1;
constexpr float tick_column = 15.0f;
constexpr float clip_across = 100.0f;  // the clip reaches this far either side of the ticks
constexpr float tick_margin_px = 12.0f;
constexpr float min_scale = 0.01f;
constexpr int max_ticks = 4096;  // a step far too small for the tape draws nothing
constexpr int max_number_places = 5;
constexpr float feet_per_metre = 3.28084f;

constexpr float speed_markers = 5.0f;
constexpr float stall_marker = 4.0f;
constexpr float limit_marker = 3.0f;
constexpr float speed_bug = 2.0f;
constexpr float altitude_markers = 6.0f;
constexpr float ground_marker = 3.0f;
constexpr float altitude_bug = 2.0f;

// Colour slots and geometry of the airspeed bands.
constexpr int band_red = 69;
constexpr int band_green = 68;
constexpr int band_yellow = 70;
constexpr int band_white = 61;
constexpr float band_x = 9.0f;
constexpr float band_w = 6.0f;
constexpr float flap_band_w = 3.0f;
constexpr float band_floor_kts = 20.0f;
constexpr float band_top_kts = 999.0f;
constexpr float min_mmo = 0.01f;

// Engine kinds whose airspeed tape shows coloured bands: the propeller,
// electric and tip-rocket engines and both turbines.
bool shows_bands(int engine_type)
{
  switch (engine_type) {
    case 0: case 1: case 2: case 3: case 7: case 8: return true;
    default: return false;
  }
}
// Engines whose red band may begin at the Mach limit instead of Vne.
bool turbine(int engine_type) { return engine_type == 2 || engine_type == 8; }

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
float round_away(float v) { return std::round(v); }

// s is the instrument scale and S the pixels per unit of value, with s already in it. With s = 2,
// S = 3, centre 10 and value 100, at(110) is 20 + 30 = 50.
struct tape_frame {
  float s, S, centre, value;
  // The window offset along the tape of value v.
  float at(float v) const { return s * centre + (v - value) * S; }
};

// A non-zero kind is a vertical tape, zero a horizontal one. The clip is one unit short at each
// end: a half of 50 around centre 0 spans -49 to 49.
void clip_tape(const tape_frame& f, float tick_pos, float half, int kind)
{
  const float s = f.s;
  if (kind != 0)
    OGL_scissors(s * (tick_pos - clip_across), s * (f.centre - half + 1.0f), 2.0f * clip_across * s,
                 s * (2.0f * half - 2.0f));
  else
    OGL_scissors(s * (f.centre - half + 1.0f), s * (tick_pos - clip_across), s * (2.0f * half - 2.0f),
                 2.0f * clip_across * s);
}

// number right-aligned in `cells` cells from (x, y), no leading zeros.
void tape_number(float x, float y, int number, int cells, int rows, float g)
{
  // Runs from the hundred-thousands down to the units and must be called between glBegin and
  // glEnd. For 42 in 3 cells the hundreds are skipped but still advance x, so 4 lands at x + g and
  // 2 at x + 2g. The units are drawn even for zero.
  int place = 100000;
  for (int p = max_number_places; p >= 0; --p, place /= 10) {
    if (p == 0 || number >= place)
      NUM_plot_dig_INLOOP(x, y, static_cast<float>((number / place) % 10), std::min(p, rows - 1), digit_layer,
                          static_cast<float>(rows));
    if (p >= 1 && cells > p) x += g;
  }
}

void ticks_and_numbers(const tape_frame& f, float label_pos, float tick_pos, float half, int cells, float step,
                       int big_every, int num_every, int kind, int rows)
{
  // The margin lets ticks and numbers slide in at the edge instead of popping up.
  const float m = f.s * half + tick_margin_px;
  // The floor guards the divisions below; positions still use the unclamped f.S.
  const float S = std::max(f.S, min_scale);
  // Both ends snap to multiples of step: value 103 with 30 units either side and step 10 runs from
  // 70 to 130, seven ticks.
  float t0 = step * round_away((f.value - m / S) / step);
  const float t1 = step * round_away((f.value + m / S) / step);
  // Kind 1 has no ticks below zero. If the whole window is below zero, n turns negative and the
  // loop does not run.
  if (kind == 1) t0 = std::max(t0, 0.0f);
  if ((t1 - t0) / step > static_cast<float>(max_ticks)) return;

  float rgb[3] = {colr.slots[inst_lit_col_slot][0], colr.slots[inst_lit_col_slot][1],
                  colr.slots[inst_lit_col_slot][2]};
  OGL_night_filter(rgb);
  glColor3f(rgb[0], rgb[1], rgb[2]);
  // Must come before glBegin, as a texture cannot be bound inside it. A failed bind skips the
  // ticks, but the caller still draws its marks and ends the clip.
  if (!ins_bind_layer(digit_layer)) return;
  const float ox = wins.org_x, oy = wins.org_y;
  const float g = f.s * inst.slot_w[digit_layer] / num_glyph_columns;
  const float R = static_cast<float>(rows);
  glBegin(GL_QUADS);
  // Counted rather than summed, so a long tape does not drift off its step.
  const int n = static_cast<int>(std::floor((t1 - t0) / step + 0.5f));
  for (int k = 0; k <= n; ++k) {
    const float t = t0 + static_cast<float>(k) * step;
    const int q = static_cast<int>(round_away(std::fabs(t)));
    // Row 0 holds the long tick and row 1 the ordinary one; a one-row image uses row 0 for both.
    const int row = std::min(big_every > 0 && q % big_every == 0 ? 0 : 1, rows - 1);
    const float P = f.at(t);
    if (kind != 0)
      NUM_plot_dig_INLOOP(ox + f.s * tick_pos, oy + P, tick_column, row, digit_layer, R);
    else
      NUM_plot_dig_INLOOP(ox + P, oy + f.s * tick_pos, tick_column, row, digit_layer, R);
    // Labels whole values alone: with step 0.5 and a number every 10, 9.5 rounds to 10 but lies
    // 0.5 off, so it gets no label.
    if (num_every <= 0 || q % num_every != 0 || std::fabs(static_cast<float>(q) - std::fabs(t)) >= 0.01f) continue;
    if (kind == 0) {
      // Horizontal tapes carry headings, brought into 0 to 360 with both ends kept: -10 reads 350,
      // and 360 stays 360.
      float h = t;
      while (h < 0.0f) h += 360.0f;
      while (h > 360.0f) h -= 360.0f;
      tape_number(ox + P - g, oy + f.s * label_pos, static_cast<int>(round_away(h)), cells, rows, g);
    } else {
      tape_number(ox + f.s * label_pos - g, oy + P, q, cells, rows, g);
    }
  }
  glEnd();
}

// Uses the present speed of sound, temperature and pressure, so a fixed Mach number moves along
// the tape as they change.
float mach_ias(const flt_class& fl, float mach)
{
  return otto_mach_to_ias_kts(mach, fl.speed_sound_ms, fl.temperature_ambient_c, fl.pressure_pa);
}

void speed_marks(const tape_frame& f)
{
  flt_class& fl = flt[0];
  const veh_class& v = veh[0];
  const int engine = v.engn.empty() ? -1 : v.engn[0].type;
  // The selected speed holds a Mach number when the flag is set, and the tape counts knots.
  const float target = otto.airspeed_is_mach == 0 ? otto.airspeed : mach_ias(fl, otto.airspeed);
  const float mmo_ias = v.acf_Mmo > min_mmo ? mach_ias(fl, v.acf_Mmo) : 0.0f;
  const float s = f.s;
  if (inst.ins_type == inst_EFIS_airspeed && shows_bands(engine)) {
    float vmax = v.acf_Vne_kts;
    // The lower limit wins: with Vne 250 and a Mach limit worth 220 knots, red starts at 220.
    if (turbine(engine) && v.acf_Mmo > min_mmo && mmo_ias < vmax) vmax = std::max(mmo_ias, 0.0f);
    const float a = inst_lit_brightness();
    // Drawn in this order: the upper red comes last, so it goes over any yellow above vmax, and
    // the white band is half as wide, leaving green visible beside it.
    const struct {
      int col;
      float lo, hi, w;
    } bands[] = {
        {band_red, band_floor_kts, v.acf_Vso_kts, band_w},   {band_green, v.acf_Vs_kts, v.acf_Vno_kts, band_w},
        {band_yellow, v.acf_Vno_kts, v.acf_Vne_kts, band_w}, {band_white, v.acf_Vso_kts, v.acf_Vfem_kts, flap_band_w},
        {band_red, vmax, band_top_kts, band_w},
    };
    for (const auto& b : bands) OGL_fillrect(b.col, a, band_x * s, f.at(b.lo), b.w * s, f.at(b.hi) - f.at(b.lo));
    OGL_setstate(1, 1, 1, 1, 1, 1);
  } else {
    // Clamped so the square root below is defined.
    const float flap = std::clamp(fl.flaprat, 0.0f, 1.0f);
    const float vs = v.acf_Vs_kts, vso = v.acf_Vso_kts;
    // Slides from the clean to the landing stall speed with the root of the flap ratio: 60 and 50
    // knots at a quarter flap give 55. The clamp accepts the two speeds in either order.
    const float stall = std::clamp(vs + std::sqrt(flap) * (vso - vs), std::min(vs, vso), std::max(vs, vso));
    float limit = fl.max_v_for_flaps();
    if (v.acf_Mmo > min_mmo && mmo_ias < limit) limit = mmo_ias;
    const float half_h = inst.slot_h[marker_layer] / 2.0f;
    // at() gives scaled pixels, so dividing by s returns to instrument units. The half heights
    // shift the stall marker down and the limit marker up, away from the speeds between them.
    plot_ins_overlay(0.0f, f.at(stall) / s - half_h, 0.0f, stall_marker, speed_markers, 1, 1, marker_layer);
    plot_ins_overlay(0.0f, f.at(limit) / s + half_h, 0.0f, limit_marker, speed_markers, 1, 1, marker_layer);
  }
  plot_ins_overlay(0.0f, f.at(target) / s, 0.0f, speed_bug, speed_markers, 1, 1, marker_layer);
}

void altitude_marks(const tape_frame& f)
{
  // Ground level on the tape's own scale: 1500 feet shown at 100 metres above ground puts it near
  // 1172.
  const float ground = f.value - feet_per_metre * flt[0].y_agl;
  plot_ins_overlay(0.0f, f.at(ground) / f.s, 0.0f, ground_marker, altitude_markers, 1, 1, marker_layer);
  plot_ins_overlay(0.0f, f.at(otto.altitude) / f.s, 0.0f, altitude_bug, altitude_markers, 1, 1, marker_layer);
}

}  // namespace

void plot_clear_tape(float label_pos, float tick_pos, float centre, float half, float value, int cells, float step,
                     int big_every, int num_every, float scale, int kind, int rows)
{
  // step is a divisor later, and rows - 1 serves as a row index, so both must be positive.
  if (inst.draw_lit != 1 || step <= 0.0f || rows < 1) return;
  const float s = inst.ins_size;
  const tape_frame f{s, s * scale, centre, value};
  clip_tape(f, tick_pos, half, kind);
  ticks_and_numbers(f, label_pos, tick_pos, half, cells, step, big_every, num_every, kind, rows);
  const int type = inst.ins_type;
  // The marks read element 0 of both lists; without an aircraft the tape still shows its ticks.
  if (!flt.empty() && !veh.empty()) {
    if (type == inst_EFIS_airspeed || type == inst_HUD_airspeed) speed_marks(f);
    if (type == inst_EFIS_altitude || type == inst_HUD_altitude) altitude_marks(f);
  }
  OGL_scissors_end();
}
