// What a held command does every frame: view and map movement, the talk
// key, the clock and the aircraft-wide engine switches; the other families
// live beside this file and are registered from here.
#include <cstdint>
#include <utility>

#include "atc/aitc.h"
#include "cmnd/builtin_actions.h"
#include "cmnd/builtin_index.h"
#include "cmnd/focus_engines.h"
#include "cmnd/hold_families.h"
#include "panel/panel_switches.h"
#include "sim/xtim.h"
#include "ui/wins.h"
#include "views/pmap.h"
#include "views/zoom.h"

namespace {

inline constexpr int win_map = 15;
inline constexpr int win_planet_map = 16;
inline constexpr int apu_switch_start = 2;
inline constexpr int propmode_reverse = 3;

// Runs act(index) as the hold action of every command from first to last.
template <class Act>
void hold_range(const char* first, const char* last, Act act)
{
  const int32_t lo = CMND_builtin_index(first);
  const int32_t hi = CMND_builtin_index(last);
  for (int32_t c = lo; c <= hi; ++c) cmnd.set_hold(c, [c, act] { act(c); });
}

void register_hold_views()
{
  // The movement commands pan and zoom whatever the mouse is over.
  hold_range("sim/general/left", "sim/general/rot_right_fast", [](int32_t c) {
    if (wins.mouse_win == win_map || wins.mouse_win == win_planet_map)
      pmap.poke_pmap(c);
    else
      zoom.poke_zoom(c, 1);
  });
  hold_range("sim/view/forward_with_panel", "sim/view/instrument_descriptions_toggle",
             [](int32_t c) { zoom.poke_zoom(c, 1); });
  on_hold("sim/operation/contact_atc", [] { aitc.talk_key_down = 1; });
}

void register_hold_clock()
{
  struct clock_rec {
    const char* path;
    float rate;  // seconds of the day per second held
  };
  static constexpr clock_rec clock_rows[] = {
      {"sim/operation/time_down", -600.0f},
      {"sim/operation/time_up", 600.0f},
      {"sim/operation/time_down_lots", -6000.0f},
      {"sim/operation/time_up_lots", 6000.0f},
  };
  for (const clock_rec& r : clock_rows) {
    const float rate = r.rate;
    on_hold(r.path, [rate] { xtim.zulu_time_sec = wrap_day(xtim.zulu_time_sec + hold_move(rate)); });
  }
}

void register_hold_propulsion()
{
  on_hold("sim/engines/thrust_reverse_hold", [] {
    if (!focus_valid() || !focus_veh().acf_rev_thrust_EQ) return;
    for (int e = 0; e < focus_thrustpoint_count(); ++e) {
      focus_engine(e).propmode = propmode_reverse;
      focus_engine(e).thro = 1.0f;
    }
  });
  struct rocket_rec {
    const char* path;
    int type;
  };
  static constexpr rocket_rec rockets[] = {
      {"sim/engines/rockets_up", inst_roc_pos_vrt},      {"sim/engines/rockets_down", inst_roc_neg_vrt},
      {"sim/engines/rockets_left", inst_roc_neg_lat},    {"sim/engines/rockets_right", inst_roc_pos_lat},
      {"sim/engines/rockets_forward", inst_roc_neg_lon}, {"sim/engines/rockets_aft", inst_roc_pos_lon},
  };
  for (const rocket_rec& r : rockets) {
    const int type = r.type;
    on_hold(r.path, [type] { update_rockets(fp, type, 2.0f * cmnd.hold_step); });
  }
  on_hold("sim/electrical/APU_start", [] {
    if (focus_valid()) focus_flt().APU_switch = apu_switch_start;
  });
}

}  // namespace

void on_hold(const std::string& path, std::function<void()> action)
{
  cmnd.set_hold(CMND_builtin_index(path), std::move(action));
}

void CMND_register_hold_actions()
{
  register_hold_views();
  register_hold_clock();
  register_hold_propulsion();
  register_hold_flight_controls();
  register_hold_autopilot();
  register_hold_instruments();
}
