/*
 * Turns the layered quads of the grid into drawable patches, ground-height triangles and water
 * planes. The tile is measured first and its box handed to the containers before anything is
 * inserted into them. Each terrain type then walks the whole grid block by block and collects the
 * quad layers whose texture and mask equal its own, so a quad with three layers is visited
 * usefully by three types. The vertex arrays are shared by all blocks and are emptied at the start
 * of each.
 */
#include "dsf/env_patches.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "dsf/dsf_patch_insert.h"
#include "dsf/env_grid.h"
#include "ogl/ogl_xdl.h"
#include "render/ren_terrain_state.h"
#include "render/water_state.h"
#include "tiles/ren_degree.h"
#include "tiles/ren_water_planes.h"

namespace {

// The tile's bounds come from this many rows and columns along its edges.
constexpr int border_band = 10;
constexpr float box_margin = 100.0f;
constexpr int terrain_layer_num = 5;
constexpr unsigned terrain_layer_key = 1;
constexpr int prim_triangles = 4;

void compute_bounds(REN_degree& tile)
{
  const env_grids& g = env_work();
  float x0 = 1e10f, x1 = -1e10f, z0 = 1e10f, z1 = -1e10f;
  for (int i = 0; i <= g.imax; ++i)
    for (int j = 0; j <= g.jmax; ++j) {
      // Ten rows or columns count on each side: with imax 150, columns 0 to 9 and 141 to 150.
      if (!(i < border_band || i > g.imax - border_band || j < border_band || j > g.jmax - border_band)) continue;
      const float* p = g.plane_xyz7[i][j];
      x0 = std::min(x0, p[0]), x1 = std::max(x1, p[0]);
      z0 = std::min(z0, p[2]), z1 = std::max(z1, p[2]);
    }
  const float r = static_cast<float>(tile.frame.radius);
  tile.extent[0] = x0;
  tile.extent[1] = x1;
  // The height of the planet's sphere at two opposite corners, measured from its top, so zero or
  // below. With r = 6,370,000 and x0 = z0 = -60,000 it is about -565. The max keeps the root
  // defined if a corner lies beyond the radius.
  tile.extent[2] = std::sqrt(std::max(0.0f, r * r - x0 * x0 - z0 * z0)) - r;
  tile.extent[3] = std::sqrt(std::max(0.0f, r * r - x1 * x1 - z1 * z1)) - r;
  tile.extent[4] = z0;
  tile.extent[5] = z1;
}

key_box tile_box(const REN_degree& tile)
{
  // The box wants both minima before both maxima, while extent pairs them by axis, hence the order
  // 0, 4, 1, 5.
  return key_box{tile.extent[0] - box_margin, tile.extent[4] - box_margin, tile.extent[1] + box_margin,
                 tile.extent[5] + box_margin};
}

void set_layer_box(REN_layer* l, const key_box& box)
{
  l->patches.bounds = l->clusters.bounds = l->objects.bounds = l->cars.bounds = box;
}

std::unique_ptr<REN_graphstate> state_for(const terrain_type& t, TEX_obj* water)
{
  // Water is recognised by its texture alone, so a mask on it plays no part in the state.
  if (t.tex == water) return std::make_unique<REN_graphstate_water>(0);
  auto s = std::make_unique<REN_graphstate_terrain>();
  s->set_for_terrain(t.tex, nullptr, t.mask, t.mask != nullptr ? 1 : 0);
  return s;
}

// Vertex data of one block, reused from block to block.
struct block_arrays {
  std::vector<float> pos, nrm, st, ast, ground;
  void clear()
  {
    pos.clear(), nrm.clear(), st.clear(), ast.clear(), ground.clear();
  }
};

void build_layer(REN_degree& tile, int planet, const terrain_type& t, TEX_obj* water, const key_box& box,
                 block_arrays& a)
{
  env_grids& g = env_work();
  const bool is_water = t.tex == water;
  REN_layer* layer = tile.UTIL_find_build_layer(terrain_layer_num, terrain_layer_key, state_for(t, water), nullptr, true);
  if (layer == nullptr) return;
  set_layer_box(layer, box);
  layer->vertex_group = xdl_allocate_group(xdl_storage_agp);

  const int bc = env_block_cols[planet], br = env_block_rows[planet];
  // Corner order of the two triangles of a quad, split north-west to south-east.
  static constexpr int tri_corners[6] = {0, 1, 3, 1, 2, 3};
  for (int bi = 0; bi < g.imax; bi += bc)
    for (int bj = 0; bj < g.jmax; bj += br) {
      a.clear();
      // Blocks at the far edges are cut to the grid, so they may hold fewer quads.
      for (int i = bi; i < std::min(bi + bc, g.imax); ++i)
        for (int j = bj; j < std::min(bj + br, g.jmax); ++j) {
          TEX_obj* const* layers = g.plane_tex_ref7[i][j];
          TEX_obj* const* masks = g.plane_bor_ref7[i][j];
          for (int k = 0; k < 4; ++k) {
            if (layers[k] != t.tex || masks[k] != t.mask) continue;
            // Picks one layer per quad to stand for the ground. On a blended quad that is the
            // base, as the layers above it have masks. On a custom quad the water in layer 0 has
            // an unmasked layer above it, so the custom texture in layer 1 is picked instead.
            const bool topmost = masks[k] == nullptr && (k == 3 || layers[k + 1] == nullptr || masks[k + 1] != nullptr);
            for (int c : tri_corners) {
              // Corners 2 and 3 lie one column on, 1 and 2 one row on, the same corner order
              // layer_quad uses.
              const int vi = i + (c >= 2 ? 1 : 0), vj = j + (c == 1 || c == 2 ? 1 : 0);
              const float* p = g.plane_xyz7[vi][vj];
              const float* n = g.plane_nrm7[vi][vj];
              a.pos.insert(a.pos.end(), p, p + 3);
              a.nrm.insert(a.nrm.end(), n, n + 3);
              if (is_water) {
                // build_quads leaves the coordinates of water layers unset, so they must not be
                // read here.
                a.st.push_back(1.0f), a.st.push_back(0.0f);
              } else {
                a.st.insert(a.st.end(), &g.color_st7[i][j][k][2 * c], &g.color_st7[i][j][k][2 * c] + 2);
              }
              // Added for unmasked layers too, although env_border_st never filled theirs: the
              // arrays must stay in step, one pair per vertex.
              a.ast.insert(a.ast.end(), &g.alpha_st7[i][j][k][2 * c], &g.alpha_st7[i][j][k][2 * c] + 2);
              if (topmost) a.ground.insert(a.ground.end(), p, p + 3);
            }
          }
        }
      // Most types are absent from many blocks; no list or patch is made for those.
      if (a.pos.empty()) continue;

      const int surface = is_water ? env_surface_water : env_surface_land;
      if (!a.ground.empty())
        tile.ytest_terrain.add_tris(a.ground.data(), a.ground.data() + a.ground.size(), surface, dsf_terrain_priority);

      xdl* list = xdl_allocate(layer->vertex_group, prim_triangles, 1, 0, 1, 1, 0);
      // The vertex count is a third of the position floats; one quad gives 18 floats and 6
      // vertices.
      xdl_add_command(list, prim_triangles, static_cast<int>(a.pos.size() / 3), a.pos.data(), a.nrm.data(), nullptr,
                      a.st.data(), a.ast.data());
      auto* patch = new scene_patch_struct{};
      float sphere[4];
      // Yields the bounding sphere, which the patch must carry before it is inserted.
      xdl_finish(list, sphere);
      patch->centre[0] = sphere[0], patch->centre[1] = sphere[1], patch->centre[2] = sphere[2];
      patch->radius = sphere[3];
      patch->lod_near_sqr = 0.0f;
      patch->lod_far_sqr = -1.0f;
      patch->list = list;
      layer->patches.insert(patch, dsf_quadtree_depth, nullptr);

      if (is_water)
        for (std::size_t v = 0; v + 9 <= a.ground.size(); v += 9)
          REN_add_water_plane(tile.water_planes, &a.ground[v], tile.frame);
    }
}

}  // namespace

void env_build_patches(REN_degree& tile, int planet, const std::vector<terrain_type>& order, TEX_obj* water)
{
  compute_bounds(tile);
  const key_box box = tile_box(tile);
  // Covers the layers the tile already has; build_layer sets the same box on those it finds or
  // makes.
  for (REN_layer* l = tile.layers; l != nullptr; l = l->next) set_layer_box(l, box);
  tile.water_planes.bounds = box;
  tile.height_objects.bounds = box;
  DSF_reset_ground_grids(&tile, box.xmin, tile.extent[2] - box_margin, box.zmin, box.xmax, tile.extent[3] + box_margin,
                         box.zmax);

  block_arrays arrays;
  for (const terrain_type& t : order)
    if (t.tex != nullptr) build_layer(tile, planet, t, water, box, arrays);
}
