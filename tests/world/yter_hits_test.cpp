#include <gtest/gtest.h>

#include <cmath>

#include "world/yter_counters.h"
#include "world/yter_hits.h"

TEST(yter_hits, deck_velocity_of_a_turning_vessel_grows_with_distance_from_its_origin)
{
  yter_vessel v;
  v.position[0] = 100.0f;
  v.position[1] = 2.0f;
  v.position[2] = -50.0f;
  v.psi = 30.0f;
  v.rates[2] = 0.1f;  // the rate that turns the deck about the vertical
  float out[3];
  yter_deck_velocity(v, v.position, out);
  EXPECT_EQ(out[0], 0.0f);
  EXPECT_EQ(out[1], 0.0f);
  EXPECT_EQ(out[2], 0.0f);
  float speed[2];
  for (int i = 0; i < 2; ++i) {
    const float d = 10.0f * static_cast<float>(i + 1);
    const float p[3] = {v.position[0] + d, v.position[1], v.position[2]};
    yter_deck_velocity(v, p, out);
    speed[i] = std::sqrt(out[0] * out[0] + out[1] * out[1] + out[2] * out[2]);
    EXPECT_NEAR(out[1], 0.0f, 1e-5f);
  }
  EXPECT_NEAR(speed[0], 1.0f, 1e-4f);
  EXPECT_NEAR(speed[1], 2.0f * speed[0], 1e-4f);
  // Linear velocity adds as it is.
  v.velocity[0] = 5.0f;
  yter_deck_velocity(v, v.position, out);
  EXPECT_EQ(out[0], 5.0f);
}

TEST(yter_hits, a_vessel_without_an_object_is_never_hit)
{
  const yter_vessel v = yter_vessel_at(0);
  float p[3] = {7, 7, 7}, n[3] = {7, 7, 7}, vel[3] = {7, 7, 7};
  std::int32_t surface = 9;
  EXPECT_EQ(hit_one_obj(v, 0.0, 0.0, 0.0, p, n, vel, &surface), 0);
  EXPECT_EQ(p[0], 7.0f);
  EXPECT_EQ(surface, 9);
  EXPECT_EQ(yter_vessel_at(-1).obj, nullptr);
  EXPECT_EQ(yter_vessel_at(1000).obj, nullptr);
}

// Nodes are culled by their cubes; one that holds the probe is counted
// with its objects, and its children are visited.
TEST(yter_hits, object_search_culls_nodes_by_their_cubes)
{
  scene_objct_struct second{nullptr, nullptr, 1, 2, 3, 0, 0, 0, 0};
  scene_objct_struct first{&second, nullptr, 1, 2, 3, 0, 0, 0, 0};
  using node = REN_quadtree<scene_objct_traits>::Node;
  node far_kid{{}, {5000.0f, 0.0f, 5000.0f, 100.0f, -1.0f}, &first};
  node near_kid{{}, {10.0f, 0.0f, 10.0f, 50.0f, -1.0f}, &first};
  node root{{&far_kid, nullptr, &near_kid, nullptr}, {0.0f, 0.0f, 0.0f, 10000.0f, -1.0f}, nullptr};
  struct row {
    float x, z, bottom, top, buckets, objects;
  } rows[] = {
      {20.0f, 20.0f, -100.0f, 100.0f, 1, 2},      // in the near child only
      {5050.0f, 5050.0f, -100.0f, 100.0f, 1, 2},  // in the far child only
      {60.0f, 10.0f, -100.0f, 100.0f, 0, 0},      // exactly on the near cube's edge: outside
      {20.0f, 20.0f, 60.0f, 100.0f, 0, 0},        // window above the near cube
      {20.0f, 20.0f, 5.0f, 5.0f, 1, 0},           // an empty window tests no object
  };
  for (const row& r : rows) {
    yter_count_flush();
    const float buckets0 = yter_count_value(yter_count_buckets), objects0 = yter_count_value(yter_count_objects);
    object_ytest s;
    s.probe_x = r.x;
    s.probe_z = r.z;
    s.window_bottom = r.bottom;
    s.window_top = r.top;
    iterate_cull_node(&root, s);
    yter_count_flush();
    EXPECT_EQ(yter_count_value(yter_count_buckets) - buckets0, r.buckets) << r.x << ',' << r.bottom;
    EXPECT_EQ(yter_count_value(yter_count_objects) - objects0, r.objects) << r.x << ',' << r.bottom;
    EXPECT_EQ(s.hit, 0);  // objects with no moving hard surfaces
  }
}
