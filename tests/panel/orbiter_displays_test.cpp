// The orbiter's glass displays on a test panel drawn from the install
// folder's art: the primary display's tapes and readouts follow the flight
// and blank with their failure. With ZV_PANEL_SHOT_DIR set, the frames are
// written there as pictures.
#include "panel_fixture.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "ogl/ogl_back_tex.h"
#include "panel/ins_enum.h"
#include "panel/panel_draw.h"
#include "panel/orbiter_nav.h"
#include "shell/shell_globals.h"
#include "support/alert_catcher.h"
#include "systems/indi.h"
#include "systems/navi.h"
#include "systems/otto.h"
#include "utl/geoid.h"

namespace {

constexpr int window_w = 1024, window_h = 768;
constexpr int fail_efis_pfd = 51;

class OrbiterDisplays : public flight_panel_test {
 protected:
  void SetUp() override
  {
    flight_panel_test::SetUp();
    if (!gl) return;
    open_on_install(window_w, window_h);
    copy_install_art("EFIS/orbiter", "EFIS_orbiter");
    app_path = dir.str();
    png("Aircraft/T/cockpit/-panels-/panel.png", window_w, window_h, {40, 44, 48, 255});
    indi = indi_class{};
    for (float& v : flt[0].bus_volts) v = 28.0f;
    flt[0].avionics_on = 1;
  }
  void TearDown() override
  {
    indi = indi_class{};
    flight_panel_test::TearDown();
  }
  // A panel of the given displays side by side, 300 pixels apart, lit as glass.
  void build(std::initializer_list<int> types)
  {
    float x = 180;
    for (int t : types) {
      const int i = add(t, x, 400);
      acf().panl[static_cast<std::size_t>(i)].lighting_mode = 2;
      acf().panl[static_cast<std::size_t>(i)].bus_src = 1;
      x += 300;
    }
    finish();
    acf().init_panel();
    OGL_make_back_tex();
  }
  std::vector<unsigned char> frame()
  {
    glClear(GL_COLOR_BUFFER_BIT);
    draw(-1000, -1000, false);
    return gl->read_pixels(0, 0, window_w, window_h);
  }
  // Bright pixels in the box from (x0, y0) to (x1, y1) relative to record i's centre.
  int bright(const std::vector<unsigned char>& f, int i, int x0, int y0, int x1, int y1) const
  {
    const veh_panl_class& r = acf().panl[static_cast<std::size_t>(i)];
    int n = 0;
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        const unsigned char* p = &f[(static_cast<std::size_t>(r.ins_y + y) * window_w + static_cast<std::size_t>(r.ins_x + x)) * 4];
        n += p[0] + p[1] + p[2] > 250 ? 1 : 0;
      }
    return n;
  }
  int changed(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b, int i, int x0, int y0, int x1,
              int y1) const
  {
    const veh_panl_class& r = acf().panl[static_cast<std::size_t>(i)];
    int n = 0;
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        const std::size_t p = (static_cast<std::size_t>(r.ins_y + y) * window_w + static_cast<std::size_t>(r.ins_x + x)) * 4;
        n += std::abs(a[p] - b[p]) + std::abs(a[p + 1] - b[p + 1]) + std::abs(a[p + 2] - b[p + 2]) > 60 ? 1 : 0;
      }
    return n;
  }
  static void shot(const std::vector<unsigned char>& f, const char* name)
  {
    if (const char* d = std::getenv("ZV_PANEL_SHOT_DIR"))
      write_gl_pixels_png(std::string(d) + "/" + name + ".png", f, window_w, window_h);
  }
};

// The columns of the primary display, relative to its centre: the tape and
// the readout above it.
struct box {
  int x0, y0, x1, y1;
};
constexpr box alph_tape{-112, 20, -88, 120}, alt_tape{88, 20, 112, 120}, kias_tape{-82, 20, -58, 120},
    alt_readout{91, 124, 112, 136};

