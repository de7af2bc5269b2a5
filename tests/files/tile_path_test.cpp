/*
 * Checks the path built for a cell: the folder rounds down to a multiple of ten degrees, so -1
 * falls in -10.
 */
#include <string>

#include <gtest/gtest.h>

#include "files/tile_path.h"

namespace {

TEST(tile_path, folder_and_file_of_a_cell)
{
  const struct {
    int lat, lon;
    const char* path;
  } cases[] = {
      {47, -122, "+40-130/+47-122.dsf"}, {-1, -1, "-10-010/-01-001.dsf"}, {0, 0, "+00+000/+00+000.dsf"},
      {-90, -180, "-90-180/-90-180.dsf"}, {-89, 179, "-90+170/-89+179.dsf"}, {89, -180, "+80-180/+89-180.dsf"},
  };
  for (const auto& c : cases) {
    std::string out = "old";
    return_latlon_str_dsf(c.lat, c.lon, &out);
    EXPECT_EQ(out, c.path) << c.lat << " " << c.lon;
  }
}

TEST(tile_path, out_of_range_places_write_zero_and_keep_the_length)
{
  std::string out;
  // The hundreds digit of the latitude is dropped, so 123 gives +03, and the length stays 7 + 1 +
  // 11 = 19.
  return_latlon_str_dsf(123, 5, &out);
  EXPECT_EQ(out.size(), 19u);
  EXPECT_EQ(out.substr(8), "+03+005.dsf");
}

}  // namespace
