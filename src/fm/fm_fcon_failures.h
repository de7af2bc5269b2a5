#pragma once
// Failure indices the flight-controls step consults. Ranged failures are
// the base of the range; the gear, engine or part offset is added to it.

inline constexpr int fcon_fail_control_lock = 2;
inline constexpr int fcon_fail_yaw_left = 68;
inline constexpr int fcon_fail_yaw_right = 69;
inline constexpr int fcon_fail_roll_left = 70;
inline constexpr int fcon_fail_roll_right = 71;
inline constexpr int fcon_fail_pitch_up = 72;
inline constexpr int fcon_fail_pitch_down = 73;
inline constexpr int fcon_fail_rudd_trim_actuator = 74;
inline constexpr int fcon_fail_ailn_trim_actuator = 75;
inline constexpr int fcon_fail_elev_trim_actuator = 76;
inline constexpr int fcon_fail_rudd_trim_runaway = 77;
inline constexpr int fcon_fail_ailn_trim_runaway = 78;
inline constexpr int fcon_fail_elev_trim_runaway = 79;
inline constexpr int fcon_fail_left_flap = 82;
inline constexpr int fcon_fail_right_flap = 83;
inline constexpr int fcon_fail_gear_actuator_system = 88;
inline constexpr int fcon_fail_gear_actuator = 90;  // + gear
inline constexpr int fcon_fail_yaw_damper = 115;
inline constexpr int fcon_fail_stab_aug = 117;
inline constexpr int fcon_fail_prop_sync = 120;
inline constexpr int fcon_fail_thro_jam_idle = 121;
inline constexpr int fcon_fail_thro_jam_max = 122;
inline constexpr int fcon_fail_thro_jam_current = 123;
inline constexpr int fcon_fail_ahrs = 199;
inline constexpr int fcon_fail_adc = 200;
inline constexpr int fcon_fail_engine_separation = 270;  // + engine
inline constexpr int fcon_fail_throttle_governor = 350;  // + engine
inline constexpr int fcon_fail_fadec = 358;              // + engine
inline constexpr int fcon_fail_afterburner = 446;        // + engine
inline constexpr int fcon_fail_main_surface = 454;       // + (part - 8), parts 8 to 19
inline constexpr int fcon_fail_misc_wing = 466;          // + (part - 20), parts 20 to 39
inline constexpr int fcon_fail_pylon = 476;              // + (part - 40), parts 40 to 55
inline constexpr int fcon_fail_elec_overhead = 492;

// The failure of surface part 8 to 55. Misc wings 30 to 39 have no entries
// of their own; they take the next indices of the list, which those
// surfaces then share with the first pylons.
inline constexpr int fcon_part_failure(int part)
{
  if (part < 20) return fcon_fail_main_surface + (part - 8);
  if (part < 40) return fcon_fail_misc_wing + (part - 20);
  return fcon_fail_pylon + (part - 40);
}
