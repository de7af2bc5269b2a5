#pragma once
// Packing the flight state of one aircraft slot into a snapshot record, and
// restoring it from two records interpolated at a fraction.
#include "sim/shot_struct.h"

// Why a record is handled.
inline constexpr int snap_use_record = 0;   // replay recording, playback, loading
inline constexpr int snap_use_fdr = 1;      // the flight data recorder's recall
inline constexpr int snap_use_restore = 2;  // leaving replay mode
inline constexpr int snap_use_network = 3;  // received from another machine
inline constexpr int snap_use_send = 4;     // built for sending

inline constexpr int snap_flap_byte = 13;
inline constexpr int snap_gear_word = 0;
inline constexpr unsigned snap_gear_mask = 0x20000000u;

// io 0 packs slot p into earlier (later is the same record, frac 0); io 1
// unpacks into slot p the state between earlier and later at frac. Unpacking
// consumes earlier's failure words, so callers pass copies. Returns false
// when the record is refused (a received record of another format version,
// a slot outside 0..19); nothing is changed then.
bool snap_io(int p, shot_struct* earlier, shot_struct* later, float frac, int io, int use);

// Local metres of a latitude, longitude and elevation in the world frame,
// in double precision, and back.
void snap_lle_to_local(double lat, double lon, double ele, double& x, double& y, double& z);
void snap_local_to_lle(double x, double y, double z, double& lat, double& lon, double& ele);
