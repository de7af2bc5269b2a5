// The controller files: blocks kept or dropped with their reports, the
// priority of packages, and controllers built again from a block's bytes.
#include <gtest/gtest.h>

#include <memory>

#include "atc/atc_controller_cab.h"
#include "atc/atc_controller_file.h"
#include "atc_controller_fixture.h"

namespace {

// A complete valid block used by all the tests here. Its ICAO line is looked up, so each fixture
// must add KTWR before parsing or the block is dropped.
const std::string tower = "CONTROLLER\nNAME Sea Tower\nFACILITY_ID SEA\nICAO KTWR\nROLE twr\nFREQ 11930\nCONTROLLER_END\n";

TEST(AtcControllerFile, blocks_are_kept_or_dropped_with_their_report)
{
  // One body for package A, with the number of its blocks that must survive and the report
  // expected. Frequencies from 11800 to 13697 pass; 11799 and 13698 do not. One bad line drops its
  // whole block, even if a good FREQ follows. Stray lines outside a block are reported, yet the
  // tower after them is kept. A block that is never closed is dropped without a report.
  struct file_case {
    const char* name;
    std::string body;
    std::size_t kept;
    const char* report;  // null: no report at all
  } cases[] = {
      {"tower", tower, 1, nullptr},
      {"no name is fine", "CONTROLLER\nFACILITY_ID X\nICAO KTWR\nROLE TWR\nFREQ 11800\nCONTROLLER_END\n", 1, nullptr},
      {"top frequency", "CONTROLLER\nFACILITY_ID X\nICAO KTWR\nROLE Twr\nFREQ 13697\nCONTROLLER_END\n", 1, nullptr},
      {"comments and bare NAME", "; hello\n\nNAME\n" + tower, 1, nullptr},
      {"low frequency", "CONTROLLER\nFACILITY_ID X\nICAO KTWR\nROLE twr\nFREQ 11799\nFREQ 11900\nCONTROLLER_END\n", 0,
       "Invalid FREQ: 11799!"},
      {"high frequency", "CONTROLLER\nFACILITY_ID X\nICAO KTWR\nROLE twr\nFREQ 13698\nCONTROLLER_END\n", 0,
       "Invalid FREQ: 13698!"},
      {"duplicate", "CONTROLLER\nFACILITY_ID X\nICAO KTWR\nROLE twr\nFREQ 11900\nFREQ 11900\nCONTROLLER_END\n", 0,
       "Duplicate FREQ: 11900!"},
      {"bad role", "CONTROLLER\nFACILITY_ID X\nICAO KTWR\nROLE app\nFREQ 11900\nCONTROLLER_END\n", 0,
       "Invalid ROLE type defined!"},
      {"unknown airport", "CONTROLLER\nFACILITY_ID X\nICAO ZZZZ\nROLE twr\nFREQ 11900\nCONTROLLER_END\n", 0,
       "Invalid ICAO code found!"},
      {"tracon without polygon", "CONTROLLER\nFACILITY_ID X\nROLE tracon\nFREQ 11900\nCONTROLLER_END\n", 0,
       "Found Invalid Controller!"},
      {"tower without airport", "CONTROLLER\nFACILITY_ID X\nROLE twr\nFREQ 11900\nCONTROLLER_END\n", 0,
       "Found Invalid Controller!"},
      {"no facility", "CONTROLLER\nICAO KTWR\nROLE twr\nFREQ 11900\nCONTROLLER_END\n", 0, "Found Invalid Controller!"},
      {"no frequency", "CONTROLLER\nFACILITY_ID X\nICAO KTWR\nROLE twr\nCONTROLLER_END\n", 0, "Found Invalid Controller!"},
      {"two points",
       "CONTROLLER\nFACILITY_ID X\nROLE ctr\nFREQ 12000\nAIRSPACE_POLYGON_BEGIN 0 100\nPOINT 1 1\nPOINT 1 2\n"
       "AIRSPACE_POLYGON_END\nCONTROLLER_END\n",
       0, "Fewer than 3 POINTS were defined in this AIRSPACE_POLYGON!"},
      {"name outside", "NAME Lost\n" + tower, 1, "Found NAME outside of CONTROLLER!"},
      {"end without begin", "CONTROLLER_END\n" + tower, 1, "Found CONTROLLER_END without a matching CONTROLLER begin!"},
      {"never closed", tower + "CONTROLLER\nFACILITY_ID Y\n", 1, nullptr},
  };
  for (const file_case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row needs a fresh fixture, because the size of vec_atc and the text of the log are
    // checked as totals.
    atc_fixture f;
    f.add_airport(make_airport("KTWR", -122.3, 47.4, apt_type_land, {{54, 11930}}));
    f.add_package("A", atc_header + c.body);
    // Package B is always valid and adds one ground controller. That accounts for the kept + 1
    // below and shows that an error in A does not stop the reading of later packages.
    f.add_package("B", atc_header + "CONTROLLER\nFACILITY_ID B\nICAO KTWR\nROLE gnd\nFREQ 12190\nCONTROLLER_END\n");
    ATC_parse_controller_files();
    const std::string log = f.log.text();
    ASSERT_EQ(vec_atc.size(), c.kept + 1) << log;
    EXPECT_EQ(vec_atc.back().role, atc_ControllerRole_Gnd) << "the next package is still read";
    if (c.report == nullptr) {
      EXPECT_EQ(log.find("atc.dat"), std::string::npos) << log;
    } else {
      EXPECT_NE(log.find(c.report), std::string::npos) << log;
      EXPECT_NE(log.find("Found fatal error!"), std::string::npos) << log;
      // The first and last match being at the same place means that the line occurs exactly once.
      EXPECT_EQ(log.find("Found fatal error!"), log.rfind("Found fatal error!")) << "once, at the end: " << log;
    }
  }
}

TEST(AtcControllerFile, a_higher_priority_package_claims_facility_and_role)
{
  {
  // The inner braces end f before g is created, so the two fixtures, which both work on vec_atc,
  // never exist together.
  atc_fixture f;
  f.add_airport(make_airport("KTWR", -122.3, 47.4, apt_type_land, {{54, 11930}}));
  f.add_package("High", atc_header + tower);
  f.add_package("Old", "I\n1000 Version\nATCFILE\n\n" + tower);
  // Packages added earlier have priority. High has already claimed SEA with the tower role, so
  // both towers here are skipped, giving the two log lines counted below. The ground block has the
  // same facility but another role and is kept.
  f.add_package("Low", atc_header + tower + tower + "CONTROLLER\nFACILITY_ID SEA\nICAO KTWR\nROLE gnd\nFREQ 12190\nCONTROLLER_END\n");
  ATC_parse_controller_files();
  ASSERT_EQ(vec_atc.size(), 2u);
  EXPECT_NE(vec_atc[0].file_path.find("High"), std::string::npos);
  EXPECT_EQ(vec_atc[1].role, atc_ControllerRole_Gnd);
  EXPECT_EQ(f.debug_lines("Skipping controller SEA:atc_ControllerRole_Twr because a higher priority scenery pack made them already."), 2);
  EXPECT_NE(f.log.text().find("Incorrect file type/version!"), std::string::npos);
  }

  // Two blocks of one file with the same facility and role both stay.
  atc_fixture g;
  g.add_airport(make_airport("KTWR", -122.3, 47.4, apt_type_land, {{54, 11930}}));
  // A claim only works against later packages, not within the file that makes it.
  g.add_package("One", atc_header + tower + tower);
  ATC_parse_controller_files();
  EXPECT_EQ(vec_atc.size(), 2u);
}

TEST(AtcControllerFile, a_controller_is_built_again_from_its_block)
{
  atc_fixture f;
  f.add_airport(make_airport("KTWR", -122.3, 47.4, apt_type_land, {{54, 11930}}));
  // POINT gives latitude, then longitude. The first two polygons are the same square with its
  // corners listed in opposite directions, and the third has different heights and a place of its
  // own.
  const std::string centre =
      "CONTROLLER\n  NAME  Seattle Center \nFACILITY_ID ZSE\nROLE ctr\nFREQ 12050\tFREQ 12480\n"
      "AIRSPACE_POLYGON_BEGIN 0 10000\nPOINT 0 0\nPOINT 0 1\nPOINT 1 1\nPOINT 1 0\nAIRSPACE_POLYGON_END\n"
      "AIRSPACE_POLYGON_BEGIN 0 10000\nPOINT 0 0\nPOINT 1 0\nPOINT 1 1\nPOINT 0 1\nAIRSPACE_POLYGON_END\n"
      "AIRSPACE_POLYGON_BEGIN 1000 2000\nPOINT 47.5 -122.3\nPOINT 47.6 -122.3\nPOINT 47.6 -122.2\nAIRSPACE_POLYGON_END\n"
      "VOICE_DEF ../../other/voice.voc\nCONTROLLER_END\n";
  f.add_package("A", atc_header + tower + centre);
  ATC_parse_controller_files();
  // The escaping voice name is refused and drops the block.
  ASSERT_EQ(vec_atc.size(), 1u);
  // The second pass has to start from an empty list, or the tower kept by the first would be
  // counted again.
  vec_atc.clear();
  // Cutting the text at VOICE_DEF also removes the closing line, so CONTROLLER_END is put back;
  // without it the block would count as never closed.
  f.dir.write("Custom Scenery/A/Earth nav data/atc.dat", atc_header + tower + centre.substr(0, centre.find("VOICE_DEF")) + "CONTROLLER_END\n");
  ATC_parse_controller_files();
  ASSERT_EQ(vec_atc.size(), 2u);
  const vec_atc_struct& d = vec_atc[1];
  EXPECT_EQ(d.frequencies, (std::vector<std::uint16_t>{12050, 12480}));
  // The box spans all three polygons: its west edge and north edge come from the third, as the
  // squares reach only from 0 to 1.
  EXPECT_FLOAT_EQ(d.west, -122.3f);
  EXPECT_FLOAT_EQ(d.north, 47.6f);

  // The argument is an index into vec_atc. The definition holds just a summary, so the name and
  // polygons are read again from the file. The caller owns the result.
  std::unique_ptr<ATCController> c(ATCController::ParseController(1));
  ASSERT_NE(c, nullptr);
  // Spaces before the name are skipped, but the one at the end of the line stays part of it.
  EXPECT_EQ(c->GetName(), "Seattle Center ");
  EXPECT_EQ(c->GetFacilityId(), "ZSE");
  EXPECT_EQ(c->GetRole(), atc_ControllerRole_Ctr);
  ASSERT_EQ(c->GetAirspace().polygons.size(), 3u);
  // The flag depends on the direction of the corners and not on the shape alone: the same square
  // listed clockwise gives false.
  EXPECT_TRUE(c->GetAirspace().polygons[0].convex) << "counter-clockwise on a north-up map";
  EXPECT_FALSE(c->GetAirspace().polygons[1].convex);
  const ATCPrism& p = c->GetAirspace().polygons[2];
  // Points are stored with longitude in x and latitude in y, the reverse of the order in the file.
  EXPECT_DOUBLE_EQ(p.points[0].x, -122.3);
  EXPECT_DOUBLE_EQ(p.points[0].y, 47.5);
  // Heights are given in feet and stored in metres: 1000 becomes 304.8 and 10000 becomes 3048.
  EXPECT_FLOAT_EQ(p.floor, 304.8f);
  EXPECT_FLOAT_EQ(c->GetAirspace().polygons[0].ceiling, 3048.0f);

  std::unique_ptr<ATCController> t(ATCController::ParseController(0));
  ASSERT_NE(t, nullptr);
  ASSERT_NE(t->GetCab(), nullptr);
  EXPECT_EQ(t->GetCab()->GetIcao(), "KTWR");

  // A file cut short since the first pass leaves no block to build from.
  f.dir.write("Custom Scenery/A/Earth nav data/atc.dat", atc_header + tower);
  // vec_atc still lists the centre from the earlier pass, but the shortened file now ends after
  // the tower, so the result is null and callers must check for it.
  EXPECT_EQ(ATCController::ParseController(1), nullptr);
}

}  // namespace
