// Colours set from the colour table, drawn for real and read back.
#include "support/gl_2d_fixture.h"

#include <string>

#include "ogl/ogl_font.h"
#include "shell/shell_globals.h"

namespace {

constexpr int view = 64;

class colr_drawing : public gl_2d_test {
 protected:
  void SetUp() override { open(view, view); }

  // Fills the buffer in the current colour, blended over black.
  void fill_in_current_colour()
  {
    OGL_setstate(1, 0, 1, 1, 1, 1);
    glBegin(GL_QUADS);
    glVertex2f(0, 0);
    glVertex2f(view, 0);
    glVertex2f(view, view);
    glVertex2f(0, view);
    glEnd();
  }
};

struct rgba_case {
  const char* name;
  float rgba[4];
  int unlit;
  int night_vision;
  int want[3];
};

TEST_F(colr_drawing, AircraftColourTakesTheCockpitLightThenNightVision)
{
  const rgba_case cases[] = {
      {"lit", {1.0f, 1.0f, 1.0f, 1.0f}, 0, 0, {128, 64, 255}},
      {"unlit", {1.0f, 1.0f, 1.0f, 1.0f}, 1, 0, {255, 255, 255}},
      {"half transparent", {1.0f, 0.0f, 0.0f, 0.5f}, 1, 0, {128, 0, 0}},
      {"night vision sums the lit colour", {0.4f, 0.4f, 0.4f, 1.0f}, 0, 1, {0, 179, 0}},
      {"night vision caps at 1", {1.0f, 1.0f, 1.0f, 1.0f}, 1, 1, {0, 255, 0}},
      {"night vision of black", {0.0f, 0.0f, 0.0f, 1.0f}, 1, 1, {0, 3, 0}},
  };
  for (const rgba_case& c : cases) {
    colr.cockpit_light_level[0] = 0.5f;
    colr.cockpit_light_level[1] = 0.25f;
    colr.cockpit_light_level[2] = 1.0f;
    colr.night_vision_on = c.night_vision;
    glClear(GL_COLOR_BUFFER_BIT);
    colr.set_rgba(c.rgba[0], c.rgba[1], c.rgba[2], c.rgba[3], c.unlit);
    fill_in_current_colour();
    const auto px = gl->pixel(view / 2, view / 2);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(px[i], c.want[i], 1) << c.name << " channel " << i;
  }
}

// The bar's column, bottom to top, away from its labels.
class colr_spectrum_bar : public colr_drawing {
 protected:
  void SetUp() override
  {
    colr_drawing::SetUp();
    if (!gl) return;
    app_path = std::string(ZV_INSTALL_DIR) + "/";
    TT_reset_font(tt_both);
  }
  void TearDown() override
  {
    if (gl) tman.unload_numbered_textures();  // the font's texture
    app_path.clear();
    colr_drawing::TearDown();
  }
  std::array<unsigned char, 4> bar(int row) const { return gl->pixel(bar_x, row); }

  static constexpr int bar_x = 10;
};

TEST_F(colr_spectrum_bar, RunsFromLowColourToHighColourAndKeepsTheScale)
{
  // Points 4 pixels wide at rows 5 to 54: row r shows the last point over
  // it, value r - 3 of the 50.
  colr.spectrum_plot_scale(bar_x, 5, 50, 10.0f, 60.0f, 1);
  EXPECT_FLOAT_EQ(colr.spectrum_lo, 10.0f);
  EXPECT_FLOAT_EQ(colr.spectrum_hi, 60.0f);
  EXPECT_FLOAT_EQ(colr.spectrum_range, 50.0f);
  const auto bottom = bar(3);
  EXPECT_GT(bottom[0], 250);
  EXPECT_EQ(bottom[1], 0);
  const auto middle = bar(28);  // index 500: between yellow and green
  EXPECT_NEAR(middle[0], 128, 2);
  EXPECT_GT(middle[1], 250);
  const auto top = bar(54);  // index 980: nearly violet
  EXPECT_GT(top[0], 170);
  EXPECT_LT(top[1], 10);
  EXPECT_GT(top[2], 170);
  EXPECT_EQ(bar(57)[1] + bar(57)[2], 0);  // nothing drawn past the top
  float size = 0.0f;
  glGetFloatv(GL_POINT_SIZE, &size);
  EXPECT_FLOAT_EQ(size, 1.0f);
}

TEST_F(colr_spectrum_bar, FollowsNightVisionAndTheDrawingOrigin)
{
  colr.night_vision_on = 1;
  wins.org_x = 20.0f;
  wins.org_y = 0.0f;
  colr.spectrum_plot_scale(bar_x, 5, 50, 0.0f, 1.0f, 0);
  EXPECT_EQ(bar(3)[0], 0);  // the bar moved with the origin
  const auto low = gl->pixel(bar_x + 20, 3);
  EXPECT_EQ(low[0], 0);
  EXPECT_GT(low[1], 250);
  EXPECT_EQ(low[2], 0);
}

}  // namespace
