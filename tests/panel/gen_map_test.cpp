// The generic map layer and its symbols: projection, symbol and label
// choice, traffic classes, the airport filter, a drawn map whose symbols
// land where their navaids are, and the weather radar picture in its cells.
#include "panel/gen_map.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "apt/apt_tables.h"
#include "files/nav_data.h"
#include "panel/ins_enum.h"
#include "panel/gen_vnav.h"
#include "panel/map_symbols.h"
#include "panel/panel_fixture.h"
#include "sim/fms_plan.h"
#include "support/alert_catcher.h"
#include "systems/navi.h"
#include "ui/wins.h"
#include "utl/geoid.h"
#include "weather/wxr_bucket_3d.h"
#include "weather/wxr_display.h"
#include "weather/wxr_region.h"

namespace {

// 60 times 1852 m, so one minute of latitude is exactly one nautical mile and the expected pixels
// come out as round numbers.
constexpr float mpd = 111120.0f;  // metres per degree, 60 nm

class GenMapView : public ::testing::Test {
 protected:
  void SetUp() override
  {
    // geoid is a global that other tests use too, so it is copied here and put back in TearDown.
    saved_ = geoid;
    geoid.mtr_per_deg = mpd;
    geoid.lat_ctr = 47.0f;
    geoid.lon_ctr = -122.0f;
  }
  void TearDown() override { geoid = saved_; }
  UTL_geoid saved_;
};

TEST_F(GenMapView, TheRangeReachesTheTopEdgeFromWhereverTheOffsetPutsTheAircraft)
{
  const double north_10nm = 47.0 + 10.0 / 60.0;
  float sx = 0, sy = 0;
  // The arguments start with width, height, offset and range. With no offset the aircraft is in
  // the middle, so 10 nm span the 50 pixels above it, 5 pixels per mile.
  gen_map_set_view(200, 100, 0, 10, 0, 0, 0, 47.0f);
  EXPECT_FLOAT_EQ(sity1, -50.0f);
  EXPECT_FLOAT_EQ(sity2, 50.0f);
  EXPECT_TRUE(gen_map_project(north_10nm, -122.0, &sx, &sy));
  EXPECT_NEAR(sx, 0.0f, 1e-3f);
  EXPECT_NEAR(sy, 50.0f, 1e-2f) << "centred: ten miles reach H/2 up";

  // An offset of -50 puts the aircraft on the bottom edge. The same 10 nm now span 100 pixels, so
  // the scale doubles to 10 pixels per mile.
  gen_map_set_view(200, 100, -50, 10, 0, 0, 0, 47.0f);
  EXPECT_FLOAT_EQ(sity1, 0.0f);
  EXPECT_FLOAT_EQ(sity2, 100.0f);
  EXPECT_TRUE(gen_map_project(north_10nm, -122.0, &sx, &sy));
  EXPECT_NEAR(sy, 100.0f, 1e-2f) << "at the bottom edge the range spans the whole height";
  // One mile south would land at y = -10, below the lower edge at 0, and the false result reports
  // that.
  EXPECT_FALSE(gen_map_project(47.0 - 1.0 / 60.0, -122.0, &sx, &sy)) << "behind the aircraft is off the map";
}

TEST_F(GenMapView, HeadingUpTurnsTheMapUnderTheAircraft)
{
  float sx = 0, sy = 0;
  gen_map_set_view(200, 200, 0, 10, 90, 0, 0, 47.0f);  // heading east
  // A tenth of a degree of longitude is shorter than one of latitude, so only the sign of the
  // forward distance is checked, while the sideways one must vanish.
  gen_map_project(47.0, -122.0 + 0.1, &sx, &sy);
  EXPECT_NEAR(sx, 0.0f, 1e-2f);
  EXPECT_GT(sy, 0.0f) << "east is ahead";
  gen_map_project(47.1, -122.0, &sx, &sy);
  EXPECT_LT(sx, 0.0f) << "north is to the left";
  EXPECT_NEAR(sy, 0.0f, 1e-2f);
}

TEST_F(GenMapView, AReferenceAwayFromTheFrameCentreMovesThePicture)
{
  float sx = 0, sy = 0;
  // The reference is given in local metres, with the second coordinate growing southward, so minus
  // 1852 m lies one mile north. A point at that same place must project to the centre.
  gen_map_set_view(200, 200, 0, 10, 0, 0.0, -mpd / 60.0, 47.0f);  // one mile north of the centre
  gen_map_project(47.0 + 1.0 / 60.0, -122.0, &sx, &sy);
  EXPECT_NEAR(sx, 0.0f, 1e-2f);
  EXPECT_NEAR(sy, 0.0f, 1e-2f);
}

TEST(GenMapTraffic, ClassDependsOnSeparationAndWhetherWeAreFlying)
{
  // The kinds come in threes per class, starting at 45, 48 and 51, and within each three the order
  // is climbing, descending, level. Class 2 descending is thus 48 + 1 = 49, and class 3 level 51 +
  // 2 = 53.
  struct row {
    float alt_m, dist_m, vvi;
    bool on_ground;
    int kind;
  } rows[] = {
      {-150.0f / 3.28084f, 1.5f * 1852.0f, 0.0f, false, 53},  // class 3, level
      {-150.0f / 3.28084f, 1.5f * 1852.0f, 0.0f, true, 50},   // class 2 on the ground
      {500.0f / 3.28084f, 5.0f * 1852.0f, 800.0f, false, 48},  // class 2 climbing
      {100.0f, 3.0f * 1852.0f, -900.0f, false, 49},            // 328 ft: class 2 descending
      {1000.0f, 20000.0f, 0.0f, false, 47},                    // class 1 level
      {1000.0f, 20000.0f, 401.0f, false, 45},
      {0.0f, 100.0f, -401.0f, false, 52},
  };
  for (const row& r : rows)
    EXPECT_EQ(gen_map_traffic_kind(r.alt_m, r.dist_m, r.vvi, r.on_ground), r.kind)
        << r.alt_m << " m, " << r.dist_m << " m, " << r.vvi << " fpm";
}

TEST(GenMapAirports, TheDesignFiltersAirportsByKindLengthAndSurface)
{
  vec_apt_struct land;
  land.apt_type = 1;
  land.runways.resize(1);
  land.runways[0].init_from_ctr(47.45, -122.31, 160.0, 2000.0);
  // A copy with the same runway, so the two airports differ in type alone.
  vec_apt_struct sea = land;
  sea.apt_type = 16;
  veh_class design;
  EXPECT_TRUE(gen_map_airport_passes(land, design));
  EXPECT_TRUE(gen_map_airport_passes(sea, design));
  // A blank design lets both airports through; each requirement then set on it removes one of
  // them.
  design.acf_apt_req_plane = 1;
  EXPECT_FALSE(gen_map_airport_passes(sea, design)) << "a land plane wants land airports";
  // The land airport still meets the requirement for its kind, so its 2000 long runway against
  // 2500 is the only reason left to refuse it.
  design.acf_min_rwy_len = 2500.0f;
  EXPECT_FALSE(gen_map_airport_passes(land, design)) << "runway too short";
  EXPECT_FALSE(gen_map_airport_passes(vec_apt_struct{}, veh_class{})) << "no runway, no position";
}

class MapSymbols : public ::testing::Test {
 protected:
  // map_symbol_for looks at the flight plan in xfms[0] for some kinds, so a plan left by another
  // test could change the result.
  void SetUp() override { xfms[0].clear_plan(); }
};

TEST_F(MapSymbols, LabelsDropOutOnWideRanges)
{
  // The limits are exclusive: at 79.9 nm a VOR or NDB keeps its label and at 80 it has none, with
  // the same step at 40 for a fix. Airports and the route's destination are still labelled at 640,
  // while a marker has no label even at 1.
  struct row {
    int kind;
    float range;
    map_label_src label;
  } rows[] = {
      {map_sym_vor, 79.9f, map_label_src::navaid}, {map_sym_vor, 80.0f, map_label_src::none},
      {map_sym_ndb, 79.9f, map_label_src::navaid}, {map_sym_ndb, 80.0f, map_label_src::none},
      {map_sym_fix, 39.9f, map_label_src::fix},    {map_sym_fix, 40.0f, map_label_src::none},
      {map_sym_navaid_alt, 40.0f, map_label_src::none}, {map_sym_airport, 640.0f, map_label_src::airport},
      {map_sym_marker, 1.0f, map_label_src::none}, {map_sym_route_dest, 640.0f, map_label_src::plan_entry},
  };
  for (const row& r : rows) {
    const map_symbol_look l = map_symbol_for(r.kind, 0, r.range);
    EXPECT_TRUE(l.known) << r.kind;
    EXPECT_EQ(l.label, r.label) << r.kind << " at " << r.range << " nm";
  }
}

TEST_F(MapSymbols, EachKindHasItsCellAndSwatch)
{
  // c and r pick the shape cell, u and v the middle of a colour cell in a 4 by 4 sheet, (cell +
  // 0.5) / 4. tc and tr name that same colour cell for the label: 0.625 is column 2 and 0.875 is
  // row 3.
  struct row {
    int kind, c, r;
    float u, v;
    int tc, tr;
  } rows[] = {
      {1, 1, 2, 0.125f, 0.875f, 0, 3},  {2, 3, 0, 0.875f, 0.875f, 3, 3},  {3, 0, 1, 0.625f, 0.875f, 2, 3},
      {11, 3, 1, 0.125f, 0.625f, 0, 2}, {41, 3, 2, 0.625f, 0.625f, 2, 2}, {45, 0, 3, 0.375f, 0.875f, 1, 3},
      {49, 3, 3, 0.625f, 0.875f, 2, 3}, {53, 0, 0, 0.875f, 0.875f, 3, 3},
  };
  for (const row& r : rows) {
    const map_symbol_look l = map_symbol_for(r.kind, 0, 10.0f);
    EXPECT_EQ(l.cell_c, r.c) << r.kind;
    EXPECT_EQ(l.cell_r, r.r) << r.kind;
    EXPECT_FLOAT_EQ(l.swatch_u, r.u) << r.kind;
    EXPECT_FLOAT_EQ(l.swatch_v, r.v) << r.kind;
    EXPECT_EQ(l.text_c, r.tc) << r.kind;
    EXPECT_EQ(l.text_r, r.tr) << r.kind;
  }
  // 12 and 54 have no symbol, and the caller can tell by known being false.
  EXPECT_FALSE(map_symbol_for(12, 0, 10.0f).known);
  EXPECT_FALSE(map_symbol_for(54, 0, 10.0f).known);
}

TEST_F(MapSymbols, ProfileEntriesShowTheDestinationAndHideLatLonLabels)
{
  // Entry 2 is the destination and takes the top colour row, 3; entry 4 is an ordinary one and
  // takes the bottom row. Entry 3 has type 28, a plain latitude and longitude, which loses its
  // label.
  xfms[0].dest_entry = 2;
  xfms[0].fms_type[2] = 3;
  xfms[0].fms_type[3] = 28;
  EXPECT_FLOAT_EQ(map_symbol_for(map_sym_profile_entry, 2, 10).swatch_v, 0.875f);
  EXPECT_EQ(map_symbol_for(map_sym_profile_entry, 2, 10).text_r, 3);
  EXPECT_FLOAT_EQ(map_symbol_for(map_sym_profile_entry, 4, 10).swatch_v, 0.125f);
  EXPECT_EQ(map_symbol_for(map_sym_profile_entry, 3, 10).label, map_label_src::none);
  EXPECT_EQ(map_symbol_for(map_sym_profile_entry, 4, 10).label, map_label_src::plan_entry);
}

TEST(MapTrafficLabel, HundredsOfFeetTruncatedTowardZero)
{
  EXPECT_EQ(map_traffic_label(1250.0f), "12 FT");
  // Rounding down would give -13; cutting toward zero keeps traffic above and below symmetrical.
  EXPECT_EQ(map_traffic_label(-1250.0f), "-12 FT");
  EXPECT_EQ(map_traffic_label(99.0f), "0 FT");
}

// Swatch colours of the 4 x 4 colour sheet: red 60 c + 20, green 60 r + 20.
std::uint8_t swatch_red(int c) { return static_cast<std::uint8_t>(60 * c + 20); }
// The four steps are 20, 80, 140 and 200. The lowest is above 0, so a pixel drawn in the darkest
// swatch still differs from the black the window is cleared to.
std::uint8_t swatch_green(int r) { return static_cast<std::uint8_t>(60 * r + 20); }

// A map instrument 200 x 200 at the window centre: a colour sheet on
// layer 0, a white 53-glyph font on layer 1 and a sheet of solid 8 x 8
// shape cells on layer 3, around KSEA with a VOR, an NDB and a fix.
class GenMapDraw : public panel_test {
 protected:
  void SetUp() override
  {
    panel_test::SetUp();
    // Returning here ends only SetUp, so each test checks gl for itself, and TearDown undoes the
    // rest only when there was a display.
    if (!gl) return;
    saved_geoid_ = geoid;
    test_image sheet(32, 32, 4);
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        std::uint8_t* p = sheet.at(x, y);
        p[0] = swatch_red(x / 8);
        // Cell rows count from the bottom while the file's rows run from the top, so file row 0
        // belongs to cell row 3.
        p[1] = swatch_green(3 - y / 8);  // file rows run top down
        p[2] = 255;
        p[3] = 255;
      }
    write_test_png(dir.path() / "Aircraft/T/cockpit/generic/map-1.png", sheet);
    // 53 glyphs of 4 pixels each make the width of 212.
    png("Aircraft/T/cockpit/generic/map-2.png", 212, 8, {255, 255, 255, 255});
    png("Aircraft/T/cockpit/generic/map-3.png", 4, 4, {0, 0, 0, 0});
    // Solid white shapes let the swatch colour through unchanged, so a pixel's colour tells which
    // cell was used.
    png("Aircraft/T/cockpit/generic/map-4.png", 32, 32, {255, 255, 255, 255});
    add(inst_gen_map_nav, 128, 128);
    acf().panl[0].map_layer = map_layer_apt | map_layer_vor | map_layer_ndb | map_layer_fix;
    acf().panl[0].lighting_mode = 2;
    std::snprintf(acf().panl[0].pngfile, sizeof acf().panl[0].pngfile, "map");
    finish();
    acf().init_panel();
    veh_panl_class& r = acf().panl[0];
    // 28 to 228 is 200 pixels each way, centred on the instrument at 128.
    r.box_l = r.box_b = 28;
    r.box_r = r.box_t = 228;
    flt.assign(1, flt_class{});
    flt[0].flt_clear(0);
    for (float& v : flt[0].bus_volts) v = 28.0f;
    geoid.mtr_per_deg = mpd;
    geoid.radius = 6378145.0;
    // The local origin and the aircraft share one position, so the aircraft is at zero in local
    // metres.
    geoid.set_center(-122.31f, 47.45f);
    flt[0].lat_deg = 47.45f;
    flt[0].lon_deg = -122.31f;
    navi = navi_class{};
    navi.map_range_nm = 10.0f;
    xfms[0].clear_plan();
    xfms[0].fms_type[1] = 0;

