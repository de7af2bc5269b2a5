// The combined altitude and vertical-speed selector: which value its
// knobs turn, the switch between the two, the snap to 100 ft, the nose
// up/down display, its two commands, the capture bookkeeping, and on a
// drawn panel the window gone with the autopilot computer failed.
#include "readout_fixture.h"

#include "cmnd/builtin_index.h"
#include "panel/ins_otto_altvvi.h"
#include "ogl/ogl_back_tex.h"
#include "panel/panel_records.h"
#include "panel/panel_switches.h"

namespace {

TEST(OttoAltVvi, CaptureGoesFromHoldingAwayToCaptured)
{
  struct row {
    int before;
    bool captured;
    float off;
    int after;
  };
  const row rows[] = {{0, false, 0, 0},   {2, false, 0, 0},  {0, true, 30, 1}, {0, true, 10, 0},
                      {1, true, 30, 1},   {1, true, -25, 2}, {2, true, 500, 2}};
  for (const row& r : rows)
    EXPECT_EQ(altvvi_capture_step(r.before, r.captured, r.off), r.after) << r.before << " " << r.off;
}

class AltVviPanel : public readout_panel {
 protected:
  void SetUp() override
  {
    readout_panel::SetUp();
    if (!gl) return;
    // An icon strip of 8 frames of 10 x 10, each frame a block whose green
    // is 20 times its frame; the digits are clear.
    layer(inst_ott_altvvi_seldisp, 0, 80, 10, [](int x, int) { return 20 * (x / 10); });
    clear_layer(inst_ott_altvvi_seldisp, 3, 160, 80);
    build(inst_ott_altvvi_seldisp);
    xtim.frame_period = 1.0f;
    xtim.smoothed_frame_period = 0.1f;
    draw(-50, -50, false);
    draw(-50, -50, false);
    draw(-50, -50, false);  // past the start's vertical-speed display
  }
  static constexpr float cx = origin + 40, cy = origin - 4;
  void inner(bool click, bool held = false) { draw(cx + 3, cy + 3, click, held); }
  void outer(bool click, bool held = false) { draw(cx + 12, cy + 2, click, held); }
};

TEST_F(AltVviPanel, InnerKnobFirstSwitchesToVerticalSpeedThenTurnsIt)
{
  if (!gl) GTEST_SKIP() << "no display";
  otto.altitude = 5000.0f;
  inner(true);
  EXPECT_EQ(otto.alt_vvi_is_showing_vvi, 1);
  EXPECT_FLOAT_EQ(otto.vertical_velocity, 0.0f);
  EXPECT_EQ(mnw.cursor_kind, 5);
  inner(true);
  EXPECT_FLOAT_EQ(otto.vertical_velocity, 100.0f);
  draw(cx - 3, cy - 3, true);
  EXPECT_FLOAT_EQ(otto.vertical_velocity, 0.0f);
  EXPECT_EQ(mnw.cursor_kind, 4);
  otto.vertical_velocity = 2950.0f;
  inner(true);
  EXPECT_FLOAT_EQ(otto.vertical_velocity, 3000.0f);
  // The outer knob switches back to altitude, then turns it.
  outer(true);
  EXPECT_EQ(otto.alt_vvi_is_showing_vvi, 0);
  EXPECT_FLOAT_EQ(otto.altitude, 5000.0f);
  otto.altitude_hold_armed = 1;
  outer(true);
  EXPECT_FLOAT_EQ(otto.altitude, 5100.0f);
  EXPECT_EQ(otto.altitude_hold_armed, 0) << "a new altitude disarms the capture";
}

TEST_F(AltVviPanel, HeldAltitudeSnapsToHundredsOnRelease)
{
  if (!gl) GTEST_SKIP() << "no display";
  otto.altitude = 12000.0f;
  for (int k = 0; k < 2; ++k) outer(false, true);  // 1500 ft/s for 0.2 s
  EXPECT_NEAR(otto.altitude, 12300.0f, 0.5f);
  otto.altitude = 12345.0f;
  outer(false, true);
  EXPECT_NEAR(otto.altitude, 12495.0f, 0.5f) << "kept while the button is down";
  draw(-50, -50, false);
  EXPECT_FLOAT_EQ(otto.altitude, 12500.0f);
  otto.altitude = 12345.0f;
  draw(-50, -50, false);
  EXPECT_FLOAT_EQ(otto.altitude, 12300.0f);
}

TEST_F(AltVviPanel, CommandsSetTheDisplayAndTheFailedComputerIgnoresThem)
{
  if (!gl) GTEST_SKIP() << "no display";
  update_otto_altvvi_sel_disp(CMND_builtin_index("sim/autopilot/set_ott_seldisp_ALT_VVI_vvi"));
  EXPECT_EQ(otto.alt_vvi_is_showing_vvi, 1);
  update_otto_altvvi_sel_disp(CMND_builtin_index("sim/autopilot/set_ott_seldisp_ALT_VVI_alt"));
  EXPECT_EQ(otto.alt_vvi_is_showing_vvi, 0);
  flt[0].fail.state[110] = fail_state_failed;
  update_otto_altvvi_sel_disp(CMND_builtin_index("sim/autopilot/set_ott_seldisp_ALT_VVI_vvi"));
  EXPECT_EQ(otto.alt_vvi_is_showing_vvi, 0);
  otto.altitude = 5000.0f;
  outer(true);
  EXPECT_FLOAT_EQ(otto.altitude, 5000.0f);
}

TEST_F(AltVviPanel, WindowShowsVerticalSpeedForTwoSecondsAfterNoseUpDown)
{
  if (!gl) GTEST_SKIP() << "no display";
  const auto mode_icon = [this] {
    frame();
    return red_at(origin + 20, origin - 9) > 127 ? green_at(origin + 20, origin - 9) : -1;
  };
  EXPECT_EQ(mode_icon(), 0) << "altitude shown";
  otto.pitch_button_held = 1;
  frame();
  otto.pitch_button_held = 0;
  EXPECT_EQ(mode_icon(), 80) << "vertical speed shown after the release";
  shot("altvvi nose");
  EXPECT_EQ(mode_icon(), 0) << "two seconds on, altitude again";
  EXPECT_EQ(otto.alt_vvi_is_showing_vvi, 0);
  flt[0].fail.state[110] = fail_state_failed;
  frame();
  EXPECT_EQ(red_box().count, 0) << "nothing drawn with the computer failed";
}

// The trainer's altitude selector from the install art: its window shows
// the selected altitude in amber, and its inner knob switches it to the
// vertical speed with the FPM legend.
class InstallAltVvi : public panel_test {
 protected:
  void SetUp() override
  {
    panel_test::SetUp();
    if (!gl) return;
    gl.reset();
    open(1024, 768);
    window_faces();
    glExt.init_extensions();
    OGL_state_reset_for_tests();
    app_path = std::string(ZV_INSTALL_DIR) + "/";
    reset_readout_state();
    acf().veh_clear(0);
    acf().acf_path_rel = "Aircraft/General Aviation/Pipit 4/Pipit 4.acf";
    ASSERT_EQ(acf().IO_veh(0), 1);
    add_reserved_panel_records(acf());
    acf().init_panel();
    OGL_make_back_tex();
    xtim.frame_period = 1.0f;
    for (const veh_panl_class& r : acf().panl)
      if (r.ins_type == inst_ott_altvvi_seldisp && sel == nullptr) sel = &r;
  }
  void TearDown() override
  {
    if (gl) reset_readout_state();
    panel_test::TearDown();
  }
  // Amber pixels in the window left of the knob.
  int amber(float from_y, float to_y)
  {
    glClear(GL_COLOR_BUFFER_BIT);
    draw(0, 0, false);
    const auto px = gl->read_pixels(0, 0, 1024, 768);
    int n = 0;
    for (int y = static_cast<int>(sel->ins_y + from_y); y < static_cast<int>(sel->ins_y + to_y); ++y)
      for (int x = static_cast<int>(sel->ins_x) - 30; x < static_cast<int>(sel->ins_x) + 27; ++x) {
        const unsigned char* p = &px[(static_cast<std::size_t>(y) * 1024 + static_cast<std::size_t>(x)) * 4];
        n += p[0] > 150 && p[1] > 80 && p[1] < p[0] && p[2] < 80 ? 1 : 0;
      }
    return n;
  }
  const veh_panl_class* sel = nullptr;
};

TEST_F(InstallAltVvi, WindowShowsTheAltitudeThenTheVerticalSpeed)
{
  if (!gl) GTEST_SKIP() << "no display";
  ASSERT_NE(sel, nullptr);
  flt[0].bus_volts[0] = 28.0f;
  for (int k = 0; k < 3; ++k) amber(-14, 14);  // past the start's vertical-speed display
  indi.altitude_ft_pilot = otto.altitude = 0.0f;
  const int blank = amber(-5, 5);
  otto.altitude = 12500.0f;
  indi.altitude_ft_pilot = 5000.0f;
  const int digits = amber(-5, 5);
  EXPECT_GT(digits, blank + 40) << "five amber digits";
  const int alt_legend = amber(-14, -5);
  EXPECT_GT(alt_legend, 10) << "ALT";
  // The inner knob's upper-right half.
  draw(sel->ins_x + 43, sel->ins_y - 1, true);
  EXPECT_EQ(otto.alt_vvi_is_showing_vvi, 1);
  otto.vertical_velocity = 700.0f;
  EXPECT_GT(amber(-14, -5), 10) << "FPM";
  EXPECT_GT(amber(-5, 5), 20) << "the vertical speed's digits";
  if (const char* shots = std::getenv("ZV_PANEL_SHOT_DIR")) {
    const auto px = gl->read_pixels(0, 0, 1024, 768);
    write_gl_pixels_png(std::string(shots) + "/Pipit 4 altitude selector.png", px, 1024, 768);
  }
}

}  // namespace
