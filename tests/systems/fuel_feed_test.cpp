// Which tank feeds each engine, and how the burnt fuel is drawn.
#include "levers_fixture.h"

#include "systems/fuel.h"
#include "systems/levers_common.h"

namespace {

class fuel_feed : public lever_aircraft {
 protected:
  void SetUp() override
  {
    lever_aircraft::SetUp();
    // A twin with a left and a right tank of 100 kg each.
    v().acf_num_engn = 2;
    v().acf_m_fuel_max_tot = 200.0f;
    tank(0, -3.0f, 0.5f);
    tank(1, 3.0f, 0.5f);
    v().part[0].part_x = -5.0f;
    v().part[1].part_x = 5.0f;
    f().fuel.reset_valves();
    f().fuel.fuel_plane(1.0f);
  }

  static void tank(int t, float x, float share)
  {
    v().acf_tank_rat[t] = share;
    v().acf_tank_xyz[t][0] = x;
  }

  // Runs the feed of engine e for a number of frames; the last result.
  static int feed(int e, int frames)
  {
    int fed = 0;
    for (int i = 0; i < frames; ++i) fed = f().fuel.get_tank(e);
    return fed;
  }
};

TEST_F(fuel_feed, EachSideFeedsFromItsSelectedTanks)
{
  fuel_class& fu = f().fuel;
  fu.fuel_tank_selector_left = fuel_side_left;
  fu.fuel_tank_selector_right = fuel_side_right;
  engine(0).FF = 2.0f;
  // The first draw comes when a second has passed: 51 frames of 0.02 s.
  EXPECT_EQ(feed(0, 50), 1);
  EXPECT_FLOAT_EQ(f().m_fuel[0], 100.0f);
  EXPECT_EQ(feed(0, 1), 1);
  EXPECT_NEAR(f().m_fuel[0], 100.0f - 1.02f * 2.0f, 1e-4f);
  EXPECT_FLOAT_EQ(f().m_fuel[1], 100.0f);

  engine(1).FF = 3.0f;
  EXPECT_EQ(feed(1, 51), 1);
  EXPECT_NEAR(f().m_fuel[1], 100.0f - 1.02f * 3.0f, 1e-4f);

  // Closed firewall valve, selector off, or the extinguisher: no fuel.
  f().firewall_closed_lft = 1;
  EXPECT_EQ(feed(0, 1), 0);
  EXPECT_EQ(feed(1, 1), 1);
  f().firewall_closed_lft = 0;
  fu.fuel_tank_selector_right = fuel_side_none;
  EXPECT_EQ(feed(1, 1), 0);
  fu.fuel_tank_selector_right = fuel_side_right;
  engine(1).fire_extinguisher_on = 1;
  EXPECT_EQ(feed(1, 1), 0);
}

TEST_F(fuel_feed, TankChoiceSkipsBlockedPumpedOffAndEmptyTanks)
{
  fuel_class& fu = f().fuel;
  fu.fuel_tank_selector_left = fuel_side_left;
  EXPECT_EQ(feed(0, 1), 1);
  f().fail.state[lever_fail_tank_vent_block + 0] = fail_state_failed;
  EXPECT_EQ(feed(0, 1), 0);
  f().fail.state[lever_fail_tank_vent_block + 0] = fail_state_working;
  fu.fuel_tank_pump_on[0] = 0;
  EXPECT_EQ(feed(0, 1), 0);
  fu.fuel_tank_pump_on[0] = 1;
  f().m_fuel[0] = 0.0005f;
  EXPECT_EQ(feed(0, 1), 0);
  // A single engine always uses the left selector, wherever it sits.
  v().acf_num_engn = 1;
  fu.fuel_tank_selector_left = fuel_side_right;
  EXPECT_EQ(feed(0, 1), 1);
}

TEST_F(fuel_feed, PressurisedTankFeedsFirstUntilEmpty)
{
  tank(2, -2.0f, 0.25f);
  v().acf_tank_psi[2] = 1.0f;
  f().fuel.fuel_plane(1.0f);
  f().m_fuel[2] = 3.0f;  // far less than tank 0's 100 kg
  f().fuel.fuel_tank_selector_left = fuel_side_left;
  engine(0).FF = 1.0f;
  for (int i = 0; i < 600; ++i) f().fuel.get_tank(0);
  EXPECT_EQ(f().m_fuel[2], 0.0f);
  EXPECT_LT(f().m_fuel[0], 100.0f);
  EXPECT_GT(f().m_fuel[0], 90.0f);
}

TEST_F(fuel_feed, CarriedDropTankFeedsFirst)
{
  wpn_class& drop = v().wpn[3];
  drop.type = wpn_type_drop_tank;
  drop.exists = 1;
  drop.fuel_warhead_mass_now = drop.fuel_warhead_mass_max = 50.0f;
  drop.total_weapon_mass_max = 70.0f;
  f().fuel.fuel_tank_selector_left = fuel_side_none;  // internal tanks off: only the drop tank can feed
  engine(0).FF = 2.0f;
  EXPECT_EQ(feed(0, 51), 1);
  EXPECT_NEAR(drop.fuel_warhead_mass_now, 50.0f - 2.04f, 1e-4f);
  EXPECT_NEAR(drop.total_weapon_mass_now, 70.0f - 2.04f, 1e-4f);
  EXPECT_FLOAT_EQ(f().m_fuel[0], 100.0f);

  // Empty, or released as a free flyer: ignored.
  drop.fuel_warhead_mass_now = 0.0f;
  EXPECT_EQ(feed(0, 1), 0);
  drop.fuel_warhead_mass_now = 10.0f;
  drop.free_flyer = drop.fired = 1;
  EXPECT_EQ(feed(0, 1), 0);
}

TEST_F(fuel_feed, UnboundBlockFeedsWithoutDrawing)
{
  fuel_class loose;
  EXPECT_EQ(loose.get_tank(0), 1);
  loose.transfer_and_dump_per_frame();
  EXPECT_EQ(loose.m_fuel_now_tot(-9), 0.0f);
}

}  // namespace
