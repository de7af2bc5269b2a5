// The glass primary flight display: range steps, the vertical-speed scale,
// soft-key cycles with the course slot's corrections, knob limits, and the
// attitude image moving with the pitch while a key press changes a slot.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <limits>
#include <vector>

#include "fm/flt.h"
#include "ogl/gl_state.h"
#include "panel/avidyne_pfd.h"
#include "panel/ins_enum.h"
#include "panel/panel_fixture.h"
#include "shell/shell_globals.h"
#include "sky/sky_colors.h"
#include "support/test_images.h"
#include "systems/indi.h"
#include "systems/navi.h"
#include "systems/otto.h"
#include "ui/mbar.h"
#include "ui/wins.h"

namespace {

class PfdRules : public ::testing::Test {
 protected:
  void SetUp() override
  {
    navi = navi_class{};
    otto = otto_class{};
    indi = indi_class{};
  }
};

TEST_F(PfdRules, RangesAndTheVerticalSpeedScale)
{
  const std::vector<std::pair<int, float>> ranges{{0, 2}, {3, 20}, {6, 200}, {7, 1}, {-1, 1}};
  for (const auto& [sel, nm] : ranges) EXPECT_FLOAT_EQ(pfd_range_nm(sel), nm) << sel;
  const std::vector<std::pair<float, float>> vsi{
      {0, 0}, {1000, 25.2f}, {1500, 30.24f}, {2000, 35.28f}, {5000, 35.28f}, {-1500, -30.24f}, {-9000, -35.28f}};
  for (const auto& [fpm, a] : vsi) EXPECT_NEAR(pfd_vsi_angle(fpm), a, 1e-3f) << fpm;
}

TEST_F(PfdRules, TheCourseKeyStepsThroughNavAndGpsOnly)
{
  navi.avidyne_src[0] = 0;
  std::vector<int> seen;
  for (int k = 0; k < 4; ++k) {
    pfd_left_key(0);
    pfd_correct_course_slot();
    seen.push_back(navi.avidyne_src[0]);
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 4, 5, 0}));
  navi.avidyne_src[0] = 2;
  pfd_correct_course_slot();
  EXPECT_EQ(navi.avidyne_src[0], 4) << "ADF-1 written from outside ends as GPS-1";
  navi.avidyne_src[0] = 3;
  pfd_correct_course_slot();
  EXPECT_EQ(navi.avidyne_src[0], 1) << "ADF-2 ends as NAV-2";
}

TEST_F(PfdRules, BearingSlotsPassThroughNoneAndForeignValuesAreNone)
{
  navi.avidyne_src[1] = 5;
  pfd_left_key(1);
  EXPECT_EQ(navi.avidyne_src[1], -1);
  pfd_left_key(1);
  EXPECT_EQ(navi.avidyne_src[1], 0);
  navi.avidyne_src[2] = 2000000000;
  EXPECT_EQ(pfd_source(2), -1);
  pfd_left_key(2);
  EXPECT_EQ(navi.avidyne_src[2], 0) << "a foreign value steps on from none";
  navi.avidyne_hsi_mode = 3;
  pfd_left_key(3);
  EXPECT_EQ(navi.avidyne_hsi_mode, 0);
}

TEST_F(PfdRules, RightKnobQuantitiesWrapOrStopAtTheirLimits)
{
  otto.heading_mag = 359.5f;
  pfd_right_knob(0, 0, 1.0f, 0.0f);
  EXPECT_NEAR(otto.heading_mag, 0.5f, 1e-4f);
  otto.altitude = 99000.0f;
  pfd_right_knob(1, 0, 1.0f, 1.0f);
  EXPECT_FLOAT_EQ(otto.altitude, 99900.0f);
  otto.vertical_velocity = -9950.0f;
  pfd_right_knob(2, 0, -1.0f, 0.0f);
  EXPECT_FLOAT_EQ(otto.vertical_velocity, -9999.0f);
  indi.baro_set_in_hg_copilot = 0.005f;
  pfd_right_knob(3, 1, -1.0f, 0.0f);
  EXPECT_FLOAT_EQ(indi.baro_set_in_hg_copilot, 0.0f);
  otto.heading_mag = std::numeric_limits<float>::quiet_NaN();
  pfd_right_knob(0, 0, 0.0f, 0.0f);
  EXPECT_TRUE(std::isfinite(otto.heading_mag)) << "a non-finite dial is not kept";
}

