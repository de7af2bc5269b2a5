/*
 * Exercises read_planet_nav, which rebuilds the airport table vec_apt from the apt.dat files of
 * the listed scenery packages, along with what depends on it: the ICAO and longitude indexes, the
 * current airport, the flight plans and ATC's taxi networks. A test first fills the package lists,
 * by hand or through DSF_ScanSceneryFolder, and sets the planet and start airport; only then does
 * it load and inspect the tables. These are globals, so the fixture clears or restores them around
 * each test. The order given by sort_by_name is checked on its own first.
 */
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "atc/atc_network.h"
#include "atc/atc_routing_db.h"
#include "files/airport_fixture.h"
#include "files/planet_nav.h"
#include "files/scenery_fixture.h"
#include "prefs/stls.h"
#include "sim/fms_plan.h"
#include "support/network_runways.h"
#include "support/repo_install.h"
#include "utl/geoid.h"
#include "utl/xmap.h"

namespace {

// "alpha" comes before "Bravo" although 'a' has the higher character code, and two bracketed names
// are again compared without case. "Same" and "same" must give false: a strict ordering may not
// put equal names before each other.
TEST(sort_by_name, brackets_last_then_case_blind)
{
  const struct {
    const char* a;
    const char* b;
    bool a_first;
  } cases[] = {
      {"Bravo", "[H] Alpha", true}, {"[H] Alpha", "Bravo", false}, {"alpha", "Bravo", true},
      {"Bravo", "alpha", false},    {"", "[X] Pad", true},         {"[X] Pad", "", false},
      {"[A]", "[b]", true},         {"Same", "same", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sort_by_name(make_apt("A", 0, 0, apt_type_land, c.a), make_apt("B", 0, 0, apt_type_land, c.b)),
              c.a_first)
        << '"' << c.a << "\" vs \"" << c.b << '"';
  }
  // An empty name is compared plainly, so it sorts first.
  vec_apt_struct empty = make_apt("E", 0, 0);
  // clear() makes the name empty whatever make_apt filled in.
  empty.name.clear();
  EXPECT_TRUE(sort_by_name(empty, make_apt("A", 0, 0, apt_type_land, "[H] Pad")));
}

class planet_nav_test : public scenery_test {
 protected:
  // The old planet, current airport and start airport are kept for the destructor, since the tests
  // overwrite them. Planet 0 makes the loader read "Earth nav data", planet 1 "Mars nav data".
  planet_nav_test() : saved_planet_(geoid.planet), saved_apt_(stg.current_apt), saved_start_(stls.start_apt)
  {
    clear_nav_tables();
    geoid.planet = 0;
  }
  ~planet_nav_test() override
  {
    clear_nav_tables();
    geoid.planet = saved_planet_;
    stg.current_apt = saved_apt_;
    stls.start_apt = saved_start_;
  }

  // Builds two apt.dat rows: the airport itself (code 1) and a helipad (code 102) at latitude 47
  // and the given longitude. The helipad is what gives the airport a position.
  static std::string airport(const char* id, const char* name, double lon)
  {
    return std::string("1 0 0 0 ") + id + " " + name + "\n102 H1 47 " + std::to_string(lon) +
           " 0 10 10 1 0 0 0.25 0\n";
  }

  // The three lists run in parallel, one entry per package, so they must grow together. Both
  // folder arguments need their trailing slash because the path is plain concatenation. The 99 row
  // ends the file.
  void package(const std::string& folder, const std::string& nav_folder, const std::string& airports)
  {
    scenery_packages.push_back(folder);
    package_is_custom.push_back(1);
    package_problems.push_back(0);
    put(folder + nav_folder + "apt.dat", "I\n1000\n" + airports + "99\n");
  }

  // Returns -1 when the airport is absent, so a caller that casts the result to size_t must know
  // that it was loaded.
  int index_of(const char* id) const
  {
    for (std::size_t i = 0; i < vec_apt.size(); ++i)
      if (std::strcmp(vec_apt[i].icao, id) == 0) return static_cast<int>(i);
    return -1;
  }

