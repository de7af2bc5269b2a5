// The navigation and flight-plan services plug-ins reach through the host
// table, on small navaid, airport and fix tables made here.
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "apt/apt_tables.h"
#include "files/nav_data.h"
#include "plugins/zvp_navigation.h"
#include "sim/fms_plan.h"
#include "systems/xgps.h"

namespace {

// A navaid reference is its plain index, while airports and fixes add these bases to theirs, so
// one int tells both the table and the record.
constexpr int apt = 0x1000000, fix = 0x2000000;

vec_nav_struct navaid(int kind, const char* id, const std::string& name, float lat, float lon, int freq = 0)
{
  vec_nav_struct n;
  n.type = kind;
  std::strncpy(n.id, id, sizeof n.id - 1);
  n.name = name;
  n.lat = lat;
  n.lon = lon;
  n.freq = freq;
  return n;
}

// The fixture fills the global navaid, fix and airport tables with a few records that share name
// and identifier fragments, so searches have several candidates. The expected results in the tests
// are positions in these tables; adding or reordering a record shifts them.
class ZvpNavigation : public ::testing::Test {
 protected:
  void SetUp() override
  {
    // Sorted by kind as the loader leaves them: NDB, VOR, glideslope, DME 13.
    vec_nav = {navaid(2, "ABC", "ALPHA NDB", 47.0f, -122.0f, 350), navaid(3, "SEA", "SEATTLE VOR", 47.4f, -122.3f, 11680),
               navaid(3, "OLM", "OLYMPIA VOR", 46.9f, -122.9f, 11300), navaid(6, "ISEA", "SEATTLE GS", 47.5f, -122.3f),
               navaid(13, "DMX", "SEATTLE DME", 47.45f, -122.3f)};
    // These two values come back combined as one heading number for the glideslope.
    vec_nav[3].gs_angle = 3.0f;
    vec_nav[3].hdg = 123.4f;
    vec_fix.assign(2, {});
    vec_fix[0] = {47.41f, -122.31f, "SEAFX"};
    vec_fix[1] = {46.0f, -121.0f, "ALPHA"};
    vec_apt.assign(2, {});
    std::strcpy(vec_apt[0].icao, "KSEA");
    vec_apt[0].name = "SEATTLE TACOMA INTL";
    std::strcpy(vec_apt[1].icao, "KOLM");
    vec_apt[1].name = std::string(400, 'O');  // longer than any plug-in buffer
    for (vec_apt_struct& a : vec_apt) a.runways.resize(1);
    vec_apt[0].runways[0].ctr_lat = 47.44;
    vec_apt[0].runways[0].ctr_lon = -122.31;
    vec_apt[1].runways[0].ctr_lat = 46.97;
    vec_apt[1].runways[0].ctr_lon = -122.90;
    // The remembered runs of each kind describe the earlier tables, so they must be dropped after
    // the tables change, here and in TearDown.
    ZVP_forget_nav_kind_runs();
    xfms[0].clear_plan();
  }
  void TearDown() override
  {
    vec_nav.clear();
    vec_fix.clear();
    vec_apt.clear();
    ZVP_forget_nav_kind_runs();
  }
};

TEST_F(ZvpNavigation, TheWalkVisitsNavaidsThenAirportsThenFixes)
{
  std::vector<int> walk;
  for (int r = ZVGetFirstNavAid(); r != -1; r = ZVGetNextNavAid(r)) walk.push_back(r);
  EXPECT_EQ(walk, (std::vector<int>{0, 1, 2, 3, 4, apt, apt + 1, fix, fix + 1}));
  // With no fixes, the step from the last airport still returns the fix base, and the step after
  // it ends the walk with -1.
  vec_fix.clear();
  EXPECT_EQ(ZVGetNextNavAid(apt + 1), fix);
  EXPECT_EQ(ZVGetNextNavAid(fix), -1);
}

TEST_F(ZvpNavigation, FirstAndLastOfATypeComeFromTheKindRuns)
{
  // A type is a single bit. For navaids it is 1 << (kind - 1), so kind 3 is type 4 and kind 6 is
  // type 32. The 6 here combines two bits and finds nothing.
  const struct {
    int type, first, last;
  } cases[] = {{4, 1, 2}, {2, 0, 0}, {32, 3, 3}, {1, apt, apt + 1}, {512, fix, fix + 1}, {6, -1, -1}, {1024, -1, -1}};
  for (const auto& c : cases) {
    EXPECT_EQ(ZVFindFirstNavAidOfType(c.type), c.first) << c.type;
    EXPECT_EQ(ZVFindLastNavAidOfType(c.type), c.last) << c.type;
  }
}

TEST_F(ZvpNavigation, TheSearchMatchesFragmentsTypesAndTheNearestPosition)
{
  int freq = 11300;
  // This is the exact position of SEAFX, which puts it ahead of the other records whose identifier
  // contains SEA. A null pointer in the table below leaves that criterion out.
  float lat = 47.41f, lon = -122.31f;
  const struct {
    const char *name, *id;
    float *lat, *lon;
    int* freq;
    int mask;
    int expected;
  } cases[] = {
      {"SEATTLE", nullptr, nullptr, nullptr, nullptr, 0xFFFF, apt},  // no position: the last match wins
      {"SEATTLE", nullptr, nullptr, nullptr, nullptr, 4, 1},
      {nullptr, nullptr, nullptr, nullptr, &freq, 4, 2},
      {nullptr, "SEA", &lat, &lon, nullptr, 0xFFFF, fix},  // the fix is nearest
      {nullptr, "SEA", &lat, nullptr, nullptr, 4 | 1, apt},  // half a position is none
      {"SEATTLE DME", nullptr, nullptr, nullptr, nullptr, 0xFFFF, -1},  // kind 13 has no type
      {"ALPHA", nullptr, nullptr, nullptr, nullptr, 512, fix + 1},
      {"nothing", nullptr, nullptr, nullptr, nullptr, 0xFFFF, -1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ZVFindNavAid(c.name, c.id, c.lat, c.lon, c.freq, c.mask), c.expected)
        << (c.name ? c.name : "") << "/" << (c.id ? c.id : "") << " mask " << c.mask;
}

TEST_F(ZvpNavigation, RecordInfoIsWrittenOnlyWhereItApplies)
{
  // The -5 and 7 are marks that show whether a field was written.
  int type = -5, freq = -5;
  float lat = 0, lon = 0, height = -5, heading = 0;
  char id[plugin_text_buffer], name[plugin_text_buffer], in_region = 7;
  ZVGetNavAidInfo(3, &type, &lat, &lon, &height, &freq, &heading, id, name, &in_region);
  EXPECT_EQ(type, 32);
  // A glideslope's heading carries its angle as well: 3.0 * 100000 + 123.4 = 300123.4.
  EXPECT_FLOAT_EQ(heading, 300123.4f);
  EXPECT_STREQ(id, "ISEA");

  // The marks are set again because the first call may have overwritten them. A fix has no height
  // or frequency, so those must survive.
  type = freq = -5;
  height = heading = -5;
  in_region = 7;
  ZVGetNavAidInfo(fix, &type, &lat, &lon, &height, &freq, &heading, id, name, &in_region);
  EXPECT_EQ(type, 512);
  EXPECT_STREQ(name, "SEAFX");
  EXPECT_EQ(height, -5);
  EXPECT_EQ(freq, -5);
  EXPECT_EQ(in_region, 7);

  // An airport name longer than the buffer is cut to it.
  ZVGetNavAidInfo(apt + 1, &type, &lat, &lon, &height, nullptr, nullptr, id, name, nullptr);
  EXPECT_EQ(std::strlen(name), static_cast<std::size_t>(plugin_text_buffer - 1));

  // The reference -1 is answered with a not-found record, whereas a fix index past the table's end
  // writes nothing and leaves the 99.
  ZVGetNavAidInfo(-1, &type, nullptr, nullptr, nullptr, nullptr, nullptr, id, name, nullptr);
  EXPECT_EQ(type, 0);
  EXPECT_STREQ(id, "NTFND");
  EXPECT_STREQ(name, "NOT FOUND");
  type = 99;
  ZVGetNavAidInfo(fix + 9, &type, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(type, 99);
}

TEST_F(ZvpNavigation, FlightPlanEntriesAreSetClearedAndKeptInRange)
{
  xfms[0].dest_entry = 0;
  ZVSetFMSEntryInfo(2, 1, 9000);  // a VOR
  // The plan stores the navaid's kind, 3, and not the type bit 4 that plug-ins see. Filling entry
  // 2 leaves the destination at 0, while filling entry 1 moves it to 1.
  EXPECT_EQ(xfms[0].fms_found_type[2], 3);
  EXPECT_EQ(xfms[0].dest_entry, 0);
  ZVSetFMSEntryInfo(1, apt, 0);
  EXPECT_EQ(xfms[0].dest_entry, 1);
  ZVSetFMSEntryInfo(3, 3, 0);  // a glideslope is not a plan entry
  EXPECT_EQ(xfms[0].fms_found_type[3], 0);

  ZVSetFMSEntryLatLon(4, 47.5f, -122.25f, 3000);
  // An entry given by position gets its identifier from the coordinates, with a sign and three
  // decimals. It belongs to no record, so its reference reads -1.
  EXPECT_STREQ(xfms[0].fms_id[4], "+47.500 -122.250");
  int type = 0, ref = 0, alt = 0;
  char id[plugin_text_buffer];
  ZVGetFMSEntryInfo(4, &type, id, &ref, &alt, nullptr, nullptr);
  EXPECT_EQ(type, 2048);
  EXPECT_EQ(ref, -1);
  EXPECT_EQ(alt, 3000);
  ZVGetFMSEntryInfo(1, &type, id, &ref, nullptr, nullptr, nullptr);
  EXPECT_EQ(ref, apt);
  // Entries 1, 2 and 4 are filled and the refused entry 3 is not counted, so gaps do not end the
  // count.
  EXPECT_EQ(ZVCountFMSEntries(), 3);
  ZVClearFMSEntry(2);
  EXPECT_EQ(ZVCountFMSEntries(), 2);

  // The destination can be 1 to 499. Entry 0 is refused here although the plan itself can start
  // from it.
  for (int bad : {0, 500, -1}) {
    ZVSetDestinationFMSEntry(bad);
    EXPECT_EQ(ZVGetDestinationFMSEntry(), 1) << bad;
  }
  ZVSetDestinationFMSEntry(499);
  EXPECT_EQ(ZVGetDestinationFMSEntry(), 499);
  // Indices outside the plan change nothing and read nothing.
  for (int bad : {-1, 500, 1 << 30}) {
    // The value 500 is the first index past the plan, and 1 << 30 would reach far outside it.
    ZVSetFMSEntryInfo(bad, 1, 0);
    ZVSetFMSEntryLatLon(bad, 1.0f, 2.0f, 0);
    ZVClearFMSEntry(bad);
    type = 77;
    ZVGetFMSEntryInfo(bad, &type, id, &ref, &alt, nullptr, nullptr);
    EXPECT_EQ(type, 77);
    ZVSetDisplayedFMSEntry(bad);
    EXPECT_NE(ZVGetDisplayedFMSEntry(), bad);
  }
}

TEST_F(ZvpNavigation, TheGpsDestinationFollowsTheUnitItFlies)
{
  // The GPS unit names the flight plan it follows, so it must point at plan 0 before the entries
  // set there count.
  xgps[0].fms_index = 0;
  ZVSetFMSEntryInfo(1, fix + 1, 0);
  xfms[0].dest_entry = 1;
  EXPECT_EQ(ZVGetGPSDestinationType(), 512);
  EXPECT_EQ(ZVGetGPSDestination(), fix + 1);
  ZVSetFMSEntryLatLon(1, 1.0f, 2.0f, 0);
  EXPECT_EQ(ZVGetGPSDestinationType(), 2048);
  // For an entry given by position the GPS call answers 0, where ZVGetFMSEntryInfo gives a
  // reference of -1.
  EXPECT_EQ(ZVGetGPSDestination(), 0);
}

}  // namespace
