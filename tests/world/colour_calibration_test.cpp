// The colour calibration screen drawn for real and read back: its grey
// wedges, its compressed test texture, its blending ramps and the grey
// under the pointer.
#include "world/colour_calibration.h"

#include <cmath>
#include <vector>

#include "shell/shell_globals.h"
#include "support/alert_catcher.h"
#include "support/gl_2d_fixture.h"
#include "utl/stats.h"

namespace {

class colour_calibration_draw : public gl_2d_test {
 protected:
  void SetUp() override
  {
    open(1024, 768);
    mnw = mnw_record{};
  }
  void TearDown() override
  {
    for (UTL_stat* s : {&g_color_browser_steps, &g_color_browser_gamma, &g_color_browser_quant})
      s->value = s == &g_color_browser_steps ? 8.0f : s == &g_color_browser_quant ? 256.0f : 1.0f;
    mnw = mnw_record{};
    gl_2d_test::TearDown();
  }
  void frame()
  {
    glClear(GL_COLOR_BUFFER_BIT);
    draw_colour_calibration();
    glFinish();
  }
  // The grey in the middle of wedge i of n.
  int wedge(int i, int n) const
  {
    const int x = static_cast<int>(24 + (i - 0.5) * 976.0 / n);
    return gl->pixel(x, 230)[0];
  }

  alert_catcher alerts;
};

TEST_F(colour_calibration_draw, WedgesReadBackAsTheirGreys)
{
  if (!gl) return;
  struct wedge_case {
    const char* name;
    float steps, gamma, quant;
    std::vector<int> greys;
  } cases[] = {
      {"eight steps", 8, 1, 256, {0, 37, 73, 110, 145, 182, 218, 255}},
      {"five steps round up to eight", 5, 1, 256, {0, 37, 73, 110, 145, 182, 218, 255}},
      {"four levels give five greys", 8, 1, 4, {0, 64, 64, 128, 128, 191, 191, 255}},
      {"gamma 2.2 in four levels", 8, 2.2f, 4, {0, 0, 0, 136, 136, 186, 224, 255}},
      {"one step is mid-grey", 1, 1, 256, {128}},
      {"zero steps too", 0, 1, 256, {128}},
  };
  for (const wedge_case& c : cases) {
    g_color_browser_steps.value = c.steps;
    g_color_browser_gamma.value = c.gamma;
    g_color_browser_quant.value = c.quant;
    frame();
    const int n = static_cast<int>(c.greys.size());
    for (int i = 1; i <= n; ++i) EXPECT_NEAR(wedge(i, n), c.greys[i - 1], 1) << c.name << " wedge " << i;
  }
}

TEST_F(colour_calibration_draw, HugeStepCountStaysWithinTheScratchImage)
{
  if (!gl) return;
  g_color_browser_steps.value = 1e9f;  // 2^30 wedges would overrun the scratch image
  frame();
  EXPECT_LE(gl->pixel(25, 230)[0], 2);  // the band still runs from black to white
  EXPECT_GE(gl->pixel(999, 230)[0], 253);
}

TEST_F(colour_calibration_draw, TestTextureIsTheCompressedBlock)
{
  if (!gl) return;
  // The block goes up through the probe's entry point, which this fixture
  // does not probe for.
  const auto saved = glExt.glCompressedTexImage2DARB;
  glExt.glCompressedTexImage2DARB = reinterpret_cast<PFNGLCOMPRESSEDTEXIMAGE2DARBPROC>(
      glXGetProcAddress(reinterpret_cast<const GLubyte*>("glCompressedTexImage2DARB")));
  frame();
  glExt.glCompressedTexImage2DARB = saved;
  // The block's rows run colour 1 (red), two mixes, colour 0 (green); each
  // texel is a quarter of the 976-pixel band, sampled at its middle.
  const auto left = gl->pixel(24 + 976 / 8, 100);
  const auto right = gl->pixel(24 + 976 * 7 / 8, 100);
  EXPECT_NEAR(left[0], 123, 3);
  EXPECT_EQ(left[1], 0);
  EXPECT_EQ(right[0], 0);
  EXPECT_NEAR(right[1], 125, 3);
  EXPECT_EQ(tman.get_path(4), "gray_test");
}

TEST_F(colour_calibration_draw, RedRampBlendsOverTheGreenBar)
{
  if (!gl) return;
  frame();
  const auto solid_red = gl->pixel(26, 740);
  const auto half = gl->pixel(524, 740);
  const auto green = gl->pixel(1022, 740);
  const auto red_only = gl->pixel(524, 710);  // below the green bar
  EXPECT_GE(solid_red[0], 250);
  EXPECT_LE(solid_red[1], 5);
  EXPECT_NEAR(half[0], 128, 3);
  EXPECT_NEAR(half[1], 127, 3);
  EXPECT_LE(green[0], 5);
  EXPECT_GE(green[1], 250);
  EXPECT_NEAR(red_only[0], 128, 3);
  EXPECT_EQ(red_only[1], 0);
}

TEST_F(colour_calibration_draw, PointerOverAWedgeFillsTheWindowWithItsGrey)
{
  if (!gl) return;
  g_color_browser_gamma.value = 2.0f;
  mnw.mouse_x = 24 + 976 * 2.5f / 8;  // wedge 3: v = 2/7
  mnw.mouse_y = 230;
  frame();
  const int want = static_cast<int>(std::lround(std::pow(2.0 / 7.0, 2.0) * 255));
  for (const auto& at : {std::array<int, 2>{2, 2}, std::array<int, 2>{1020, 760}})
    EXPECT_NEAR(gl->pixel(at[0], at[1])[0], want, 1);
}

}  // namespace
