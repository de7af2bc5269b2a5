// The planet in a forward world pass, seen from high above the local
// region: past the scenery's edge the ground is the planet's own picture,
// and at the top of the view its limb meets the sky.
#include "support/clear_day_sky.h"
#include "support/gl_2d_fixture.h"

#include <GL/gl.h>

#include <cmath>
#include <string>
#include <vector>

#include "fm/flt.h"
#include "shell/shared_constants.h"
#include "tex/png_write.h"
#include "tex/tman.h"
#include "utl/geoid.h"
#include "windows/plan_stats.h"
#include "veh/veh.h"
#include "views/zoom.h"
#include "world/world_pass.h"
#include "world/world_scene_frustum.h"

namespace {

constexpr int width = 240;
constexpr int height = 180;
constexpr double earth_radius = 6378145.0;

class world_planet : public gl_2d_test {
 protected:
  void SetUp() override
  {
    open(width, height);
    if (!gl) return;
    veh.assign(1, veh_class{});
    flt.assign(1, flt_class{});
    skyc = skyc_class{};
    clear_day_sky();
    geoid.planet = 0;
    geoid.radius = earth_radius;
    geoid.width = 3;
    geoid.height = 2;
    geoid.set_center(-122.5f, 47.5f);  // the region's corner at 124 W, 46 N
    app_path = std::string(ZV_INSTALL_DIR) + "/";
    tman.load_texture(tex_fail_quiet, 996, 1026, tex_load_now, bmp_path + "earth1.png");
    tman.load_texture(tex_fail_quiet, 997, 1026, tex_load_now, bmp_path + "earth2.png");
    // The driver's own capabilities, so the planet draws through the
    // shading language as it does in the program.
    ext_was = glExt;
    glExt.init_extensions();
    OGL_state_reset_for_tests();
    glEnableClientState(GL_VERTEX_ARRAY);  // as the window's start-up leaves it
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
    if (gl) glExt = ext_was;
    skyc = skyc_class{};
    zoom = zoom_class{};
    veh.clear();
    flt.clear();
    gl_2d_test::TearDown();
  }

  // The camera at a height over the region's centre, pitched down, with the
  // sky's distances as they are up there: the limb far away, the scenery
  // ending 100 km out.
  void fly_at(double height_m, float pitch)
  {
    zoom = zoom_class{};
    zoom.cam_y = height_m;
    zoom.cam_ele = height_m;
    zoom.cam_agl = height_m;
    zoom.cam_the = pitch;
    const double d = earth_radius + height_m;
    skyc.dis_to_limb = static_cast<float>(std::sqrt(d * d - earth_radius * earth_radius));
    skyc.near_fog_unlit = skyc.fog_start = 0.9f * skyc.dis_to_limb;
    skyc.far_fog_unlit = skyc.fog_end = skyc.fog_dist2 = skyc.far_fog_lit = 1.5f * skyc.dis_to_limb;
    skyc.far_dis_clip = skyc.far_clip = 2.0f * skyc.dis_to_limb;
    skyc.near_dis_clip = skyc.near_clip = static_cast<float>(0.1 * height_m);
    skyc.near_dis_dsf = skyc.scenery_fade_start = 75000.0f;
    skyc.far_dis_dsf = skyc.scenery_vis_limit = 100000.0f;
  }

