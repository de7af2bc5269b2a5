// Cars on the road network: placing a car part way along a chain, its
// timing, going on through a junction of its level and lane, and the end
// of the road.
#include <gtest/gtest.h>

#include <map>

#include "obj/obj_registry.h"
#include "scenery/road_network.h"
#include "render/reno.h"
#include "shell/fixed_tables.h"
#include "utl/lazy_mempool.h"

namespace {

RoadDef_t two_lane_def()
{
  RoadDef_t d;
  RoadDef_t::RoadType& t = d.road_types[1];
  t.cars.push_back({2.0f, 10.0f, 0, 0.5f, 0, 0});  // forward, 10 m/s
  t.cars.push_back({-2.0f, 10.0f, 1, 0.5f, 0, 0});  // reverse
  d.road_types[2] = t;
  d.car_types.resize(1);
  return d;
}

struct network {
  road_grid g;
  road_chain* in;
  road_chain* ahead;
  road_chain* side;
  network()
  {
    // West to a crossing at the origin, on east, and a side road north.
    const float w[3] = {-100, 0, 0}, o[3] = {0, 0, 0}, e[3] = {100, 0, 0}, n[3] = {0, 0, -100};
    in = g.AddSimpleSegment(1, 1, 2, w, o, false);
    ahead = g.AddSimpleSegment(1, 2, 3, o, e, false);
    side = g.AddSimpleSegment(2, 2, 4, o, n, false);
    g.ProcessChains(-1000, 1000, -1000, 1000);
  }
};

class road_cars : public ::testing::Test {
 protected:
  void SetUp() override
  {
    MACIBM_fill_randrat();
    obj.sphere[3] = 2;
    tree.traits.pool = &pool;
    tree.bounds = key_box{-5000, -5000, 5000, 5000};
  }
  void TearDown() override
  {
    for (auto& [t, c] : schedule) {
      REN_car_remove_from_tree(c, tree);
      REN_car_delete(c);
    }
  }
  REN_car_instance* place(const RoadDef_t& d, road_chain* c, int lane, float frac, float offset, float now)
  {
    auto* car = new REN_car_instance(&obj);
    car->chain = c;
    car->type = &d.road_types.at(c->type);
    car->spec_index = lane;
    car->backwards = d.road_types.at(c->type).cars[static_cast<std::size_t>(lane)].reverse;
    EXPECT_EQ(REN_car_do_navigation(0, 0, now, frac, offset, car, schedule, tree, d, 0), 0);
    return car;
  }
  obj_mod_struct obj;
  std::multimap<float, REN_car_instance*> schedule;
  UTL_lazy_mempool pool{32768};
  REN_quadtree<scene_drive_traits> tree;
};

TEST_F(road_cars, PlacedPartWayWithItsTiming)
{
  const RoadDef_t d = two_lane_def();
  network net;
  REN_car_instance* car = place(d, net.in, 0, 0.25f, 0, 100);
  EXPECT_EQ(car->segment, 0);
  EXPECT_FLOAT_EQ(car->rec->t_start, 100 - 2.5f);  // a quarter of 10 s done
  EXPECT_FLOAT_EQ(car->rec->t_end, 100 + 7.5f);
  EXPECT_EQ(car->rec->pts[0], net.in->pt(0));
  EXPECT_EQ(car->rec->lateral, 2);
  EXPECT_GE(car->rec->radius, cars_min_cull.value);
  // A train car 5 m behind starts its piece half a second later.
  REN_car_instance* behind = place(d, net.in, 0, 0, -5, 100);
  EXPECT_FLOAT_EQ(behind->rec->t_start, 100.5f);
  // The reverse lane drives from the last point, on the left.
  REN_car_instance* back = place(d, net.in, 1, 0, 0, 100);
  EXPECT_EQ(back->rec->pts[0], net.in->pt(1));
  EXPECT_EQ(back->rec->lateral, 2);
}

TEST_F(road_cars, GoesOnThroughTheJunctionAndEndsAtTheRoadsEnd)
{
  const RoadDef_t d = two_lane_def();
  network net;
  REN_car_instance* car = place(d, net.in, 0, 0.5f, 0, 0);
  float now = car->rec->t_end;
  const float misses = cars_rebucket_cache_miss.value, hits = cars_rebucket_cache_hit.value;
  ASSERT_EQ(REN_car_do_navigation(0, 0, now, 0, 0, car, schedule, tree, d, 1), 0);
  // Straight on scores above the turn for a car of this speed; both offer
  // a forward lane, so only the draw could choose the side road.
  EXPECT_TRUE(car->chain == net.ahead || car->chain == net.side);
  EXPECT_EQ(car->backwards, 0);
  EXPECT_EQ(car->rec->pts[0], car->chain->pt(0));
  EXPECT_FLOAT_EQ(car->rec->t_end - car->rec->t_start, 10);
  EXPECT_EQ(cars_rebucket_cache_hit.value + cars_rebucket_cache_miss.value, hits + misses + 1);
  // At the far dead end there is no way on.
  now = car->rec->t_end;
  const float dead = cars_dead_end.value;
  EXPECT_EQ(REN_car_do_navigation(0, 0, now, 0, 0, car, schedule, tree, d, 1), 1);
  EXPECT_EQ(cars_dead_end.value, dead + 1);
  EXPECT_TRUE(schedule.empty());
  EXPECT_EQ(tree.root, nullptr);
  REN_car_delete(car);
}

TEST_F(road_cars, FarCarsLeave)
{
  const RoadDef_t d = two_lane_def();
  network net;
  REN_car_instance* car = place(d, net.in, 0, 0.5f, 0, 0);
  const float before = cars_out_of_bounds.value;
  EXPECT_EQ(REN_car_do_navigation(60000, 0, 1, 0, 0, car, schedule, tree, d, 1), 1);
  EXPECT_EQ(cars_out_of_bounds.value, before + 1);
  EXPECT_TRUE(schedule.empty());
  REN_car_delete(car);
}

TEST_F(road_cars, CapacityFollowsTheTrafficLevel)
{
  const RoadDef_t d = two_lane_def();
  road_chain c;
  c.type = 1;
  c.pts = {0, 0, 0, 1000, 0, 0};
  const int saved = reno.draw_cars_05;
  const struct {
    int level;
    float factor, expected;
  } cases[] = {{0, 1, 0}, {1, 1, 30}, {5, 1, 100}, {5, 2, 200}};
  for (const auto& k : cases) {
    reno.draw_cars_05 = k.level;
    cars_density_factor.value = k.factor;
    EXPECT_NEAR(CalcCapacity(c, d), k.expected, 1e-3f) << k.level;
    EXPECT_NEAR(CalcCapacity(c, d.road_types.at(1).cars[0]), k.expected / 2, 1e-3f) << k.level;
  }
  reno.draw_cars_05 = saved;
  cars_density_factor.value = 1;
}

}  // namespace
