/*
 * Binds the HUD, display, timer, barometer and decision-height commands to small closures that
 * change instrument state. Page and mode selectors wrap round, while the map range, barometer and
 * decision height stop at their limits. Only the HUD power switch belongs to an aircraft and needs
 * a valid focus; the rest write shared state.
 */
#include "cmnd/press_instruments.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "cmnd/builtin_index.h"
#include "cmnd/cmnd.h"
#include "cmnd/dial_steps.h"
#include "cmnd/focus_engines.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "systems/indi.h"
#include "systems/navi.h"

namespace {

constexpr int ecam_pages = 5;
constexpr int map_range_max = 6;
constexpr int timer_modes = 4;
constexpr float baro_step_in_hg = 0.01f;
constexpr float baro_max_in_hg = 35.0f;
constexpr float baro_standard_in_hg = 29.92f;
constexpr float dh_step_ft = 10.0f;
constexpr float dh_max_ft = 2500.0f;
constexpr float date_shown_sec = 3.0f;

// Any nonzero value counts as on and becomes 0.
void toggle(int& v) { v = v == 0 ? 1 : 0; }

// v + by brought into 0..count - 1.
int wrapped(int v, int by, int count) { return ((v + by) % count + count) % count; }

void press(const char* path, std::function<void()> action)
{
  cmnd.set_press(CMND_builtin_index(path), std::move(action));
}

void step_baro(float by)
{
  // The setting stays within 0 and 35 inHg, in steps of 0.01.
  indi.baro_set_in_hg_pilot = dial_clamp(indi.baro_set_in_hg_pilot + by, 0.0f, baro_max_in_hg);
}

void step_dh(float by) { navi.radio_altimeter_minimum = dial_snap(navi.radio_altimeter_minimum, by, 0.0f, dh_max_ft); }

// Zooming in lowers the index, which stops at 0 and at 6.
void step_map_range(int by) { navi.efis_map_range = std::clamp(navi.efis_map_range + by, 0, map_range_max); }

}  // namespace

void CMND_register_press_instruments()
{
  press("sim/HUD/power_toggle", [] {
    if (focus_valid()) toggle(focus_flt().HUD_on);
  });
  // Comparing with the midpoint avoids testing floats for equality: 0.5 goes to 1.0, and 1.0 to
  // 0.5.
  press("sim/HUD/brightness_toggle", [] { navi.HUD_brightness = navi.HUD_brightness < 0.75f ? 1.0f : 0.5f; });
  // From page 0, stepping down gives -1 % 5 = -1, then 4, the last page. Without the added count,
  // the index would be negative.
  press("sim/instruments/ECAM_mode_down", [] { navi.ecam_mode = wrapped(navi.ecam_mode, -1, ecam_pages); });
  press("sim/instruments/ECAM_mode_up", [] { navi.ecam_mode = wrapped(navi.ecam_mode, 1, ecam_pages); });
  press("sim/instruments/map_zoom_in", [] { step_map_range(-1); });
  press("sim/instruments/map_zoom_out", [] { step_map_range(1); });
  press("sim/instruments/EFIS_wxr", [] { toggle(navi.efis_weather_on); });
  press("sim/instruments/EFIS_tcas", [] { toggle(navi.efis_tcas_on); });
  press("sim/instruments/EFIS_apt", [] { toggle(navi.efis_airport_on); });
  press("sim/instruments/EFIS_fix", [] { toggle(navi.efis_fix_on); });
  press("sim/instruments/EFIS_vor", [] { toggle(navi.efis_vor_on); });
  press("sim/instruments/EFIS_ndb", [] { toggle(navi.efis_ndb_on); });
  // After mode 3 comes mode 0.
  press("sim/instruments/timer_mode", [] { indi.timer_mode = wrapped(indi.timer_mode, 1, timer_modes); });
  press("sim/instruments/timer_start_stop", [] { toggle(xtim.timer_is_running); });
  // Only the elapsed time is cleared, so a running timer carries on from 0.
  press("sim/instruments/timer_reset", [] { xtim.timer_elapsed_time_sec = 0.0f; });
  // This stores an end time: pressed at 100 s, the date shows until 103 s, and another press
  // extends it.
  press("sim/instruments/timer_show_date",
        [] { xtim.date_shown_until = xtim.total_running_time + date_shown_sec; });
  press("sim/instruments/timer_is_GMT", [] { toggle(xtim.timer_is_GMT); });
  press("sim/instruments/thermo_units_toggle", [] { toggle(stg.thermo_metric_units); });
  press("sim/instruments/barometer_down", [] { step_baro(-baro_step_in_hg); });
  press("sim/instruments/barometer_up", [] { step_baro(baro_step_in_hg); });
  press("sim/instruments/barometer_2992", [] { indi.baro_set_in_hg_pilot = baro_standard_in_hg; });
  press("sim/instruments/dh_ref_down", [] { step_dh(-dh_step_ft); });
  press("sim/instruments/dh_ref_up", [] { step_dh(dh_step_ft); });
}
