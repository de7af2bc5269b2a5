// Key tables and animation inputs: the values every object walker poses
// its animations with.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "cmnd/cmnd.h"
#include "obj/obj_anim_eval.h"
#include "support/zvpm_manager.h"

namespace {

TEST(ObjAnimEval, KeyTablesInterpolateAndExtendPastTheirEnds)
{
  const std::vector<obj_key_frame> one{{5.0, 7.0}};
  const std::vector<obj_key_frame> two{{0.0, 0.0}, {1.0, 90.0}};
  const std::vector<obj_key_frame> four{{0.0, 0.0}, {1.0, 10.0}, {2.0, 30.0}, {4.0, 70.0}};
  // Two keys share input 1.0; the case that hits it exactly expects the first one's output, 10.
  const std::vector<obj_key_frame> step{{0.0, 0.0}, {1.0, 10.0}, {1.0, 20.0}, {2.0, 20.0}};
  struct key_case {
    const std::vector<obj_key_frame>* keys;
    double value;
    double expected;
  };
  // Past either end the nearest segment is carried on: for four, the last one rises 20 per unit,
  // so 5.0 gives 70 + 20 = 90, and the first rises 10, so -1.0 gives -10. A single key has no
  // slope and gives its 7 even at -100.
  const key_case cases[] = {
      {&one, -100.0, 7.0},  {&two, 0.5, 45.0},   {&two, 2.0, 180.0}, {&two, -1.0, -90.0},
      {&four, 1.0, 10.0},   {&four, 1.5, 20.0},  {&four, 3.0, 50.0}, {&four, 5.0, 90.0},
      {&four, -1.0, -10.0}, {&step, 1.0, 10.0},  {&step, 0.5, 5.0},
  };
  for (const key_case& c : cases)
    EXPECT_DOUBLE_EQ(obj_anim_key_eval(*c.keys, c.value), c.expected) << "at " << c.value;
  EXPECT_EQ(obj_anim_key_eval({}, 3.0), 0.0);
  // Two keys at one input: the mean of their outputs, never a division by 0.
  EXPECT_DOUBLE_EQ(obj_anim_key_eval({{1.0, 10.0}, {1.0, 20.0}}, 4.0), 15.0);
}

TEST(ObjAnimEval, InputsComeFromTheReferenceWrappedByTheLoop)
{
  const zvpm_manager_loaded manager;
  ASSERT_TRUE(manager.loaded());
  float value = 2.0f;
  scoped_dataref ref(register_float("test/anim/value", &value));

  obj_animation_struct anim;
  anim.dref = data_ref("test/anim/value");
  EXPECT_DOUBLE_EQ(obj_anim_value(anim), 2.0);
  // With loop at its default the value came through unchanged. A loop of 1 wraps 2.0 to 0, and
  // -0.25 up to 0.75 instead of leaving it negative.
  anim.loop = 1.0f;
  EXPECT_DOUBLE_EQ(obj_anim_value(anim), 0.0);
  value = -0.25f;
  EXPECT_DOUBLE_EQ(obj_anim_value(anim), 0.75);

  EXPECT_EQ(obj_anim_value(obj_animation_struct{}), 0.0);
}

TEST(ObjAnimEval, ACommandGivesOneOnlyWhileHeld)
{
  int32_t index = cmnd.get_cmnd_by_name("test/anim/held");
  // Index 0 means the name is unknown; a command that already exists is reused.
  if (index == 0) index = cmnd.add_cmd("test/anim/held", "Held by the test.");
  obj_animation_struct anim;
  // The CMND= prefix makes the reference stand for a command, whose index lands in dref.command.
  anim.dref = data_ref("CMND=test/anim/held");
  ASSERT_EQ(anim.dref.command, index);
  EXPECT_EQ(obj_anim_value(anim), 0.0);
  cmnd.begin_cmnd(index);
  EXPECT_EQ(obj_anim_value(anim), 1.0);
  cmnd.end_cmnd(index);
  EXPECT_EQ(obj_anim_value(anim), 0.0);
}

}  // namespace
