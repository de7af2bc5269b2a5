// The trim wheels and knobs, the autopilot override wheels and the trim
// position indicators. The held trim commands move the trims through the
// same routine as the wheels, without drawing.
#include <cstddef>
#include <cstdint>

#include <algorithm>

#include "cmnd/builtin_index.h"
#include "fm/flt.h"
#include "panel/ins_click.h"
#include "panel/ins_enum.h"
#include "panel/ins_families.h"
#include "panel/ins_overlay.h"
#include "panel/inst_class.h"
#include "panel/inst_specs.h"
#include "panel/panel_switches.h"
#include "panel/std_ins.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "sound/soun.h"
#include "systems/otto.h"

namespace {

constexpr float strip_frames = 10.0f;
constexpr float pictures_per_sec = 20.0f;
// Kept just under strip_frames, so that cutting the phase to a whole number gives pictures 0 to 9
// and not 10.
constexpr float phase_top = 9.99f;
constexpr float rotor_trim_rate = 0.2f;
constexpr float hold_deg_per_sec = 1.0f;
constexpr float hold_limit_deg = 30.0f;
constexpr int slot_ap_fail = 81, slot_ap_disco = 80;

// These values index wheels, so axis_count has to stay last.
enum axis : int { pitch_axis, rotor_axis, rudder_axis, aileron_axis, roll_hold, pitch_hold, axis_count };

// The picture of each moving axis turns only in the frames it moved in.
struct wheel {
  float phase_rot = 0.0f, del_rot = 0.0f, time_rot = 0.0f;
};
wheel wheels[axis_count];

// Notes the picture's step and how long it holds. At a frame period of 0.05 s the step is 20 *
// 0.05 = 1 picture, forwards for a negative dir. The end time lies one frame ahead, so
// turn_picture acts in this frame and stops once the clock reaches it.
void moved(int a, int dir)
{
  wheel& w = wheels[a];
  w.del_rot = (dir < 0 ? pictures_per_sec : -pictures_per_sec) * xtim.frame_period;
  w.time_rot = xtim.total_running_time + xtim.frame_period;
}

// Must follow move_axis in the same frame to see its step. The phase wraps by 9.99 in both
// directions: 9.6 + 0.5 becomes 0.11, picture 0, and 0.2 - 0.5 becomes 9.69, picture 9.
void turn_picture(int a)
{
  wheel& w = wheels[a];
  if (xtim.total_running_time >= w.time_rot) return;
  w.phase_rot += w.del_rot;
  while (w.phase_rot < 0.0f) w.phase_rot += phase_top;
  while (w.phase_rot > phase_top) w.phase_rot -= phase_top;
}

// Takes the autopilot from mode 2 to mode 1 and switches the autothrottle off; in other modes it
// changes nothing. Among the axes, manual pitch trim is the one that calls it.
void drop_servos()
{
  if (otto.autopilot_mode != 2) return;
  otto.autopilot_mode = 1;
  soun.SOUND_set(slot_ap_fail, 0.0f, 0.0f);
  soun.SOUND_set(slot_ap_disco, 0.0f, 0.0f);
  otto.disconnect_time = -999.0f;
  otto.disconnect_count = 0;
  otto.autothrottle_enabled = 0;
}

// The common route for wheels and held commands. A zero dir leaves at once, so merely drawing a
// hold wheel neither selects an autopilot mode nor restarts its picture.
void move_axis(flt_class& f, int a, int dir)
{
  if (dir == 0) return;
  const float d = static_cast<float>(dir);
  switch (a) {
    case pitch_axis:
      f.move_ptch_trim(d);
      drop_servos();
      break;
    case rudder_axis: f.move_hdng_trim(d); break;
    case aileron_axis: f.move_roll_trim(d); break;
    // Scaled by the frame time, so the rate does not depend on the frame rate: at 0.2 per second
    // the full 0 to 1 range takes 5 seconds.
    case rotor_axis: f.rot_trim = std::clamp(f.rot_trim + d * rotor_trim_rate * xtim.frame_period, 0.0f, 1.0f); break;
    // Turning a hold wheel also selects its mode, then moves the held angle by 1 degree per second
    // within 30 degrees either way.
    case roll_hold:
      otto.set_mode(ott_rol);
      otto.sync_hold_roll_deg =
          std::clamp(otto.sync_hold_roll_deg + d * hold_deg_per_sec * xtim.frame_period, -hold_limit_deg, hold_limit_deg);
      break;
    case pitch_hold:
      otto.set_mode(ott_pit);
      otto.sync_hold_pitch_deg =
          std::clamp(otto.sync_hold_pitch_deg + d * hold_deg_per_sec * xtim.frame_period, -hold_limit_deg, hold_limit_deg);
      break;
    default: break;
  }
  moved(a, dir);
}

// The direction the wheel's two boxes ask for: upper and lower halves of a
// vertical wheel, left and right of a horizontal one.
int wheel_direction(bool vertical)
{
  // A fresh click acts at once; a button kept down acts only in frames where mouse_held_quarter is
  // set. The cursor changes on hovering alone.
  const bool acts = mnw.mouse_went_down != 0 || (mnw.mouse_is_down != 0 && mnw.mouse_held_quarter != 0);
  int dir = 0;
  const bool minus = vertical ? in_ins_box(-10.0f, 5.0f, 10.0f, 25.0f) : in_ins_box(-25.0f, -10.0f, -5.0f, 10.0f);
  const bool plus = vertical ? in_ins_box(-10.0f, -25.0f, 10.0f, -5.0f) : in_ins_box(5.0f, -10.0f, 25.0f, 10.0f);
  if (minus || plus) mnw.cursor_kind = ins_cursor_button;
  if (acts && minus) dir = -1;
  if (acts && plus) dir = 1;
  return dir;
}

struct trim_command {
  const char* path;
  int a, dir;
};
// For pitch and rotor the up commands are +1, the same sense as the lower half of the vertical
// wheel, since the upper half gives -1.
constexpr trim_command trim_commands[] = {
    {"sim/flight_controls/pitch_trim_up", pitch_axis, 1},
    {"sim/flight_controls/pitch_trim_down", pitch_axis, -1},
    {"sim/flight_controls/rudder_trim_left", rudder_axis, -1},
    {"sim/flight_controls/rudder_trim_right", rudder_axis, 1},
    {"sim/flight_controls/aileron_trim_left", aileron_axis, -1},
    {"sim/flight_controls/aileron_trim_right", aileron_axis, 1},
    {"sim/flight_controls/gyro_rotor_trim_up", rotor_axis, 1},
    {"sim/flight_controls/gyro_rotor_trim_down", rotor_axis, -1},
};

float spec(const ins_type_floats& t, int type) { return t[static_cast<std::size_t>(type)]; }

}  // namespace

