#pragma once
// The panel rendered into textures for the 3-D cockpit: per cockpit panel
// region a day texture (slots 350 to 353) and a lit texture (354 to 357),
// and the whole panel in slot 350 for objects that use all of it. Main
// thread only.
#include "panel/inst_class.h"
#include "utl/stats.h"

class OGL_framebuffer;

// Metres beyond the cockpit object's bounding radius at which the panel
// textures stop being made ("perf/cockpit_kill_dist").
extern UTL_stat gCullCockpit;
// Megapixels and passes rendered into panel textures this frame.
extern UTL_stat g_panel_read_megp;
extern UTL_stat g_panel_read_pass;

// Renders the panel rectangle [left, right) x [bottom, top) in one pass
// into texture slot tex: through target when framebuffer objects serve a
// rectangle of at most 2048 x 2048, else copied from the window in
// window-sized tiles. with_hud also draws the HUD (never in pass 2);
// panel3d picks the 3-D cockpit panel's instruments.
void grab_one_panel_texture(OGL_framebuffer* target, int tex, int left, int bottom, int right, int top,
                            panel_draw_type pass, int with_hud, int panel3d);

// Renders every panel texture of the user aircraft's cockpit object when
// the camera is near enough: force_inside takes the inside cockpit object,
// use_outside the outside one, day_as_panel renders the region day
// textures in the panel pass.
void grab_panel_textures(int force_inside, int use_outside, int day_as_panel);

// Renders the whole panel of the inside cockpit object into slot 350,
// whatever the object maps; false without such an object.
bool grab_whole_panel_texture();

// The eight render targets, made by the first grab that needs them; null
// before.
OGL_framebuffer* panel_texture_target(int slot);
