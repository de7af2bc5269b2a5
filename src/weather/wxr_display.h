#pragma once
// The weather's driver: the region's step, its grid upkeep and publication
// each frame, the frame work of the six cloud grids, the drawing of the
// clouds in each pass and the weather radar picture.
#include "weather/wxr_resolution.h"
#include "world/scene_content.h"

class wxr_display_class {
 public:
  wxr_display_class();

  // Once per frame: the real-weather step, the noise tables, the grid
  // upkeep around the user's aircraft, the publication for workers and the
  // cloud grids' scroll or rebuild.
  void wxr_display_math_per_frame();
  // Sorts and draws the 3-D clouds in one pass.
  void wxr_display_plot_per_frame(rendering_pass pass);
  // The radar picture (0 clouds, 1 precipitation) of the coarsest grid's
  // bottom cells, one quadrilateral per cell through radar_quads[x][z][a][b].
  void wxr_display_plot_radar(float (*radar_quads)[4][2][2][2], float x1, float y1, float x2, float y2, int clip,
                              int colour, float alpha, int picture);
  // The edges of radar cell (x, z), degrees: west and east longitude,
  // south and north latitude. False while the cell has no picture yet.
  bool wxr_display_radar_cell(int x, int z, float* west, float* east, float* south, float* north) const;

  // Element k: the grid of level k; the coarsest also places the region.
  wxr_resolution_class wxr_res[wxr_levels];
};

extern wxr_display_class wxr_display;
