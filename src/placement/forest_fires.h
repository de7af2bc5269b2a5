#pragma once
// Where the forest fires burn after a region load: fires still inside the
// region stay; otherwise (or on a full load) all ten are set alight at the
// steepest dry point of 100 random samples, if any is found.
void place_forest_fires(int full);
