// Fuel totals, fill, flight-start valves, dump, leak and transfer.
#include "levers_fixture.h"

#include "systems/fuel.h"
#include "systems/levers_common.h"

namespace {

class fuel_tanks_test : public lever_aircraft {
 protected:
  void SetUp() override
  {
    lever_aircraft::SetUp();
    // Left, centre and right tanks of 400 kg each; 1200 kg in all.
    v().acf_m_fuel_max_tot = 1200.0f;
    const float x[3] = {-3.0f, 0.0f, 3.0f};
    for (int t = 0; t < 3; ++t) {
      v().acf_tank_rat[t] = 1.0f / 3.0f;
      v().acf_tank_xyz[t][0] = x[t];
    }
    f().fuel.fuel_plane(0.5f);
  }
};

TEST_F(fuel_tanks_test, TotalsBySide)
{
  const fuel_class& fu = f().fuel;
  EXPECT_FLOAT_EQ(fu.m_fuel_max_tot(-9), 1200.0f);
  EXPECT_FLOAT_EQ(fu.m_fuel_max_tot(-1), 400.0f);
  EXPECT_FLOAT_EQ(fu.m_fuel_now_tot(0), 200.0f);
  EXPECT_FLOAT_EQ(fu.m_fuel_now_tot(1), 200.0f);
  EXPECT_EQ(fu.m_fuel_now_tot(4), 0.0f);  // not a side code of the totals
  EXPECT_TRUE(fu.tank_is_side(1, fuel_side_center));
  EXPECT_FALSE(fu.tank_is_side(1, fuel_side_left));
  EXPECT_TRUE(fu.tank_is_side(2, fuel_side_all));
  EXPECT_FALSE(fu.tank_is_side(2, fuel_side_none));
  EXPECT_TRUE(fu.has_ctr_tank());
}

TEST_F(fuel_tanks_test, SupersonicDesignStartsWithAftTanksEmpty)
{
  v().acf_Mmo = 2.0f;
  v().acf_size_z = 20.0f;
  v().acf_tank_xyz[2][2] = 9.0f;  // mean z 3: 6 m aft of it, beyond 0.1 x 20 m
  f().fuel.fuel_plane(1.0f);
  EXPECT_FLOAT_EQ(f().m_fuel[0], 400.0f);
  EXPECT_EQ(f().m_fuel[2], 0.0f);
  v().acf_Mmo = 0.9f;
  f().fuel.fuel_plane(1.0f);
  EXPECT_FLOAT_EQ(f().m_fuel[2], 400.0f);
}

TEST_F(fuel_tanks_test, FlightStartValves)
{
  struct row {
    int sel, any, crossfeed;
    int left, right;
  };
  const row rows[] = {{0, 0, 0, 4, 4}, {1, 0, 0, 1, 1}, {1, 1, 0, 4, 4}, {1, 0, 1, 1, 3}};
  fuel_class& fu = f().fuel;
  for (const row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.sel << r.any << r.crossfeed);
    v().acf_has_a_fuel_sel = r.sel;
    v().acf_has_a_fuel_any = r.any;
    v().acf_has_crossfeed_but = r.crossfeed;
    fu.dump_fuel = fu.fuel_tank_transfer_to = fu.fuel_tank_transfer_from = 2;
    fu.fuel_tank_pump_on[5] = 0;
    f().firewall_closed_rgt = 1;
    fu.reset_valves();
    EXPECT_EQ(fu.fuel_tank_selector_left, r.left);
    EXPECT_EQ(fu.fuel_tank_selector_right, r.right);
    EXPECT_EQ(fu.dump_fuel + fu.fuel_tank_transfer_to + fu.fuel_tank_transfer_from, 0);
    EXPECT_EQ(fu.fuel_tank_pump_on[5], 1);
    EXPECT_EQ(f().firewall_closed_rgt, 1);  // the valves are the pilot's
  }
}