TEST_F(OrbiterDisplays, PrimaryTapesFollowTheFlight)
{
  if (!gl) GTEST_SKIP() << "no display";
  alert_catcher alerts;
  build({inst_EFIS_orbiter_prim});
  flt[0].groundspeed = 100;
  indi.altitude_ft_pilot = 5000;
  indi.airspeed_kts_pilot = 250;
  const auto low = frame();
  EXPECT_GT(bright(low, 0, alt_tape.x0, alt_tape.y0, alt_tape.x1, alt_tape.y1), 40) << "ticks and labels";
  indi.altitude_ft_pilot = 120000;
  indi.airspeed_kts_pilot = 180;
  indi.vvi_fpm_pilot = -3000;
  flt[0].alpha = 35;
  flt[0].g_axil = -1.0f;
  const auto high = frame();
  EXPECT_GT(changed(low, high, 0, alt_readout.x0, alt_readout.y0, alt_readout.x1, alt_readout.y1), 10);
  EXPECT_GT(changed(low, high, 0, alt_tape.x0, alt_tape.y0, alt_tape.x1, alt_tape.y1), 20);
  EXPECT_GT(changed(low, high, 0, kias_tape.x0, kias_tape.y0, kias_tape.x1, kias_tape.y1), 20);
  EXPECT_GT(changed(low, high, 0, alph_tape.x0, alph_tape.y0, alph_tape.x1, alph_tape.y1), 20);
  shot(high, "orbiter_primary");
  EXPECT_TRUE(alerts.alerts().empty());
}

TEST_F(OrbiterDisplays, AlphaReadsZeroAtRest)
{
  if (!gl) GTEST_SKIP() << "no display";
  build({inst_EFIS_orbiter_prim});
  flt[0].groundspeed = 0;
  flt[0].alpha = 0;
  const auto none = frame();
  flt[0].alpha = 20;
  EXPECT_EQ(changed(none, frame(), 0, alph_tape.x0, alph_tape.y0, alph_tape.x1, 136), 0);
  flt[0].groundspeed = 0.5f;
  const auto half = frame();
  flt[0].groundspeed = 5;
  flt[0].alpha = 10;
  EXPECT_EQ(changed(half, frame(), 0, alph_tape.x0, alph_tape.y0, alph_tape.x1, 136), 0) << "20 x 0.5 reads as 10";
}

TEST_F(OrbiterDisplays, PrimaryFailureBlanksTheDisplay)
{
  if (!gl) GTEST_SKIP() << "no display";
  build({inst_EFIS_orbiter_prim});
  const auto working = frame();
  EXPECT_GT(bright(working, 0, -125, -150, 125, 150), 200);
  flt[0].fail.state[fail_efis_pfd] = fail_state_failed;
  EXPECT_EQ(bright(frame(), 0, -125, -150, 125, 150), 0);
}

// The horizontal situation display near its landing site: the local frame
// centred on the site's region, the aircraft placed by its offset from the
// site in metres (x east, z south).
class OrbiterPlanView : public OrbiterDisplays {
 protected:
  void SetUp() override
  {
    OrbiterDisplays::SetUp();
    if (!gl) return;
    geoid.radius = 6378145.0;
    geoid.set_center(-117.5f, 35.0f);
    const double lat = 34.91442 * deg, lon = -117.86575 * deg, dlon = lon - geoid.lon_rad;
    site = {geoid.radius * std::sin(dlon) * std::cos(lat),
            geoid.radius * (geoid.sin_lat * std::cos(lat) * std::cos(dlon) - geoid.cos_lat * std::sin(lat))};
    navi = navi_class{};
    otto = otto_class{};
    magv.value = 10.0f;
    xtim.first_frame = 0;
    build({inst_EFIS_orbiter_horz});
  }
  void TearDown() override
  {
    navi = navi_class{};
    otto = otto_class{};
    magv.value = 0.0f;
    OrbiterDisplays::TearDown();
  }
  void place(double east, double south, float heading_deg)
  {
    flt[0].local_x = site.x + east;
    flt[0].local_z = site.z + south;
    flt[0].psi = heading_deg;
    flt[0].sh = std::sin(heading_deg * static_cast<float>(deg));
    flt[0].ch = std::cos(heading_deg * static_cast<float>(deg));
  }
  // The approach points from the site, by their definition: the final
  // approach point 7 nm back along the 238.3-degree final course, the
  // circle's centre one radius to the left of it, fix 1 one radius further
  // and fix 2 one radius back along the course from the centre.
  struct xz {
    double x, z;
  };
  static xz along(xz p, double bearing, double metres)
  {
    return {p.x + metres * std::sin(bearing), p.z - metres * std::cos(bearing)};
  }
  static constexpr double course = 4.159120082855225, radius = 4259.6, final_leg = 12964.0;
  static constexpr double deg = 0.017453292519943295, nm = 1852.0;
  static xz final_point() { return along({0, 0}, course + M_PI, final_leg); }
  static xz centre() { return along(final_point(), course - M_PI / 2, radius); }
  static xz fix1() { return along(centre(), course - M_PI / 2, radius); }
  static xz fix2() { return along(centre(), course + M_PI, radius); }
  // Distance (nm) and magnetic bearing (degrees) from the aircraft to p.
  double nm_to(xz p) const
  {
    return std::hypot(site.x + p.x - flt[0].local_x, site.z + p.z - flt[0].local_z) / nm;
  }
  double bearing_to(xz p) const
  {
    return std::atan2(site.x + p.x - flt[0].local_x, -(site.z + p.z - flt[0].local_z)) / deg + magv.value;
  }
  xz site{};
};

