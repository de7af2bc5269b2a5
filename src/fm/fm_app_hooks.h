#pragma once
// Where the flight-definition update differs between the programs; defined
// by each.

// Whether the update only poses the aircraft at the ratios and control
// positions its caller set: the editors fly nothing, so they run no trims,
// throttles, gear or actuator motion, read no slider sources and feed no
// engine asymmetry into the rudders, and the gear shows unloaded.
bool APP_defs_pose_only();
