// Tape instruments: a vertical tape sliding behind its window, a heading
// card, rolling-digit drums, and the general-aviation altimeter's pressure
// drums drawn from the install art.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "panel/ins_overlay.h"
#include "panel/inst_specs.h"
#include "panel/panel_fixture.h"
#include "panel/tapes.h"

namespace {

constexpr float origin = 100.0f;
constexpr int no_entry_type = 36;

class Tapes : public panel_test {
 public:
  // Writes a read-back frame to the folder named by ZV_TEST_SHOTS, when
  // set, to look at.
  void save_frame_if_asked(const std::vector<unsigned char>& px) const
  {
    const char* shots = std::getenv("ZV_TEST_SHOTS");
    if (shots == nullptr) return;
    const int w = gl->width(), h = gl->height();
    write_gl_pixels_png(std::filesystem::path(shots) / "tapes_alt_GA.png", px, w, h);
  }

 protected:
  void SetUp() override
  {
    panel_test::SetUp();
    if (!gl) return;
    colr.slots[0][0] = colr.slots[0][1] = colr.slots[0][2] = 1.0f;
  }

  // A red layer whose green comes from the texel (x, y counted from the
  // bottom).
  void layer(int type, int n, int w, int h, const std::function<int(int, int)>& green) const
  {
    test_image img(w, h, 4);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        std::uint8_t* p = img.at(x, h - 1 - y);
        p[0] = 255;
        p[1] = static_cast<std::uint8_t>(green(x, y));
        p[3] = 255;
      }
    write_test_png(dir.path() / own_image(type, "-" + std::to_string(n + 1) + ".png"), img);
  }
  // A see-through window image.
  void window(int type, int w, int h) const { png(own_image(type, "-3.png"), w, h, {0, 0, 0, 0}); }

  void make_current(int type)
  {
    add(type, origin, origin);
    finish();
    acf().init_panel();
    inst.pass = panel_pass_day_tex;
    inst.draw_base = 1;
    inst.draw_lit = 0;
    wins.org_x = origin;
    wins.org_y = origin;
    inst.set_ins(0);
  }
  int green_at(int x, int y) const { return gl->read_pixels(x, y, 1, 1)[1]; }
  int red_at(int x, int y) const { return gl->read_pixels(x, y, 1, 1)[0]; }
};

TEST_F(Tapes, VerticalTapeShowsTheClampedValueAtTheWindowCentre)
{
  // Row y of the tape has green 2 y; values 0 to 100 are printed on rows 10
  // to 110.
  layer(inst_asi_lin, 0, 20, 120, [](int, int y) { return 2 * y; });
  window(inst_asi_lin, 12, 20);
  make_current(inst_asi_lin);
  const int entry = 1;
  t_bot_tape[2 * entry] = 10.0f;
  t_top_tape[2 * entry] = 110.0f;
  v_bot_tape[2 * entry] = 0.0f;
  v_top_tape[2 * entry] = 100.0f;
  struct row {
    float value;
    int centre_row;
  } cases[] = {{50.0f, 60}, {20.0f, 30}, {150.0f, 110}, {-20.0f, 10}};
  for (const row& c : cases) {
    glClear(GL_COLOR_BUFFER_BIT);
    plot_solid_tape_vert(0.0f, 0.0f, c.value, 0, 1);
    EXPECT_NEAR(green_at(100, 100), 2 * c.centre_row, 3) << c.value;
    EXPECT_NEAR(green_at(100, 105), 2 * (c.centre_row + 5), 3) << c.value;
    // The clip is the window widened by one unit either side.
    EXPECT_EQ(red_at(100, 89), 0) << c.value;
    EXPECT_EQ(red_at(100, 110), 0) << c.value;
    EXPECT_EQ(red_at(100, 109), 255) << c.value;
    EXPECT_EQ(red_at(93, 100), 255) << c.value;
    EXPECT_EQ(red_at(92, 100), 0) << c.value;
    EXPECT_EQ(red_at(106, 100), 255) << c.value;
    EXPECT_EQ(red_at(107, 100), 0) << c.value;
  }
}

TEST_F(Tapes, EqualTapeRowsKeepTheMiddleValueAtTheCentre)
{
  layer(inst_vvi_lin, 0, 10, 120, [](int, int y) { return 2 * y; });
  window(inst_vvi_lin, 12, 20);
  make_current(inst_vvi_lin);
  // All zeros, as before any panel build: the range stays 0.01.
  const int entry = 5;
  t_bot_tape[2 * entry] = t_top_tape[2 * entry] = v_bot_tape[2 * entry] = v_top_tape[2 * entry] = 0.0f;
  plot_solid_tape_vert(0.0f, 0.0f, 500.0f, 0, 1);
  EXPECT_NEAR(green_at(100, 100), 120, 3) << "the image's middle row";
}

TEST_F(Tapes, HeadingCardsAreSampledAroundTheHeading)
{
  struct row {
    int type;
    float heading;
    int column;  // of the card under the window centre
  } cases[] = {{inst_EFIS_hsi_tape, 180.0f, 54}, {no_entry_type, 0.0f, 90}, {no_entry_type, 180.0f, 54}};
  for (const row& c : cases) {
    acf().panl.clear();
    layer(c.type, 0, 108, 10, [](int x, int) { return 2 * x; });
    window(c.type, 20, 10);
    make_current(c.type);
    glClear(GL_COLOR_BUFFER_BIT);
    plot_solid_tape_horz(0.0f, 0.0f, c.heading, -1, 1, 0);
    EXPECT_NEAR(green_at(100, 100), 2 * c.column, 3) << c.type << " " << c.heading;
    EXPECT_EQ(red_at(89, 100), 0) << "the card shows only the window's width";
    EXPECT_EQ(red_at(110, 100), 0);
  }
}

