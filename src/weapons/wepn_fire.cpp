/*
 * Turns the held triggers into each weapon's fired flag. A pass runs the chaff and flare
 * programmes, finds new trigger presses by comparing with the previous pass, clears the flags of
 * guns and rockets, then walks the slots in order. A slot fires when its class is armed, by switch
 * or by selection, and its kind's trigger rule is met. Missiles and bombs keep their flag, which
 * together with free_flyer marks them as gone. Arming lives in the panel record, trigger history
 * in the flight state and the flags in the aircraft design.
 */
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "fm/flt.h"
#include "shell/alerts.h"
#include "sim/xtim.h"
#include "veh/veh.h"
#include "weapons/wepn.h"
#include "weapons/wpn.h"

namespace {

constexpr int fired_slots = 24;  // slot 24 is never fired
constexpr float dispense_programme_s = 3.0f;
constexpr float dispense_interval_s = 0.33f;
constexpr int network_driven = 4;
constexpr float mirror_tolerance_m = 0.01f;
enum firing_modes : int { mode_single = 0, mode_pair = 1, mode_ripple = 2, mode_salvo = 3 };

float ripple_interval(int rate)
{
  constexpr float intervals[] = {1.0f, 0.5f, 0.2f, 0.1f};
  return rate >= 0 && rate < 4 ? intervals[rate] : 0.0f;
}

// One dispenser's programme: one object every interval while it runs.
void dispense(float* time_left, float* next_time, int* count, float t, float dt)
{
  *time_left -= dt;
  // next_time is a point on the running clock, not a countdown, so one call drops at most one
  // object and a long frame is not made up for.
  if (*time_left > 0.0f && t > *next_time && *count > 0) {
    --*count;
    *next_time = t + dispense_interval_s;
  }
}

// For a kind that leaves the aircraft, fired doubles as the released mark; a gun with free_flyer 0
// never counts as gone and can fire again.
bool has_left(const wpn_class& w) { return w.free_flyer != 0 && w.fired != 0; }

}  // namespace

bool wpn_is_gun_class(int kind) { return kind == wpn_laser || kind == wpn_death_laser || kind == wpn_gun; }
bool wpn_is_rocket_class(int kind) { return kind == wpn_rockets; }
// Relies on the three air-to-air kinds being consecutive in wpn_kind, 8 to 10.
bool wpn_is_missile_class(int kind) { return kind >= wpn_aam_heat && kind <= wpn_aam_radar_launcher; }
bool wpn_is_bomb_class(int kind) { return wpn_is_ground_kind(kind); }

namespace {

// Applies a class test to the selected weapon. The selection is an index into the design's
// weapons, so no selection, a negative one or one past the end gives false.
bool selected_is(const wepn_class& p, bool (*in_class)(int))
{
  if (p.flt_ptr == nullptr || p.veh_ptr == nullptr) return false;
  const int sel = p.flt_ptr->wpn_sel_console;
  if (sel == wpn_no_selection || sel < 0 || static_cast<std::size_t>(sel) >= p.veh_ptr->wpn.size()) return false;
  return in_class(p.veh_ptr->wpn[static_cast<std::size_t>(sel)].type);
}

}  // namespace

int wepn_class::gun_armed() const { return guns_armed != 0 || selected_is(*this, wpn_is_gun_class) ? 1 : 0; }
int wepn_class::roc_armed() const { return rockets_armed != 0 || selected_is(*this, wpn_is_rocket_class) ? 1 : 0; }
int wepn_class::mis_armed() const { return missiles_armed != 0 || selected_is(*this, wpn_is_missile_class) ? 1 : 0; }
int wepn_class::bom_armed() const { return bombs_armed != 0 || selected_is(*this, wpn_is_bomb_class) ? 1 : 0; }

void wepn_class::wepn_reload_aircraft()
{
  for (int& p : wpn_switch_pos) p = 0;
  guns_armed = rockets_armed = missiles_armed = bombs_armed = 0;
  if (flt_ptr != nullptr) flt_ptr->wpn_sel_console = wpn_no_selection;
  if (veh_ptr != nullptr) {
    // The count and its remembered value are set alike, so plot_chaff_flares sees no drop after a
    // reload and makes no object.
    chaff_now = chaff_was = veh_ptr->acf_chaff_max;
    flare_now = flare_was = veh_ptr->acf_flare_max;
    paraf_was = veh_ptr->acf_paraf_max;
    if (flt_ptr != nullptr) flt_ptr->parachute_flares = paraf_was;
  }
}

