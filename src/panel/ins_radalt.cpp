// The radio altimeter: a round dial with a decision-height bug, a tape with
// a decision-height drum, a pair of digital readouts and a lamp that lights
// below the decision height. The knobs set the decision height of the
// instrument's side.
#include "panel/ins_radalt.h"

#include <algorithm>
#include <cmath>

#include "fm/flt.h"
#include "ogl/ogl_scissors.h"
#include "panel/ins_enum.h"
#include "panel/ins_families.h"
#include "panel/ins_overlay.h"
#include "panel/inst_class.h"
#include "panel/num_plot.h"
#include "panel/std_ins.h"
#include "panel/tapes.h"
#include "systems/navi.h"
#include "shell/shell_globals.h"
#include "veh/veh.h"

namespace {

constexpr float ft_per_m = 3.28084f;
constexpr int radalt_cus_slot = 29;
constexpr float range_lin = 2600.0f, range_other = 2500.0f;
constexpr float dig_blank_from = 2500.0f;
constexpr float knob_half = 10.0f, knob_click = 10.0f;
constexpr float slow_rate = 100.0f, fast_rate = 500.0f, fast_from = 500.0f;
constexpr float dh_round = 10.0f;
constexpr int cursor_turn_down = 7, cursor_turn_up = 8;

// Returns a reference, so the knob and the rounding both write straight to the setting of the
// current side.
float& side_dh() { return navi.instrument_side == 0 ? navi.radio_altimeter_minimum : navi.radio_altimeter_bug_ft_copilot; }

// The aircraft's own linear scale replaces the printed one when it is in use. Needle and bug both
// go through here, so they meet exactly when height equals decision height.
float dial_angle(float ft)
{
  const veh_class& v = veh[0];
  const int k = radalt_cus_slot;
  if (v.acf_cus_rnd_use[k] != 0)
    return cus_linear_angle(ft, v.acf_cus_rnd_lo_val[k], v.acf_cus_rnd_hi_val[k], v.acf_cus_rnd_lo_ang[k],
                            v.acf_cus_rnd_hi_ang[k]);
  return radalt_dial_angle(ft);
}

// Turns the decision height by the knob at (x, y) and keeps it from 0 to limit. The hold rate is
// taken from the present setting, so it speeds up on reaching 500 ft.
void dh_knob(float x, float y, float limit)
{
  float& dh = side_dh();
  const float turn = std_ins_knob_step(x, y, knob_half, knob_click, radalt_dh_rate(dh), cursor_turn_down, cursor_turn_up);
  if (turn != 0.0f) dh = std::clamp(dh + turn, 0.0f, limit);
}

}  // namespace

float radalt_limit(int type)
{
  // The aircraft's own limit applies to all types, not just the round dial.
  if (!veh.empty() && veh[0].acf_cus_rnd_use[radalt_cus_slot] != 0) return veh[0].acf_cus_rnd_hi_val[radalt_cus_slot];
  return type == inst_radalt_lin ? range_lin : range_other;
}

// The two pieces join at 165 degrees: 250 ft gives 82.5 and 2000 ft gives 165 + 74 = 239. There is
// no upper stop here, so callers limit the height.
float radalt_dial_angle(float ft)
{
  if (ft < fast_from) return 165.0f * ft / 500.0f;
  return 165.0f + (ft - 500.0f) * 74.0f / 1500.0f;
}

// From 500 ft up the hold moves 500 ft per second, below that 100.
float radalt_dh_rate(float dh_ft) { return dh_ft >= fast_from ? fast_rate : slow_rate; }

// Reads the height, lets the knob change the decision height, then draws the type's face from
// both. The order matters, as the bug, drum and lamp then show this frame's setting.
void update_radalt()
{
  const int type = inst.ins_type;
  if (type != inst_radalt_rnd && type != inst_radalt_lin && type != inst_radalt_dig && type != inst_radalt_lite) return;
  if (flt.empty() || veh.empty()) return;
  const float limit = radalt_limit(type);
  const bool powered = inst.pwr_avio != 0;
  // The height is converted from metres, so 100 becomes about 328 ft. Without power it reads 0,
  // and the inner max keeps the upper bound from falling below the lower one, which std::clamp
  // does not allow.
  const float h = powered ? std::clamp(flt[0].y_agl * ft_per_m, 0.0f, std::max(limit, 0.0f)) : 0.0f;

  // Only the round dial and the tape have a knob of their own; the other two types just show the
  // setting.
  if (type == inst_radalt_rnd) dh_knob(43.0f, -47.0f, limit);
  if (type == inst_radalt_lin) dh_knob(12.0f, -46.0f, limit);
  float& dh = side_dh();
  // The knob's hold leaves odd feet; the setting settles on tens once let go.
  if (mnw.mouse_is_down == 0) dh = std::round(dh / dh_round) * dh_round;
  // Power is tested as well because an unpowered height of 0 would otherwise light the lamp. At
  // exactly the decision height it stays dark.
  const bool below = powered && h < dh;

  switch (type) {
    case inst_radalt_rnd:
      // Needle and bug are the two frames of layer 1, turned about the dial's centre, with layer 2
      // laid over them.
      plot_ins_overlay(0.0f, 0.0f, dial_angle(h), 0.0f, 2.0f, 0, 1, 1);
      plot_ins_overlay(0.0f, 0.0f, dial_angle(dh), 1.0f, 2.0f, 0, 1, 1);
      plot_ins_overlay(0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0, 0, 2);
      if (below) {
        // The lamp's offset is a share of the needle layer's height, so it moves with the artwork.
        const float hh = inst.slot_h[1];
        plot_ins_overlay(-0.32f * hh, 0.33f * hh, 0.0f, 0.0f, 1.0f, 1, 0, 0);
      }
      break;
    case inst_radalt_lin: {
      plot_solid_tape_vert(-2.0f, 6.0f, h, 0, 2);
      const float s = inst.ins_size;
      // Confines the rolling drum digits to a strip from 49 to 38 units below the origin. It must
      // end before the lamp is drawn, which lies at the top, outside the strip.
      OGL_scissors(-50.0f * s, -49.0f * s, 100.0f * s, 11.0f * s);
      plot_solid_0_10_vert(-11.0f, -43.0f, dh, 4, -1, 1, 0);
      OGL_scissors_end();
      if (below) plot_ins_overlay(-2.0f, 51.0f, 0.0f, 0.0f, 2.0f, 1, 0, 1);
      break;
    }
    case inst_radalt_dig:
      if (!powered) break;
      // With the default range, any greater height is held at exactly 2500, so this test blanks
      // the readout there. An aircraft limit below 2500 keeps it showing.
      if (h < dig_blank_from) NUM_plot_number(-26.0f, 0.0f, h, 4, 0, 0, 4.0f, 1, 0.0f);
      NUM_plot_number(24.0f, 0.0f, dh, 4, 0, 0, 4.0f, 1, 0.0f);
      break;
    default:
      if (below)
        plot_ins_overlay(0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1, 0, 1);
      else
        plot_ins_overlay(0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0, 0, 0);
      break;
  }
}