    // The first ship_nav_count places are filled with blanks, so the navaids added below get world
    // indices after them.
    vec_nav.assign(ship_nav_count, vec_nav_struct{});
    add_nav(nav_type_vor, "SEA", 47.45 + 5.0 / 60.0, -122.31);  // 5 nm north
    // A degree of longitude shrinks with the cosine of the latitude, about 0.676 here, so the 5
    // minutes are divided by it to be a true 5 nm.
    add_nav(nav_type_ndb, "NB", 47.45, -122.31 + 5.0 / 60.0 / 0.6760);  // 5 nm east
    vec_fix.assign(1, vec_fix_struct{47.45f - 5.0f / 60.0f, -122.31f, "FIXX"});
    // The local list holds indices into the world table, here the single fix at 0.
    fix_lcl_to_wrl = {0};
    vec_apt.assign(1, vec_apt_struct{});
    vec_apt[0].apt_type = 1;
    std::snprintf(vec_apt[0].icao, sizeof vec_apt[0].icao, "KSEA");
    // An airport's position comes from its runway; centred on the aircraft, it puts the symbol in
    // the middle of the map.
    vec_apt[0].runways.resize(1);
    vec_apt[0].runways[0].init_from_ctr(47.45, -122.31, 160.0, 3000.0);
    apt_lcl_to_wrl = {0};

