// The 430-class unit without a screen: its number and text cells, the
// plan's latitude/longitude entries, the chapter and page machine and the
// radios driven by its commands, and a direct-to spelled on the knob to the
// install's default airport, flown by the GPS receiver.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "apt/apt_tables.h"
#include "files/nav_data.h"
#include "files/planet_nav.h"
#include "files/scenery_packages.h"
#include "fm/flt.h"
#include "panel/fms_entry_ops.h"
#include "panel/g430.h"
#include "panel/g430_draw.h"
#include "panel/radio_heads.h"
#include "shell/shell_globals.h"
#include "sim/fms_plan.h"
#include "sim/xtim.h"
#include "systems/indi.h"
#include "systems/navi.h"
#include "systems/navi_geo.h"
#include "systems/xgps.h"
#include "utl/geoid.h"

namespace {

// Short names that keep the expected cell rows below readable.
constexpr int blank = g430_dig_blank, point = g430_dig_point;

// A number takes one cell per digit, plus one for the point if it has decimals. Leading zeros are
// blank even next to the point, so 0.5 shows as point and 5, and a plain zero leaves all digits
// blank. Digits too high for the field drop, as 1234567 in six cells shows 234567. The sign comes
// back separately through the flag.
TEST(G430Cells, NumbersBlankLeadingZerosAndPlaceThePoint)
{
  struct c {
    float value;
    int digits, decimals;
    std::vector<int> cells;
    bool minus;
  } cases[] = {
      {0.5f, 3, 1, {blank, blank, point, 5}, false},
      {0.0f, 3, 0, {blank, blank, blank}, false},
      {0.0f, 3, 2, {blank, point, blank, blank}, false},
      {123.456f, 6, 3, {1, 2, 3, point, 4, 5, 6}, false},
      {1234567.0f, 6, 0, {2, 3, 4, 5, 6, 7}, false},
      {-33.9461f, 6, 3, {blank, 3, 3, point, 9, 4, 6}, true},
      {118.05f, 5, 2, {1, 1, 8, point, 0, 5}, false},
      {2.5f, 1, 0, {3}, false},  // halves away from zero
      {NAN, 2, 0, {blank, blank}, false},
  };
  for (const c& t : cases) {
    // Ten cells are enough, as the widest case uses six digits and a point.
    int cells[10];
    bool minus = false;
    const int n = g430_number_cells(t.value, t.digits, t.decimals, cells, &minus);
    EXPECT_EQ(std::vector<int>(cells, cells + n), t.cells) << t.value;
    EXPECT_EQ(minus, t.minus) << t.value;
  }
}

TEST(G430Cells, SmallFontGlyphs)
{
  // Glyphs are numbered in runs: digits 1 to 10, then letters from 11, which puts Z at 36 just
  // before the percent sign. Lower case shares the capitals' glyphs, and 0 stands for a blank or a
  // character the font lacks.
  EXPECT_EQ(g430_glyph('0'), 1);
  EXPECT_EQ(g430_glyph('9'), 10);
  EXPECT_EQ(g430_glyph('A'), 11);
  EXPECT_EQ(g430_glyph('z'), g430_glyph('Z'));
  EXPECT_EQ(g430_glyph('%'), 37);
  EXPECT_EQ(g430_glyph('-'), 40);
  EXPECT_EQ(g430_glyph('|'), 44);
  EXPECT_EQ(g430_glyph('*'), 52);
  EXPECT_EQ(g430_glyph(' '), 0);
  EXPECT_EQ(g430_glyph('#'), 0);
}

class PlanEntries : public ::testing::Test {
 protected:
  void SetUp() override
  {
    flt.assign(1, flt_class{});
    // A metre is given as degrees of latitude here because the fixture loads no planet data, and
    // the look-ahead test needs the conversion.
    geoid.deg_per_mtr = 1.0f / 111194.9f;
    xfms[0].reset_plan();
  }
  void TearDown() override { flt.clear(); }
};

TEST_F(PlanEntries, LatLonTextTakesItsSignFromTheValueAndItsDigitsTruncated)
{
  // The rows separate truncating from rounding: 47.4505 must end in 450. A value of -0.0004 keeps
  // its minus although all its digits are zero.
  struct c {
    float lat, lon;
    const char* text;
  } cases[] = {
      {0.0f, 0.0f, "+00.000 +000.000"},
      {-0.0004f, 0.0f, "-00.000 +000.000"},
      {47.4505f, -122.3085f, "+47.450 -122.308"},
      {-33.9461f, 151.1772f, "-33.946 +151.177"},
      {123.4f, 0.0f, "+23.400 +000.000"},  // places above those shown drop
  };
  for (const c& t : cases) {
    char text[fms_lat_lon_chars + 1];
    fms_lat_lon_text(t.lat, t.lon, text);
    EXPECT_STREQ(text, t.text);
  }
}

TEST_F(PlanEntries, PresentPositionIsThirtySecondsAheadAndNamedByItsText)
{
  // The aircraft is at rest at first, so looking ahead adds nothing and the text is exactly the
  // position.
  flt[0].lat_deg = 47.0f;
  flt[0].lon_deg = -122.0f;
  flt[0].ele_mtr = 120.0f;
  fms_present_position_entry(xfms[0], 0);
  EXPECT_STREQ(xfms[0].fms_id[0], "+47.000 -122.000");
  EXPECT_STREQ(xfms[0].fms_name[0], "+47.000 -122.000");
  EXPECT_EQ(xfms[0].fms_type[0], fms_kind_lat_lon);
  EXPECT_EQ(xfms[0].fms_found_type[0], fms_kind_lat_lon);
  EXPECT_EQ(xfms[0].fms_ele[0], 120.0f);

  flt[0].local_vz = -100.0f;  // north at 100 m/s: 3 km ahead
  flt[0].local_vx = 0.0f;
  fms_present_position_entry(xfms[0], 0);
  // 30 s at 100 m/s is 3000 m, about 0.027 degrees, so the latitude becomes 47.027 while the
  // longitude stays.
  EXPECT_NEAR(xfms[0].fms_lat[0], 47.0f + 3000.0f / 111194.9f, 1e-4f);
  EXPECT_NEAR(xfms[0].fms_lon[0], -122.0f, 1e-6f);
}

TEST_F(PlanEntries, NormalisingFillsTheLatLonFormAndKeepsWhatLiesBehindTheEnd)
{
  // The whole buffer is zeroed so nothing lies behind the short text, and the missing places have
  // to come from the blank form.
  std::memset(xfms[0].fms_id[2], 0, fms_text_size);
  std::strcpy(xfms[0].fms_id[2], "-12.3");
  fms_normalise_lat_lon(xfms[0], 2);
  EXPECT_STREQ(xfms[0].fms_id[2], "-12.300 +000.000");

  std::strcpy(xfms[0].fms_id[3], "+47.450 -122.3089");
  // The zero replaces the point at index 3. Normalising writes the point back, which joins the old
  // digits on again, and it cuts the text at 16 characters, so the final 9 goes.
  xfms[0].fms_id[3][3] = '\0';  // "+47" typed over a longer text
  fms_normalise_lat_lon(xfms[0], 3);
  EXPECT_STREQ(xfms[0].fms_id[3], "+47.450 -122.308") << "the digits behind the old end reappear";
  EXPECT_EQ(xfms[0].fms_id[3][16], '\0');
}

// Commands for unit 1 (key indices 737 to 754) on an aircraft without a
// panel: they act and draw nothing.
class G430Commands : public ::testing::Test {
 protected:
  void SetUp() override
  {
    flt.assign(1, flt_class{});
    navi = navi_class{};
    for (g430_unit_state& s : g430_state) s = g430_unit_state{};
    // A fixed, nonzero clock lets the time-out test expect an exact value.
    xtim.total_running_time = 100.0f;
  }
  void TearDown() override
  {
    flt.clear();
    navi = navi_class{};
    for (g430_unit_state& s : g430_state) s = g430_unit_state{};
  }
  // Units count from 0 here. A count of zero or less sends nothing.
  static void press(int key, int unit = 0, int times = 1)
  {
    for (int k = 0; k < times; ++k) update_g430(unit, key);
  }
  static const g430_unit_state& S(int unit = 0) { return g430_state[unit]; }
};

TEST_F(G430Commands, ChaptersAndPagesFollowTheKeysAndTheRightKnob)
{
  EXPECT_EQ(S().main_mode, g430_nav);
  press(g430_key_page_up);
  EXPECT_EQ(S().page, 2) << "the moving map";
  // The map starts at level 2, so three presses step down through 1 and 0 and come round to 2
  // again.
  for (int level : {1, 0, 2}) {
    press(g430_key_clr);
    EXPECT_EQ(S().clutter, level);
    EXPECT_EQ(S().page, 2);
  }
  press(g430_key_ent);
  EXPECT_EQ(S().page, 1);
  press(g430_key_clr);
  EXPECT_EQ(S().clutter, 2) << "CLR elsewhere only opens the map";
  EXPECT_EQ(S().page, 2);

  press(g430_key_chapter_up);
  // Nine turns are more than the chapter has pages, so the page stops at 6. The next chapter has
  // fewer, and the page is cut to 4 on entering it; going back keeps the 4.
  press(g430_key_page_up, 0, 9);
  EXPECT_EQ(S().main_mode, g430_waypoint);
  EXPECT_EQ(S().page, 6);
  press(g430_key_chapter_up);
  EXPECT_EQ(S().main_mode, g430_nearest);
  EXPECT_EQ(S().page, 4);
  press(g430_key_chapter_up);
  EXPECT_EQ(S().main_mode, g430_nearest) << "the last chapter stays";
  press(g430_key_chapter_dn);
  EXPECT_EQ(S().page, 4);
  press(g430_key_chapter_dn, 0, 3);
  EXPECT_EQ(S().main_mode, g430_nav);

  // Both chapters have a single page, so the page knob does nothing, and a chapter turn in either
  // direction leads to the first page of the navigation chapter.
  for (int key : {g430_key_msg, g430_key_proc}) {
    for (int turn : {g430_key_chapter_up, g430_key_chapter_dn}) {
      press(key);
      press(g430_key_page_up);
      EXPECT_EQ(S().page, 1);
      press(turn);
      EXPECT_EQ(S().main_mode, g430_nav);
      EXPECT_EQ(S().page, 1);
    }
  }
  EXPECT_EQ(S(1).main_mode, g430_nav) << "unit 2 untouched";
}

TEST_F(G430Commands, RangeKeyStopsAtItsEnds)
{
  // Six presses reach the upper end from any of the indices 0 to 5. Zooming in raises the index
  // here, and index 5 is the 50 nm range.
  press(g430_key_zoom_in, 0, 6);
  EXPECT_EQ(S().g_zoom, 5);
  EXPECT_EQ(g430_ranges_nm[S().g_zoom], 50.0f);
  press(g430_key_zoom_out, 0, 9);
  EXPECT_EQ(S().g_zoom, 0);
  press(g430_key_zoom_out);
  EXPECT_EQ(S().g_zoom, 0);
}

TEST_F(G430Commands, CdiSwitchesBetweenTheUnitsGpsAndItsOwnNav)
{
  // Starting from the other unit's radio shows the rule: anything but the unit's own GPS switches
  // to that GPS, and a second press goes to the unit's own radio.
  navi.hsi_selector[0] = navi_nav2;
  press(g430_key_cdi);
  EXPECT_EQ(navi.hsi_selector[0], navi_gps1);
  press(g430_key_cdi);
  EXPECT_EQ(navi.hsi_selector[0], navi_nav1) << "unit 1's own NAV, not the NAV 2 it came from";
  press(g430_key_cdi, 1);
  EXPECT_EQ(navi.hsi_selector[0], navi_gps2);
  press(g430_key_cdi, 1);
  EXPECT_EQ(navi.hsi_selector[0], navi_nav2);
  // The side picks which element of hsi_selector a press changes, so the first element must keep
  // its value.
  navi.instrument_side = 1;
  press(g430_key_cdi);
  EXPECT_EQ(navi.hsi_selector[1], navi_gps1) << "the copilot's side";
  EXPECT_EQ(navi.hsi_selector[0], navi_nav2);
}

TEST_F(G430Commands, FlipFlopsSwapExactlyAndTheSelectionPushTimesOut)
{
  // Frequencies are whole numbers, so a swap is compared exactly. For unit 2 the pair sits at
  // indices 2 and 3, and its flip flags are 3 for COM and 1 for NAV.
  flt[0].com_freq[2] = 12345;
  flt[0].com_freq[3] = 11802;
  navi.nav_freq[2] = 10800;
  navi.nav_freq[3] = 11795;
  press(g430_key_com_ff, 1);
  EXPECT_EQ(flt[0].com_freq[2], 11802);
  EXPECT_EQ(flt[0].com_freq[3], 12345);
  EXPECT_EQ(navi.standby_flip[3], 1);
  EXPECT_EQ(navi.standby_flip[1], 0);
  press(g430_key_nav_ff, 1);
  EXPECT_EQ(navi.nav_freq[2], 11795);
  EXPECT_EQ(navi.standby_flip[1], 1);
  EXPECT_EQ(flt[0].com_freq[0], 0) << "unit 2 works COM 2 and NAV 2 only";

  press(g430_key_nav_com_tog);
  EXPECT_EQ(navi.g430_nav_com_sel[0], 1);
  // The selection is due to fall back 60 s after the push: 100 + 60 = 160.
  EXPECT_EQ(S().back_time, 160.0f);
  press(g430_key_nav_com_tog);
  EXPECT_EQ(navi.g430_nav_com_sel[0], 0);
  navi.g430_nav_com_sel[0] = 7;
  press(g430_key_nav_com_tog);
  EXPECT_EQ(navi.g430_nav_com_sel[0], 0) << "anything else becomes COM";
}

// The knob runs through a ring of space, 0 to 9 and A to Z. One step down from 1 is 0, the next is
// the space, and the one after wraps to Z.
TEST_F(G430Commands, DirectToKnobSpellsCharactersRoundTheAlphabet)
{
  press(g430_key_direct);
  EXPECT_EQ(S().main_mode, g430_direct);
  EXPECT_EQ(xfms[0].fms_type[1], fms_kind_any);
  EXPECT_EQ(xfms[0].fms_found_type[1], fms_kind_any);
  EXPECT_STREQ(xfms[0].fms_id[1], "");
  EXPECT_EQ(xfms[0].fms_found_type[0], 0) << "no present-position entry before a step";

  press(g430_key_page_up);
  EXPECT_STREQ(xfms[0].fms_id[1], "1") << "the terminating zero counts as 0";
  EXPECT_EQ(xfms[0].fms_found_type[0], fms_kind_lat_lon);
  press(g430_key_page_dn, 0, 2);
  EXPECT_STREQ(xfms[0].fms_id[1], " ");
  press(g430_key_page_dn);
  EXPECT_STREQ(xfms[0].fms_id[1], "Z");
  press(g430_key_page_up);
  EXPECT_STREQ(xfms[0].fms_id[1], " ");
  // The hyphen is not in the ring but acts as if it stood between 9 and A, so the two directions
  // give its two neighbours.
  xfms[0].fms_id[1][0] = '-';
  press(g430_key_page_dn);
  EXPECT_STREQ(xfms[0].fms_id[1], "9");
  xfms[0].fms_id[1][0] = '-';
  press(g430_key_page_up);
  EXPECT_STREQ(xfms[0].fms_id[1], "A");
  xfms[0].fms_id[1][0] = 'q';
  press(g430_key_page_up);
  EXPECT_STREQ(xfms[0].fms_id[1], "1") << "a character off the alphabet counts as 0";

  // The cursor has five places, 0 to 4, and wraps at both ends.
  press(g430_key_chapter_dn);
  EXPECT_EQ(S().scroll_chr, 4);
  press(g430_key_chapter_up);
  EXPECT_EQ(S().scroll_chr, 0);
  // Two turns move the cursor to index 2 while index 1 still holds the terminating zero, so the
  // new character is stored but the string ends before it.
  press(g430_key_chapter_up, 0, 2);
  press(g430_key_page_up);
  EXPECT_STREQ(xfms[0].fms_id[1], "1") << "a step behind the end is hidden by the zero";
  EXPECT_EQ(xfms[0].fms_id[1][2], '1');
  EXPECT_EQ(S().main_mode, g430_direct) << "the knob never leaves the chapter";
  press(g430_key_ent);
  EXPECT_EQ(S().main_mode, g430_nav);
}

// The install's navigation data with the aircraft parked south of KSEA.
class G430Install : public G430Commands {
 protected:
  void SetUp() override
  {
    // The base set-up creates flt[0], which place() writes at the end of this one.
    G430Commands::SetUp();
    app_path = std::string(ZV_INSTALL_DIR) + "/";
    geoid.planet = 0;
    geoid.radius = 6378145.0;
    geoid.set_center(-122.31f, 47.45f);
    geoid.nm_per_deg = 60.0f;
    // The three scales must agree: 60 nm of 1852 m each make 111120 m per degree, and the third is
    // its inverse.
    geoid.mtr_per_deg = 60.0f * 1852.0f;
    geoid.deg_per_mtr = 1.0f / geoid.mtr_per_deg;
    DSF_ScanSceneryFolder();
    read_planet_nav();
    apt_lcl_to_wrl.clear();
    // Every airport is entered in the local list under its own index, so a search of local
    // airports covers the whole table.
    for (std::size_t i = 0; i < vec_apt.size(); ++i) apt_lcl_to_wrl.push_back(static_cast<std::int32_t>(i));
    place(47.30, -122.10, 900.0f);
  }
  void TearDown() override
  {
    apt_lcl_to_wrl.clear();
    scenery_packages.clear();
    package_is_custom.clear();
    package_problems.clear();
    app_path.clear();
    G430Commands::TearDown();
  }
  // Writes the position both in degrees and in local coordinates, as code under test may read
  // either.
  static void place(double lat, double lon, float ele)
  {
    flt[0].lat_deg = static_cast<float>(lat);
    flt[0].lon_deg = static_cast<float>(lon);
    flt[0].ele_mtr = ele;
    navi_local_xyz(lat, lon, ele, &flt[0].local_x, &flt[0].local_y, &flt[0].local_z);
  }
  // Steps the character under the cursor from where it stands to c.
  static void spell(const char* id)
  {
    constexpr const char* alphabet = " 0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    for (int pos = 0; id[pos] != '\0'; ++pos) {
      const char now = xfms[0].fms_id[1][pos];
      // An unset place starts at '0', index 1, just as the knob treats it. K is index 21, so
      // spelling it takes 20 steps up.
      const int from = now == '\0' ? 1 : static_cast<int>(std::strchr(alphabet, now) - alphabet);
      const int to = static_cast<int>(std::strchr(alphabet, id[pos]) - alphabet);
      // Steps go upward only: a target below the current character gives a negative count and
      // leaves the place as it is. The cursor has to stand on the first place when spelling
      // begins.
      press(g430_key_page_up, 0, to - from);
      press(g430_key_chapter_up);
    }
  }
};

