// Build-job groups of a tile: which groups the queues make, and which
// cells the per-frame step builds around the viewer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "scenery/ren_inflatable_jobs.h"
#include "tiles/ren_degree.h"

namespace {

// A tile 111 km square around its frame's origin; neighbours on all sides
// unless told otherwise.
struct square_tile {
  REN_degree tile;
  explicit square_tile(bool with_neighbours = true)
  {
    const float e[6] = {-55500, 55500, 0, 0, -55500, 55500};
    std::copy(std::begin(e), std::end(e), tile.extent);
    // The tile serves as its own neighbour: a non-null pointer on each side is what lets the
    // border cells be built.
    if (with_neighbours)
      for (REN_degree*& n : tile.neighbors) n = &tile;
  }
};

std::vector<std::string> names(const REN_degree& t)
{
  std::vector<std::string> out;
  for (const auto& g : t.groups) out.push_back(g->name);
  return out;
}

// "x" for an inflated cell, "." for an idle one, rows from the north.
std::string picture(const REN_inflatablegroup& g)
{
  std::string s;
  for (int r = 0; r < g.size; ++r) {
    // job takes the column first, while the text runs row by row, so the row is the outer loop.
    for (int c = 0; c < g.size; ++c) s += g.job(c, r)->inflated ? 'x' : '.';
    s += '/';
  }
  return s;
}

TEST(TileGroups, ObjectAndAirportGroupsFillEveryCell)
{
  square_tile t;
  t.tile.queue_objects();
  t.tile.queue_airports();
  ASSERT_EQ(names(t.tile), (std::vector<std::string>{"objects", "airports"}));
  for (const auto& g : t.tile.groups) {
    EXPECT_EQ(g->size, 4);
    EXPECT_EQ(g->radius, 50000.0f);
    EXPECT_EQ(g->keep_for_map, 1);
    EXPECT_EQ(g->non_indexed, 0);
    // The list holds one null entry; it is not empty.
    ASSERT_EQ(g->layers, (std::vector<REN_layer*>{nullptr}));
    for (int c = 0; c < 4; ++c)
      for (int r = 0; r < 4; ++r) {
        ASSERT_NE(g->job(c, r), nullptr);
        EXPECT_EQ(g->job(c, r)->col, c);
        EXPECT_EQ(g->job(c, r)->row, r);
      }
  }
  EXPECT_EQ(t.tile.groups[0]->layer_flags, std::vector<int>{1});
  EXPECT_EQ(t.tile.groups[1]->layer_flags, std::vector<int>{0});
  EXPECT_EQ(dynamic_cast<REN_inflatable_airports*>(t.tile.groups[1]->job(2, 3))->tile, &t.tile);
}

TEST(TileGroups, EveryQueueInFinishOrder)
{
  // These made-up addresses serve only as distinct identities for comparing shader states; reading
  // through one would crash.
  TEX_obj* const asphalt = reinterpret_cast<TEX_obj*>(0x1000);
  TEX_obj* const brick = reinterpret_cast<TEX_obj*>(0x2000);
  TEX_obj* const sand = reinterpret_cast<TEX_obj*>(0x3000);
  square_tile t;
  // Road network 0 has two shaders with equal states and one of its own;
  // network 1 has no types.
  RoadDef_t roads;
  for (int type = 0; type < 3; ++type) roads.road_types.emplace(type, road_type_def{});
  roads.shaders.resize(3);
  roads.shaders[0].base_tex = roads.shaders[1].base_tex = asphalt;
  roads.shaders[2].base_tex = brick;
  roads.shader_offsets = {1, 1, 1};
  t.tile.road_defs.push_back(roads);
  t.tile.road_defs.emplace_back();
  t.tile.road_grids.push_back(std::make_unique<road_grid>());
  t.tile.road_grids.push_back(std::make_unique<road_grid>());
  REN_facade tower, hut;
  tower.has_roof = 1;
  tower.wall_shader.base_tex = brick;
  tower.roof_shader.base_tex = asphalt;
  hut.wall_shader.base_tex = brick;
  t.tile.facade_defs = {&tower, &hut};
  t.tile.beach_defs.resize(2);
  t.tile.beach_defs[0].shader.base_tex = t.tile.beach_defs[1].shader.base_tex = sand;
  t.tile.string_defs.resize(1);
  REN_line_paint_def stripes;
  stripes.s_center = {0.0f, 0.25f, 0.5f};
  t.tile.paint_defs = {stripes};
  REN_draped_poly_def apron;
  apron.layer = 1905;
  t.tile.draped_defs = {apron};

  t.tile.queue_roads();
  t.tile.queue_objects();
  t.tile.queue_facades();
  t.tile.queue_beaches();
  t.tile.queue_strings();
  t.tile.queue_paint();
  t.tile.queue_draped();
  t.tile.queue_airports();
  // Two road networks give a single "roads" entry: network 1 has no road types and makes no group,
  // though its car state exists and is checked below.
  ASSERT_EQ(names(t.tile), (std::vector<std::string>{"roads", "objects", "facades", "beaches", "strings", "paint",
                                                      "draped polys", "airports"}));

  const REN_inflatablegroup& r = *t.tile.groups[0];
  EXPECT_EQ(r.size, 16);
  EXPECT_EQ(r.radius, 24000.0f);
  ASSERT_EQ(r.layers.size(), 3u) << "one entry per road type";
  // Types 0 and 1 both use asphalt and so share a layer, while type 2 with brick gets its own.
  // Unlike the facade group's list, this one keeps the repeat.
  EXPECT_EQ(r.layers[0], r.layers[1]);
  EXPECT_NE(r.layers[0], r.layers[2]);
  EXPECT_EQ(r.layers[0]->layer_num, 1950);
  EXPECT_EQ(dynamic_cast<REN_inflatable_roads*>(r.job(5, 9))->network, 0);
  const REN_car_stuff& none = t.tile.car_networks.at(1);
  // -1 is neither the 0 nor the 1 that the per-frame step writes, so it marks cells that have not
  // been evaluated yet.
  EXPECT_TRUE(std::all_of(std::begin(none.cell_active), std::end(none.cell_active), [](int a) { return a == -1; }));
  EXPECT_TRUE(std::all_of(std::begin(none.cell_capacity), std::end(none.cell_capacity), [](int c) { return c == 0; }));

  const REN_inflatablegroup& f = *t.tile.groups[2];
  EXPECT_EQ(f.size, 8);
  EXPECT_EQ(f.radius, 28000.0f);
  EXPECT_EQ(t.tile.facade_roof_layers[1], t.tile.facade_wall_layers[1]) << "no roof: the wall's layer";
  EXPECT_EQ(t.tile.facade_wall_layers[0], t.tile.facade_wall_layers[1]);
  EXPECT_NE(t.tile.facade_roof_layers[0], t.tile.facade_wall_layers[0]);
  // Both walls use brick and the tower's roof asphalt, so three surfaces come down to two layers.
  EXPECT_EQ(f.layers.size(), 2u) << "each distinct layer once";
  EXPECT_EQ(f.layer_flags, std::vector<int>(2, 1));

  EXPECT_EQ(t.tile.beach_layers[0], t.tile.beach_layers[1]);
  EXPECT_EQ(t.tile.beach_layers[0]->layer_num, 25);
  EXPECT_EQ(t.tile.groups[3]->layers, std::vector<REN_layer*>{t.tile.beach_layers[0]});
  EXPECT_EQ(t.tile.groups[3]->layer_flags, std::vector<int>{0});
  EXPECT_EQ(t.tile.groups[4]->layers, std::vector<REN_layer*>{nullptr});

  ASSERT_EQ(t.tile.paint_layers.size(), 1u);
  ASSERT_EQ(t.tile.paint_layers[0].size(), 3u);
  // Each entry of s_center gets its own layer with consecutive numbers: the three stripes take
  // 1920, 1921 and 1922.
  for (int j = 0; j < 3; ++j) EXPECT_EQ(t.tile.paint_layers[0][j]->layer_num, 1920 + j);
  EXPECT_EQ(t.tile.draped_layers.at(0)->layer_num, 1905);

  // Layers run in ascending number; equal numbers keep their order.
  int last = -1;
  for (const REN_layer* l = t.tile.layers; l != nullptr; l = l->next) {
    EXPECT_LE(last, l->layer_num);
    last = l->layer_num;
  }
}

TEST(TileGroups, PerFrameBuildsNearCellsAndRemovesFarOnes)
{
  // Cells are 111000 / 4 = 27750 m wide and are built when their centre is within 50000 m. From
  // the middle, the edge cell at (41625, 13875) is 43877 m away and is built, while a corner is
  // not. Without neighbours the border ring stays empty even within the radius. From the
  // north-west corner the cell at (-13875, -13875) is 58.9 km away, which leaves three.
  struct row {
    const char* what;
    bool neighbours;
    float x, z;
    const char* cells;
  } rows[] = {
      // Cell centres at +-13875 and +-41625 m; corner cells are 58.9 km out.
      {"centre", true, 0, 0, ".xx./xxxx/xxxx/.xx./"},
      {"centre, no neighbours", false, 0, 0, "..../.xx./.xx./..../"},
      {"north-west corner", true, -55500, -55500, "xx../x.../..../..../"},
      {"far away", true, 500000, 0, "..../..../..../..../"},
  };
  for (const row& r : rows) {
    square_tile t(r.neighbours);
    t.tile.queue_objects();
    t.tile.do_processing_per_frame(r.x, r.z, 0);
    EXPECT_EQ(picture(*t.tile.groups[0]), r.cells) << r.what;
  }

  // Moving away deflates what was built.
  square_tile t;
  t.tile.queue_objects();
  t.tile.do_processing_per_frame(0, 0, 0);
  // The first step built 12 cells; the second finds them all beyond the radius, so none may
  // remain.
  t.tile.do_processing_per_frame(0, 300000, 0);
  EXPECT_EQ(t.tile.groups[0]->inflated_count(), 0);
}

TEST(TileGroups, ViewerIsTakenIntoTheTileFrame)
{
  square_tile t;
  t.tile.queue_objects();
  // The region frame's origin lies 41625 m east and north of the tile's:
  // region (0, 0) is tile (41625, -41625), the north-east cell's centre.
  t.tile.region_to_tile[12] = 41625;
  // Elements 12 and 14 shift x and z. From the shifted viewer the two cells beside the corner are
  // 27750 m away and the diagonal one 39244 m, all within 50000 m, while the next column and row
  // are 55500 m off. Were the matrix ignored, the picture would be the symmetric one of a central
  // viewer.
  t.tile.region_to_tile[14] = -41625;
  t.tile.do_processing_per_frame(0, 0, 0);
  EXPECT_EQ(picture(*t.tile.groups[0]), "..xx/..xx/..../..../");
}

TEST(TileGroups, ASetFlagEmptiesOnlyGroupsMadeWithFlagZero)
{
  square_tile t;
  t.tile.queue_objects();
  // Built by hand with 0 as its fourth argument, whereas the objects group has keep_for_map set;
  // that difference decides which group the per-frame flag empties.
  auto own = std::make_unique<REN_inflatablegroup>("forests1", 4, 50000.0f, 0, &t.tile, 1);
  own->add_layer(nullptr, 0);
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) own->add_inflatable(c, r, new REN_inflatable_forests(c, r, 1, 4));
  // own is null after the move, so the group is reached through groups[1] from here on.
  t.tile.groups.push_back(std::move(own));
  t.tile.do_processing_per_frame(0, 0, 0);
  // All 16 cells except the four corners, which lie outside the radius.
  EXPECT_EQ(t.tile.groups[1]->inflated_count(), 12);
  // The viewer has not moved, so distance alone would keep both groups filled; it is the last
  // argument that empties the second.
  t.tile.do_processing_per_frame(0, 0, 1);
  EXPECT_EQ(t.tile.groups[0]->inflated_count(), 12);
  EXPECT_EQ(t.tile.groups[1]->inflated_count(), 0);
}

}  // namespace
