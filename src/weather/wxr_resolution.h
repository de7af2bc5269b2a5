#pragma once
// One of the six nested cloud grids: a 4 x 4 x 4 window of cloud buckets
// (longitude, altitude, latitude) around the user's aircraft, whose cells
// at level r are 2^r times those of level 0. It places its window, describes
// new cells, and sorts and draws its buckets with its level's settings.
#include <climits>
#include <cstdint>

#include "utl/stats.h"
#include "weather/wxr_bucket_3d.h"
#include "weather/wxr_scroller_3d.h"

class xcam_class;

inline constexpr int wxr_grid_cells = 4;
inline constexpr int wxr_levels = 6;
// Cell sizes of level 0; level r multiplies them by 2^r.
inline constexpr float wxr_cell_alt_m0 = 2000.0f;
inline constexpr float wxr_cell_lon_deg0 = 0.03f;
inline constexpr float wxr_cell_lat_deg0 = 0.02f;
// The window stops climbing here (50,000 ft).
inline constexpr float wxr_window_ceiling_m = 15240.0f;
// Puff atlas slots: 985 + level.
inline constexpr int wxr_puff_tex_first_slot = 985;

using wxr_scroller = UTL_scroller_3d<wxr_bucket_3d_class, wxr_bucket_3d_descrip, wxr_grid_cells, wxr_grid_cells,
                                     wxr_grid_cells>;

class wxr_resolution_class : public wxr_scroller {
 public:
  // Sets the cell sizes from res_level and writes the window origin around
  // the user's aircraft; the edges, when asked for, are the window's.
  void wxr_resolution_find_res_bound(int* x, int* y, int* z, float* west, float* east, float* south, float* north);
  // The same origin for a given place (degrees, metres above the sphere).
  void find_res_bound_at(float lon, float lat, float ele, int* x, int* y, int* z);
  // Scrolls to the aircraft or, when the weather changed, rebuilds all.
  void wxr_resolution_math_per_frame();
  void wxr_resolution_sort_per_frame(const float* back);
  void wxr_resolution_plot_per_frame(const float* back, xcam_class* cam);
  int queue_bucket(int x, int y, int z, int dx, int dy, int dz, int force, wxr_bucket_3d_descrip& d) override;

  // Whether this level is sorted and drawn, and its near distance.
  bool passes_level_gate(float* near_dist) const;

  std::int32_t last_x = INT_MAX, last_y = INT_MAX, last_z = INT_MAX;
  int puff_tex_slot = 0;
  int puff_tex_cols = 0, puff_tex_rows = 0;
  int res_level = -1;
  float cell_alt_m = 0.0f;
  float cell_lon_deg = 0.0f;
  float cell_lat_deg = 0.0f;
};

extern UTL_stat g_first_res_3d;
extern UTL_stat g_last_res_3d;
// "clouds/squish_layer_0" .. "clouds/squish_layer_5" by level.
extern UTL_stat* const reso_squish_list[wxr_levels];