TEST_F(OrbiterPlanView, FarOutTheDisplaySteersAtFixOne)
{
  if (!gl) GTEST_SKIP() << "no display";
  alert_catcher alerts;
  const double d = 40 * nm / std::sqrt(2.0);
  place(d, -d, 225);  // 40 nm north-east, heading for the site
  flt[0].g_nrml = 1.3f;
  const auto f = frame();
  EXPECT_NEAR(dis_nm, nm_to(fix1()) + 3.2527 + 3.2527 + 7.0, 0.01);
  EXPECT_NEAR(otto.heading_mag, bearing_to(fix1()), 0.01);
  EXPECT_FLOAT_EQ(navi.obs_course[0][0], otto.heading_mag);
  EXPECT_FLOAT_EQ(otto.heading_mag2, 0.0f) << "only the instrument's side";
  shot(f, "orbiter_plan_far");
  EXPECT_TRUE(alerts.alerts().empty());
}

TEST_F(OrbiterPlanView, PassedPointsOnlyGrowUntilANewFlight)
{
  if (!gl) GTEST_SKIP() << "no display";
  // Near fix 2 first: both fixes count as passed, the next point is P.
  place(fix2().x + 500, fix2().z, 150);
  frame();
  EXPECT_NEAR(dis_nm, nm_to(final_point()) + 7.0, 0.01);
  EXPECT_NEAR(otto.heading_mag, bearing_to(final_point()), 0.01);
  const auto at_fix2 = frame();
  shot(at_fix2, "orbiter_plan_fix2");
  // Far out again: still flying to P.
  place(60000, -60000, 225);
  frame();
  EXPECT_NEAR(dis_nm, nm_to(final_point()) + 7.0, 0.01);
  // Within a mile of P: straight to the site from then on.
  place(final_point().x, final_point().z - 1000, 238);
  frame();
  place(-20000, 5000, 90);
  frame();
  EXPECT_NEAR(dis_nm, nm_to({0, 0}), 0.01);
  EXPECT_NEAR(otto.heading_mag, bearing_to({0, 0}), 0.01);
  // A new flight starts over at fix 1.
  xtim.first_frame = 1;
  frame();
  EXPECT_NEAR(otto.heading_mag, bearing_to(fix1()), 0.01);
}

TEST_F(OrbiterPlanView, FailureFreezesTheOutputs)
{
  if (!gl) GTEST_SKIP() << "no display";
  place(30000, -30000, 225);
  frame();
  const float distance = dis_nm, heading = otto.heading_mag;
  flt[0].fail.state[52] = fail_state_failed;
  place(-30000, 30000, 45);
  const auto blank = frame();
  EXPECT_FLOAT_EQ(dis_nm, distance);
  EXPECT_FLOAT_EQ(otto.heading_mag, heading);
  EXPECT_EQ(bright(blank, 0, -125, -150, 125, 150), 0);
}

TEST_F(OrbiterPlanView, TheCopilotsSideSteersTheCopilotsDial)
{
  if (!gl) GTEST_SKIP() << "no display";
  acf().panl[0].ins_specs = 2;
  place(30000, -30000, 225);
  frame();
  EXPECT_NEAR(otto.heading_mag2, bearing_to(fix1()), 0.01);
  EXPECT_FLOAT_EQ(navi.obs_course[1][0], otto.heading_mag2);
  EXPECT_FLOAT_EQ(otto.heading_mag, 0.0f);
}

