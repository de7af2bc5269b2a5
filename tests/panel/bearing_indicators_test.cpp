// The ADF and RMI bearing indicators: needles that swing toward their
// bearings at a limited rate, freeze with a dead receiver, slaved cards and
// the needle-source buttons.
#include "panel_fixture.h"

#include "fm/flt.h"
#include "panel/ins_enum.h"
#include "panel/ins_families.h"
#include "panel/panel_records.h"
#include "panel/std_ins.h"
#include "sim/xtim.h"
#include "systems/indi.h"
#include "systems/navi.h"
#include "ui/mbar.h"
#include "ui/wins.h"

namespace {

// The step is twice the signed error times the elapsed time, with the rate capped at 90 per
// second. From 350 to 10 the error is +20, so 0.1 s adds 4. A full second adds 40 and lands on 30,
// past the target: the step is not cut off at the bearing, so long frames overshoot.
TEST(BearingNeedle, TurnsTheShortWayAtTwiceItsErrorUpTo90PerSecond)
{
  EXPECT_NEAR(rmi_needle_step(350.0f, 10.0f, 0.1f), 354.0f, 1e-4f) << "up through 360, never backwards";
  EXPECT_NEAR(rmi_needle_step(350.0f, 10.0f, 1.0f), 30.0f, 1e-4f) << "wrapped into 0..360";
  EXPECT_NEAR(rmi_needle_step(0.0f, 180.0f, 1.0f), 90.0f, 1e-4f) << "half turn: 90 per second";
  EXPECT_NEAR(rmi_needle_step(0.0f, -170.0f, 0.5f), 315.0f, 1e-4f);
  EXPECT_NEAR(rmi_needle_step(90.0f, 90.0f, 1.0f), 90.0f, 1e-4f);
}

// Base for the instrument tests below: build places one instrument at (100, 100) and creates the
// flight state, then frame runs one update of it. TearDown resets the receivers and indicators,
// which are globals that the next test would otherwise inherit.
class BearingPanel : public panel_test {
 protected:
  void TearDown() override
  {
    navi = navi_class{};
    indi = indi_class{};
    flt.clear();
    panel_test::TearDown();
  }
  void build(int type)
  {
    add(type, 100, 100);
    finish();
    acf().init_panel();
    inst.init_inst_for_plane(&acf());
    flt.assign(1, flt_class{});
  }
  void frame()
  {
    inst.set_ins(0);
    // Written after set_ins, so that the update sees the test's own power setting.
    inst.pwr_avio = avionics;
    update_RMI_ADF();
  }
  int avionics = 1;
};

TEST_F(BearingPanel, NeedlesFollowTheirReceiversAndFreezeWithoutPower)
{
  if (!gl) GTEST_SKIP() << "no display";
  build(inst_ins_RMI_N12_GA);
  xtim.frame_period = 0.1f;
  navi.dir_degt[navi_nav1] = 40.0f;
  navi.dir_degt[navi_nav2] = -40.0f;
  frame();
  // An error of 40 turns at 80 per second, so a 0.1 s frame moves the needle 8 degrees. The second
  // needle goes 8 the other way, from 0 to 352.
  EXPECT_NEAR(inst.ins_smooth[0][0], 8.0f, 1e-4f) << "the first needle shown owns slot 0";
  EXPECT_NEAR(inst.ins_smooth[0][1], 352.0f, 1e-4f);
  avionics = 0;
  frame();
  // With power the remaining error of 32 would have moved the needle on by another 6.4 degrees.
  EXPECT_NEAR(inst.ins_smooth[0][0], 8.0f, 1e-4f) << "no avionics power: the needles stand";
}

TEST_F(BearingPanel, SelectedRmiShowsNoNeedleForAnAdfSource)
{
  if (!gl) GTEST_SKIP() << "no display";
  build(inst_ins_RMI_sel_GA);
  xtim.frame_period = 0.1f;
  navi.dir_degt[navi_gps1] = 30.0f;
  // Selector value 2 is an ADF source, for which this instrument moves no needle. Value 4 takes
  // the GPS bearing of 30, and one frame at 60 per second gives 6.
  navi.rmi_selector[0] = 2;
  frame();
  EXPECT_FLOAT_EQ(inst.ins_smooth[0][0], 0.0f);
  navi.rmi_selector[0] = 4;
  frame();
  EXPECT_NEAR(inst.ins_smooth[0][0], 6.0f, 1e-4f) << "GPS source";
}

TEST_F(BearingPanel, SlavedCardFollowsTheOtherSidesGyroAndButtonsToggle)
{
  if (!gl) GTEST_SKIP() << "no display";
  build(inst_ins_RMI_NADF12_GA);
  // The pilot's card must take this heading, written to the other side's attitude entry; nothing
  // here sets the pilot's own.
  indi.attitude[3][0] = 77.0f;  // copilot electric heading
  wins.org_x = wins.org_y = 0.0f;
  wins.draw_dy = 1000;
  mbar.open_menu = -1;
  mnw.mouse_x = -55.0f;
  mnw.mouse_y = -58.0f;
  mnw.mouse_went_down = 1;
  frame();
  EXPECT_FLOAT_EQ(navi.slaved_cardinal_dir[0], 77.0f);
  EXPECT_EQ(navi.rmi_l_vor_adf[0], 1) << "the left button took ADF";
  EXPECT_EQ(navi.rmi_r_vor_adf[0], 0);
  // The press flag is still set, so this frame counts as a second press and toggles the source
  // back.
  frame();
  EXPECT_EQ(navi.rmi_l_vor_adf[0], 0) << "and back";
  mnw.mouse_went_down = 0;
}

}  // namespace

