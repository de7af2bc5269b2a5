#pragma once
// One loaded scenery tile, as far as the terrain probe reads it.
#include "tiles/ren_debug.h"
#include "tiles/ren_layer.h"
#include "tiles/ren_quadtree.h"
#include "tiles/ren_ytest.h"

struct REN_degree {
  REN_degree() = default;
  REN_degree(const REN_degree&) = delete;
  REN_degree& operator=(const REN_degree&) = delete;
  // Drops every probe cache, so no cached triangle outlives its tile.
  ~REN_degree();

  int drawable = 0;  // set once the tile was read
  // Column-major, M * (x, y, z, 1): tile frame to local frame (double and
  // float) and local frame to tile frame.
  double tile_to_world_d[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  float tile_to_world[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  float world_to_tile[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  // Ground-height grids: the terrain mesh, surface pieces lying on it
  // (codes and layers only), and hard triangles with heights of their own.
  REN_ytest_buckets terrain;
  REN_ytest_buckets overlay;
  REN_ytest_buckets objects;
  // Placed objects with hard surfaces under animations.
  REN_quadtree<scene_objct_traits> hard_objects;
  // Column and row of the tile in the region window.
  int col = 0, row = 0;
  // Draw layers by ascending layer number, and the flat water pieces.
  REN_layer* layers = nullptr;
  REN_quadtree<water_plane_traits> water_planes;
  REN_debug debug_marks;  // in the tile frame
};
