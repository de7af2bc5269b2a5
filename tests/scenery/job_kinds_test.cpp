// What the kinds of build job read from their tile: object placements by
// cell with their seeds and heights, tile fractions, and the airports a
// cell of the airport group takes.
#include <gtest/gtest.h>

#include <vector>

#include "apt/apt_tables.h"
#include "obj/obj_registry.h"
#include "scenery/ren_inflatable_jobs.h"
#include "tiles/ren_degree.h"
#include "utl/geoid.h"

namespace {

// Build jobs are run directly on a hand-filled tile and hand-filled airport tables, without real
// geometry. This sink takes the place of the object builder: it notes each call and returns
// nullptr. The object job reaches it through do_inflate_step, whereas the airport job picks its
// airports in its constructor, so vec_apt and apt_long_hash must be filled before one is made.
// Both tables are global and are cleared at either end of the test.
struct recording_objects : REN_extrude_object {
  struct call {
    bool lonlat;
    double a, b;
    float y;
    int count, seed;
  };
  std::vector<call> calls;
  obj_mod_struct* extrude_obj(float x, float y, float, float, bool on_ground, float, obj_mod_struct* const*,
                              int count, float*, float*, int, int seed) override
  {
    // Placements on the ground are expected through the longitude and latitude call, so this one
    // must only see explicit heights.
    EXPECT_FALSE(on_ground);
    calls.push_back({false, x, 0, y, count, seed});
    return nullptr;
  }
  obj_mod_struct* extrude_obj_lonlat(double lon, double lat, float, float, obj_mod_struct* const*, int count, float*,
                                     float*, int, int seed) override
  {
    calls.push_back({true, lon, lat, 0, count, seed});
    return nullptr;
  }
};

TEST(JobKinds, ObjectPlacementsOfTheCellWithTheirIndexAsSeed)
{
  REN_degree tile;
  tile.lat = 47;
  tile.lon = -123;
  tile.frame.radius = 6378145.0;
  tile.frame.set_center(-122.5f, 47.5f);
  obj_mod_struct a, b;
  tile.object_defs = {&a, &b};
  // Column 1, row 2 of the 4 x 4 cells.
  auto& cell = tile.object_cells[4 * 1 + 2];
  // The first two fields are a half-open range of object_defs: {0, 2} is a and b, {1, 2} is b
  // alone, and {1, 5} runs past the two objects and is dropped whole.
  cell.push_back({0, 2, 10.0f, object_on_ground, 0u, 0u});
  cell.push_back({1, 2, 20.0f, 0.0f, 4294967295u, 4294967295u});
  cell.push_back({1, 5, 20.0f, 0.0f, 0u, 0u});  // names objects the tile lacks
  // This one lies in cell 0 and must not reach the job for column 1, row 2.
  tile.object_cells[0].push_back({0, 1, 0.0f, 0.0f, 0u, 0u});
  REN_inflatable_objects job(1, 2);
  recording_objects sink;
  job.do_inflate_step(&tile, 0, 1, nullptr, 0, 1, nullptr, &sink, &tile.frame, 2755);
  ASSERT_EQ(sink.calls.size(), 2u);
  EXPECT_TRUE(sink.calls[0].lonlat) << "on the ground: by longitude and latitude";
  EXPECT_EQ(sink.calls[0].a, -123.0);
  EXPECT_EQ(sink.calls[0].b, 47.0);
  EXPECT_EQ(sink.calls[0].count, 2);
  EXPECT_EQ(sink.calls[0].seed, 0);
  EXPECT_FALSE(sink.calls[1].lonlat) << "an elevation of 0 is an explicit height";
  EXPECT_EQ(sink.calls[1].count, 1);
  EXPECT_EQ(sink.calls[1].seed, 1);
  // The fraction spans the full 32 bits with both ends included: the largest value is exactly one
  // degree, -123 + 1 = -122, and 0 is the tile's own edge.
  EXPECT_EQ(tile_fraction_deg(4294967295u, -123), -122.0);
  EXPECT_EQ(tile_fraction_deg(0u, 47), 47.0);
}

TEST(JobKinds, AirportsByTheirFirstRunwayEndOutsideAirportsWithoutRunways)
{
  vec_apt.clear();
  apt_long_hash.clear();
  auto add = [](double lon, double lat, bool runway) {
    vec_apt_struct a;
    if (runway) {
      vec_rwy_struct r;
      r.end1_lon = lon;
      r.end1_lat = lat;
      a.runways.push_back(r);
    }
    // The index is taken before the push_back, so it is the position the new airport is about to
    // get.
    apt_long_hash.emplace(static_cast<float>(lon), static_cast<int>(vec_apt.size()));
    vec_apt.push_back(a);
  };
  // Columns count from the west and rows from the north, in quarter degrees. Here 0.70 * 4 = 2.8
  // gives column 2, and 48 - 47.45 = 0.55 gives 2.2, so row 2.
  add(-122.30, 47.45, true);   // 0: column 2, row 2
  add(-121.90, 47.10, true);   // 1: 0.1 east of the tile, row 3 -> column 3
  add(-122.25, 47.50, true);   // 2: on the inner bound: column 3, row 1
  add(-122.30, 47.45, false);  // 3: no runway
  REN_degree tile;
  tile.lat = 47;
  tile.lon = -123;
  tile.has_scenery_file = 1;
  REN_inflatable_airports c22(&tile, 2, 2), c33(&tile, 3, 3), c31(&tile, 3, 1), c21(&tile, 2, 1);
  // Airport 3 has the same position as airport 0 but no runway end to be placed by, so it is
  // absent.
  EXPECT_EQ(c22.airport_indices, std::vector<int>{0});
  EXPECT_EQ(c33.airport_indices, std::vector<int>{1});
  EXPECT_EQ(c31.airport_indices, std::vector<int>{2});
  EXPECT_TRUE(c21.airport_indices.empty());
  EXPECT_EQ(c22.count_inflate_steps(nullptr, 0), 1);
  // A cell without airports still counts one step.
  EXPECT_EQ(c21.count_inflate_steps(nullptr, 0), 1);
  EXPECT_EQ(c22.flatten_mode, 1);
  tile.has_scenery_file = 0;
  EXPECT_EQ(REN_inflatable_airports(&tile, 0, 0).flatten_mode, 2);
  vec_apt.clear();
  apt_long_hash.clear();
}

}  // namespace