#include <cstdlib>

#include "panel/update_hsi_glass.h"
#include "support/test_images.h"

namespace {

// Frequencies are in hundredths of a megahertz. A localizer has an odd tenths digit and lies below
// 112 MHz: 11035 has tenths 3 and passes, 11025 has 2 and fails, and 11210 has an odd digit but is
// above the band.
TEST(GlassHsi, LocalizerChannels)
{
  struct row {
    int freq;
    bool loc;
  } rows[] = {{11030, true}, {11020, false}, {11035, true}, {11025, false}, {10810, true},
              {11195, true}, {10800, false}, {11210, false}, {10995, true}, {11300, false}};
  for (const row& r : rows) EXPECT_EQ(hsi_localizer_freq(r.freq), r.loc) << r.freq;
}

// Frame k of the 13-frame strip has green 20 + 15 k.
std::uint8_t strip_green(int k) { return static_cast<std::uint8_t>(20 + 15 * k); }

class GlassHsiPanel : public BearingPanel {
 protected:
  void build_glass()
  {
    // The face has no green, so any green at the centre comes from a strip frame.
    png(own_image(inst_ins_HSI_gls_GA, "-1.png"), 30, 30, {200, 0, 0, 255});
    test_image strip(13 * 10, 10, 4);
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 130; ++x) {
        std::uint8_t* p = strip.at(x, y);
        p[1] = strip_green(x / 10);
        p[3] = 255;
      }
    write_test_png(dir.path() / own_image(inst_ins_HSI_gls_GA, "-2.png"), strip);
    build(inst_ins_HSI_gls_GA);
    wins.org_x = wins.org_y = 100.0f;
    colr.slots[0][0] = colr.slots[0][1] = colr.slots[0][2] = 1.0f;
  }
  // Draws the instrument once and returns the green byte at its centre, where the pointers and the
  // heading bug overlap. The value therefore names the frame that was drawn last.
  int centre_green()
  {
    glClear(GL_COLOR_BUFFER_BIT);
    inst.set_ins(0);
    inst.pass = panel_pass_panel;
    inst.draw_base = inst.draw_lit = 1;
    inst.pwr_avio = 1;
    update_HSI();
    const auto px = gl->read_pixels(100, 100, 1, 1);
    return px[1];
  }
};

