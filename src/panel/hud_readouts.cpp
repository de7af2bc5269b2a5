// The HUD's tapes, single-number readouts, navigation scales and marker
// lights.
#include <algorithm>
#include <cmath>

#include "fm/flt.h"
#include "ogl/ogl_scissors.h"
#include "panel/hud_frame.h"
#include "panel/ins_enum.h"
#include "panel/ins_overlay.h"
#include "panel/inst_class.h"
#include "panel/inst_specs.h"
#include "panel/num_plot.h"
#include "panel/tapes.h"
#include "systems/indi.h"
#include "systems/navi.h"
#include "veh/veh.h"

namespace {

constexpr int lit = 1;
constexpr int tape_altitude = 13, tape_airspeed = 14;
constexpr int kind_airspeed = 1, kind_altitude = 2;
constexpr float kts_to_mph = 1.1507795f;
constexpr float mps_to_kts = 1.9438444f;
constexpr float m_to_ft = 3.28084f;
// At this height and above, the radio altimeter draws its background without a number.
constexpr float radioalt_shown_below_ft = 2500.0f;

// Draws one frame of a slot at the element's origin, unrotated; the defaults suit a slot that
// holds a single picture.
void fixed(int slot, float frame = 0.0f, float frames = 1.0f)
{
  plot_ins_overlay(0.0f, 0.0f, 0.0f, frame, frames, lit, 0, slot);
}

// One digit is taken as a sixteenth of slot 3's width. Callers multiply it to place the left end
// of a number around the origin.
float glyph_w() { return inst.slot_w[3] / 16.0f; }

void number(float x, float y, float value, int digits, int decimals = 0)
{
  NUM_plot_number(x, y, value, digits, decimals, 0, 1.0f, lit, 0.0f);
}

void tape(float label_x, float tick_x, int entry, float value, int cells, int kind, int rows, float drum_x,
          float drum_value, int drum_digits)
{
  // The background goes down first, then the moving tape, then the digit drum over both.
  fixed(2);
  plot_clear_tape(label_x, tick_x, 0.0f, inst.slot_h[2] / 2.0f, value, cells, sma_tic_scroll[entry],
                  big_tic_scroll[entry], num_mod_scroll[entry], scale_scroll[entry], kind, rows);
  const float s = inst.ins_size, h = inst.slot_h[0] / 28.0f;
  // The clip is set after the tape is drawn, so only the drum is cut to it. It needs the ins_size
  // factor applied by hand. With slot 0 280 units high, h is 10 before scaling and the window runs
  // from -10 to 10.
  OGL_scissors(-1000.0f * s, -h * s, 2000.0f * s, 2.0f * h * s);
  plot_solid_0_10_vert(drum_x, 0.0f, drum_value, drum_digits, -1, -1, lit);
}

// The selector is clamped because the result indexes nav_type directly.
int hsi_source(int side) { return std::clamp(navi.hsi_selector[side], 0, navi_receivers - 1); }
// Source 0 uses entry 0, sources 1 to 3 share entry 1, and 4 or more use entry 2 of the deflection
// arrays.
int dots_index(int src) { return src >= 4 ? 2 : std::min(src, 1); }

void hsi_src_frame(int side)
{
  // The strip has five frames: type 3 picks 0 or 1 by source, type 10 picks 2 or 3, and source 4
  // picks 4. Source 1 with type 10 thus shows frame 3. Every other pairing leaves f at -1 and
  // draws nothing.
  const int src = hsi_source(side), type = navi.nav_type[src];
  int f = -1;
  if (src <= 1 && type == 3) f = src;
  if (src <= 1 && type == 10) f = 2 + src;
  if (src == 4) f = 4;
  if (f >= 0) fixed(0, static_cast<float>(f), 5.0f);
}

}  // namespace

