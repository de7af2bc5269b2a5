// The solid and blended scene content of a pass: what each pass draws, in
// which order, around which plug-in phases, and which aircraft.
#include <gtest/gtest.h>

#include <cstdlib>

#include "render/reno.h"
#include "sim/stuf.h"
#include "sim/xtim.h"
#include "sky/puff.h"
#include "tex/tman.h"
#include "utl/geoid.h"
#include "world/colr.h"
#include "world/yter.h"
#include "support/gl_2d_fixture.h"
#include "world/scene_content.h"
#include "world/scene_recorder.h"

namespace {

using lines = std::vector<std::string>;

class scene_content : public gl_2d_test {
 protected:
  void SetUp() override { open(64, 64); }
  void TearDown() override
  {
    reno.draw_reflect_water05 = saved_detail_;
    gl_2d_test::TearDown();
  }
  static void reflection_detail(int level) { reno.draw_reflect_water05 = level; }

  lines solid(rendering_pass pass)
  {
    return scene_recorder::record([&] { OGL_scenery_per_dome_3d_solid(&rec.cam, pass); });
  }
  lines blend(rendering_pass pass)
  {
    return scene_recorder::record([&] { OGL_scenery_per_dome_3d_blend(&rec.cam, 1, 2, 3, 4, 5, 6, pass); });
  }

  scene_recorder rec;

 private:
  int saved_detail_ = reno.draw_reflect_water05;
};

TEST_F(scene_content, MainPassDrawsObjectsThenAircraftSolidThenBlended)
{
  if (!gl) return;
  // The camera is 200 m from the user's aircraft: it is seen from outside,
  // so both aircraft take the outside options (16 | 5).
  EXPECT_EQ(solid(0), (lines{"hook 8", "craters", "boats", "animals", "net objects", "lites", "hook 9", "hook 10",
                             "wpns 1 1", "plane 0 4 21", "plane 1 4 21", "hook 11"}));
  EXPECT_EQ(hack_we_drew_p0_in_dome, 1);
  EXPECT_EQ(blend(0), (lines{"clouds", "explosions", "chaff", "puffs", "lightning", "plane 0 4 2", "plane 1 4 2",
                             "hook 11", "glares"}));
}

// What the reflection, shadow and switched-off passes leave out.
TEST_F(scene_content, PassKindsSkipTheirGroups)
{
  if (!gl) return;
  struct pass_case {
    const char* name;
    rendering_pass pass;
    int detail;
    float kill;
    lines solid, blend;
  };
  const pass_case cases[] = {
      {"reflection, detail 0", 1, 0, 0.0f, {"hook 9", "hook 11"}, {"hook 11"}},
      {"reflection, detail 1: aircraft and effects, no objects",
       1,
       1,
       0.0f,
       {"hook 9", "hook 10", "wpns 1 1", "plane 0 4 21", "plane 1 4 21", "hook 11"},
       {"clouds", "explosions", "chaff", "puffs", "lightning", "plane 0 4 2", "plane 1 4 2", "hook 11", "glares"}},
      {"reflection, detail 2: objects too",
       1,
       2,
       0.0f,
       {"hook 8", "craters", "boats", "animals", "net objects", "lites", "hook 9", "hook 10", "wpns 1 1",
        "plane 0 4 21", "plane 1 4 21", "hook 11"},
       {"clouds", "explosions", "chaff", "puffs", "lightning", "plane 0 4 2", "plane 1 4 2", "hook 11", "glares"}},
      // The shadow pass keeps the last world pass's decision (0 here: the
      // user's aircraft is the cockpit passes' to draw).
      {"shadows",
       3,
       0,
       0.0f,
       {"hook 8", "boats", "animals", "net objects", "hook 9", "hook 10", "wpns 1 0", "plane 0 4 16", "plane 1 4 21",
        "hook 11"},
       {"plane 1 4 2", "hook 11"}},
      {"no aircraft",
       0,
       0,
       1.0f,
       {"hook 8", "craters", "boats", "animals", "net objects", "lites", "hook 9", "hook 10", "hook 11"},
       {"clouds", "explosions", "chaff", "puffs", "lightning", "hook 11", "glares"}},
  };
  for (const pass_case& c : cases) {
    SCOPED_TRACE(c.name);
    reflection_detail(c.detail);
    kill_planes.value = c.kill;
    hack_we_drew_p0_in_dome = 0;
    EXPECT_EQ(solid(c.pass), c.solid);
    if (c.pass == 3) {
      EXPECT_EQ(hack_we_drew_p0_in_dome, 0);
    }
    EXPECT_EQ(blend(c.pass), c.blend);
  }
}

TEST_F(scene_content, PluginPhasesThatAnswerZeroSkipTheirGroupOnly)
{
  if (!gl) return;
  scene_recorder::hook_answers = {{8, 0}, {10, 0}};
  EXPECT_EQ(solid(0), (lines{"hook 8", "hook 9", "hook 10", "hook 11"}));
}

// Whether the user's aircraft is left to the cockpit passes: only in an
// inside view with the camera within its bounding sphere and near clip.
TEST_F(scene_content, CameraInsideTheUsersAircraftLeavesItToTheCockpit)
{
  if (!gl) return;
  struct view_case {
    int view_mode;
    double user_z;  // the camera is at the origin; sphere radius 10, near clip 1
    int drawn_outside;
  };
  const view_case cases[] = {{0, -5.0, 0}, {0, -10.5, 0}, {0, -11.5, 1}, {17, -5.0, 1}, {14, -5.0, 0}};
  for (const view_case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "view " << c.view_mode << " at " << c.user_z);
    zoom.view_type = c.view_mode;
    flt[0].local_z = c.user_z;
    const lines drawn = solid(0);
    EXPECT_EQ(hack_we_drew_p0_in_dome, c.drawn_outside);
    const std::string user = c.drawn_outside ? "plane 0 4 21" : "plane 0 4 16";
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), user), drawn.end());
    const lines blended = blend(0);
    EXPECT_EQ(std::find(blended.begin(), blended.end(), "plane 0 4 2") != blended.end(), c.drawn_outside == 1);
  }
}