    inst.pass = panel_pass_panel;
    inst.set_ins(0);
    inst.draw_base = 1;
    inst.draw_lit = 1;
    wins.org_x = wins.org_y = 128.0f;
  }
  void TearDown() override
  {
    if (gl) {
      vec_nav.clear();
      vec_fix.clear();
      vec_apt.clear();
      nav_lcl_to_wrl.clear();
      fix_lcl_to_wrl.clear();
      apt_lcl_to_wrl.clear();
      flt.clear();
      geoid = saved_geoid_;
    }
    panel_test::TearDown();
  }
  static void add_nav(int type, const char* id, double lat, double lon)
  {
    vec_nav_struct n;
    n.type = type;
    n.lat = static_cast<float>(lat);
    n.lon = static_cast<float>(lon);
    std::snprintf(n.id, sizeof n.id, "%s", id);
    vec_nav.push_back(n);
    // Taken after push_back, so that size less one is the index of the navaid just added.
    nav_lcl_to_wrl.push_back(static_cast<std::int32_t>(vec_nav.size()) - 1);
  }
  std::vector<unsigned char> draw()
  {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    update_gen_map(0.0f);
    return gl->read_pixels(0, 0, 256, 256);
  }
  static rgba at(const std::vector<unsigned char>& px, int x, int y)
  {
    const unsigned char* p = &px[(static_cast<std::size_t>(y) * 256 + static_cast<std::size_t>(x)) * 4];
    return {p[0], p[1], p[2], p[3]};
  }
  UTL_geoid saved_geoid_;
};

