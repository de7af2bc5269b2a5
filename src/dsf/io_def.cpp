/*
 * Fills a tile with sea-level water on a grid of 32 by 40 cells spanning one degree each way.
 * make_DEF_file first readies the water layer, the ground grids and the bounds, then walks 8 by 10
 * patches of 4 by 4 cells, splitting each cell into two triangles. def_vertex supplies each corner
 * from grid_lon and grid_lat and has border points matched with the neighbouring tiles. Each
 * triangle then goes to three users: the patch's draw list, the ground-height test and the water
 * planes. A patch is finished and put into the layer's patch tree once its 32 triangles are in.
 */
#include "dsf/io_def.h"

#include <cmath>
#include <fstream>
#include <memory>

#include "dsf/dsf_definitions.h"
#include "dsf/dsf_load_state.h"
#include "dsf/dsf_patch_insert.h"
#include "ogl/ogl_xdl.h"
#include "render/ren_terrain_def.h"
#include "render/water_state.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "tiles/ren_degree.h"
#include "tiles/ren_layer.h"
#include "tiles/ren_water_planes.h"

namespace {

// The cell as a grid of 32 columns by 40 rows, cut into patches of 4 x 4
// grid cells.
constexpr int def_cols = 32;
constexpr int def_rows = 40;
constexpr int def_patch_cells = 4;

// The factor 0.03125 is 1/32 and so is tied to def_cols; change both together. Column 16 of the
// tile at 10 gives 10 + 16 * 0.03125 = 10.5. The clamp keeps the result between the tile's two
// edges.
float grid_lon(int lon, int i)
{
  const float l0 = static_cast<float>(lon), l1 = static_cast<float>(lon + 1);
  const float v = l0 + static_cast<float>(i) * (l1 - l0) * 0.03125f;
  return std::fmin(std::fmax(v, std::fmin(l0, l1)), std::fmax(l0, l1));
}

// Row 10 of the tile at 50 gives 50 + 10 * (1/40) = 50.25. As 1/40 has no exact float value, the
// clamp keeps rounding from carrying row 40 past the north edge.
float grid_lat(int lat, int j)
{
  const float a0 = static_cast<float>(lat), a1 = static_cast<float>(lat + 1);
  const float v = a0 + static_cast<float>(j) * ((a1 - a0) / static_cast<float>(def_rows));
  return std::fmin(std::fmax(v, std::fmin(a0, a1)), std::fmax(a0, a1));
}

// Corners are tested before sides because a corner also passes two side tests: (32, 40) must give
// the north-east code, while (32, 5) gives east. An inner point such as (3, 3) gives -1.
int def_edge_code(int i, int j)
{
  if (j == def_rows && i == def_cols) return tile_dir_ne;
  if (i == def_cols && j == 0) return tile_dir_se;
  if (j == def_rows && i == 0) return tile_dir_nw;
  if (j == 0 && i == 0) return tile_dir_sw;
  if (j == def_rows) return tile_dir_n;
  if (i == def_cols) return tile_dir_e;
  if (j == 0) return tile_dir_s;
  if (i == 0) return tile_dir_w;
  return -1;
}

// Position and outward normal of grid point (i, j) at sea level, matched
// with the neighbours when it lies on the border.
void def_vertex(REN_degree* tile, int i, int j, float* pos, float* nrm)
{
  const float lon = grid_lon(tile->lon, i), lat = grid_lat(tile->lat, j);
  tile->frame.lle_to_xyz(lon, lat, 0.0, pos[0], pos[1], pos[2]);
  const float R = static_cast<float>(tile->frame.radius);
  // The sphere's centre is taken to lie one radius below the local origin, so adding R to y turns
  // the position into a vector from that centre.
  nrm[0] = pos[0], nrm[1] = pos[1] + R, nrm[2] = pos[2];
  const float len = std::sqrt(nrm[0] * nrm[0] + nrm[1] * nrm[1] + nrm[2] * nrm[2]);
  if (len > 0.0f) nrm[0] /= len, nrm[1] /= len, nrm[2] /= len;
  const int edge = def_edge_code(i, j);
  if (edge >= 0) tile->handle_edge(edge, lon, lat, pos, nrm);
}

}  // namespace

