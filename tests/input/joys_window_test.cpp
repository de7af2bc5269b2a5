// The joystick window in a real window under Xvfb, and the axis
// assignment rules of its "Axis" tab.
#include <gtest/gtest.h>

#include <cstdlib>

#include "hardware/hard.h"
#include "input/btn_calscale.h"
#include "input/joys.h"
#include "input/joys_pages.h"
#include "input/keys.h"
#include "sim/xtim.h"
#include "support/test_images.h"
#include "ui/widget_window_fixture.h"

namespace {

TEST(JoyAssignAxis, ConflictingFunctionsLeaveOtherAxes)
{
  struct assign_case {
    const char* what;
    int other_before, assigned, other_after;
  };
  const assign_case cases[] = {
      {"throttle takes throttle 2", 21, 4, 0},   {"throttle 3 takes throttle", 4, 22, 0},
      {"prop takes prop 4", 27, 8, 0},           {"mixture 1 takes mixture", 9, 28, 0},
      {"reverse leaves reverse 2", 33, 16, 33},  {"pitch moves to the new axis", 1, 1, 0},
      {"none takes nothing", 0, 0, 0},           {"throttle 1 leaves throttle 2", 21, 20, 21},
  };
  for (const auto& c : cases) {
    std::fill(std::begin(joys.joy_AXIS_use), std::end(joys.joy_AXIS_use), 0);
    joys.joy_AXIS_use[2] = c.other_before;
    joys.lo_raw_dat[5] = -10.0f;
    joys.hi_raw_dat[5] = 10.0f;
    JOY_assign_axis(5, c.assigned);
    EXPECT_EQ(joys.joy_AXIS_use[2], c.other_after) << c.what;
    EXPECT_EQ(joys.joy_AXIS_use[5], c.assigned) << c.what;
    EXPECT_FLOAT_EQ(joys.lo_raw_dat[5], joy_raw_low_start) << c.what;  // calibration starts over
  }
}

TEST(JoyButtonCapture, HighestNewPressWins)
{
  joys.joystick_button_values[3] = joys.joystick_button_values[12] = joys.joystick_button_values[40] = 1;
  joys.button_previous[40] = 1;  // held since the last frame
  EXPECT_EQ(JOY_newly_pressed_button(7), 12);
  std::fill(std::begin(joys.joystick_button_values), std::end(joys.joystick_button_values), 0);
  EXPECT_EQ(JOY_newly_pressed_button(7), 7);
}

// The window is 1024 x 768; the test window is smaller, so each frame is
// drawn scaled to fit.
constexpr float fit = 640.0f / 1024.0f;

class joystick_window : public WidgetWindow {
 protected:
  void SetUp() override
  {
    WidgetWindow::SetUp();
    if (IsSkipped()) return;
    for (int c : {62, 67, 69, 70}) colr.col_assign(c, 1.0f, 0.6f, 0.2f);
    wins.cur_win = 13;
    wins.box_dx = 1024.0f;
    wins.box_dy = 768.0f;
  }
  void TearDown() override
  {
    wins.cur_win = 0;
    WidgetWindow::TearDown();
  }
  void draw_tab(int tab)
  {
    joyW_tab = tab;
    frame([] {
      glPushMatrix();
      glScalef(fit, fit, 1.0f);
      joys.joys_wind();
      glPopMatrix();
    });
  }
  void shot(const char* name)
  {
    const char* dir = std::getenv("ZV_SCREENSHOT_DIR");
    if (!dir) return;
    test_image img(window_dx, window_dy, 3);
    const auto px = block(0, 0, window_dx, window_dy);
    for (int y = 0; y < window_dy; ++y)
      for (int x = 0; x < window_dx; ++x)
        for (int ch = 0; ch < 3; ++ch)
          img.at(x, window_dy - 1 - y)[ch] = px[(static_cast<std::size_t>(y) * window_dx + x) * 4 + ch];
    write_test_png(std::filesystem::path(dir) / name, img);
  }
  // Lit pixels around a point given in window units.
  int lit_near(float x, float y, int half) const
  {
    return lit_pixels(block(static_cast<int>(x * fit) - half, static_cast<int>(y * fit) - half, 2 * half, 2 * half));
  }
};

TEST_F(joystick_window, NullzoneTabShowsStickGaugeCurvesAndPfcColumns)
{
  mnw.has_joystick = 1;
  joys.eq_pfc_yoke = 1;
  joys.joy_usage_value[joy_use_roll] = 0.8f;
  joys.joy_usage_value[joy_use_pitch] = -0.5f;
  joys.joy_ctr[0] = 0.3f;
  joys.joy_null = 0.2f;
  draw_tab(1);
  shot("joystick_nullzone.png");
  EXPECT_GT(lit_near(650.0f, 377.0f, 30), 40);  // the stick box with its marker and band
  EXPECT_GT(lit_near(970.0f, 583.0f, 18), 20);  // the roll curve plot
  EXPECT_GT(lit_near(388.0f + 31.0f, 125.0f, 20), 20);  // the ROLL column
  // The console's columns keep the stick centres at 0.
  EXPECT_FLOAT_EQ(joys.joy_ctr[0], 0.0f);
}

TEST_F(joystick_window, AxisEquipmentAndButtonTabsDraw)
{
  draw_tab(0);
  shot("joystick_axis.png");
  EXPECT_GT(lit_near(70.0f, 580.0f, 20), 20);  // the first axis row
  draw_tab(5);
  shot("joystick_equipment.png");
  EXPECT_GT(lit_near(750.0f, 630.0f, 20), 10);  // a PFC check box
  draw_tab(2);
  shot("joystick_buttons.png");
  EXPECT_GT(lit_near(25.0f, 668.0f, 20), 10);  // the first command of the list
  keys.set_default_bindings();
  draw_tab(4);
  shot("joystick_keys.png");
  EXPECT_GT(lit_near(78.0f, 689.0f, 20), 10);  // the first key binding row
}

TEST_F(joystick_window, EquipmentStatusListsRecentLinksAndOpenPorts)
{
  const hard_class saved = hard;
  // White text on the status panel, in the rows of its first two lines.
  auto status_text = [this] {
    const auto px = block(static_cast<int>(590.0f * fit), static_cast<int>(172.0f * fit),
                          static_cast<int>(300.0f * fit), static_cast<int>(24.0f * fit));
    int n = 0;
    for (std::size_t i = 0; i < px.size(); i += 4) n += px[i] > 200 && px[i + 1] > 200 && px[i + 2] > 200 ? 1 : 0;
    return n;
  };
  xtim.real_elapsed_time = 5.0f;
  draw_tab(5);
  // Links that never sent anything are not listed, even in the first seconds.
  EXPECT_EQ(status_text(), 0);
  hard.time_sent[hard_kind_nmea] = 4.0f;
  hard.port_can_open[2] = 1;
  draw_tab(5);
  shot("joystick_equipment_status.png");
  EXPECT_GT(status_text(), 100);  // "Sending to NMEA ..." and "Port #3 can open. ..."
  hard.time_sent[hard_kind_nmea] = 0.0f;
  hard.port_can_open[2] = 0;
  xtim.real_elapsed_time = 30.0f;
  hard.time_heard[hard_kind_nmea] = 15.0f;  // heard 15 s ago: no longer recent
  draw_tab(5);
  EXPECT_EQ(status_text(), 0);
  hard = saved;
}

TEST_F(joystick_window, CalscaleMarkerPinsToTheEdge)
{
  joys.joy_null = 0.0f;
  frame([] { BTN_calscale(1, 200.0f, 200.0f, 5.0f, 0.0f, 0.0f, 0.0f, 0.0f, ""); });
  // The marker sits at the right end of the bar, not beyond it.
  EXPECT_GT(lit_pixels(block(247, 197, 5, 5)), 3);
  EXPECT_EQ(lit_pixels(block(255, 190, 10, 20)), 0);
}

}  // namespace
