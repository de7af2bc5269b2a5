// The world frame's frustum and one forward world pass drawn under Mesa and
// read back: sky above the horizon, sea below, the view's offsets obeyed,
// and the pass leaving the shared state as it found it.
#include "support/clear_day_sky.h"
#include "support/gl_2d_fixture.h"

#include <cmath>
#include <cstdlib>

#include "plugins/zvpm_render_phase.h"
#include "fm/flt.h"
#include "shaders/shader_state.h"
#include "sky/sky_colors.h"
#include "veh/veh.h"
#include "views/zoom.h"
#include "world/world_pass.h"
#include "world/world_scene_frustum.h"

TEST(world_frustum, VerticalFieldOfViewFollowsTheWindowShape)
{
  struct {
    double h_fov;
    int w, h;
    double v_fov;
  } cases[] = {
      {90.0, 100, 100, 90.0},
      {90.0, 200, 100, 2.0 * std::atan(0.5) * 57.295776},
      {60.0, 100, 200, 2.0 * std::atan(2.0 * std::tan(30.0 * 0.017453294)) * 57.295776},
  };
  for (const auto& c : cases) EXPECT_NEAR(world_vertical_fov(c.h_fov, c.w, c.h), c.v_fov, 1e-4) << c.w << "x" << c.h;
}

TEST(world_frustum, ExtentsFollowTheViewCentre)
{
  const double t = std::tan(0.25 * 3.1415927);  // 90 degrees
  const world_frustum_extents middle = world_frustum_for(90.0, 90.0, 50.0, 100);
  EXPECT_NEAR(middle.left, -t, 1e-6);
  EXPECT_NEAR(middle.right, t, 1e-6);
  EXPECT_NEAR(middle.bottom, -t, 1e-6);
  EXPECT_NEAR(middle.top, t, 1e-6);
  // A view centre a quarter up the window: a quarter of the height below it.
  const world_frustum_extents low = world_frustum_for(90.0, 90.0, 25.0, 100);
  EXPECT_NEAR(low.bottom, -0.5 * t, 1e-6);
  EXPECT_NEAR(low.top, 1.5 * t, 1e-6);
}

class world_pass_drawing : public gl_2d_test {
 protected:
  void SetUp() override
  {
    open(width, height);
    if (!gl) return;
    // The user's aircraft slot, empty: the scene asks for it.
    veh.assign(1, veh_class{});
    flt.assign(1, flt_class{});
    skyc = skyc_class{};
    clear_day_sky();
    zoom = zoom_class{};
    zoom.cam_y = 100.0;  // 100 m over the sea, looking level
    // As the simulator draws: clockwise fronts, back faces culled.
    glFrontFace(GL_CW);
    glEnable(GL_CULL_FACE);
    const world_frustum_extents e =
        world_frustum_for(60.0, world_vertical_fov(60.0, width, height), 0.5 * height, height);
    wins.frustum_left = e.left;
    wins.frustum_right = e.right;
    wins.frustum_bottom = e.bottom;
    wins.frustum_top = e.top;
  }
  void TearDown() override
  {
    skyc = skyc_class{};
    zoom = zoom_class{};
    veh.clear();
    flt.clear();
    gl_2d_test::TearDown();
  }

  // Open sea, as the pass draws it near the camera, within rounding.
  bool is_sea(int x, int y) const
  {
    const auto p = gl->pixel(x, y);
    return std::abs(p[0] - 26) <= 3 && std::abs(p[1] - 61) <= 3 && std::abs(p[2] - 97) <= 3;
  }
  // Sky: bright and blue.
  bool is_sky(int x, int y) const
  {
    const auto p = gl->pixel(x, y);
    return p[2] > 150 && p[2] > p[0];
  }

  static constexpr int width = 160;
  static constexpr int height = 120;
};

TEST_F(world_pass_drawing, SkyAboveTheHorizonAndSeaBelow)
{
  WORLD_scene_per_render(0, 0.0f, 0.0f);
  for (int x : {5, width / 2, width - 5}) {
    EXPECT_TRUE(is_sky(x, height - 5)) << x;
    EXPECT_TRUE(is_sky(x, height / 2 + 10)) << x;
    EXPECT_TRUE(is_sea(x, 5)) << x;
  }
  // Higher in the sky is a deeper blue than the haze at the horizon.
  EXPECT_LT(gl->pixel(width / 2, height - 2)[0], gl->pixel(width / 2, height / 2 + 2)[0]);
}

TEST_F(world_pass_drawing, PitchOffsetTurnsThePassCamera)
{
  WORLD_scene_per_render(0, 0.0f, -60.0f);
  EXPECT_TRUE(is_sea(width / 2, height - 5));
  WORLD_scene_per_render(0, 0.0f, 60.0f);
  EXPECT_TRUE(is_sky(width / 2, 5));
}

TEST_F(world_pass_drawing, LeavesTheSharedStateAsItFoundIt)
{
  g_shader_state.fog_mode = 2;
  g_shader_state.lighting_mode = 0;
  skyc.far_clip = 1234.0f;
  WORLD_scene_per_render(0, 0.0f, 0.0f);
  EXPECT_EQ(g_shader_state.fog_mode, 2);
  EXPECT_EQ(g_shader_state.lighting_mode, 0);
  EXPECT_EQ(skyc.far_clip, 1234.0f);
  EXPECT_EQ(plugin_render_phase, -1);
}
