#pragma once
// The key frames of a generic instrument: its driving value to the value
// the instrument shows (forward) and back (reverse), for panel record
// index of the user's aircraft. Tables holding a NaN or an infinity, and
// empty tables, map every value to itself.
class veh_panl_class;

inline constexpr unsigned char kf_wrap_bottom = 0x10;  // "KF_WRAP_BOTTOM"
inline constexpr unsigned char kf_wrap_top = 0x20;     // "KF_WRAP_TOP"

float panl_kf_forward(int index, float x);
float panl_kf_reverse(int index, float y);

// The same on a record itself.
float kf_forward(const veh_panl_class& rec, float x);
float kf_reverse(const veh_panl_class& rec, float y);
