/*
 * Feeds short hand-written airport files to IO_apt and checks the rows it appends to the global
 * table vec_apt. A test puts a file in the install folder, reads it with the shared key set, then
 * compares identifiers, runway centres and file paths. The key set carries over from one read to
 * the next, which is how a later file learns that an airport is already taken. A return of 1 means
 * the file was read, 0 that it was missing or refused.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "apt/apt_reader.h"
#include "apt/apt_tables.h"
#include "files/install_folder_fixture.h"
#include "support/alert_catcher.h"

namespace {

// The table is global and IO_apt appends to it, so it is emptied both before and after a test;
// leftovers would shift the indices the checks rely on.
class apt_reader_test : public install_folder_test {
 protected:
  apt_reader_test() { vec_apt.clear(); }
  ~apt_reader_test() override { vec_apt.clear(); }

  std::set<std::int32_t> keys;
};

const std::string every_runway_row =
    "I\n1000 Version\n\n"
    "1   433 1 0 KSEA -Seattle Tacoma\n"
    "100 45.72 1 0 0.25 1 2 1 16L 47.46 -122.31 0 0 3 2 1 0 34R 47.44 -122.31 0 0 3 2 1 0\n"
    "16  0 0 0 W36 Will Rogers\n"
    "101 49 1 06 47.50 -122.22 24 47.52 -122.20\n"
    "17  10 0 0 H1P Pad\n"
    "102 H1 47.60 -122.30 0 10 10 1 0 0 0.25 0\n"
    "1   20 0 0 OLD Old Style\n"
    "10  47.00 -121.00 xxx 0 0 0000.0000 0000.0000 0 0 0 0 0 0.25 0\n"
    "10  47.10 -121.10 09 90 3000 0000.0000 0000.0000 100 111111 1 0 0 0.25 0\n"
    "99\n";

TEST_F(apt_reader_test, every_runway_row_places_its_airport)
{
  put("apt.dat", every_runway_row);
  EXPECT_EQ(IO_apt("apt.dat", keys), 1);
  ASSERT_EQ(vec_apt.size(), 4u);

  const vec_apt_struct& sea = vec_apt[0];
  EXPECT_EQ(sea.apt_type, apt_type_land);
  EXPECT_STREQ(sea.icao, "KSEA");
  EXPECT_EQ(sea.name, " Seattle Tacoma");
  EXPECT_NEAR(sea.elevation_mtr, 433 * 0.3048, 1e-3);
  EXPECT_EQ(sea.file_version, 1000);
  ASSERT_EQ(sea.runways.size(), 1u);
  // The centre is the mean of the two ends: (47.46 + 47.44) / 2 = 47.45.
  EXPECT_NEAR(sea.runways[0].ctr_lat, 47.45, 1e-9);
  EXPECT_NEAR(sea.runways[0].ctr_lon, -122.31, 1e-9);

  EXPECT_EQ(vec_apt[1].apt_type, apt_type_seaplane);
  EXPECT_NEAR(vec_apt[1].runways.at(0).ctr_lat, 47.51, 1e-9);
  EXPECT_NEAR(vec_apt[1].runways.at(0).ctr_lon, -122.21, 1e-9);
  EXPECT_EQ(vec_apt[2].apt_type, apt_type_heliport);
  EXPECT_NEAR(vec_apt[2].runways.at(0).ctr_lat, 47.60, 1e-9);

  // The taxiway piece of row 10 is no runway.
  ASSERT_EQ(vec_apt[3].runways.size(), 1u);
  EXPECT_NEAR(vec_apt[3].runways[0].ctr_lat, 47.10, 1e-9);
}

TEST_F(apt_reader_test, the_first_file_to_list_an_airport_wins_and_its_copies_add_no_rows)
{
  // Within one file the second airport is dropped too, because KSEAX and KSEA share their first
  // four characters and so their key.
  put("a/apt.dat",
      "I\n1000\n"
      "1 0 0 0 KSEA First\n102 H1 10 20 0 10 10 1 0 0 0.25 0\n"
      "1 0 0 0 KSEAX Same key\n102 H1 30 40 0 10 10 1 0 0 0.25 0\n99\n");
  put("b/apt.dat",
      "I\n1000\n"
      "1 0 0 0 KSEA Second\n102 H1 50 60 0 10 10 1 0 0 0.25 0\n"
      "1 0 0 0 KBFI Boeing\n102 H1 1 2 0 10 10 1 0 0 0.25 0\n99\n");
  IO_apt("a/apt.dat", keys);
  IO_apt("b/apt.dat", keys);

  ASSERT_EQ(vec_apt.size(), 2u);
  EXPECT_EQ(vec_apt[0].name, "First");
  EXPECT_EQ(vec_apt[0].file_path, "a/apt.dat");
  // The runway rows under a refused copy must be skipped with it, otherwise this airport would end
  // up with two or three helipads.
  EXPECT_EQ(vec_apt[0].runways.size(), 1u);
  EXPECT_STREQ(vec_apt[1].icao, "KBFI");
  EXPECT_EQ(keys.size(), 2u);
}

TEST_F(apt_reader_test, unreadable_files_add_nothing)
{
  // The file is well formed apart from its version, 600, so the 0 below comes from the version
  // check.
  put("old.dat", "I\n600\n1 0 0 0 KSEA Seattle\n102 H1 1 2 0 10 10 1 0 0 0.25 0\n");
  EXPECT_EQ(IO_apt("missing.dat", keys), 0);
  EXPECT_EQ(IO_apt("old.dat", keys), 0);
  EXPECT_TRUE(vec_apt.empty());
  EXPECT_TRUE(keys.empty());
}

TEST_F(apt_reader_test, an_airport_without_runways_is_fatal_unless_it_has_a_taxiway)
{
  put("taxi.dat", "I\n810\n1 0 0 0 TAXI Taxi Only\n10 5 6 xxx 0 0 0000.0000 0000.0000 0 0 0 0 0 0.25 0\n99\n");
  IO_apt("taxi.dat", keys);
  ASSERT_EQ(vec_apt.size(), 1u);
  ASSERT_EQ(vec_apt[0].runways.size(), 1u);
  // With no real runway to use, the taxiway piece becomes one, centred on the position in its row.
  EXPECT_EQ(vec_apt[0].runways[0].ctr_lat, 5.0);

  put("bare.dat", "I\n1000\n1 0 0 0 BARE Bare Field\n99\n");
  // The catcher turns a fatal alert into an exception, so it has to exist before the read starts.
  alert_catcher alerts;
  try {
    IO_apt("bare.dat", keys);
    FAIL() << "no alert";
  } catch (const alert_catcher::fatal& f) {
    EXPECT_EQ(f.message.lines[0], "Airport found with no runways!");
    EXPECT_EQ(f.message.lines[1], "Every airport must have at least one runway or helipad.");
    EXPECT_EQ(f.message.lines[2], "Bare Field");
    EXPECT_EQ(f.message.lines[3], "bare.dat");
  }
}

TEST(apt_icao_key, first_four_characters_low_byte_first)
{
  EXPECT_EQ(apt_icao_key("KSEA"), 'K' | 'S' << 8 | 'E' << 16 | 'A' << 24);
  EXPECT_EQ(apt_icao_key("KSEAX"), apt_icao_key("KSEA"));
  // A shorter identifier leaves the upper bytes zero.
  EXPECT_EQ(apt_icao_key("AB"), 'A' | 'B' << 8);
}

}  // namespace
