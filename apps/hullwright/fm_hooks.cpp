#include "fm/fm_app_hooks.h"

// Nothing is flown here: the aircraft is shown at the values the views set.
bool APP_defs_pose_only() { return true; }
