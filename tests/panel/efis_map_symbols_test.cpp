// Where the EFIS map's symbols and labels land: drawn from an all-white
// symbol sheet and read back.
#include "panel_fixture.h"

#include <GL/gl.h>

#include <vector>

#include "ogl/gl_state.h"
#include "panel/efis_map.h"
#include "panel/efis_map_symbols.h"
#include "panel/ins_enum.h"
#include "panel/ins_prims_common.h"
#include "support/alert_catcher.h"
#include "ui/wins.h"

namespace {

// One EFIS map sits at the middle of a 256-pixel window, with its symbol picture pure white on a
// black background. A lit pixel therefore shows where a quad landed, whatever symbol it carries.
class EfisMapSymbols : public flight_panel_test {
 protected:
  void SetUp() override
  {
    flight_panel_test::SetUp();
    if (!gl) return;
    png(own_image(inst_EFIS_map_t_HM, ".png"), 32, 32, {0, 0, 0, 255});
    png(own_image(inst_EFIS_map_t_HM, "-1.png"), 30, 10, {255, 255, 255, 255});
    png(own_image(inst_EFIS_map_t_HM, "-2.png"), 20, 10, {255, 255, 255, 255});
    // Picture suffixes count from one and layers from zero, so this is the layer that frame()
    // binds with index 2.
    png(own_image(inst_EFIS_map_t_HM, "-3.png"), 504, 288, {255, 255, 255, 255});
    png(own_image(inst_EFIS_map_t_HM, "-4.png"), 8, 8, {255, 255, 255, 255});
    build_one(inst_EFIS_map_t_HM, 128, 128);
    inst.pass = panel_pass_panel;
    inst.set_ins(0);
    inst.draw_base = inst.draw_lit = 1;
    // With the origin at 128 and one pixel per metre, a symbol 40 metres east is centred on column
    // 168.
    wins.org_x = wins.org_y = 128.0f;
    ppm_cos_psi_map = 1.0f;  // one pixel per metre, north up
    ppm_sin_psi_map = 0.0f;
  }
  // Draws inside one batch on the bound sheet and reads the window back.
  template <class Draw>
  std::vector<unsigned char> frame(Draw d)
  {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    OGL_setstate(1, 1, 1, 1, 1, 1);
    glColor4f(1, 1, 1, 1);
    // The binding has to come before glBegin, because OpenGL allows no texture change inside a
    // batch. A non-fatal failure is used since ASSERT macros cannot return from a function that
    // yields a value.
    if (!ins_bind_layer(2)) ADD_FAILURE() << "no symbol sheet";
    glBegin(GL_QUADS);
    d();
    glEnd();
    return gl->read_pixels(0, 0, 256, 256);
  }
  // Rows count up from the bottom of the window. The green byte alone is enough, as everything
  // drawn is white.
  static bool lit(const std::vector<unsigned char>& px, int x, int y) { return px[(y * 256 + x) * 4 + 1] > 128; }
  // The lit columns of row y.
  static std::vector<int> lit_columns(const std::vector<unsigned char>& px, int y)
  {
    std::vector<int> xs;
    for (int x = 0; x < 256; ++x)
      if (lit(px, x, y)) xs.push_back(x);
    return xs;
  }
};

TEST_F(EfisMapSymbols, AFiveLetterLabelCentredAtAHundredRunsFromNinetyToOneHundredTen)
{
  if (!gl) GTEST_SKIP() << "no display";
  const auto px = frame([] { HS_plot_str(100.0f, 50.0f, "ABCDE", 0); });
  // Five letters of 4 pixels make 20 columns, 90 to 109. The right edge at 110 is exclusive.
  const std::vector<int> xs = lit_columns(px, 53);
  ASSERT_FALSE(xs.empty());
  EXPECT_EQ(xs.front(), 90);
  EXPECT_EQ(xs.back(), 109);
  // The y argument is the bottom row of the text, while x is its centre.
  EXPECT_TRUE(lit(px, 100, 50) && lit(px, 100, 55));
  EXPECT_FALSE(lit(px, 100, 49) || lit(px, 100, 56)) << "six pixels tall";
}

TEST_F(EfisMapSymbols, ASymbolOnTheBoxEdgeIsDrawnAndOneBeyondItIsNot)
{
  if (!gl) GTEST_SKIP() << "no display";
  alert_catcher alerts;
  const auto on = frame([] { HS_plot_ico(efis_sym_fix, -1, 40.0f, 0.0f, -40.0f, -40.0f, 40.0f, 40.0f, 10.0f, 0); });
  EXPECT_TRUE(lit(on, 128 + 40, 128)) << "a 16-pixel symbol centred on the right edge";
  // Centred on column 168, the 16-pixel symbol covers columns 160 to 175, so 161 is lit and 159 is
  // dark.
  EXPECT_TRUE(lit(on, 128 + 33, 121) && !lit(on, 128 + 31, 128));
  const auto off =
      frame([] { HS_plot_ico(efis_sym_fix, -1, 40.01f, 0.0f, -40.0f, -40.0f, 40.0f, 40.0f, 10.0f, 0); });
  // The box test applies to the symbol's centre: a hundredth of a metre outside drops the whole
  // symbol instead of clipping it.
  EXPECT_TRUE(lit_columns(off, 128).empty());
  // North of the centre is up: z runs south.
  const auto north = frame([] { HS_plot_ico(efis_sym_vor, -1, 0.0f, -30.0f, -40.0f, -40.0f, 40.0f, 40.0f, 10.0f, 0); });
  EXPECT_TRUE(lit(north, 128, 158));
  EXPECT_FALSE(lit(north, 128, 128));
  EXPECT_TRUE(alerts.alerts().empty());
}

TEST_F(EfisMapSymbols, AnUnknownKindRaisesTheAlertAndDrawsNothing)
{
  if (!gl) GTEST_SKIP() << "no display";
  alert_catcher alerts;
  // The position is the box centre, so only the kind can keep this symbol from being drawn.
  const auto px = frame([] { HS_plot_ico(7, 0, 0.0f, 0.0f, -40.0f, -40.0f, 40.0f, 40.0f, 10.0f, 0); });
  EXPECT_TRUE(lit_columns(px, 128).empty());
  ASSERT_EQ(alerts.alerts().size(), 1u);
  EXPECT_EQ(alerts.alerts()[0].lines[0], "Bad nav type for map!");
  EXPECT_NE(alerts.alerts()[0].file.find("efis_map_symbols"), std::string::npos);
}

}  // namespace
