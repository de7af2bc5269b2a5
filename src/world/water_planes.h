#pragma once
// The water reflection plane of a frame, chosen by a vote of the visible
// flat water pieces of the loaded tiles (the nearest by far the strongest),
// and the water record pass that tells the 3-D water where water lies.
#include "tiles/plane3.h"
#include "tiles/ren_quadtree.h"
#include "utl/stats.h"

class REN_region;
class xcam_class;

extern UTL_stat g_water_msl;  // "water/msl": height of the plane chosen last
extern UTL_stat g_num_water_test, g_num_water_draw;

// True when a visible water piece was found: fills the plane (the tangent
// plane of the sea sphere at the pieces' weighted height above their
// weighted mean position), the mean position (local frame) and "water/msl".
// False leaves the plane and "water/msl" alone and the mean at 0.
bool OGL_find_water_plane(REN_region* region, xcam_class* cam, Plane3& plane, float mean[3]);

// Draws the terrain and water patches of layers 0 to 24 into the open
// water record, water with its own texture coordinates and land with the
// "water/land_bias" coordinate, with the global camera.
void OGL_iterate_plot_water();