TEST_F(fuel_tanks_test, TransferMovesAQuarterPercentASecond)
{
  fuel_class& fu = f().fuel;
  const float q = 1200.0f * 0.0025f * 0.02f;
  fu.fuel_tank_transfer_to = fuel_side_left;
  fu.transfer_and_dump_per_frame();
  EXPECT_NEAR(f().m_fuel[0], 200.0f + q, 1e-4f);
  EXPECT_NEAR(f().m_fuel[1], 200.0f - q / 2.0f, 1e-4f);
  EXPECT_NEAR(f().m_fuel[2], 200.0f - q / 2.0f, 1e-4f);

  // A full left tank takes nothing, so nothing moves.
  f().m_fuel[0] = 400.0f;
  fu.transfer_and_dump_per_frame();
  EXPECT_FLOAT_EQ(f().m_fuel[1], 200.0f - q / 2.0f);

  // From the right: the right tank gives to the two others.
  fu.fuel_tank_transfer_to = fuel_side_none;
  fu.fuel_tank_transfer_from = fuel_side_right;
  f().m_fuel[0] = 200.0f;
  fu.transfer_and_dump_per_frame();
  EXPECT_NEAR(f().m_fuel[2], 200.0f - q / 2.0f - q, 1e-4f);
  EXPECT_NEAR(f().m_fuel[0], 200.0f + q / 2.0f, 1e-4f);

  // "All" is no side, and an electrical overheat stops the pumps.
  const float before = f().m_fuel[2];
  fu.fuel_tank_transfer_from = fuel_side_all;
  fu.transfer_and_dump_per_frame();
  EXPECT_EQ(f().m_fuel[2], before);
  fu.fuel_tank_transfer_from = fuel_side_right;
  f().fail.state[lever_fail_elec_overhead] = fail_state_failed;
  fu.transfer_and_dump_per_frame();
  EXPECT_EQ(f().m_fuel[2], before);
}

TEST_F(fuel_tanks_test, DumpAndLeakTakeTheSameFromEveryTank)
{
  fuel_class& fu = f().fuel;
  fu.dump_fuel = 1;
  for (int i = 0; i < 50; ++i) fu.transfer_and_dump_per_frame();  // one second
  // 0.1 % of the total capacity from each of the three tanks.
  for (int t = 0; t < 3; ++t) EXPECT_NEAR(f().m_fuel[t], 200.0f - 1.2f, 1e-3f);
  EXPECT_EQ(f().m_fuel[3], 0.0f);  // a missing tank never goes negative

  fu.dump_fuel = 0;
  v().acf_Vne_kts = 300.0f;
  f().equivalent_airspeed_kt = 150.0f;
  f().fail.state[lever_fail_fuel_cap_off] = fail_state_failed;
  fu.transfer_and_dump_per_frame();
  EXPECT_NEAR(f().m_fuel[0], 198.8f - 1200.0f * 0.0005f * 0.02f, 1e-3f);

  // Tanks end at 0 however long the dump runs.
  fu.dump_fuel = 1;
  for (int i = 0; i < 20000; ++i) fu.transfer_and_dump_per_frame();
  EXPECT_EQ(fu.m_fuel_now_tot(-9), 0.0f);
}

TEST_F(fuel_tanks_test, HoursOfFuelAtNominalBurn)
{
  v().acf_num_engn = 2;
  v().engn[0].type = RCP_CRB;
  v().engn[1].type = ELE;
  v().acf_SFC_full_hi_PRP = 1e-4f;
  v().acf_power_max_limit = 100.0f;
  // 1e-4 x 100 x 0.65 x 3600 = 23.4 per hour; 600 on board.
  EXPECT_NEAR(f().fuel.util_hours_fuel(), 600.0f / 23.4f, 1e-3f);
  v().engn[1].type = TIP;
  v().acf_SFC_ROC = 1e-3f;
  v().acf_rock_max_opt = 10.0f;
  EXPECT_NEAR(f().fuel.util_hours_fuel(), 600.0f / (23.4f + 36.0f * 1.65f), 1e-3f);
  v().acf_num_engn = 0;  // nothing burns: the floor keeps the answer finite
  EXPECT_NEAR(f().fuel.util_hours_fuel(), 600000.0f, 1.0f);
}

}  // namespace
