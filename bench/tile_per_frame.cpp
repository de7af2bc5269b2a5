// The per-frame work of a fully populated 3 x 3 region of tiles: every
// tile has roads with chains in all 256 cells and cars on them, placed
// objects, facades, beaches, object strings, painted lines, draped
// polygons, forests, autogen and airports queued, and the viewer drives
// across the centre tile at 70 m/s. Microseconds per frame for all nine
// tiles' groups and cars (the build jobs' own work is not built yet, so
// the time is the scheduling and the traffic). The region was warmed up
// for 300 frames first, so the cars are in steady state.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "obj/obj_registry.h"
#include "scenery/ren_inflatable.h"
#include "sim/xtim.h"
#include "tiles/ren_degree.h"
#include "utl/geoid.h"
#include "utl/geoid_math.h"

namespace {

constexpr float frame_seconds = 1.0f / 30.0f;
constexpr float viewer_speed = 70.0f;

struct region {
  UTL_geoid frame;
  std::vector<std::unique_ptr<REN_degree>> tiles;
  obj_mod_struct car, truck;
  REN_facade facade;
  AG_point town;
  float x = 0.0f, z = 0.0f;

  region()
  {
    frame.radius = geoid_reference_radius;
    frame.width = 3;
    frame.height = 3;
    frame.exec_shift(9, 44, scenery_shift_explicit);
    car.sphere[3] = 2.5f;
    truck.sphere[3] = 8.0f;
    facade.has_roof = 1;
    for (int row = 0; row < 3; ++row)
      for (int col = 0; col < 3; ++col) {
        auto t = std::make_unique<REN_degree>();
        t->place(frame, 9 + col, 46 - row, col, row);
        fill(*t);
        tiles.push_back(std::move(t));
      }
    for (int row = 0; row < 3; ++row)
      for (int col = 0; col < 3; ++col) {
        REN_degree& t = *tiles[static_cast<std::size_t>(3 * row + col)];
        auto at = [&](int c, int r) -> REN_degree* {
          return c < 0 || c > 2 || r < 0 || r > 2 ? nullptr : tiles[static_cast<std::size_t>(3 * r + c)].get();
        };
        const int dc[8] = {-1, -1, 0, 1, 1, 1, 0, -1}, dr[8] = {0, -1, -1, -1, 0, 1, 1, 1};
        for (int k = 0; k < 8; ++k) t.neighbors[k] = at(col + dc[k], row + dr[k]);
      }
    for (REN_degree* t : pointers()) queue(*t);
    float y;
    frame.lle_to_xyz(10.2, 45.5, 0.0, x, y, z);
  }

  std::vector<REN_degree*> pointers()
  {
    std::vector<REN_degree*> out;
    for (auto& t : tiles) out.push_back(t.get());
    return out;
  }

  void fill(REN_degree& t)
  {
    RoadDef_t def;
    // A two-way road of cars and a one-way lane of two-part trucks.
    def.road_types[1].cars.push_back({-2.0f, 25.0f, 0, 0.5f, 0, 0});
    def.road_types[1].cars.push_back({2.0f, 25.0f, 1, 0.5f, 0, 0});
    def.road_types[2].cars.push_back({0.0f, 20.0f, 0, 0.3f, 1, 0});
    def.car_types.push_back({{RoadDef_t::CarChoice{{&car}, 3.0f, 3.0f, ""}}});
    def.car_types.push_back({{RoadDef_t::CarChoice{{&truck}, 6.0f, 2.0f, ""}, RoadDef_t::CarChoice{{&truck}, 1.0f, 6.0f, ""}}});
    t.road_defs.push_back(def);
    auto grid = std::make_unique<road_grid>();
    const float w = (t.extent[1] - t.extent[0]) / 16, h = (t.extent[5] - t.extent[4]) / 16;
    for (int c = 0; c < 16; ++c)
      for (int r = 0; r < 16; ++r)
        for (int k = 0; k < 2; ++k) {
          auto ch = std::make_unique<road_chain>();
          ch->type = static_cast<std::uint16_t>(1 + k);
          const float x0 = t.extent[0] + c * w, z0 = t.extent[4] + (r + 0.3f + 0.4f * k) * h;
          for (int p = 0; p <= 8; ++p) ch->pts.insert(ch->pts.end(), {x0 + w * p / 8, 0.0f, z0});
          grid->add_chain(16 * c + r, std::move(ch));
        }
    t.road_grids.push_back(std::move(grid));
    t.facade_defs = {&facade};
    t.beach_defs.resize(1);
    t.string_defs.resize(1);
    t.paint_defs.resize(1);
    t.paint_defs[0].s_left = {0.0f};
    t.paint_defs[0].s_center = {0.25f};
    t.paint_defs[0].s_right = {0.5f};
    t.draped_defs.resize(1);
    t.forest_defs.resize(2);
    t.ag_point_defs = {&town};
  }

  static void queue(REN_degree& t)
  {
    t.queue_roads();
    t.queue_objects();
    t.queue_facades();
    t.queue_forests_ag();
    t.queue_beaches();
    t.queue_strings();
    t.queue_paint();
    t.queue_draped();
    t.queue_airports();
  }

  void step()
  {
    xtim.total_running_time += frame_seconds;
    x += viewer_speed * frame_seconds;
    for (auto& t : tiles) t->do_processing_per_frame(x, z, 0);
  }

  std::size_t cars() const
  {
    std::size_t n = 0;
    for (const auto& t : tiles)
      for (const REN_car_stuff& c : t->car_networks) n += c.instances.size();
    return n;
  }
};

void BM_tile_per_frame(benchmark::State& state)
{
  xtim.total_running_time = 0.0f;
  region r;
  for (int i = 0; i < 300; ++i) r.step();
  for (auto _ : state) r.step();
  state.counters["cars"] = static_cast<double>(r.cars());
  state.counters["groups"] = static_cast<double>(r.tiles[4]->groups.size() * 9);
}
BENCHMARK(BM_tile_per_frame)->Unit(benchmark::kMicrosecond);

}  // namespace
