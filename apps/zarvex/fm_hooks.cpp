#include "fm/fm_app_hooks.h"

// The simulator flies the aircraft: every stage of the update runs.
bool APP_defs_pose_only() { return false; }
