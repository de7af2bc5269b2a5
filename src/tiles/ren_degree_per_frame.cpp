// The per-frame work of a tile: its groups build near cells and remove
// far ones; its car traffic: driving the cars that are due, deciding which
// cells carry cars, and spawning cars chain by chain up to the target.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "scenery/ren_inflatable.h"
#include "sim/xtim.h"
#include "tiles/ren_car_counters.h"
#include "tiles/ren_degree.h"
#include "tiles/ren_queue_states.h"
#include "shell/shared_constants.h"
#include "shell/shell_globals.h"
#include "utl/stats.h"

namespace {

// Cells near enough to carry cars, and the walk's steps per frame.
constexpr float car_cell_radius = 24000.0f;
constexpr int spawn_steps_per_frame = 100;
constexpr int car_layer = 1970;
// A car-choice list may hold empty choices; after this many empty draws in
// a row that car type spawns nothing more this time.
constexpr int max_empty_draws = 64;

std::atomic<unsigned> global_car_seed{0};

// Tiles run their per-frame step on several workers at once.
void add(UTL_stat& s, float v) { std::atomic_ref<float>(s.value).fetch_add(v, std::memory_order_relaxed); }

float now() { return xtim.total_running_time; }

REN_layer* car_layer_for(REN_degree& t, REN_car_stuff& cars, obj_mod_struct* obj)
{
  REN_layer*& l = cars.layer_for_obj[obj];
  if (l == nullptr) l = t.UTIL_find_build_layer(car_layer, 1, queue_state_object(obj), nullptr, false);
  return l;
}

// The tree of the layer that draws obj's cars; a spare empty tree when
// the object has no layer yet (its cars are in no tree then). A car's
// record carries its drape flag in the object's lowest address bit, which
// the layers are not keyed by.
REN_quadtree<scene_drive_traits>& cars_tree(REN_car_stuff& cars, obj_mod_struct* tagged,
                                            REN_quadtree<scene_drive_traits>& spare)
{
  auto* obj = reinterpret_cast<obj_mod_struct*>(reinterpret_cast<std::uintptr_t>(tagged) & ~std::uintptr_t{1});
  const auto l = cars.layer_for_obj.find(obj);
  return l != cars.layer_for_obj.end() && l->second != nullptr ? l->second->cars : spare;
}

void advance_walk(REN_car_stuff& cars)
{
  if (++cars.iter_col < road_cells_per_side) return;
  cars.iter_col = 0;
  if (++cars.iter_row == road_cells_per_side) cars.iter_row = 0;
}

}  // namespace

UTL_stat car_target("cars/num_target", stat_per_frame, 0.0f);
UTL_stat car_current("cars/num_current", stat_per_frame, 0.0f);
UTL_stat car_spawn_frame("cars/num_spawn", stat_per_frame, 0.0f);
UTL_stat car_nav_frame("cars/num_nav", stat_per_frame, 0.0f);
UTL_stat car_iter_reset("cars/iterator_resets", stat_total, 0.0f);

int road_cell_capacity(const road_chain* first, const RoadDef_t& def)
{
  int cap = 0;
  for (const road_chain* c = first; c != nullptr; c = c->next)
    cap = static_cast<int>(static_cast<float>(cap) + CalcCapacity(*c, def));
  return cap;
}

REN_car_stuff::REN_car_stuff()
{
  std::fill(std::begin(cell_active), std::end(cell_active), -1);
  std::fill(std::begin(cell_capacity), std::end(cell_capacity), 0);
  std::fill(std::begin(cell_cursor), std::end(cell_cursor), nullptr);
}

REN_car_stuff::~REN_car_stuff()
{
  for (auto& [time, car] : instances) delete car;
}

void REN_degree::do_processing_per_frame(float x, float z, int flag)
{
  // Both frames share the planet's centre, so the region-to-tile matrix
  // is the exact change of frame: the viewer keeps its latitude, longitude
  // and height.
  const double* m = region_to_tile;
  const float xt = static_cast<float>(m[0] * x + m[8] * z + m[12]);
  const float zt = static_cast<float>(m[2] * x + m[10] * z + m[14]);
  for (const auto& g : groups) g->queue_for_location(xt, zt, flag, this);

  const float xmin = extent[0], xmax = extent[1], zmin = extent[4], zmax = extent[5];
  const float t_now = now();
  for (std::size_t i = 0; i < car_networks.size() && i < road_defs.size() && i < road_grids.size(); ++i) {
    REN_car_stuff& cars = car_networks[i];
    const RoadDef_t& def = road_defs[i];
    const road_grid& net = *road_grids[i];

    while (!cars.instances.empty() && cars.instances.begin()->first <= t_now) {
      REN_car_instance* car = cars.instances.begin()->second;
      add(car_nav_frame, 1);
      REN_quadtree<scene_drive_traits> spare;
      if (REN_car_do_navigation(xt, zt, t_now, 0, 0, car, cars.instances, cars_tree(cars, car->rec->obj, spare), def,
                                1) == 1)
        REN_car_delete(car);
    }

    bool changed = false;
    for (int r = 0; r < road_cells_per_side; ++r)
      for (int c = 0; c < road_cells_per_side; ++c) {
        const float xc = std::clamp(xmin + (c + 0.5f) * (xmax - xmin) / road_cells_per_side, xmin, xmax);
        const float zc = std::clamp(zmin + (r + 0.5f) * (zmax - zmin) / road_cells_per_side, zmin, zmax);
        const bool border_open = (r != 0 || neighbors[tile_dir_n] != nullptr) &&
                                 (r != road_cells_per_side - 1 || neighbors[tile_dir_s] != nullptr) &&
                                 (c != 0 || neighbors[tile_dir_w] != nullptr) &&
                                 (c != road_cells_per_side - 1 || neighbors[tile_dir_e] != nullptr);
        const int active = border_open && std::hypot(xc - xt, zc - zt) < car_cell_radius ? 1 : 0;
        int& slot = cars.cell_active[road_cells_per_side * c + r];
        if (slot != active) changed = true;
        slot = active;
      }
    if (changed) {
      cars.target = 0;
      for (int k = 0; k < road_cell_count; ++k)
        if (cars.cell_active[k] != 0) cars.target += static_cast<unsigned>(cars.cell_capacity[k]);
    }

    for (int step = 0; step < spawn_steps_per_frame && cars.instances.size() < cars.target; ++step) {
      const int k = road_cells_per_side * cars.iter_col + cars.iter_row;
      if (cars.cell_active[k] != 1 || net.first(k) == nullptr) {
        add(car_iter_reset, 1);
        advance_walk(cars);
        continue;
      }
      const road_chain* chain = cars.cell_cursor[k];
      if (chain == nullptr) chain = net.first(k);
      if (chain->type != 0) car_spawn(xt, zt, chain, static_cast<int>(i));
      cars.cell_cursor[k] = chain->next;
      if (cars.cell_cursor[k] == nullptr) {
        add(car_iter_reset, 1);
        cars.cell_cursor[k] = net.first(k);
        advance_walk(cars);
      }
    }
    add(car_target, static_cast<float>(cars.target));
    add(car_current, static_cast<float>(cars.instances.size()));
  }
}