TEST_F(Tapes, DrumDigitsStepAboveTheUnitsAndTurnToTheUpperZero)
{
  struct row {
    float value;
    float units, tens, hundreds;
  } cases[] = {{19.7f, 9.7f, 2.0f, 0.0f}, {20.3f, 0.3f, 2.0f, 0.0f}, {0.3f, 0.3f, 0.0f, 0.0f},
               {100.0f, 10.0f, 10.0f, 1.0f}, {-45.2f, 5.2f, 4.0f, 0.0f}};
  for (const row& c : cases) {
    float d[6];
    tape_drum_digits(c.value, d);
    EXPECT_NEAR(d[0], c.units, 1e-4) << c.value;
    EXPECT_NEAR(d[1], c.tens, 1e-4) << c.value;
    EXPECT_NEAR(d[2], c.hundreds, 1e-4) << c.value;
  }
}

TEST_F(Tapes, EvenlySpacedDrumsShowTheirDigitsCentredOnThePoint)
{
  // Two drums of 14 cells of 10 texels: cell k (digit k - 1) has green
  // 10 + 15 k.
  layer(no_entry_type, 0, 20, 140, [](int, int y) { return 10 + 15 * (y / 10); });
  png(own_image(no_entry_type, "-3.png"), 20, 12, {0, 0, 0, 0});
  make_current(no_entry_type);
  struct row {
    float value;
    int tens_cell, units_cell;
  } cases[] = {{20.3f, 3, 1}, {19.7f, 3, 11}, {0.3f, 1, 1}, {57.0f, 6, 8}};
  for (const row& c : cases) {
    glClear(GL_COLOR_BUFFER_BIT);
    plot_solid_0_10_vert(0.0f, 0.0f, c.value, 2, -1, 1, 0);
    EXPECT_NEAR(green_at(95, 100), 10 + 15 * c.tens_cell, 3) << c.value;
    EXPECT_NEAR(green_at(105, 100), 10 + 15 * c.units_cell, 3) << c.value;
    // The mask is 12 high: windows span 5 units either side.
    EXPECT_EQ(red_at(100, 105), 0) << c.value;
    EXPECT_EQ(red_at(100, 104), 255) << c.value;
    EXPECT_EQ(red_at(89, 100), 0) << c.value;
  }
}

TEST_F(Tapes, AltimeterDrumsBetweenTheirPlacesDrawNothing)
{
  layer(inst_alt_GA_dig, 0, 20, 140, [](int, int) { return 100; });
  png(own_image(inst_alt_GA_dig, "-3.png"), 20, 12, {0, 0, 0, 0});
  make_current(inst_alt_GA_dig);
  plot_solid_0_10_vert(0.0f, 0.0f, 123.0f, 2, -1, 1, 0);
  EXPECT_EQ(red_box().count, 0);
}

// The general-aviation altimeter of the install art: its pressure drums
// slide behind the setting window and read the values of its
// spec file.
TEST_F(Tapes, InstallAltimeterPressureDrumsMoveWithTheSetting)
{
  // The aircraft carries the shared art and spec file as its own.
  const std::string art = "standard six/altimeters/alt_GA";
  const std::string shared = std::string(ZV_INSTALL_DIR) + "/Resources/bitmaps/cockpit/" + art;
  const std::filesystem::path own = dir.path() / ("Aircraft/T/cockpit/" + art);
  std::filesystem::create_directories(own.parent_path());
  std::filesystem::copy_file(shared + ".txt", own.string() + ".txt");
  for (const char* suffix : {"-1.png", "-2.png", "-3.png"}) {
    std::filesystem::create_directories((dir.path() / own_image(inst_alt_GA, suffix)).parent_path());
    std::filesystem::copy_file(shared + suffix, dir.path() / own_image(inst_alt_GA, suffix));
  }
  make_current(inst_alt_GA);
  ASSERT_GT(inst.slot_h[0], 0.0f) << "the install art has the drum tape";
  ASSERT_NE(t_top_tape[2 * 6], t_bot_tape[2 * 6]) << "spec file read";
  // The inch drum in the window at three o'clock, with the needles over it.
  const auto draw = [&](float inches) {
    glClear(GL_COLOR_BUFFER_BIT);
    plot_solid_tape_vert(30.0f, 0.0f, inches, 1, 2);
    for (int k = 0; k < 3; ++k) plot_ins_overlay(0.0f, 0.0f, 70.0f + 110.0f * k, k, 4, 0, 1, 1);
    return gl->read_pixels(0, 0, gl->width(), gl->height());
  };
  const auto low = draw(29.00f);
  const auto std_day = draw(29.92f);
  EXPECT_NE(low, std_day) << "the drum turns with the setting";
  int lit_in_window = 0;
  for (int y = 90; y < 110; ++y)
    for (int x = 120; x < 140; ++x) lit_in_window += std_day[(static_cast<std::size_t>(y) * 256 + x) * 4] > 128;
  EXPECT_GT(lit_in_window, 5) << "white figures show in the window";
  save_frame_if_asked(std_day);
}

}  // namespace
