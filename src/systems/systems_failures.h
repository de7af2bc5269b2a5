#pragma once
// Failure numbers the systems steps ask about. Per-engine failures are the
// first of a group of eight; the engine index is the instance.

inline constexpr int sys_fail_water_in_fuel = 7;
inline constexpr int sys_fail_wrong_fuel = 8;
inline constexpr int sys_fail_bus = 30;                // "electrical bus #1" to "#6"
inline constexpr int sys_fail_hvac = 38;
inline constexpr int sys_fail_stall_warning = 54;
inline constexpr int sys_fail_lites_nav = 124;
inline constexpr int sys_fail_lites_strobe = 125;
inline constexpr int sys_fail_lites_beacon = 126;
inline constexpr int sys_fail_lites_taxi = 127;
inline constexpr int sys_fail_lites_landing = 128;
inline constexpr int sys_fail_lites_instruments = 129;
inline constexpr int sys_fail_lites_floodlight = 130;
inline constexpr int sys_fail_depress_slow = 135;
inline constexpr int sys_fail_depress_rapid = 136;
inline constexpr int sys_fail_hyd_engine_pump = 137;   // "#1" to "#8", also the rotor pumps
inline constexpr int sys_fail_hyd_elec_pump = 145;
inline constexpr int sys_fail_hyd_leak = 146;          // systems 1 and 2
inline constexpr int sys_fail_hyd_overpressure = 148;  // systems 1 and 2
inline constexpr int sys_fail_gen1_lo_volt = 222;      // then 1 hi, 2 lo, 2 hi
inline constexpr int sys_fail_bat1_lo_volt = 226;      // then 1 hi, 2 lo, 2 hi
inline constexpr int sys_fail_engine_fire = 246;
inline constexpr int sys_fail_flame_out = 254;
inline constexpr int sys_fail_engine_fail = 262;
inline constexpr int sys_fail_engine_separation = 270;
inline constexpr int sys_fail_fuel_pump_fail = 278;
inline constexpr int sys_fail_elec_fuel_pump = 286;
inline constexpr int sys_fail_fuel_pump_lo = 294;
inline constexpr int sys_fail_hung_start = 318;
inline constexpr int sys_fail_runaway_itt = 342;
inline constexpr int sys_fail_generator = 366;
inline constexpr int sys_fail_battery = 374;
inline constexpr int sys_fail_igniter = 382;
inline constexpr int sys_fail_oil_pump = 390;
inline constexpr int sys_fail_engine_seize = 422;
inline constexpr int sys_fail_elec_overhead = 492;
inline constexpr int sys_fail_plugin_bus = 494;        // "rel_bus0_plugin" to "rel_bus3_plugin"
