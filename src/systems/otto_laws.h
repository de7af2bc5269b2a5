#pragma once
// The autopilot's numeric laws, free of its state so they can be checked
// on their own.

// The shortest frame the rates are taken over, seconds.
inline constexpr float otto_min_dt = 0.0001f;
// The heading error below which the heading mode may always reverse its
// turn, whatever the design's threshold.
inline constexpr float otto_min_dir_change_deg = 1.0f;

// A rate smoothed with a tenth of a second: (1 - 10 dt) rate + 10 dt (now - prev) / dt.
float otto_rate(float rate, float now, float prev, float dt);
// The bank of a 3 degree-per-second turn at the true airspeed (m/s), not
// below the flaps-down stall speed (knots), degrees.
float otto_standard_bank_deg(float true_airspeed_ms, float Vso_kts);
// The indicated airspeed (knots) of a Mach number in the present air.
float otto_mach_to_ias_kts(float mach, float speed_sound_ms, float temperature_c, float pressure_pa);
// The Mach number, in hundredths, whose indicated airspeed first reaches
// the knots value: searched up from 0 in steps of 0.01 and stopped at the
// highest setting a Mach dial holds (9.99), as air without pressure never
// reaches any speed.
inline constexpr float otto_max_mach_setting = 9.99f;
float otto_ias_kts_to_mach(float kts, float speed_sound_ms, float temperature_c, float pressure_pa);
// The gain scale of the servos: 1 / q with q the square of the airspeed
// over the reference speed, kept within 0.001..10.
float otto_gain_scale(float airspeed_kts, float V_ref_ms);
// x kept between a and b, in whichever order they come.
float otto_between(float x, float a, float b);