TEST_F(GenMapDraw, EachSymbolLandsOnItsNavaidInItsOwnSwatch)
{
  if (!gl) GTEST_SKIP() << "no display";
  const std::vector<unsigned char> px = draw();
  // Writes the picture to a folder for looking at when the variable is set; the checks do not
  // depend on it.
  if (const char* shots = std::getenv("ZV_PANEL_SHOT_DIR")) {
    write_gl_pixels_png(std::string(shots) + "/gen map KSEA.png", px, 256, 256);
  }
  // 10 nm to the top edge, 100 px away: 10 px per nm.
  const struct {
    int x, y;
    float u, v;
    const char* what;
  } marks[] = {
      {128, 128, 0.125f, 0.875f, "KSEA at the aircraft"},
      {128, 178, 0.625f, 0.875f, "SEA VOR 5 nm north"},
      {178, 128, 0.875f, 0.875f, "NB NDB 5 nm east"},
      {128, 78, 0.125f, 0.625f, "FIXX 5 nm south"},
  };
  for (const auto& m : marks) {
    // The sheet encodes column in red and row in green, so the two bytes prove which swatch was
    // used as well as where the symbol landed.
    const rgba c = at(px, m.x, m.y);
    EXPECT_EQ(c.r, swatch_red(static_cast<int>(m.u * 4))) << m.what;
    EXPECT_EQ(c.g, swatch_green(static_cast<int>(m.v * 4))) << m.what;
  }
  int label = 0;  // the white-fonted label under the VOR carries its swatch's colour too
  for (int y = 160; y < 174; ++y)
    for (int x = 110; x < 146; ++x) label += at(px, x, y).r == swatch_red(2) && at(px, x, y).g == swatch_green(3);
  // More than 20 of the 504 pixels searched must carry the VOR's exact red and green. That allows
  // for the gaps around the letters but not for a missing label.
  EXPECT_GT(label, 20) << "the VOR's identifier is written under it";
}

