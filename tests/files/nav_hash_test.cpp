/*
 * Tests the grid of one-degree cells that finds fixes and navaids near a position.
 * form_geo_hash_key turns a position into a cell number, get_bucket_keys_in_geo_range collects the
 * cells a range touches, and the two get_..._in_geo_range queries look those cells up in the
 * global hashes and return indices into the global vectors. The cell tests use fixed positions
 * with known answers, while the random test compares the queries with a plain scan of the whole
 * table. A vector and its hash have to be filled together, as the hash stores only indices.
 */
#include "files/nav_data.h"
#include "files/nav_hash.h"
#include "files/trim_vector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <random>
#include <set>
#include <vector>

namespace {

// Cells are numbered row by row from the south-west corner: row 137, column 57 gives 137 * 360 +
// 57 = 49377.
int key(int row, int col) { return row * geo_hash_cols + col; }

std::set<int> keys_in_range(double lat, double lon, float range_nm)
{
  std::set<int> keys;
  get_bucket_keys_in_geo_range(lat, lon, range_nm, keys);
  return keys;
}

// Great-circle distance on the sphere where a degree of arc is 60 nm.
double distance_nm(double lat1, double lon1, double lat2, double lon2)
{
  const double r = std::numbers::pi / 180.0;
  const double s1 = std::sin((lat2 - lat1) * r * 0.5);
  const double s2 = std::sin((lon2 - lon1) * r * 0.5);
  const double h = s1 * s1 + std::cos(lat1 * r) * std::cos(lat2 * r) * s2 * s2;
  // Rounding can push h just above 1 for points on opposite sides of the planet, and asin would
  // then return NaN, so it is capped.
  return 2.0 * std::asin(std::sqrt(std::min(1.0, h))) / r * 60.0;
}

class NavHash : public ::testing::Test {
 protected:
  void SetUp() override
  {
    // The tables are global and outlive a test, so what an earlier one left has to go first.
    vec_fix.clear();
    fix_geo_hash.clear();
    vec_nav.clear();
    nav_geo_hash.clear();
  }

  // Takes the index before the push so that the hash entry points at the new record, and forms the
  // key from the same floats that are stored.
  static int add_fix(float lat, float lon)
  {
    const int index = static_cast<int>(vec_fix.size());
    vec_fix.push_back({lat, lon, {}});
    fix_geo_hash.emplace(form_geo_hash_key(lat, lon), index);
    return index;
  }
};

}  // namespace

TEST(GeoHashKey, CellOfAPosition)
{
  struct {
    double lat, lon;
    int expected;
  } const cases[] = {
      {47.5, -122.3, 49377},             // row 137, column 57
      {10.0, 20.0, key(100, 200)},       // a border belongs to the north and east
      {-0.0001, -0.0001, key(89, 179)},
      {90.0, 180.0, key(179, 359)},      // the last row and column hold the poles' edge
      {-90.0, -180.0, 0},
      {-95.0, 400.0, key(0, 359)},       // beyond the planet: clamped
      {std::nan(""), 0.0, key(0, 180)},  // no crash on a bad position
  };
  // Cells are found by rounding down, not towards zero: -0.0001 falls in row 89 and column 179,
  // not in 90 and 180. A NaN latitude gives row 0 while the longitude still picks its own column.
  for (const auto& c : cases)
    EXPECT_EQ(form_geo_hash_key(c.lat, c.lon), c.expected) << c.lat << ", " << c.lon;
}

TEST(GeoHashRange, ZeroRangeIsTheOwnCell)
{
  EXPECT_EQ(keys_in_range(47.5, -122.3, 0.0f), std::set<int>{49377});
}

TEST(GeoHashRange, WrapsAcrossTheAntimeridian)
{
  // Band 0 reaches about 1.00015 degrees: columns 358, 359 and, past the
  // antimeridian, column 0; bands -1 and 1 the same.
  std::set<int> expected;
  for (const int row : {89, 90, 91})
    for (const int col : {0, 358, 359})
      expected.insert(key(row, col));
  EXPECT_EQ(keys_in_range(0.5, 179.9, 60.0f), expected);
}

