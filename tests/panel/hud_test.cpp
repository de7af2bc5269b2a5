// The head-up display: deployment, when the symbology shows, the conformal
// projection, the horizon moving with the pitch in the HUD view, and an
// element of a foreign type reported while the pass goes on.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "apt/apt_tables.h"
#include "fm/flt.h"
#include "panel/hud_frame.h"
#include "panel/hud_radar.h"
#include "panel/ins_enum.h"
#include "panel/panel_fixture.h"
#include "panel/phud.h"
#include "shell/shared_constants.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "ogl/ogl_camera.h"
#include "sky/sky_colors.h"
#include "support/alert_catcher.h"
#include "support/test_images.h"
#include "systems/indi.h"
#include "systems/navi.h"
#include "ui/wins.h"
#include "utl/geoid.h"

namespace {

constexpr int hud_airspeed = 36;

TEST(HudDeploy, TheSymbologyWaitsThirtyEightSixtiethsForTheCombiner)
{
  float rat = 0.0f;
  int updates = 0;
  while (!hud_symbology_drawn(hud_view_forward_panel, rat, true, false, true) && updates < 100) {
    rat = hud_deploy_step(rat, true, 1.0f / 60.0f);
    ++updates;
  }
  EXPECT_EQ(updates, 38);
  EXPECT_LT(hud_deploy_step(0.5f, false, 1.0f / 60.0f), 0.5f) << "switched off, it stows";
}

TEST(HudDeploy, WhereTheSymbologyShows)
{
  struct row {
    int view;
    float rat;
    bool on, failed, lit_pass, shown;
  };
  const std::vector<row> rows{
      {hud_view_forward_hud, 0.0f, false, true, false, true},   // the HUD view always
      {hud_view_forward_panel, 1.0f, true, false, true, true},  // deployed, on, working
      {hud_view_3d_look, 1.0f, true, false, true, true},
      {hud_view_3d_mouse, 0.99f, true, false, true, false},     // still deploying
      {hud_view_forward_panel, 1.0f, false, false, true, false},
      {hud_view_forward_panel, 1.0f, true, true, true, false},  // "lites: HUD" failed
      {hud_view_forward_panel, 1.0f, true, false, false, false},  // base layer pass
      {5, 1.0f, true, false, true, false},                      // another panel view
      {23, 1.0f, true, false, true, false},                     // outside
  };
  for (const row& r : rows)
    EXPECT_EQ(hud_symbology_drawn(r.view, r.rat, r.on, r.failed, r.lit_pass), r.shown) << r.view << " " << r.rat;
}

TEST(HudProjection, AnglesMapConformallyAndStopAtEightyNineDegrees)
{
  // 128 units from centre to edge over a 45-degree half field.
  EXPECT_NEAR(hud_offset(45.0f, 128.0f, 1.0f, 1.0f), 128.0f, 1e-3f);
  EXPECT_NEAR(hud_offset(10.0f, 128.0f, 1.0f, 2.0f), 64.0f * std::tan(10.0f * 3.14159265f / 180.0f), 1e-3f);
  EXPECT_FLOAT_EQ(hud_offset(120.0f, 128.0f, 1.0f, 1.0f), hud_offset(89.0f, 128.0f, 1.0f, 1.0f));
  EXPECT_FLOAT_EQ(hud_offset(-100.0f, 128.0f, 1.0f, 1.0f), hud_offset(-89.0f, 128.0f, 1.0f, 1.0f));
  EXPECT_FLOAT_EQ(hud_offset(10.0f, 128.0f, 0.0f, 1.0f), 0.0f) << "a degenerate field draws at the centre";
}

class HudView : public panel_test {
 protected:
  void SetUp() override
  {
    panel_test::SetUp();
    if (!gl) return;
    flt.assign(1, flt_class{});
    indi = indi_class{};
    navi = navi_class{};
    colr.slots[0][0] = colr.slots[0][1] = colr.slots[0][2] = 1.0f;
    saved_wins_ = wins;
    wins.draw_dx = wins.draw_dy = 256;
    wins.ui_scale = 1.0f;
    wins.org_x = wins.org_y = 0.0f;
    zoom.view_type = hud_view_forward_hud;
    zoom.FOVx = 90.0;
    zoom.zoom_rat_now = 1.0;
    xtim.frame_period = 1.0f / 60.0f;
  }
  // A 640 x 480 window on the install folder, with the install's HUD art.
  void open_install_hud()
  {
    gl.reset();
    open(640, 480);
    window_faces();
    glExt.init_extensions();
    OGL_state_reset_for_tests();
    app_path = std::string(ZV_INSTALL_DIR) + "/";
    wins.draw_dx = 640;
    wins.draw_dy = 480;
    finish();
  }
  void TearDown() override
  {
    if (gl) {
      flt.clear();
      wins = saved_wins_;
    }
    panel_test::TearDown();
  }
  // The reserved HUD records with a 35-frame ladder whose horizon frame
  // (17) is solid green, 8 x 160 texels before it is turned on its side.
  void build(int second_reserved = inst_HUD_airspeed)
  {
    test_image ladder(8 * 35, 160, 4);
    for (int y = 0; y < 160; ++y)
      for (int x = 8 * 17; x < 8 * 18; ++x) {
        std::uint8_t* p = ladder.at(x, y);
        p[1] = 255;
        p[3] = 255;
      }
    // The HUD view's records take the shared images only.
    write_test_png(dir.path() / (bmp_path + "cockpit/HUD/HUD_horizon-1.png"), ladder);
    finish();
    acf().panl[acf().panl.size() - 8].ins_type = second_reserved;
    acf().init_panel();
    inst.pass = panel_pass_panel;
    inst.draw_base = 0;
    inst.draw_lit = 1;
    navi.HUD_brightness_ratio = 1.0f;
  }
  std::vector<unsigned char> frame() const { return gl->read_pixels(0, 0, gl->width(), gl->height()); }
  // The rows of column x where green shows.
  std::vector<int> green_rows(const std::vector<unsigned char>& px, int x) const
  {
    std::vector<int> rows;
    for (int y = 0; y < gl->height(); ++y)
      if (px[(static_cast<std::size_t>(y) * gl->width() + x) * 4 + 1] > 128) rows.push_back(y);
    return rows;
  }
  wins_class saved_wins_;
};

TEST_F(HudView, TheHorizonCrossesTheBoresightAndDropsWithThePitch)
{
  if (!gl) GTEST_SKIP();
  build();
  flt[0].HUD_on = 0;  // the HUD view draws whatever the switch
  phud.HUD_reg_plot(0);
  auto rows = green_rows(frame(), 128);
  ASSERT_FALSE(rows.empty());
  EXPECT_NEAR(0.5 * (rows.front() + rows.back()), 128.0, 1.5) << "level: through the window's centre";
  EXPECT_TRUE(green_rows(frame(), 30).empty()) << "the rung is only 160 wide";

  glClear(GL_COLOR_BUFFER_BIT);
  indi.attitude[0][1] = 10.0f;
  phud.HUD_reg_plot(0);
  rows = green_rows(frame(), 128);
  ASSERT_FALSE(rows.empty());
  const double want = 128.0 - 128.0 * std::tan(10.0 * 3.14159265 / 180.0);
  EXPECT_NEAR(0.5 * (rows.front() + rows.back()), want, 1.5) << "nose up: the horizon sinks by its conformal angle";
}

TEST_F(HudView, AForeignTypeInTheHudRecordsIsReportedAndTheHorizonStillDraws)
{
  if (!gl) GTEST_SKIP();
  build(hud_airspeed);
  alert_catcher alerts;
  phud.HUD_reg_plot(0);
  ASSERT_EQ(alerts.alerts().size(), 1u);
  EXPECT_EQ(alerts.alerts()[0].lines[0], "Bad HUD element type!");
  EXPECT_FALSE(green_rows(frame(), 128).empty());
  EXPECT_EQ(inst.clip_on, 0) << "the clip box is given back";
}

// The HUD hands its speed trend to the display routine: a solid blue trend
// sheet shows while the speed changes and not while it holds, and nothing
// is reported.
TEST_F(HudView, TheSpeedTrendElementDrawsThroughTheDisplayRoutine)
{
  if (!gl) GTEST_SKIP();
  test_image sheet(4 * 16, 16, 4);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 4 * 16; ++x) {
      std::uint8_t* p = sheet.at(x, y);
      p[2] = 255;
      p[3] = 255;
    }
  write_test_png(dir.path() / (bmp_path + "cockpit/HUD/HUD_asi_trend-1.png"), sheet);
  build(inst_HUD_asi_trend);
  acf().panl[acf().panl.size() - 8].ins_x = 0.0f;  // on the boresight, inside this small window
  alert_catcher alerts;
  const auto blue = [&] {
    glClear(GL_COLOR_BUFFER_BIT);
    phud.HUD_reg_plot(0);
    const std::vector<unsigned char> px = frame();
    int n = 0;
    for (std::size_t k = 0; k < px.size(); k += 4) n += px[k + 2] > 200 && px[k] < 60 && px[k + 1] < 60 ? 1 : 0;
    return n;
  };
  indi.airspeed_acceleration_kts_sec_pilot = 3.0f;
  EXPECT_GT(blue(), 100);
  indi.airspeed_acceleration_kts_sec_pilot = 0.0f;
  EXPECT_EQ(blue(), 0);
  EXPECT_TRUE(alerts.alerts().empty());
}

