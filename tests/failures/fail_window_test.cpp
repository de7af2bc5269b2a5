// The failures window in a real window: its tabs, the random-failure
// controls and a failure chosen in a row's list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "failures/fail.h"
#include "fm/flt.h"
#include "tex/png_write.h"
#include "ui/widget_window_fixture.h"
#include "veh/veh.h"

namespace {

class fail_window : public WidgetWindow {
 protected:
  void SetUp() override
  {
    WidgetWindow::SetUp();
    if (IsSkipped()) return;
    saved_flt = flt;
    saved_veh = veh;
    veh.assign(1, veh_class{});
    flt[0] = flt_class{};
    flt[0].veh_link = &veh[0];
    fail = fail_class{};
    wins.cur_win = 7;
    wins.box_dx = static_cast<float>(window_dx);
    wins.box_dy = static_cast<float>(window_dy);
  }
  void TearDown() override
  {
    if (!IsSkipped()) {
      fail = fail_class{};
      flt = saved_flt;
      veh = saved_veh;
      for (std::size_t s = 0; s < flt.size() && s < veh.size(); ++s) flt[s].veh_link = &veh[s];
    }
    WidgetWindow::TearDown();
  }
  void draw() { frame([] { fail.fail_wind(); }); }
  void click(float x, float y)
  {
    press(x, y);
    draw();
  }
  // What the window shows now, as a PNG in the test's temporary folder.
  void save_png(const std::string& name) const
  {
    std::vector<unsigned char> px(static_cast<std::size_t>(window_dx) * window_dy * 4);
    glReadPixels(0, 0, window_dx, window_dy, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    TEX_image_desc desc{};
    desc.width = window_dx;
    desc.height = window_dy;
    desc.format = GL_RGBA;
    TEX_save_png(testing::TempDir() + name, desc, px.data());
  }
  // Pixels well above the window's grey: text, digits, frames.
  static int bright_pixels(const std::vector<unsigned char>& px)
  {
    int n = 0;
    for (std::size_t i = 0; i < px.size(); i += 4) n += px[i] + px[i + 1] + px[i + 2] > 400 ? 1 : 0;
    return n;
  }
  static float tab_x(int n) { return 88.0f * static_cast<float>(n) + 53.0f; }
  static float tab_y() { return static_cast<float>(window_dy) - 38.0f; }

 private:
  std::vector<flt_class> saved_flt;
  std::vector<veh_class> saved_veh;
};

TEST_F(fail_window, WorldTabResetsAndHidesTheHoursWithTheRandomFailuresOff)
{
  draw();
  save_png("failures_window_world.png");
  EXPECT_GT(lit_pixels(block(10, window_dy - 52, 600, 28)), 800);  // the tab strip with its labels
  EXPECT_GT(lit_pixels(block(30, 43, 170, 20)), 100);               // the reset button
  const auto hours = block(500, 25, 75, 50);  // the digits with their arrows
  EXPECT_GT(bright_pixels(hours), 50);

  flt[0].fail.state[18] = fail_state_failed;
  click(115.0f, 53.0f);
  EXPECT_EQ(flt[0].fail.state[18], fail_state_working);

  fail.real_MTBF_hours = 200.0f;
  click(375.0f, 50.0f);
  EXPECT_EQ(fail.use_MTBF, 0);
  mnw.mouse_x = mnw.mouse_y = 5.0f;  // away, so no help text covers the field
  draw();
  save_png("failures_window_no_mtbf.png");
  EXPECT_EQ(bright_pixels(block(500, 25, 75, 50)), 0);
  EXPECT_FLOAT_EQ(fail.real_MTBF_hours, 200.0f);
}

TEST_F(fail_window, ARowsListSetsTheFailureAndItsValueFieldFollows)
{
  click(tab_x(1), tab_y());  // "Equipment 1": the pilot's airspeed indicator heads the second column
  draw();
  const float x = 505.0f, y = static_cast<float>(window_dy) - 80.0f;
  const auto before = block(600, static_cast<int>(y) - 20, 40, 40);
  click(x, y + 2.0f);
  const auto& items = mbar.menus[mbar_popup_slot].items;
  ASSERT_EQ(items.size(), 7u);
  EXPECT_EQ(items[1].text, "mean time until failure");
  press(x, static_cast<float>(items[1].bottom + 4));
  draw();
  EXPECT_EQ(flt[0].fail.state[39], 1);
  draw();
  EXPECT_NE(block(600, static_cast<int>(y) - 20, 40, 40), before);  // the minutes field

  save_png("failures_window_equipment.png");

  click(x, y + 2.0f);
  press(x, static_cast<float>(mbar.menus[mbar_popup_slot].items[6].bottom + 4));
  draw();
  EXPECT_EQ(flt[0].fail.state[39], fail_state_failed);
  EXPECT_EQ(flt[0].broken(1, 39, 0), 1);
}

}  // namespace
