// Driving cars along the road network: a car is looked at only when the
// piece of chain it drives ends; it then takes the next piece or, at a
// junction, the best-scoring way on of its level. Cars of a train share a
// lane and a random counter, so they make the same choices. Tiles step
// their cars on several workers at once: the counters are atomic.
#include <algorithm>
#include <atomic>
#include <cmath>

#include "obj/obj_registry.h"
#include "scenery/road_network.h"
#include "shell/shared_constants.h"
#include "shell/shell_globals.h"
#include "tiles/ren_layer.h"

// Moves a car on when its piece ends: REN_car_do_navigation finds the next piece, refills the
// record that the quadtree points to and files the car in the schedule under its new end time.
// Between calls the car itself carries chain, segment, lane index, direction and counter. Tree and
// schedule are kept in step, so on return a car is in both or in neither, and in_tree must tell
// truly which held before the call.
UTL_stat cars_min_cull("cars/min_cull", stat_control, 500.0f);
UTL_stat cars_out_of_bounds("cars/out_of_bounds", stat_per_frame, 0.0f);
UTL_stat cars_dead_end("cars/dead_end", stat_per_frame, 0.0f);
UTL_stat cars_rebucket_cache_hit("cars/rebucket_cache_hit", stat_total, 0.0f);
UTL_stat cars_rebucket_cache_miss("cars/rebucket_cache_miss", stat_total, 0.0f);

namespace {

constexpr float max_view_dist_sq = 2.5e9f;  // 50 km
constexpr int quadtree_depth = 7;

void count(UTL_stat& s) { std::atomic_ref<float>(s.value).fetch_add(1.0f, std::memory_order_relaxed); }

// Bit 0 of obj is the draped flag that REN_car_do_navigation sets, so it has to be masked off
// before the pointer is followed.
const obj_mod_struct* object_of(const scene_drive_struct& r)
{
  return reinterpret_cast<const obj_mod_struct*>(reinterpret_cast<std::uintptr_t>(r.obj) & ~std::uintptr_t{1});
}

// The variant sits above the low four bits of a point's flags: 0x35 gives 3. A chain without
// flags, or an index outside them, counts as variant 0.
int variant_at(const road_chain& c, int i)
{
  if (c.pt_flags.empty() || i < 0 || static_cast<std::size_t>(i) >= c.pt_flags.size()) return 0;
  return c.pt_flags[static_cast<std::size_t>(i)] >> 4;
}

// A real type's lanes only when the drape choice names one.
const RoadDef_t::RoadType* type_at(const RoadDef_t& def, const road_chain& c, int i)
{
  const auto v = def.virtual_types.find(c.type);
  if (v != def.virtual_types.end() && def.road_types.count(c.type) == 0) {
    const int choice = variant_at(c, i);
    if (choice < 0 || static_cast<std::size_t>(choice) >= v->second.real_types.size()) return nullptr;
  }
  return def.get_real_type_for(c.type, variant_at(c, i));
}

// Unit direction of a chain into the junction at one of its ends.
void dir_into(const road_chain& c, bool at_end, float d[3])
{
  const int n = c.last();
  const float* a = at_end ? c.pt(n - 1) : c.pt(1);
  const float* b = at_end ? c.pt(n) : c.pt(0);
  float l = 0;
  for (int k = 0; k < 3; ++k) d[k] = b[k] - a[k], l += d[k] * d[k];
  l = std::sqrt(l);
  if (l > 0)
    for (int k = 0; k < 3; ++k) d[k] /= l;
}

float draw(int& counter)
{
  ++counter;
  return randrat[static_cast<std::size_t>(counter & 0x7FFFFFFF) % randrat_size];
}

// Only for a car that is in the schedule: the erase leaves car->schedule invalid, so it must be
// set again before its next use.
void take_out(REN_car_instance* car, std::multimap<float, REN_car_instance*>& schedule,
              REN_quadtree<scene_drive_traits>& tree)
{
  if (tree.root != nullptr) REN_car_remove_from_tree(car, tree);
  schedule.erase(car->schedule);
}

}  // namespace

REN_car_instance::REN_car_instance(obj_mod_struct* obj) : rec(new scene_drive_struct{}) { rec->obj = obj; }

