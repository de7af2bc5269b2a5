#pragma once
// Drawing of the recorded flight paths (snap_class::path_plot) for every
// aircraft the simulator handles.

// Draws the path of slot 0 and of each following occupied slot below the
// handled count: the world's translucent pass (while the show-path setting
// is above 0) and the map window's 3-D view call it.
void snap_plot_paths();