TEST(GeoHashRange, ReachesOverThePole)
{
  const auto keys = keys_in_range(89.5, 10.0, 60.0f);
  std::map<int, std::set<int>> cols_by_row;
  for (const int k : keys)
    cols_by_row[k / geo_hash_cols].insert(k % geo_hash_cols);
  // From 89.5 the range reaches one degree each way, to 88.5 and, over the pole, to 90.5. That
  // leaves only rows 178 and 179.
  ASSERT_EQ(cols_by_row.size(), 2u);
  EXPECT_EQ(cols_by_row[179].size(), 360u);  // band 89 and band 90 mirrored onto it
  // Band 88 takes at least the flat estimate of about +-57.3 degrees, and
  // more: a point at (88.99, 80) is only 57.7 nm away.
  const auto& band88 = cols_by_row[178];
  EXPECT_TRUE(band88.contains(10 - 57 + 180));
  EXPECT_TRUE(band88.contains(10 + 57 + 180));
  EXPECT_LT(distance_nm(89.5, 10.0, 88.99, 80.0), 60.0);
  EXPECT_TRUE(band88.contains(form_geo_hash_key(88.99, 80.0) % geo_hash_cols));
  EXPECT_LT(band88.size(), 360u);
}

TEST(GeoHashRange, HugeRangeCoversThePlanetAndKeepsWhatWasThere)
{
  // Half the way round the planet is 180 * 60 = 10800 nm, so no point lies further off than this
  // range.
  EXPECT_EQ(keys_in_range(12.0, 34.0, 10801.0f).size(), static_cast<size_t>(geo_hash_key_count));

  std::set<int> keys{-7};  // the set is added to, not emptied
  get_bucket_keys_in_geo_range(47.5, -122.3, 0.0f, keys);
  EXPECT_EQ(keys, (std::set<int>{-7, 49377}));
}

TEST(GeoHashRange, BadInputsGiveAFewKeysAndNoCrash)
{
  for (const double bad : {std::nan(""), 1e300, -1e300, std::numeric_limits<double>::infinity()}) {
    EXPECT_LE(keys_in_range(bad, 0.0, 60.0f).size(), 1083u);
    EXPECT_LE(keys_in_range(0.0, bad, 60.0f).size(), 1083u);
  }
  // A NaN or negative range acts like a range of zero and still gives the position's own cell.
  EXPECT_EQ(keys_in_range(47.5, -122.3, std::nanf("")), std::set<int>{49377});
  EXPECT_EQ(keys_in_range(47.5, -122.3, -50.0f), std::set<int>{49377});
}

TEST_F(NavHash, EmptyTablesFindNothingAndOutputIsAppendedTo)
{
  std::vector<int> out{42};
  get_fixs_in_geo_range(47.5, -122.3, 500.0f, out);
  get_navs_in_geo_range(47.5, -122.3, 500.0f, out);
  EXPECT_EQ(out, std::vector<int>{42});
}

TEST_F(NavHash, SingleItemIsFoundInItsOwnTableOnly)
{
  add_fix(47.5f, -122.25f);
  // The hashed index is ship_nav_count, so the vector needs one element more than that for the
  // index to be valid.
  vec_nav.resize(ship_nav_count + 1);
  nav_geo_hash.emplace(form_geo_hash_key(-33.9f, 151.2f), ship_nav_count);

  std::vector<int> fixes, navs;
  get_fixs_in_geo_range(47.6, -122.3, 10.0f, fixes);
  get_navs_in_geo_range(47.6, -122.3, 10.0f, navs);
  EXPECT_EQ(fixes, std::vector<int>{0});
  EXPECT_TRUE(navs.empty());

  fixes.clear();
  get_fixs_in_geo_range(-33.9, 151.2, 10.0f, fixes);
  get_navs_in_geo_range(-33.9, 151.2, 10.0f, navs);
  EXPECT_TRUE(fixes.empty());
  EXPECT_EQ(navs, std::vector<int>{ship_nav_count});
}

