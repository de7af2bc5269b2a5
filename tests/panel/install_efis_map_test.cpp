// The airliner's EFIS moving map on the install data around KSEA: its
// modes draw the rose, the symbols and the heading readout from the
// generated art, the symbols move as the aircraft moves and turns, and
// the layer buttons switch the layers. With ZV_PANEL_SHOT_DIR set, the
// frames are written there as pictures.
#include "airliner_nav_fixture.h"

#include <array>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "apt/apt_reader.h"
#include "failures/failure_states.h"
#include "apt/apt_tables.h"
#include "files/fix_file.h"
#include "files/nav_data.h"
#include "files/navaid_file.h"
#include "fm/fm_slots.h"
#include "ogl/ogl_back_tex.h"
#include "panel/ins_enum.h"
#include "panel/panel_draw.h"
#include "panel/panel_records.h"
#include "sim/fms_plan.h"
#include "support/alert_catcher.h"
#include "systems/indi.h"
#include "systems/navi.h"
#include "systems/otto.h"
#include "ui/mbar.h"
#include "utl/geoid.h"
#include "weapons/boat.h"

namespace {

// Puts the airliner at KSEA, draws its panel and judges the map by the colours inside the
// instrument's box. count() gives how many pixels pass a colour test, and centroid_x() gives their
// mean place across the screen. The tests change navi, flt, xfms or the mouse between frames and
// compare the results. place() has to set position and heading together, or the symbols and the
// rose would disagree. The boats are moved away for the test and put back afterwards, because they
// are global.
class InstallEfisMap : public airliner_nav_test {
 protected:
  void SetUp() override
  {
    airliner_nav_test::SetUp();
    // A failed ASSERT in the base SetUp leaves only that function, so its failure is checked here
    // before flt[0] is used.
    if (!gl || HasFatalFailure()) return;
    // At KSEA heading north, the range selector at 20 nm.
    place(47.449f, -122.309f, 0.0f);
    navi.map_zoom_type = inst_but_map_zoom;
    // The index and the range in miles are set as a pair, here 1 with 20 nm and later 6 with 640
    // nm, so that the first frame already has the right scale.
    navi.efis_map_range = 1;
    navi.map_range_nm = 20.0f;
    // The ships stay out of sight.
    saved_boats_ = boat;
    // Ten million metres is about 5400 nm, well beyond the widest range used here, 640 nm.
    for (boat_class& b : boat) b.x = b.z = 1.0e7f;
  }
  void TearDown() override
  {
    // Without a display SetUp returns before it copies the boats, and the empty copy must not
    // overwrite the real ones.
    if (gl) boat = saved_boats_;
    airliner_nav_test::TearDown();
  }
  static void place(float lat, float lon, float heading)
  {
    flt[0].lat_deg = lat;
    flt[0].lon_deg = lon;
    flt[0].ele_mtr = 3000.0f;
    float x = 0, y = 0, z = 0;
    geoid.lle_to_xyz(lon, lat, 3000.0, x, y, z);
    flt[0].local_x = x;
    flt[0].local_y = y;
    flt[0].local_z = z;
    // Heading, track and the indicated attitude get the same value, so the map turns alike
    // whichever of them a symbol follows.
    flt[0].psi = heading;
    flt[0].hpath = heading;
    indi.attitude[0][0] = heading;
  }
  // Pixels of the map's screen whose colour passes the test.
  template <class Test>
  int count(const std::vector<unsigned char>& px, Test test, int y_from = 0, int y_to = 1000) const
  {
    const veh_panl_class& r = rec(inst_EFIS_map_t_HM);
    int n = 0;
    for (int y = static_cast<int>(r.box_b) + 6; y < static_cast<int>(r.box_t) - 6; ++y) {
      // Rows are counted from the bottom of the box, with y_from included and y_to left out. The
      // six-pixel margin still applies, so a y_from below 6 changes nothing.
      if (y - static_cast<int>(r.box_b) < y_from || y - static_cast<int>(r.box_b) >= y_to) continue;
      for (int x = static_cast<int>(r.box_l) + 6; x < static_cast<int>(r.box_r) - 6; ++x) {
        const unsigned char* p = &px[(static_cast<std::size_t>(y) * win_w + static_cast<std::size_t>(x)) * 4];
        n += test(p[0], p[1], p[2]) ? 1 : 0;
      }
    }
    return n;
  }
  // The centroid x of the pixels passing the test, screen-relative.
  template <class Test>
  float centroid_x(const std::vector<unsigned char>& px, Test test) const
  {
    const veh_panl_class& r = rec(inst_EFIS_map_t_HM);
    double sum = 0;
    int n = 0;
    for (int y = static_cast<int>(r.box_b) + 6; y < static_cast<int>(r.box_t) - 6; ++y)
      for (int x = static_cast<int>(r.box_l) + 6; x < static_cast<int>(r.box_r) - 6; ++x) {
        const unsigned char* p = &px[(static_cast<std::size_t>(y) * win_w + static_cast<std::size_t>(x)) * 4];
        if (test(p[0], p[1], p[2])) {
          sum += x - r.box_l;
          ++n;
        }
      }
    // With no matching pixel the result is -1, which no real centroid can be, because the margin
    // keeps those above 5.
    return n > 0 ? static_cast<float>(sum / n) : -1.0f;
  }
  std::array<boat_class, boat_count> saved_boats_{};
};

// These four tests exclude one another, so a pixel counts for one colour at most. Cyan needs blue
// above 200 where green needs it below 160, and white and magenta need red above 200 but part on
// green.
bool cyan(int r, int g, int b) { return r < 120 && g > 160 && b > 200; }
bool green(int r, int g, int b) { return r < 140 && g > 180 && b < 160; }
bool white(int r, int g, int b) { return r > 200 && g > 200 && b > 200; }
bool magenta(int r, int g, int b) { return r > 200 && g < 120 && b > 200; }

TEST_F(InstallEfisMap, TheMapModeShowsTheRoseTheSymbolsAndTheHeading)
{
  if (!gl) GTEST_SKIP() << "no display";
  alert_catcher alerts;
  const std::vector<unsigned char> map = draw("airliner efis map");
  EXPECT_GT(count(map, cyan), 100) << "airports and fixes";
  EXPECT_GT(count(map, green), 30) << "VORs and the mode legends";
  EXPECT_GT(count(map, white), 300) << "the rose, the labels and the heading readout";
  EXPECT_TRUE(alerts.alerts().empty());

  navi.efis_map_range = 6;
  navi.map_range_nm = 640.0f;
  const std::vector<unsigned char> wide = draw("airliner efis map 640 nm");
  EXPECT_LT(count(wide, white), count(map, white)) << "the labels of navaids and fixes drop out";
}

TEST_F(InstallEfisMap, TheSymbolsMoveWithTheFlight)
{
  if (!gl) GTEST_SKIP() << "no display";
  const std::vector<unsigned char> north = draw("airliner efis map heading north");
  // Turned right: what lay ahead now lies to the left.
  place(47.449f, -122.309f, 90.0f);
  const std::vector<unsigned char> east = draw("airliner efis map heading east");
  EXPECT_NE(centroid_x(north, cyan), centroid_x(east, cyan));
  int changed = 0;
  // Only the green byte of each pixel is compared, over the whole window, so one pixel adds at
  // most one.
  for (std::size_t i = 0; i < north.size(); i += 4) changed += north[i + 1] != east[i + 1] ? 1 : 0;
  EXPECT_GT(changed, 500) << "the map turned with the aircraft";
  // Flown 10 nm west: the field's symbols move right.
  place(47.449f, -122.309f, 0.0f);
  const float before = centroid_x(north, cyan);
  // Ten miles are 10 / 60 = 0.167 degrees of latitude. Dividing by 0.6764, the cosine of 47.45
  // degrees, gives 0.246 degrees of longitude, and subtracting it moves the aircraft west.
  place(47.449f, -122.309f - 10.0f / 60.0f / 0.6764f, 0.0f);
  const std::vector<unsigned char> west = draw("airliner efis map 10 nm west");
  EXPECT_GT(centroid_x(west, cyan), before + 5.0f);
}

TEST_F(InstallEfisMap, TheRoseModesShowTheCourseAndTheBearingPointers)
{
  if (!gl) GTEST_SKIP() << "no display";
  navi.efis_map_mode = 1;  // VOR
  navi.efis_map_mode_is_hsi = 1;
  navi.hsi_selector[0] = 0;
  // The course of 30 and the bug at 300 lie on different sides of the nose, so their magenta
  // symbols are apart on the rose.
  navi.obs_course[0][0] = 30.0f;
  navi.fromto[0][0] = 1;
  navi.nav_type[0] = 3;
  navi.hdef_dot[0][0] = 1.0f;
  navi.nav_x[0] = static_cast<float>(flt[0].local_x) + 20000.0f;
  navi.nav_z[0] = static_cast<float>(flt[0].local_z) - 20000.0f;
  otto.heading_mag = 300.0f;
  const std::vector<unsigned char> vor = draw("airliner efis vor centred");
  EXPECT_GT(count(vor, magenta), 80) << "course pointer, deviation bar and heading bug";
  EXPECT_GT(count(vor, green), 40) << "the VOR 1 bearing pointer";
  EXPECT_LT(count(vor, cyan), 40) << "the centred rose shows no map content";

  navi.efis_map_mode_is_hsi = 0;
  // The radio and course values stay as they were, so what changes in this frame and the plan
  // frame comes from the mode alone.
  navi.efis_map_mode = 0;  // approach, expanded
  const std::vector<unsigned char> app = draw("airliner efis approach expanded");
  EXPECT_GT(count(app, magenta), 80);
  EXPECT_GT(count(app, cyan), 60) << "the expanded layout shows the map around";

  navi.efis_map_mode = 4;  // plan
  const std::vector<unsigned char> plan = draw("airliner efis plan");
  EXPECT_LT(count(plan, magenta), 10) << "no course symbols in the plan view";
  EXPECT_GT(count(plan, cyan), 60);
}

TEST_F(InstallEfisMap, TheLayerButtonsSwitchTheLayers)
{
  if (!gl) GTEST_SKIP() << "no display";
  const veh_panl_class& strip = rec(inst_EFIS_map_mode);
  const float y = 0.5f * (strip.box_b + strip.box_t) - 1.0f;
  // The buttons are 20 pixels apart: airports at 10 left of the strip's middle, fixes at 10 right
  // and VORs at 30 right.
  const float x = 0.5f * (strip.box_l + strip.box_r);
  const std::vector<unsigned char> all = draw("airliner efis layers on");
  // The airport and fix buttons.
  mnw.mouse_x = x - 10.0f;
  mnw.mouse_y = y;
  mnw.mouse_went_down = mnw.mouse_is_down = 1;
  draw("airliner efis airports off");
  // The press is released after one frame, or the next frame would see it again and could switch
  // the layer back.
  mnw.mouse_went_down = mnw.mouse_is_down = 0;
  EXPECT_EQ(navi.efis_airport_on, 0);
  mnw.mouse_x = x + 10.0f;
  mnw.mouse_went_down = mnw.mouse_is_down = 1;
  draw("airliner efis fixes off");
  mnw.mouse_went_down = mnw.mouse_is_down = 0;
  EXPECT_EQ(navi.efis_fix_on, 0);
  const std::vector<unsigned char> none = draw("airliner efis airports and fixes off");
  EXPECT_LT(count(none, cyan), count(all, cyan) / 4);
  // The VOR layer is still on after two clicks beside it, which gives the menu check below its
  // starting value.
  EXPECT_EQ(navi.efis_vor_on, 1);
  // With a menu open, a click on the VOR button does nothing.
  mbar.open_menu = 0;
  mnw.mouse_x = x + 30.0f;
  mnw.mouse_went_down = mnw.mouse_is_down = 1;
  draw("airliner efis menu open");
  mnw.mouse_went_down = mnw.mouse_is_down = 0;
  mbar.open_menu = -1;
  EXPECT_EQ(navi.efis_vor_on, 1);
}

}  // namespace