void wepn_class::fire_weapons()
{
  if (flt_ptr == nullptr || veh_ptr == nullptr) return;
  flt_class& f = *flt_ptr;
  std::vector<wpn_class>& wpn = veh_ptr->wpn;
  if (f.update_type == network_driven)
    MACIBM_alert(0, "We only handle this type of firing for user-controlled planes in regular flight mode!", "", "",
                 "", t_crash);
  const float t = xtim.total_running_time;
  const float dt = xtim.frame_period;
  dispense(&f.chaff_time_left, &chaff_next_time, &chaff_now, t, dt);
  dispense(&f.flare_time_left, &flare_next_time, &flare_now, t, dt);
  const float interval = ripple_interval(firing_rate);

  // A press counts only in the pass where the trigger goes from released to held. The fire-any
  // trigger counts as a press of both the air and the ground trigger, so the two edges below must
  // be worked out after it.
  const bool any_edge = f.fire_any_held != 0 && f.fire_any_was == 0;
  f.fire_any_was = f.fire_any_held;
  const bool air_edge = (f.fire_air_held != 0 && f.fire_air_was == 0) || any_edge;
  f.fire_air_was = f.fire_air_held;
  const bool gnd_edge = (f.fire_gnd_held != 0 && f.fire_gnd_was == 0) || any_edge;
  f.fire_gnd_was = f.fire_gnd_held;
  const bool gun_held = f.fire_guns_held != 0 || f.fire_any_held != 0;
  const bool gnd_held = f.fire_gnd_held != 0 || f.fire_any_held != 0;

  const int n = static_cast<int>(std::min<std::size_t>(wpn.size(), fired_slots));
  // Guns and rockets shoot only while their trigger is held, so their flags start each pass at 0.
  // Clearing a missile or bomb here would make a released one look carried again.
  for (int k = 0; k < n; ++k)
    if (wpn_is_gun_class(wpn[static_cast<std::size_t>(k)].type) || wpn_is_rocket_class(wpn[static_cast<std::size_t>(k)].type))
      wpn[static_cast<std::size_t>(k)].fired = 0;

  const bool guns = gun_armed() != 0, rockets = roc_armed() != 0, missiles = mis_armed() != 0, bombs = bom_armed() != 0;
  bool missile_released = false, bomb_released = false;
  const int sel = f.wpn_sel_console;
  const auto& att = veh_ptr->wpna;
  for (int k = 0; k < n; ++k) {
    wpn_class& w = wpn[static_cast<std::size_t>(k)];
    if (w.exists == 0 || has_left(w)) continue;
    // With a weapon selected, the other slots are passed over, except guns while a gun trigger is
    // held.
    if (sel != wpn_no_selection && k != sel && !(wpn_is_gun_class(w.type) && gun_held)) continue;
    if (guns && wpn_is_gun_class(w.type) && gun_held) w.fired = 1;
    if (rockets && wpn_is_rocket_class(w.type) && gnd_held) w.fired = 1;
    if (missiles && wpn_is_missile_class(w.type) && !missile_released && air_edge) {
      w.fired = 1;
      missile_released = true;
    }
    if (bombs && wpn_is_bomb_class(w.type)) {
      // Single mode stops at the first bomb released in this pass. Salvo ignores bomb_released, so
      // one press drops every armed bomb the selection lets through.
      if (gnd_edge && ((firing_mode == mode_single && !bomb_released) || firing_mode == mode_salvo)) {
        w.fired = 1;
        bomb_released = true;
      }
      // Ripple drops one bomb at the press and another each time the interval has passed while the
      // trigger stays held. At rate 1, a press at t = 10.0 drops the first and sets the next time
      // to 10.5; the first pass after 10.5 drops the second. The press cannot also meet the timer
      // test, because the next time has just been set to t or later.
      if (gnd_held && firing_mode == mode_ripple && !bomb_released) {
        if (gnd_edge) {
          ripple_next_time = t + interval;
          w.fired = 1;
          bomb_released = true;
        }
        if (t > ripple_next_time) {
          ripple_next_time = t + interval;
          w.fired = 1;
          bomb_released = true;
        }
      }
      // A pair is two weapons of the same type mounted as mirror images: x values that cancel,
      // equal y and z, each within 1 cm. Mounts at x = -2 and x = 2 match. Without a partner the
      // bomb goes alone.
      if (gnd_edge && firing_mode == mode_pair && !bomb_released && static_cast<std::size_t>(k) < att.size()) {
        const veh_att_class& a = att[static_cast<std::size_t>(k)];
        for (int j = 0; j < n && static_cast<std::size_t>(j) < att.size(); ++j) {
          wpn_class& o = wpn[static_cast<std::size_t>(j)];
          const veh_att_class& b = att[static_cast<std::size_t>(j)];
          if (o.exists != 0 && !has_left(o) && o.type == w.type &&
              std::fabs(a.v10_att_x_acf_prt_now + b.v10_att_x_acf_prt_now) < mirror_tolerance_m &&
              std::fabs(a.v10_att_y_acf_prt_now - b.v10_att_y_acf_prt_now) < mirror_tolerance_m &&
              std::fabs(a.v10_att_z_acf_prt_now - b.v10_att_z_acf_prt_now) < mirror_tolerance_m)
            o.fired = 1;
        }
        w.fired = 1;
        bomb_released = true;
      }
    }
    // Once the selected weapon fires, the selection moves to the first remaining weapon with the
    // same attachment file name, so the next press continues with the same store. If none is left
    // the selection stays. In pair mode the partner is already marked as fired and is not chosen.
    if (k == sel && w.fired != 0) {
      const std::string& name = static_cast<std::size_t>(k) < att.size() ? att[static_cast<std::size_t>(k)].v10_att_file_stl : std::string();
      for (int j = 0; j < n && static_cast<std::size_t>(j) < att.size(); ++j) {
        const wpn_class& o = wpn[static_cast<std::size_t>(j)];
        if (o.exists != 0 && !has_left(o) && att[static_cast<std::size_t>(j)].v10_att_file_stl == name) {
          f.wpn_sel_console = j;
          break;
        }
      }
      return;
    }
  }
}
