// The install trainer's 430-class unit on its panel: it powers up with the
// avionics, a direct-to KSEA spelled with its knob shows on the moving map
// as a leg from the aircraft to the airport symbol, and the range key
// changes what the map holds. With ZV_PANEL_SHOT_DIR set, the frames are
// written there as pictures to look at.
#include "panel_fixture.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "apt/apt_tables.h"
#include "files/nav_data.h"
#include "files/planet_nav.h"
#include "files/scenery_packages.h"
#include "ogl/ogl_back_tex.h"
#include "panel/g430.h"
#include "panel/ins_enum.h"
#include "panel/panel_draw.h"
#include "panel/panel_records.h"
#include "panel/radio_heads.h"
#include "sim/fms_plan.h"
#include "sim/xtim.h"
#include "support/alert_catcher.h"
#include "systems/navi.h"
#include "systems/navi_geo.h"
#include "systems/xgps.h"
#include "ui/mbar.h"
#include "utl/geoid.h"

namespace {

// Works the trainer's 430-class unit by mouse and by key commands, and checks both its stored
// state and the pixels it draws. draw() places the mouse relative to the unit's centre and runs
// one panel pass, so clicks go through the real drawing code, while spell() and update_g430() send
// keys without a frame. The state is in globals such as navi, g430_state, xfms and flt. Each step
// builds on the one before, so the order within a test matters. Time is moved on by adding to
// xtim.total_running_time.
constexpr int W = 1024, H = 768;

class InstallG430 : public panel_test {
 protected:
  void SetUp() override
  {
    panel_test::SetUp();
    if (!gl) return;
    open_on_install(W, H);
    // The radios and unit states are globals, so they are reset here and again in TearDown to keep
    // one test's page or tuning out of the next.
    navi = navi_class{};
    for (g430_unit_state& s : g430_state) s = g430_unit_state{};
    veh.assign(1, veh_class{});
    acf().veh_clear(0);
    acf().acf_path_rel = "Aircraft/General Aviation/Pipit 4/Pipit 4.acf";
    ASSERT_EQ(acf().IO_veh(0), 1);
    add_reserved_panel_records(acf());
    acf().init_panel();
    OGL_make_back_tex();
    flt.assign(1, flt_class{});
    flt[0].flt_clear(0);
    power(true);
    geoid.planet = 0;
    geoid.radius = 6378145.0;
    geoid.set_center(-122.31f, 47.45f);
    geoid.nm_per_deg = 60.0f;
    // The three scale values must agree: 60 nm of 1852 m make 111,120 m per degree, and
    // deg_per_mtr is the inverse.
    geoid.mtr_per_deg = 60.0f * 1852.0f;
    geoid.deg_per_mtr = 1.0f / geoid.mtr_per_deg;
    DSF_ScanSceneryFolder();
    read_planet_nav();
    // Each local list maps entry i to world entry i, so everything that was read counts as nearby.
    // The lists take their lengths from the world vectors and have to be built after the reading.
    apt_lcl_to_wrl.clear();
    for (std::size_t i = 0; i < vec_apt.size(); ++i) apt_lcl_to_wrl.push_back(static_cast<std::int32_t>(i));
    nav_lcl_to_wrl.clear();
    for (std::size_t i = 0; i < vec_nav.size(); ++i) nav_lcl_to_wrl.push_back(static_cast<std::int32_t>(i));
    fix_lcl_to_wrl.clear();
    for (std::size_t i = 0; i < vec_fix.size(); ++i) fix_lcl_to_wrl.push_back(static_cast<std::int32_t>(i));
    place(47.40, -122.25, 600.0f);
    xtim.total_running_time = 100.0f;
    // Frequencies are stored in units of 10 kHz, so 11870 is 118.70 MHz. Index 0 is the active one
    // and index 1 the standby that the knob tunes.
    flt[0].com_freq[0] = 11870;
    flt[0].com_freq[1] = 12190;
    navi.nav_freq[0] = 11170;
    navi.nav_freq[1] = 11090;
  }
  void TearDown() override
  {
    mnw = mnw_record{};
    navi = navi_class{};
    for (g430_unit_state& s : g430_state) s = g430_unit_state{};
    apt_lcl_to_wrl.clear();
    nav_lcl_to_wrl.clear();
    fix_lcl_to_wrl.clear();
    scenery_packages.clear();
    package_is_custom.clear();
    package_problems.clear();
    flt.clear();
    panel_test::TearDown();
  }
  static void power(bool on)
  {
    // The avionics switch and the bus voltages change together, so the unit never sees one on
    // without the other.
    flt[0].avionics_on = on ? 1 : 0;
    for (float& v : flt[0].bus_volts) v = on ? 28.0f : 0.0f;
  }
  static void place(double lat, double lon, float ele)
  {
    flt[0].lat_deg = static_cast<float>(lat);
    flt[0].lon_deg = static_cast<float>(lon);
    flt[0].ele_mtr = ele;
    navi_local_xyz(lat, lon, ele, &flt[0].local_x, &flt[0].local_y, &flt[0].local_z);
  }
  const veh_panl_class& unit() const
  {
    for (std::size_t i = 0; i < acf().panl.size(); ++i)
      if (acf().panl[i].ins_type == inst_rad_GPS_430 && use_this_ins(static_cast<int>(i), 0)) return acf().panl[i];
    ADD_FAILURE() << "no 430-class unit on the panel";
    return acf().panl[0];
  }
  // Offsets count from the unit's centre with y upwards. The default of -9999 is far outside the
  // window and touches no key.
  std::vector<unsigned char> draw(float dx = -9999, float dy = -9999, bool down = false)
  {
    mnw.mouse_x = unit().ins_x + dx;
    mnw.mouse_y = unit().ins_y + dy;
    mnw.mouse_went_down = mnw.mouse_is_down = down ? 1 : 0;
    glClear(GL_COLOR_BUFFER_BIT);
    APP_update_panel(panel_pass_panel, 0);
    mnw.mouse_went_down = mnw.mouse_is_down = 0;
    return gl->read_pixels(0, 0, W, H);
  }
  // Pixels in the box (instrument units from the unit's centre) whose
  // colour passes the test.
  template <class Test>
  int count(const std::vector<unsigned char>& px, float x1, float y1, float x2, float y2, Test test) const
  {
    int n = 0;
    for (int y = static_cast<int>(unit().ins_y + y1); y < static_cast<int>(unit().ins_y + y2); ++y)
      for (int x = static_cast<int>(unit().ins_x + x1); x < static_cast<int>(unit().ins_x + x2); ++x) {
        const unsigned char* p = &px[(static_cast<std::size_t>(y) * W + static_cast<std::size_t>(x)) * 4];
        n += test(p[0], p[1], p[2]) ? 1 : 0;
      }
    return n;
  }
  static bool bright(int r, int g, int b) { return r + g + b > 240; }
  static bool cyanish(int r, int g, int b) { return g > 140 && b > 140 && r < 120; }
  static void shot(const std::vector<unsigned char>& px, const std::string& name)
  {
    const char* dir = std::getenv("ZV_PANEL_SHOT_DIR");
    if (dir == nullptr) return;
    write_gl_pixels_png(std::string(dir) + "/" + name + ".png", px, W, H);
  }
  static void update_g430(int unit, int key, int times = 1)
  {
    // The member hides the global function of the same name. Without the :: this would call itself
    // without end.
    for (int k = 0; k < times; ++k) ::update_g430(unit, key);
  }
  static void spell(const char* id)
  {
    constexpr const char* alphabet = " 0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    for (int pos = 0; id[pos] != '\0'; ++pos) {
      const int to = static_cast<int>(std::strchr(alphabet, id[pos]) - alphabet);
      // The loop takes one step fewer than the letter's index, so each place is expected to start
      // at 0, which has index 1. K has index 21 and takes 20 steps, then the chapter key moves to
      // the next place. Only characters in the alphabet may be passed, since strchr returns null
      // for others.
      for (int k = 1; k < to; ++k) update_g430(0, g430_key_page_up);
      update_g430(0, g430_key_chapter_up);
    }
  }
};