TEST_F(scene_content, AircraftOutOfViewOrTooSmallAreNotDrawn)
{
  if (!gl) return;
  struct cull_case {
    const char* name;
    double x, z;
    bool drawn;
  };
  // The frustum is 90 degrees wide; an aircraft of radius 10 shows out to
  // 500 x 10 m.
  const cull_case cases[] = {
      {"ahead", 0, -200, true},          {"just behind the camera", 0, 50, true},
      {"far behind", 0, 500, false},     {"beside the view, within 100 m", 250, -200, true},
      {"well beside the view", 400, -200, false}, {"beyond 5000 m", 0, -5100, false},
  };
  for (const cull_case& c : cases) {
    SCOPED_TRACE(c.name);
    flt[1].local_x = c.x;
    flt[1].local_z = c.z;
    const lines drawn = solid(0);
    EXPECT_EQ(std::find(drawn.begin(), drawn.end(), "plane 1 4 21") != drawn.end(), c.drawn);
  }
}

TEST_F(scene_content, SlotsWithoutADriverAreNotConsidered)
{
  if (!gl) return;
  flt[1].update_type = 0;
  EXPECT_EQ(blend(0), (lines{"clouds", "explosions", "chaff", "puffs", "lightning", "hook 11", "glares"}));
  zoom.show_path = 1;
  hack_we_drew_p0_in_dome = 1;
  flt[1].update_type = 2;
  EXPECT_EQ(blend(0), (lines{"clouds", "explosions", "chaff", "puffs", "lightning", "plane 0 4 2", "plane 1 4 2",
                             "hook 11", "path 0", "path 1", "glares"}));
}

// The approach hoops come last, after the glares, for a design that has
// them: always in the forward-with-HUD view, in the forward panel view only
// while the HUD is on, never in the shadow pass.
TEST_F(scene_content, HoopsFollowTheGlaresWhereTheHudShowsThem)
{
  if (!gl) return;
  flt[1].update_type = 0;
  struct hoop_case {
    const char* name;
    int design, view, hud_on, pass;
    bool drawn;
  };
  const hoop_case cases[] = {
      {"HUD view, HUD off", 1, 12, 0, 0, true}, {"panel view, HUD on", 1, 0, 1, 0, true},
      {"panel view, HUD off", 1, 0, 0, 0, false}, {"outside view", 1, 5, 1, 0, false},
      {"no hoops in the design", 0, 12, 1, 0, false}, {"shadow pass", 1, 12, 1, 3, false},
  };
  for (const hoop_case& c : cases) {
    SCOPED_TRACE(c.name);
    veh[0].acf_hoops_hud_EQ = c.design;
    zoom.view_type = c.view;
    flt[0].HUD_on = c.hud_on;
    const lines drawn = blend(c.pass);
    EXPECT_EQ(!drawn.empty() && drawn.back() == "hoops", c.drawn);
  }
}

