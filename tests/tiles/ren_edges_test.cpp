// Edge matching between neighbouring tiles and airport flattening.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "apt/apt_tables.h"
#include "tiles/placed_tiles.h"
#include "tiles/ren_degree.h"

namespace {

// Places neighbouring tiles in one region frame and checks that their shared borders meet, then
// that ground near airports takes the airport's elevation. For edges, handle_edge stores a vertex
// in the tile and, when a linked neighbour already has that border, first moves the vertex and
// normal onto the neighbour's. Since each tile has its own frame, expected points are converted
// from one to the other before comparing. For flattening, the airport tables are filled first,
// init_flatten builds boxes and a grid from them, and handle_airport looks points up.
struct region_tiles {
  UTL_geoid region = test_region_frame();
  REN_degree west, east;
  region_tiles()
  {
    west.place(region, 10, 45, 1, 1);
    east.place(region, 11, 45, 2, 1);
  }
  // The true point of the shared meridian at a latitude, in a tile's frame.
  static vec3f on_meridian(const REN_degree& t, double lat)
  {
    vec3f p;
    t.frame.lle_to_xyz(11.0, lat, 0.0, p.x, p.y, p.z);
    return p;
  }
};

void expect_near(vec3f a, vec3f b, const char* what)
{
  EXPECT_NEAR(a.x, b.x, 0.05f) << what;
  EXPECT_NEAR(a.y, b.y, 0.05f) << what;
  EXPECT_NEAR(a.z, b.z, 0.05f) << what;
}

TEST(ren_edges, the_first_tile_stores_its_edge_unchanged)
{
  region_tiles r;
  const vec3f p = region_tiles::on_meridian(r.west, 45.5);
  float pos[3] = {p.x, p.y, p.z}, nrm[3] = {0, 1, 0};
  // No neighbour is linked, so there is nothing to match and the vertex is only stored, keyed by
  // its latitude.
  EXPECT_FALSE(r.west.handle_edge(tile_dir_e, 11.0, 45.5, pos, nrm));
  expect_near({pos[0], pos[1], pos[2]}, p, "unchanged");
  ASSERT_EQ(r.west.edges[tile_dir_e].count(45.5f), 1u);
  EXPECT_EQ(r.west.edges[tile_dir_e].at(45.5f).pos[0], p.x);
}

TEST(ren_edges, a_later_tile_snaps_or_interpolates_onto_its_neighbours_edge)
{
  region_tiles r;
  // The west tile was read first: its east edge at 45.0, 45.5 and 46.0 N.
  const float nrms[3][3] = {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}};
  const double lats[3] = {45.0, 45.5, 46.0};
  vec3f stored[3];
  for (int i = 0; i < 3; ++i) {
    stored[i] = region_tiles::on_meridian(r.west, lats[i]);
    float pos[3] = {stored[i].x, stored[i].y, stored[i].z};
    float nrm[3] = {nrms[i][0], nrms[i][1], nrms[i][2]};
    r.west.handle_edge(tile_dir_e, 11.0, lats[i], pos, nrm);
  }
  // Linked only after the west tile has its edge, as if it had been read first.
  r.east.neighbors[tile_dir_w] = &r.west;

