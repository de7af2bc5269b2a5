#pragma once
// The weather picture of the 2-D local map: the corners of the weather
// display's region cells, queued first in the plot list in the world
// stage, and the cloud and precipitation pictures drawn over them in the
// sprite stage.
#include <vector>

#include "views/pmap.h"

// Four corners per present region cell, in cell order: (south, west),
// (north, west), (north, east), (south, east).
void map_queue_weather_corners();
// Draws the switched-on layers from the corners at the front of items.
void map_draw_weather(const std::vector<plot_2d_struct>& items, bool clouds, bool precip);
