#include "scenery/road_network.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "obj/obj_registry.h"
#include "render/reno.h"
#include "utl/stats.h"

namespace {

// Slowest a car may drive (metres per second), so its step always ends.
constexpr float min_car_speed = 1.0f;

float seg_len(const road_chain& c, std::size_t k)
{
  const float* a = &c.pts[3 * k];
  const float* b = &c.pts[3 * k + 3];
  return std::sqrt((b[0] - a[0]) * (b[0] - a[0]) + (b[1] - a[1]) * (b[1] - a[1]) + (b[2] - a[2]) * (b[2] - a[2]));
}

std::size_t segment_count(const road_chain& c) { return c.pts.size() / 3 < 2 ? 0 : c.pts.size() / 3 - 1; }

// Point k of the chain in the car's direction of travel.
const float* point(const road_chain& c, std::size_t k, bool backwards)
{
  return &c.pts[3 * (backwards ? segment_count(c) - k : k)];
}

void take_out(REN_car_instance* car, std::multimap<float, REN_car_instance*>& instances,
              REN_quadtree<scene_drive_traits>& tree)
{
  for (auto it = instances.begin(); it != instances.end(); ++it)
    if (it->second == car) {
      instances.erase(it);
      break;
    }
  if (car->segment != REN_car_instance::car_unplaced) REN_car_remove_from_tree(car, tree);
}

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

REN_car_instance::REN_car_instance(obj_mod_struct* obj) : rec(new scene_drive_struct{}) { rec->obj = obj; }

int REN_car_do_navigation(float x, float z, float now, float start_frac, float start_offset, REN_car_instance* car,
                          std::multimap<float, REN_car_instance*>& instances, REN_quadtree<scene_drive_traits>& tree,
                          const RoadDef_t&, int check_distance)
{
  take_out(car, instances, tree);
  const road_chain& c = *car->chain;
  const std::size_t segs = segment_count(c);
  if (car->segment == REN_car_instance::car_unplaced) {
    // The first step: find the segment at the start distance.
    float s = start_frac * c.length() + start_offset;
    if (segs == 0 || s < 0.0f) return 1;
    std::size_t k = 0;
    for (; k < segs; ++k) {
      const float l = seg_len(c, car->backwards ? segs - 1 - k : k);
      if (s < l) break;
      s -= l;
    }
    if (k == segs) return 1;
    car->segment = static_cast<int>(k);
    car->along = s;
  } else {
    car->segment += 1;
    car->along = 0.0f;
    if (static_cast<std::size_t>(car->segment) >= segs) return 1;
  }

  const std::size_t k = static_cast<std::size_t>(car->segment);
  const float* a = point(c, k, car->backwards != 0);
  const float* b = point(c, k + 1, car->backwards != 0);
  const float len = seg_len(c, car->backwards ? segs - 1 - k : k);
  const float t = len > 0.0f ? car->along / len : 0.0f;
  for (int i = 0; i < 3; ++i) {
    car->from[i] = a[i] + (b[i] - a[i]) * t;
    car->to[i] = b[i];
  }
  const float speed =
      std::max(car->type != nullptr && static_cast<std::size_t>(car->spec_index) < car->type->cars.size()
                   ? car->type->cars[static_cast<std::size_t>(car->spec_index)].speed
                   : min_car_speed,
               min_car_speed);
  scene_drive_struct& r = *car->rec;
  r.pts[0] = car->from;
  r.pts[1] = r.pts[2] = nullptr;
  r.pts[3] = car->to;
  r.t_start = now;
  r.t_end = std::max(now + (len - car->along) / speed, std::nextafter(now, now + 1.0f));
  float half = 0.0f;
  for (int i = 0; i < 3; ++i) {
    r.centre[i] = 0.5f * (car->from[i] + car->to[i]);
    half += (car->to[i] - car->from[i]) * (car->to[i] - car->from[i]);
  }
  const obj_mod_struct* obj =
      reinterpret_cast<const obj_mod_struct*>(reinterpret_cast<std::uintptr_t>(r.obj) & ~std::uintptr_t{1});
  r.radius = 0.5f * std::sqrt(half) + (obj != nullptr && obj->sphere[3] > 0.0f ? obj->sphere[3] : 0.0f);
  if (check_distance && std::hypot(r.centre[0] - x, r.centre[2] - z) > car_drop_distance) {
    car->segment = REN_car_instance::car_unplaced;  // not in the tree
    return 1;
  }
  tree.insert(&r, 7, scene_drive_sort);
  instances.emplace(r.t_end, car);
  return 0;
}
