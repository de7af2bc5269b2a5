#pragma once
// The EFIS elements: small glass blocks (readouts, flags, DME and waypoint
// windows, gear and flap summaries) placed on the 2-D panel one by one,
// and frames around the horizon, vertical-speed and engine-gauge drawings.
// Display only.

// The wind direction a wind element shows: scaled down by the speed under
// 1 kt, 1 for a calm, never above 360.
int efis_wind_direction_shown(float speed_kt, float direction_deg);

// The arrival time of day, seconds, distance_nm ahead at gs_kt: 999 hours
// at most (the figure for a standing aircraft too), wrapped into the day.
float efis_arrival_time_sec(float distance_nm, float gs_kt, float zulu_sec);

// The gear summary frame (0 all down, 1 in transit, 2 all up) or -1 when it
// is hidden, 10 s after the gear came fully up; timeout is the element's
// own clock.
int efis_gear_frame(const float deploy[3], float now, float* timeout);

// The colour row of a DME window with selector 0 (ADF) or 2 (VOR) on a
// receiver receiving type_received; -1 for any other selector.
int efis_dme_row(int selector, int type_received);
