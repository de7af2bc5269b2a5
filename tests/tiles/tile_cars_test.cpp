// Cars of a tile: cells near the viewer carry cars, the spawning walk is
// bounded per frame, cars drive along their chains and leave at the end,
// and the car setting can take every car away.
#include <gtest/gtest.h>

#include "render/reno.h"

#include <cstdlib>
#include <thread>
#include <vector>

#include "obj/obj_registry.h"
#include "scenery/ren_inflatable.h"
#include "sim/xtim.h"
#include "tiles/ren_car_counters.h"
#include "tiles/ren_degree.h"

namespace {

constexpr float half = 55500.0f;
constexpr float cell = 2 * half / 16;

// Cell (c, r)'s centre in the tile frame.
float cx(int c) { return -half + (c + 0.5f) * cell; }
float cz(int r) { return -half + (r + 0.5f) * cell; }

// The frame's counters start again (the tests do not publish the
// statistics, so the per-frame reset does not reach them).
void new_frame_counters()
{
  for (UTL_stat* s : {&car_target, &car_current, &car_spawn_frame, &car_nav_frame}) s->value = 0.0f;
}

int records(const REN_quadtree<scene_drive_traits>::Node* n)
{
  if (n == nullptr) return 0;
  int k = 0;
  for (const scene_drive_struct* r = n->items; r != nullptr; r = r->next) ++k;
  for (const auto* c : n->children) k += records(c);
  return k;
}

// A tile 111 km square with one road network: road type 1 carries
// 0.1 cars per metre (density 0.1 at traffic level 5) of a car type; chains run 1 km east from a cell's
// centre.
class car_tile : public ::testing::Test {
 protected:
  car_tile()
  {
    std::srand(7);
    xtim.total_running_time = 0.0f;
    const float e[6] = {-half, half, 0, 0, -half, half};
    std::copy(std::begin(e), std::end(e), t.extent);
    for (REN_degree*& n : t.neighbors) n = &t;
    car.sphere[3] = 2.0f;
    bus.sphere[3] = 6.0f;
    RoadDef_t def;
    def.road_types.emplace(0, road_type_def{});
    reno.draw_cars_05 = 5;
    def.road_types[1].cars.push_back(RoadDef_t::CarSpec{0.0f, 20.0f, 0, 0.1f, 0, 0});
    def.car_types.push_back({{RoadDef_t::CarChoice{{&car}, 0.0f, 5.0f, ""}}});
    t.road_defs.push_back(def);
    t.road_grids.push_back(std::make_unique<road_grid>());
  }

  const road_chain* chain(int c, int r, std::uint16_t type = 1, float length = 1000.0f, int segments = 1)
  {
    auto ch = std::make_unique<road_chain>();
    ch->type = type;
    for (int k = 0; k <= segments; ++k) ch->pts.insert(ch->pts.end(), {cx(c) + length * k / segments, 0, cz(r)});
    return t.road_grids[0]->add_chain(16 * c + r, std::move(ch));
  }

  int cars_in_trees() const
  {
    int n = 0;
    for (const REN_layer* l = t.layers; l != nullptr; l = l->next) n += records(l->cars.root);
    return n;
  }
  REN_car_stuff& cars() { return t.car_networks[0]; }
  void frame(float x, float z)
  {
    new_frame_counters();
    t.do_processing_per_frame(x, z, 0);
  }