constexpr float at_x = 128.0f, at_y = 100.0f;

class PfdDraw : public flight_panel_test {
 protected:
  void SetUp() override
  {
    flight_panel_test::SetUp();
    if (!gl) return;
    navi = navi_class{};
    otto = otto_class{};
    indi = indi_class{};
    colr.slots[0][0] = colr.slots[0][1] = colr.slots[0][2] = 1.0f;
  }
  // An attitude image, sky above ground, and a 157-texel face (half scale).
  void build()
  {
    test_image att(200, 200, 4);
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 200; ++x) {
        std::uint8_t* p = att.at(x, y);
        const bool sky = y < 100;  // file rows run top down
        p[0] = sky ? 0 : 160;
        p[1] = sky ? 0 : 90;
        p[2] = sky ? 255 : 0;
        p[3] = 255;
      }
    write_test_png(dir.path() / own_image(inst_avidyne_PFD, "-1.png"), att);
    png(own_image(inst_avidyne_PFD, "-3.png"), 157, 140, {0, 0, 0, 0});
    add(inst_avidyne_PFD, at_x, at_y);
    finish();
    acf().init_panel();
    inst.pass = panel_pass_day_tex;
    inst.draw_base = 1;
    inst.draw_lit = 1;
    wins.org_x = at_x;
    wins.org_y = at_y;
    inst.set_ins(0);
  }
  std::vector<unsigned char> frame() const { return gl->read_pixels(0, 0, gl->width(), gl->height()); }
  bool sky_at(const std::vector<unsigned char>& px, int x, int y) const
  {
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(gl->width()) + x) * 4;
    return px[i + 2] > 200 && px[i] < 50;
  }
  void draw()
  {
    glClear(GL_COLOR_BUFFER_BIT);
    inst.set_ins(0);
    update_avidyne_PFD();
  }
};

TEST_F(PfdDraw, TheAttitudeSinksTwoUnitsPerDegreeOfPitchInsideItsBand)
{
  if (!gl) GTEST_SKIP();
  build();
  // U is 0.5: the attitude centre stands 28 pixels above the instrument's.
  draw();
  auto px = frame();
  EXPECT_TRUE(sky_at(px, 128, 128 + 4));
  EXPECT_FALSE(sky_at(px, 128, 128 - 4));
  EXPECT_FALSE(sky_at(px, 128, 100 + 60)) << "nothing above the band's top at 116 U";
  indi.attitude[0][1] = 10.0f;  // nose up: the horizon drops 20 U, 10 pixels
  draw();
  px = frame();
  EXPECT_TRUE(sky_at(px, 128, 128 - 6));
  EXPECT_FALSE(sky_at(px, 128, 128 - 14));
  indi.attitude[0][2] = 90.0f;  // on its side the same pitch moves it right
  draw();
  px = frame();
  EXPECT_TRUE(sky_at(px, 128 + 6, 140));
  EXPECT_FALSE(sky_at(px, 128 + 14, 140));
}

