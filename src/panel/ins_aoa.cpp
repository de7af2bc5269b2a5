// The angle-of-attack instruments: round dial, round dial with the stall
// warning bug and its knob, tape, stall-margin dial and three-lamp
// approach cue, all from one held vane reading.
#include "panel/ins_aoa.h"

#include <algorithm>

#include "fm/flt.h"
#include "panel/ins_dial_gauges.h"
#include "panel/ins_enum.h"
#include "panel/ins_families.h"
#include "panel/ins_overlay.h"
#include "panel/inst_class.h"
#include "panel/std_ins.h"
#include "panel/tapes.h"
#include "systems/indi.h"
#include "systems/navi.h"
#include "veh/veh.h"

namespace {

constexpr int aoa_dial = 28;
constexpr int fail_aoa_indicator = 53;
// From this level of icing upward the reading freezes; below it, ice has no effect.
constexpr float vane_icing_hold = 0.25f;
constexpr float bug_knob_x = -36.0f, bug_knob_y = -40.0f, bug_knob_half = 10.0f;
constexpr float bug_click = 0.5f, bug_rate = 10.0f, warn_max = 25.0f;
constexpr int cursor_turn_down = 7, cursor_turn_up = 8;
constexpr float cue_lamp_y = 19.0f;
constexpr int needle_layer = 1;

// Shared by every angle-of-attack instrument: they read one vane.
float alpha_use = 0.0f;

// Any side other than 0 becomes 1, which suits the arrays of two.
int side() { return navi.instrument_side == 0 ? 0 : 1; }

void read_vane()
{
  const flt_class& f = flt[0];
  // The previous reading goes in along with the new angle, which is what lets a failed or iced
  // vane stay where it was.
  alpha_use = aoa_vane_reading(alpha_use, f.alpha, f.groundspeed, f.fail.broken(fail_aoa_indicator) != 0,
                               f.dice.aoa_ice[side()]);
}

void bug_knob(float& warn)
{
  // The argument is the aircraft's own stall-warning angle, so turning the knob also moves the
  // stall-margin dial and the approach cue. The step is subtracted, and the result is held between
  // 0 and 25 degrees.
  warn = std::clamp(warn - std_ins_knob_step(bug_knob_x, bug_knob_y, bug_knob_half, bug_click, bug_rate,
                                             cursor_turn_down, cursor_turn_up),
                    0.0f, warn_max);
  plot_ins_overlay(0.0f, 0.0f, aoa_round_angle(warn), 1.0f, 2.0f, 0, 1, needle_layer);
}

void cue(float warn)
{
  const veh_class& v = veh[0];
  const flt_class& f = flt[0];
  const float ias = side() == 0 ? indi.airspeed_kts_pilot : indi.airspeed_kts_copilot;
  // The cue goes dark only if the speed is outside this band, the gear is not selected down and no
  // flap is requested. With acf_Vso_kts at 50 the band is 5 to 100 kt.
  const bool speed_off = ias < 0.1f * v.acf_Vso_kts || ias > 2.0f * v.acf_Vso_kts;
  // Fixed gear counts as up here; otherwise it would keep the cue alive at every speed.
  const bool gear_up = v.acf_gear_retract == 0 || f.gear_handle_down == 0;
  if (speed_off && gear_up && f.flaprqst <= 0.0f) return;
  const aoa_cue_lamps lit = aoa_cue(alpha_use, warn);
  if (lit.upper) plot_ins_overlay(0.0f, cue_lamp_y, 0.0f, 2.0f, 3.0f, 1, 0, needle_layer);
  if (lit.centre) plot_ins_overlay(0.0f, 0.0f, 0.0f, 1.0f, 3.0f, 1, 0, needle_layer);
  if (lit.lower) plot_ins_overlay(0.0f, -cue_lamp_y, 0.0f, 0.0f, 3.0f, 1, 0, needle_layer);
}

}  // namespace

float aoa_vane_reading(float held, float alpha_deg, float groundspeed, bool failed, float icing)
{
  if (failed || icing >= vane_icing_hold) return held;
  // The square gives a soft start: at 0.5 m/s an angle of 8 degrees reads 2, and from 1 m/s it
  // reads in full.
  return alpha_deg * std::clamp(groundspeed * groundspeed, 0.0f, 1.0f);
}

// -30 degrees at 270 to +30 at -90: 0 at 90, six degrees of needle per degree.
float aoa_round_angle(float alpha_deg) { return dial_gauge_angle(aoa_dial, alpha_deg, -30.0f, 30.0f, 270.0f, -90.0f); }

float aoa_stall_angle(float alpha_deg, float groundspeed, float warn_deg)
{
  // Below 10 m/s the needle is pushed to its rest; the held reading itself
  // is left alone.
  float v = alpha_deg;
  // The push fades out with the square of the speed: 90 degrees at rest, 67.5 at 5 m/s and nothing
  // at 10, so the needle does not jump there.
  if (groundspeed < 10.0f) v += 90.0f * (1.0f - (groundspeed / 10.0f) * (groundspeed / 10.0f));
  // The needle stands at 0 for the warning angle over 1.44 and at 180 for it over 2.56. A warning
  // angle of 14.4 puts those ends at 10 and 5.625 degrees; readings beyond them stop at the ends.
  return std::clamp(dial_gauge_angle(aoa_dial, v, warn_deg / 1.44f, warn_deg / 2.56f, 0.0f, 180.0f), 0.0f, 180.0f);
}

aoa_cue_lamps aoa_cue(float alpha_deg, float warn_deg)
{
  // The lamp ranges overlap. A warning angle of 15 gives a target of 9: lower lights below 8,
  // centre from 7 to 11, upper above 10. At 7.5 lower and centre are lit together, but lower and
  // upper never are.
  const float target = 0.6f * warn_deg;
  return {alpha_deg < target - 1.0f, alpha_deg >= target - 2.0f && alpha_deg <= target + 2.0f,
          alpha_deg > target + 1.0f};
}

void update_AOA()
{
  const int type = inst.ins_type;
  // The empty tests guard the reads of entry 0 in read_vane, cue and the lines below.
  if (type < inst_AOA_round || type > inst_AOA_stall || flt.empty() || veh.empty()) return;
  read_vane();
  // A reference, so that the bug knob writes the new angle back to the aircraft.
  float& warn = veh[0].acf_stall_warn_aoa;
  switch (type) {
    case inst_AOA_lin: plot_solid_tape_vert(0.0f, 0.0f, alpha_use, 0, 1); break;
    case inst_AOA_round:
      plot_ins_overlay(0.0f, 0.0f, aoa_round_angle(alpha_use), 0.0f, 1.0f, 0, 1, needle_layer);
      break;
    case inst_AOA_round_bug:
      // Needle and bug share a strip of two pictures: this is frame 0, and bug_knob draws frame 1.
      plot_ins_overlay(0.0f, 0.0f, aoa_round_angle(alpha_use), 0.0f, 2.0f, 0, 1, needle_layer);
      bug_knob(warn);
      break;
    case inst_AOA_stall:
      plot_ins_overlay(0.0f, 0.0f, aoa_stall_angle(alpha_use, flt[0].groundspeed, warn), 0.0f, 1.0f, 0, 1,
                       needle_layer);
      break;
    default: cue(warn); break;
  }
}
