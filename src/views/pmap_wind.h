#pragma once
// The map and instructor window (window 15): the 2-D map or 3-D view in
// its box, the chart tabs, mode and layer toggles, readouts, and the
// editor or instructor column.

void pmap_wind();
