/*
 * Sets up and tears down a draw layer with its four culling trees. The trees share the pool given
 * to the constructor, and the destructor's clear calls still write to nodes from it, so the pool
 * must outlive the layer.
 */
#include "tiles/ren_layer.h"

#include "ogl/ogl_xdl.h"
#include "sky/sky_colors.h"

UTL_stat cars_lod_min("cars/lod_min", stat_control, 20000.0f);

// The sky's night-texture switch is 1.0 while the sun is below the
// texture angle, else 0.0.
int lit_for_scenery() { return static_cast<int>(skyc.night_tex_on); }

REN_layer::REN_layer(UTL_lazy_mempool* pool) : draw_func(xdl_draw)
{
  patches.traits.pool = pool;
  clusters.traits.pool = pool;
  objects.traits.pool = pool;
  cars.traits.pool = pool;
}

REN_layer::~REN_layer()
{
  delete graphics_state;
  patches.clear();
  clusters.clear();
  objects.clear();
  cars.clear();
}

void REN_layer::set_graphics_state(std::unique_ptr<REN_graphstate> state)
{
  delete graphics_state;
  graphics_state = state.release();
}

void REN_layer::dump_stats(REN_quadtree_stats<4>& stats) const
{
  // check_stats_node reads its node without a null test, so an empty tree is skipped here.
  if (patches.root != nullptr) patches.check_stats_node(patches.root, 1, stats);
  if (clusters.root != nullptr) clusters.check_stats_node(clusters.root, 1, stats);
  if (objects.root != nullptr) objects.check_stats_node(objects.root, 1, stats);
  if (cars.root != nullptr) cars.check_stats_node(cars.root, 1, stats);
}
