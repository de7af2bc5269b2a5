// The Systems window's limits, bouncer, slider and arc colour tabs on the
// airliner.
#include "hwr_name_tables.h"
#include "param_screen_fixture.h"
#include "shell/modal_frame.h"

namespace {

class SystemsScreen : public ParamScreen {
 protected:
  void up(float x, float y, int k) { click(x + 5.0f + 10.0f * static_cast<float>(k), y + 18.0f); }
};

TEST_F(SystemsScreen, TheLimitsTabShowsTheGaugeArcsWithoutChangingThem)
{
  open(606, 6, "Systems");
  design().acf_red_hi_FF = 12000.0f;  // beyond what the arc fields hold
  const veh_class before = design();
  frame();
  shot("systems_limits1");
  EXPECT_FLOAT_EQ(design().acf_red_hi_FF, 12000.0f);
  EXPECT_FLOAT_EQ(design().acf_green_hi_N1, before.acf_green_hi_N1);
  EXPECT_EQ(design().needs_save, 0);
  EXPECT_GT(bright(370, 657, 30, 12), 10);  // N1 red line high digits
  EXPECT_TRUE(alerts.alerts().empty());
}

TEST_F(SystemsScreen, TheTorqueUnitSwitchStoresItsSetting)
{
  open(606, 6);
  design().acf_TRQ_is_pcnt = 1;
  click(220.0f, 420.0f - 8.0f + 3.0f);  // "torque|ft-lb"
  EXPECT_EQ(design().acf_TRQ_is_pcnt, 0);
}

TEST_F(SystemsScreen, TheFirstSpringFieldOfABouncerIsItsLongitudinalConstant)
{
  open(606, 8);
  design().acf_bouncer_spring_k[3][0] = 7.0f;
  design().acf_bouncer_spring_k[3][1] = 8.0f;
  design().acf_bouncer_spring_k[3][2] = 4.0f;
  up(445.0f, 680.0f - 150.0f, 3);  // the ones of bouncer 3's first spring field
  EXPECT_FLOAT_EQ(design().acf_bouncer_spring_k[3][2], 5.0f);
  EXPECT_FLOAT_EQ(design().acf_bouncer_spring_k[3][0], 7.0f);
  EXPECT_FLOAT_EQ(design().acf_bouncer_spring_k[3][1], 8.0f);
}

TEST_F(SystemsScreen, TheSlidersTabShowsTwoColumnsAndKeepsToAShortList)
{
  open(606, 9, "Systems");
  design().slid[12].slider_time = 2.5f;
  frame();
  shot("systems_sliders");
  EXPECT_GT(bright(580, 672, 30, 12), 5);  // slider 13 starts the right column
  up(580.0f, 675.0f, 1);
  EXPECT_FLOAT_EQ(design().slid[12].slider_time, 3.5f);
  design().slid.resize(5);
  frame();
  EXPECT_TRUE(alerts.alerts().empty());
}

// A slider's chooser browses the data reference tree from its root: the
// chosen reference is stored whole, and a cancelled choice changes nothing.
TEST_F(SystemsScreen, ASlidersChooserStoresTheWholeDataReference)
{
  HWR_read_datarefs("2\nsim/a/x float y units\n");
  open(606, 9);
  design().slid[0].dataref_str = "kept";
  const auto choose = [&](bool confirm) {
    int frames = 0;
    // Each modal frame presses Return: into folder "a", then on "x".
    MACIBM_set_modal_frame([&, confirm] {
      if (confirm) return_hit = 1;
      if (++frames > 5) wins.start_win(606);
    });
    click(105.0f + 155.0f - 17.0f, 675.0f + 2.0f);  // slider 1's browse button
    MACIBM_set_modal_frame({});
    return_hit = 0;
  };
  choose(false);
  EXPECT_EQ(design().slid[0].dataref_str, "kept");
  choose(true);
  EXPECT_EQ(design().slid[0].dataref_str, "sim/a/x");
  g_dataref_names.clear();
}

TEST_F(SystemsScreen, ArcColoursAreEditedPerComponent)
{
  open(606, 10);
  design().acf_rgb_red_arc[1] = 0.2f;
  up(450.0f, 515.0f, 1);
  EXPECT_FLOAT_EQ(design().acf_rgb_red_arc[1], 0.3f);
}

}  // namespace

