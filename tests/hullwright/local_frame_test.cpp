// The editor's local frame: it never moves, always wants files, and
// choosing a planet sets only the planet's constants.
#include <gtest/gtest.h>

#include "fm/flt.h"
#include "systems/indi.h"
#include "utl/geoid.h"

namespace {

TEST(EditorLocalFrame, TheFrameStaysWhereStaticInitialisationPutIt)
{
  if (flt.empty()) flt.resize(1);
  flt[0].ele_mtr = 40000.0f;  // above the altitude where the simulator stops wanting files
  EXPECT_TRUE(geoid.want_files_for_region());
  geoid.reset_files_for_region();
  EXPECT_EQ(flt[0].ele_mtr, 40000.0f);

  const float lon = geoid.lon_ctr, lat = geoid.lat_ctr;
  const int west = geoid.west_i, south = geoid.south_i;
  geoid.files_wanted = false;
  geoid.check_ref(lon + 120.0f, lat + 40.0f);
  EXPECT_TRUE(geoid.files_wanted);
  EXPECT_EQ(geoid.lon_ctr, lon);
  EXPECT_EQ(geoid.lat_ctr, lat);
  EXPECT_EQ(geoid.west_i, west);
  EXPECT_EQ(geoid.south_i, south);
}

TEST(EditorLocalFrame, APlanetSetsItsConstantsAndAOneDegreeSpanOnly)
{
  if (flt.empty()) flt.resize(1);
  flt[0].lat_deg = 12.0f;
  flt[0].lon_deg = 34.0f;
  const float baro = indi.baro_set_in_hg_pilot;
  geoid.set_geoid_to_planet(0, 1);
  EXPECT_FLOAT_EQ(geoid.nm_per_deg, 60.0f);
  geoid.nm_per_deg = 0.0f;
  geoid.set_geoid_to_planet(0, 1);  // Earth again: set up once
  EXPECT_EQ(geoid.nm_per_deg, 0.0f);
  geoid.set_geoid_to_planet(1, 1);
  EXPECT_NEAR(geoid.nm_per_deg, 31.948f, 5e-4f);
  EXPECT_EQ(geoid.radius, 3396200.0);
  EXPECT_EQ(geoid.width, 1);
  EXPECT_EQ(geoid.height, 1);
  EXPECT_EQ(flt[0].lat_deg, 12.0f);
  EXPECT_EQ(flt[0].lon_deg, 34.0f);
  EXPECT_EQ(indi.baro_set_in_hg_pilot, baro);
}

}  // namespace
