#pragma once
// Where the forest fires burn after a region load: fires still inside the
// region stay; otherwise (or on a full load) all ten are set alight at the
// steepest dry point of 100 random samples, if any is found.
void place_forest_fires(int full);

// Whether the fires show: the fire effect is on, the region has them, and
// the air at the user's aircraft is warm (above 15 C) and dry
// (precipitation below 0.1).
bool forest_fires_burning();