TEST_F(G430Install, DirectToTheDefaultAirportGivesItsCourseAndDistance)
{
  ASSERT_FALSE(vec_apt.empty());
  press(g430_key_direct);
  spell("KSEA");
  const xfms_class& P = xfms[0];
  EXPECT_STREQ(P.fms_id[1], "KSEA");
  ASSERT_EQ(P.fms_found_type[1], fms_kind_airport);
  ASSERT_LT(P.fms_ref[1], static_cast<int>(vec_apt.size()));
  EXPECT_STREQ(vec_apt[static_cast<std::size_t>(P.fms_ref[1])].icao, "KSEA");
  EXPECT_EQ(std::string(P.fms_name[1]), vec_apt[static_cast<std::size_t>(P.fms_ref[1])].name);
  EXPECT_STREQ(P.fms_id[0], "+47.300 -122.100") << "standing still: the present position";
  EXPECT_EQ(P.dest_entry, 1);

  // The receiver has to run once before g430_derive, which reads what it worked out for this GPS.
  xgps[0].calc_per_frame(0, navi_gps1);
  const navi_course c = navi_great_circle(flt[0].lat_deg, flt[0].lon_deg, P.fms_lat[1], P.fms_lon[1]);
  const g430_derived d = g430_derive(0);
  EXPECT_NEAR(d.distance_nm, c.dist_nm, 0.05f);
  EXPECT_GT(d.distance_nm, 9.0f);
  EXPECT_LT(d.distance_nm, 13.0f);
  // The unit shows a magnetic bearing, so the variation is added to the true course. Adding 360
  // before the remainder keeps a negative sum from staying negative.
  EXPECT_NEAR(d.bearing_deg, std::fmod(c.course_deg + magv.value + 360.0f, 360.0f), 0.5f);
  EXPECT_GT(c.course_deg, 270.0f) << "KSEA lies north-west";
  EXPECT_EQ(d.ground_speed_kt, 0.0f);
  // At the assumed 1 kt the time in minutes is 60 times the distance; 10 nm would take 600
  // minutes.
  EXPECT_NEAR(d.time_min, d.distance_nm * 60.0f, 0.01f) << "below 1 kt counts as 1 kt";
}

