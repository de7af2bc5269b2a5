// The current-instrument context: power from the buses, instrument light
// brightness, the cockpit light of each pass and the generic instruments'
// projections.
#include "panel_fixture.h"

#include "failures/failure_states.h"
#include "sky/sky_colors.h"
#include "systems/navi.h"
#include "ui/wins.h"

namespace {

constexpr int inst_class_airspeed = 36;
constexpr int gen_needle = 802;
// An index into fail.state. A failed state there turns the instrument lights off.
constexpr int fail_lites_instruments = 129;

// Starts each test from a two-bus aircraft with both buses at 28 volts, above the low limit of 20,
// and with fresh failure, sky and control state.
class InstContext : public panel_test {
 protected:
  void SetUp() override
  {
    panel_test::SetUp();
    // Without gl the rest of the set-up is skipped, and TearDown makes the same check before it
    // touches flt.
    if (!gl) return;
    acf().acf_num_buses = 2;
    acf().acf_red_lo_bat_volt = 20.0f;
    flt[0].bus_volts[0] = 28.0f;
    flt[0].bus_volts[1] = 28.0f;
    flt[0].fail = failure_states{};
    skyc = skyc_class{};
    navi = navi_class{};
  }
  void TearDown() override
  {
    // flt outlives the test, so a light failure set here would otherwise carry over into later
    // ones.
    if (gl) flt[0].fail = failure_states{};
    panel_test::TearDown();
  }
  // One record of the type and bus, made current.
  void current(int type, int bus_src, int lighting_mode = 0, int rheostat = 0)
  {
    // Clearing first puts the new record at index 0, which the lines below write to.
    acf().panl.clear();
    const int i = add(type, 10, 10);
    acf().panl[0].bus_src = bus_src;
    acf().panl[0].lighting_mode = lighting_mode;
    acf().panl[0].light_rheo = rheostat;
    finish();
    // This comes after the record is filled in, as it sets up the per-instrument data from the
    // panel; set_ins then works out power and light for that one instrument.
    inst.init_inst_for_plane(&acf());
    inst.set_ins(i);
  }
};

TEST_F(InstContext, PowerFollowsTheInstrumentsBuses)
{
  // bus_src is a bit mask, bit 0 for bus 1. The value 4 names bus 3, which an aircraft with two
  // buses doesn't have, so it gives no power. The value 3 names buses 1 and 2: with bus 1 at 0
  // volts, bus 2 still has its 28 from SetUp and one live bus is enough. Exactly 20 volts, the
  // limit itself, is dead.
  struct bus_case {
    const char* name;
    int type, bus_src;
    float volts0;
    int pwr_ins, pwr_lit;
  } cases[] = {
      {"no bus: a standard instrument is dead", inst_class_airspeed, 0, 28, 0, 0},
      {"no bus: a generic one is lit", gen_needle, 0, 28, 0, 1},
      {"bus 1 up", inst_class_airspeed, 1, 28, 1, 1},
      {"bus 3 of a two-bus aircraft", inst_class_airspeed, 4, 28, 0, 0},
      {"bus at the low limit is dead", inst_class_airspeed, 1, 20, 0, 0},
      {"bus 2 carries a mask of 1 and 2", inst_class_airspeed, 3, 0, 1, 1},
  };
  for (const bus_case& c : cases) {
    flt[0].bus_volts[0] = c.volts0;
    // Cleared so that a 1 left by the case before can't pass for this one.
    inst.pwr_ins = 0;
    current(c.type, c.bus_src);
    EXPECT_EQ(inst.pwr_ins, c.pwr_ins) << c.name;
    EXPECT_EQ(inst.pwr_lit, c.pwr_lit) << c.name;
  }
}

TEST_F(InstContext, AnOpenWindowPowersEveryInstrument)
{
  wins.cur_win = 3;
  // With no bus in its mask this instrument is dead in the test above, so the power here comes
  // from the open window.
  current(inst_class_airspeed, 0);
  EXPECT_EQ(inst.pwr_ins, 1);
  EXPECT_EQ(inst.pwr_avio, 1);
}

TEST_F(InstContext, InstrumentBrightnessFollowsItsRheostatAndTheSky)
{
  // Relative lighting multiplies control and sky: 0.8 * 0.5 = 0.4. With 0.018 the product is
  // 0.009, which is cut to 0. Rheostat -1 means none and gives full light whatever the control
  // says, but -5 is clamped to control 0.
  struct lite_case {
    const char* name;
    int lighting_mode, rheostat;
    float control, exposure;
    bool failed;
    float want;
  } cases[] = {
      {"no rheostat: full", 4, -1, 0.2f, 0.5f, false, 1.0f},
      {"no rheostat, failed lights", 4, -1, 0.2f, 0.5f, true, 0.0f},
      {"absolute: the sky does not dim it", 4, 3, 0.8f, 0.5f, false, 0.8f},
      {"relative: the sky dims it", 1, 3, 0.8f, 0.5f, false, 0.4f},
      {"too dim counts as off", 1, 3, 0.018f, 0.5f, false, 0.0f},
      {"index 20 reads control 15", 4, 20, 0.7f, 1.0f, false, 0.7f},
      {"index -5 reads control 0", 4, -5, 0.6f, 1.0f, false, 0.6f},
  };
  for (const lite_case& c : cases) {
    navi = navi_class{};
    // For rheostat -1 this puts 0.2 in control 0, so the expected 1.0 also shows that control 0
    // isn't read.
    const int k = std::clamp(c.rheostat, 0, 15);
    navi.instrument_brightness_ratio[k] = c.control;
    skyc.light_attenuation = c.exposure;
    flt[0].fail.state[fail_lites_instruments] = c.failed ? fail_state_failed : 0;
    current(inst_class_airspeed, 1, c.lighting_mode, c.rheostat);
    EXPECT_NEAR(colr.slots[inst_lit_col_slot][0], c.want, 1e-6) << c.name;
  }
}

TEST_F(InstContext, PassesSetTheCockpitLight)
{
  struct pass_case {
    int pass;
    float want;
  } cases[] = {{panel_pass_day_tex, 1.0f}, {panel_pass_lit_tex, 0.0f}, {panel_pass_unlit_lit_tex, 0.0f},
               {panel_pass_lit_sub, 0.0f}};
  for (const pass_case& c : cases) {
    // The pass is set before the instrument is made current, because set_ins picks the light level
    // from it.
    inst.pass = c.pass;
    current(inst_class_airspeed, 1);
    for (int ch = 0; ch < 3; ++ch) EXPECT_FLOAT_EQ(colr.cockpit_light_level[ch], c.want) << c.pass;
  }
  // The panel pass: the ambient light less the shadow, or the flood light.
  colr.outside_light_level[0] = colr.outside_light_level[1] = colr.outside_light_level[2] = 0.5f;
  acf().acf_rgb_lite_front[0] = 1.0f;
  // The flood light gives 1.0 * 0.8 = 0.8 in the first channel and the shaded ambient light 0.5 *
  // (1 - 0.5) = 0.25. The larger one counts, not the sum of 1.05.
  navi.panel_brightness_ratio[0] = 0.8f;
  inst.pass = panel_pass_panel;
  acf().panl.clear();
  add(inst_class_airspeed, 10, 10);
  finish();
  inst.init_inst_for_plane(&acf());
  // The shadow has to go in between the two calls: ins_temp is filled by init_inst_for_plane and
  // read by set_ins. That is why current() can't be used here.
  inst.ins_temp[0].shadow = 0.5f;
  inst.set_ins(0);
  EXPECT_FLOAT_EQ(colr.cockpit_light_level[0], 0.8f);
  EXPECT_FLOAT_EQ(colr.cockpit_light_level[1], 0.25f);
}

TEST_F(InstContext, AGenericInstrumentGetsAProjectionOnlyWithDisplacedCorners)
{
  acf().panl.clear();
  add(gen_needle, 50, 50);
  add(gen_needle, 50, 50);
  // Both records get the same 100 by 100 box, so the displaced corner of the second is the one
  // difference between them.
  for (veh_panl_class& rec : acf().panl) {
    rec.box_l = 0;
    rec.box_b = 0;
    rec.box_r = 100;
    rec.box_t = 100;
  }
  acf().panl[1].dx_tr = 10.0f;
  finish();
  inst.init_inst_for_plane(&acf());
  EXPECT_EQ(inst.ins_temp.size(), acf().panl.size());
  EXPECT_EQ(inst.ins_smooth[3].size(), 5u);
  EXPECT_EQ(inst.ins_temp[0].has_xform, 0);
  // Stops here if there is no projection, since the matrix below would then mean nothing.
  ASSERT_EQ(inst.ins_temp[1].has_xform, 1);
  // The top right corner (100, 100) lands 10 to the right.
  const double* m = inst.ins_temp[1].xform;
  // The matrix is stored by columns, so x takes elements 0, 4 and 12 and w takes 3, 7 and 15. A
  // projection leaves w different from 1, hence the division before comparing with 100 + 10.
  const double x = m[0] * 100 + m[4] * 100 + m[12];
  const double w = m[3] * 100 + m[7] * 100 + m[15];
  EXPECT_NEAR(x / w, 110.0, 1e-3);
}

TEST_F(InstContext, ResetGoesBackToNeutral)
{
  current(inst_class_airspeed, 1);
  // Index -1 means no current instrument. Type, size and instrument power go back to neutral, but
  // pwr_lit keeps the 1 that the live bus gave it.
  inst.set_ins(-1);
  EXPECT_EQ(inst.ins_type, -1);
  EXPECT_FLOAT_EQ(inst.ins_size, 1.0f);
  EXPECT_EQ(inst.pwr_ins, 0);
  EXPECT_EQ(inst.pwr_lit, 1) << "kept";
}

}  // namespace
