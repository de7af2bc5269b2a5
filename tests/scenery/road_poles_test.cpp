// Power-line poles: the spacing that follows the terrain's span under a
// shape segment, and the poles a long line gets when its network is laid
// onto the terrain.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "scenery/road_network.h"
#include "scenery/road_poles.h"
#include "tiles/ren_ytest.h"
#include "utl/lazy_mempool.h"

namespace {

TEST(PoleSpacing, FollowsTheSpanOfTheTerrain)
{
  const struct {
    float span, spacing;
  } rows[] = {{0, 1000}, {10, 1000}, {20, 1000}, {60, 600}, {100, 200}, {150, 200}};
  for (const auto& r : rows) EXPECT_FLOAT_EQ(road_pole_spacing(r.span, 1000, 200), r.spacing) << r.span;
  EXPECT_FLOAT_EQ(road_pole_spacing(60, 200, 1000), 600) << "the tunables may be given either way round";
}

// A straight power line 5 km east from the origin over ground rising by
// slope metres per metre, on a mesh of 100 m cells.
class PowerLine : public ::testing::Test {
 protected:
  static constexpr float length = 5000, cell = 100;
  static float ground(float x, float slope) { return 10 + slope * x; }

  std::vector<float> poles(float slope)
  {
    UTL_lazy_mempool pool{lazy_mempool_chunk_size};
    REN_ytest_buckets mesh{&pool, nullptr};
    mesh.reset(7, -cell, -100, -2 * cell, length + cell, 1000, 2 * cell);
    for (float x = -cell; x < length + cell; x += cell)
      for (float z = -2 * cell; z < 2 * cell; z += cell) {
        const float x1 = x + cell, z1 = z + cell;
        const float a[9] = {x, ground(x, slope), z, x1, ground(x1, slope), z, x, ground(x, slope), z1};
        const float b[9] = {x1, ground(x1, slope), z, x1, ground(x1, slope), z1, x, ground(x, slope), z1};
        mesh.add_tri(a, 1, 5);
        mesh.add_tri(b, 1, 5);
      }
    RoadDef_t defs;
    defs.road_types[30].wires.resize(1);
    RoadDef_t::RoadDrape& v = defs.virtual_types[200];
    v.mode = 1;
    v.real_types = {30};
    v.half_left = v.half_right = 7;
    road_grid g;
    const float from[3] = {0, 0, 0}, to[3] = {length, 0, 0};
    g.AddSimpleSegment(200, 1, 2, from, to, false);
    g.ProcessChains(-1000, length + 1000, -1000, 1000);
    g.ProcessChainsDraped(defs, &mesh, nullptr);
    std::vector<float> out;
    int chains = 0;
    for (int k = 0; k < road_cell_count; ++k)
      for (const road_chain* c = g.first(k); c != nullptr; c = c->next) {
        ++chains;
        EXPECT_EQ(c->type, 30) << "built as the real type";
        EXPECT_EQ(c->pt_flags.size(), c->pts.size() / 3);
        out = c->pts;
      }
    EXPECT_EQ(chains, 1);
    return out;
  }
};

TEST_F(PowerLine, ALongLineGetsPolesAtTheSpacingOfItsTerrain)
{
  const struct {
    float slope;
    int between;  // poles between the two ends: the spacing's count less one
  } rows[] = {
      {0, 4},       // flat: 1000 m
      {0.012f, 7},  // a 60 m span: 600 m, 8 spans in 5 km
      {0.05f, 24},  // a 250 m span, steep: 200 m
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.slope);
    const std::vector<float> p = poles(r.slope);
    ASSERT_EQ(p.size(), 3u * static_cast<unsigned>(r.between + 2));
    EXPECT_NEAR(p[0], 0, 1e-3f);
    EXPECT_NEAR(p[p.size() - 3], length, 1e-2f);
    const int k = r.between + 1;
    for (std::size_t q = 0; q < p.size(); q += 3) {
      EXPECT_NEAR(p[q + 1], ground(p[q], r.slope) + 1.5f, 1e-2f) << "on the ground, raised a little";
      EXPECT_NEAR(p[q + 2], 0, 1e-3f);
      const int j = static_cast<int>(q / 3);
      if (j == 0 || j == k) continue;
      // Near the j-th k-th of the way.
      EXPECT_GE(p[q], length * (2 * j - 0.75f) / (2 * k) - 1e-2f) << j;
      EXPECT_LE(p[q], length * (2 * j + 0.75f) / (2 * k) + 1e-2f) << j;
    }
  }
}

TEST_F(PowerLine, WithoutTerrainUnderItTheLineKeepsItsPoints)
{
  road_grid g;
  RoadDef_t defs;
  defs.road_types[30].wires.resize(1);
  RoadDef_t::RoadDrape& v = defs.virtual_types[200];
  v.real_types = {30};
  v.half_left = v.half_right = 7;
  const float from[3] = {0, 0, 0}, to[3] = {length, 0, 0};
  g.AddSimpleSegment(200, 1, 2, from, to, false);
  g.ProcessChains(-1000, length + 1000, -1000, 1000);
  g.ProcessChainsDraped(defs, nullptr, nullptr);
  for (int k = 0; k < road_cell_count; ++k)
    for (const road_chain* c = g.first(k); c != nullptr; c = c->next) {
      EXPECT_EQ(c->type, 30);
      EXPECT_EQ(c->pts, (std::vector<float>{0, 0, 0, length, 0, 0}));
    }
}

}  // namespace