// The slung load is drawn in every pass whose object group runs, the
// shadow pass included; here unlit, so it shows in its colour.
TEST_F(scene_content, SlungLoadIsACubeAtTheLoadPoint)
{
  if (!gl) return;
  colr.slots[0][0] = 1.0f;  // the load's colour: red
  colr.slots[0][1] = colr.slots[0][2] = 0.0f;
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glFrustum(-1, 1, -1, 1, 1, 100);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  veh[0].acf_jett_is_slung = 1;
  flt[0].ett_size = 4.0f;
  ren.slung_load_xyz[2] = -10.0f;  // 2 m half edge at 10 m: a fifth of the view

  const std::pair<float, int> cases[] = {{0.0f, 0}, {50.0f, 1}};  // jettisonable mass, kg
  for (const auto& [mass, drawn] : cases) {
    SCOPED_TRACE(mass);
    flt[0].m_jettison = mass;
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    solid(3);
    glFinish();
    const box b = red_box();
    EXPECT_EQ(b.count > 0, drawn == 1);
    if (drawn) {
      // The near face spans x and y from -2 to 2 at 8 m: 32 +- 8 pixels.
      EXPECT_NEAR(b.x0, 24, 1);
      EXPECT_NEAR(b.x1, 39, 1);
      EXPECT_NEAR(b.y0, 24, 1);
      EXPECT_NEAR(b.y1, 39, 1);
    }
  }
  ren = ren_record{};
}

// The forest fire stands its flames on the burning points, turned to the
// camera, only in warm dry air and never in the shadow pass; the points
// spread downwind of point 0 over the terrain, and a burning point smokes.
TEST_F(scene_content, ForestFireFlamesStandOnTheirBurningPointsAndSmoke)
{
  if (!gl) return;
  glMatrixMode(GL_PROJECTION);
  glLoadMatrixf(rec.cam.projection);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  auto* px = static_cast<unsigned char*>(std::calloc(4 * 4, 4));
  for (int i = 0; i < 16; ++i) px[4 * i] = px[4 * i + 3] = 255;  // a red flame picture
  tman.load_texture_mem_idx(1053, 0x100202, px, 4, 4, "fire");
  colr.col_assign(61, 1.0f, 1.0f, 1.0f);
  stuf = stuf_record{};
  stuf.fire_found = 1;
  stuf.fire_on[0] = 1;
  stuf.fire_pts[0][2] = -300.0f;
  flt[0].wxr.wind_direction_degt[0] = 0.0f;
  flt[0].precip_ratio = 0.0f;
  const float ground = yter.ret_ter_y_hs(0.0, -300.0, 4);

  struct fire_case {
    float temp_c;
    rendering_pass pass;
    bool drawn;
  } cases[] = {{25.0f, 0, true}, {25.0f, 3, false}, {10.0f, 0, false}};
  for (const fire_case& c : cases) {
    flt[0].temperature_ambient_c = c.temp_c;
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    blend(c.pass);
    glFinish();
    const box b = red_box();
    ASSERT_EQ(b.count > 0, c.drawn) << c.temp_c << " " << c.pass;
    if (!c.drawn) continue;
    // 70 m wide and 52.5 m tall at 300 m: 7.5 by 5.6 pixels over the point.
    const float per_m = 32.0f / 300.0f, base = 32.0f + ground * per_m;
    EXPECT_NEAR(b.x0, 32.0f - 35.0f * per_m, 1.0f);
    EXPECT_NEAR(b.x1, 32.0f + 35.0f * per_m, 1.0f);
    EXPECT_NEAR(b.y0, base, 1.0f);
    EXPECT_NEAR(b.y1, base + 52.5f * per_m, 1.0f);
  }

  // With the wind from the north the points spread east of point 0.
  const float base_len[] = {0, 50, 150, 200, 250, 300, 350, 400, 450};
  for (int i = 1; i <= 8; ++i) {
    EXPECT_NEAR(stuf.fire_pts[i][0], base_len[i], 40.0f) << i;
    EXPECT_NEAR(stuf.fire_pts[i][2], -300.0f, 40.0f) << i;
  }
  EXPECT_EQ(stuf.fire_pts[9][0], stuf.fire_pts[0][0]);
  EXPECT_EQ(stuf.fire_pts[9][2], stuf.fire_pts[0][2]);

  // Every point burning, in a tenth-of-a-second frame: one smoke puff.
  puff.puff_clear();
  geoid.x_min = geoid.z_min = -10000.0f;
  geoid.x_max = geoid.z_max = 10000.0f;
  xtim.sim_speed = 1.0f;
  for (int& on : stuf.fire_on) on = 1;
  flt[0].temperature_ambient_c = 25.0f;
  xtim.sim_tick[tick_0_1s] = 1;
  blend(0);
  EXPECT_EQ(puff.live_count.load(), 1);
  xtim.sim_tick[tick_0_1s] = 0;
  blend(0);
  EXPECT_EQ(puff.live_count.load(), 1);
  puff.puff_clear();
  stuf = stuf_record{};
  flt[0].wxr = wxr_envelope_class{};
}

}  // namespace
