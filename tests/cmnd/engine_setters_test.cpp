// The engine lever setters and the starter: ranges, failures, bad indexes.
#include <cstring>

#include "focused_aircraft.h"

namespace {

// The tests here reach the levers through the static setters, passing slot, engine and value, then
// read slot 0 back through engine().
class engine_setters : public focused_aircraft {};

struct range_case {
  float in;
  float thro;  // also the mixture
  float prop;
  float pitch;
};

TEST_F(engine_setters, EachSetterKeepsItsRange)
{
  veh[0].acf_RSC_mingov_PROP = 100.0f;
  veh[0].acf_RSC_redline_PROP = 300.0f;
  veh[0].prop[1].min_pitch = -10.0f;
  veh[0].prop[1].max_pitch = 40.0f;
  engine(1).propmode = 1;  // normal: the blade's own pitch range
  // The four setters get the same input, so a row shows their ranges apart: 35 stops at 1 for
  // throttle and mixture, is raised to 100 for the propeller and passes unchanged as a pitch.
  const range_case cases[] = {
      {-20.0f, 0.0f, 100.0f, -10.0f},
      {0.5f, 0.5f, 100.0f, 0.5f},
      {35.0f, 1.0f, 100.0f, 35.0f},
      {250.0f, 1.0f, 250.0f, 40.0f},
      {999.0f, 1.0f, 300.0f, 40.0f},
  };
  for (const range_case& c : cases) {
    SCOPED_TRACE(c.in);
    flt_class::set_thro(0, 1, c.in);
    flt_class::set_mixt(0, 1, c.in);
    flt_class::set_prop(0, 1, c.in);
    flt_class::set_ptch(0, 1, c.in);
    EXPECT_EQ(engine(1).thro, c.thro);
    EXPECT_EQ(engine(1).mixt, c.thro);
    EXPECT_EQ(engine(1).prop, c.prop);
    EXPECT_EQ(engine(1).point_pitch_deg, c.pitch);
  }
}

TEST_F(engine_setters, FailedGovernorPinsTheBlade)
{
  veh[0].prop[2].min_pitch = -10.0f;
  veh[0].prop[2].max_pitch = 40.0f;
  engine(1).propmode = engine(2).propmode = 1;  // normal
  // Failure entries are a base plus the propeller index, so propeller 2 uses 400 for fine and 408
  // for coarse, and propeller 1 stays healthy.
  flt[0].fail.state[398 + 2] = fail_state_failed;  // fail-to-fine of propeller 2
  flt_class::set_ptch(0, 2, 20.0f);
  EXPECT_EQ(engine(2).point_pitch_deg, -10.0f);
  flt[0].fail.state[406 + 2] = fail_state_failed;  // fail-to-coarse wins
  flt_class::set_ptch(0, 2, 20.0f);
  EXPECT_EQ(engine(2).point_pitch_deg, 40.0f);
  flt_class::set_ptch(0, 1, 20.0f);  // other propellers still follow
  // This 0 is a clamp, not a failure: propeller 1 has no max_pitch yet. Raising it to 40 lets the
  // same request for 20 through.
  EXPECT_EQ(engine(1).point_pitch_deg, 0.0f);
  veh[0].prop[1].max_pitch = 40.0f;
  flt_class::set_ptch(0, 1, 20.0f);
  EXPECT_EQ(engine(1).point_pitch_deg, 20.0f);
}

TEST_F(engine_setters, BadSlotOrEngineIsIgnored)
{
  const flt_class before = flt[0];
  for (int e : {-1, 8, 1000}) {
    flt_class::set_thro(0, e, 1.0f);
    flt_class::set_ptch(0, e, 1.0f);
    flt_class::hit_starter(0, e);
    flt_class::hit_shut_down(0, e);
  }
  for (int slot : {-1, 20, 99}) {
    flt_class::set_mixt(slot, 0, 1.0f);
    flt_class::set_prop(slot, 0, 1.0f);
    flt_class::hit_starter(slot, 0);
  }
  // Comparing the whole engine array also catches a write that lands on a neighbouring engine.
  EXPECT_EQ(std::memcmp(&flt[0].engn, &before.engn, sizeof before.engn), 0);
}

TEST_F(engine_setters, StarterEngagesWhatTheDesignAsks)
{
  veh[0].acf_starter_engages_ignition = 1;
  veh[0].acf_starter_engages_igniter_arm = 1;
  engine(0).mixt = 0.3f;
  flt_class::hit_starter(0, 0);
  EXPECT_FLOAT_EQ(engine(0).starter_stamp, 100.0f + 2.0f * 0.02f);
  EXPECT_EQ(engine(0).ignition_on, 3);
  EXPECT_EQ(engine(0).auto_ignite_on, 1);
  EXPECT_EQ(engine(0).igniter_on, 0);
  // Without the fuel flag the starter leaves the mixture at 0.3; the second press, with the flag
  // set, moves it to 1.
  EXPECT_EQ(engine(0).mixt, 0.3f);

  veh[0].acf_starter_engages_fuel = 1;
  veh[0].acf_starter_engages_igniter_on = 1;
  flt_class::hit_starter(0, 0);
  EXPECT_EQ(engine(0).mixt, 1.0f);
  EXPECT_EQ(engine(0).igniter_on, 1);
  flt_class::hit_shut_down(0, 0);
  // Shutting down cuts mixture, ignition and both igniter switches, but leaves the stamp at 100 +
  // 2 * 0.02.
  EXPECT_EQ(engine(0).mixt, 0.0f);
  EXPECT_EQ(engine(0).ignition_on, 0);
  EXPECT_EQ(engine(0).auto_ignite_on, 0);
  EXPECT_EQ(engine(0).igniter_on, 0);
  EXPECT_FLOAT_EQ(engine(0).starter_stamp, 100.04f);  // the starter runs out by itself
}

}  // namespace