TEST_F(GenMapDraw, TheFailedDisplayAndMissingLayersDrawNothing)
{
  if (!gl) GTEST_SKIP() << "no display";
  acf().panl[0].map_layer = map_layer_apt;
  std::vector<unsigned char> px = draw();
  EXPECT_EQ(at(px, 128, 178).r, 0) << "VORs are off";
  // The airport is still there in swatch column 0, whose red is 20, so the empty VOR position is
  // due to the layer and not to a blank map.
  EXPECT_EQ(at(px, 128, 128).r, swatch_red(0));
  // Only this failure is added, with the layers unchanged, so the blank centre must come from it.
  flt[0].fail.state[52] = fail_state_failed;
  px = draw();
  EXPECT_EQ(at(px, 128, 128).r, 0) << "the failed display is blank";
}

TEST_F(GenMapDraw, AnUnknownSymbolKindIsReportedAndStillDrawn)
{
  if (!gl) GTEST_SKIP() << "no display";
  alert_catcher alerts;
  glClear(GL_COLOR_BUFFER_BIT);
  OGL_setstate(1, 2, 1, 1, 1, 1);
  map_symbols_reset_bound();
  HS_icon(12, 0, 0, 0.0f, 0.0f, 1, 10.0f);
  // Symbols are gathered into a batch, so it is closed before the state is set back and the pixels
  // are read.
  map_symbols_end_batch();
  OGL_setstate(1, 1, 1, 1, 1, 1);
  ASSERT_EQ(alerts.alerts().size(), 1u);
  EXPECT_EQ(alerts.alerts()[0].lines[0], "Bad nav type for map!");
  const std::vector<unsigned char> px = gl->read_pixels(0, 0, 256, 256);
  EXPECT_EQ(at(px, 128, 128).r, swatch_red(0)) << "the plain swatch";
  EXPECT_EQ(at(px, 128, 128).g, swatch_green(0));
}

