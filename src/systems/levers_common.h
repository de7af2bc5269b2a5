#pragma once
// Propeller kinds and modes, and the failure numbers the levers, the pitch
// step, the fuel feed and the flaps ask about.
#include <algorithm>

class veh_class;

// `_prop_type` of a propeller.
enum prop_kind : int {
  prop_kind_fixed = 0,
  prop_kind_constant_rpm = 1,
  prop_kind_manual_pitch = 2,
  prop_kind_main_rotor = 3,
  prop_kind_const_tip_mach = 4,
  prop_kind_tail_rotor = 5,
  prop_kind_lift_fan = 6,
  prop_kind_vtol_cyclic = 7,
};

// `ENGN_propmode`.
enum prop_mode : int {
  prop_mode_feathered = 0,
  prop_mode_normal = 1,
  prop_mode_beta = 2,
  prop_mode_reverse = 3,
};

// Kinds whose blade a governor moves at a limited rate.
inline bool prop_kind_is_governed(int kind)
{
  return kind == prop_kind_constant_rpm || kind == prop_kind_const_tip_mach || kind == prop_kind_vtol_cyclic;
}

inline constexpr int lever_fail_fuel_cap_off = 6;
inline constexpr int lever_fail_tank_vent_block = 9;  // + tank
inline constexpr int lever_fail_slats = 80;
inline constexpr int lever_fail_flap_actuator = 81;
inline constexpr int lever_fail_auto_feather = 119;
inline constexpr int lever_fail_prop_sync = 120;
inline constexpr int lever_fail_governor_fine = 398;    // + propeller
inline constexpr int lever_fail_governor_coarse = 406;  // + propeller
inline constexpr int lever_fail_elec_overhead = 492;

inline constexpr float lever_rad_to_rpm = 9.549295f;

// The share num/den of a lever range, limited to [0, 1]; a range of no
// width gives the fixed half rather than a division by zero.
inline float lever_share(float num, float den) { return den == 0.0f ? 0.5f : std::clamp(num / den, 0.0f, 1.0f); }

// The design's engine and propeller counts limited to the records there are.
int lever_engine_count(const veh_class& v);
int lever_prop_count(const veh_class& v);
// Whether engine e and propeller p share a transmission.
bool lever_same_xmsn(const veh_class& v, int e, int p);
