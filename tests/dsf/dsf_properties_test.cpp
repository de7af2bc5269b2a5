// Tile properties: bounds, overlay, exclusions, requirements, revision,
// and zones as tile fractions.
#include <gtest/gtest.h>

#include <cmath>

#include "dsf/dsf_load_state.h"
#include "dsf/dsf_patch_vertices.h"
#include "dsf/dsf_properties.h"
#include "support/alert_catcher.h"
#include "support/captured_log.h"
#include "tiles/placed_tiles.h"

namespace {

// Fixture for a tile at 10 E 45 N. The cleaned state is in pass 0, the pass in which properties
// are taken, so a test sets the pass only to show that a later one ignores them.
class property_test : public ::testing::Test {
 protected:
  property_test()
  {
    tile.place(test_region_frame(), 10, 45, 1, 1);
    s.tile = &tile;
    DSF_CleanLoadState(&s);
  }
  void prop(const char* k, const char* v) { DSF_AcceptProperty(k, v, &s); }
  REN_degree tile;
  DSF_LoadState s;
};

TEST_F(property_test, values_land_in_the_state_in_pass_0_only)
{
  prop("sim/west", "-122.5");
  prop("sim/overlay", "1");
  prop("sim/lod_mesh", "x");
  // A zone is west/south/east/north. The facade zone below has only three numbers and is dropped
  // whole rather than filled up.
  prop("sim/exclude_obj", "-122/47/-121.5/47.5");
  prop("sim/exclude_fac", "1/2/3");
  prop("sim/unknown", "5");
  EXPECT_EQ(s.west, -122.5);
  EXPECT_EQ(s.overlay, 1);
  EXPECT_EQ(s.lod_mesh, 0);
  EXPECT_EQ(s.exclude_obj, (std::vector<float>{-122, 47, -121.5f, 47.5f}));
  EXPECT_TRUE(s.exclude_fac.empty());
  // The east edge belongs to the zone.
  EXPECT_TRUE(DSF_in_exclusion(s.exclude_obj, -121.5, 47.2));
  EXPECT_FALSE(DSF_in_exclusion(s.exclude_obj, -121.4, 47.2));
  s.pass = 1;
  prop("sim/overlay", "0");
  EXPECT_EQ(s.overlay, 1);
}

TEST_F(property_test, a_bound_that_is_no_finite_number_is_ignored_with_a_scenery_error)
{
  const alert_catcher alerts;
  const captured_log log;
  s.file_path = "t.dsf";
  const double north = s.north;
  prop("sim/west", "10.5");
  // The bad value leaves the earlier 10.5 in place, and each bad bound raises its own alert.
  prop("sim/west", "nan");
  prop("sim/north", "-inf");
  EXPECT_EQ(s.west, 10.5);
  EXPECT_EQ(s.north, north);
  EXPECT_EQ(alerts.alerts().size(), 2u);
  EXPECT_NE(log.text().find("t.dsf:The tile bound sim/west of nan is not a finite number and is ignored."),
            std::string::npos);
}

TEST(tile_fraction, clamps_and_takes_nan_as_below)
{
  EXPECT_EQ(DSF_tile_fraction(-0.5), 0u);
  // Half of 4294967295 is 2147483647.5, and the fraction is cut, not rounded.
  EXPECT_EQ(DSF_tile_fraction(0.5), 2147483647u);
  EXPECT_EQ(DSF_tile_fraction(2.0), 0xFFFFFFFFu);
  EXPECT_EQ(DSF_tile_fraction(std::nan("")), 0u);
  // A file whose east bound is its west one: 0 / 0.
  EXPECT_EQ(DSF_position_key(10.0, 45.5, 10.0, 45.0, 10.0, 46.0), 2147483647u);
}

TEST_F(property_test, requirements_keep_the_smallest_index_from_their_level_up)
{
  prop("sim/require_object", "3/100");
  prop("sim/require_object", "5/50");
  prop("sim/require_object", "7/10");
  prop("sim/require_object", "-1/10");
  prop("sim/require_object", "2");
  // Index i is the level, and -1 means no requirement. Level 3 sets 100 from there up, and level 5
  // lowers the last two to 50. Levels 7 and -1 fall outside the seven entries, and a value without
  // a slash is ignored.
  EXPECT_EQ(std::vector<int>(s.require_object, s.require_object + 7), (std::vector<int>{-1, -1, -1, 100, 100, 50, 50}));
  EXPECT_EQ(s.require_facade[6], -1);
}

TEST_F(property_test, any_revision_but_a_plain_zero_sets_the_flag)
{
  // The value is compared as text, so 00 counts as a revision although it equals zero. Cleaning
  // the state each round keeps a flag from carrying over.
  for (const auto& [value, want] : {std::pair{"0", false}, {"00", true}, {"1", true}, {"", true}}) {
    DSF_CleanLoadState(&s);
    prop("tessaly/internal_revision", value);
    EXPECT_EQ(s.internal_revision, want) << value;
  }
}

TEST_F(property_test, zones_become_fractions_of_the_tiles_own_degree)
{
  std::vector<std::uint32_t> out;
  convert_exclude(&tile, {10, 45, 11, 45.5f, 9, 44, 10.5f, 46}, out);
  // Edges beyond the tile are clamped: the second zone starts at 9 E 44 N and gets 0, 0.
  EXPECT_EQ(out, (std::vector<std::uint32_t>{0, 0, 4294967295u, 2147483647u, 0, 0, 2147483647u, 4294967295u}));
}

}  // namespace
