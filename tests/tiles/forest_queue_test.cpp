// Forest and autogen queue: definitions chosen by the terrain's slope,
// excluded forests pruned, and the layers and groups of the three bands.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "ogl/ogl_xdl.h"
#include "render/reno.h"
#include "scenery/ren_inflatable_jobs.h"
#include "shell/shared_constants.h"
#include "shell/shell_globals.h"
#include "tiles/placed_tiles.h"

namespace {

// Turns a fraction of the tile's width or height into the 32-bit form used by placements: 0 stays
// 0, 0.5 becomes 2147483647 and 1 becomes the largest value. The fraction must lie from 0 to 1,
// since a result outside the type's range has no defined conversion.
constexpr std::uint32_t frac(double f) { return static_cast<std::uint32_t>(f * 4294967295.0); }

// The tile at 45 N 10 E with a terrain mesh: flat west of x = -20 km,
// rising 45 degrees eastward up to x = 20 km, and nothing east of that.
class forest_tile : public ::testing::Test {
 protected:
  forest_tile()
  {
    t.place(test_region_frame(), 10, 45, 1, 1);
    // The mesh reaches one unit past the tile on its outer sides, so points right on the tile's
    // border are not on the border of the mesh.
    const float x0 = t.extent[0] - 1, z0 = t.extent[4] - 1, z1 = t.extent[5] + 1;
    t.ytest_terrain.reset(5, t.extent[0] - 1, -1000, z0, t.extent[1] + 1, 1000, z1);
    square(x0, -20000, z0, z1, 0.0f);
    square(-20000, 20000, z0, z1, 1.0f);
    // Filling the whole table makes a random pick the same whichever entry is read. It is a
    // global, so the destructor sets it back to 0 for other tests.
    std::fill(std::begin(randrat), std::end(randrat), 0.75f);
    reno.draw_for_05 = 3;
  }
  ~forest_tile() override { std::fill(std::begin(randrat), std::end(randrat), 0.0f); }

  // Two clockwise triangles over [xa, xb] x [za, zb] on y = slope * x.
  void square(float xa, float xb, float za, float zb, float slope)
  {
    // The slope passes through the origin and does not join the flat part at x = -20000. That is
    // harmless here, as the tests depend on the direction of the ground and not on its height.
    const float abc[9] = {xa, slope * xa, za, xb, slope * xb, za, xa, slope * xa, zb};
    const float bdc[9] = {xb, slope * xb, za, xb, slope * xb, zb, xa, slope * xa, zb};
    t.ytest_terrain.add_tri(abc, 1, 5);
    t.ytest_terrain.add_tri(bdc, 1, 5);
  }

  std::vector<std::string> group_names() const
  {
    std::vector<std::string> out;
    for (const auto& g : t.groups) out.push_back(g->name);
    return out;
  }
  const REN_inflatablegroup* group(const std::string& name) const
  {
    for (const auto& g : t.groups)
      if (g->name == name) return g.get();
    // Callers have to check for null, which means that no group of this name was queued. The tile
    // keeps ownership of a group that is found.
    return nullptr;
  }

