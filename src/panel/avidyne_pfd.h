#pragma once
// The glass primary flight display's rules that do not draw: its range
// steps, the vertical-speed scale, the soft-key cycles of its source slots
// and compass view, and the limits of what its knobs set.

inline constexpr int pfd_slots = 3;
inline constexpr int pfd_receivers = 6;  // NAV1, NAV2, ADF1, ADF2, GPS1, GPS2

// The range in nautical miles of range selection sel (1 for an unknown one).
float pfd_range_nm(int sel);
// The needle angle, degrees from its zero, of a vertical speed in ft/min:
// linear to 1000 ft/min, at 40 % of that slope to 2000, stopping there.
float pfd_vsi_angle(float fpm);
// A slot's source, or -1 for none or a value no receiver has.
int pfd_source(int slot);
// Left key 0 to 3: the next source of slots 0 to 2 or the next compass view.
void pfd_left_key(int key);
// The course slot shows no ADF: ADF-1 becomes GPS-1, ADF-2 NAV-2.
void pfd_correct_course_slot();
// The quantity the right knob sets (0 heading, 1 altitude, 2 vertical
// speed, 3 barometer) moved by steps clicks and held seconds, then wrapped
// or limited, for instrument side s.
void pfd_right_knob(int highlight, int side, float steps, float held_s);

void update_avidyne_PFD();
void update_avidyne_MFD();
