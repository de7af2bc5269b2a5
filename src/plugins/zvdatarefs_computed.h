#pragma once
// Data reference values that are computed rather than read from one field,
// and setters that do more than store: the generated accessors call these.

// Autopilot status words: 0 off, 1 armed, 2 engaged.
int dr_ap_roll_status();
int dr_ap_heading_status();
int dr_ap_toga_lateral_status();
int dr_ap_pitch_status();
int dr_ap_speed_status();
int dr_ap_toga_status();
int dr_ap_vnav_status();
int dr_ap_backcourse_status();
int dr_ap_approach_status();
int dr_ap_glideslope_armed();
int dr_ap_autopilot_on();
int dr_ap_servos_on();
int dr_ap_autothrottle_on();

// The combined needle override: its read copies the NAV 1 flag onto NAV 2.
int dr_get_override_navneedles();
void dr_set_override_navneedles(int v);

// One throttle for every engine.
void dr_set_throttle_all(float v);
