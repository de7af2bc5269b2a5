// Structural overstress and crashes of the user's aircraft: flying beyond
// the load-factor or speed limits breaks the airframe when the user asked
// for it, and a crash on the ground or water either wrecks the aircraft in
// place or stops the flight, says why it ended and starts a new one.
#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>
#include <thread>

#include "fm/flt.h"
#include "fm/fm_sound_slots.h"
#include "fm/fm_user_pass_memory.h"
#include "hardware/g1000_link.h"
#include "hardware/hard.h"
#include "placement/reset_flt.h"
#include "plugins/zvpm_bridge.h"
#include "shell/alerts.h"
#include "shell/shell_globals.h"
#include "sim/what.h"
#include "sim/xtim.h"
#include "sky/ligt.h"
#include "sound/soun.h"
#include "utl/random_int.h"
#include "veh/veh.h"
#include "world/yter.h"

namespace {

constexpr float g_break_factor = 1.5f;
constexpr float v_break_factor = 1.1f;
constexpr float crash_g = 9.0f;
constexpr float crash_wet_speed_ms = 100.0f;
constexpr float settle_time_sec = 5.0f;  // no overstress and no crash before this much flight
constexpr std::uint64_t crash_pause_us = 3000000;
constexpr int crash_restart_kind = 8;  // the nearest airport
constexpr int plugin_event_crash = 2;

constexpr int fail_first = 2;             // every failure from here is broken on a reset crash
constexpr int fail_last = 497;
constexpr int fail_systems_first = 22;    // "vacuum pump #1" ...
constexpr int fail_systems_last = 136;    // ... "rapid depressurization"
constexpr int fail_flap_left = 84;        // "left flap remove"
constexpr int fail_flap_right = 85;       // "right flap remove"
constexpr int fail_engine_fire = 246;     // + engine
constexpr int fail_engine_sep = 270;      // + engine
constexpr int fail_engine_seize = 422;    // + engine
constexpr int fail_wing_panels = 454;     // LEFT WING 1, RIGT WING 1, ... RIGT WING 4
constexpr int wing_panels_per_side = 4;
constexpr int impact_marks_min = 20, impact_marks_max = 40;
constexpr float impact_mark_scale = 5.0f;

const char* const reason_source = "fm/update_pos_thread_p0";
const char* const warnings_hint =
    "(To avoid this occurrence again, you can fly more carefully or select the 'Warnings' item in the "
    "'Settings' menu).";

void break_wing_side(flt_class& f, int side)
{
  // The numbers alternate between sides: side 0 breaks 454, 456, 458 and 460, side 1 the odd ones
  // from 455 to 461.
  for (int k = 0; k < wing_panels_per_side; ++k) f.breakit(fail_wing_panels + 2 * k + side, 0);
}

void break_range(flt_class& f, int first, int last)
{
  // Both ends are included, hence the flt_engines - 1 in the callers.
  for (int i = first; i <= last; ++i) f.breakit(i, 0);
}

void reason(const std::string& l1, const std::string& l2, const std::string& l3, int line)
{
  __MACIBM_alert(0, l1, l2, l3, "", t_warn, reason_source, line);
}

void reason_alerts(const flt_class& f)
{
  const veh_class& v = *f.veh_link;
  const dice_class& ice = f.dice;
  if (ice.window_ice > 0.0f || ice.inlet_ice[0] > 0.0f || ice.prop_ice[0] > 0.0f || ice.wing_ice[0] > 0.0f ||
      ice.wing_ice[1] > 0.0f)
    reason("The aircraft was carrying ice at time of impact.",
           "You have to keep out of the clouds between -20 and 0 deg C.", "", 641);
  bool carb_ice = false;
  for (int e = 0; e < v.acf_num_engn && e < flt_engines; ++e)
    if (f.engn[static_cast<unsigned>(e)].crbice > 0.01f) carb_ice = true;
  if (carb_ice)
    reason("The aircraft was carrying carb ice at time of impact.",
           "You have to use carb heat when at low power in these weather conditions.",
           "Use carb heat on carburated engines when operating with engine RPM below the green arc.", 646);
  // These flags are latched by structural_overstress(), which does not clear them, so a limit
  // broken well before the impact is reported too.
  if (ren.over_g != 0) reason("You busted the airframe G-limit.", warnings_hint, "", 648);
  if (ren.over_vne != 0) reason("You busted the redline speed.", warnings_hint, "", 649);
  if (ren.over_vfe != 0) reason("You extended the flaps above Vfe_kts.", warnings_hint, "", 650);
}

// The frame loop stands still while the crash sound plays.
void crash_pause()
{
  // Polls the clock between 10 ms sleeps, which holds the calling thread for about three seconds
  // without spinning.
  const std::uint64_t t0 = xtim_class::microsecs();
  while (xtim_class::microsecs() - t0 < crash_pause_us) std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

}  // namespace

void flt_class::structural_overstress()
{
  const veh_class& v = *veh_link;
  bool g_break = false, v_break = false, flap_break = false;
  // The load limits carry a 50 percent margin: an acf_Gpos of 3.8 breaks above 5.7. acf_Gneg
  // enters as a magnitude, so 1.5 breaks below -2.25. The latched over_g makes this happen once,
  // and over_g and over_vne each block the other's break.
  if (stg.warn_oG != 0 && ren.over_g == 0 && ren.over_vne == 0 &&
      (g_nrml < -g_break_factor * v.acf_Gneg || g_nrml > g_break_factor * v.acf_Gpos)) {
    ren.over_g = 1;
    g_break = true;
  }
  // Tested after the load factor, so when both limits are passed in the same call only the g break
  // happens.
  if (stg.warn_oV != 0 && ren.over_vne == 0 && ren.over_g == 0 &&
      equivalent_airspeed_kt > v_break_factor * v.acf_Vne_kts) {
    ren.over_vne = 1;
    v_break = true;
  }
  // Only records the overspeed; nothing is broken for it here.
  if (stg.warn_oVle != 0 && ren.over_vle == 0 && equivalent_airspeed_kt > v_break_factor * v.acf_Vle_kts &&
      v.acf_gear_retract != 0 && gear_handle_down != 0)
    ren.over_vle = 1;
  if (stg.warn_oVfe != 0 && ren.over_vfe == 0 && equivalent_airspeed_kt > max_v_for_flaps() &&
      flap_handle_deploy_ratio > 0.001f) {
    ren.over_vfe = 1;
    flap_break = true;
  }

  if (g_break) {
    const int side = int_rand(0, 1);
    // Covers every engine slot, whatever the design's engine count, while the wing panels go on
    // one randomly picked side.
    break_range(*this, fail_engine_sep, fail_engine_sep + flt_engines - 1);
    break_wing_side(*this, side);
  }
  if (v_break) break_wing_side(*this, int_rand(0, 1));
  if (flap_break) breakit(int_rand(0, 1) == 1 ? fail_flap_left : fail_flap_right, 0);
}

void flt_class::crash_check()
{
  const float g = std::sqrt(g_nrml * g_nrml + g_axil * g_axil + g_side * g_side);
  const int checker = yter_checker_acf + slot;
  const float terrain_y = yter.ret_ter_y_full(local_x, local_y, local_z, checker);
  const bool wet = yter.wheels_are_wet(checker) != 0;

  // High loads are normal on a catapult or an arresting wire, so those states rule out a crash.
  // Ground contact is always required, so a load in free flight does not count.
  const bool possible = what.this_machine_runs_fm() != 0 && xtim.total_flight_time > settle_time_sec &&
                        onground_any != 0 && override_planepath == 0 && ren.arresting_engaged == 0 &&
                        ren.cat_attached == 0 && ren.cat_launching == 0;
  const bool below = local_y < terrain_y;
  // More than 9 g counts on any surface. On dry ground, being below the terrain is enough by
  // itself; on water it also takes more than 100 m/s, so settling slowly into water is no crash.
  const bool crashed = possible && (g > crash_g || (!wet && below) || (wet && below && groundspeed > crash_wet_speed_ms));
  if (!crashed) {
    // Re-arms the handling below, which acts once and then waits for a frame without a crash.
    user_pass.crash_last_frame = 0;
    return;
  }
  if (user_pass.crash_last_frame != 0) return;

  ZVPEventHook(plugin_event_crash, xtim.network_time_sec, 0.0f, 0, 0);
  reset_request = 1;
  if (stg.reset_on_crash == 0) {
    break_range(*this, fail_systems_first, fail_systems_last);
    // Engine seizure and fire lie outside the systems range broken above, so they need ranges of
    // their own.
    break_range(*this, fail_engine_seize, fail_engine_seize + flt_engines - 1);
    break_range(*this, fail_engine_fire, fail_engine_fire + flt_engines - 1);
    const int marks = int_rand(impact_marks_min, impact_marks_max);
    for (int n = 0; n < marks; ++n) ligt.add_hailhit(impact_mark_scale);
  } else {
    // Must come before fm_play, or it would cut off the crash sound as well.
    soun.SOUND_stop_all();
    fm_play(snd_crash);
    break_range(*this, fail_first, fail_last);
    if (hard.use_this_enum(hard_kind_g1000) != 0) ASSIGN_G1000_VARS();
    crash_pause();
    // The reasons concern icing and flying beyond limits, so a weapon kill gets none. They are
    // given before init_flt_p_any() starts the new flight, while the ice values and flags still
    // describe the crash.
    if (what.this_machine_runs_fm() != 0 && destroyed_by_weapon == 0) reason_alerts(*this);
    reset_flt.init_flt_p_any(slot, crash_restart_kind);
  }
  // Set on both paths, so a wreck left lying in place does not crash again each frame.
  user_pass.crash_last_frame = 1;
}