  REN_degree t;
};

// Slope limits: flat ground only (normal x at least -0.1); steep
// east-rising ground only (normal x at most -0.5).
void limits(AG_entity& flat, AG_entity& steep)
{
  // Flat ground has a normal x of 0 and passes the first limit. Ground rising 45 degrees to the
  // east has about -0.71, which fails the first and passes the second.
  flat.slope_min[0] = -0.1f;
  steep.slope_max[0] = -0.5f;
}

TEST_F(forest_tile, AutogenDefinitionsAreChosenBySlope)
{
  AG_point p[4];
  limits(p[1], p[2]);        // p[0] takes any slope
  p[3].slope_max[0] = -0.5f;  // a second steep-only definition
  for (AG_point& d : p) t.ag_point_defs.push_back(&d);
  AG_block b[3];
  limits(b[1], b[2]);
  for (AG_block& d : b) t.ag_block_defs.push_back(&d);

  // Longitude fractions: 0.1 is on the flat, 0.5 on the slope, 0.9 off the
  // mesh. With every table value 0.75, two admitted candidates give the
  // second.
  struct row {
    const char* what;
    double lon_f;
    std::uint16_t first, end;
    std::uint16_t chosen;
  } rows[] = {
      {"flat: any and flat admitted", 0.1, 0, 3, 1}, {"slope: any and steep admitted", 0.5, 0, 3, 2},
      {"slope: steep alone admitted", 0.5, 1, 3, 2}, {"one candidate kept whatever the slope", 0.5, 1, 2, 1},
      {"empty range left alone", 0.5, 2, 2, 2},      {"none admitted keeps the first", 0.1, 2, 4, 2},
      {"no ground under it", 0.9, 0, 3, 0},
  };
  int cell = 0;
  for (const row& r : rows) {
    // Each row gets a cell of its own, so its result can be read back by the same count
    // afterwards. The latitude fraction comes first and the longitude second.
    t.ag_point_cells[cell++].push_back(ag_point_placement{r.first, r.end, 0.0f, frac(0.5), frac(r.lon_f)});
  }
  // A block on the slope, by the mean of its vertices, and one without any.
  t.ag_block_cells[40].push_back(REN_ag_poly{0, 3, 0, {frac(0.45), frac(0.4), frac(0.55), frac(0.6)}, {}});
  // Without vertices there is no mean position to test, so this block must keep its first
  // definition.
  t.ag_block_cells[41].push_back(REN_ag_poly{0, 3, 0, {}, {}});
  t.queue_forests_ag();

  cell = 0;
  for (const row& r : rows) {
    const ag_point_placement& p = t.ag_point_cells[cell++][0];
    // The choice is written back into def_first while def_end stays. On the flat, definitions 0
    // and 1 of the range 0 to 3 are admitted, and 0.75 of two candidates is 1.5, which picks the
    // second, definition 1.
    EXPECT_EQ(p.def_first, r.chosen) << r.what;
    EXPECT_EQ(p.def_end, r.end) << r.what;
  }
  // The two vertices average to 0.5 in both directions, which is on the slope. Blocks 0 and 2 are
  // admitted there and the second of them is taken.
  EXPECT_EQ(t.ag_block_cells[40][0].def_first, 2);
  EXPECT_EQ(t.ag_block_cells[41][0].def_first, 0);
}

TEST_F(forest_tile, ExcludedAndEmptyForestsArePruned)
{
  // Builds a rectangular outline from two opposite corners. The exclusions are given as groups of
  // four values, the low corner followed by the high one.
  auto forest = [](std::uint16_t id, std::uint32_t x0, std::uint32_t z0, std::uint32_t x1, std::uint32_t z1,
                   std::vector<std::uint32_t> excl) {
    return forest_placement{id, 0, {{x0, z0, x1, z0, x1, z1, x0, z1}}, std::move(excl)};
  };
  const std::uint32_t k = 1000;
  t.forest_placements.push_back(
      forest(0, 10 * k, 10 * k, 20 * k, 20 * k, {5 * k, 5 * k, 20 * k, 20 * k}));  // covered, edges included
  t.forest_placements.push_back(
      forest(1, 10 * k, 10 * k, 20 * k, 20 * k, {30 * k, 30 * k, 40 * k, 40 * k, 15 * k, 0, 25 * k, 50 * k}));
  t.forest_placements.push_back(forest(2, 10 * k, 10 * k, 10 * k, 20 * k, {}));  // one longitude only
  t.forest_placements.push_back(
      forest(3, 10 * k, 10 * k, 20 * k, 20 * k, {20 * k, 10 * k, 30 * k, 20 * k}));  // touches only
  t.queue_forests_ag();

  ASSERT_EQ(t.forest_placements.size(), 2u);
  // A pruned entry is replaced by the last one, so the order of placements is not kept. Removing
  // forest 0 leaves 3, 1, 2 and removing forest 2 then leaves 3, 1.
  EXPECT_EQ(t.forest_placements[0].def_index, 3) << "the last placement took the first's place";
  EXPECT_EQ(t.forest_placements[1].def_index, 1);
  // A rectangle that shares a border with the forest takes nothing from it, so it is dropped from
  // the list while the forest stays whole.
  EXPECT_TRUE(t.forest_placements[0].exclusions.empty());
  // The exclusion from 30k to 40k lies clear of the forest and is dropped too. The other covers
  // its half from 15k on and has to stay for later use.
  EXPECT_EQ(t.forest_placements[1].exclusions, (std::vector<std::uint32_t>{15 * k, 0, 25 * k, 50 * k}));
  EXPECT_TRUE(t.groups.empty()) << "no definitions: no groups";
}

TEST_F(forest_tile, BandGroupsFollowTheForestSetting)
{
  struct row {
    int setting;
    bool with_forests;
    std::vector<std::string> groups;
    // Expected outer radii of the three bands; 0 stands for a group that must not exist. The last
    // band does not fall below 10000 in these rows, because it also carries the autogen objects.
    float r1, r2, r3;
  } rows[] = {
      {3, true, {"forests1", "forests2", "forests3_ag"}, 2000, 5000, 10000},
      {5, true, {"forests1", "forests2", "forests3_ag"}, 10000, 13000, 18000},
      {1, true, {"forests3_ag"}, 0, 0, 10000},  // outer band 5000 is raised
      {0, true, {"forests3_ag"}, 0, 0, 10000},
      {3, false, {"forests3_ag"}, 0, 0, 10000},
  };
  for (const row& r : rows) {
    // A new tile for each row, so the groups of one setting do not mix with those of the next.
    REN_degree tile;
    tile.place(test_region_frame(), 10, 45, 1, 1);
    reno.draw_for_05 = r.setting;
    forest_info_struct f;
    AG_point p;
    if (r.with_forests) tile.forest_defs.push_back(f);
    tile.ag_point_defs.push_back(&p);
    tile.queue_forests_ag();
    std::vector<std::string> names;
    for (const auto& g : tile.groups) names.push_back(g->name);
    EXPECT_EQ(names, r.groups) << "setting " << r.setting;
    for (const auto& g : tile.groups) {
      const float want = g->name == "forests1" ? r.r1 : g->name == "forests2" ? r.r2 : r.r3;
      EXPECT_EQ(g->radius, want) << g->name << " at setting " << r.setting;
      EXPECT_EQ(g->size, 32);
      EXPECT_EQ(g->keep_for_map, 0);
      EXPECT_EQ(g->non_indexed, g->name == "forests3_ag" ? 0 : 1);
      // The group is a grid of 32 by 32 jobs, asked for by column and then row. Two different
      // numbers are used so that swapped indices would be noticed.
      const REN_inflatable* j = g->job(7, 30);
      ASSERT_NE(j, nullptr);
      EXPECT_EQ(j->col, 7);
      EXPECT_EQ(j->row, 30);
      if (g->name == "forests3_ag") {
        // The third band has its own kind of job, as it draws autogen along with the trees. The
        // two inner bands hold plain forest jobs told apart by tree_kind.
        ASSERT_NE(dynamic_cast<const REN_inflatable_ag*>(j), nullptr);
        EXPECT_EQ(dynamic_cast<const REN_inflatable_ag*>(j)->tree_kind, 3);
      } else {
        EXPECT_EQ(dynamic_cast<const REN_inflatable_forests*>(j)->tree_kind, g->name == "forests1" ? 1 : 2);
      }
    }
  }
}

TEST_F(forest_tile, LayersAreSharedAndEachGroupGetsThemOnce)
{
  // These addresses are made up and must not be read through. That works as long as queueing just
  // compares and stores the pointers, so code that looks inside a texture or stream at this stage
  // would crash this test.
  TEX_obj* const pine = reinterpret_cast<TEX_obj*>(0x1000);
  TEX_obj* const oak = reinterpret_cast<TEX_obj*>(0x2000);
  TEX_obj* const bark = reinterpret_cast<TEX_obj*>(0x3000);
  OGL_vertex_stream* const stream = reinterpret_cast<OGL_vertex_stream*>(0x4000);
  auto def = [](TEX_obj* tex, OGL_vertex_stream* s) {
    forest_info_struct f;
    f.texture = tex;
    f.instance_stream = s;
    return f;
  };
  // Three definitions but two different draw states: the first two agree in texture and lack a
  // stream, so they must end up with the same layer.
  t.forest_defs = {def(pine, nullptr), def(pine, nullptr), def(oak, stream)};
  REN_facade shed, barn;
  shed.wall_shader.base_tex = bark;
  barn.wall_shader.base_tex = oak;
  AG_point town;
  town.layer = 1940;
  town.shader.base_tex = bark;
  town.forest.texture = pine;  // the same state as the first forest's layer
  town.facades.emplace_back(&shed);
  town.facades.emplace_back(&barn);
  t.ag_point_defs.push_back(&town);
  t.queue_forests_ag();

  ASSERT_EQ(t.forest_layers.size(), 3u);
  EXPECT_EQ(t.forest_layers[0], t.forest_layers[1]);
  EXPECT_NE(t.forest_layers[0], t.forest_layers[2]);
  EXPECT_EQ(t.forest_layers[0]->layer_num, 1960);
  // An instance stream in the definition is what selects the instanced draw function.
  EXPECT_EQ(t.forest_layers[2]->draw_func, &xdl_draw_instanced);
  EXPECT_NE(t.forest_layers[0]->draw_func, &xdl_draw_instanced);

  const ag_layer_t& tri = t.ag_point_layers.at(0);
  EXPECT_EQ(tri.base_layer->layer_num, 1940);
  EXPECT_EQ(tri.tree_layer, t.forest_layers[0]);
  ASSERT_NE(tri.facade_layer, nullptr);
  // The facades do not take the 1940 of their autogen point but are drawn at 1960, the same number
  // as the forests.
  EXPECT_EQ(tri.facade_layer->layer_num, 1960);

  const std::set<REN_layer*> forest_set{t.forest_layers[0], t.forest_layers[2]};
  const REN_inflatablegroup* g1 = group("forests1");
  ASSERT_NE(g1, nullptr);
  EXPECT_EQ(std::set<REN_layer*>(g1->layers.begin(), g1->layers.end()), forest_set);
  // Together with the equal sets this rules out duplicates: the layer shared by two definitions is
  // listed once.
  EXPECT_EQ(g1->layers.size(), 2u);
  EXPECT_EQ(g1->layer_flags, std::vector<int>(2, 0));
  const REN_inflatablegroup* g3 = group("forests3_ag");
  ASSERT_NE(g3, nullptr);
  // Forest layers, the base layer and the two facade layers, once each.
  EXPECT_EQ(g3->layers.size(), 5u);
  // The five are pine, oak with a stream, the bark base at 1940, the shed's bark at 1960 and the
  // barn's oak without a stream. The town's trees reuse the pine layer, and equal textures still
  // make separate layers when the number or the stream differs.
  EXPECT_EQ(std::set<REN_layer*>(g3->layers.begin(), g3->layers.end()).size(), 5u);
  // Sorted by pointer value, so the order says nothing about the order of drawing.
  EXPECT_TRUE(std::is_sorted(g3->layers.begin(), g3->layers.end()));
  // Layers carry flag 1 in the autogen band and 0 in the pure forest band above, even where both
  // groups hold the same layer.
  EXPECT_EQ(g3->layer_flags, std::vector<int>(5, 1));
}

}  // namespace
