#pragma once
// The scale of an engine or systems gauge: what it reads and how a reading
// turns into a needle angle. Kept free of drawing so the mapping and the
// quantities can be checked alone.

// Range limits in the gauge's unit, 0 where the quantity has none.
struct eng_limits {
  float red_lo = 0, green_lo = 0, yel_lo = 0, green_hi = 0, yel_hi = 0, red_hi = 0;
};

struct eng_scale {
  int slot = -1;  // custom-scale slot of the aircraft design, -1 none
  float lo_val = 0, hi_val = 0;
  float lo_ang = -135, hi_ang = 135;  // degrees clockwise from 12 o'clock
  float reading = 0;
  int digits = 4, decimals = 0;
  eng_limits limits;
};

// The angle of value on a scale of the user's aircraft: linear from (u1, a1)
// to (u2, a2), clamped, or by the custom slot's non-linear law; mirrored
// (360 minus it) when the slot mirrors and mirror is odd.
float val_to_ang(int slot, float u1, float a1, float u2, float a2, int mirror, float value);

// How an engine or systems gauge type draws.
enum class eng_style { none, round, dig, all, bar, ecam_round, ecam_sector, ecam_bar };
eng_style eng_gauge_style(int type);
// Drawn self-lit with the avionics, on the ECAM's engine page only.
bool eng_style_glass(eng_style s);

// The scale of gauge type for engine (or propeller, source) eng, second 1
// for the second needle of a combined dial, with the custom scale of the
// aircraft applied; false for a type this family does not set up.
bool eng_gauge_scale(int type, int eng, int second, eng_scale* out);

// The airspeed dials with printed faces; false for any other type.
bool asi_preset_dial();
// Those and the adaptive airspeed dials, eng the needle's mirror index;
// false for any other type.
bool asi_dial(int eng);

// The indicated airspeed of the instrument's side in the dials' unit:
// knots, or statute miles per hour when the aircraft's dials read so.
float asi_shown_speed();
// The adaptive Mach dial, eng the needle's mirror index; false for any
// other type.
bool mach_dial(int eng);
// The Mach dial's scale before the custom scale; false for any other type.
bool mach_dial_scale(int type, eng_scale* out);
// The Mach number whose calibrated airspeed is kts at static pressure
// pa, 0 without air.
float asi_cas_to_mach(float kts, float pa);
// The gear-extension speed's mark on the scale of an airspeed dial:
// one cell of its label sheet at angle, just inside the arc radius.
void asi_gear_marker(float px, float py, float arc_r, float angle, int rows);

// The scale of the vertical-speed, thermometer and oxygen dials before the
// custom scale; false for any other type.
bool misc_dial_scale(int type, eng_scale* out);
// Draws those dials, eng the needle's mirror index; false for any other type.
bool misc_dial(int eng);
