// The numeric engine and electrical readouts: the quantity, unit, places
// and decimals of each type, the aircraft's overrides, and on a drawn
// panel the digits centred on the instrument and gone without power.
#include "readout_fixture.h"

#include "panel/ins_num_eng.h"

namespace {

// Fills one aircraft and its flight state with raw quantities, has num_eng_readout convert them,
// and checks the value, places and decimals that come back; the panel tests further down then draw
// the N1 readout and count its red pixels. The plain tests share the veh and flt globals, which
// are rebuilt before a test and emptied after it. The drawn tests need a display and skip
// themselves without one; they lay down a digit image and place the instruments before drawing a
// frame.
class NumReadouts : public ::testing::Test {
 protected:
  void SetUp() override
  {
    veh.assign(1, veh_class{});
    flt.assign(1, flt_class{});
    veh[0].acf_num_engn = veh[0].acf_num_prop = 2;
  }
  void TearDown() override
  {
    veh.clear();
    flt.clear();
  }
  static num_readout read(int type, int index)
  {
    num_readout n;
    EXPECT_TRUE(num_eng_readout(type, index, &n)) << inst_enum_to_string(type);
    return n;
  }
};

TEST_F(NumReadouts, QuantitiesUnitsAndFormats)
{
  // Only entry 1 is filled, for the engine, the bus and the generator alike, so a readout that
  // took entry 0 by mistake would give zero and fail.
  flt_engn_class& e = flt[0].engn[1];
  e.engine_speed_rpm = 2400.0f / 9.549295f;
  e.N1_percent = 87.5f;
  e.MPR_in_hg = 24.5f;
  e.EPR_ratio = 1.42f;
  e.torque_n_mtr = 1000.0f;
  e.fuel_flow_kg_sec = 0.1f;
  e.ITT_deg_C = 700.0f;
  e.fuel_press_psi = 25.5f;
  flt[0].bus_volts[1] = 27.8f;
  flt[0].gen_amp[1] = 40.0f;
  veh[0].engn[1].type = 4;  // a jet: fuel flow in pounds per hour
  struct row {
    int type;
    float value;
    int places, decimals;
  };
  // Some values are converted on the way: 1000 N m of torque reads 738.192 lb ft, and 0.1 kg/s of
  // fuel reads 793.66 lb/h. Speed is stored in radians per second, hence the division by 9.549295
  // above.
  const row rows[] = {
      {inst_panel_num_ENG, 2400.0f, 4, 0}, {inst_EFIS_num_ENG, 2400.0f, 4, 0}, {inst_panel_num_N1, 87.5f, 3, 0},
      {inst_panel_num_MP, 24.5f, 4, 2},    {inst_EFIS_num_EPR, 1.42f, 3, 2},   {inst_panel_num_TRQ, 738.192f, 4, 0},
      {inst_panel_num_FF, 793.6639f, 6, 0}, {inst_panel_num_ITT, 700.0f, 4, 0}, {inst_panel_num_FP, 25.5f, 4, 1},
      {inst_panel_num_bus_volt, 27.8f, 3, 1}, {inst_panel_num_gen_amps, 40.0f, 3, 1},
  };
  for (const row& r : rows) {
    const num_readout n = read(r.type, 1);
    EXPECT_NEAR(n.value, r.value, 1e-2f) << inst_enum_to_string(r.type);
    EXPECT_EQ(n.places, r.places) << inst_enum_to_string(r.type);
    EXPECT_EQ(n.decimals, r.decimals) << inst_enum_to_string(r.type);
  }
  veh[0].engn[1].type = 0;  // a piston: gallons per hour
  EXPECT_NEAR(read(inst_panel_num_FF, 1).value, 135.2068f, 1e-2f);
}

TEST_F(NumReadouts, TorqueAndPowerInPercentAndNeverBelowZero)
{
  flt_engn_class& e = flt[0].engn[0];
  veh_class& v = veh[0];
  v.acf_trq_max_eng_nm_limit = 2000.0f;
  v.acf_power_max_limit = 100000.0f;
  e.torque_n_mtr = 500.0f;
  // 500 N m x 100 rad/s = 50,000 W, which is 67.05 hp, or 50 percent of the 100,000 W limit; the
  // torque is 25 percent of its 2000 N m.
  e.engine_speed_rpm = 100.0f;  // 50 kW
  EXPECT_NEAR(read(inst_panel_num_pwr, 0).value, 67.05f, 0.01f) << "horsepower";
  v.acf_TRQ_is_pcnt = v.acf_pwr_is_pcnt = 1;
  EXPECT_FLOAT_EQ(read(inst_panel_num_TRQ, 0).value, 25.0f);
  EXPECT_FLOAT_EQ(read(inst_panel_num_pwr, 0).value, 50.0f);
  // Unclamped, these would read -15 and -30 percent.
  e.torque_n_mtr = -300.0f;  // windmilling
  EXPECT_FLOAT_EQ(read(inst_panel_num_TRQ, 0).value, 0.0f);
  EXPECT_FLOAT_EQ(read(inst_panel_num_pwr, 0).value, 0.0f);
  // A zero limit would otherwise be a divisor; the readout gives 0 instead.
  v.acf_trq_max_eng_nm_limit = 0.0f;
  v.acf_TRQ_is_pcnt = 1;
  e.torque_n_mtr = 300.0f;
  EXPECT_FLOAT_EQ(read(inst_panel_num_TRQ, 0).value, 0.0f) << "no maximum, no percentage";
}

TEST_F(NumReadouts, AircraftOverrideScalesAndReformatsItsKind)
{
  veh_class& v = veh[0];
  v.engn[0].type = 4;
  // Chosen to read 600 lb/h, so that the 0.01 scale of slot 10, the one fuel flow uses, gives
  // 6.00.
  flt[0].engn[0].fuel_flow_kg_sec = 600.0f / 7936.639f;
  v.acf_cus_dig_use[10] = 1;
  v.acf_cus_dig_scale[10] = 0.01f;
  v.acf_cus_dig_dig[10] = 3;
  v.acf_cus_dig_dec[10] = 2;
  const num_readout n = read(inst_panel_num_FF, 0);
  EXPECT_NEAR(n.value, 6.0f, 1e-4f);
  EXPECT_EQ(n.places, 3);
  EXPECT_EQ(n.decimals, 2);
  // Counts from the file beyond what the glyphs can show are kept to them.
  v.acf_cus_dig_dig[10] = 40;
  v.acf_cus_dig_dec[10] = -3;
  const num_readout k = read(inst_panel_num_FF, 0);
  EXPECT_EQ(k.places, 6);
  EXPECT_EQ(k.decimals, 0);
}

TEST_F(NumReadouts, UnitsTheAircraftDoesNotHaveShowNothing)
{
  num_readout n;
  EXPECT_FALSE(num_eng_readout(inst_panel_num_N1, -1, &n));
  EXPECT_FALSE(num_eng_readout(inst_panel_num_N1, 8, &n));
  EXPECT_FALSE(num_eng_readout(inst_panel_num_bus_volt, 6, &n));
  EXPECT_FALSE(num_eng_readout(inst_panel_num_bat_amps, 99, &n));
  // Index 0 is in range here, so it is the type, a round dial, that is refused.
  EXPECT_FALSE(num_eng_readout(inst_eng_rnd_N1, 0, &n));
}

class NumPanel : public readout_panel {};

TEST_F(NumPanel, DigitsCentredWithPowerAndGoneWithout)
{
  if (!gl) GTEST_SKIP() << "no display";
  // A digit image of 16 glyph columns and 3 rows, each digit a red block,
  // the other glyphs clear.
  layer(inst_panel_num_N1, 3, 160, 48, [](int x, int y) {
    // 0 paints the pixel red and -1 leaves it clear, which gives each digit a block 6 pixels wide
    // and 10 high.
    return x < 100 && x % 10 >= 2 && x % 10 < 8 && y % 16 >= 3 && y % 16 < 13 ? 0 : -1;
  });
  acf().acf_num_engn = 1;
  build(inst_panel_num_N1);
  flt[0].engn[0].N1_percent = 88.0f;
  frame();
  shot("num n1");
  box b = red_box();
  EXPECT_GT(b.count, 60);
  // Three places of 10 pixels span origin - 15 to origin + 15. The two digits of 88 fill the
  // right-hand two, so their middle lies near origin + 5.
  EXPECT_LT(std::abs((b.x0 + b.x1) / 2 - (origin + 5)), 6) << "two of three places, centred on the three";
  flt[0].bus_volts[0] = 0.0f;
  frame();
  EXPECT_EQ(red_box().count, 0);
}

TEST_F(NumPanel, EachReadoutOfAKindTakesTheNextEngine)
{
  if (!gl) GTEST_SKIP() << "no display";
  layer(inst_panel_num_N1, 3, 160, 48, [](int x, int y) {
    return x < 100 && x % 10 >= 2 && x % 10 < 8 && y % 16 >= 3 && y % 16 < 13 ? 0 : -1;
  });
  acf().acf_num_engn = 2;
  // Three readouts share two engines, so the third has to wrap round to engine 0.
  for (const int y : {200, 130, 60}) {
    const int i = add(inst_panel_num_N1, origin, static_cast<float>(y));
    acf().panl[static_cast<std::size_t>(i)].bus_src = 1;
  }
  finish();
  acf().acf_num_buses = 1;
  acf().init_panel();
  flt[0].bus_volts[0] = 28.0f;
  // Values of different length let the glyph count alone tell which engine a readout shows.
  flt[0].engn[0].N1_percent = 8.0f;    // one glyph
  flt[0].engn[1].N1_percent = 100.0f;  // three
  frame();
  shot("num n1 cycle");
  // Counts red pixels along a single row through the middle of the digits: 100 gives 18 pixels,
  // hence 3 glyphs.
  const auto glyphs_at = [this](int y) {
    int n = 0;
    for (int x = origin - 30; x < origin + 30; ++x) n += red_at(x, y) > 127 ? 1 : 0;
    return n / 6;  // each glyph block is six pixels wide
  };
  EXPECT_EQ(glyphs_at(200), 1) << "engine 0";
  EXPECT_EQ(glyphs_at(130), 3) << "engine 1";
  EXPECT_EQ(glyphs_at(60), 1) << "engine 0 again";
}

}  // namespace
