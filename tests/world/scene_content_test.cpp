// The solid and blended scene content of a pass: what each pass draws, in
// which order, around which plug-in phases, and which aircraft.
#include <gtest/gtest.h>

#include "render/reno.h"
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

}  // namespace
