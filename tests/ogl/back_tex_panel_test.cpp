// The panel half of the background picture: the lighting rows computed from
// the panel lights and the daylight, and the panel picture rebuilt with its
// overlay or light-weight picture and drawn at the panel's scroll.
#include "support/gl_2d_fixture.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "fm/flt.h"
#include "ogl/ogl_back_tex.h"
#include "shell/shell_globals.h"
#include "sky/sky_colors.h"
#include "systems/navi.h"
#include "tex/image_rle.h"
#include "veh/veh.h"
#include "views/zoom.h"

namespace {

// Two fixtures check how the panel is lit. The first sets the global aircraft, panel brightness
// and daylight, calls GOL_set_back_tex_lighting and reads the integer rows it leaves in
// back_tex_lite, where 256 stands for 1.0. The second skips that step: it packs small one-colour
// pictures into the cockpit arrays, hands its own rows to OGL_make_back_tex and reads pixels from
// a real window. Both work on globals, so they reset what they use around each test.
class BackTexLighting : public ::testing::Test {
 protected:
  void SetUp() override
  {
    veh.assign(1, veh_class{});
    navi = navi_class{};
    skyc = skyc_class{};
    colr = colr_class{};
    wins = wins_class{};
    zoom = zoom_class{};
    back_tex_lite = back_tex_lighting{};
    for (int k = 0; k < 3; ++k) {
      // The spot lights get different strengths, 1, 0.5 and 0.25, and so do the daylight channels
      // below, so that a mixed-up index changes the result.
      veh[0].acf_rgb_spot1[k] = 1.0f;
      veh[0].acf_rgb_spot2[k] = 0.5f;
      veh[0].acf_rgb_spot3[k] = 0.25f;
      veh[0].acf_rgb_lite_front[k] = 1.0f;
    }
    colr.outside_light_level[0] = 0.5f;
    colr.outside_light_level[1] = 0.25f;
    colr.outside_light_level[2] = 0.0f;
  }
  void TearDown() override
  {
    veh.clear();
    back_tex_lite = back_tex_lighting{};
  }
};

TEST_F(BackTexLighting, DarkPanelLightsLeaveOnlyTheDaylight)
{
  for (float& r : navi.panel_brightness_ratio) r = 0.0f;
  GOL_set_back_tex_lighting();
  const back_tex_lighting& l = back_tex_lite;
  for (const int* row : {l.mix_r, l.mix_g, l.mix_b}) {
    EXPECT_EQ(row[0], 0);
    EXPECT_EQ(row[2], 0);
    EXPECT_EQ(row[3], 256);
  }
  // The daylight levels scaled by 256: 0.5 gives 128 and 0.25 gives 64. With the front light dark
  // nothing is added.
  EXPECT_EQ(l.ambience[0], 128);
  EXPECT_EQ(l.ambience[1], 64);
  EXPECT_EQ(l.ambience[2], 0);
  EXPECT_EQ(l.ambience[3], 256);
  // The alpha row holds the ambience negated, here -128 for 128.
  EXPECT_EQ(l.mix_a[0], -128);
  EXPECT_EQ(l.mix_a[3], 0);
}

TEST_F(BackTexLighting, RatiosAreClampedAndTooDimCountsAsOff)
{
  struct ratio_case {
    float ratio;
    // The ratio is clamped to 0..1 and scaled by 256, so 2.0 gives 256 and 0.5 gives 128. Plain
    // scaling would turn 0.009 into 2; the expected 0 shows the cut-off for dim lights.
    int want_r;  // mix_r[0] from spot 1 at full colour
  } cases[] = {{2.0f, 256}, {-1.0f, 0}, {0.009f, 0}, {0.5f, 128}};
  for (const ratio_case& c : cases) {
    navi.panel_brightness_ratio[1] = c.ratio;
    GOL_set_back_tex_lighting();
    EXPECT_EQ(back_tex_lite.mix_r[0], c.want_r) << c.ratio;
  }
  navi.panel_brightness_ratio[0] = 1.0f;
  GOL_set_back_tex_lighting();
  // The daylight is 0 in this channel, so the 256 can come only from the front light.
  EXPECT_EQ(back_tex_lite.ambience[2], 256) << "the front light outshines the daylight";
}

TEST_F(BackTexLighting, AWindowOnTheOnlyConsoleChangesNothing)
{
  wins.cur_win = 4;
  // 77 is a marker that the inputs set up here would not produce, so finding it again shows that
  // the rows were left alone.
  back_tex_lite.mix_r[0] = 77;
  GOL_set_back_tex_lighting();
  EXPECT_EQ(back_tex_lite.mix_r[0], 77);
}

TEST_F(BackTexLighting, OutsideViewsWithoutACockpitPanelGetNeutralRows)
{
  zoom.view_type = 20;  // an outside view, and no cockpit object
  GOL_set_back_tex_lighting();
  // Neutral means no spot light and full ambience: the picture keeps its own colours.
  EXPECT_EQ(back_tex_lite.mix_r[0], 0);
  EXPECT_EQ(back_tex_lite.mix_a[0], -256);
  EXPECT_EQ(back_tex_lite.ambience[1], 256);
  EXPECT_EQ(back_tex_lite.mix_r[3], 256) << "the fourth entries stay";
}

// A picture packed on the panel canvas, w x h of one colour.
unsigned char* packed_picture(int w, int h, std::uint32_t pixel)
{
  std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * h, pixel);
  TEX_image_desc d;
  d.format = GL_RGBA;
  d.width = w;
  d.height = h;
  // The packer allocates the result. It passes to the caller, and TearDown releases it with
  // std::free.
  std::uint32_t* out = nullptr;
  TEX_pack_image_rle(d, reinterpret_cast<const unsigned char*>(px.data()), 2048, 2048, 512, out);
  return reinterpret_cast<unsigned char*>(out);
}