TEST_F(GlassHsiPanel, BearingPointersFollowTheSelectorsAndTheMfdFailureBlanksIt)
{
  if (!gl) GTEST_SKIP() << "no display";
  build_glass();
  // Selector value 1 switches a pointer off. Frame 8, green 140, is then the topmost layer.
  navi.efis_selection[0][0] = navi.efis_selection[0][1] = 1;
  EXPECT_NEAR(centre_green(), strip_green(8), 3) << "both pointers off: the heading bug is on top";
  navi.efis_selection[0][0] = 2;
  EXPECT_NEAR(centre_green(), strip_green(8), 3) << "NAV 1 receives nothing: no pointer";
  navi.nav_type[navi_nav1] = 3;
  EXPECT_NEAR(centre_green(), strip_green(5), 3) << "pointer 1 on a VOR";
  // Pointer 1 stays on, but pointer 2 is drawn over it, so the centre changes from frame 5, green
  // 95, to frame 6, green 110.
  navi.efis_selection[0][1] = 0;
  navi.nav_type[navi_adf2] = 2;
  EXPECT_NEAR(centre_green(), strip_green(6), 3) << "pointer 2 on an NDB, drawn last";
  flt[0].fail.state[52] = fail_state_failed;
  EXPECT_EQ(centre_green(), 0) << "EFIS MFD failed: nothing at all";
}

}  // namespace

namespace {

class BallPanel : public BearingPanel {
 protected:
  // A 90-degree ball whose texture is sky above its equator and earth
  // below, with a clear 60 x 60 ring over it.
  void build_ball(int type)
  {
    test_image tex(32, 32, 4);
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        std::uint8_t* p = tex.at(x, y);
        const bool sky = y < 16;  // file rows top down
        p[0] = sky ? 0 : 160;
        p[1] = sky ? 0 : 90;
        p[2] = sky ? 230 : 20;
        p[3] = 255;
      }
    write_test_png(dir.path() / own_image(type, "-1.png"), tex);
    test_image ring(60, 60, 4);
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 60; ++x)
        if (x == 0 || y == 0 || x == 59 || y == 59) ring.at(x, y)[3] = 255;  // a black rim, clear inside
    write_test_png(dir.path() / own_image(type, "-3.png"), ring);
    build(type);
    wins.org_x = wins.org_y = 100.0f;
    colr.slots[0][0] = colr.slots[0][1] = colr.slots[0][2] = 1.0f;
  }
  // Pitch and roll go to the pilot's attitude entry. The returned pixels start at the bottom row,
  // so a larger y is higher on the panel.
  std::vector<unsigned char> draw(float pitch, float roll)
  {
    indi.attitude[0][1] = pitch;
    indi.attitude[0][2] = roll;
    glClear(GL_COLOR_BUFFER_BIT);
    inst.set_ins(0);
    inst.pass = panel_pass_panel;
    inst.draw_base = inst.draw_lit = 1;
    update_art_horiz();
    return gl->read_pixels(0, 0, gl->width(), gl->height());
  }
  // The limits separate the texture's two colours, (0, 0, 230) and (160, 90, 20). The black rim
  // and the cleared background match neither blue nor brown.
  static bool blue(const std::vector<unsigned char>& px, int w, int x, int y)
  {
    const unsigned char* p = &px[(static_cast<std::size_t>(y) * w + x) * 4];
    return p[2] > 150 && p[0] < 60;
  }
  static bool brown(const std::vector<unsigned char>& px, int w, int x, int y)
  {
    const unsigned char* p = &px[(static_cast<std::size_t>(y) * w + x) * 4];
    return p[0] > 100 && p[2] < 60;
  }
};