TEST_F(GenMapDraw, TheProfileStartsAtTheAircraftInTheBottomLeftCorner)
{
  if (!gl) GTEST_SKIP() << "no display";
  xfms_class& p = xfms[0];
  p.dest_entry = 1;
  // Two waypoints about 6 and 12 nm north, at 5000 and 10000 ft: the second is both the farthest
  // and the highest, so it marks the far corner of the plot.
  for (int j = 1; j <= 2; ++j) {
    p.fms_type[j] = nav_type_vor;
    p.fms_lat[j] = 47.45f + 0.1f * static_cast<float>(j);
    p.fms_lon[j] = -122.31f;
    p.fms_alt[j] = 5000.0f * static_cast<float>(j);
  }
  glClear(GL_COLOR_BUFFER_BIT);
  update_gen_vnav(0.0f);
  const std::vector<unsigned char> px = gl->read_pixels(0, 0, 256, 256);
  // Plot box 192 x 168 about the centre: the aircraft at 0 ft sits at (-96, -84).
  EXPECT_EQ(at(px, 32, 44).r, swatch_red(0)) << "the aircraft marker";
  EXPECT_EQ(at(px, 32, 44).g, swatch_green(0));
  EXPECT_EQ(at(px, 224, 212).r, swatch_red(0)) << "the last waypoint, top right";
  // The fixture's TearDown leaves xfms alone, so the plan is emptied here.
  p.clear_plan();
}

TEST(GenMapRadar, AnInverterDrivenRadarNeedsAWorkingInverter)
{
  veh_class design;
  design.acf_num_inverters = 2;
  struct row {
    int for_radar, inv1, inv2, failed;
    bool powered;
  } rows[] = {
      {0, 0, 0, 0, true},     // not on an inverter: always powered
      {1, 0, 0, 0, false},    // both inverters off
      {1, 0, 1, 0, true},     // the second will do
      {1, 1, 0, 36, false},   // "inverter #1" failed
      {1, 1, 1, 36, true},    // the second still works
      {1, 1, 1, 492, false},  // "elec system overhead"
  };
  for (const row& r : rows) {
    design.acf_inverter_for_radar = r.for_radar;
    // A new flight state for each row keeps one row's failure out of the next.
    flt_class f;
    f.inverter_on[0] = r.inv1;
    f.inverter_on[1] = r.inv2;
    // 0 in the table means no failure; any other number is the index of the failure to set.
    if (r.failed) f.fail.state[r.failed] = fail_state_failed;
    EXPECT_EQ(gen_map_radar_powered(design, f), r.powered)
        << r.for_radar << " " << r.inv1 << r.inv2 << " failure " << r.failed;
  }
}

