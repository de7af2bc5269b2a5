#pragma once
// The view system's tunables and the small helpers its files share.
#include "utl/stats.h"

extern UTL_stat g_cockpit_eye_extra;  // "cockpit/wall_hit_extra", metres
extern UTL_stat g_min_height_3d;      // "cockpit/minimum_agl", metres
extern UTL_stat g_acf_camera;         // "cockpit/acf_to_watch", aircraft slot

// The aircraft slot all views watch, kept inside the slots that exist.
int view_watched_slot();
// Its overall size, metres; 0 without aircraft.
float view_watched_size();
// The vertical 2-D panel scroll a view starts with, panel pixels.
float view_default_scroll_y();
