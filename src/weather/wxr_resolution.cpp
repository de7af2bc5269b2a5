/*
 * Keeps one level's window of cloud buckets centred on the aircraft, then sorts and draws it. The
 * frame step finds the window's first cell and scrolls or rebuilds the grid, and the scroller
 * calls back into queue_bucket for each empty cell. Sorting and drawing share one gate and skip
 * cells with no finished bucket or no puffs. The frame step has to run first, since it sets the
 * cell sizes the others use.
 */
#include "weather/wxr_resolution.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "fm/flt.h"
#include "ogl/ogl_camera.h"
#include "sky/sky_colors.h"
#include "utl/geoid.h"
#include "weather/wxr_region.h"
#include "weather/wxr_render_setup.h"

UTL_stat g_first_res_3d("clouds/first_res_3d", stat_control, 0.0f);
UTL_stat g_last_res_3d("clouds/last_res_3d", stat_control, 5.0f);

namespace {

UTL_stat g_reso_squish0("clouds/squish_layer_0", stat_control, 1.0f);
UTL_stat g_reso_squish1("clouds/squish_layer_1", stat_control, 0.95f);
UTL_stat g_reso_squish2("clouds/squish_layer_2", stat_control, 0.9025f);
UTL_stat g_reso_squish3("clouds/squish_layer_3", stat_control, 0.81225f);
UTL_stat g_reso_squish4("clouds/squish_layer_4", stat_control, 0.7716375f);
UTL_stat g_reso_squish5("clouds/squish_layer_5", stat_control, 0.73305565f);

// Levels 3 to 5 paint the radar's maps from their bottom layer.
constexpr int first_map_level = 3, last_map_level = 5;

// Rounds to the nearest cell edge and steps back two cells, so the place lies 1.5 to 2.5 cells
// into the four-cell window. Longitude 10 with 0.03 degree cells gives floor(333.83) - 2 = 331, a
// window from 9.93 to 10.05.
int cell_index(float v, float cell)
{
  const float f = std::floor(v / cell + 0.5f);
  // Clamped before the cast, as converting a float too big for int is undefined.
  return std::isfinite(f) ? static_cast<int>(std::clamp(f, -1.0e8f, 1.0e8f)) - 2 : 0;
}

bool outside_window(long long offset) { return offset < 0 || offset >= wxr_grid_cells; }

}  // namespace

UTL_stat* const reso_squish_list[wxr_levels] = {&g_reso_squish0, &g_reso_squish1, &g_reso_squish2,
                                                &g_reso_squish3, &g_reso_squish4, &g_reso_squish5};

void wxr_resolution_class::find_res_bound_at(float lon, float lat, float ele, int* x, int* y, int* z)
{
  const float scale = static_cast<float>(std::pow(2.0, res_level));
  cell_alt_m = scale * wxr_cell_alt_m0;
  cell_lon_deg = scale * wxr_cell_lon_deg0;
  cell_lat_deg = scale * wxr_cell_lat_deg0;
  if (!std::isfinite(ele)) ele = 1.0f;
  *x = cell_index(lon, cell_lon_deg);
  *z = cell_index(lat, cell_lat_deg);
  *y = cell_index(std::clamp(ele, 1.0f, wxr_window_ceiling_m), cell_alt_m);
}

void wxr_resolution_class::wxr_resolution_find_res_bound(int* x, int* y, int* z, float* west, float* east,
                                                         float* south, float* north)
{
  const bool have = !flt.empty();
  find_res_bound_at(have ? flt[0].lon_deg : 0.0f, have ? flt[0].lat_deg : 0.0f, have ? flt[0].ele_mtr : 1.0f, x, y,
                    z);
  if (west) {
    *west = static_cast<float>(*x) * cell_lon_deg;
    if (east) *east = *west + wxr_grid_cells * cell_lon_deg;
  }
  if (south) {
    *south = static_cast<float>(*z) * cell_lat_deg;
    if (north) *north = *south + wxr_grid_cells * cell_lat_deg;
  }
}

void wxr_resolution_class::wxr_resolution_math_per_frame()
{
  int x, y, z;
  wxr_resolution_find_res_bound(&x, &y, &z, nullptr, nullptr, nullptr, nullptr);
  const bool changed = wxr_region_master_reference.wxr_changed != 0;
  if (!changed && x == last_x && y == last_y && z == last_z) return;
  // Stored before the grid moves, because queue_bucket reads them during the call below. Their
  // INT_MAX start values make the first frame count as a move.
  last_x = x;
  last_y = y;
  last_z = z;
  if (changed)
    reset_all(x, y, z);
  else
    scroll_to(x, y, z);
}

