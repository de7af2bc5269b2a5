#pragma once
// The user's aircraft drawn from inside, with the 3-D cockpit's click
// test; the weapon and light drawers of the scene; the aircraft icon of
// maps and instruments.
#include "utl/stats.h"

class xcam_class;
using rendering_pass = int;

// The aircraft drawer's view kind for a view mode: 0 forward with panel,
// 1 the 3-D cockpit, 2 forward with HUD or nothing, 3 glances and other
// inside views, 4 outside views.
int veh_view_type(int view_mode);

// Nonzero: no 3-D cockpit click test ("perf/kill_click_3d").
extern UTL_stat gKillClick;

// Called with the cockpit camera, whose modelview places the user's
// aircraft at the origin without its attitude.
void OGL_scenery_per_cockpit_solid(xcam_class* cam, rendering_pass pass);
void OGL_scenery_per_cockpit_blend(xcam_class* cam, rendering_pass pass);

// The weapons of every considered aircraft; far_ok and near_ok switch the
// weapons far from and near the camera (near: the user's own, closer than
// its size).
void plot_wpns(int far_ok, int near_ok, xcam_class* cam);
// Lightning glow and flare lights.
void plot_lites(xcam_class* cam);

// The icon textures: the side view, mirrored to face the heading, and the
// plan view, turned by it.
inline constexpr int acf_icon_side_tex = 307;
inline constexpr int acf_icon_plan_tex = 308;
// One icon centred on (x, y) in window points, half_size across each way,
// in colour index colour.
void plot_acf_icon(int texture, float x, float y, float heading_deg, float half_size, int colour);