  void save_png(const std::string& name) const
  {
    std::vector<unsigned char> px(static_cast<std::size_t>(width) * height * 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    TEX_image_desc desc{};
    desc.width = width;
    desc.height = height;
    desc.format = GL_RGBA;
    TEX_save_png(testing::TempDir() + name, desc, px.data());
  }

  bool is_sky(int x, int y) const
  {
    const auto p = gl->pixel(x, y);
    return p[2] > 150 && p[2] > p[0];
  }
  // The land of the planet's picture: green, where haze is grey and the
  // sky and the sea are blue.
  bool is_ground(int x, int y) const
  {
    const auto p = gl->pixel(x, y);
    return p[1] > p[0] + 15 && p[1] > p[2] + 15;
  }
  decltype(glExt) ext_was{};

  // Open sea as the world pass draws it where no scenery tile answers.
  bool is_sea_sphere(int x, int y) const
  {
    const auto p = gl->pixel(x, y);
    return std::abs(p[0] - 26) <= 3 && std::abs(p[1] - 61) <= 3 && std::abs(p[2] - 97) <= 3;
  }
};

TEST_F(world_planet, FromHighAboveThePlanetShowsUpToItsLimb)
{
  // Looking north from 400 km over the region: land below, the Pacific to
  // the west, the limb across the view and the sky above it.
  fly_at(400000.0, -25.0f);
  WORLD_scene_per_render(0, 0.0f, 0.0f);
  save_png("world_planet_orbit.png");
  EXPECT_TRUE(is_sky(width / 2, height - 5));
  int limb = -1;  // the lowest sky row in the middle column
  for (int y = 0; y < height && limb < 0; ++y)
    if (is_sky(width / 2, y)) limb = y;
  EXPECT_GT(limb, height / 2);
  EXPECT_LT(limb, height - 20);
  for (int y = 5; y < limb - 15; y += 10) EXPECT_TRUE(is_ground(width / 2, y)) << y;
  // Both layers draw the planet: each alone still shows it, and with both
  // switched off the view below the horizon is haze and sky.
  const struct {
    float kill_lo, kill_hi;
    bool ground;
  } cases[] = {{1, 0, true}, {0, 1, true}, {1, 1, false}};
  for (const auto& c : cases) {
    g_planet_kill_lo.value = c.kill_lo;
    g_planet_kill_hi.value = c.kill_hi;
    WORLD_scene_per_render(0, 0.0f, 0.0f);
    EXPECT_EQ(is_ground(width / 2, 20), c.ground) << c.kill_lo << " " << c.kill_hi;
  }
  g_planet_kill_lo.value = g_planet_kill_hi.value = 0.0f;
}

TEST_F(world_planet, TheSceneryCoversThePlanetAndThePlanetShowsBeyondIt)
{
  // Straight down from 200 km: the sea-level sphere that stands in for the
  // scenery out to 100 km fills the middle of the view, the planet the
  // corners outside it (land to the east, the coast to the west).
  fly_at(200000.0, -90.0f);
  WORLD_scene_per_render(0, 0.0f, 0.0f);
  save_png("world_planet_down.png");
  EXPECT_TRUE(is_sea_sphere(width / 2, height / 2));
  for (int x : {3, width - 4})
    for (int y : {3, height - 4}) EXPECT_FALSE(is_sea_sphere(x, y)) << x << "," << y;
  for (int y : {3, height - 4}) EXPECT_TRUE(is_ground(width - 4, y)) << y;
  EXPECT_GE(g_num_plots.value, 1.0f);
}

TEST_F(world_planet, MarsHasTheGlobeAloneAndTooCoarseAMeshDrawsNothing)
{
  fly_at(400000.0, -25.0f);
  geoid.planet = 1;
  WORLD_scene_per_render(0, 0.0f, 0.0f);
  EXPECT_EQ(g_num_passes.value, 1.0f);
  EXPECT_EQ(g_num_plots.value, 0.0f);  // no tile block
  EXPECT_TRUE(is_ground(width / 2, 20));

  // No subdivision at all: the call returns before it draws or counts.
  geoid.planet = 0;
  g_hires_planet_steps_per_reg.value = 0.0f;
  g_num_passes.value = -1.0f;
  WORLD_scene_per_render(0, 0.0f, 0.0f);
  EXPECT_EQ(g_num_passes.value, -1.0f);
  EXPECT_FALSE(is_ground(width / 2, 20));
  g_hires_planet_steps_per_reg.value = 100.0f;
}

TEST_F(world_planet, TheGlobeJoinsTheTilesOnlyPastNineHundredMiles)
{
  const struct {
    double height_m;
    float passes;
  } cases[] = {{30000.0, 1.0f}, {400000.0, 2.0f}};
  for (const auto& c : cases) {
    fly_at(c.height_m, -25.0f);
    WORLD_scene_per_render(0, 0.0f, 0.0f);
    EXPECT_EQ(g_num_passes.value, c.passes) << c.height_m;
  }
}

}  // namespace
