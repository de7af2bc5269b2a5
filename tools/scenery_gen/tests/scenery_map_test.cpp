/*
 * Checks the map's bytes by writing them out and reading them back through the program's own file
 * reader, then checks that the installed map holds the same cells. Both tests go through read_map,
 * which gives an empty vector when the header is not accepted, so they check the size before using
 * any cell.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "default_region.h"
#include "files/file_ops_output.h"
#include "scenery_map.h"
#include "utl/xmap.h"

namespace scenery_gen {
namespace {

// Reads a map file the way the region does: the common header, version
// 860, then the cells.
std::vector<unsigned char> read_map(const std::filesystem::path& file)
{
  xmap_class in(file.string());
  const int versions[] = {scenery_map_version, 0};
  if (in.check_file(ouf_type_binary, versions) != scenery_map_version) return {};
  std::vector<unsigned char> cells(scenery_map_cells);
  in.read_n_rev(cells.data(), scenery_map_cells);
  // Bytes left over after the cells would mean the file is longer than its layout allows.
  EXPECT_TRUE(in.at_end());
  return cells;
}

TEST(SceneryMap, MarksExactlyTheGeneratedCells)
{
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "scenery_map_test_dsf_files";
  const std::vector<std::uint8_t> bytes = scenery_map_file(default_tiles());
  // The temporary stream closes at the end of this statement, so the file is complete before
  // read_map opens it.
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  const std::vector<unsigned char> cells = read_map(file);
  std::filesystem::remove(file);
  ASSERT_EQ(cells.size(), static_cast<size_t>(scenery_map_cells));

  int marked = 0;
  for (unsigned char c : cells) marked += c != 0;
  EXPECT_EQ(marked, 9);
  // Column by longitude: the airport's cell and its corners' neighbours.
  EXPECT_EQ(cells[(-123 + 180) * 180 + (47 + 90)], 1);
  EXPECT_EQ(cells[(-124 + 180) * 180 + (46 + 90)], 1);
  EXPECT_EQ(cells[(-122 + 180) * 180 + (48 + 90)], 1);
  // One step north and one step east of the nine tiles must stay unmarked.
  EXPECT_EQ(cells[(-123 + 180) * 180 + (49 + 90)], 0);
  EXPECT_EQ(cells[(-121 + 180) * 180 + (47 + 90)], 0);
}

TEST(SceneryMap, InstalledMapIsTheGeneratedOne)
{
  const std::vector<unsigned char> cells = read_map(std::filesystem::path(ZV_INSTALL_DIR) / scenery_map_path);
  const std::vector<std::uint8_t> expected = scenery_map_file(default_tiles());
  ASSERT_EQ(cells.size(), static_cast<size_t>(scenery_map_cells));
  // Skips the generated header by counting back from the end, since read_map returns the cells
  // alone.
  EXPECT_TRUE(std::equal(cells.begin(), cells.end(), expected.end() - scenery_map_cells));
}

}  // namespace
}  // namespace scenery_gen