bool hud_readout(int type)
{
  // Both lists must hold an aircraft before this is called, since entry 0 is read whatever the
  // type. The result says whether the type is known here, not whether anything was drawn.
  const flt_class& f = flt[0];
  const veh_class& v = veh[0];
  const int side = hud_side();
  const float heading = indi.attitude[side][0];
  switch (type) {
    case inst_HUD_altitude: {
      const float alt = side == 0 ? indi.altitude_ft_pilot : indi.altitude_ft_copilot;
      // The drum is fed tens of feet, so 12340 ft reaches it as 1234, while the tape takes the
      // full altitude.
      tape(-12.0f, -19.0f, tape_altitude, alt, 6, kind_altitude, 6, -40.0f, alt * 0.1f, 5);
      return true;
    }
    case inst_HUD_airspeed: {
      float ias = side == 0 ? indi.airspeed_kts_pilot : indi.airspeed_kts_copilot;
      // An aircraft whose indicator is not in knots gets miles per hour on tape and drum alike:
      // 100 kt becomes about 115.
      if (v.acf_asi_is_kts == 0) ias *= kts_to_mph;
      tape(-7.0f, 5.0f, tape_airspeed, ias, 4, kind_airspeed, 4, 30.0f, ias, 4);
      return true;
    }
    case inst_HUD_vvi_dig:
      fixed(0);
      number(-14.0f, -1.0f, side == 0 ? indi.vvi_fpm_pilot : indi.vvi_fpm_copilot, 4);
      return true;
    case inst_HUD_machnumber:
      fixed(0);
      number(-20.0f, 1.0f, f.machno, 5, 3);
      return true;
    case inst_HUD_groundspeed:
      fixed(0);
      number(-10.0f, -4.0f, f.groundspeed * mps_to_kts, 4);
      return true;
    case inst_HUD_dig_heading:
      fixed(0);
      // Three digits start one and a half glyphs left, which centres them on the origin.
      number(-1.5f * glyph_w(), 0.0f, heading, 3);
      return true;
    case inst_HUD_AOA_dig:
      fixed(0);
      number(-2.0f * glyph_w(), 0.0f, hud_shown_alpha(f), 3, 1);
      return true;
    case inst_HUD_g_load_dig:
      fixed(0);
      number(-2.0f * glyph_w(), 0.0f, f.g_nrml, 3, 1);
      return true;
    case inst_HUD_radioalt: {
      fixed(0);
      const float ft = f.y_agl * m_to_ft;
      if (ft < radioalt_shown_below_ft) number(-16.0f, 0.0f, ft, 4);
      return true;
    }
    case inst_HUD_mins:
      fixed(0);
      number(-12.0f, -4.0f, side == 0 ? navi.radio_altimeter_minimum : navi.radio_altimeter_bug_ft_copilot, 4);
      return true;
    case inst_HUD_baro:
      fixed(0, 0.0f, 2.0f);
      // A hundredfold value fits four whole digits without a decimal point: 29.92 is passed as
      // 2992.
      number(-16.0f, -1.0f, (side == 0 ? indi.baro_set_in_hg_pilot : indi.baro_set_in_hg_copilot) * 100.0f, 4);
      return true;
    case inst_HUD_wind: {
      fixed(0);
      number(-5.0f, -8.0f, indi.wind_speed_kts, 3);
      // Below one knot the factor shrinks the arrow's angle, so it settles upright in calm air
      // instead of following a meaningless direction. At 0.5 kt a 90 degree difference draws as
      // 45; from 1 kt up the angle is the full wind heading less the aircraft's.
      const float k = std::clamp(indi.wind_speed_kts, 0.0f, 1.0f);
      plot_ins_overlay(0.0f, 8.0f, k * (indi.wind_heading_deg_mag - heading), 0.0f, 1.0f, lit, 1, 1);
      return true;
    }
    case inst_HUD_loc:
    case inst_HUD_gls: {
      const int src = hsi_source(side);
      // Source 0 leaves even the background undrawn, yet the type still counts as handled.
      if (src == 0) return true;
      fixed(0);
      // A deflection of 2.5 dots moves the pointer 0.52 of slot 0's width or height. The vertical
      // one is negated, so a positive vdef_dot moves it down.
      const int d = dots_index(src);
      if (type == inst_HUD_loc)
        plot_ins_overlay(0.52f * navi.hdef_dot[side][d] * inst.slot_w[0] / 2.5f, 0.0f, 0.0f, 0.0f, 1.0f, lit, 1, 1);
      else
        plot_ins_overlay(0.0f, -0.52f * navi.vdef_dot[side][d] * inst.slot_h[0] / 2.5f, 0.0f, 0.0f, 1.0f, lit, 1, 1);
      return true;
    }
    case inst_HUD_OM:
    case inst_HUD_MM:
    case inst_HUD_IM:
      // The subtraction needs the three marker types to stay consecutive in the enumeration, in
      // the order of marker_lit.
      if (navi.marker_lit[type - inst_HUD_OM] != 0) fixed(0);
      return true;
    case inst_HUD_HSI_src:
      hsi_src_frame(side);
      return true;
    // These types are recognised but draw nothing here; returning true keeps them apart from
    // unknown types.
    case inst_HUD_vector:
    case inst_HUD_canopy:
    case inst_HUD_gear:
    case inst_HUD_flap:
    case inst_HUD_fuel:
    case inst_HUD_speedbrake:
    case inst_HUD_wheelbrake:
    case inst_HUD_arrest:
      return true;
    default:
      return false;
  }
}