void make_DEF_file(int lat, int lon, REN_degree* tile)
{
  (void)lat, (void)lon;  // the tile knows its own corner
  tile->lowest_water = 0.0f;
  const std::uint64_t start = xtim_class::microsecs();

  double box6[6];
  DSF_tile_box(tile, box6);
  float b[6];
  for (int k = 0; k < 6; ++k) b[k] = static_cast<float>(box6[k]);
  REN_layer* layer = tile->UTIL_find_build_layer(dsf_base_layer_num, dsf_terrain_layer_key,
                                                 std::make_unique<REN_graphstate_water>(0), nullptr, true);
  // The group must be set before the loop, since the patch lists are allocated from it.
  layer->vertex_group = xdl_allocate_group(xdl_storage_agp);
  layer->mesh_format[dsf_fmt_surface] = ter_surface_water;

  // An overlay read earlier into this cell may have filled the grids.
  DSF_reset_ground_grids(tile, b[0], b[1], b[2], b[3], b[4], b[5]);
  const key_box box{b[0], b[2], b[3], b[5]};
  layer->patches.bounds = layer->clusters.bounds = layer->objects.bounds = layer->cars.bounds = box;
  tile->water_planes.bounds = tile->height_objects.bounds = box;
  // The box lists the three values of one corner and then those of the other, while extent keeps
  // the two values of an axis side by side.
  tile->extent[0] = b[0], tile->extent[1] = b[3], tile->extent[4] = b[2], tile->extent[5] = b[5];
  tile->extent[2] = b[1], tile->extent[3] = b[4];

  static const float tex[6] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
  for (int a = 0; a < def_cols / def_patch_cells; ++a)
    for (int pb = 0; pb < def_rows / def_patch_cells; ++pb) {
      xdl* list = xdl_allocate(layer->vertex_group, 4, 1, 0, 1, 0, 0);
      auto* rec = new scene_patch_struct{nullptr, {0.0f, 0.0f, 0.0f}, 0.0f, 0.0f, 0.0f, list};
      // Here i and j name the high corner of a cell, so they start at 1 and reach back with i - 1
      // and j - 1. Patch column 7 covers i = 29 to 32, ending on the tile's edge.
      for (int i = def_patch_cells * a + 1; i <= def_patch_cells * a + def_patch_cells; ++i)
        for (int j = def_patch_cells * pb + 1; j <= def_patch_cells * pb + def_patch_cells; ++j) {
          // South-west, north-west, north-east; then south-west, north-east,
          // south-east: the winding the ground-height buckets expect.
          const int tris[2][3][2] = {{{i - 1, j - 1}, {i - 1, j}, {i, j}}, {{i - 1, j - 1}, {i, j}, {i, j - 1}}};
          for (const auto& t : tris) {
            float pos[9], nrm[9];
            for (int c = 0; c < 3; ++c) def_vertex(tile, t[c][0], t[c][1], pos + 3 * c, nrm + 3 * c);
            xdl_add_command(list, 4, 3, pos, nrm, nullptr, tex, nullptr);
            // The height test and the water planes get the positions def_vertex returned, after
            // border matching, so they agree with the drawn surface.
            tile->ytest_terrain.add_tri(pos, ter_surface_water, dsf_terrain_priority);
            REN_add_water_plane(tile->water_planes, pos, tile->frame);
          }
        }
      float sphere[4];
      // The sphere comes from the finished list, so the record is completed and inserted after the
      // last triangle.
      xdl_finish(list, sphere);
      rec->centre[0] = sphere[0], rec->centre[1] = sphere[1], rec->centre[2] = sphere[2];
      rec->radius = sphere[3];
      rec->lod_near_sqr = 0.0f;
      rec->lod_far_sqr = -1.0f;
      layer->patches.insert(rec, dsf_quadtree_depth, nullptr);
    }
  xer << "DEF load time: " << (xtim_class::microsecs() - start) << " for water.\n";
}