TEST_F(InstallG430, PowersUpShowsTheMapAndFliesDirectToKsea)
{
  if (!gl) GTEST_SKIP() << "no display";
  alert_catcher alerts;
  power(false);
  const auto off = draw();
  EXPECT_LT(count(off, -23, -20, 49, 34, bright), 20) << "a dark screen without power";
  power(true);
  draw();  // the start-up screen
  // Six seconds take the clock past the start-up screen, which the frame before has begun.
  xtim.total_running_time += 6.0f;
  const auto nav_page = draw();
  EXPECT_GT(count(nav_page, -47, -9, -23, 26, bright), 60) << "the four frequencies";

  // The direct-to key by mouse, then KSEA on the inner knob's commands.
  draw(58, 13, true);
  EXPECT_EQ(g430_state[0].main_mode, g430_direct);
  spell("KSEA");
  ASSERT_EQ(xfms[0].fms_found_type[1], 1);
  const auto direct = draw();
  shot(direct, "g430_direct_ksea");
  EXPECT_GT(count(direct, -21, 19, -3, 27, bright), 15) << "the identifier";

  // Drawing the panel is not relied on for the distance, so the GPS is run once by hand before it
  // is read. KSEA lies about 2.9 nm north and 2.4 nm west of the aircraft, some 3.8 nm away and
  // inside the limits of 2 and 8.
  xgps[0].calc_per_frame(0, navi_gps1);
  const float dist = navi.nav1_dme_dist_m[navi_gps1];
  EXPECT_GT(dist, 2.0f);
  EXPECT_LT(dist, 8.0f);
  draw(73, 0, true);  // ENT: the navigation page
  shot(draw(), "g430_nav_page");

  draw(58, 0, true);  // CLR: the moving map
  EXPECT_EQ(g430_state[0].page, 2);
  EXPECT_EQ(g430_state[0].clutter, 2) << "from another page CLR only opens the map";
  const auto map10 = draw();
  shot(map10, "g430_map_10nm");
  EXPECT_GT(count(map10, -23, -20, 49, 34, cyanish), 8) << "airport symbols";
  EXPECT_GT(count(map10, 8, 2, 18, 12, bright), 10) << "the aircraft at the map centre";

  draw(66 - 10, 26, true);  // range key, left half: 5 nm
  EXPECT_EQ(g430_state[0].g_zoom, 2);
  const auto map5 = draw();
  int differ = 0;
  // This counts bytes and not pixels, so one changed pixel can add more than one.
  for (std::size_t i = 0; i < map5.size(); ++i) differ += map5[i] != map10[i] ? 1 : 0;
  EXPECT_GT(differ, 100) << "the map rescales";

  // The outer knob on to the waypoint chapter (the airport's frequencies)
  // and the nearest chapter: both show text of the install airports.
  update_g430(0, g430_key_chapter_up);
  update_g430(0, g430_key_page_up);
  const auto freqs = draw();
  shot(freqs, "g430_waypoint_freqs");
  EXPECT_GT(count(freqs, -23, -20, 49, 28, bright), 40);
  update_g430(0, g430_key_chapter_up);
  update_g430(0, g430_key_page_dn, 9);
  const auto nearest = draw();
  shot(nearest, "g430_nearest_airport");
  EXPECT_GT(count(nearest, -21, 14, 0, 23, bright), 15) << "the nearest airport's identifier";
  EXPECT_TRUE(alerts.alerts().empty());
}

