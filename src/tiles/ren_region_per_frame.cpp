// Every loaded tile's per-frame work, one pool task per tile on the
// region's swarm, between the start of the frame's work and the drawing;
// and the region's diagnostic dumps.
#include <cstdio>

#include "render/reno.h"
#include "shell/thread_wrapper.h"
#include "tiles/ren_degree.h"
#include "tiles/ren_layer.h"
#include "tiles/ren_location_task.h"
#include "tiles/ren_region.h"
#include "utl/stats.h"

void REN_region_per_frame::set_for(REN_degree* tile, float at_x, float at_z, int preview)
{
  degree = tile;
  x = at_x;
  z = at_z;
  map_preview = preview;
}

int REN_region_per_frame::do_it(int)
{
  degree->do_processing_per_frame(x, z, map_preview);
  return 0;
}

void REN_region::start_processing_per_frame(float x, float z, int map_preview)
{
  REN_location_task::evaluate(x, z, 0, 0);
  // The car setting the tiles were last reset to.
  static int had_cars = reno.draw_cars_05;
  // had_cars starts at the setting of the first call, so only a later change resets the tiles. The
  // reset comes before this frame's tasks are queued and so does not run alongside them.
  if (reno.draw_cars_05 != had_cars) {
    had_cars = reno.draw_cars_05;
    for (REN_degree* t : degrees) t->reset_cars(had_cars);
  }
  // Nothing joins the swarm on this path, so end_processing_per_frame has no tile work to wait
  // for.
  if (region_async_per_frame.value == 0.0f) {
    for (REN_degree* t : degrees) t->do_processing_per_frame(x, z, map_preview);
    return;
  }
  // Tasks are kept from frame to frame and only the difference is made or dropped: going from 6
  // tiles to 9 adds three. The swarm is given plain pointers to them, so the previous batch must
  // have been collected before this point.
  if (per_frame_tasks.size() > degrees.size()) per_frame_tasks.resize(degrees.size());
  while (per_frame_tasks.size() < degrees.size()) per_frame_tasks.push_back(std::make_unique<REN_region_per_frame>());
  for (std::size_t i = 0; i < degrees.size(); ++i) per_frame_tasks[i]->set_for(degrees[i], x, z, map_preview);
  if (degrees.empty()) return;
  for (std::size_t i = 0; i < degrees.size(); ++i) per_frame_swarm.add_task(per_frame_tasks[i].get());
  // Without workers the main thread runs the whole batch while it helps.
  if (g_threadpool) per_frame_swarm.launch_workers(g_threadpool);
}

// Must run before the tile list changes, because queued tasks still point at the tiles.
void REN_region::end_processing_per_frame() { per_frame_swarm.help_and_wait(); }

void dump_quadtree_stats()
{
  REN_quadtree_stats<4> stats;
  int layer_count = 0;
  for (const REN_degree* t : master_region.degrees)
    for (const REN_layer* l = t->layers; l; l = l->next) {
      l->dump_stats(stats);
      ++layer_count;
    }
  // Held as float so the averages keep their fraction: 10 items in 4 nodes print 2.500000.
  const float nodes = static_cast<float>(stats.num_nodes);
  std::printf("Layers: %d.\n", layer_count);
  std::printf("Nodes: %d\n", stats.num_nodes);
  std::printf("Items: %d\n", stats.num_items);
  std::printf("Max depth: %d\n", stats.max_depth);
  std::printf("Avg items per node: %f\n", static_cast<double>(static_cast<float>(stats.num_items) / nodes));
  std::printf("Histogram:\n");
  // Prints shares of the nodes, not counts: a bucket of 3 among 12 nodes shows 0.250000.
  for (int i = 0; i <= 4; ++i) std::printf("%d: %f\n", i, static_cast<double>(stats.child_hist[i] / nodes));
}

void dump_ytest_stats()
{
  for (REN_degree* t : master_region.degrees) {
    // The sign counts towards the width, so latitude 7, longitude -80 prints as +07-080.
    std::printf("%+03d%+04d Terrain\n", t->lat, t->lon);
    t->ytest_terrain.dump();
    std::printf("%+03d%+04d Overlay\n", t->lat, t->lon);
    t->ytest_hard.dump();
    std::printf("%+03d%+04d Objects\n", t->lat, t->lon);
    t->ytest_objects.dump();
  }
}