TEST_F(G430Install, NearestPagesFindTheNearestOfTheirKind)
{
  place(47.45, -122.31, 100.0f);
  const g430_nearest_item apt = g430_find_nearest(0);
  ASSERT_TRUE(apt.found);
  EXPECT_STREQ(apt.id, "KSEA");
  const g430_nearest_item vor = g430_find_nearest(3);
  // The loaded data may hold no such station nearby, so nothing found is accepted, but a result
  // has to be a real VOR.
  if (vor.found) {
    bool is_vor = false;
    // The identifier and the type are matched on the same entry, since stations of different types
    // can share an identifier.
    for (const vec_nav_struct& n : vec_nav) is_vor |= n.type == nav_type_vor && std::strcmp(n.id, vor.id) == 0;
    EXPECT_TRUE(is_vor) << vor.id;
  }
  nav_lcl_to_wrl.clear();
  EXPECT_FALSE(g430_find_nearest(2).found) << "an empty local list finds nothing";
  EXPECT_FALSE(g430_find_nearest(7).found);
}

TEST_F(G430Install, DerivedValuesBlendTheTrackAndBoundTheVerticalSpeed)
{
  // Heading 350 and track 30 lie 40 degrees apart across north. Half of that added to 350 gives
  // 370, which is 10; a plain average would give 190 and point the opposite way.
  indi.attitude[0][0] = 350.0f;
  flt[0].hpath = 30.0f;
  magv.value = 0.0f;
  flt[0].local_vx = 0.0f;
  flt[0].local_vz = -1.5f / 1.9438444f;  // 1.5 kt
  EXPECT_NEAR(g430_derive(0).track_deg, 10.0f, 0.01f) << "halfway, the short way round";
  // At 100 m/s, about 194 kt, the heading no longer counts and the track stands alone.
  flt[0].local_vz = -100.0f;
  EXPECT_NEAR(g430_derive(0).track_deg, 30.0f, 0.01f);

  navi.nav1_dme_dist_m[navi_gps1] = 0.1f;
  indi.altitude_ft_pilot = 500.0f;
  EXPECT_EQ(g430_derive(0).required_vs_fpm, 0.0f) << "below the target";
  // A huge altitude over a tenth of a mile asks for a far steeper descent than can be shown, so
  // the result stops at 9900.
  indi.altitude_ft_pilot = 2.0e6f;
  EXPECT_EQ(g430_derive(0).required_vs_fpm, 9900.0f);
  // An infinite distance must still give a finite time, which can be turned into digits.
  navi.nav1_dme_dist_m[navi_gps1] = INFINITY;
  EXPECT_TRUE(std::isfinite(g430_derive(0).time_min));
  // The fixtures' TearDown does not reset the indications, so the test clears what it set.
  indi = indi_class{};
}

}  // namespace