namespace {

bool route_red(int r, int g, int b) { return r > 150 && g < 40 && b < 40; }
bool amber(int r, int g, int b) { return r > 200 && g > 120 && g < 200 && b < 90; }

TEST_F(InstallEfisMap, TheRouteJoinsConsecutiveEntriesOnly)
{
  if (!gl) GTEST_SKIP() << "no display";
  xfms_class& p = xfms[0];
  // The three points share one longitude and span 0.301 degrees of latitude, 18 nm, so the route
  // runs straight ahead and fits the 20 nm range.
  const float lat[3] = {47.449f, 47.60f, 47.75f};
  for (int i = 0; i < 3; ++i) {
    p.fms_type[i] = 11;
    p.fms_lat[i] = lat[i];
    p.fms_lon[i] = -122.309f;
  }
  const std::vector<unsigned char> two = draw("airliner efis route");
  EXPECT_GT(count(two, route_red), 35) << "a one-pixel line over 18 nm";
  // Entries 0 and 2 remain but are no longer neighbours, so no leg may join them.
  p.fms_type[1] = 0;  // an empty entry breaks the route
  const std::vector<unsigned char> none = draw("airliner efis route broken");
  EXPECT_LT(count(none, route_red), 5);
  // The plan is global and would otherwise be drawn in later tests.
  xfms[0].clear_plan();
}

TEST_F(InstallEfisMap, NearTrafficIsAnAlertAndTheFailedDisplayIsDark)
{
  if (!gl) GTEST_SKIP() << "no display";
  flt.resize(2);
  flt[1].veh_link = &acf();
  flt[1].update_type = flt_kind_network;
  // Offsets of 1500 and 2000 m make a distance of 2500 m, which matches tcas_dist below, as the
  // 100 m of height matches tcas_alt.
  flt[1].local_x = flt[0].local_x + 1500.0;
  flt[1].local_z = flt[0].local_z - 2000.0;
  flt[1].ele_mtr = flt[0].ele_mtr + 100.0f;
  navi.tcas_dist[1] = 2500.0f;
  navi.tcas_alt[1] = 100.0f;
  // The traffic slot has to count as handled, or the missing amber would say nothing about how the
  // map draws it.
  ASSERT_TRUE(fm_slot_handled(1));
  const std::vector<unsigned char> tfc = draw("airliner efis traffic");
  EXPECT_GT(count(tfc, amber), 20) << "proximate traffic in amber, with its height";
  // The traffic goes before the next frame, so the failure is judged on the aircraft alone.
  flt.resize(1);

  flt[0].fail.state[52] = fail_state_failed;
  const std::vector<unsigned char> dark = draw("airliner efis failed");
  EXPECT_LT(count(dark, white), 5);
  EXPECT_LT(count(dark, cyan), 5);
}

}  // namespace
