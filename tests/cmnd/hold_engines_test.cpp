// Held throttle, mixture, propeller, starter, cowl-flap and fuel-prime
// commands.
#include <array>
#include <vector>

#include "focused_aircraft.h"

namespace {

class hold_engines : public focused_aircraft {};

TEST_F(hold_engines, ThrottleUpAcceleratesAndStopsAtFull)
{
  // The levers act on the engines that the design counts, so the count must be set before a
  // command is held.
  engines(1);
  const int32_t up = CMND_builtin_index("sim/engines/throttle_up");
  cmnd.begin_cmnd(up);
  for (int frame = 0; frame < 50; ++frame) cmnd.continue_cmnd(up);
  // The base rate is 0.4 a second, so fifty frames reach 0.4.
  EXPECT_NEAR(engine(0).thro, 0.4f, 1e-3f);
  int frames = 50;
  // At a constant 0.4 a second full throttle would take 2.5 seconds; the growing step gets there
  // in about 1.7. The bound of 200 frames ends the loop if the lever sticks.
  while (engine(0).thro < 1.0f && frames < 200) {
    cmnd.continue_cmnd(up);
    ++frames;
  }
  cmnd.end_cmnd(up);
  EXPECT_EQ(engine(0).thro, 1.0f);
  EXPECT_NEAR(frames * 0.02f, 1.7f, 0.06f);
}

TEST_F(hold_engines, LeversMoveTheirEngineAndKeepTheirRange)
{
  engines(2);
  engine(0).thro = engine(1).thro = 0.5f;
  engine(0).mixt = engine(1).mixt = 0.02f;
  // hold() sets the step directly, without acceleration: 0.5 - 0.4 * 0.5 = 0.3, and the other
  // engine must not move.
  hold("sim/engines/throttle_down_2", 0.5f);
  EXPECT_FLOAT_EQ(engine(1).thro, 0.3f);
  EXPECT_FLOAT_EQ(engine(0).thro, 0.5f);
  hold("sim/engines/throttle_up_3", 0.5f);  // a twin has no engine 3
  EXPECT_FLOAT_EQ(engine(2).thro, 0.0f);
  // The unnumbered command moves both engines: 0.02 - 0.2 falls below the range and stops at 0.
  hold("sim/engines/mixture_down", 0.5f);
  EXPECT_EQ(engine(0).mixt, 0.0f);
  EXPECT_EQ(engine(1).mixt, 0.0f);
  hold("sim/engines/mixture_up_1", 0.5f);
  EXPECT_FLOAT_EQ(engine(0).mixt, 0.2f);
  EXPECT_EQ(engine(1).mixt, 0.0f);
}

struct prop_case {
  const char* path;
  // The type decides which value moves and how far. For 1, 4 and 7 it is the governed speed, at 80
  // times the step; for 2 and 3 the blade pitch, at 20 and 5 times the step; 0 and 5 do not move.
  // On a pitch type, prop_up makes the blade finer, so the number falls.
  int type;
  float before;  // governed speed or blade pitch
  float step;
  float after;
};

// Governor range 100..300 rad/s; blade pitch -5..30 degrees.
TEST_F(hold_engines, PropellerStepsByType)
{
  const prop_case cases[] = {
      {"sim/engines/prop_up_2", 1, 200.0f, 0.1f, 208.0f},
      {"sim/engines/prop_down_2", 4, 200.0f, 0.1f, 192.0f},
      {"sim/engines/prop_up_2", 7, 299.0f, 0.1f, 300.0f},
      {"sim/engines/prop_down_2", 2, 10.0f, 0.1f, 12.0f},
      {"sim/engines/prop_up_2", 2, 10.0f, 0.1f, 8.0f},
      {"sim/engines/prop_up_2", 2, 30.0f, 0.01f, 28.5f},  // kept clear of the coarse stop
      {"sim/engines/prop_down_2", 2, 29.0f, 0.1f, 30.0f},
      {"sim/engines/prop_down_2", 3, 10.0f, 0.1f, 10.5f},
      {"sim/engines/prop_up_2", 3, 10.0f, 0.1f, 9.5f},
      {"sim/engines/prop_up_2", 0, 10.0f, 0.1f, 10.0f},
      {"sim/engines/prop_down_2", 5, 10.0f, 0.1f, 10.0f},
  };
  for (const prop_case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.path << " type " << c.type << " from " << c.before);
    // Every row needs a fresh aircraft, or pitches and speeds left by the last one would leak into
    // it.
    reset();
    engines(2);
    veh[0].acf_RSC_mingov_PROP = 100.0f;
    veh[0].acf_RSC_redline_PROP = 300.0f;
    for (int p = 0; p < 2; ++p) {
      veh[0].prop[p].prop_type = c.type;
      veh[0].prop[p].min_pitch = -5.0f;
      veh[0].prop[p].max_pitch = 30.0f;
      // Speed and pitch get the same start, so whichever one the type leaves alone can be compared
      // with it too.
      engine(p).prop = engine(p).point_pitch_deg = c.before;
      engine(p).propmode = 1;  // normal: the blade's own pitch range
    }
    hold(c.path, c.step);
    const bool governed = c.type == 1 || c.type == 4 || c.type == 7;
    EXPECT_FLOAT_EQ(governed ? engine(1).prop : engine(1).point_pitch_deg, c.after);
    EXPECT_EQ(engine(0).prop, c.before);
    EXPECT_EQ(engine(0).point_pitch_deg, c.before);
  }
}

