#pragma once
// The scene drawing the world, deferred and shadow passes call into: the
// terrain grid, the 3-D scene content and the cockpit passes, and the
// scenery's debug marks.
#include "world/cockpit_pass.h"
#include "world/scene_content.h"
#include "world/terrain_grid.h"

// The scenery's debug marks of pass 0; nothing to mark until the tiles
// carry debug records.
void OGL_debug_plot();