// Random fixes, crowded near the poles and the antimeridian, against random
// queries: every fix within range is found, each at most once, exactly the
// fixes of the range's cells come back in ascending cell order, and at
// moderate latitudes nothing far beyond the range does.
TEST_F(NavHash, RangeQueriesAgreeWithBruteForce)
{
  // The fixed seed repeats the same fixes and queries on each run, so a failure can be reproduced.
  std::mt19937 rng(20240611);
  std::uniform_real_distribution<double> any_lat(-90.0, 90.0), any_lon(-180.0, 180.0);
  std::uniform_real_distribution<double> polar(80.0, 90.0), edge_lon(170.0, 180.0), unit(0.0, 1.0);
  const auto sign = [&] { return unit(rng) < 0.5 ? -1.0 : 1.0; };
  const auto position = [&](double& lat, double& lon) {
    // One draw steers both coordinates: below 0.3 the latitude is polar, above 0.7 the longitude
    // is near the antimeridian, and between them both are spread evenly. No position is forced to
    // both edges.
    const double pick = unit(rng);
    lat = pick < 0.3 ? sign() * polar(rng) : any_lat(rng);
    lon = pick > 0.7 ? sign() * edge_lon(rng) : any_lon(rng);
  };

  for (int i = 0; i < 8000; ++i) {
    double lat, lon;
    position(lat, lon);
    add_fix(static_cast<float>(lat), static_cast<float>(lon));
  }
  // The two extreme corners, which belong to the last cell and the first one.
  add_fix(90.0f, 180.0f);
  add_fix(-90.0f, -180.0f);

  // Uses the stored floats, not the doubles drawn above, since rounding to float can move a fix
  // across a cell border.
  std::vector<int> fix_keys;
  for (const auto& fix : vec_fix)
    fix_keys.push_back(form_geo_hash_key(fix.lat, fix.lon));

  std::uniform_real_distribution<double> any_range(0.0, 1200.0);
  for (int q = 0; q < 200; ++q) {
    double lat, lon;
    position(lat, lon);
    const float range = static_cast<float>(q % 10 == 0 ? 5.0 : any_range(rng));
    SCOPED_TRACE(::testing::Message() << "query " << lat << ", " << lon << ", " << range << " nm");

    std::vector<int> found;
    get_fixs_in_geo_range(lat, lon, range, found);

    const auto keys = keys_in_range(lat, lon, range);
    std::vector<int> in_cells;
    for (int i = 0; i < static_cast<int>(vec_fix.size()); ++i) {
      if (keys.contains(fix_keys[i]))
        in_cells.push_back(i);
    }
    // The query returns fixes in cell order and the scan in index order, so a sorted copy is
    // compared. A fix returned twice would also fail here, as the scan lists each index once.
    std::vector<int> sorted_found = found;
    std::sort(sorted_found.begin(), sorted_found.end());
    ASSERT_EQ(sorted_found, in_cells);

    std::vector<int> found_cells;
    for (const int i : found)
      found_cells.push_back(fix_keys[i]);
    EXPECT_TRUE(std::is_sorted(found_cells.begin(), found_cells.end()));

    const std::set<int> found_set(found.begin(), found.end());
    for (int i = 0; i < static_cast<int>(vec_fix.size()); ++i) {
      const double dist = distance_nm(lat, lon, vec_fix[i].lat, vec_fix[i].lon);
      if (dist <= range) {
        ASSERT_TRUE(found_set.contains(i)) << "missed fix at " << vec_fix[i].lat << ", " << vec_fix[i].lon
                                           << " (" << dist << " nm)";
      } else if (std::abs(lat) <= 60.0 && range <= 300.0f && found_set.contains(i)) {
        // Whole cells are returned, so some fixes beyond the range are expected. The limit is
        // checked only away from the poles and for shorter ranges, because columns narrow towards
        // the poles and a range there spans many more of them.
        EXPECT_LE(dist, range + 150.0) << "far fix at " << vec_fix[i].lat << ", " << vec_fix[i].lon;
      }
    }
  }
}

TEST(TrimVector, KeepsElementsAndDropsSpareRoom)
{
  std::vector<vec_fix_struct> table;
  table.reserve(75000);
  table.push_back({1.0f, 2.0f, "ABCDE"});
  table.push_back({-3.0f, 4.5f, "XY"});
  trim_vector(table);
  // The capacity has to drop from at least 75000 to exactly the two elements in use, with their
  // contents intact.
  EXPECT_EQ(table.capacity(), 2u);
  ASSERT_EQ(table.size(), 2u);
  EXPECT_STREQ(table[0].id, "ABCDE");
  EXPECT_EQ(table[1].lon, 4.5f);

  std::vector<int> empty;
  empty.reserve(100);
  trim_vector(empty);
  // An empty vector has to give up its whole reserve, not keep a minimum.
  EXPECT_EQ(empty.capacity(), 0u);
}
