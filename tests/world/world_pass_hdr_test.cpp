// The world pass through the whole deferred chain on Mesa: the sky copied
// into the HDR picture, the sea through the G-buffer and the sun's
// lighting, tone mapped into the window.
#include "support/clear_day_sky.h"
#include "pass_targets_fixture.h"

#include <filesystem>

#include "fm/flt.h"
#include "support/repo_install.h"
#include "veh/veh.h"
#include "world/world_pass.h"
#include "world/world_scene_frustum.h"

namespace {

class world_pass_hdr : public pass_targets_test {
 protected:
  void SetUp() override
  {
    pass_targets_test::SetUp();
    // The base set-up can leave gl null; nothing below can run then, and the test skips itself.
    if (!gl) return;
    for (const auto& e : std::filesystem::directory_iterator(repo_install() / "Resources/shaders"))
      write_shader(e.path().filename().string(), read_install_shader(e.path().filename().c_str()));
    veh.assign(1, veh_class{});
    flt.assign(1, flt_class{});
    skyc = skyc_class{};
    clear_day_sky();
    zoom = zoom_class{};
    zoom.cam_y = 100.0;
    glFrontFace(GL_CW);
    glEnable(GL_CULL_FACE);
    const int w = gl->width(), h = gl->height();
    // A view centre at half the window height makes the frustum symmetric, with a level camera's
    // horizon in mid-window, so the test can look for sky near the top and sea near the bottom.
    const world_frustum_extents e = world_frustum_for(60.0, world_vertical_fov(60.0, w, h), 0.5 * h, h);
    wins.frustum_left = e.left;
    wins.frustum_right = e.right;
    wins.frustum_bottom = e.bottom;
    wins.frustum_top = e.top;
    wins.log_l = wins.log_b = 0;
    wins.log_r = static_cast<float>(w);
    wins.log_t = static_cast<float>(h);
  }
  void TearDown() override
  {
    skyc = skyc_class{};
    zoom = zoom_class{};
    veh.clear();
    flt.clear();
    pass_targets_test::TearDown();
  }
};

}  // namespace

TEST_F(world_pass_hdr, SkyAboveTheSeaThroughTheDeferredChain)
{
  if (!gl) GTEST_SKIP();
  ASSERT_TRUE(REN_use_HDR(0));
  // Red marks what the pass fails to paint: a leftover pixel reads 255, 0, 0, and the checks for
  // more blue than red fail on it.
  glClearColor(1, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  WORLD_scene_per_render(0, 0.0f, 0.0f);
  // With no framebuffer object left bound, the pixels read next are the window's own, after tone
  // mapping.
  EXPECT_EQ(OGL_framebuffer::mObjNow, nullptr);
  const int w = gl->width(), h = gl->height();
  // Rows count from the bottom, so h - 3 is sky and 3 is sea.
  const auto sky = gl->pixel(w / 2, h - 3);
  const auto sea = gl->pixel(w / 2, 3);
  EXPECT_GT(sky[2], 120) << "sky: " << int(sky[0]) << "," << int(sky[1]) << "," << int(sky[2]);
  EXPECT_GT(sky[2], sky[0]);
  EXPECT_GT(sea[2], sea[0]) << "sea: " << int(sea[0]) << "," << int(sea[1]) << "," << int(sea[2]);
  EXPECT_LT(int(sea[0]) + sea[1] + sea[2], int(sky[0]) + sky[1] + sky[2]) << "the sea darker than the sky";
  EXPECT_TRUE(alerts.alerts().empty());
}
