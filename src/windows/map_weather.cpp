/*
 * Carries the weather cells through the plot list in two steps. The first queues each present
 * cell's corners as positions on the earth; the second reads their window points back and hands
 * them to the weather display as a grid of quads. Both walk the cells in the same order and skip
 * absent ones alike, which is all that ties a corner to its cell.
 */
#include "windows/map_weather.h"

#include "weather/wxr_display.h"
#include "weather/wxr_resolution.h"
#include "windows/map_2d.h"

namespace {

constexpr int corner_col = 61;
constexpr int picture_col = 61;
constexpr float clouds_alpha = 0.75f, precip_alpha = 0.35f;
constexpr int picture_clouds = 0, picture_precip = 1;
constexpr int corners_per_cell = 4;
// Where the queued corners go in a cell's 2 x 2 grid, indexed by longitude
// bound, then latitude bound.
constexpr int corner_at[corners_per_cell][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};

}  // namespace

void map_queue_weather_corners()
{
  for (int x = 0; x < wxr_grid_cells; ++x)
    for (int z = 0; z < wxr_grid_cells; ++z) {
      float lon[2], lat[2];
      if (!wxr_display.wxr_display_radar_cell(x, z, &lon[0], &lon[1], &lat[0], &lat[1])) continue;
      for (const auto& c : corner_at)
        push_plot_2d_lle(lat[c[1]], lon[c[0]], 0.0, 0.0f, plot_wxr_corner, -1, corner_col);
    }
}

void map_draw_weather(const std::vector<plot_2d_struct>& items, bool clouds, bool precip)
{
  float quads[wxr_grid_cells][wxr_grid_cells][2][2][2] = {};
  std::size_t next = 0;
  for (int x = 0; x < wxr_grid_cells; ++x)
    for (int z = 0; z < wxr_grid_cells; ++z) {
      float lon[2], lat[2];
      if (!wxr_display.wxr_display_radar_cell(x, z, &lon[0], &lon[1], &lat[0], &lat[1])) continue;
      for (const auto& c : corner_at) {
        // A list that runs out or holds another symbol here drops the whole picture, because the
        // remaining corners could no longer be matched to cells. Absent cells keep their zeros.
        if (next >= items.size() || items[next].type != plot_wxr_corner) return;
        quads[x][z][c[0]][c[1]][0] = static_cast<float>(items[next].x);
        quads[x][z][c[0]][c[1]][1] = static_cast<float>(items[next].y);
        ++next;
      }
    }
  const float l = pmap.map_box_l, b = pmap.map_box_b, r = pmap.map_box_r, t = pmap.map_box_t;
  if (clouds) wxr_display.wxr_display_plot_radar(quads, l, b, r, t, 0, picture_col, clouds_alpha, picture_clouds);
  if (precip) wxr_display.wxr_display_plot_radar(quads, l, b, r, t, 0, picture_col, precip_alpha, picture_precip);
}