std::uint32_t rgba_word(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a)
{
  // Red goes into the lowest byte, which on a little-endian machine gives the byte order of
  // GL_RGBA; (128, 128, 128, 255) becomes 0xFF808080. Each cast comes before its shift, because
  // 255 << 24 does not fit a signed int.
  return static_cast<std::uint32_t>(r) | static_cast<std::uint32_t>(g) << 8 | static_cast<std::uint32_t>(b) << 16 |
         static_cast<std::uint32_t>(a) << 24;
}

class BackTexPanel : public gl_2d_test {
 protected:
  void SetUp() override
  {
    open(64, 64);
    if (!gl) return;
    zoom = zoom_class{};
    colr.col_assign(0, 1, 1, 1);
    colr.col_assign(61, 1, 1, 1);
    wins.cur_win = 0;
    mnw.cockpit_dx[0] = 100;
    mnw.cockpit_dy[0] = 100;
    cockpit_array[0] = packed_picture(100, 100, rgba_word(128, 128, 128, 255));
  }
  void TearDown() override
  {
    for (unsigned char*& p : cockpit_array) std::free(p), p = nullptr;
    for (unsigned char*& p : cockpit_array_1) std::free(p), p = nullptr;
    // These entries are only cleared, not freed: they point at the same memory as cockpit_array_1,
    // which the line above has released.
    for (unsigned char*& p : cockpit_array_mix) p = nullptr;
    back_tex_lite = back_tex_lighting{};
    gl_2d_test::TearDown();
  }
};

TEST_F(BackTexPanel, LightWeightPictureLightsThePanelBySpotLight)
{
  cockpit_array_1[0] = packed_picture(100, 100, rgba_word(255, 0, 0, 0));  // all spot 1
  // Setting the mix entry makes the second picture count as light weights; in the overlay test it
  // stays null and the same kind of picture is blended on top.
  cockpit_array_mix[0] = cockpit_array_1[0];
  back_tex_lighting lite;
  for (int k = 0; k < 3; ++k) lite.ambience[k] = 0;  // night
  lite.mix_r[0] = 256;                              // spot 1 is red
  OGL_make_back_tex(lite);
  EXPECT_EQ(back_colr, 61);
  OGL_plot_back_tex(0);
  const auto p = gl->pixel(10, 10);
  // The grey of 128 times a red weight of 255 / 256 is about 127. Green has neither spot light nor
  // ambience, so it is exactly 0.
  EXPECT_NEAR(p[0], 127, 2);
  EXPECT_EQ(p[1], 0);
}

TEST_F(BackTexPanel, OverlayIsBlendedInByTheDaylightAndFollowsTheScroll)
{
  cockpit_array_1[0] = packed_picture(50, 100, rgba_word(255, 0, 0, 255));
  back_tex_lighting lite;  // full daylight
  OGL_make_back_tex(lite);
  EXPECT_EQ(back_colr, 0);
  // Screen x is panel x less the scroll, so x 10 shows column 40, inside the 50 wide overlay, and
  // x 30 shows column 60, where the plain grey of 128 remains.
  zoom.pan_x = 30.0f;
  OGL_plot_back_tex(0);
  EXPECT_GT(gl->pixel(10, 10)[0], 250) << "panel x 40 is under the overlay";
  EXPECT_EQ(gl->pixel(30, 10)[0], 128) << "panel x 60 is not";
}

}  // namespace
