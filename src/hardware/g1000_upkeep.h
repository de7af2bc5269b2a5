#pragma once
// The glass-cockpit link's per-frame upkeep beside its records: the
// transponder, the power-up self-tests and their voices, the tones, the
// traffic picture, the date and time, the marker and status bytes.

void g1000_transponder();
void g1000_self_test();
void g1000_sounds();
void g1000_traffic();
void g1000_date_time();
void g1000_marker_and_status();