  // 45.25 is halfway between the keys 45.0 and 45.5, so the interpolated point is the plain mean
  // of the two.
  const vec3f mid_w{(stored[0].x + stored[1].x) / 2, (stored[0].y + stored[1].y) / 2,
                    (stored[0].z + stored[1].z) / 2};
  // The mean of the normals (0,1,0) and (1,0,0) is (0.5,0.5,0), which has to be brought back to
  // length 1: 0.707 each.
  const float s = std::sqrt(0.5f);
  struct row {
    const char* what;
    double lat;
    vec3f offset;    // from the true point, metres in the east tile's frame
    vec3f want;      // in the west tile's frame
    vec3f want_nrm;
  } rows[] = {
      {"below the first key", 44.99, {0, 0, 0}, stored[0], {0, 1, 0}},
      {"beyond the last key", 46.01, {0, 0, 0}, stored[2], {0, 0, 1}},
      {"on a stored key", 45.5, {3, 0, 0}, stored[1], {1, 0, 0}},
      {"150 m from the nearer vertex", 45.4995, {140, 0, 0}, stored[1], {1, 0, 0}},
      {"far from both: interpolated", 45.25, {0, 0, 0}, mid_w, {s, s, 0}},
  };
  for (const row& c : rows) {
    const vec3f t = region_tiles::on_meridian(r.east, c.lat);
    float pos[3] = {t.x + c.offset.x, t.y + c.offset.y, t.z + c.offset.z};
    // Points down, unlike any expected normal, so one left untouched fails.
    float nrm[3] = {0, -1, 0};
    EXPECT_TRUE(r.east.handle_edge(tile_dir_w, 11.0, c.lat, pos, nrm)) << c.what;
    expect_near({pos[0], pos[1], pos[2]}, between(r.west, r.east, c.want), c.what);
    EXPECT_NEAR(nrm[0], c.want_nrm.x, 1e-5f) << c.what;
    EXPECT_NEAR(nrm[1], c.want_nrm.y, 1e-5f) << c.what;
    EXPECT_NEAR(nrm[2], c.want_nrm.z, 1e-5f) << c.what;
  }
  // The matched vertices are stored as well, under five different latitudes.
  EXPECT_EQ(r.east.edges[tile_dir_w].size(), 5u);
}

TEST(ren_edges, a_corner_takes_the_diagonal_neighbours_vertex)
{
  UTL_geoid region = test_region_frame();
  REN_degree west, north_west, tile;
  west.place(region, 10, 45, 1, 1);
  north_west.place(region, 10, 46, 1, 2);
  tile.place(region, 11, 45, 2, 1);
  vec3f w, nw;
  // Heights of 10 and 20 m and different normals for the same corner show which neighbour was
  // used.
  west.frame.lle_to_xyz(11.0, 46.0, 10.0, w.x, w.y, w.z);
  north_west.frame.lle_to_xyz(11.0, 46.0, 20.0, nw.x, nw.y, nw.z);
  west.corners[tile_dir_ne] = {{w.x, w.y, w.z}, {1, 0, 0}};
  west.corner_set[tile_dir_ne] = 1;
  north_west.corners[tile_dir_se] = {{nw.x, nw.y, nw.z}, {0, 1, 0}};
  north_west.corner_set[tile_dir_se] = 1;

  float pos[3] = {0, 0, 0}, nrm[3] = {0, 0, 1};
  EXPECT_FALSE(tile.handle_edge(tile_dir_nw, 11.0, 46.0, pos, nrm)) << "nobody loaded yet";
  tile.neighbors[tile_dir_w] = &west;
  tile.neighbors[tile_dir_nw] = &north_west;
  // Both neighbours offer the corner; the diagonal one is taken over the west one.
  EXPECT_TRUE(tile.handle_edge(tile_dir_nw, 11.0, 46.0, pos, nrm));
  expect_near({pos[0], pos[1], pos[2]}, between(north_west, tile, nw), "the north-west tile's corner");
  EXPECT_EQ(nrm[1], 1.0f);
  EXPECT_EQ(tile.corner_set[tile_dir_nw], 1);
  // What is stored is the matched position, in this tile's own frame.
  EXPECT_EQ(tile.corners[tile_dir_nw].pos[0], pos[0]);
}

// Airports around the centre of the tile at 45 N 10 E.
class flattening : public ::testing::Test {
 protected:
  void SetUp() override
  {
    tile.place(region, 10, 45, 1, 1);
    add_airport(apt_type_land, 100, 10.49, 10.51, 45.5);   // A
    add_airport(apt_type_land, 200, 10.505, 10.53, 45.5);  // B, higher, overlapping A
    add_airport(apt_type_seaplane, 50, 10.2, 10.25, 45.2);
  }
  void TearDown() override
  {
    // The airport tables are global, so they must be emptied for the next test.
    vec_apt.clear();
    apt_lcl_to_wrl.clear();
  }
  static void add_airport(std::uint8_t kind, float ele, double lon1, double lon2, double lat)
  {
    vec_apt_struct a;
    a.apt_type = kind;
    a.elevation_mtr = ele;
    vec_rwy_struct r;
    // The runway runs due east, with both ends at one latitude.
    r.end1_lon = lon1, r.end2_lon = lon2, r.end1_lat = r.end2_lat = lat;
    r.width_mtr = 45;
    a.runways.push_back(r);
    // The index of the airport added next, so this must come before the push_back.
    apt_lcl_to_wrl.push_back(static_cast<std::int32_t>(vec_apt.size()));
    vec_apt.push_back(a);
  }
  float at(float x, float z)
  {
    const float p[3] = {x, 0, z};
    float e = -1;
    // -1 stands for no airport; the elevations used here are positive.
    return tile.handle_airport(p, &e) ? e : -1;
  }

