// Reading older-format tiles: the file's name and header, hostile files,
// the vertex grid, texture layers, patches, objects and roads.
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "dsf/env_fixture.h"
#include "dsf/env_grid.h"
#include "dsf/env_landuse.h"
#include "dsf/env_layers.h"
#include "dsf/env_objects.h"
#include "dsf/env_patches.h"
#include "dsf/env_roads.h"
#include "obj/obj_registry.h"
#include "scenery/road_network.h"
#include "support/captured_log.h"
#include "support/repo_install.h"

namespace {

// Quads of an Earth grid, which has one vertex more each way: 151 by 201. Each quad gives two
// triangles, so a full tile has 60000.
constexpr int earth_quads = 150 * 200;

// Terrain word of a land use with the body id digits d8 d7 d6.
std::int32_t terrain(int land_use, int body = 0) { return body * 1000000 + land_use; }

int patches_of(const REN_layer* l)
{
  REN_quadtree_stats<4> s;
  // The patches are the items of the layer's quadtree, so its statistics give their number.
  l->dump_stats(s);
  return s.num_items;
}

int water_planes_of(const REN_degree& t)
{
  REN_quadtree_stats<4> s;
  // A tile without water planes has a null root; the walk is left out and the count stays 0.
  if (t.water_planes.root != nullptr) t.water_planes.check_stats_node(t.water_planes.root, 1, s);
  return s.num_items;
}

std::multiset<int> bucket_surfaces(const REN_degree& t)
{
  std::multiset<int> out;
  // The surface is in the low 16 bits of codes, and the mask drops what is stored above it. A
  // multiset keeps duplicates, so count() gives the triangles of one surface.
  for (const REN_ytest_tri* tri = t.ytest_terrain.tri_list; tri != nullptr; tri = tri->next)
    out.insert(static_cast<int>(tri->codes & 0xFFFF));
  return out;
}

std::vector<const road_chain*> chains_of(const REN_degree& t)
{
  std::vector<const road_chain*> out;
  // A refused or roadless tile has no grid at all, and back() on an empty vector is undefined.
  if (t.road_grids.empty()) return out;
  for (int c = 0; c < road_cell_count; ++c)
    for (const road_chain* ch = t.road_grids.back()->first(c); ch != nullptr; ch = ch->next) out.push_back(ch);
  return out;
}

TEST(env_format, tile_file_names)
{
  EXPECT_EQ(env_relative_path(47, -123), "+40-130/+47-123.env");
  // The folder name rounds down to tens and not toward zero: latitude -1 falls in -10, as
  // longitude -123 falls in -130. Zero is written with a plus sign.
  EXPECT_EQ(env_relative_path(-1, 0), "-10+000/-01+000.env");
}

TEST(env_format, terrain_words_decode_into_body_land_use_and_custom_corners)
{
  struct decode_case {
    std::int32_t word;
    int body, land_use, rotation;
    float st[4][2];
  };
  // The low five digits are the land use and the digit above them is the rotation, so 101300005
  // gives land use 5 and rotation 3 below the body digits 101. Words such as 3000012 have rotation
  // 0 and no corners of their own.
  const decode_case cases[] = {
      {123456789, 0, 56789, 4, {{0.25f, 0.5f}, {0.25f, 0.75f}, {0.5f, 0.75f}, {0.5f, 0.5f}}},
      {12, 0, 12, 0, {}},
      {3000012, 3, 12, 0, {}},
      // d8 1, d7 0, d6 1: half-size cells, turned three quarters.
      {101100005, 101, 5, 1, {{0.0f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.0f}, {0.0f, 0.0f}}},
      {101300005, 101, 5, 3, {{1.0f, 0.5f}, {0.5f, 0.5f}, {0.5f, 1.0f}, {1.0f, 1.0f}}},
  };
  for (const decode_case& c : cases) {
    const env_terrain_word w = env_decode_terrain(c.word);
    EXPECT_EQ(w.body_id, c.body) << c.word;
    EXPECT_EQ(w.land_use, c.land_use) << c.word;
    EXPECT_EQ(w.rotation, c.rotation) << c.word;
    // Rotation 0 means there are no custom corners, so the loop does not run at all.
    for (int k = 0; k < 4 && c.rotation != 0; ++k) {
      EXPECT_FLOAT_EQ(w.st[k][0], c.st[k][0]) << c.word << " corner " << k;
      EXPECT_FLOAT_EQ(w.st[k][1], c.st[k][1]) << c.word << " corner " << k;
    }
  }
}

TEST(env_format, legacy_objects_by_type_and_value)
{
  // The values sit at the limits: 149.9 is still the small building, while 150 itself is already a
  // big one. Type 8 brings its own name in the file and so has no built-in path.
  const struct {
    std::int32_t type;
    float value;
    const char* path;
  } cases[] = {{2, 149.9f, "lib/legacy/small_building.obj"}, {2, 150.0f, "lib/legacy/big_building1.obj"},
               {2, 220.0f, "lib/legacy/big_building2.obj"},  {2, 300.0f, "lib/legacy/big_building4.obj"},
               {3, 0.0f, "lib/legacy/radio_tower.obj"},      {6, 0.0f, "lib/legacy/smoke_stack.obj"},
               {4, 0.0f, nullptr},                           {8, 0.0f, nullptr}};
  for (const auto& c : cases) {
    const char* p = env_legacy_object_path(c.type, c.value);
    // EXPECT_STREQ accepts two null pointers as equal, which the last two cases rely on.
    EXPECT_STREQ(p, c.path) << c.type << " " << c.value;
  }
}

TEST(env_format, sections_by_version)
{
  EXPECT_EQ(env_section_count(61), 4);
  EXPECT_EQ(env_section_count(631), 5);
  EXPECT_EQ(env_section_count(650), 6);
  // 640 is not a known version, and no sections is how that shows.
  EXPECT_EQ(env_section_count(640), 0);
}

TEST_F(env_tile_test, hostile_files_give_no_tile_and_leave_it_untouched)
{
  const std::string good = env_file{}.bytes(lat, lon);
  // Replaces the position of vertex (5, 5) alone. A word is latitude * 10000 + longitude in steps
  // of 1/9999 degree, so -10020 splits into -1 and -20, and 20 steps are 0.002 degree. The
  // placement test below has a vertex only 5 steps out, which is accepted.
  auto with_vertex_word = [](std::int32_t w) {
    env_file f;
    f.position = [w](int i, int j) { return i == 5 && j == 5 ? w : grid_word(i, j, 150, 200); };
    return f.bytes(lat, lon);
  };
  auto with_object = [](float dlat, float dlon) {
    env_file f;
    f.objects = {{3, dlat, dlon, 0.0f, ""}};
    return f.bytes(lat, lon);
  };
  env_file road;
  // 10001 steps of 1/9999 degree lie just two steps past the north edge.
  road.sections = {{point_word(0.5, 0.5), 10001 * 10000}};
  env_file far_road;
  // A negative word marks the end of a chain. INT_MIN has no positive counterpart in 32 bits, so
  // negating it would overflow.
  far_road.sections = {{point_word(0.5, 0.5), INT_MIN}};
  // In the case with the unknown version, bytes 1 to 4 become 80 02 00 00, which is 0x280 or 640
  // in little-endian order. Files refused by their header are expected to leave no message; those
  // refused for a position must log one.
  const struct {
    const char* name;
    std::string bytes;
    bool logged;
  } cases[] = {
      {"empty file", "", false},
      {"unknown byte order", "x" + good.substr(1), false},
      {"unknown version", good.substr(0, 1) + std::string("\x80\x02\0\0", 4) + good.substr(5), false},
      {"version cut short", good.substr(0, 3), false},
      {"vertex 0.002 degree west", with_vertex_word(-10020), true},
      {"vertex far north", with_vertex_word(10020 * 10000), true},
      {"vertex word of the lowest value", with_vertex_word(INT_MIN), true},
      {"object beyond the north-east corner", with_object(1.0001f, 1.0f), true},
      {"object south of the tile", with_object(-0.5f, 0.5f), true},
      {"road point north of the tile", road.bytes(lat, lon), true},
      {"road word of the lowest value", far_road.bytes(lat, lon), true},
  };
  for (const auto& c : cases) {
    // A new capture for each case, so that a message from one cannot satisfy the next.
    captured_log log;
    EXPECT_EQ(read_bytes(c.bytes), 0) << c.name;
    EXPECT_EQ(tile.layers, nullptr) << c.name;
    EXPECT_TRUE(tile.road_grids.empty()) << c.name;
    EXPECT_TRUE(tile.object_defs.empty()) << c.name;
    EXPECT_EQ(log.text().find("The file is not used.") != std::string::npos, c.logged) << c.name << ": " << log.text();
  }
  // No file at all.
  std::filesystem::remove_all(tmp.path() / "pkg");
  EXPECT_EQ(read_ENV_file(lat, lon, &tile, package()), 0);
}

TEST_F(env_tile_test, files_cut_short_read_what_they_hold)
{
  env_file f;
  f.objects = {{3, 0.5f, 0.5f, 0.0f, ""}, {8, 0.25f, 0.25f, 0.0f, "tower"}};
  f.sections = {{point_word(0.1, 0.1), point_word(0.1, 0.2)}};
  const std::string whole = f.bytes(lat, lon);
  // The header takes 5 bytes and a vertex 10: position word, 16-bit elevation, terrain word. An
  // object takes 16 bytes, and type 8 adds a name, so grid_end + 16 + 16 + 60 falls 60 bytes into
  // the name of the second object.
  const std::size_t grid_end = env_header_bytes + 151 * 201 * env_vertex_bytes;
  // Inside the header's version, inside the grid, inside a vertex, in the
  // object list (no terminator), inside a custom object's name, in the
  // sections, inside the custom texture table.
  for (std::size_t cut : {std::size_t{5}, std::size_t{5 + 1000 * 10}, std::size_t{5 + 1000 * 10 + 7}, grid_end,
                          grid_end + 16, grid_end + 16 + 16 + 60, whole.size() - 75000 - 8, whole.size() - 100}) {
    // Unlike a hostile file, a short one still counts as read and gives 2.
    EXPECT_EQ(read_bytes(whole.substr(0, cut)), 2) << cut;
    // The same tile is read again in the next round, so its layers must go first, and their vertex
    // groups before them.
    release_groups(tile);
    tile.kill_layers();
  }
}

TEST_F(env_tile_test, both_byte_orders_give_the_same_tile)
{
  env_file f;
  // Mixes water (15) with three land uses, and the slope below gives neighbouring vertices
  // different heights, so a word or elevation read in the wrong order would show in the result.
  f.terrain = [](int i, int j) { return terrain((i / 10 + j / 7) % 3 == 0 ? 15 : 20 + (i + j) % 3); };
  f.elevation = [](int i, int j) { return static_cast<std::uint16_t>(10000 + 3 * i + 5 * j); };
  ASSERT_EQ(read(f), 2);
  // env_work() is shared by all reads, so the second one overwrites these positions; they must be
  // copied out first. The copy runs over the whole array as one block of 151 * 201 points.
  const std::vector<float> little(&env_work().plane_xyz7[0][0][0], &env_work().plane_xyz7[0][0][0] + 151 * 201 * 3);
  const int little_layers = layer_count();
  const int little_planes = water_planes_of(tile);

  f.big = true;
  REN_degree other;
  ASSERT_EQ(read_into(other, f), 2);
  const std::vector<float> big(&env_work().plane_xyz7[0][0][0], &env_work().plane_xyz7[0][0][0] + 151 * 201 * 3);
  EXPECT_EQ(little, big);
  int big_layers = 0;
  for (const REN_layer* l = other.layers; l != nullptr; l = l->next) ++big_layers;
  EXPECT_EQ(big_layers, little_layers);
  EXPECT_EQ(water_planes_of(other), little_planes);
  // The fixture's destructor looks after its own tile only; groups of a local tile are released
  // here, before it is destroyed.
  release_groups(other);
}

TEST_F(env_tile_test, vertices_are_placed_snapped_and_heighted)
{
  env_file f;
  // Vertex (0, 0) 0.0005 degree west of the tile; vertex (3, 4) at 0 m,
  // (6, 4) at -10000 m.
  f.position = [](int i, int j) { return i == 0 && j == 0 ? -10005 : grid_word(i, j, 150, 200); };
  // Elevations are stored with 10000 added: 0x2710 is 10000 and means 0 m, 0 means -10000 m, and
  // 10100 means 100 m.
  f.elevation = [](int i, int j) -> std::uint16_t { return j == 4 && i == 6 ? 0 : (j == 4 && i == 3 ? 0x2710 : 10100); };
  ASSERT_EQ(read(f), 2);
  const env_grids& g = env_work();
  auto expect_at = [&](int i, int j, double dlon, double dlat, double h) {
    float x, y, z;
    tile.frame.lle_to_xyz(lon + dlon, lat + dlat, h, x, y, z);
    // Latitude and longitude are single precision: half a metre.
    EXPECT_NEAR(g.plane_xyz7[i][j][0], x, 0.5f) << i << "," << j;
    EXPECT_NEAR(g.plane_xyz7[i][j][1], y, 0.5f) << i << "," << j;
    EXPECT_NEAR(g.plane_xyz7[i][j][2], z, 0.5f) << i << "," << j;
  };
  // The vertex was written slightly outside the tile and must come back exactly on its corner.
  expect_at(0, 0, 0.0, 0.0, 100.0);
  // The file holds whole steps of 1/9999 degree, so the expected place is rounded the same way:
  // 9999 * 3 / 150 is 199.98 and becomes 200.
  expect_at(3, 4, std::lround(9999.0 * 3 / 150) / 9999.0, std::lround(9999.0 * 4 / 200) / 9999.0, 0.0);
  expect_at(6, 4, std::lround(9999.0 * 6 / 150) / 9999.0, std::lround(9999.0 * 4 / 200) / 9999.0, -10000.0);
  expect_at(150, 200, 1.0, 1.0, 100.0);
  // Edges are matched and recorded: corners apart from the edges.
  EXPECT_EQ(tile.edges[tile_dir_w].size(), 199u);
  // The west edge has 201 vertices and the north edge 151; without their two corners that leaves
  // 199 and 149.
  EXPECT_EQ(tile.edges[tile_dir_n].size(), 149u);
  EXPECT_EQ(tile.corner_set[tile_dir_sw], 1);
  // Level ground: the normal at the tile's centre points up.
  EXPECT_NEAR(g.plane_nrm7[75][100][1], 1.0f, 1e-3f);
}

TEST_F(env_tile_test, urban_land_use_is_rewritten_on_earth_only)
{
  env_file f;
  // Land use 1 everywhere makes the tile dense; the single 20 at (57, 55) is enough to keep (55,
  // 55) from counting as dense.
  f.terrain = [](int i, int j) { return terrain(i == 57 && j == 55 ? 20 : 1); };
  ASSERT_EQ(read(f), 2);
  const env_grids& g = env_work();
  // 80 is the plain urban number, 81 the dense one, and the lattices raise a dense vertex to 82 or
  // 83. Vertices 0 and 16 lie on both lattices, 12 on the coarse one only and 5 on neither.
  EXPECT_EQ(g.land_use7[0][0], 83);    // dense, then on both lattices
  EXPECT_EQ(g.land_use7[5][5], 81);    // dense only
  EXPECT_EQ(g.land_use7[12][12], 82);  // on the coarse lattice
  EXPECT_EQ(g.land_use7[16][16], 83);
  EXPECT_EQ(g.land_use7[55][55], 80);  // a plain neighbour two columns east

  f.planet = 1;
  REN_degree mars;
  ASSERT_EQ(read_into(mars, f), 2);
  EXPECT_EQ(env_work().land_use7[0][0], 1);
  release_groups(mars);
}

// Quad (50, 50): corners c0 (50, 50), c1 (50, 51), c2 (51, 51), c3 (51, 50).
struct quad_case {
  const char* name;
  // The corners go round the quad, so entries 0 and 2 form one diagonal and 1 and 3 the other.
  int lu[4];  // at c0..c3
  int body;
  int codes[4];  // per layer; -1 none, 0 the base
};

TEST_F(env_tile_test, quad_layers_by_rank_with_masks_and_diagonals)
{
  // In the mixed cases land use 2 is the base and the other corners add masked layers: code 7 for
  // c0, 8 for c1, 5 for c2 and 6 for c3. So {2, 5, 7, 2} gives 8 for the 5 at c1, then 5 for the 7
  // at c2. With body id 2 or 3 at c0, code 13 takes c1 and c3 in one layer.
  const quad_case cases[] = {
      {"one texture", {20, 20, 20, 20}, 0, {0, -1, -1, -1}},
      {"three textures", {2, 5, 7, 2}, 0, {0, 8, 5, -1}},
      {"diagonal split", {2, 5, 2, 5}, 0, {0, 8, 6, -1}},
      {"diagonal kept by its body id", {2, 5, 2, 5}, 2, {0, 13, -1, -1}},
      {"split, then the base diagonal", {2, 5, 2, 5}, 3, {0, 13, 6, -1}},
      {"other diagonal split", {5, 2, 5, 2}, 0, {0, 7, 5, -1}},
  };
  for (const quad_case& c : cases) {
    env_file f;
    f.terrain = [&c](int i, int j) {
      const int corner = i == 50 && j == 50 ? 0 : i == 50 && j == 51 ? 1 : i == 51 && j == 51 ? 2 : i == 51 && j == 50 ? 3 : -1;
      // Vertices outside the quad repeat the land use of c0, and only c0 carries the body id.
      return corner < 0 ? terrain(c.lu[0]) : terrain(c.lu[corner], corner == 0 ? c.body : 0);
    };
    REN_degree t;
    ASSERT_EQ(read_into(t, f), 2) << c.name;
    const env_grids& g = env_work();
    TEX_obj* const* layers = g.plane_tex_ref7[50][50];
    TEX_obj* const* masks = g.plane_bor_ref7[50][50];
    EXPECT_NE(layers[0], nullptr) << c.name;
    EXPECT_EQ(masks[0], nullptr) << c.name;
    // Layer 0 is the base and has no mask, so the comparison starts at 1. From there on a texture
    // and its mask must come together or not at all.
    for (int k = 1; k < 4; ++k) {
      EXPECT_EQ(layers[k] != nullptr, c.codes[k] > 0) << c.name << " layer " << k;
      EXPECT_EQ(masks[k] != nullptr, c.codes[k] > 0) << c.name << " layer " << k;
      if (c.codes[k] <= 0) continue;
      // Four corners with two coordinates each, in the order alpha_st7 stores them.
      float st[8];
      env_border_st(c.codes[k], st);
      for (int n = 0; n < 8; ++n) EXPECT_FLOAT_EQ(g.alpha_st7[50][50][k][n], st[n]) << c.name << " layer " << k;
    }
    // Whatever the layers, each quad puts its ground in the buckets once.
    EXPECT_EQ(t.ytest_terrain.tri_count, 2 * earth_quads) << c.name;
    // Must come before t goes out of scope at the end of this round.
    release_groups(t);
  }
}

TEST_F(env_tile_test, one_land_use_gives_a_water_layer_without_patches_then_the_land)
{
  env_file f;
  f.terrain = [](int, int) { return terrain(20); };
  ASSERT_EQ(read(f), 2);
  // The water layer comes first in the list even when nothing in the tile is water.
  ASSERT_EQ(layer_count(), 2);
  EXPECT_EQ(tile.layers->graphics_state->get_type(), ren_graphstate_water);
  EXPECT_EQ(patches_of(tile.layers), 0);
  EXPECT_EQ(patches_of(tile.layers->next), 100);
  const std::multiset<int> surfaces = bucket_surfaces(tile);
  EXPECT_EQ(surfaces.count(11), static_cast<std::size_t>(2 * earth_quads));
  // Together with the count above this shows that no triangle has another surface: all 60000 are
  // of surface 11.
  EXPECT_EQ(surfaces.size(), static_cast<std::size_t>(2 * earth_quads));
  EXPECT_EQ(water_planes_of(tile), 0);
}

TEST_F(env_tile_test, an_all_water_tile_becomes_water_planes)
{
  env_file f;
  // The two halves reach water by different ways, 15 through the table and 77 through having no
  // entry there.
  f.terrain = [](int i, int) { return terrain(i < 75 ? 15 : 77); };  // 77: not in the table
  ASSERT_EQ(read(f), 2);
  ASSERT_EQ(layer_count(), 1);
  EXPECT_EQ(patches_of(tile.layers), 100);
  // Water planes are counted as triangles, two for each quad.
  EXPECT_EQ(water_planes_of(tile), 2 * earth_quads);
  EXPECT_EQ(bucket_surfaces(tile).count(1), static_cast<std::size_t>(2 * earth_quads));
}

TEST_F(env_tile_test, custom_textures_draw_over_water)
{
  env_file f;
  // Numbers from 1000 on pick an entry of the custom texture table: 1000 is "Rock" and 1001 is
  // "Untitled".
  f.terrain = [](int i, int) { return terrain(i < 75 ? 1000 : 1001); };
  f.custom = {"Rock", "Untitled"};
  ASSERT_EQ(read(f), 2);
  const env_grids& g = env_work();
  EXPECT_NE(g.plane_tex_ref7[10][10][1], nullptr);
  EXPECT_EQ(g.plane_tex_ref7[10][10][0], g.plane_tex_ref7[100][10][0]);  // water under both
  EXPECT_EQ(g.plane_tex_ref7[100][10][1], nullptr);                     // "Untitled" names nothing
  EXPECT_EQ(tile.cus_textures.size(), 1u);
  // The custom texture's ground goes into the buckets once, the water
  // under it not at all; quads without a texture show the water.
  const std::multiset<int> surfaces = bucket_surfaces(tile);
  // 75 columns of 200 quads with two triangles each are 30000. Columns 0 to 74 count as land, so
  // the quads between vertex columns 74 and 75 go by their west side.
  EXPECT_EQ(surfaces.count(env_surface_land), static_cast<std::size_t>(2 * 75 * 200));
  EXPECT_EQ(surfaces.count(env_surface_water), static_cast<std::size_t>(2 * 75 * 200));
  EXPECT_EQ(water_planes_of(tile), 2 * 75 * 200);
}

TEST_F(env_tile_test, objects_become_placements_by_cell)
{
  put("pkg/custom objects/tower.obj", "I\n800\nOBJ\n");
  env_file f;
  f.objects = {{8, 1.0f, 1.0f, 90.0f, "tower"},    // the north-east corner
               {8, 0.1f, 0.1f, 45.0f, "tower"},    // south-west cell
               {8, 0.5f, 0.5f, 0.0f, "missing"},   // loads nothing
               {7, 0.5f, 0.5f, 0.0f, ""},          // no such type
               {8, 0.6f, 0.6f, 10.0f, "tower"}};   // excluded
  // The steps of read() are written out here because the zone has to be set after placing the tile
  // and before reading it.
  place();
  tile.exclusion_zones[exclude_objects] = {lon + 0.55f, lat + 0.55f, lon + 0.65f, lat + 0.65f};
  write_raw(f.bytes(lat, lon));
  ASSERT_EQ(read_ENV_file(lat, lon, &tile, package()), 2);
  // Of five objects two are kept, and each has a definition of its own although both name the same
  // file.
  ASSERT_EQ(tile.object_defs.size(), 2u);
  // There are four cells each way, indexed as 4 * column + row from the north: the north-east
  // corner is 4 * 3 + 0 = 12 and the south-west cell is 3. Longitude 1.0 would work out to column
  // 4 and is held at 3.
  ASSERT_EQ(tile.object_cells[12].size(), 1u);
  const object_placement& ne = tile.object_cells[12][0];
  EXPECT_EQ(ne.def_first, 0);
  EXPECT_EQ(ne.def_end, 1);
  EXPECT_EQ(ne.heading, 90.0f);
  EXPECT_EQ(ne.fixed_y, object_on_ground);
  // The fraction of a degree is spread over 32 bits. A full 1.0 must stop at the highest value and
  // not wrap to 0, which would put the object on the opposite edge.
  EXPECT_EQ(ne.lat_frac, 0xFFFFFFFFu);
  EXPECT_EQ(ne.lon_frac, 0xFFFFFFFFu);
  ASSERT_EQ(tile.object_cells[3].size(), 1u);
  EXPECT_EQ(tile.object_cells[3][0].def_first, 1);
  // The file holds 47.1 in single precision, where neighbouring values are about 4e-6 apart, hence
  // the tolerance.
  EXPECT_NEAR(tile.object_cells[3][0].lat_frac / 4294967295.0, 0.1, 1e-5);
  // The fixture's destructor releases custom textures but not custom objects.
  for (obj_mod_struct* o : tile.cus_objects) obj_release_kill(o);
  tile.cus_objects.clear();
}

TEST_F(env_tile_test, road_points_join_at_shared_words_and_break_where_chains_end)
{
  env_file f;
  const std::int32_t a = point_word(0.5, 0.5), b = point_word(0.5, 0.52), c = point_word(0.52, 0.52),
                     d = point_word(0.54, 0.54), e = point_word(0.54, 0.56);
  // The minus sign ends the chain at c, so d starts a new one. The second section repeats the word
  // of c and must join the same junction.
  f.sections = {{a, b, -c, d, e}, {c, point_word(0.55, 0.5)}};
  ASSERT_EQ(read(f), 2);
  const std::vector<const road_chain*> chains = chains_of(tile);
  // a-b, b-c, d-e and the second section's chain from c; none from c to d.
  ASSERT_EQ(chains.size(), 4u);
  const road_chain* second = nullptr;
  for (const road_chain* ch : chains)
    if (ch->type == 1) second = ch;
  ASSERT_NE(second, nullptr);
  // Legs of chains that end at a junction.
  auto arriving = [](const road_junction* j) {
    std::vector<const road_chain*> in;
    // The flag of a leg is true when the chain ends at this junction and false when it starts
    // there.
    for (const road_leg& l : j->legs)
      if (l.second) in.push_back(l.first);
    return in;
  };
  // Only b-c arrives at the shared junction; the second section's chain leaves it.
  ASSERT_EQ(arriving(second->start_junction).size(), 1u);
  EXPECT_EQ(arriving(second->start_junction)[0]->type, 0);
  int chain_starts = 0;
  // b-c is not counted, because a-b arrives at its start.
  for (const road_chain* ch : chains)
    if (ch->type == 0 && arriving(ch->start_junction).empty()) ++chain_starts;
  EXPECT_EQ(chain_starts, 2);  // at a and at d
}

TEST_F(env_tile_test, an_excluded_road_point_breaks_its_chain)
{
  env_file f;
  // The third point lies in the zone, so both lines that touch it are lost. What remains is 0.5 to
  // 0.51 and 0.7 to 0.71.
  f.sections = {{point_word(0.5, 0.5), point_word(0.5, 0.51), point_word(0.5, 0.6), point_word(0.5, 0.7),
                 point_word(0.5, 0.71)}};
  place();
  tile.exclusion_zones[exclude_roads] = {lon + 0.59f, lat + 0.49f, lon + 0.61f, lat + 0.51f};
  write_raw(f.bytes(lat, lon));
  ASSERT_EQ(read_ENV_file(lat, lon, &tile, package()), 2);
  EXPECT_EQ(chains_of(tile).size(), 2u);
}

TEST_F(env_tile_test, long_lines_get_a_shape_point_every_500_m)
{
  // About 1700 m and 700 m north along a meridian.
  const std::int32_t from = point_word(0.5, 0.5);
  env_file f;
  // Adding 153 * 10000 moves the latitude by 153 steps of 1/9999 degree. The minus sign keeps the
  // two lines from being joined.
  f.sections = {{}, {}, {}, {from, -(from + 153 * 10000), point_word(0.6, 0.5), point_word(0.6, 0.5) + 63 * 10000}};
  ASSERT_EQ(read(f), 2);
  std::vector<std::size_t> points;
  // Each point is three floats, x, y and z.
  for (const road_chain* ch : chains_of(tile)) points.push_back(ch->pts.size() / 3);
  // The order in which cells are walked says nothing about the file, so the counts are sorted
  // before comparing.
  std::sort(points.begin(), points.end());
  // The number of pieces is cut down, not rounded up: 1700 / 500 gives 3 pieces and four points,
  // while 700 / 500 gives 1 piece and two points, with no shape point.
  EXPECT_EQ(points, (std::vector<std::size_t>{2, 4}));
}

TEST_F(env_tile_test, roads_are_draped_with_a_point_where_they_cross_the_grid)
{
  env_file f;
  f.elevation = [](int i, int j) { return static_cast<std::uint16_t>(10000 + 7 * i + 3 * j); };
  f.sections = {{point_word(0.1, 0.1), point_word(0.13, 0.12)}};
  ASSERT_EQ(read(f), 2);
  const std::vector<const road_chain*> chains = chains_of(tile);
  ASSERT_EQ(chains.size(), 1u);
  const std::vector<float>& p = chains[0]->pts;
  // The line spans about 6 rows and 3 columns of the grid, so it must have gained well over four
  // points.
  ASSERT_GT(p.size(), 3u * 6);
  float last = 0.0f;
  for (std::size_t k = 0; k < p.size(); k += 3) {
    // The search starts from quad (0, 0) for each point, so one result does not help the next.
    int col = 0, row = 0;
    EXPECT_NEAR(p[k + 1], env_mesh_height(p[k], p[k + 2], col, row), 0.05f) << k / 3;
    // Squared distance on the ground from the first point; it must not fall along the chain.
    const float d = (p[k] - p[0]) * (p[k] - p[0]) + (p[k + 2] - p[2]) * (p[k + 2] - p[2]);
    EXPECT_GE(d, last) << "shape points run from the start to the end";
    last = d;
  }
}

TEST_F(env_tile_test, the_mesh_height_search_finds_the_vertex_from_any_start)
{
  env_file f;
  // Neighbouring vertices differ by up to about 200 m, so a height taken from the wrong quad would
  // miss the tolerance.
  f.elevation = [](int i, int j) { return static_cast<std::uint16_t>(10000 + (i * 37 + j * 11) % 200); };
  ASSERT_EQ(read(f), 2);
  const env_grids& g = env_work();
  // Covers an inner vertex, both extreme corners of the grid and one beside the east edge.
  for (const auto& [i, j] : {std::pair{40, 60}, std::pair{0, 0}, std::pair{150, 200}, std::pair{149, 3}}) {
    // col and row are the starting quad on the way in and the quad found on the way out.
    int col = 75, row = 100;
    const float* v = g.plane_xyz7[i][j];
    EXPECT_NEAR(env_mesh_height(v[0], v[2], col, row), v[1], 0.05f) << i << "," << j;
    // A vertex belongs to up to four quads, and any of them is a right answer, so one step off is
    // allowed.
    EXPECT_LE(std::abs(col - i), 1) << i << "," << j;
    EXPECT_LE(std::abs(row - j), 1) << i << "," << j;
  }
}

TEST_F(env_tile_test, a_mars_tile_has_no_objects_or_roads)
{
  env_file f;
  // For any planet but 0 the file ends after the grid, so there are no sections to read.
  f.planet = 1;
  f.terrain = [](int, int) { return terrain(20); };
  ASSERT_EQ(read(f), 2);
  EXPECT_TRUE(tile.road_grids.empty());
  EXPECT_TRUE(tile.object_defs.empty());
  // The first layer is the water layer, so the land is the next one.
  EXPECT_EQ(patches_of(tile.layers->next), 16);
}

}  // namespace

namespace {

TEST(env_landuse, the_installed_table_names_eighty_classes)
{
  // app_path is global and is put back at the end for the tests that follow.
  const std::string saved = app_path;
  app_path = repo_install().string() + "/";
  const env_landuse_table& t = env_landuse();
  EXPECT_EQ(t.landuse_rank.size(), 80u);
  EXPECT_EQ(t.landuse_path.at(4), "Resources/bitmaps/terrain/grass0_000");
  // The rank is the place in the table and not the number: 83 is the last of eighty entries,
  // counted from 0.
  EXPECT_EQ(t.landuse_rank.at(83), 79);
  app_path = saved;
}

}  // namespace
