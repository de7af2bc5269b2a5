#pragma once
// The chart pictures of the 2-D local map: the loaded terrain drawn from
// straight above in the chart's style, and the tall obstacles it shows.
#include "windows/map_view.h"

// Draws the loaded tiles' terrain for chart kind chart into the map box
// through an orthographic camera hung over the pan point, so every world
// point lands where v.to_pix puts it; the whole-window 2-D projection is
// back in force on return.
void map_draw_terrain(const map_view& v, const pmap_class& m, int chart);

// Queues every placed object of the loaded tiles whose object reaches more
// than 33 m above its origin as an obstacle symbol.
void map_queue_obstacles();
// Whether an object reaches higher than a tall obstacle does.
bool map_object_is_tall(const float sphere[4]);