TEST_F(BallPanel, TheBallShowsSkyNoseUpEarthNoseDownAndBanks)
{
  if (!gl) GTEST_SKIP() << "no display";
  build_ball(inst_horiz_90);
  const int w = gl->width();
  auto px = draw(0.0f, 0.0f);
  EXPECT_TRUE(blue(px, w, 100, 115)) << "sky above the horizon";
  EXPECT_TRUE(brown(px, w, 100, 85)) << "earth below";
  // This point is 28 pixels from the centre on both axes, about 40 away along the diagonal: inside
  // the square ring image but outside the ball.
  EXPECT_FALSE(blue(px, w, 72, 72) || brown(px, w, 72, 72)) << "a ball, not a square: the corner stays clear";
  px = draw(40.0f, 0.0f);
  EXPECT_TRUE(blue(px, w, 100, 100)) << "nose up: sky in the middle";
  px = draw(-40.0f, 0.0f);
  EXPECT_TRUE(brown(px, w, 100, 100)) << "nose down: earth in the middle";
  px = draw(0.0f, 90.0f);
  // Only a difference between left and right is required, so this check does not fix which way the
  // ball banks.
  EXPECT_NE(blue(px, w, 85, 100), blue(px, w, 115, 100)) << "banked 90: the horizon stands upright";
  // ZV_SHOT holds the full file name, not a folder, and the extra picture is drawn only when it is
  // set.
  if (const char* shot = std::getenv("ZV_SHOT")) {
    px = draw(10.0f, 30.0f);
    write_gl_pixels_png(shot, px, w, gl->height());
  }
}

}  // namespace

#include "panel/inst_specs.h"

namespace {

class ComboPanel : public BearingPanel {};

TEST_F(ComboPanel, TheSpeedStripShowsTheFaceRowsOfTheSpeed)
{
  if (!gl) GTEST_SKIP() << "no display";
  test_image face(64, 256, 4);
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 64; ++x) {
      std::uint8_t* p = face.at(x, y);
      // The green value names the face row that reaches the screen, so one pixel is enough to tell
      // how far the strip has scrolled.
      p[1] = static_cast<std::uint8_t>(255 - y);  // green: the row counted from the bottom
      p[0] = x >= 10 && x < 30 ? 200 : 0;         // red: inside the speed band
      p[3] = 255;
    }
  write_test_png(dir.path() / own_image(inst_alt_spd_combo, "-1.png"), face);
  test_image mask(40, 10, 4);
  mask.at(0, 0)[3] = 255;  // all but clear
  write_test_png(dir.path() / own_image(inst_alt_spd_combo, "-3.png"), mask);
  build(inst_alt_spd_combo);
  wins.org_x = 100.0f;
  wins.org_y = 150.0f;
  colr.slots[0][0] = colr.slots[0][1] = colr.slots[0][2] = 1.0f;
  const std::size_t e = 6 * 13 + 12;
  // These limits match the red columns 10 to 29 of the face, so red in the pixel read back shows
  // that the strip was cut from between them.
  s_lft_scroll[e] = 10.0f;
  s_rgt_scroll[e] = 30.0f;
  acf().acf_asi_is_kts = 1;
  struct row {
    float kts;
    // From 24 at rest to 64 at 100 kt the strip moves 0.4 row per knot. At 600 kt that would be
    // row 264, beyond the 256 rows of the face, so the strip is held at 244.
    int green;
  } rows[] = {{0.0f, 24}, {100.0f, 64}, {600.0f, 244}};
  for (const row& r : rows) {
    indi.airspeed_kts_pilot = r.kts;
    glClear(GL_COLOR_BUFFER_BIT);
    inst.set_ins(0);
    inst.pass = panel_pass_panel;
    inst.draw_base = 1;
    update_altitude();
    const auto px = gl->read_pixels(100, 128, 1, 1);
    EXPECT_NEAR(px[1], r.green, 3) << r.kts << " kt";
    EXPECT_GT(px[0], 150) << "taken from inside the band";
  }
}

}  // namespace