// An index of 0 or more means a held command, which needs no current instrument and ignores
// indices outside the table. A negative index handles and draws the current instrument in inst.
void update_trim_act(int cmnd_index)
{
  if (flt.empty()) return;
  flt_class& f = flt[0];
  if (cmnd_index >= 0) {
    for (const trim_command& t : trim_commands)
      if (CMND_builtin_index(t.path) == cmnd_index) {
        move_axis(f, t.a, t.dir);
        turn_picture(t.a);
      }
    return;
  }
  int a = 0;
  switch (inst.ins_type) {
    case inst_han_elv_trim_act: a = pitch_axis; break;
    case inst_han_rot_trim_act: a = rotor_axis; break;
    case inst_han_rud_trim_act: a = rudder_axis; break;
    case inst_han_ail_trim_act: a = aileron_axis; break;
    default: std_ins_bad_type("Bad trim act type!", __LINE__); return;
  }
  move_axis(f, a, wheel_direction(a == pitch_axis || a == rotor_axis));
  turn_picture(a);
  // The cast drops the fraction, so the strip jumps from one whole picture to the next: phase 3.7
  // shows picture 3.
  plot_ins_overlay(0.0f, 0.0f, 0.0f, static_cast<float>(static_cast<int>(wheels[a].phase_rot)), strip_frames, 0, 0, 0);
}

// Works like the trim wheels but on the hold axes: pitch uses a vertical wheel, roll a horizontal
// one.
void update_otto_ovrd()
{
  if (flt.empty()) return;
  const int type = inst.ins_type;
  if (type != inst_but_auto_over_roll && type != inst_but_auto_over_pitch) {
    std_ins_bad_type("Bad update_otto_ovrd type!", __LINE__);
    return;
  }
  const int a = type == inst_but_auto_over_roll ? roll_hold : pitch_hold;
  move_axis(flt[0], a, wheel_direction(a == pitch_hold));
  turn_picture(a);
  plot_ins_overlay(0.0f, 0.0f, 0.0f, static_cast<float>(static_cast<int>(wheels[a].phase_rot)), strip_frames, 0, 0, 0);
}

void update_trim_ind()
{
  if (flt.empty()) return;
  const flt_class& f = flt[0];
  const int type = inst.ins_type;
  const float c1 = spec(cus_dat_1, type), c2 = spec(cus_dat_2, type);
  // pos and neg are the signed offsets at trim +1 and -1, with 0 in the middle. With pos 40 and
  // neg -30, a trim of -0.5 gives -0.5 * 30 = -15.
  const auto slide = [](float t, float pos, float neg) { return t >= 0.0f ? t * pos : t * -neg; };
  switch (type) {
    case inst_elv_trim_ind: plot_ins_overlay(0.0f, slide(f.elv_trim, c1, c2), 0.0f, 0.0f, 1.0f, 0, 0, 0); return;
    case inst_rud_trim_ind: plot_ins_overlay(slide(f.rud_trim, c2, c1), 0.0f, 0.0f, 0.0f, 1.0f, 0, 0, 0); return;
    case inst_ail_trim_ind: plot_ins_overlay(slide(f.ail_trim, c2, c1), 0.0f, 0.0f, 0.0f, 1.0f, 0, 0, 0); return;
    // Rotor trim runs from 0 to 1 without a centre, so it goes straight from c2 at 0 to c1 at 1.
    case inst_rot_trim_ind: plot_ins_overlay(0.0f, c2 - f.rot_trim * (c2 - c1), 0.0f, 0.0f, 1.0f, 0, 0, 0); return;
    // The needle stands at 90 degrees for neutral, 0 for trim +1 and 180 for trim -1; the other
    // two round gauges are at 0 when neutral.
    case inst_elv_trim_ind_rnd: plot_ins_overlay(0.0f, 0.0f, 90.0f - 90.0f * f.elv_trim, 0.0f, 1.0f, 0, 1, 0); return;
    case inst_rud_trim_ind_rnd: plot_ins_overlay(0.0f, 0.0f, 90.0f * f.rud_trim, 0.0f, 1.0f, 0, 1, 0); return;
    case inst_ail_trim_ind_rnd: plot_ins_overlay(0.0f, 0.0f, 90.0f * f.ail_trim, 0.0f, 1.0f, 0, 1, 0); return;
    default: std_ins_bad_type("Bad trim ind type!", __LINE__);
  }
}