// A 3000 m runway running north, seen from 2 nm short of its south end on
// the hoops' own 1-in-20 slope: the outline and the hoops show in the
// HUD's green; from 25 nm nothing is drawn.
TEST_F(HudView, TheApproachHoopsShowAheadOnTheCentreLine)
{
  if (!gl) GTEST_SKIP();
  build();
  geoid.radius = 6378145.0;
  geoid.set_center(-122.31, 47.45);
  skyc.light_attenuation = 1.0f;
  vec_apt.assign(1, vec_apt_struct{});
  vec_apt[0].apt_type = 1;
  vec_apt[0].elevation_mtr = 100.0f;
  vec_rwy_struct r;
  r.end1_lat = 47.45 - 1500.0 / 111194.9;
  r.end2_lat = 47.45 + 1500.0 / 111194.9;
  r.end1_lon = r.end2_lon = -122.31;
  r.build_cache();
  r.width_mtr = 45.0f;
  vec_apt[0].runways.push_back(r);
  apt_lcl_to_wrl = {0};
  const auto look_from = [&](float south_of_end_m) {
    glClear(GL_COLOR_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glFrustum(-0.5, 0.5, -0.5, 0.5, 1.0, 100000.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotatef(3.0f, 1.0f, 0.0f, 0.0f);
    glTranslatef(0.0f, -(100.0f + 0.05f * south_of_end_m), -(1500.0f + south_of_end_m));
    xcam.modelview_stale = true;
    phud.HUD_HOOPS_plot();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    return frame();
  };
  const auto green = [&](const std::vector<unsigned char>& px) {
    int n = 0;
    for (std::size_t k = 0; k < px.size(); k += 4) n += px[k + 1] > 40 && px[k] < 20 && px[k + 2] < 20 ? 1 : 0;
    return n;
  };
  const auto near = look_from(3704.0f);
  EXPECT_GT(green(near), 300) << "hoops and outline";
  // The first hoops frame the centre of the view, so green lies left and
  // right of the centre line at the view's centre height.
  int left = 0, right = 0;
  for (int y = 100; y < 156; ++y)
    for (int x = 0; x < 256; ++x) {
      const unsigned char* p = &near[(static_cast<std::size_t>(y) * 256 + x) * 4];
      if (p[1] > 40) (x < 128 ? left : right) += 1;
    }
  EXPECT_GT(left, 10);
  EXPECT_GT(right, 10);
  if (const char* dir = std::getenv("ZV_PANEL_SHOT_DIR")) write_gl_pixels_png(std::string(dir) + "/hud_hoops.png", near, 256, 256);
  EXPECT_EQ(green(look_from(25.0f * 1852.0f)), 0) << "25 nm out: nothing";
  vec_apt.clear();
  apt_lcl_to_wrl.clear();
}

// The install's HUD art in the HUD view of a 640 x 480 window: the ladder
// and the tapes' ticks show in the combiner's green around the centre, and
// the horizon follows the pitch.
TEST_F(HudView, TheInstalledHudShowsItsLadderAndTapes)
{
  if (!gl) GTEST_SKIP();
  open_install_hud();
  acf().init_panel();
  inst.pass = panel_pass_panel;
  inst.draw_base = 0;
  inst.draw_lit = 1;
  indi.airspeed_kts_pilot = 140.0f;
  indi.altitude_ft_pilot = 2500.0f;
  const auto green = [&](const std::vector<unsigned char>& px, int x0, int x1) {
    int n = 0;
    for (int y = 140; y < 340; ++y)
      for (int x = x0; x < x1; ++x) {
        const unsigned char* p = &px[(static_cast<std::size_t>(y) * 640 + x) * 4];
        n += p[1] > 128 && p[0] < p[1] ? 1 : 0;
      }
    return n;
  };
  glClear(GL_COLOR_BUFFER_BIT);
  phud.HUD_reg_plot(0);
  const auto level = gl->read_pixels(0, 0, 640, 480);
  EXPECT_GT(green(level, 220, 420), 150) << "ladder and boresight";
  EXPECT_GT(green(level, 0, 200), 40) << "the hud_airspeed tape's ticks";
  EXPECT_GT(green(level, 440, 640), 40) << "the altitude tape's ticks";
  // The horizon rung lies on the centre row when level.
  int row = -1;
  for (int y = 230; y < 250 && row < 0; ++y)
    if (level[(static_cast<std::size_t>(y) * 640 + 260) * 4 + 1] > 128) row = y;
  EXPECT_NEAR(row, 240, 2);
  if (const char* dir = std::getenv("ZV_PANEL_SHOT_DIR")) {
    write_gl_pixels_png(std::string(dir) + "/hud_view.png", level, 640, 480);
  }

  // The readouts' drums: each digit window of the airspeed (4 drums right
  // of its tape) and the altitude (5 left of it) shows a glyph, and a
  // different speed shows a different picture there.
  const auto drum_pixels = [&](const std::vector<unsigned char>& px, int type, float drum_x, int drums) {
    const veh_panl_class& r = acf().panl[acf().panl.size() - (type == inst_HUD_airspeed ? 8 : 7)];
    const int cx = static_cast<int>(std::lround(320.0f + r.ins_x + drum_x));
    const int cy = static_cast<int>(std::lround(240.0f + r.ins_y));
    std::vector<int> lit_cells;
    for (int d = 0; d < drums; ++d) {
      int n = 0;
      const int x0 = cx - drums * 7 + d * 14;
      for (int y = cy - 6; y <= cy + 6; ++y)
        for (int x = x0 + 2; x < x0 + 12; ++x) {
          const unsigned char* p = &px[(static_cast<std::size_t>(y) * 640 + x) * 4];
          n += p[1] > 128 && p[0] < p[1] ? 1 : 0;
        }
      lit_cells.push_back(n);
    }
    return lit_cells;
  };
  for (const int n : drum_pixels(level, inst_HUD_airspeed, 30.0f, 4)) EXPECT_GT(n, 8) << "hud_airspeed drum";
  for (const int n : drum_pixels(level, inst_HUD_altitude, -40.0f, 5)) EXPECT_GT(n, 8) << "altitude drum";
  indi.airspeed_kts_pilot = 250.0f;
  glClear(GL_COLOR_BUFFER_BIT);
  phud.HUD_reg_plot(0);
  const auto faster = gl->read_pixels(0, 0, 640, 480);
  EXPECT_NE(drum_pixels(faster, inst_HUD_airspeed, 30.0f, 4), drum_pixels(level, inst_HUD_airspeed, 30.0f, 4));
}


// The install's radar and weapon readout in the HUD view: the selected
// target 2 nm ahead shows boxed on the scope with its data block below
// (another aircraft, beyond the range, stays off the scope), and the
// readout lists the gun rounds and the selected missiles.
TEST_F(HudView, TheInstalledRadarAndWeaponReadoutShowTheTargetAndStores)
{
  if (!gl) GTEST_SKIP();
  open_install_hud();
  const std::size_t n = acf().panl.size();
  acf().panl[n - 8].ins_type = inst_HUD_radar_nav;  // placed 200 left of the centre
  acf().panl[n - 7].ins_type = inst_HUD_wpn_sel;     // and 200 right
  acf().init_panel();
  inst.pass = panel_pass_panel;
  inst.draw_base = 0;
  inst.draw_lit = 1;
  navi.HUD_brightness_ratio = 1.0f;
  navi.map_range_nm = 10.0f;
  stg.num_acf = 3;
  flt.assign(3, flt_class{});
  for (int k = 1; k < 3; ++k) flt[static_cast<std::size_t>(k)].update_type = 2;
  flt[1].local_z = -2.0 * 1852.0;  // 2 nm straight ahead (north)
  flt[1].ele_mtr = 304.8f;
  flt[1].groundspeed = 100.0f;
  std::snprintf(flt[1].short_label, sizeof(flt[1].short_label), "%s", "N123");
  flt[2].local_x = 30.0 * 1852.0;  // beyond the 10 nm scope
  flt[0].plane_target_index = 1;
  acf().wpn[0].exists = 1;
  acf().wpn[0].type = 3;
  acf().wpn[0].bul_rounds = 200;
  for (int k = 1; k <= 2; ++k) {
    acf().wpn[static_cast<std::size_t>(k)].exists = 1;
    acf().wpn[static_cast<std::size_t>(k)].type = 9;
    acf().wpna[static_cast<std::size_t>(k)].v10_att_file_stl = "AIM9.wpn";
  }
  flt[0].wpn_sel_console = 1;
  alert_catcher alerts;
  glClear(GL_COLOR_BUFFER_BIT);
  phud.HUD_reg_plot(0);
  const auto px = gl->read_pixels(0, 0, 640, 480);
  EXPECT_TRUE(alerts.alerts().empty());
  if (const char* dir = std::getenv("ZV_PANEL_SHOT_DIR")) write_gl_pixels_png(std::string(dir) + "/hud_radar.png", px, 640, 480);
  const auto green = [&](int x0, int y0, int x1, int y1) {
    int c = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const unsigned char* p = &px[(static_cast<std::size_t>(y) * 640 + x) * 4];
        c += p[1] > 128 && p[0] < p[1] ? 1 : 0;
      }
    return c;
  };
  // The scope is 140 wide at (120, 240): the target 14 units above its
  // centre sits in its box.
  EXPECT_GT(green(110, 246, 130, 264), 40) << "the boxed target";
  EXPECT_GT(green(50, 120, 190, 170), 60) << "the data block under the scope";
  EXPECT_GT(green(470, 246, 570, 262), 30) << "GUN 200";
  EXPECT_GT(green(470, 218, 570, 234), 30) << "AIM9 2";
}

}  // namespace