// One radar cell of the coarsest grid, from the aircraft 5 nm east and
// 5 nm north, painted with heavy rain in its western half and light rain
// in its eastern half.
class GenMapWeather : public GenMapDraw {
 protected:
  void SetUp() override
  {
    // The base fixture builds the panel and resets navi, so the layer and the transparency can
    // only be set after it.
    GenMapDraw::SetUp();
    if (!gl) return;
    acf().panl[0].map_layer = map_layer_wxr;
    wxr_bucket_3d_descrip d;
    d.lon_idx = 1;
    d.lat_idx = 2;
    d.alt_idx = -2;
    d.west_lon = -122.31f;
    // The same 0.676 makes the cell 5 nm wide as well as high, which is 50 by 50 pixels at this
    // range.
    d.east_lon = -122.31f + 5.0f / 60.0f / 0.6760f;
    d.south_lat = 47.45f;
    d.north_lat = 47.45f + 5.0f / 60.0f;
    // Each height step is 64000 at this level, so index -2 runs from -128000 to -64000.
    d.base_alt = -128000.0f;
    d.top_alt = -64000.0f;
    d.res_level = 5;
    cell_ = new wxr_bucket_3d_class(d, 0, wxr_region_master_reference);
    constexpr int side = 4;
    cell_->map_side = side;
    // Four bytes per texel; columns 0 and 1 get full intensity and columns 2 and 3 half.
    cell_->precip_pixels.assign(side * side * 4, 0);
    for (int row = 0; row < side; ++row)
      for (int col = 0; col < side; ++col)  // west: red, east: green
        wxr_precip_texel(col < side / 2 ? 1.0f : 0.5f,
                         &cell_->precip_pixels[static_cast<std::size_t>(row * side + col) * 4]);
    cell_->finish_on_main_thread();
    // The display holds a bare pointer to the cell, which this fixture owns.
    wxr_display.wxr_res[wxr_levels - 1].cells[1][0][2].bucket = cell_;
    navi.efis_weather_alpha = 1.0f;
  }
  void TearDown() override
  {
    if (gl) {
      // The slot is emptied before the cell is deleted, so the display is not left pointing at
      // freed memory.
      wxr_display.wxr_res[wxr_levels - 1].cells[1][0][2].bucket = nullptr;
      delete cell_;
    }
    GenMapDraw::TearDown();
  }
  wxr_bucket_3d_class* cell_ = nullptr;
};

TEST_F(GenMapWeather, TheRadarShowsItsColoursInsideItsCell)
{
  if (!gl) GTEST_SKIP() << "no display";
  const std::vector<unsigned char> px = draw();
  if (const char* shots = std::getenv("ZV_PANEL_SHOT_DIR")) {
    write_gl_pixels_png(std::string(shots) + "/gen map weather.png", px, 256, 256);
  }
  // 10 px per nm: the cell spans 128 to 178 both ways.
  const rgba heavy = at(px, 138, 153), light = at(px, 170, 153);
  EXPECT_GT(heavy.r, 200) << "heavy rain is red";
  EXPECT_LT(heavy.g, 60);
  EXPECT_LT(light.r, 60) << "light rain is green";
  EXPECT_GT(light.g, 100);
  // One point beyond each side, where any red or green at all would mean the picture spills out of
  // its cell.
  for (const auto& [x, y] : {std::pair{110, 153}, {153, 110}, {190, 153}, {153, 190}})
    EXPECT_EQ(at(px, x, y).r + at(px, x, y).g, 0) << "outside the cell at " << x << "," << y;
}

TEST_F(GenMapWeather, NoPictureWithoutTheLayerOrWithTheRadarsInvertersOff)
{
  if (!gl) GTEST_SKIP() << "no display";
  acf().panl[0].map_layer = map_layer_apt;
  EXPECT_LT(at(draw(), 138, 153).r, 60) << "the layer is off";
  acf().panl[0].map_layer = map_layer_wxr;
  acf().acf_inverter_for_radar = 1;
  acf().acf_num_inverters = 2;
  // The flight state starts with both inverters off, so tying the radar to them is enough to blank
  // it.
  EXPECT_EQ(at(draw(), 138, 153).r, 0) << "both inverters off";
  flt[0].inverter_on[1] = 1;
  EXPECT_GT(at(draw(), 138, 153).r, 200) << "the second inverter powers it";
}

TEST_F(GenMapWeather, TheWeatherTransparencyDimsThePicture)
{
  if (!gl) GTEST_SKIP() << "no display";
  navi.efis_weather_alpha = 0.5f;
  // Full red is 255, so half the weight over black gives about 128; the margin of 12 allows for
  // the colour table and rounding.
  const rgba half = at(draw(), 138, 153);
  EXPECT_NEAR(half.r, 128, 12) << "half of the red over the black screen";
}

}  // namespace
