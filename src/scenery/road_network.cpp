/*
 * Estimates how many cars a chain should carry and takes a car's record out of its quadtree. Both
 * capacity functions multiply chain length by lane density and a shared traffic factor, which is 0
 * when traffic is off. The results stay fractional; nothing is rounded here.
 */
#include "scenery/road_network.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "obj/obj_registry.h"
#include "render/reno.h"
#include "utl/stats.h"

namespace {


float seg_len(const road_chain& c, std::size_t k)
{
  const float* a = &c.pts[3 * k];
  const float* b = &c.pts[3 * k + 3];
  return std::sqrt((b[0] - a[0]) * (b[0] - a[0]) + (b[1] - a[1]) * (b[1] - a[1]) + (b[2] - a[2]) * (b[2] - a[2]));
}

// Below two points there is no segment; the test also keeps 0 - 1 from wrapping around in the
// unsigned size.
std::size_t segment_count(const road_chain& c) { return c.pts.size() / 3 < 2 ? 0 : c.pts.size() / 3 - 1; }

}  // namespace

void REN_car_remove_from_tree(REN_car_instance* car, REN_quadtree<scene_drive_traits>& tree)
{
  if (tree.root == nullptr) return;
  cull_sphere s;
  scene_drive_traits::get_cull(car->rec, s);
  tree.remove_node(tree.root, car->rec, s);
  REN_quadtree<scene_drive_traits>::Node* root = tree.root;
  if (root->items == nullptr &&
      std::all_of(std::begin(root->children), std::end(root->children), [](auto* c) { return c == nullptr; })) {
    // Free nodes are chained through children[0], so the emptied root becomes the head of that
    // list.
    root->children[0] = tree.free_nodes;
    tree.free_nodes = root;
    tree.root = nullptr;
  }
}

float road_chain::length() const
{
  float l = 0.0f;
  for (std::size_t k = 0; k < segment_count(*this); ++k) l += seg_len(*this, k);
  return l;
}

namespace {

// Cars per metre of lane density 1 at the traffic level, 0 for no traffic.
float level_factor()
{
  const int g = reno.draw_cars_05;
  if (g <= 0) return 0.0f;
  // Level 1 gives 0.03, level 3 gives 0.065, and from level 5 on the clamp holds 0.1; the tunable
  // multiplies after the clamp.
  return std::clamp(static_cast<float>(g - 1) * 0.0175f + 0.03f, 0.03f, 0.1f) * cars_density_factor.value;
}


}  // namespace

UTL_stat cars_density_factor("cars/density_factor", stat_control, 1.0f);

float CalcCapacity(const road_chain& chain, const RoadDef_t& def)
{
  const float f = level_factor();
  if (f == 0.0f) return 0.0f;
  const RoadDef_t::RoadType* t = def.get_a_type_for(chain.type);
  if (t == nullptr) return 0.0f;
  float density = 0.0f;
  for (const RoadDef_t::CarSpec& s : t->cars) density += s.density;
  return chain.length() * density * f;
}

float CalcCapacity(const road_chain& chain, const RoadDef_t::CarSpec& lane)
{
  return lane.density * chain.length() * level_factor();
}

