// The joystick and panel throttle levers: ranges, beta and reverse, and
// which propellers follow an engine's lever.
#include "levers_fixture.h"

#include "systems/levers_common.h"

namespace {

class throttle_levers : public lever_aircraft {};

struct joy_case {
  int reversers;
  float beta_below, revr_below, axis;
  float thro;
  int mode;
};

TEST_F(throttle_levers, JoystickAxisSplitsIntoNormalBetaAndReverse)
{
  v().acf_num_engn = v().acf_num_prop = 1;
  const joy_case cases[] = {
      {1, 0.2f, 0.1f, 0.6f, 0.5f, prop_mode_normal},
      {1, 0.2f, 0.1f, 0.15f, 0.0f, prop_mode_beta},
      {1, 0.2f, 0.1f, 0.05f, 0.5f, prop_mode_reverse},
      {1, 0.2f, 0.1f, 0.0f, 1.0f, prop_mode_reverse},
      {1, 0.2f, 0.1f, -0.3f, 1.0f, prop_mode_reverse},  // past the back stop
      {0, 0.2f, 0.1f, 0.05f, 0.0f, prop_mode_beta},      // no reversers: beta to the stop
      {1, 1.0f, 0.1f, 1.0f, 0.5f, prop_mode_normal},     // a normal range of no width
      {0, 0.0f, 0.0f, 1.4f, 1.0f, 7},                    // no ranges: the mode is left alone
      {0, 0.0f, 0.0f, -0.4f, 0.0f, 7},
  };
  for (const joy_case& c : cases) {
    SCOPED_TRACE(testing::Message() << "axis " << c.axis << " reversers " << c.reversers);
    v().acf_rev_thrust_EQ = c.reversers;
    v().acf_go_to_beta_below_thro = c.beta_below;
    v().acf_go_to_revr_below_thro = c.revr_below;
    engine(0).propmode = 7;
    f().set_thro_joy(0, c.axis);
    EXPECT_FLOAT_EQ(engine(0).thro, c.thro);
    EXPECT_EQ(engine(0).propmode, c.mode);
  }
}

TEST_F(throttle_levers, PropellersOnTheEnginesTransmissionFollowItsLever)
{
  v().acf_num_engn = v().acf_num_prop = 2;
  v().acf_go_to_beta_below_thro = 0.2f;
  v().acf_go_to_revr_below_thro = 0.1f;
  engine(0).propmode = engine(1).propmode = prop_mode_normal;
  // Both on one transmission: engine 0's lever into beta takes both.
  f().set_thro_joy(0, 0.15f);
  EXPECT_EQ(engine(0).propmode, prop_mode_beta);
  EXPECT_EQ(engine(1).propmode, prop_mode_beta);
  // Each on its own: only engine 0's propeller follows.
  v().acf_xmsn_of_engn[1] = v().acf_xmsn_of_prop[1] = 1;
  engine(1).propmode = prop_mode_normal;
  f().set_thro_joy(0, 0.15f);
  EXPECT_EQ(engine(1).propmode, prop_mode_normal);
  EXPECT_EQ(engine(1).thro, 0.0f);
}

struct mouse_case {
  int reversers, beta;
  float position;
  float thro;
  int mode;
  float drawn;
};

TEST_F(throttle_levers, PanelLeverSetsAndDrawsThrottleAndMode)
{
  const mouse_case cases[] = {
      {1, 1, 0.65f, 0.5f, prop_mode_normal, 0.65f},
      {1, 1, 0.25f, 0.0f, prop_mode_beta, 0.2f},
      {1, 1, 0.1f, 0.5f, prop_mode_reverse, 0.1f},
      {1, 1, 0.0f, 1.0f, prop_mode_reverse, 0.0f},
      {1, 0, 0.25f, 0.0f, prop_mode_normal, 0.25f},  // without beta the normal range starts at 0.25
      {0, 1, 0.1f, 0.1f, prop_mode_normal, 0.1f},    // without reversers position is throttle
      {0, 0, 0.8f, 0.8f, prop_mode_normal, 0.8f},
  };
  for (const mouse_case& c : cases) {
    SCOPED_TRACE(testing::Message() << "position " << c.position << " reversers " << c.reversers);
    v().acf_rev_thrust_EQ = c.reversers;
    v().acf_beta_prop_EQ = c.beta;
    EXPECT_FLOAT_EQ(f().set_thro_mouse(2, c.position, 1), c.drawn);
    EXPECT_FLOAT_EQ(engine(2).thro, c.thro);
    EXPECT_EQ(engine(2).propmode, c.mode);
    EXPECT_EQ(engine(3).propmode, 0);  // the panel lever moves only its own engine
  }
}

TEST_F(throttle_levers, PanelLeverDrawnFromThrottleWhenNotDragged)
{
  v().acf_rev_thrust_EQ = v().acf_beta_prop_EQ = 1;
  engine(0).thro = 0.5f;
  engine(0).propmode = prop_mode_beta;
  EXPECT_FLOAT_EQ(f().set_thro_mouse(0, 0.9f, 0), 0.25f);
  EXPECT_EQ(engine(0).thro, 0.5f);
  engine(0).propmode = prop_mode_feathered;
  EXPECT_FLOAT_EQ(f().set_thro_mouse(0, 0.9f, 0), 0.65f);
  EXPECT_EQ(f().set_thro_mouse(8, 0.9f, 1), 0.0f);  // no such engine
}

}  // namespace