TEST_F(hold_engines, PropellerCommandsWalkThePropellers)
{
  // Engine and propeller counts differ on purpose: the second blade moves though there is one
  // engine, and the third is fully set up but lies outside acf_num_prop. Each step is 5 * 0.2 = 1
  // degree.
  veh[0].acf_num_engn = 1;
  veh[0].acf_num_prop = 2;
  for (int p = 0; p < 3; ++p) {
    veh[0].prop[p].prop_type = 3;
    veh[0].prop[p].max_pitch = 20.0f;
    engine(p).propmode = 1;
  }
  hold("sim/engines/prop_down", 0.2f);
  EXPECT_FLOAT_EQ(engine(0).point_pitch_deg, 1.0f);
  EXPECT_FLOAT_EQ(engine(1).point_pitch_deg, 1.0f);
  EXPECT_EQ(engine(2).point_pitch_deg, 0.0f);
}

std::vector<std::array<int, 4>> hold_engines_hook_calls;

int hold_engines_recording_hook(std::intptr_t cmd, int down, int up, int before)
{
  hold_engines_hook_calls.push_back({static_cast<int>(cmd), down, up, before});
  return 1;
}

TEST_F(hold_engines, HookHearsThePerPropellerCommand)
{
  engines(2);
  hold_engines_hook_calls.clear();
  zvpmCommandHook = hold_engines_recording_hook;
  hold("sim/engines/prop_up_2", 0.1f);
  zvpmCommandHook = nullptr;
  // One held frame is reported twice, first with before at 1 and then at 0, while down and up stay
  // 0 in both calls.
  EXPECT_EQ(hold_engines_hook_calls, (std::vector<std::array<int, 4>>{{236, 0, 0, 1}, {236, 0, 0, 0}}));
}

TEST_F(hold_engines, StartersCowlFlapsAndPrime)
{
  engines(2);
  veh[0].acf_starter_engages_fuel = 1;
  hold("sim/starters/engage_starter_2", 0.02f);
  EXPECT_FLOAT_EQ(engine(1).starter_stamp, 100.04f);
  EXPECT_EQ(engine(1).mixt, 1.0f);
  EXPECT_EQ(engine(0).starter_stamp, 0.0f);
  hold("sim/engines/engage_starters", 0.02f);
  EXPECT_FLOAT_EQ(engine(0).starter_stamp, 100.04f);

  // Cowl flaps move 0.2 times the step. Opening adds 0.1, so 0.95 stops at 1 while the other
  // reaches 0.1; closing takes 0.2 from each, giving 0.8 and a stop at 0.
  engine(0).cowl_flap_ratio = 0.95f;
  hold("sim/flight_controls/cowl_flaps_open", 0.5f);
  EXPECT_EQ(engine(0).cowl_flap_ratio, 1.0f);
  EXPECT_FLOAT_EQ(engine(1).cowl_flap_ratio, 0.1f);
  hold("sim/flight_controls/cowl_flaps_closed", 1.0f);
  EXPECT_FLOAT_EQ(engine(0).cowl_flap_ratio, 0.8f);
  EXPECT_EQ(engine(1).cowl_flap_ratio, 0.0f);

  hold("sim/fuel/fuel_pump_2_prime", 0.02f);
  EXPECT_EQ(engine(1).fuel_pump_on, 1);
  EXPECT_EQ(engine(0).fuel_pump_on, 0);
  // The design has two engines, so priming a third pump is ignored.
  hold("sim/fuel/fuel_pump_3_prime", 0.02f);
  EXPECT_EQ(engine(2).fuel_pump_on, 0);
}

}  // namespace
