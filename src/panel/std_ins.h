#pragma once
// What the standard flight instruments share: the value slots of the
// current instrument, the end of the program on a type a family does not
// draw, the panel knobs that turn a setting by clicks or by holding, and
// the dial mappings, kept free of drawing so they can be checked alone.

// Value slot k (0 to 4) of the current instrument.
float& ins_val(int k);

// The fatal alert of a family handed a type it has no drawing for: the
// first line names the family, then the type's image and the aircraft.
void std_ins_bad_type(const char* first_line, int line);

// A knob of half-size r around (x, y) that turns a setting: +1 or -1 times
// click_step on the press, times held_rate per second while held past a
// quarter second, by the diagonal half the pointer is in (upper right up).
// Sets the turning cursor (cursor_down, cursor_up) while hovered. Returns
// the change to apply this frame (0 when not turned).
float std_ins_knob_step(float x, float y, float r, float click_step, float held_rate, int cursor_down, int cursor_up);

// The custom dial of the aircraft: value v mapped linearly from
// (lo_val, hi_val) onto (lo_ang, hi_ang), clamped; equal values give the
// mean angle.
float cus_linear_angle(float v, float lo_val, float hi_val, float lo_ang, float hi_ang);
// The same with the scale beyond +-doub at half rate.
float cus_nonlinear_angle(float v, float lo_val, float hi_val, float lo_ang, float hi_ang, float doub);

// The needle angle of a round vertical-speed dial (type given) at fpm; 0
// for a type that is no round dial.
float vvi_dial_angle(int type, float fpm);
// The deflection of the glass vertical-speed element at fpm, degrees.
float vvi_glass_deflection(float fpm);

// The three altimeter needles (100, 1000, 10000 ft), degrees.
void alt_needle_angles(float alt_ft, bool custom, float lo_val, float hi_val, float lo_ang, float hi_ang,
                       float out[3]);

// A bearing needle at angle turned toward bearing over dt seconds: twice
// its error per second the short way, at most 90 degrees per second; 0..360.
float rmi_needle_step(float angle, float bearing, float dt);

// The needle angle of a printed-face airspeed dial (type given) at speed,
// in its display unit; 0 for any other type.
float asi_to_ang(int type, float speed);