int wxr_resolution_class::queue_bucket(int x, int y, int z, int dx, int dy, int dz, int force,
                                       wxr_bucket_3d_descrip& d)
{
  (void)dy;
  // The last origin already holds the new one: this asks whether the cell
  // lay outside the previous window in longitude or latitude.
  const bool exposed = outside_window(static_cast<long long>(x) - last_x + dx) ||
                       outside_window(static_cast<long long>(z) - last_z + dz);
  // After a move of one cell east, column 3 gives 3 + 1 = 4, outside the old window, so it is
  // exposed. A move in altitude alone exposes nothing; a rebuild passes zero moves and relies on
  // force.
  d.make_maps = res_level >= first_map_level && res_level <= last_map_level && y == last_y && (exposed || force);
  d.lon_idx = x;
  d.alt_idx = y;
  d.lat_idx = z;
  d.west_lon = static_cast<float>(x) * cell_lon_deg;
  d.east_lon = cell_lon_deg + d.west_lon;
  d.base_alt = static_cast<float>(y) * cell_alt_m;
  d.top_alt = cell_alt_m + d.base_alt;
  const float south = static_cast<float>(z) * cell_lat_deg;
  // The two clamp ranges are a degree apart, so a cell past the pole still has south below north:
  // 92 to 92.02 becomes 88 to 89.
  d.south_lat = std::clamp(south, -89.0f, 88.0f);
  d.north_lat = std::clamp(cell_lat_deg + south, -88.0f, 89.0f);
  d.res_level = res_level;
  return 1;
}

// With level 0 as the first, it starts at 0.05 * 2000 = 100 m and level 1 at 0.7 * 4000 = 2800 m.
// A level that would start at or beyond the cloud fog distance is skipped. near_dist stays
// unwritten when the level is out of range.
bool wxr_resolution_class::passes_level_gate(float* near_dist) const
{
  const int first = static_cast<int>(g_first_res_3d.value), last = static_cast<int>(g_last_res_3d.value);
  if (res_level < first || res_level > last) return false;
  const float n = cell_alt_m * (res_level == first ? 0.05f : 0.7f);
  if (near_dist) *near_dist = n;
  return n < skyc.far_fog_cld;
}

void wxr_resolution_class::wxr_resolution_sort_per_frame(const float* back)
{
  if (!passes_level_gate(nullptr)) return;
  for (auto& plane : cells)
    for (auto& row : plane)
      for (cell_rec& c : row)
        if (c.bucket && c.bucket->puff_count != 0) c.bucket->bucket_sort_per_frame(back);
}

void wxr_resolution_class::wxr_resolution_plot_per_frame(const float* back, xcam_class* cam)
{
  float n = 0.0f;
  if (!passes_level_gate(&n)) return;
  const float s = cell_alt_m;
  const int first = static_cast<int>(g_first_res_3d.value), last = static_cast<int>(g_last_res_3d.value);
  wxr_set_texture(puff_tex_slot, static_cast<float>(puff_tex_cols), static_cast<float>(puff_tex_rows));
  const float a = res_level == first ? 0.1f : 0.75f, b = res_level == last ? 10.0f : 1.0f;
  // Neighbouring levels overlap: level 0 passes 100, 200, 2950 and 3000 m, level 1 passes 2800,
  // 3000, 5900 and 6000 m. The last level's end is ten times farther out, as no coarser one
  // follows.
  wxr_set_clipping(n, a * s, 1.475f * s, b * 1.5f * s, res_level);
  wxr_set_squish(reso_squish_list[std::clamp(res_level, 0, wxr_levels - 1)]->value);
  if (cam->modelview_stale) {
    glGetFloatv(GL_MODELVIEW_MATRIX, cam->modelview);
    cam->modelview_stale = false;
  }
  // Back to front; the local z axis points south while latitude grows north.
  auto order = [](bool ascending, int k) { return ascending ? k : wxr_grid_cells - 1 - k; };
  for (int ii = 0; ii < wxr_grid_cells; ++ii)
    for (int jj = 0; jj < wxr_grid_cells; ++jj)
      for (int kk = 0; kk < wxr_grid_cells; ++kk) {
        // The back vector points towards the viewer: with back[0] = 0.6 the view looks west, so
        // the westmost cells are drawn first.
        const int i = order(back[0] >= 0.0f, ii), j = order(back[1] >= 0.0f, jj), k = order(back[2] <= 0.0f, kk);
        wxr_bucket_3d_class* bucket = cells[i][j][k].bucket;
        if (!bucket || bucket->puff_count == 0) continue;
        double lon, lat, ele;
        // The centre is held in the bucket's own frame, so it goes through longitude and latitude
        // to reach the geoid's coordinates for the visibility test.
        bucket->frame.xyz_to_lle(bucket->centre[0], bucket->centre[1], bucket->centre[2], lon, lat, ele);
        float p[3];
        geoid.lle_to_xyz(lon, lat, ele, p[0], p[1], p[2]);
        if (!cam->SphereVisible(p[0], p[1], p[2], bucket->radius)) continue;
        bucket->bucket_plot_per_frame(res_level, cell_alt_m);
      }
}