  UTL_geoid region = test_region_frame();
  REN_degree tile;
};

TEST_F(flattening, points_in_an_airports_box_take_its_elevation)
{
  tile.init_flatten();
  // The seaplane base has an entry too, although it flattens nothing, as the end of this test
  // shows.
  ASSERT_EQ(tile.apt_elev.size(), 3u);
  EXPECT_EQ(tile.apt_grid.size(), 57600u);
  const float a_west = tile.apt_xmin[0];
  // 0.01 degrees of longitude here is some 780 m. A's box thus reaches from about -1280 to 1280 m.
  EXPECT_NEAR(a_west, -780 - 500, 20) << "the runway's end plus 500 m";
  struct row {
    const char* what;
    // B starts some 390 m east of the centre, so its box begins near -110 m. x = 0 is in both
    // boxes and gets 200, while x = -1000 is only in A's and gets 100. The edge itself counts as
    // inside; one float step further west does not.
    float x, z, elev;
  } rows[] = {
      {"in both boxes: the higher airport", 0, 0, 200},
      {"in the lower airport only", -1000, 0, 100},
      {"on the box edge", a_west, 0, 100},
      {"just outside the box", std::nextafter(a_west, -1e9f), 0, -1},
      {"north of every box", 0, -5000, -1},
      {"far outside the grid", 70000, 70000, -1},
  };
  for (const row& c : rows) EXPECT_EQ(at(c.x, c.z), c.elev) << c.what;

  // A sea base is never flattened.
  float sx, sy, sz;
  // A point on the sea base's own runway, well inside where its box would be.
  tile.frame.lle_to_xyz(10.22, 45.2, 50, sx, sy, sz);
  EXPECT_EQ(at(sx, sz), -1.0f);
}

TEST_F(flattening, an_airport_beyond_the_tile_takes_no_cell_of_one_inside_it)
{
  vec_apt.clear();
  apt_lcl_to_wrl.clear();
  // A high airport some 84 km east of the centre, past the grid's east
  // edge, and a low one near the west edge of the tile, a row lower.
  add_airport(apt_type_land, 500, 11.567, 11.587, 45.5);
  // Metres turned into degrees: 36 km west at 78 km a degree is 0.46, and 1 km south at 111 km a
  // degree is 0.009, which gives about 10.038 E, 45.491 N.
  const double lon = 10.5 - 36000.0 / 78000.0, lat = 45.5 - 1000.0 / 111000.0;
  add_airport(apt_type_land, 100, lon - 0.002, lon + 0.002, lat);
  float x, y, z;
  tile.frame.lle_to_xyz(lon, lat, 0, x, y, z);
  tile.init_flatten();
  // If a column past the row's end ran on into the next row, the 500 m airport would claim cells
  // at the west edge, where the low one lies.
  EXPECT_EQ(at(x, z), 100.0f) << "the far airport's columns must not wrap into the next row";
}

TEST_F(flattening, a_region_without_airports_flattens_nothing)
{
  // Only the region's list is emptied. The airports are still in vec_apt, but without an index
  // here they must not count.
  apt_lcl_to_wrl.clear();
  tile.init_flatten();
  EXPECT_TRUE(tile.apt_elev.empty());
  EXPECT_EQ(at(0, 0), -1.0f);
  // A coordinate that is not a number and a null result pointer must still give a plain 0.
  float nowhere[3] = {std::numeric_limits<float>::quiet_NaN(), 0, 0};
  EXPECT_EQ(tile.handle_airport(nowhere, nullptr), 0);
}

}  // namespace