namespace {

class SystemsGeneral : public ParamScreen {};

TEST_F(SystemsGeneral, TheCwsBoxShowsAndStoresTheNegatedLock)
{
  open(606, 0, "Systems");
  design().acf_alt_hard_locked_on_cws = 0;
  design().acf_otto_ah_source_type = 0;
  frame();
  shot("systems_general1");
  EXPECT_EQ(design().acf_otto_ah_source_type, 0);
  click(350.0f, 570.0f + 3.0f);
  EXPECT_EQ(design().acf_alt_hard_locked_on_cws, 1);
  click(415.0f, 630.0f + 3.0f);  // attitude from the vacuum gyro
  EXPECT_EQ(design().acf_otto_ah_source_type, 12);
}

TEST_F(SystemsGeneral, AWarningRowSetsItsWholeEngineGroup)
{
  open(606, 2, "Systems");
  for (int k = 29; k <= 36; ++k) design().acf_ann_triggers_caution[k] = 0;
  frame();
  shot("systems_warnings");
  // "oil press lo" is the 20th named row: second column, sixth row.
  click(30.0f + 246.0f, 645.0f - 5.0f * 45.0f + 8.0f + 3.0f);
  for (int k = 29; k <= 36; ++k) EXPECT_EQ(design().acf_ann_triggers_caution[k], 1) << k;
  EXPECT_EQ(design().acf_ann_triggers_caution[37], 0);
}

}  // namespace

namespace {

class SystemsElectrical : public ParamScreen {};

TEST_F(SystemsElectrical, BatteryBusesAreShownAndTypedFromOne)
{
  open(606, 3, "Systems");
  design().acf_num_buses = 2;
  design().acf_num_batteries = 1;
  design().acf_bus_bat_is_on[0] = 1;
  frame();
  shot("systems_electrical");
  EXPECT_EQ(design().acf_bus_bat_is_on[0], 1);
  click(200.0f + 5.0f, 380.0f - 10.0f);  // down: bus 2 becomes bus 1
  EXPECT_EQ(design().acf_bus_bat_is_on[0], 0);
}

TEST_F(SystemsElectrical, AnItemShowsTheBoxesOfTheBusesThereAre)
{
  open(606, 4, "Systems");
  design().acf_num_buses = 2;
  design().acf_esys_bus_bit_add[36] = 0x25;  // "inverter #1": buses 1, 3 and 6
  frame();
  shot("systems_bus1");
  EXPECT_EQ(design().acf_esys_bus_bit_add[36], 0x25);  // as loaded until the user sets it
  // Item 36 follows the six base loads and a gap: column 140, y 720 - 6 * 40 - 80.
  const float y = 720.0f - 6.0f * 40.0f - 80.0f;
  click(140.0f + 20.0f, y + 7.0f + 3.0f);  // bus 2 on
  EXPECT_EQ(design().acf_esys_bus_bit_add[36], 0x03);
}

}  // namespace

namespace {

class SystemsHydraulics : public ParamScreen {};

TEST_F(SystemsHydraulics, TickingAnEnginePumpShowsItsPressureFieldInTheSameFrame)
{
  open(606, 1, "Systems");
  design().acf_num_engn = 2;
  design().acf_num_prop = 0;
  design().acf_hyd_engn_pump_0123[0] = design().acf_hyd_engn_pump_0123[1] = 0;
  design().acf_hyd_max_p_eng = 3000.0f;
  frame();
  EXPECT_LT(bright(100, 387, 40, 12), 3);  // no pressure field yet
  click(200.0f, 420.0f + 3.0f);            // engine 2, system A
  EXPECT_EQ(design().acf_hyd_engn_pump_0123[1], 1);
  EXPECT_GT(bright(100, 387, 40, 12), 10);
  shot("systems_general2");
  click(215.0f, 420.0f + 3.0f);  // and system B
  EXPECT_EQ(design().acf_hyd_engn_pump_0123[1], 3);
}

}  // namespace