TEST_F(InstallG430, LeftKnobTunesOnlyWhenPoweredAndItsPushSelectsNav)
{
  if (!gl) GTEST_SKIP() << "no display";
  xtim.total_running_time += 6.0f;
  draw();
  // The knob's centre is at -71, -29. An offset of 12 each way falls on the outer ring, 4 each way
  // on the inner knob, and the centre itself is the push. The ring adds 1 MHz, from 12190 to
  // 12290.
  draw(-71 + 12, -29 + 12, true);  // outer ring, upper right: COM MHz up
  EXPECT_EQ(flt[0].com_freq[1], 12290);
  draw(-71 - 4, -29 - 4, true);  // inner knob, lower left: fine down
  // One fine step is 25 kHz: 122.90 becomes 122.875 MHz, which is stored without its last digit as
  // 12287.
  EXPECT_EQ(flt[0].com_freq[1], 12287);
  draw(-71, -29, true);  // the push
  EXPECT_EQ(navi.g430_nav_com_sel[0], 1);
  EXPECT_EQ(flt[0].com_freq[1], 12287) << "the push does not turn";
  // The same knob now turns the NAV standby by 50 kHz, from 11090 to 11095.
  draw(-71 + 4, -29 + 4, true);
  EXPECT_EQ(navi.nav_freq[1], 11095);
  xtim.total_running_time += 61.0f;
  // The selection falls back to COM during this frame, so the check needs a draw after the clock
  // has moved.
  draw();
  EXPECT_EQ(navi.g430_nav_com_sel[0], 0) << "back to COM after a minute";

  power(false);
  // This is the click that added 1 MHz at the start, so an unchanged 12287 shows that the missing
  // power blocks it.
  draw(-71 + 12, -29 + 12, true);
  EXPECT_EQ(flt[0].com_freq[1], 12287) << "no tuning without power";
  // The standby 12287 moves to the active place, which has held 11870 since SetUp.
  draw(-54, 21, true);  // but the flip-flop still swaps
  EXPECT_EQ(flt[0].com_freq[0], 12287);
}

}  // namespace
