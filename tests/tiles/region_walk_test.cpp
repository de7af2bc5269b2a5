// Which files fill a tile: the walk over the packages, the default tile and
// the missing-scenery warnings.
#include <cstdint>
#include <cstring>
#include <fstream>

#include "region_fixture.h"
#include "support/temp_dir.h"

namespace {

// Runs read_degree on tiles against scripted reader answers, then compares the reader calls in
// order, the tile's counters and the logged warnings or alerts. The scripted answers decide how
// far the walk gets through the packages a/, b/ and c/ and whether it falls through to the default
// tile, "def". The missing-scenery tests use the default tile instead: they point app_path at a
// temporary install folder, write a scenery-file map there or leave it out, and look at the
// alerts. The map has to be written before the first read that needs it.
TEST_F(region_test, the_walk_follows_the_reader_results)
{
  using calls = std::vector<std::string>;
  const struct {
    const char* what;
    // Per package, the DSF reader's answer and then the ENV reader's. In the table 0 is no file, 1
    // a failed load, 2 a base tile and 3 an overlay. An overlay skips the ENV file of its package
    // but does not end the walk: with 3 in a/ and 2 in c/, the calls are dsf a/, dsf b/, env b/,
    // dsf c/, and "def" is not reached.
    std::map<std::string, fake_answers> answers;
    calls expected;
    int from_file;
    // With both readers failing in three packages, that makes 3 * 2 = 6.
    int warnings;  // "WARNING: got error on" lines
  } cases[] = {
      {"no file anywhere", {}, {"dsf a/", "env a/", "dsf b/", "env b/", "dsf c/", "env c/", "def"}, 0, 0},
      {"base tile in the first package", {{"a/", {2, 0}}}, {"dsf a/"}, 1, 0},
      {"older tile completes the second package", {{"b/", {0, 2}}}, {"dsf a/", "env a/", "dsf b/", "env b/"}, 1, 0},
      {"overlay first, base third", {{"a/", {3, 0}}, {"c/", {2, 0}}},
       {"dsf a/", "dsf b/", "env b/", "dsf c/"}, 1, 0},
      {"overlay and no base", {{"b/", {3, 0}}},
       {"dsf a/", "env a/", "dsf b/", "dsf c/", "env c/", "def"}, 0, 0},
      {"failed file, then the older tile", {{"a/", {1, 2}}}, {"dsf a/", "env a/"}, 1, 1},
      {"both fail everywhere", {{"a/", {1, 1}}, {"b/", {1, 1}}, {"c/", {1, 1}}},
       {"dsf a/", "env a/", "dsf b/", "env b/", "dsf c/", "env c/", "def"}, 0, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fake_readers::answers = c.answers;
    // The log grows through the whole table, so only the text after this point belongs to the
    // case.
    const std::size_t log_before = log.text().size();
    REN_degree tile;
    tile.lat = 47;
    tile.lon = -123;
    read_degree(&tile);
    EXPECT_EQ(fake_readers::taken(), c.expected);
    EXPECT_EQ(tile.has_scenery_file, c.from_file);
    EXPECT_EQ(tile.files_wanted, 1);
    const std::string logged = log.text().substr(log_before);
    int warnings = 0;
    // Searching on from one past the last match keeps the same line from being counted twice.
    for (std::size_t at = logged.find("WARNING: got error on"); at != std::string::npos;
         at = logged.find("WARNING: got error on", at + 1))
      ++warnings;
    EXPECT_EQ(warnings, c.warnings) << logged;
  }
  EXPECT_NE(log.text().find("WARNING: got error on DSF load for scenery file 47,-123,a/\n"), std::string::npos);
  EXPECT_NE(log.text().find("WARNING: got error on ENV load for scenery file 47,-123,c/\n"), std::string::npos);
}

TEST_F(region_test, high_above_the_scenery_no_package_is_searched)
{
  scenery_at_a();
  // At 31000 m the walk is skipped although a/ has scenery, so files_wanted is 0, where the cases
  // above have 1.
  flt[0].ele_mtr = 31000.0f;
  REN_degree tile;
  read_degree(&tile);
  EXPECT_EQ(fake_readers::taken(), std::vector<std::string>{"def"});
  EXPECT_EQ(tile.files_wanted, 0);
  EXPECT_EQ(tile.has_scenery_file, 0);
}

// The scenery-file map with the cell (lat, lon) marked, in the install
// folder's resources.
void write_map(const temp_dir& dir, int lat, int lon)
{
  // One tag byte, a four-byte version, then one byte per cell of a whole degree.
  std::string bytes(1 + 4 + 360 * 180, '\0');
  bytes[0] = 'i';
  const std::int32_t version = 860;
  std::memcpy(&bytes[1], &version, 4);
  // Longitude is the outer index. For 47,-123 the cell is 57 * 180 + 137 = 10397, at byte 10402.
  // Latitude must stay in -90..89 and longitude in -180..179 to hit the right cell.
  bytes[5 + static_cast<std::size_t>((lon + 180) * 180 + (lat + 90))] = 1;
  dir.write("Resources/dsf_files", bytes);
}

class missing_scenery_test : public region_test {
 protected:
  void SetUp() override
  {
    region_test::SetUp();
    saved_app_path_ = app_path;
    app_path = install.str();
    stg.warn_scene = 1;
  }
  void TearDown() override
  {
    app_path = saved_app_path_;
    region_test::TearDown();
  }
  void read_default_tile(int lat, int lon)
  {
    // The tile dies on return, so a warning given once per run cannot be remembered in it.
    REN_degree tile;
    tile.lat = lat;
    tile.lon = lon;
    read_degree(&tile);
  }

  temp_dir install;

 private:
  std::string saved_app_path_;
};

TEST_F(missing_scenery_test, a_cell_that_should_have_scenery_warns_once_per_run)
{
  write_map(install, 47, -123);
  read_default_tile(46, -123);  // not marked
  EXPECT_TRUE(alerts.alerts().empty());
  read_default_tile(47, -123);
  ASSERT_EQ(alerts.alerts().size(), 1u);
  // The folder name rounds down to tens, also below zero: 47 gives +40 and -123 gives -130.
  EXPECT_EQ(alerts.alerts()[0].lines[3], "The missing file is +40-130/+47-123.dsf.");
  read_default_tile(47, -123);
  EXPECT_EQ(alerts.alerts().size(), 1u);
}

TEST_F(missing_scenery_test, without_the_map_one_alert_and_no_scenery_warnings)
{
  read_default_tile(47, -123);
  ASSERT_EQ(alerts.alerts().size(), 1u);
  EXPECT_EQ(alerts.alerts()[0].lines[0], "I could not find the scenery-file map!");
  write_map(install, 47, -123);  // too late: the map is read once per run
  read_default_tile(47, -123);
  EXPECT_EQ(alerts.alerts().size(), 1u);
}

TEST_F(missing_scenery_test, a_cut_map_is_no_map)
{
  // The header is whole, but only two of the 64800 cells follow. The explicit length is needed
  // because the text holds zero bytes.
  install.write("Resources/dsf_files", std::string("i\x5c\x03\0\0\x01\x01", 7));
  read_default_tile(47, -123);
  ASSERT_EQ(alerts.alerts().size(), 1u);
  EXPECT_EQ(alerts.alerts()[0].lines[0], "I could not find the scenery-file map!");
}

TEST_F(missing_scenery_test, the_warning_setting_silences_it)
{
  // There is no map here either, so the missing-map alert has to stay away too.
  stg.warn_scene = 0;
  read_default_tile(47, -123);
  EXPECT_TRUE(alerts.alerts().empty());
}

}  // namespace
