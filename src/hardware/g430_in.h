#pragma once
// What a 430-class unit sends the simulator: its simulation port (radios,
// courses, GPS guidance, flight-plan entries) and, on a WAAS unit, the
// receiver commands of its GPS-receiver port.

// Values the unit's GPS-receiver port set, echoed on that port; written on
// the main thread under the avionics-link data lock.
extern unsigned char g_phase;
extern unsigned char g_HALs[2];
extern unsigned char g_VALs[2];
extern unsigned char wa_mess[3];

// Which unit feeds the simulator's GPS receivers: -1 each unit its own, 0
// unit 1 feeds both, 1 unit 2 feeds both.
extern int g430_source_select;
// Set for the rest of the run once a unit has reported its distance to the
// waypoint.
extern int g430_reports_distance;

// Takes in what arrived on the port of `kind` (4 to 9) for unit index
// `unit` (0 or 1); main thread, once per frame per open kind.
void read_g430(int kind, int unit);
// Applies one simulation-port message of `length` bytes, from its STX on.
void decode_430_type1_type2(int length, int unit, unsigned char* message);
// Whether unit index `unit` feeds the simulator's GPS receiver `gps` (0 or 1).
int take_this_gps(int unit, int gps);
