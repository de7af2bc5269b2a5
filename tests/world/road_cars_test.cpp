// Cars on road pieces: where a car is along its piece at a moment, how it
// faces, and how it sits on the terrain.
#include "world/road_cars.h"

#include <cmath>
#include <cstdint>

#include "sim/xtim.h"
#include "support/gl_test_context.h"
#include "world/probe_tile.h"
#include "world/scene_layers.h"
#include "world/scene_tile.h"

namespace {

// Checks where road_car_place puts a car for a given time, first on bare road pieces and then over
// a terrain grid, and which cars a whole layer walk places. The cars come from car_on, which gives
// them the same time window, 10 to 20, so a time of 15 is halfway along. Heading 0 faces -z and 90
// faces +x. Draped cars also keep the triangle they were found on, which the tests read to see
// whether a terrain lookup took place.
const float rise_deg = static_cast<float>(std::atan(0.1) * 57.29577951308232);

// The car keeps the point pointers, not copies, so the arrays must outlive it. Which inner points
// are null picks the shape: both null gives a line from a to d, only c null a quadratic with
// control point b, and neither null a cubic.
scene_drive_struct car_on(const float* a, const float* b, const float* c, const float* d, float lateral = 0.0f)
{
  scene_drive_struct car{};
  car.pts[0] = a;
  car.pts[1] = b;
  car.pts[2] = c;
  car.pts[3] = d;
  car.lateral = lateral;
  car.t_start = 10.0f;
  car.t_end = 20.0f;
  return car;
}

TEST(road_cars, CarsAdvanceAlongLinesAndCurves)
{
  const float origin[3] = {0, 0, 0}, north[3] = {0, 0, -100}, east[3] = {100, 0, 0}, up_north[3] = {0, 10, -100};
  const float corner[3] = {100, 0, -100}, c1[3] = {0, 0, -50}, c2[3] = {50, 0, -100};
  // Curve rows follow the Bezier weights at one half. The quadratic has 1/4, 1/2, 1/4: x is 100/4
  // = 25 and z is -100/2 - 100/4 = -75. The cubic has 1/8, 3/8, 3/8, 1/8: x is 18.75 + 12.5 =
  // 31.25. Both are symmetric, so the heading there is 45.
  struct row {
    const char* name;
    scene_drive_struct car;
    float now;
    float x, y, z, heading, pitch;
  } rows[] = {
      {"north, halfway", car_on(origin, nullptr, nullptr, north), 15, 0, 0, -50, 0, 0},
      {"east, halfway", car_on(origin, nullptr, nullptr, east), 15, 50, 0, 0, 90, 0},
      {"before its start", car_on(origin, nullptr, nullptr, north), 5, 0, 0, 0, 0, 0},
      {"after its end", car_on(origin, nullptr, nullptr, north), 25, 0, 0, -100, 0, 0},
      {"climbing", car_on(origin, nullptr, nullptr, up_north), 20, 0, 10, -100, 0, rise_deg},
      {"keeping right", car_on(origin, nullptr, nullptr, north, 3), 15, 3, 0, -50, 0, 0},
      {"quadratic", car_on(origin, north, nullptr, corner), 15, 25, 0, -75, 45, 0},
      {"cubic", car_on(origin, c1, c2, corner), 15, 31.25f, 0, -68.75f, 45, 0},
  };
  for (row& r : rows) {
    // With no terrain passed, height and pitch come from the piece alone and roll stays exactly 0.
    const road_car_spot s = road_car_place(r.car, r.now, nullptr);
    EXPECT_NEAR(s.pos[0], r.x, 1e-3f) << r.name;
    EXPECT_NEAR(s.pos[1], r.y, 1e-3f) << r.name;
    EXPECT_NEAR(s.pos[2], r.z, 1e-3f) << r.name;
    EXPECT_NEAR(s.heading, r.heading, 1e-3f) << r.name;
    EXPECT_NEAR(s.pitch, r.pitch, 1e-3f) << r.name;
    EXPECT_EQ(s.roll, 0.0f) << r.name;
    EXPECT_FALSE(s.draped) << r.name;
  }

  scene_drive_struct still = car_on(origin, nullptr, nullptr, north);
  // Equal start and end times would make the fraction along the piece a division by zero; the car
  // is expected at the middle even though the time asked for is before its start.
  still.t_end = still.t_start;
  EXPECT_NEAR(road_car_place(still, 0.0f, nullptr).pos[2], -50.0f, 1e-3f) << "no time window: the middle";
}

TEST(road_cars, DrapedCarsSitOnTheTerrainUnderThem)
{
  probe_tile ground;
  // The ground height is 5 + 0.1x, so it is 6 under the northbound car at x = 10, and its slope
  // angle is rise_deg.
  ground.ground(ground.tile.ytest_terrain, 5.0f, probe_tile::word(1), 0.1f);  // rises toward +x
  static obj_mod_struct car_obj;
  // The lowest bit of the object pointer marks a car as draped; road_car_object must strip it to
  // give back the real address.
  obj_mod_struct* draped = reinterpret_cast<obj_mod_struct*>(reinterpret_cast<std::uintptr_t>(&car_obj) | 1u);

  const float a[3] = {10, 0, 0}, b[3] = {10, 0, -100}, c[3] = {-100, 0, 20}, d[3] = {100, 0, 20};
  scene_drive_struct north = car_on(a, nullptr, nullptr, b);
  north.obj = draped;
  road_car_spot s = road_car_place(north, 15, &ground.tile.ytest_terrain);
  ASSERT_TRUE(s.draped);
  EXPECT_NEAR(s.pos[1], 6.0f, 1e-3f);
  EXPECT_NEAR(s.pitch, 0.0f, 1e-3f);
  EXPECT_NEAR(s.roll, -rise_deg, 1e-2f) << "the ground rises to the right";
  EXPECT_NE(north.cached_tri, nullptr);
  EXPECT_EQ(road_car_object(north), &car_obj);

  scene_drive_struct east = car_on(c, nullptr, nullptr, d);
  east.obj = draped;
  // The two ground triangles meet along x + z = 0. At time 10 the car is at (-100, 20), on one
  // side, and at time 20 at (100, 20), on the other, so the triangle cached by the first call no
  // longer fits the second.
  const REN_ytest_tri* seen[2];
  for (int i = 0; i < 2; ++i) {
    s = road_car_place(east, i == 0 ? 10.0f : 20.0f, &ground.tile.ytest_terrain);
    ASSERT_TRUE(s.draped);
    EXPECT_NEAR(s.pos[1], 5.0f + 0.1f * s.pos[0], 1e-3f);
    EXPECT_NEAR(s.pitch, rise_deg, 1e-2f) << "the ground rises ahead";
    EXPECT_NEAR(s.roll, 0.0f, 1e-2f);
    seen[i] = east.cached_tri;
  }
  EXPECT_NE(seen[0], seen[1]) << "moving off its triangle finds the next one";

  // The grid ends at x = 10000, so this piece lies wholly outside it.
  const float far_a[3] = {20000, 7, 0}, far_b[3] = {20000, 7, -100};
  scene_drive_struct off_tile = car_on(far_a, nullptr, nullptr, far_b);
  off_tile.obj = draped;
  s = road_car_place(off_tile, 15, &ground.tile.ytest_terrain);
  EXPECT_FALSE(s.draped);
  EXPECT_EQ(s.pos[1], 7.0f) << "outside the terrain the road's height stays";
}

class road_cars_walk : public gl_test {};

TEST_F(road_cars_walk, OnlyVisibleCarsWithinReachArePlaced)
{
  scene_tile s;
  probe_tile ground;
  // The copy shares its root node with the probe tile, which owns the nodes and triangles; ground
  // must therefore stay alive while the scene is drawn. The triangles are then added through the
  // copy.
  s.tile.ytest_terrain = ground.tile.ytest_terrain;
  ground.ground(s.tile.ytest_terrain, 5.0f, probe_tile::word(1));
  REN_layer& l = s.layer(1970);
  auto* root = s.node(l.cars, 0, 0, 0, 1e6f);
  obj_mod_struct& car_obj = s.object(2, {1000});
  obj_mod_struct* draped = reinterpret_cast<obj_mod_struct*>(reinterpret_cast<std::uintptr_t>(&car_obj) | 1u);

  const float ahead[2][3] = {{0, 0, -50}, {0, 0, -150}};
  const float behind[2][3] = {{0, 0, 50}, {0, 0, 150}};
  const float beyond[2][3] = {{0, 0, -19950}, {0, 0, -19960}};
  scene_drive_struct cars[3] = {car_on(ahead[0], nullptr, nullptr, ahead[1]),
                                car_on(behind[0], nullptr, nullptr, behind[1]),
                                car_on(beyond[0], nullptr, nullptr, beyond[1])};
  // Each centre is the midpoint of its piece, matching the points above; the walk is given these
  // bounds along with the radius.
  const float centres[3] = {-100, 100, -19955};
  for (int i = 0; i < 3; ++i) {
    cars[i].obj = draped;
    cars[i].centre[2] = centres[i];
    cars[i].radius = 50.0f;  // reaches 20005 m for the last: beyond "cars/lod_min"
    // Each car is pushed at the head of the node's list, so the walk meets them in reverse order.
    cars[i].next = root->items;
    root->items = &cars[i];
  }
  // The counters are globals, so they are cleared to count this walk alone.
  g_num_car_test.value = g_num_car_drape.value = 0.0f;
  xtim.total_running_time = 15.0f;
  set_lod_bias(1.0f);
  plot_group_layers(0, &s.region, 0, 2000, 0, 0, 0, &s.cam);

  // All three cars are tested but only the one ahead is draped; the null cached triangles below
  // show that the other two were dropped before any terrain lookup.
  EXPECT_EQ(g_num_car_test.value, 3.0f);
  EXPECT_EQ(g_num_car_drape.value, 1.0f);
  EXPECT_NE(cars[0].cached_tri, nullptr);
  EXPECT_EQ(cars[1].cached_tri, nullptr);
  EXPECT_EQ(cars[2].cached_tri, nullptr);
  EXPECT_TRUE(scene_tile::state_of(l).calls.empty()) << "cars go to the instance stream, not the layer's state";
}

}  // namespace
