#pragma once
// The knots/Mach switch's conversions of the autopilot speed setting, at
// the aircraft's speed of sound (m/s), outside air temperature (C) and
// static pressure (Pa): the indicated airspeed of a Mach number, and the
// Mach number, in hundredths and at most 9.99, whose indicated airspeed
// first reaches the knots.
float otto_knots_for_mach(float mach, float speed_sound_ms, float oat_c, float pressure_pa);
float otto_mach_for_knots(float knots, float speed_sound_ms, float oat_c, float pressure_pa);
