// Precipitation streaks around the camera and the windshield overlay: the
// kind and strength chosen from the ratios, the drops' directions, the
// strike marks, and frames drawn in rain and snow, read back.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "fm/flt.h"
#include "net/inet.h"
#include "ogl/gl_ext.h"
#include "ogl/gl_state.h"
#include "shell/fixed_tables.h"
#include "shell/shared_constants.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "sky/ligt.h"
#include "sky/ligt_rain.h"
#include "support/gl_2d_fixture.h"
#include "support/gl_test_context.h"
#include "support/test_images.h"
#include "tex/tex_bind.h"
#include "tex/tman.h"
#include "ui/wins.h"
#include "views/zoom.h"
#include "world/colr.h"

namespace {

// Checks precipitation at three levels, from bare numbers to finished pixels. The look and
// drop-heading functions are called with plain values, the windshield marks are exercised on a
// local ligt_class with outgoing messages tapped, and the frame tests draw into a small GL buffer
// and count pixels. The drawing calls take their conditions from globals such as zoom, flt and
// xtim, so each fixture sets these before a test draws. Drops live in the ligt_class object
// between calls, which is why a test keeps one object through all its frames.
TEST(PrecipLook, TheStrongestKindIsDrawnAndSpeedFadesIt)
{
  // Both ratios are above zero and still give no kind, so traces of rain or snow are treated as
  // dry.
  EXPECT_EQ(precip_look_for(0.005f, 0.009f, 0.0f, 0.0f).kind, precip_kind::none);
  EXPECT_EQ(precip_look_for(0.5f, 0.5f, 0.0f, 0.0f).kind, precip_kind::rain) << "equal ratios draw rain";
  EXPECT_EQ(precip_look_for(0.5f, 0.2f, 0.5f, 0.0f).kind, precip_kind::rain) << "hail only when strictly larger";
  EXPECT_EQ(precip_look_for(0.5f, 0.2f, 0.6f, 0.0f).kind, precip_kind::hail);
  EXPECT_EQ(precip_look_for(0.1f, 0.2f, 0.0f, 0.0f).kind, precip_kind::snow);
  const precip_look rain = precip_look_for(1.0f, 0.0f, 0.0f, 0.0f), fast_rain = precip_look_for(1.0f, 0, 0, 500.0f);
  // At speed 500 rain keeps half its strength, while snow below keeps only a quarter.
  EXPECT_FLOAT_EQ(fast_rain.intensity, rain.intensity * 0.5f);
  const precip_look snow = precip_look_for(0, 1.0f, 0, 0.0f), fast_snow = precip_look_for(0, 1.0f, 0, 500.0f);
  EXPECT_FLOAT_EQ(fast_snow.intensity, snow.intensity * 0.25f);
  // The root of 0.25 is 0.5, so 0.3 means a ratio of 1 at rest gives an intensity of 0.6.
  EXPECT_FLOAT_EQ(precip_look_for(0.25f, 0, 0, 0).intensity, 0.3f) << "the root of the ratio";
}

TEST(WindshieldDrops, DropsTurnAwayFromTheNoseWithTheAirflow)
{
  struct row {
    float x, swirl;
    int want;
  } rows[] = {{100.0f, 0.0f, 180}, {-900.0f, 0.0f, 180}, {0.0f, 1.0f, 0},      {400.0f, 1.0f, 20},
              {1800.0f, 1.0f, 90}, {5000.0f, 1.0f, 90},  {-1800.0f, 1.0f, 270}, {-400.0f, 1.0f, 340}};
  // With full swirl the heading is x / 20 degrees, held to 90 either way and wrapped to 0..359:
  // 400 gives 20, 5000 stops at 90, and -400 gives -20, which becomes 340. With no swirl it is 180
  // whatever x is.
  for (const row& r : rows) EXPECT_EQ(ligt_drop_heading(r.x, 0.0f, r.swirl), r.want) << r.x << " " << r.swirl;
}

// Kept at namespace scope because the tap below captures nothing and could not reach a local list.
std::vector<int> smak_connections;

TEST(WindshieldMarks, TheMarksStopAtTheLimitAndHitsTellThePeers)
{
  MACIBM_fill_trig_tables();
  ligt_class l;
  smak_connections.clear();
  inet.send_tap = [](const char* label, const void*, std::size_t length, int connection) {
    // Only the first four characters of the label are compared, and a message with a payload is
    // not counted.
    if (std::string(label, 4) == "SMAK" && length == 0) smak_connections.push_back(connection);
  };
  l.add_hailhit(5.0f);
  EXPECT_EQ(smak_connections, (std::vector<int>{39, 40, 41}));
  l.add_hailhit(0.05f);
  // The list was not cleared after the first hit, so a size still at 3 means the second hit sent
  // nothing.
  EXPECT_EQ(smak_connections.size(), 3u) << "an insect tells nobody";
  // The small hit is still added as the second mark, with a size between 0.5 and 2 although 0.05
  // was passed in.
  EXPECT_GE(l.hits[1].size, 0.5f);
  EXPECT_LE(l.hits[1].size, 2.0f);
  while (l.hailhit_count < ligt_max_hailhits) l.add_hailhit(1.0f);
  // Cleared again so that anything sent while filling up cannot be mistaken for a message from the
  // refused mark.
  smak_connections.clear();
  l.add_hailhit(5.0f);
  EXPECT_EQ(l.hailhit_count, ligt_max_hailhits);
  EXPECT_TRUE(smak_connections.empty()) << "a mark not added sends nothing";
  l.reset_hail();
  EXPECT_EQ(l.hailhit_count, 0);
  // The tap is global and would go on recording in later tests.
  inet.send_tap = nullptr;
}

class WindshieldFrame : public gl_2d_test {
 protected:
  void SetUp() override
  {
    open(320, 240);
    if (!gl) return;
    // One fresh vehicle, since the ice test writes to flt[0] and must not inherit ice from an
    // earlier test.
    flt.assign(1, flt_class{});
    // At 0.05 s a frame and normal speed, 20 calls make one second.
    xtim.frame_period = 0.05f;
    xtim.sim_speed = 1.0f;
    zoom = zoom_class{};
    // The three channels add up to about 166 of 765, far below the 420 that bright_pixels counts
    // from.
    glClearColor(0.1f, 0.2f, 0.35f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    app_path = std::string(ZV_INSTALL_DIR) + "/";
    TEX_reset_bind();
    glEnableClientState(GL_VERTEX_ARRAY);  // as the window keeps it
    const struct {
      int slot;
      const char* path;
    } pictures[] = {{1013, "world/overlays/ice.png"},
                    {1018, "world/overlays/windshield2d/2d_rain_drops.png"},
                    {1019, "world/overlays/windshield2d/2d_snow_flakes.png"}};
    for (const auto& p : pictures) tman.load_texture(tex_fail_quiet, p.slot, 0x20002, tex_load_now, bmp_path + p.path);
  }
  void TearDown() override
  {
    flt.clear();
    zoom = zoom_class{};
    app_path.clear();
    gl_2d_test::TearDown();
  }
  // Pixels well above the sky's colour; with ZV_SHOT set the frame is
  // saved there too, to look at.
  int bright_pixels() const
  {
    std::vector<unsigned char> px(320 * 240 * 4);
    glReadPixels(0, 0, 320, 240, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    if (const char* shot = std::getenv("ZV_SHOT")) {
      test_image img(320, 240, 4);
      // GL returns the bottom row first and the picture starts at the top, so row 0 is taken from
      // row 239.
      for (int y = 0; y < 240; ++y)
        std::copy_n(&px[std::size_t(239 - y) * 320 * 4], 320 * 4, img.at(0, y));
      write_test_png(shot, img);
    }
    int n = 0;
    for (std::size_t i = 0; i < px.size(); i += 4)
      if (px[i] + px[i + 1] + px[i + 2] > 3 * 140) ++n;
    return n;
  }
};

TEST_F(WindshieldFrame, RainPutsDropsOnTheGlassThatFadeWhenItStops)
{
  ligt_class l;
  zoom.cam_wxr_rats[2] = 1.0f;
  // Drops gather over one second in the same object, and clearing before each call leaves only the
  // last frame's drops to be counted.
  for (int i = 0; i < 20; ++i) {
    glClear(GL_COLOR_BUFFER_BIT);
    l.wind_plot();
  }
  EXPECT_GT(l.drops_drawn, 20);
  EXPECT_GT(bright_pixels(), 50) << "drops show over the outside view";
  zoom.cam_wxr_rats[2] = 0.0f;
  const int before = l.drops_drawn;
  // No clearing is needed here, because only the count of drops is checked and not the pixels.
  for (int i = 0; i < 300; ++i) l.wind_plot();  // 15 s, past the 10 s life at rest
  EXPECT_GT(before, 0);
  EXPECT_EQ(l.drops_drawn, 0);
}

TEST_F(WindshieldFrame, IceFrostsTheWholeWindowFullyFromHalf)
{
  ligt_class l;
  // Draws one frame at the given ice and returns the red of the centre pixel. Ice whitens the dark
  // background, so a higher value means thicker frost.
  const auto frame_with_ice = [&](float ice) {
    glClear(GL_COLOR_BUFFER_BIT);
    flt[0].window_ice = ice;
    l.wind_plot();
    std::array<unsigned char, 4> corner{}, centre{};
    glReadPixels(2, 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, corner.data());
    glReadPixels(160, 120, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, centre.data());
    EXPECT_EQ(corner, centre) << "one picture over the whole window";
    return static_cast<int>(centre[0]);
  };
  // The three declarations run from left to right, so the frames are drawn in order of growing
  // ice.
  const int clear = frame_with_ice(0.0f), light = frame_with_ice(0.02f), half = frame_with_ice(0.5f);
  EXPECT_GT(light, clear);
  EXPECT_GT(half, light);
  EXPECT_EQ(frame_with_ice(2.0f), half) << "full from 0.5 on";
}

}  // namespace

namespace {

class RainFrame : public gl_probed_test {
 protected:
  void SetUp() override
  {
    gl_probed_test::SetUp();
    if (!gl) return;
    // The old context is destroyed before the new one is made; assigning directly would have both
    // alive for a moment.
    gl.reset();
    gl = std::make_unique<gl_test_context>(320, 240);
    OGL_state_reset_for_tests();
    TEX_reset_bind();
    glEnableClientState(GL_VERTEX_ARRAY);
    saved_ = app_path;
    app_path = std::string(ZV_INSTALL_DIR) + "/";
    zoom = zoom_class{};
    colr = colr_class{};
    xtim.frame_period = 0.05f;
    xtim.sim_speed = 1.0f;
    glViewport(0, 0, 320, 240);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The half width 0.577 at distance 1 is the tangent of 30 degrees, giving a 60 degree view
    // across; 0.433 is three quarters of it, to match 320 by 240.
    glFrustum(-0.577, 0.577, -0.433, 0.433, 1.0, 1000.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
  }
  void TearDown() override
  {
    // Without a context SetUp returned before saving the path, and restoring then would overwrite
    // it with an empty string.
    if (gl) app_path = saved_;
    gl_probed_test::TearDown();
  }
  int lit_pixels()
  {
    std::vector<unsigned char> px(320 * 240 * 4);
    glReadPixels(0, 0, 320, 240, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    if (const char* shot = std::getenv("ZV_SHOT")) {
      test_image img(320, 240, 4);
      for (int y = 0; y < 240; ++y) std::copy_n(&px[std::size_t(239 - y) * 320 * 4], 320 * 4, img.at(0, y));
      write_test_png(shot, img);
    }
    int n = 0;
    for (std::size_t i = 0; i < px.size(); i += 4)
      if (px[i] > 25) ++n;
    return n;
  }
  std::string saved_;
};

TEST_F(RainFrame, RainFallsAsStreaksAheadOfTheCamera)
{
  if (glExt.glsl_avail == 0) GTEST_SKIP() << "no shaders";
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // The dry call comes first and must leave the buffer black, so the rain can be drawn into it
  // without another clear.
  ligt_class::rain_draw(0.0f, 0.0f, 0.0f);
  EXPECT_EQ(ligt_class::streak_draws, 0);
  EXPECT_EQ(lit_pixels(), 0) << "dry air draws nothing";
  ligt_class::rain_draw(1.0f, 0.0f, 0.0f);
  EXPECT_EQ(ligt_class::streak_draws, 81) << "3 layers of 3 x 3 x 3 cells";
  const int rain = lit_pixels();
  EXPECT_GT(rain, 300) << "streaks all over the view";
  EXPECT_LT(rain, 320 * 240 / 2) << "lines, not a wash";
}

}  // namespace