TEST_F(PfdDraw, ALeftKeyPressStepsItsSlotAndAFailedDisplayIsInert)
{
  if (!gl) GTEST_SKIP();
  build();
  mnw.mouse_x = at_x - 90.0f;  // left key 0 at (-180 U, -17 U)
  mnw.mouse_y = at_y - 8.5f;
  mnw.mouse_went_down = 1;
  mnw.mouse_is_down = 1;
  draw();
  EXPECT_EQ(navi.avidyne_src[0], 1);
  EXPECT_EQ(mnw.cursor_kind, 18);
  flt[0].breakit(51, 0);
  draw();
  EXPECT_EQ(navi.avidyne_src[0], 1) << "a failed display takes no clicks";
  const auto px = frame();
  EXPECT_FALSE(sky_at(px, 128, 132)) << "and draws nothing";
}


// The arc view clips its card twice; what the window draws next (a dialog
// over the panel) must find no clip box, culling on and no second texture
// unit left behind.
TEST_F(PfdDraw, APassLeavesNoClipBoxNorSecondTextureUnitBehind)
{
  if (!gl) GTEST_SKIP();
  build();
  for (const int mode : {0, 1}) {
    navi.avidyne_hsi_mode = mode;
    draw();
    EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST)) << "view " << mode;
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE)) << "view " << mode;
    glActiveTexture(GL_TEXTURE1);
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D)) << "view " << mode;
    glActiveTexture(GL_TEXTURE0);
  }
  OGL_setstate(1, 0, 1, 0, 1, 1);
  OGL_set_two_sided(1);
  glColor3f(1.0f, 1.0f, 1.0f);
  glRectf(0.0f, 0.0f, static_cast<float>(gl->width()), static_cast<float>(gl->height()));
  OGL_set_two_sided(0);
  const auto px = frame();
  for (const std::size_t corner : {std::size_t{0}, px.size() - 4})
    EXPECT_EQ(px[corner], 255) << "a full-window rectangle reaches every corner";
}


// The installed display's font advances no more than the layout's five
// units a character, so a text and the number laid out after it keep the
// blank cell between them: "TAS 140 KTS", never "TAS140KTS".
TEST_F(PfdDraw, TheInstalledFontKeepsABlankCellBetweenALabelAndItsNumber)
{
  if (!gl) GTEST_SKIP();
  open_on_install(512, 512);
  add(inst_avidyne_PFD, 256, 256);
  finish();
  acf().init_panel();
  inst.pass = panel_pass_panel;
  inst.draw_base = 1;
  inst.draw_lit = 1;
  wins.org_x = 256;
  wins.org_y = 256;
  flt[0].true_airspeed = 140.0f / 1.9438444f;
  draw();
  const auto px = frame();
  inst.set_ins(0);
  const float U = inst.slot_w[2] / 314.0f;
  EXPECT_LE(inst.slot_w[3] / 53.0f, 5.0f * U + 0.01f) << "a character's advance";
  // Text pixels (white or cyan) in the columns just before the number.
  const auto text_in = [&](float x0, float x1) {
    int n = 0;
    for (int y = static_cast<int>(256.0f + 5.0f * U) - 8; y < static_cast<int>(256.0f + 5.0f * U) + 9; ++y)
      for (int x = static_cast<int>(std::floor(256.0f + x0)); x < static_cast<int>(std::ceil(256.0f + x1)); ++x) {
        const unsigned char* p = &px[(static_cast<std::size_t>(y) * 512 + x) * 4];
        n += p[1] > 150 && p[2] > 150 ? 1 : 0;
      }
    return n;
  };
  EXPECT_GT(text_in(-145.0f * U, -135.0f * U), 4) << "TAS";
  EXPECT_GT(text_in(-125.0f * U, -110.0f * U), 4) << "the speed";
  EXPECT_EQ(text_in(-125.0f * U - 2.5f, -125.0f * U - 0.5f), 0) << "the blank cell after TAS";
  EXPECT_EQ(text_in(-105.0f * U - 2.5f, -105.0f * U - 0.5f), 0) << "the blank cell before KTS";
  if (const char* shots = std::getenv("ZV_PANEL_SHOT_DIR")) write_gl_pixels_png(std::string(shots) + "/pfd_font.png", px, 512, 512);
}

}  // namespace