int REN_degree::car_spawn(float xt, float zt, const road_chain* chain, int i)
{
  const RoadDef_t& def = road_defs[static_cast<std::size_t>(i)];
  REN_car_stuff& cars = car_networks[static_cast<std::size_t>(i)];
  const int variant = chain->pt_flags.empty() ? 0 : chain->pt_flags[0] >> 4;
  const road_type_def* t = def.get_real_type_for(chain->type, variant);
  if (t == nullptr || t->cars.empty()) return 0;
  const float t_now = now();
  int count = 0;
  // Draws from the shared table at the chain's place: tiles spawn on
  // several workers at once, and the same chain always gets the same cars.
  const float key = chain->pts.size() >= 3 ? std::fabs(chain->pts[0] + 20.0f * chain->pts[2]) : 0.0f;
  const long base = key < 1.0e9f ? static_cast<long>(key) : 0;
  int draws = 0;
  auto draw = [&] { return randrat[static_cast<std::size_t>(base + draws++) % randrat_size]; };
  auto pick = [&](std::size_t n) { return std::min(n - 1, static_cast<std::size_t>(draw() * static_cast<float>(n))); };
  for (std::size_t si = 0; si < t->cars.size(); ++si) {
    const RoadDef_t::CarSpec& s = t->cars[si];
    const float v = CalcCapacity(*chain, s) - draw();
    if (v <= 0.0f) continue;
    int n = static_cast<int>(std::floor(v));
    add(car_spawn_frame, static_cast<float>(n));
    if (s.car_type < 0 || static_cast<std::size_t>(s.car_type) >= def.car_types.size()) continue;
    // A car type's variants: each a train of cars from front to back.
    const auto& choices = def.car_types[static_cast<std::size_t>(s.car_type)];
    if (choices.empty() || n <= 0) continue;
    int empty_draws = 0;
    while (n > 0 && empty_draws < max_empty_draws) {
      const float f = static_cast<float>(n - 1) / v;
      const std::vector<RoadDef_t::CarChoice>& train = choices[pick(choices.size())];
      const unsigned seed = global_car_seed.fetch_add(1, std::memory_order_relaxed) + 1;
      if (train.empty()) {
        ++empty_draws;
        continue;
      }
      empty_draws = 0;
      float d = 0.0f;
      for (const RoadDef_t::CarChoice& part : train) {
        if (!part.models.empty()) {
          obj_mod_struct* obj = part.models[pick(part.models.size())];
          REN_layer* layer = car_layer_for(*this, cars, obj);
          auto* car = new REN_car_instance(obj);
          car->chain = chain;
          car->backwards = s.reverse;
          car->type = t;
          car->spec_index = static_cast<int>(si);
          car->seed = seed;
          car->counter = static_cast<int>(seed & 0x7FFFFFFF);  // one counter for the whole train
          car->start_time = t_now;
          add(car_nav_frame, 1);
          const float d2 = d - part.front;
          if (REN_car_do_navigation(xt, zt, t_now, f, d2, car, cars.instances, layer->cars, def, 0) == 1)
            REN_car_delete(car);
          else
            ++count;
          d = d2 - part.back;
        }
        --n;
      }
    }
  }
  return count;
}

void REN_degree::reset_cars(int setting)
{
  for (std::size_t i = 0; i < car_networks.size() && i < road_defs.size() && i < road_grids.size(); ++i) {
    REN_car_stuff& cars = car_networks[i];
    const road_grid& net = *road_grids[i];
    for (int c = 0; c < road_cells_per_side; ++c)
      for (int r = 0; r < road_cells_per_side; ++r) {
        const int k = road_cells_per_side * c + r;
        cars.cell_active[k] = -1;
        cars.cell_capacity[k] = road_cell_capacity(net.first(k), road_defs[i]);
        cars.cell_cursor[k] = net.first(k);
      }
    cars.target = 0;
    cars.iter_row = cars.iter_col = 0;
    if (setting != 0) continue;
    for (auto& [time, car] : cars.instances) {
      REN_layer* layer = cars.layer_for_obj[car->rec->obj];
      if (layer != nullptr) REN_car_remove_from_tree(car, layer->cars);
      REN_car_delete(car);
    }
    cars.instances.clear();
  }
}
