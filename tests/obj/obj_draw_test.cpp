// Placed objects drawn through the command interpreter and read back:
// textures, animation from data references, levels of detail by
// distance, culling, and buffers drawing what memory drew.
#include "obj/obj_draw.h"

#include <gtest/gtest.h>

#include "obj/obj_vbo.h"
#include "obj_gl_fixture.h"

namespace {

using obj_draw = obj_gl_test;

// A point near the door's free edge, a wall point beside it and a point
// left of the shed.
struct probe_points {
  float door[3] = {0.35f, 1.0f, 2.02f};
  float wall[3] = {1.3f, 1.0f, 2.0f};
  float outside[3] = {-3.5f, 1.0f, 2.0f};
};

TEST_F(obj_draw, TheShedIsTexturedWithItsDoorPosedAndHiddenByItsDataReferences)
{
  obj_mod_struct* shed = load_shed();
  ASSERT_NE(shed, nullptr);
  OBJ_build_vbos(&shed, 1);
  const probe_points p;
  struct pose_case {
    float angle, hidden;
    rgb door;
    const char* what;
  };
  const pose_case cases[] = {
      {0.0f, 0.0f, shed_door, "shut"},
      {1.0f, 0.0f, shed_wall, "swung out 90 degrees: edge-on, the wall shows"},
      {0.5f, 0.0f, shed_wall, "half open: its free edge has swung away"},
      {0.0f, 1.0f, shed_wall, "hidden"},
      {0.0f, 0.5f, shed_door, "hidden only at exactly 1"},
  };
  for (const pose_case& c : cases) {
    door_angle = c.angle;
    door_hidden = c.hidden;
    clear();
    ASSERT_EQ(plot_obj(shed, nullptr, 0, 0, 0, 0, 0, 0, 0.0f, 0.0f, &cam), 1) << c.what;
    EXPECT_COLOUR(seen_at(p.door[0], p.door[1], p.door[2]), c.door) << c.what;
    EXPECT_COLOUR(seen_at(p.wall[0], p.wall[1], p.wall[2]), shed_wall) << c.what;
    EXPECT_COLOUR(seen_at(p.outside[0], p.outside[1], p.outside[2]), background) << c.what;
  }
  // From the front left, the door half open.
  door_angle = 0.5f;
  door_hidden = 0.0f;
  look_at(-8.0f, 4.0f, 11.0f);
  clear();
  plot_obj(shed, nullptr, 0, 0, 0, 0, 0, 0, 0.0f, 0.0f, &cam);
  maybe_screenshot();
}

TEST_F(obj_draw, TheLevelFollowsTheDistanceAndNothingIsDrawnBeyondTheLast)
{
  obj_mod_struct* shed = load_shed();
  ASSERT_NE(shed, nullptr);
  struct lod_case {
    float dist;
    int drawn;
    rgb centre;
  };
  // The placement point is 1.5 m below the eye line: its distance is a
  // little more than the eye's distance from the door.
  const lod_case cases[] = {{15.0f, 1, shed_door}, {19.0f, 1, shed_door}, {25.0f, 1, shed_far},
                            {38.0f, 1, shed_far},  {45.0f, 0, background}};
  for (const lod_case& c : cases) {
    look_from(c.dist);
    clear();
    obj_num_objs.value = 0.0f;
    EXPECT_EQ(plot_obj(shed, nullptr, 0, 0, 0, 0, 0, 0, 0.0f, 0.0f, &cam), c.drawn) << c.dist;
    EXPECT_EQ(obj_num_objs.value, static_cast<float>(c.drawn)) << c.dist;
    EXPECT_COLOUR(seen_at(0.0f, 1.5f, 2.0f), c.centre) << c.dist;
  }
}

TEST_F(obj_draw, AGivenLevelIsDrawnAtAnyDistanceAndAnObjectOutOfViewIsCulled)
{
  obj_mod_struct* shed = load_shed();
  ASSERT_NE(shed, nullptr);
  look_from(15.0f);
  clear();
  EXPECT_EQ(plot_obj(shed, shed->lods->next, 0, 0, 0, 0, 0, 0, 0.0f, 0.0f, &cam), 1);
  EXPECT_COLOUR(seen_at(0.0f, 1.5f, 2.0f), shed_far);

  clear();
  obj_num_objs.value = 0.0f;
  EXPECT_EQ(plot_obj(shed, nullptr, 0, 0, 40.0f, 0, 0, 0, 0.0f, 0.0f, &cam), 0) << "behind the camera";
  EXPECT_EQ(plot_obj(shed, nullptr, 60.0f, 0, 0, 0, 0, 0, 0.0f, 0.0f, &cam), 0) << "far off to the side";
  EXPECT_EQ(obj_num_objs.value, 0.0f);
}

TEST_F(obj_draw, TheInterpreterCountsItsDrawsAndTriangles)
{
  obj_mod_struct* shed = load_shed();
  ASSERT_NE(shed, nullptr);
  for (UTL_stat* s : {&obj_num_tris, &obj_num_batches, &obj_num_cmds}) s->value = 0.0f;
  clear();
  plot_obj(shed, nullptr, 0, 0, 0, 0, 0, 0, 0.0f, 0.0f, &cam);
  EXPECT_EQ(obj_num_tris.value, 10.0f);
  EXPECT_EQ(obj_num_batches.value, 2.0f);
  EXPECT_EQ(obj_num_cmds.value, static_cast<float>(shed->lods->cmds.size()));
}

TEST_F(obj_draw, ObjectsInALoopTakeTheCallersStateAndTurnWithTheirHeading)
{
  obj_mod_struct* shed = load_shed();
  ASSERT_NE(shed, nullptr);
  OBJ_build_vbos(&shed, 1);
  clear();
  set_obj_common_state(shed, 0.0f);
  // Turned 180 degrees the shed shows its open back: every face turns
  // away and is culled.
  plot_obj_inloop(shed, shed->lods, 0, 0, 0, 180.0f, 0, 0, 0.0f, &cam, 1.0f);
  reset_obj_common_state(1);
  EXPECT_COLOUR(seen_at(0.0f, 1.0f, 2.02f), background);
  EXPECT_COLOUR(seen_at(1.3f, 1.0f, 2.0f), background);

  clear();
  set_obj_common_state(shed, 0.0f);
  plot_obj_inloop(shed, shed->lods, 0, 0, 0, 0.0f, 0, 0, 0.0f, &cam, 1.0f);
  reset_obj_common_state(1);
  EXPECT_COLOUR(seen_at(0.0f, 1.0f, 2.02f), shed_door);
}

TEST_F(obj_draw, ADisabledRangeIsNotDrawnUntilDrawingIsEnabledAgain)
{
  obj_mod_struct* shed = load_shed("shed_disabled.obj", "ATTR_draw_disable\n");
  ASSERT_NE(shed, nullptr);
  clear();
  plot_obj(shed, nullptr, 0, 0, 0, 0, 0, 0, 0.0f, 0.0f, &cam);
  EXPECT_COLOUR(seen_at(1.3f, 1.0f, 2.0f), background);
  EXPECT_COLOUR(seen_at(0.0f, 1.0f, 2.02f), background) << "hide and show do not override it";
}

TEST_F(obj_draw, OpaqueModeDrawsBackFacesToo)
{
  obj_mod_struct* shed = load_shed();
  ASSERT_NE(shed, nullptr);
  struct opaque_case {
    int opaque;
    rgb inside;
  };
  // Turned round, the shed's open back shows the inside of its front wall.
  for (const opaque_case& c : {opaque_case{0, background}, opaque_case{1, shed_wall}}) {
    set_obj_opaque_mode(c.opaque);
    clear();
    plot_obj(shed, nullptr, 0, 0, 0, 180.0f, 0, 0, 0.0f, 0.0f, &cam);
    EXPECT_COLOUR(seen_at(1.3f, 1.0f, -2.0f), c.inside) << "opaque mode " << c.opaque;
  }
  set_obj_opaque_mode(0);
}

}  // namespace
