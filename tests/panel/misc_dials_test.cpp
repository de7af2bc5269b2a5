// The vertical-speed, thermometer and oxygen dials: what each reads, in
// which unit, and where its needle stops; and on a drawn panel the
// vertical-speed needle and its autopilot bug.
#include "panel_fixture.h"

#include "panel/eng_gauges.h"
#include "panel/ins_enum.h"
#include "panel/panel_draw.h"
#include "shell/shell_globals.h"
#include "systems/indi.h"
#include "systems/navi.h"
#include "systems/otto.h"

namespace {

// Puts known inputs into the shared veh, flt, indi, navi and stg globals, asks eng_gauge_scale for
// a dial's scale and reading, and checks the reading or the needle angle. SetUp leaves one blank
// aircraft, one blank flight state and Fahrenheit as the unit, and TearDown resets the same
// globals so that no value leaks into the next test. A test therefore writes just the fields its
// dial depends on before it calls needle() or reading().
class MiscDials : public ::testing::Test {
 protected:
  void SetUp() override
  {
    veh.assign(1, veh_class{});
    flt.assign(1, flt_class{});
    indi = indi_class{};
    navi = navi_class{};
    stg.metric_temp = 0;
  }
  void TearDown() override
  {
    veh.clear();
    flt.clear();
    indi = indi_class{};
    navi = navi_class{};
    stg.metric_temp = 0;
  }
  // Passes the scale's ends and the reading through val_to_ang, so the end stops show here but not
  // in reading().
  static float needle(int type)
  {
    eng_scale s;
    EXPECT_TRUE(eng_gauge_scale(type, 0, 0, &s)) << inst_enum_to_string(type);
    return val_to_ang(s.slot, s.lo_val, s.lo_ang, s.hi_val, s.hi_ang, 0, s.reading);
  }
  static float reading(int type)
  {
    eng_scale s;
    EXPECT_TRUE(eng_gauge_scale(type, 0, 0, &s)) << inst_enum_to_string(type);
    return s.reading;
  }
};

TEST_F(MiscDials, VerticalSpeedNeedleCentresAndStopsAtTheEnds)
{
  struct row {
    float fpm, panel, glass;
  };
  // The scale is not linear: 1000 fpm turns the panel needle 80 degrees from its centre at 270,
  // but 2500 fpm turns it 160, not 200.
  for (const row& r : {row{0, 270, 270}, row{2500, 430, 330}, row{-2500, 110, 210}, row{1000, 350, 300}}) {
    indi.vvi_fpm_pilot = r.fpm;
    EXPECT_FLOAT_EQ(needle(inst_vvi_adap), r.panel) << r.fpm;
    EXPECT_FLOAT_EQ(needle(inst_EFIS_vvi_adap), r.glass) << r.fpm;
  }
  indi.vvi_fpm_pilot = 0;
  indi.vvi_fpm_copilot = 1000;
  navi.instrument_side = 1;
  EXPECT_FLOAT_EQ(reading(inst_vvi_adap), 1000.0f) << "the copilot's side";
}

TEST_F(MiscDials, ThermometersReadTheirTemperatureInTheChosenUnitAndOxygenIsFixed)
{
  flt[0].temperature_ambient_c = 15;
  flt[0].temperature_le_c = -10;
  EXPECT_FLOAT_EQ(reading(inst_ins_atmo_temp_rnd), 59.0f);
  EXPECT_FLOAT_EQ(reading(inst_ins_thermo_rnd), 14.0f);
  stg.metric_temp = 1;
  EXPECT_FLOAT_EQ(reading(inst_ins_atmo_temp_rnd), 15.0f);
  EXPECT_FLOAT_EQ(reading(inst_ins_thermo_rnd), -10.0f);
  // The unit is still Celsius, so the reading is -80.
  flt[0].temperature_ambient_c = -80;
  EXPECT_FLOAT_EQ(needle(inst_ins_atmo_temp_rnd), -135.0f) << "below the scale rests on its low end";
  EXPECT_FLOAT_EQ(reading(inst_oxygen_qty), 75.0f);
  EXPECT_FLOAT_EQ(needle(inst_oxygen_qty), 67.5f);
}

TEST_F(MiscDials, CustomScaleOfTheSlotReplacesTheDefault)
{
  veh[0].acf_cus_rnd_use[30] = 1;
  veh[0].acf_cus_rnd_lo_val[30] = 0;
  veh[0].acf_cus_rnd_hi_val[30] = 100;
  veh[0].acf_cus_rnd_lo_ang[30] = 0;
  veh[0].acf_cus_rnd_hi_ang[30] = 200;
  flt[0].temperature_ambient_c = 10;  // 50 F
  EXPECT_FLOAT_EQ(needle(inst_ins_atmo_temp_rnd), 100.0f);
  // Its temperature was left at 0 C, and it uses another slot, so the custom scale must not move
  // it.
  EXPECT_NEAR(needle(inst_ins_thermo_rnd), 12.6f, 1e-3f) << "32 F on the leading-edge dial's own scale";
}

}  // namespace
