// The ECAM: page selection by the page buttons and the display's own
// button row, and the fuel page's endurance.
#include "panel/ecam.h"

#include <gtest/gtest.h>

#include <vector>

#include "panel/ins_enum.h"
#include "panel/ins_families.h"
#include "panel/panel_fixture.h"
#include "systems/navi.h"
#include "ui/mbar.h"
#include "ui/wins.h"

namespace {

// The display itself is not a page button, so it gives -1, which no page uses.
TEST(EcamPages, EveryButtonSelectsItsPage)
{
  EXPECT_EQ(ecam_button_page(inst_ECAM_mode_ENG), ecam_page_eng);
  EXPECT_EQ(ecam_button_page(inst_ECAM_mode_FUEL), ecam_page_fuel);
  EXPECT_EQ(ecam_button_page(inst_ECAM_mode_FCON), ecam_page_fcon);
  EXPECT_EQ(ecam_button_page(inst_ECAM_mode_HYD), ecam_page_hyd);
  EXPECT_EQ(ecam_button_page(inst_ECAM_mode_FAIL), ecam_page_fail);
  EXPECT_EQ(ecam_button_page(inst_ECAM), -1);
}

// Endurance is fuel divided by flow, in hours: 3600 at 1 per second lasts 3600 s, or 1 hour. A
// flow of 0 is replaced by a floor of 0.00001 per second, so 36 / 0.00001 / 3600 = 1000 hours and
// there is no division by zero.
TEST(EcamPages, EnduranceWithTheEnginesStoppedUsesTheFloor)
{
  EXPECT_FLOAT_EQ(ecam_endurance_hr(36.0f, 0.0f), 1000.0f);
  EXPECT_FLOAT_EQ(ecam_endurance_hr(3600.0f, 1.0f), 1.0f);
}

// A page button and a mode display side by side, each with a two-frame
// strip: frame 0 dark red, frame 1 bright green.
class EcamClicks : public panel_test {
 protected:
  void SetUp() override
  {
    panel_test::SetUp();
    if (!gl) return;
    // Both instruments get the same strip in both of their pictures, so the colour tells the frame
    // whichever picture is drawn.
    for (const int type : {inst_ECAM_mode_HYD, inst_ECAM_mode}) {
      test_image strip(20, 10, 4);
      for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) {
          std::uint8_t* p = strip.at(x, y);
          // The left ten columns are frame 0 with red 120, the right ten frame 1 with green 255.
          // The tests' limits of 100 and 200 tell them apart.
          p[0] = x < 10 ? 120 : 0;
          p[1] = x < 10 ? 0 : 255;
          p[3] = 255;
        }
      write_test_png(dir.path() / own_image(type, "-1.png"), strip);
      write_test_png(dir.path() / own_image(type, "-2.png"), strip);
    }
    // The order matters: run picks the instrument by index, 0 for the page button and 1 for the
    // mode display.
    add(inst_ECAM_mode_HYD, 40, 200);
    add(inst_ECAM_mode, 128, 100);
    finish();
    acf().init_panel();
    // navi is global, and a fresh one starts on the engine page, which the tests take as their
    // starting point.
    navi = navi_class{};
    mnw = mnw_record{};
    mbar.open_menu = -1;
    wins.draw_dy = 256;
    inst.pass = panel_pass_panel;
    inst.draw_base = inst.draw_lit = 1;
  }
  void TearDown() override
  {
    mnw = mnw_record{};
    navi = navi_class{};
    panel_test::TearDown();
  }
  // Draws record i, clicking at (dx, dy) from its centre when click is set.
  void run(int i, bool powered, bool click, float dx = 0, float dy = 0)
  {
    const veh_panl_class& r = acf().panl[static_cast<std::size_t>(i)];
    inst.set_ins(i);
    // Power is set directly, so a test can switch it off without setting up a bus.
    inst.pwr_ins = powered ? 1 : 0;
    inst.draw_base = inst.draw_lit = 1;
    wins.org_x = r.ins_x;
    wins.org_y = r.ins_y;
    mnw.mouse_x = r.ins_x + dx;
    mnw.mouse_y = r.ins_y + dy;
    mnw.mouse_went_down = mnw.mouse_is_down = click ? 1 : 0;
    // Picks the function by the record's type at the time of the call, so inst_ECAM also goes to
    // update_ECAM_mode.
    if (r.ins_type == inst_ECAM_mode) update_ECAM();
    else update_ECAM_mode();
  }
  rgba pixel(int x, int y) const
  {
    const std::vector<unsigned char> px = gl->read_pixels(0, 0, gl->width(), gl->height());
    // Pixels are four bytes each, stored row by row, and OpenGL puts row 0 at the bottom, which
    // matches the panel's upward y.
    const std::size_t k = (static_cast<std::size_t>(y) * static_cast<std::size_t>(gl->width()) + x) * 4;
    return {px[k], px[k + 1], px[k + 2], px[k + 3]};
  }
};

TEST_F(EcamClicks, APageButtonSelectsItsPageAndLightsUp)
{
  if (!gl) GTEST_SKIP() << "no display";
  glClear(GL_COLOR_BUFFER_BIT);
  run(0, true, false);
  EXPECT_EQ(navi.ecam_mode, ecam_page_eng);
  EXPECT_GT(pixel(40, 200).r, 100) << "not selected: frame 0";
  // A single call must both take the click and draw the new state: the pixel is already green, so
  // the page is chosen before the frame is drawn.
  run(0, true, true, 0, -3);
  EXPECT_EQ(navi.ecam_mode, ecam_page_hyd);
  EXPECT_GT(pixel(40, 200).g, 200) << "selected: frame 1";
}

TEST_F(EcamClicks, AnUnpoweredButtonIgnoresClicksAndDrawsNothing)
{
  if (!gl) GTEST_SKIP() << "no display";
  // The buffer starts out black, so zeros in both red and green show that neither frame was drawn.
  glClear(GL_COLOR_BUFFER_BIT);
  run(0, false, true, 0, -3);
  EXPECT_EQ(navi.ecam_mode, ecam_page_eng);
  EXPECT_EQ(pixel(40, 200).r, 0);
  EXPECT_EQ(pixel(40, 200).g, 0);
}

TEST_F(EcamClicks, TheModeDisplaysButtonRowSelectsPagesButThePlainDisplayHasNone)
{
  if (!gl) GTEST_SKIP() << "no display";
  const float row_x[5] = {-58, -30, -2, 26, 54};
  // Runs from the last page down because the display starts on page 0. Going upwards, the first
  // click would pass even if it did nothing.
  for (int p = 4; p >= 0; --p) {
    run(1, true, true, row_x[p], -72 + 9);
    EXPECT_EQ(navi.ecam_mode, p);
  }
  // 11 pixels below the row's centre is a miss, while 9 above it was a hit. The x is that of page
  // 3, so a wrongly accepted click would show as 3.
  run(1, true, true, 26, -72 - 11);
  EXPECT_EQ(navi.ecam_mode, 0) << "outside the row";
  // Changes the type of the same record, so the position and the click stay as they were and the
  // type alone is different.
  acf().panl[1].ins_type = inst_ECAM;
  run(1, true, true, 26, -72);
  EXPECT_EQ(navi.ecam_mode, 0);
}

}  // namespace