TEST(OrbiterEntryProfile, RangeToGoFollowsTheSignedPowerLaw)
{
  EFIS_mode = 0;
  EXPECT_NEAR(TAEM_disX(1100), -47.0f, 1e-3f);
  EXPECT_NEAR(TAEM_disX(5053), 91.0f, 1e-3f);
  EXPECT_NEAR(TAEM_disX(3076.5f), 138 * std::sqrt(0.5f) - 47, 1e-3f);
  EXPECT_LT(TAEM_disX(500), -47.0f) << "below the last boundary the root keeps going";
  for (int m : {7, -1}) {
    EFIS_mode = m;
    EXPECT_EQ(TAEM_disX(100), 0.0f);
  }
  EFIS_mode = 0;
}

TEST(OrbiterEntryProfile, NominalEnergyHeights)
{
  // Page 4's axis reads 684 kft at the bottom and 1868 kft at the top.
  EXPECT_EQ(static_cast<int>(nomin_enr[4] * 0.001f), 684);
  EXPECT_EQ(static_cast<int>(nomin_enr[3] * 0.001f), 1868);
  EXPECT_NEAR(nomin_enr[0], 25725.0f * 25725.0f / 64.23f + 400000.0f, 1.0f);
}

class OrbiterProfileView : public OrbiterDisplays {
 protected:
  void SetUp() override
  {
    OrbiterDisplays::SetUp();
    if (!gl) return;
    build({inst_EFIS_orbiter_vert});
    dis_nm = 0;
  }
  void TearDown() override
  {
    dis_nm = 0;
    EFIS_mode = 0;
    OrbiterDisplays::TearDown();
  }
  // Bright green pixels of the page tab k.
  int tab_green(const std::vector<unsigned char>& f, int k) const
  {
    const veh_panl_class& r = acf().panl[0];
    int n = 0;
    for (int y = -111; y <= -104; ++y)
      for (int x = -99 + 30 * k; x <= -81 + 30 * k; ++x) {
        const unsigned char* p = &f[(static_cast<std::size_t>(r.ins_y + y) * window_w + static_cast<std::size_t>(r.ins_x + x)) * 4];
        n += p[1] > 200 && p[0] < 120 ? 1 : 0;
      }
    return n;
  }
};

TEST_F(OrbiterProfileView, ThePageFollowsTheDistanceToGo)
{
  if (!gl) GTEST_SKIP() << "no display";
  alert_catcher alerts;
  struct row {
    float nm;
    int page;
  } rows[] = {{0, 6}, {16, 5}, {15.9f, 6}, {60, 4}, {400, 2}, {1100, 0}, {2000, 0}, {590, 2}};
  for (const row& r : rows) {
    dis_nm = r.nm;
    const auto f = frame();
    EXPECT_EQ(EFIS_mode, r.page) << r.nm;
    EXPECT_GT(tab_green(f, r.page), 100) << r.nm;
    EXPECT_LT(tab_green(f, (r.page + 1) % 7), 50) << r.nm << " (its label only)";
  }
  EXPECT_TRUE(alerts.alerts().empty());
}

TEST_F(OrbiterProfileView, EntryPageShowsTheAircraftOnTheProfile)
{
  if (!gl) GTEST_SKIP() << "no display";
  dis_nm = 800;  // page 1, between 1100 and 591 nm
  flt[0].groundspeed = 16000 / 3.28084f;
  flt[0].ele_mtr = (180000 + 2302) / 3.28084f;
  flt[0].alpha = 38;
  flt[0].theta = 10;
  xtim.total_running_time = 100;
  const auto on_profile = frame();
  EXPECT_EQ(EFIS_mode, 1);
  EXPECT_NEAR(vel_fs, 16000, 1);
  EXPECT_NEAR(alt_ft, 180000, 1);
  flt[0].groundspeed = 18500 / 3.28084f;  // faster than the profile
  xtim.total_running_time = 140;
  const auto fast = frame();
  EXPECT_GT(changed(on_profile, fast, 0, -67, -98, 111, 98), 20) << "the marker rises";
  shot(fast, "orbiter_entry_page");
}

TEST_F(OrbiterProfileView, FailureFreezesThePage)
{
  if (!gl) GTEST_SKIP() << "no display";
  dis_nm = 100;
  frame();
  EXPECT_EQ(EFIS_mode, 4);
  flt[0].fail.state[52] = fail_state_failed;
  dis_nm = 10;
  const auto blank = frame();
  EXPECT_EQ(EFIS_mode, 4);
  EXPECT_EQ(bright(blank, 0, -125, -150, 125, 150), 0);
}

}  // namespace