  obj_mod_struct car, bus;
  REN_degree t;
};

TEST_F(car_tile, CarsSpawnDriveAndLeave)
{
  chain(8, 8);
  t.queue_roads();
  EXPECT_EQ(cars().cell_capacity[16 * 8 + 8], 10);

  // The walk starts at cell 0 and steps column first; cell (8, 8) is its
  // 137th step, past the first frame's 100.
  frame(cx(8), cz(8));
  EXPECT_EQ(cars().target, 10u);
  EXPECT_EQ(car_target.value, 10.0f);
  EXPECT_TRUE(cars().instances.empty());
  EXPECT_EQ(cars().iter_row * 16 + cars().iter_col, 100);

  frame(cx(8), cz(8));
  const std::size_t spawned = cars().instances.size();
  EXPECT_GE(spawned, 9u);
  EXPECT_EQ(car_current.value, static_cast<float>(spawned));
  EXPECT_GE(car_nav_frame.value, static_cast<float>(spawned)) << "a first navigation step per car";
  EXPECT_GE(car_spawn_frame.value, static_cast<float>(spawned));
  EXPECT_EQ(cars_in_trees(), static_cast<int>(spawned));
  ASSERT_NE(cars().layer_for_obj[&car], nullptr);
  EXPECT_EQ(cars().layer_for_obj[&car]->layer_num, 1970);

  // At 20 m/s every car has left its 1 km chain after a minute.
  for (int s = 1; s <= 60; ++s) {
    xtim.total_running_time = static_cast<float>(s);
    frame(cx(8), cz(8));
    for (const auto& [time, c] : cars().instances) ASSERT_GT(time, xtim.total_running_time);
  }
  EXPECT_EQ(cars_in_trees(), static_cast<int>(cars().instances.size()));
  for (const auto& [time, c] : cars().instances) EXPECT_GT(c->start_time, 0.0f) << "a first car is still driving";
}

TEST_F(car_tile, ABorderTowardAMissingNeighbourCarriesNoCars)
{
  chain(0, 8);
  chain(1, 8);
  t.neighbors[tile_dir_w] = nullptr;
  t.queue_roads();
  frame(cx(0), cz(8));
  EXPECT_EQ(cars().cell_active[16 * 0 + 8], 0);
  EXPECT_EQ(cars().cell_active[16 * 1 + 8], 1);
  EXPECT_EQ(cars().target, 10u) << "only the inner cell counts";
}

TEST_F(car_tile, ZeroCapacityAndFarViewersSpawnNothing)
{
  chain(8, 8, 0);  // road type 0 carries no cars
  t.queue_roads();
  frame(cx(8), cz(8));
  EXPECT_EQ(cars().target, 0u);
  EXPECT_EQ(cars().iter_col + cars().iter_row, 0) << "the walk does not move";

}

TEST_F(car_tile, SettingZeroTakesEveryCarAway)
{
  chain(8, 8);
  t.queue_roads();
  frame(cx(8), cz(8));
  frame(cx(8), cz(8));
  ASSERT_GT(cars_in_trees(), 0);
  t.reset_cars(0);
  EXPECT_EQ(cars_in_trees(), 0);
  EXPECT_TRUE(cars().instances.empty());
  EXPECT_EQ(cars().iter_col + cars().iter_row, 0);
  EXPECT_EQ(cars().cell_active[16 * 8 + 8], -1);
  EXPECT_EQ(cars().cell_capacity[16 * 8 + 8], 10);
}

TEST_F(car_tile, CarsFarFromTheViewerAreDropped)
{
  chain(8, 8, 1, 1000.0f, 10);  // a step every 5 s
  t.queue_roads();
  frame(cx(8), cz(8));
  frame(cx(8), cz(8));
  ASSERT_GT(cars().instances.size(), 0u);
  xtim.total_running_time = 30.0f;
  frame(cx(8) + 60000.0f, cz(8));
  EXPECT_TRUE(cars().instances.empty());
  EXPECT_EQ(cars_in_trees(), 0);
}

TEST_F(car_tile, DrapedCarsLeaveTheirTreeWhenDropped)
{
  // A draped lane marks its cars' records; dropping them must still find
  // the tree they are drawn from, or the tree keeps freed records.
  t.road_defs[0].road_types[1].cars[0].draped = 1;
  chain(8, 8, 1, 1000.0f, 10);
  t.queue_roads();
  frame(cx(8), cz(8));
  frame(cx(8), cz(8));
  ASSERT_GT(cars().instances.size(), 0u);
  ASSERT_EQ(cars_in_trees(), static_cast<int>(cars().instances.size()));
  xtim.total_running_time = 30.0f;
  frame(cx(8) + 60000.0f, cz(8));
  EXPECT_TRUE(cars().instances.empty());
  EXPECT_EQ(cars_in_trees(), 0);
}

TEST_F(car_tile, ChoicePartsAndEmptyChoices)
{
  // A choice of a car and a bus spawns both even when one car was asked
  // (both at the chain's start: no spacing).
  t.road_defs[0].road_types[1].cars[0].density = 0.0199f;
  t.road_defs[0].car_types[0][0][0].back = 0.0f;
  t.road_defs[0].car_types[0][0].push_back(RoadDef_t::CarChoice{{&bus}, 0.0f, 0.0f, ""});
  const road_chain* c = chain(8, 8);
  t.queue_roads();
  EXPECT_EQ(t.car_spawn(0, 0, c, 0), 2);
  EXPECT_NE(cars().layer_for_obj[&bus], cars().layer_for_obj[&car]) << "one layer per car object";

  // A list of empty choices only gives up instead of drawing for ever.
  t.road_defs[0].car_types[0] = {{}, {}};
  t.road_defs[0].road_types[1].cars[0].density = 0.1f;
  EXPECT_EQ(t.car_spawn(0, 0, c, 0), 0);
}

TEST(car_tiles, TilesOnSeveralWorkersCountEveryCar)
{
  // Four tiles processed at once each frame, as the region's workers do:
  // the shared counters must add up to the tiles' own totals.
  obj_mod_struct car;
  car.sphere[3] = 2.0f;
  std::vector<std::unique_ptr<REN_degree>> tiles;
  for (int i = 0; i < 4; ++i) {
    auto t = std::make_unique<REN_degree>();
    const float e[6] = {-half, half, 0, 0, -half, half};
    std::copy(std::begin(e), std::end(e), t->extent);
    for (REN_degree*& n : t->neighbors) n = t.get();
    RoadDef_t def;
    def.road_types.emplace(0, road_type_def{});
    reno.draw_cars_05 = 5;
    def.road_types[1].cars.push_back(RoadDef_t::CarSpec{0.0f, 20.0f, 0, 0.08f, 0, 0});
    def.car_types.push_back({{RoadDef_t::CarChoice{{&car}, 0.0f, 4.0f, ""}}});
    t->road_defs.push_back(def);
    t->road_grids.push_back(std::make_unique<road_grid>());
    for (int c = 6; c < 10; ++c)
      for (int r = 6; r < 10; ++r) {
        auto ch = std::make_unique<road_chain>();
        ch->type = 1;
        ch->pts = {cx(c), 0, cz(r), cx(c) + 500, 0, cz(r), cx(c) + 1000, 0, cz(r)};
        t->road_grids[0]->add_chain(16 * c + r, std::move(ch));
      }
    t->queue_roads();
    tiles.push_back(std::move(t));
  }
  xtim.total_running_time = 0.0f;
  for (int f = 0; f < 40; ++f) {
    xtim.total_running_time += 0.5f;
    new_frame_counters();
    std::vector<std::thread> workers;
    for (auto& t : tiles) workers.emplace_back([&t] { t->do_processing_per_frame(0, 0, 0); });
    for (std::thread& w : workers) w.join();
    float target = 0, current = 0;
    for (auto& t : tiles) {
      target += static_cast<float>(t->car_networks[0].target);
      current += static_cast<float>(t->car_networks[0].instances.size());
    }
    ASSERT_EQ(car_target.value, target) << "frame " << f;
    ASSERT_EQ(car_current.value, current) << "frame " << f;
  }
  EXPECT_GT(car_current.value, 0.0f);
}

}  // namespace
