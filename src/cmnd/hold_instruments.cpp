// Hold actions of the instrument knobs, the test buttons and the OBS
// course knobs.
#include "cmnd/dial_steps.h"
#include "cmnd/focus_engines.h"
#include "cmnd/hold_families.h"
#include "panel/panel_switches.h"
#include "sim/xtim.h"
#include "systems/indi.h"
#include "systems/navi.h"

namespace {

inline constexpr float brightness_rate = 0.2f;
// The floor lies above 0, so the brightness knobs cannot turn the lights fully dark.
inline constexpr float brightness_min = 0.1f;
inline constexpr float baro_rate = 0.05f;  // inches of mercury per second
inline constexpr float baro_max = 35.0f;
inline constexpr float ah_adjust_max = 10.0f;
inline constexpr float dh_rate = 250.0f;  // feet per second
inline constexpr float dh_max = 2500.0f;
inline constexpr float obs_rate = 15.0f;  // degrees per second
// How many hold steps ahead a test's end time is set. It has to be more than 1, so that the test
// is still showing when the next held frame renews it.
inline constexpr float test_show_factor = 2.0f;
inline constexpr int obs_nav1 = 0;
inline constexpr int obs_nav2 = 1;
// Taken from the table's own width, so the range check in turn_obs follows if the table grows.
inline constexpr int obs_courses = sizeof(navi.obs_course[0]) / sizeof(navi.obs_course[0][0]);

void register_knobs()
{
  for (const float dir : {-1.0f, 1.0f}) {
    const bool up = dir > 0.0f;
    on_hold(up ? "sim/instruments/panel_bright_up" : "sim/instruments/panel_bright_down", [dir] {
      navi.cockpit_lights = dial_clamp(navi.cockpit_lights + dir * hold_move(brightness_rate), brightness_min, 1.0f);
    });
    on_hold(up ? "sim/instruments/instrument_bright_up" : "sim/instruments/instrument_bright_down", [dir] {
      navi.instrument_brightness =
          dial_clamp(navi.instrument_brightness + dir * hold_move(brightness_rate), brightness_min, 1.0f);
      // The copy is written in the same action, so the two values agree after each turn of the
      // knob.
      navi.instrument_brightness_copy = navi.instrument_brightness;
    });
    on_hold(up ? "sim/instruments/barometer_up" : "sim/instruments/barometer_down", [dir] {
      // The knob works from the pilot's setting and then overwrites the co-pilot's with it, so a
      // different co-pilot setting is lost on the first held frame.
      indi.baro_set_in_hg_pilot = dial_clamp(indi.baro_set_in_hg_pilot + dir * hold_move(baro_rate), 0.0f, baro_max);
      indi.baro_set_in_hg_copilot = indi.baro_set_in_hg_pilot;
    });
    // "Up" lowers the horizon's reference.
    on_hold(up ? "sim/instruments/ah_ref_up" : "sim/instruments/ah_ref_down", [dir] {
      indi.ah_adjust_deg_pilot = dial_clamp(indi.ah_adjust_deg_pilot - dir * hold_move(1.0f), -ah_adjust_max, ah_adjust_max);
    });
    on_hold(up ? "sim/instruments/dh_ref_up" : "sim/instruments/dh_ref_down", [dir] {
      navi.radio_altimeter_minimum = dial_clamp(navi.radio_altimeter_minimum + dir * hold_move(dh_rate), 0.0f, dh_max);
    });
  }
}

void register_tests()
{
  on_hold("sim/annunciator/test_all_annunciators", [] { update_dashbool(inst_but_ann_test, 0); });
  // The test has no release action here: it lapses when its end time is no longer pushed forward.
  // At time 100.0 with a hold step of 0.05 it lasts until 100.1.
  on_hold("sim/annunciator/test_stall",
          [] { navi.stall_test_until = xtim.total_running_time + test_show_factor * cmnd.hold_step; });
  // Paths count engines from 1 and the table from 0, so engine 8 uses entry 7.
  for (int n = 1; n <= 8; ++n) {
    on_hold(engine_path("sim/annunciator/test_fire_#_annun", n), [n] {
      navi.fire_test_until[n - 1] = xtim.total_running_time + test_show_factor * cmnd.hold_step;
    });
  }
  on_hold("sim/systems/overspeed_test", [] { update_dashbool(inst_but_ospeed_test, 0); });
  on_hold("sim/fuel/indicate_aux", [] { update_dashbool(inst_but_fuel_ind_aux, 0); });
}

// The course of side (0 pilot, 1 co-pilot) for source; a source beyond the
// course table turns nothing.
void turn_obs(int side, int source, float dir)
{
  // The check comes before the reference is formed, because a source read from the HSI selector
  // need not be a column of the table.
  if (source < 0 || source >= obs_courses) return;
  float& course = navi.obs_course[side][source];
  // The course goes round and does not stop at north: a 6 degree move up from 358 makes 364, which
  // wraps to 4.
  course = dial_wrap_360(course + dir * hold_move(obs_rate));
}

void register_obs()
{
  // One row per knob, with both of its directions; the loop below makes two commands out of each.
  struct obs_rec {
    const char* down;
    const char* up;
    int side;
    int source;  // -1: the side's HSI source
  };
  static constexpr obs_rec knobs[] = {
      {"sim/radios/obs1_down", "sim/radios/obs1_up", 0, obs_nav1},
      {"sim/radios/obs2_down", "sim/radios/obs2_up", 0, obs_nav2},
      {"sim/radios/obs_HSI_down", "sim/radios/obs_HSI_up", 0, -1},
      {"sim/radios/copilot_obs1_down", "sim/radios/copilot_obs1_up", 1, obs_nav1},
      {"sim/radios/copilot_obs2_down", "sim/radios/copilot_obs2_up", 1, obs_nav2},
      {"sim/radios/copilot_obs_HSI_down", "sim/radios/copilot_obs_HSI_up", 1, -1},
  };
  for (const obs_rec& k : knobs) {
    for (const float dir : {-1.0f, 1.0f}) {
      on_hold(dir > 0.0f ? k.up : k.down, [k, dir] {
        // The HSI source is read on every held frame, so a change of source in the middle of a
        // hold moves the turning to the new source's course. The selector can hold values besides
        // the two nav radios: the autopilot's GPS press sets it to 4.
        turn_obs(k.side, k.source < 0 ? navi.hsi_selector[k.side] : k.source, dir);
      });
    }
  }
}

}  // namespace

void register_hold_instruments()
{
  register_knobs();
  register_tests();
  register_obs();
}