// Returns 1 when the car cannot go on and is filed nowhere, 0 when it is filed until t_end.
// start_frac and start_offset count only for an unplaced car.
int REN_car_do_navigation(float x, float z, float now, float start_frac, float start_offset, REN_car_instance* car,
                          std::multimap<float, REN_car_instance*>& schedule, REN_quadtree<scene_drive_traits>& tree,
                          const RoadDef_t& def, int in_tree)
{
  scene_drive_struct& r = *car->rec;
  if (in_tree) {
    const float dx = r.pts[3] != nullptr ? r.pts[3][0] - x : 0, dz = r.pts[3] != nullptr ? r.pts[3][2] - z : 0;
    if (dx * dx + dz * dz > max_view_dist_sq) {
      count(cars_out_of_bounds);
      take_out(car, schedule, tree);
      return 1;
    }
  }
  const road_chain* c = car->chain;
  if (c == nullptr || c->last() < 1 || car->type == nullptr ||
      static_cast<std::size_t>(car->spec_index) >= car->type->cars.size()) {
    if (in_tree) take_out(car, schedule, tree);
    return 1;
  }
  float fraction = 0, offset_frac = 0;
  bool reverse = car->backwards != 0;
  if (car->segment == REN_car_instance::car_unplaced) {
    // Placing: the piece and progress at the start distance.
    const RoadDef_t::CarSpec& lane = car->type->cars[static_cast<std::size_t>(car->spec_index)];
    float f = start_frac;
    if (lane.reverse != 0) f = 1 - f;
    float total = 0;
    for (int i = 0; i >= 0 && i < c->last(); i = c->next_n(i)) total += c->get_segment_length(i);
    car->segment = reverse ? c->prev_n(c->last()) : 0;
    fraction = f;
    // With pieces of 100 and 50 and f 0.8, d starts at 120, drops to 20 on the second piece, and
    // fraction becomes 0.4.
    float d = total * f;
    for (int i = 0; i >= 0 && i < c->last();) {
      const float L = c->get_segment_length(i);
      if (d < L) {
        car->segment = i;
        fraction = L > 0 ? d / L : 0.0f;
        break;
      }
      const int n = c->next_n(i);
      if (n >= c->last()) break;
      d -= L;
      i = n;
    }
    // Cars of a train stand their spacing behind the first.
    const float L = c->get_segment_length(car->segment);
    offset_frac = L > 0 ? start_offset / L : 0.0f;
  } else {
    const int next = reverse ? c->prev_n(car->segment) : c->next_n(car->segment);
    const bool at_junction = reverse ? next < 0 : next >= c->last() || next < 0;
    if (!at_junction) {
      car->segment = next;
      // Lanes can change along a chain with the point's variant. The old type stays when the new
      // one is null or has too few lanes, so spec_index remains a valid index.
      const RoadDef_t::RoadType* t = type_at(def, *c, next);
      if (t != nullptr && t->cars.size() > static_cast<std::size_t>(car->spec_index)) car->type = t;
    } else {
      // The way on at the junction the car has reached.
      const road_junction* j = reverse ? c->start_junction : c->end_junction;
      // A leg's second is true where the chain touches the junction with its end. A car driving
      // forward arrives at such an end, and one leaving over such a leg drives it backwards.
      const road_leg arriving{const_cast<road_chain*>(c), !reverse};
      const RoadDef_t::CarSpec& lane = car->type->cars[static_cast<std::size_t>(car->spec_index)];
      float d[3];
      dir_into(*c, !reverse, d);
      const road_leg* best = nullptr;
      int best_lane = 0;
      const RoadDef_t::RoadType* best_type = nullptr;
      float best_score = 0;
      if (j != nullptr)
        for (const road_leg& l : j->legs) {
          if ((l.first == arriving.first && l.second == arriving.second) || l.first->type == 0 ||
              !road_junction::can_connect(arriving, l) || l.first->last() < 1)
            continue;
          float o[3];
          dir_into(*l.first, l.second, o);
          // Both directions point into the junction, so straight on has a dot product of -1 and
          // gains the speed: at speed 20 another chain starts with 120 straight on, 100 at a right
          // angle and 80 doubling back.
          float score = (l.first == c ? 50.0f : 100.0f) - lane.speed * (d[0] * o[0] + d[1] * o[1] + d[2] * o[2]);
          if (l.first->type == c->type) score += 25;
          const RoadDef_t::RoadType* t = type_at(def, *l.first, l.second ? l.first->last() - 1 : 0);
          if (t == nullptr) continue;
          score += 10.0f * static_cast<float>(t->cars.size());
          for (std::size_t i = 0; i < t->cars.size(); ++i) {
            const RoadDef_t::CarSpec& cand = t->cars[i];
            if (cand.reverse != (l.second ? 1 : 0) || cand.car_type != lane.car_type) continue;
            // Each lane away from the present index costs 1, so going from lane 3 to lane 1 costs
            // 2.
            const float s = 98 * draw(car->counter) + 2 + score -
                            std::fabs(static_cast<float>(static_cast<int>(i) - car->spec_index));
            if (best == nullptr || s >= best_score) best = &l, best_lane = static_cast<int>(i), best_type = t,
                                                   best_score = s;
          }
        }
      if (best == nullptr) {
        count(cars_dead_end);
        if (in_tree) take_out(car, schedule, tree);
        return 1;
      }
      draw(car->counter);
      const road_chain* nc = best->first;
      const bool new_reverse = best->second;
      // The same type in the same direction keeps the car in its lane, and best_lane is then
      // ignored.
      const bool keep = new_reverse == reverse && nc->type == c->type &&
                        best_type->cars.size() > static_cast<std::size_t>(car->spec_index);
      if (!keep) car->spec_index = best_lane;
      car->chain = nc;
      car->type = best_type;
      car->backwards = new_reverse ? 1 : 0;
      car->segment = new_reverse ? nc->prev_n(nc->last()) : 0;
      c = nc;
      reverse = new_reverse;
    }
  }

  // The piece's geometry and timing.
  const RoadDef_t::CarSpec& lane = car->type->cars[static_cast<std::size_t>(car->spec_index)];
  const int i = car->segment;
  const float L = c->get_segment_length(i);
  const int n = c->next_n(i);
  if (L == 0) {
    r.lateral = 0;
    r.pts[0] = r.pts[3] = c->pt(i);
    r.pts[1] = r.pts[2] = nullptr;
    r.t_start = now;
    r.t_end = now;
  } else {
    r.lateral = reverse ? -lane.lateral : lane.lateral;
    // These pointers go straight into the chain's points, so those must stay put while the car is
    // filed. A next point at i + 1 means a straight piece, i + 2 a curve with one control point, i
    // + 3 one with two.
    r.pts[0] = c->pt(i);
    r.pts[1] = n >= i + 2 ? c->pt(i + 1) : nullptr;
    r.pts[2] = n == i + 3 ? c->pt(i + 2) : nullptr;
    r.pts[3] = c->pt(std::max(n, i + 1));
    if (reverse) {
      std::swap(r.pts[0], r.pts[3]);
      if (r.pts[2] != nullptr) std::swap(r.pts[1], r.pts[2]);
    }
    // A piece of 100 at speed 20 takes 5; with f 0.4 it began 2 before now and ends 3 after.
    const float T = L / lane.speed;
    const float f = offset_frac + fraction;
    r.t_start = now - T * f;
    r.t_end = now + (1 - f) * T;
  }
  // A piece of no length must still move the clock on, or a loop of such
  // pieces would keep the frame's loop going for ever.
  r.t_end = std::max(r.t_end, std::nextafter(now, now + 1.0f));
  r.obj = reinterpret_cast<obj_mod_struct*>((reinterpret_cast<std::uintptr_t>(r.obj) & ~std::uintptr_t{1}) |
                                            (lane.draped ? 1u : 0u));

  const float* p0 = r.pts[0];
  const float* p3 = r.pts[3];
  float C[3], half = 0;
  for (int k = 0; k < 3; ++k) C[k] = 0.5f * (p0[k] + p3[k]), half += (p3[k] - p0[k]) * (p3[k] - p0[k]);
  const obj_mod_struct* obj = object_of(r);
  const float R = (obj != nullptr ? obj->sphere[3] : 0.0f) + 10.0f + 0.5f * std::sqrt(half);
  if (in_tree) {
    const float dc = std::sqrt((C[0] - r.centre[0]) * (C[0] - r.centre[0]) + (C[1] - r.centre[1]) * (C[1] - r.centre[1]) +
                               (C[2] - r.centre[2]) * (C[2] - r.centre[2]));
    // The new sphere lies wholly inside the one filed in the tree, so only the time key changes.
    // With a filed radius of 500 and R 45, the centre may shift by up to 455.
    if (R <= r.radius && dc <= r.radius - R) {
      count(cars_rebucket_cache_hit);
      schedule.erase(car->schedule);
      car->schedule = schedule.emplace(r.t_end, car);
      return 0;
    }
    take_out(car, schedule, tree);
  }
  std::copy(C, C + 3, r.centre);
  // A radius larger than needed lets later pieces close by pass the test above without a move in
  // the tree.
  r.radius = std::max(R, cars_min_cull.value);
  tree.insert(&r, quadtree_depth, scene_drive_sort);
  car->schedule = schedule.emplace(r.t_end, car);
  count(cars_rebucket_cache_miss);
  return 0;
}