 private:
  int saved_planet_;
  int saved_apt_;
  std::string saved_start_;
};

TEST_F(planet_nav_test, airports_of_every_package_sorted_indexed_and_current)
{
  package("Custom Scenery/A/", "Earth nav data/",
          airport("KSEA", "Seattle First", -122.3) + airport("ZZHP", "[H] Alpha Pad", -121.0));
  package("Custom Scenery/B/", "Earth nav data/",
          airport("KSEA", "Seattle Second", -100.0) + airport("KBFI", "Boeing Field", -122.3));
  // KSEA occurs in both packages and the one listed first wins, which leaves three airports
  // instead of four. Sorted by name they are Boeing Field 0, Seattle First 1 and the bracketed pad
  // 2, so the start airport gets index 1.
  stls.start_apt = "KSEA";
  stg.current_apt = 99;
  // Leftovers are planted in two plans, away from entry 1, to show that a load wipes the old
  // entries as well as setting up the new one.
  xfms[0].fms_type[7] = 3;
  xfms[1].fms_ref[0] = 42;
  std::strcpy(xfms[0].fms_id[7], "SEA");

  read_planet_nav();

  ASSERT_EQ(vec_apt.size(), 3u);
  // The table keeps no spare capacity after loading.
  EXPECT_EQ(vec_apt.capacity(), 3u);
  EXPECT_EQ(vec_apt[0].name, "Boeing Field");
  EXPECT_EQ(vec_apt[1].name, "Seattle First");
  EXPECT_EQ(vec_apt[1].file_path, "Custom Scenery/A/Earth nav data/apt.dat");
  EXPECT_EQ(vec_apt[2].name, "[H] Alpha Pad");
  EXPECT_EQ(stg.current_apt, 1);

  EXPECT_EQ(apt_icao_hash.size(), 3u);
  for (const char* id : {"KSEA", "KBFI", "ZZHP"}) EXPECT_EQ(apt_icao_hash.at(apt_icao_key(id)), index_of(id)) << id;
  ASSERT_EQ(apt_long_hash.size(), 3u);
  // Equal longitudes keep table order.
  auto it = apt_long_hash.begin();
  // KBFI and KSEA share longitude -122.3, so indexes 0 and 1 come first; the two increments leave
  // the iterator on the pad at -121.
  EXPECT_EQ((it++)->second, 0);
  EXPECT_EQ((it++)->second, 1);
  EXPECT_FLOAT_EQ(it->first, -121.0f);

  for (const xfms_class& plan : xfms) {
    EXPECT_EQ(plan.dest_entry, 1);
    EXPECT_EQ(plan.disp_entry, 1);
    EXPECT_EQ(plan.fms_found_type[1], 1);
    EXPECT_EQ(plan.fms_ref[1], 1);
  }
  EXPECT_EQ(xfms[0].fms_type[7], 0);
  EXPECT_EQ(xfms[0].fms_id[7][0], 0);
  EXPECT_EQ(xfms[1].fms_ref[0], 0);
}

TEST_F(planet_nav_test, a_reload_without_the_start_airport_keeps_the_current_index)
{
  package("Custom Scenery/A/", "Earth nav data/", airport("KBFI", "Boeing Field", -122.3));
  // No package holds EGLL, so there is no start airport to select and index 0 stays.
  stls.start_apt = "EGLL";
  stg.current_apt = 0;
  read_planet_nav();
  ASSERT_EQ(vec_apt.size(), 1u);
  EXPECT_EQ(stg.current_apt, 0);

  // A second load starts from an empty table.
  read_planet_nav();
  EXPECT_EQ(vec_apt.size(), 1u);
}

TEST_F(planet_nav_test, mars_reads_its_own_airport_files)
{
  package("Custom Scenery/A/", "Earth nav data/", airport("KSEA", "Earth Field", 1.0));
  // The file is written directly because the package is already listed; a second package() call
  // would list its folder twice.
  put("Custom Scenery/A/Mars nav data/apt.dat", "I\n1000\n" + airport("MARS", "Mars Base", 2.0) + "99\n");
  geoid.planet = 1;
  read_planet_nav();
  ASSERT_EQ(vec_apt.size(), 1u);
  EXPECT_STREQ(vec_apt[0].icao, "MARS");
}

// ATC's taxi networks name runways by address: after a trip to Mars and
// back the network it hands out is read from the new table.
TEST_F(planet_nav_test, after_a_planet_round_trip_atc_networks_refer_to_the_new_airport_table)
{
  // The airport file from the repository is used because the rows made by airport() hold no taxi
  // routes to build a network from.
  std::ifstream in(repo_install() / "Resources/default scenery/default apt dat/Earth nav data/apt.dat");
  std::stringstream airports;
  airports << in.rdbuf();
  // The lists are set directly, since package() would wrap this complete file in a second header
  // and end row.
  scenery_packages = {"Custom Scenery/A/"};
  package_is_custom = {1};
  package_problems = {0};
  put("Custom Scenery/A/Earth nav data/apt.dat", airports.str());
  stls.start_apt = "KSEA";
  // The taxi routes are read again from the file each airport names,
  // relative to the install folder the program runs in.
  xmap_class::set_granularity(static_cast<int>(sysconf(_SC_PAGESIZE)));
  // The destructor also runs when an ASSERT leaves the test early, so the working directory always
  // goes back. It must be declared before the folder changes, as its member records the current
  // one.
  struct cwd_back {
    std::filesystem::path was = std::filesystem::current_path();
    ~cwd_back() { std::filesystem::current_path(was); }
  } back;
  std::filesystem::current_path(tmp.path());
  read_planet_nav();
  ATCNetwork* net = gRoutingDb.GetNetwork(ATCNetwork_Taxi, "KSEA", "");
  ASSERT_NE(net, nullptr);
  expect_network_refers_to(*net, vec_apt[static_cast<std::size_t>(index_of("KSEA"))]);

  geoid.planet = 1;
  read_planet_nav();
  // The package has no Mars file, so KSEA is gone; a network kept from the first load would still
  // be returned here.
  EXPECT_EQ(gRoutingDb.GetNetwork(ATCNetwork_Taxi, "KSEA", ""), nullptr);
  geoid.planet = 0;
  read_planet_nav();
  // The network is fetched anew, because the earlier pointer belongs to the table that has been
  // replaced.
  net = gRoutingDb.GetNetwork(ATCNetwork_Taxi, "KSEA", "");
  ASSERT_NE(net, nullptr);
  expect_network_refers_to(*net, vec_apt[static_cast<std::size_t>(index_of("KSEA"))]);
  // The networks refer to entries of vec_apt, which the fixture is about to clear, so the global
  // database lets go of them first.
  gRoutingDb.DeInitialize();
}

// The file scanner ends the program on such a path, so the scan leaves the
// folder out and no reader of the package list (library, airports) opens it.
TEST_F(planet_nav_test, a_package_folder_named_with_a_colon_or_backslash_is_left_out)
{
  // All three folders hold a readable airport file and library, so the folder name alone decides
  // which is left out.
  for (const std::string folder : {"Custom Scenery/a:b/", "Global Scenery/c\\d/", "Custom Scenery/Good/"}) {
    put(folder + "Earth nav data/apt.dat", "I\n1000\n" + airport("KSEA", "Seattle", -122.3) + "99\n");
    library(folder, "EXPORT lib/v.obj a.obj\n");
  }

  DSF_ScanSceneryFolder();
  read_planet_nav();

  EXPECT_EQ(scenery_packages, std::vector<std::string>{"Custom Scenery/Good/"});
  ASSERT_EQ(vec_apt.size(), 1u);
  EXPECT_EQ(vec_apt[0].file_path, "Custom Scenery/Good/Earth nav data/apt.dat");
  ASSERT_EQ(dsf_library.count("lib/v.obj"), 1u);
  // A null next means a single export of lib/v.obj, although three libraries on disk offer it.
  EXPECT_EQ(dsf_library.at("lib/v.obj")->next, nullptr);
  std::vector<std::string> warned;
  for (const alert_message& a : alerts.alerts()) warned.push_back(a.lines[1]);
  EXPECT_EQ(warned, (std::vector<std::string>{"Custom Scenery/a:b/", "Global Scenery/c\\d/"}));
  EXPECT_NE(log().find("Custom Scenery/a:b/:The scenery package's folder name holds a '\\' or ':'."),
            std::string::npos);
}

}  // namespace
