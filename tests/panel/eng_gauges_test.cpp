// The engine and systems gauges: the needle mapping with custom,
// non-linear and mirrored scales, what each quantity reads and where its
// scale ends, and on the install trainer a tachometer needle that follows
// the engine.
#include "panel_fixture.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "ogl/ogl_back_tex.h"
#include "panel/eng_gauges.h"
#include "panel/ins_enum.h"
#include "panel/panel_draw.h"
#include "panel/panel_records.h"
#include "systems/indi.h"

namespace {

// Numeric tests of val_to_ang and eng_gauge_scale without a window. They work on the global
// vehicle and flight state, which is made fresh for each test and emptied afterwards.
class EngGaugeScale : public ::testing::Test {
 protected:
  void SetUp() override
  {
    veh.assign(1, veh_class{});
    flt.assign(1, flt_class{});
    veh[0].engn.resize(4);
    veh[0].acf_num_engn = 2;
  }
  void TearDown() override
  {
    veh.clear();
    flt.clear();
  }
  static veh_class& v() { return veh[0]; }
  static flt_engn_class& e(int i) { return flt[0].engn[static_cast<std::size_t>(i)]; }
  // The last argument picks the hand on a gauge that shows two quantities: 0 for the first and 1
  // for the second.
  static eng_scale scale(int type, int eng = 0, int second = 0)
  {
    eng_scale s;
    EXPECT_TRUE(eng_gauge_scale(type, eng, second, &s)) << inst_enum_to_string(type);
    return s;
  }
};

TEST_F(EngGaugeScale, LinearNonLinearAndMirroredMapping)
{
  // -1 means no custom scale entry, so the mapping uses just the ends passed in: 50 of 100 is half
  // of the 270 degrees.
  EXPECT_FLOAT_EQ(val_to_ang(-1, 0, -135, 100, 135, 0, 50), 0.0f);
  EXPECT_FLOAT_EQ(val_to_ang(-1, 0, -135, 100, 135, 0, 500), 135.0f) << "clamped";
  EXPECT_FLOAT_EQ(val_to_ang(-1, 5, -135, 5, 135, 0, 50), 0.0f) << "equal ends: the midpoint";
  // The high angle may be below the low one: a quarter of the 120-degree sweep is taken off 160.
  EXPECT_FLOAT_EQ(val_to_ang(-1, 0, 160, 100, 40, 0, 25), 130.0f) << "a scale that turns anticlockwise";
  EXPECT_FLOAT_EQ(val_to_ang(-1, 0, -135, 100, 135, 0, std::nanf("")), -135.0f) << "non-finite: the low end";
  EXPECT_FLOAT_EQ(val_to_ang(-1, 0, -135, 100, 135, 0, INFINITY), -135.0f);

  v().acf_cus_rnd_use[5] = 1;
  v().acf_cus_non_lin[5] = 1;
  v().acf_cus_rnd_lo_val[5] = 0;
  v().acf_cus_rnd_hi_val[5] = 100;
  // The expected angles fit values up to 20 counting double. The scale then has 40 + 80 = 120
  // parts over 270 degrees, so 20 is 90 degrees along, at -45, and 10 is 45 along, at -90.
  v().acf_cus_doub_val[5] = 20;
  EXPECT_NEAR(val_to_ang(5, 0, -135, 100, 135, 0, 20), -45.0f, 1e-4f);
  EXPECT_NEAR(val_to_ang(5, 0, -135, 100, 135, 0, 10), -90.0f, 1e-4f);
  EXPECT_NEAR(val_to_ang(5, 0, -135, 100, 135, 0, 100), 135.0f, 1e-4f);

  v().acf_cus_non_lin[5] = 0;
  v().acf_cus_rnd_mirror[5] = 1;
  // A mirrored angle is 360 minus the plain one, so the midpoint 0 comes back as 360, the same
  // direction.
  EXPECT_FLOAT_EQ(val_to_ang(5, 0, -135, 100, 135, 1, 50), 360.0f) << "odd engines read anticlockwise";
  EXPECT_FLOAT_EQ(val_to_ang(5, 0, -135, 100, 135, 1, 75), 360.0f - 67.5f);
  // Engine index 2 is even and keeps the plain angle for 75: -135 + 202.5 = 67.5.
  EXPECT_FLOAT_EQ(val_to_ang(5, 0, -135, 100, 135, 2, 75), 67.5f);
}

TEST_F(EngGaugeScale, QuantitiesReadTheirEngineInTheirUnit)
{
  v().acf_TRQ_is_pcnt = 1;
  v().acf_trq_max_eng_nm_limit = 2000;
  e(1).torque_n_mtr = 1000;
  // 1000 of 2000 Nm. The value is set on engine 1 only, so reading the wrong engine would give 0.
  EXPECT_FLOAT_EQ(scale(inst_eng_rnd_TRQ, 1).reading, 50.0f);
  EXPECT_FLOAT_EQ(scale(inst_eng_rnd_TRQ, 1).hi_val, 100.0f);
  v().acf_red_hi_TRQ = 110;
  // A red line above 100 percent extends the scale to reach it.
  EXPECT_FLOAT_EQ(scale(inst_eng_dig_TRQ, 1).hi_val, 110.0f);

  v().acf_EPR_max = 1.5f;
  const eng_scale epr = scale(inst_eng_rnd_EPR);
  // The scale ends at 1.2 times the maximum, and it starts at 1 instead of 0.
  EXPECT_NEAR(epr.hi_val, 1.8f, 1e-5f);
  EXPECT_FLOAT_EQ(epr.lo_val, 1.0f);
  EXPECT_EQ(epr.decimals, 2);

  // A piston single whose largest flow passes 9999 gal/h shows hundreds.
  v().engn[0].type = 0;
  v().acf_SFC_full_hi_PRP = 1.0f;
  // Chosen so that consumption times power comes to 12000 gal/h, with 1352.068 gal/h for each
  // kg/s. That passes 9999, so readings and scale ends are both divided by 100: 1 kg/s shows 13.52
  // and the red line of 20000 shows 200.
  v().acf_power_max_limit = 12000.0f / 1352.068f;
  v().acf_red_hi_FF = 20000;
  e(0).fuel_flow_kg_sec = 1.0f;
  const eng_scale ff = scale(inst_eng_rnd_FF);
  EXPECT_NEAR(ff.reading, 13.52068f, 1e-3f);
  EXPECT_NEAR(ff.hi_val, 200.0f, 1e-3f);

  // The tenths hand repeats every 10 points: 103 reads 3, and -4 wraps up to 6. 10 stays 10
  // instead of becoming 0, which is the same direction on a full-turn dial.
  for (const auto& [pct, want] : {std::pair{103.0f, 3.0f}, {10.0f, 10.0f}, {-4.0f, 6.0f}, {0.0f, 0.0f}}) {
    e(0).N1_percent = pct;
    EXPECT_NEAR(scale(inst_eng_rnd_N1_tenth).reading, want, 1e-4f) << pct;
  }
  EXPECT_FLOAT_EQ(scale(inst_eng_rnd_N1_tenth).hi_ang, 360.0f);

  v().acf_RSC_redline_PROP = 250.0f;  // rad/s
  v().prop[1].prop_type = 5;
  v().prop[0].prop_gear_rat = 1.0f;
  v().prop[1].prop_gear_rat = 5.0f;
  // 1.2 times the redline, with 9.549295 turning rad/s into rpm, then divided by the gear ratio of
  // 5: about 573 rpm. Propeller 0 has a ratio of 1, so using its ratio would give five times as
  // much.
  EXPECT_NEAR(scale(inst_eng_rnd_PRP, 1).hi_val, 1.2f * 250.0f * 9.549295f / 5.0f, 0.01f);

  e(0).oil_pressure_psi = 60;
  e(0).oil_temperature_deg_C = 80;
  // One gauge type with two hands, each with its own reading and its own sweep.
  const eng_scale temp = scale(inst_eng_rnd_oilT_oilP, 0, 0), press = scale(inst_eng_rnd_oilT_oilP, 0, 1);
  EXPECT_FLOAT_EQ(temp.reading, 80.0f);
  EXPECT_FLOAT_EQ(temp.lo_ang, 200.0f);
  EXPECT_FLOAT_EQ(press.reading, 60.0f);
  EXPECT_FLOAT_EQ(press.hi_ang, 40.0f);

  // A custom scale replaces the ends; a custom readout rescales the values.
  v().acf_cus_rnd_use[14] = 1;
  v().acf_cus_rnd_lo_val[14] = 0;
  v().acf_cus_rnd_hi_val[14] = 120;
  v().acf_cus_rnd_lo_ang[14] = -90;
  v().acf_cus_rnd_hi_ang[14] = 90;
  v().acf_cus_dig_use[14] = 1;
  // The readout is value times 2 plus 1, applied to reading and scale end alike: 60 becomes 121
  // and the custom end 120 becomes 241. The needle still points to the middle of the scale.
  v().acf_cus_dig_scale[14] = 2;
  v().acf_cus_dig_offset[14] = 1;
  const eng_scale custom = scale(inst_eng_rnd_oilP);
  EXPECT_FLOAT_EQ(custom.lo_ang, -90.0f);
  EXPECT_FLOAT_EQ(custom.hi_val, 241.0f);
  EXPECT_FLOAT_EQ(custom.reading, 121.0f);

  // A radio is not an engine gauge, so the lookup has to return false.
  eng_scale none;
  EXPECT_FALSE(eng_gauge_scale(inst_rad_nav1_GA, 0, 0, &none));
}

// An install aircraft's panel.
class InstallGauges : public panel_test {
 protected:
  void SetUp() override
  {
    panel_test::SetUp();
    if (!gl) return;
    // The base class opened its own window first. The larger one needs a fresh context, and
    // afterwards fresh extension set-up and an empty state cache.
    gl.reset();
    open(1024, 768);
    window_faces();  // the new context starts with the faces the state caches do not expect
    glExt.init_extensions();
    OGL_state_reset_for_tests();
    app_path = std::string(ZV_INSTALL_DIR) + "/";
  }
  void load(const char* path)
  {
    flt.assign(1, flt_class{});
    veh.assign(1, veh_class{});
    acf().veh_clear(0);
    // The path is set after the record is cleared and before IO_veh, which reads the aircraft from
    // it. Panel records, panel set-up and background texture then follow in that order.
    acf().acf_path_rel = path;
    ASSERT_EQ(acf().IO_veh(0), 1);
    add_reserved_panel_records(acf());
    acf().init_panel();
    OGL_make_back_tex();
  }
  // Finds the first record of this type that use_this_ins accepts, or null. The pointer goes into
  // panl, so it is valid only while that list is unchanged.
  const veh_panl_class* rec(int type) const
  {
    for (int i = 0; i < static_cast<int>(acf().panl.size()); ++i)
      if (acf().panl[static_cast<std::size_t>(i)].ins_type == type && use_this_ins(i, 0))
        return &acf().panl[static_cast<std::size_t>(i)];
    return nullptr;
  }
  std::vector<unsigned char> draw()
  {
    glClear(GL_COLOR_BUFFER_BIT);
    APP_update_panel(panel_pass_panel, 0);
    return gl->read_pixels(0, 0, 1024, 768);
  }
  int changed(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b, int type) const
  {
    const veh_panl_class* r = rec(type);
    // -1 for a gauge that is not on the panel makes the callers' EXPECT_GT fail instead of reading
    // through a null pointer.
    if (r == nullptr) return -1;
    int n = 0;
    for (int y = static_cast<int>(r->ins_y) - 40; y < static_cast<int>(r->ins_y) + 40; ++y)
      for (int x = static_cast<int>(r->ins_x) - 40; x < static_cast<int>(r->ins_x) + 40; ++x) {
        const std::size_t p = (static_cast<std::size_t>(y) * 1024 + static_cast<std::size_t>(x)) * 4;
        // A pixel counts as changed when its three colour differences add up to more than 60, so
        // faint differences are ignored.
        n += std::abs(a[p] - b[p]) + std::abs(a[p + 1] - b[p + 1]) + std::abs(a[p + 2] - b[p + 2]) > 60 ? 1 : 0;
      }
    return n;
  }
};

TEST_F(InstallGauges, TrainerTachometerAndOilNeedlesFollowTheEngine)
{
  if (!gl) GTEST_SKIP() << "no display";
  load("Aircraft/General Aviation/Pipit 4/Pipit 4.acf");
  flt_engn_class& e = flt[0].engn[0];
  // The first frame has all hands at zero. Between the frames only the engine state changes, so
  // the differences come from the needles.
  e.engine_speed_rpm = 0;
  e.oil_temperature_deg_C = e.oil_pressure_psi = 0;
  const auto idle = draw();
  // The field takes rad/s despite its name: 2400 rpm is about 251.
  e.engine_speed_rpm = 2400.0f / 9.549295f;
  e.oil_temperature_deg_C = 90;
  e.oil_pressure_psi = 70;
  const auto cruise = draw();
  EXPECT_GT(changed(idle, cruise, inst_eng_rnd_ENG), 80) << "tachometer";
  EXPECT_GT(changed(idle, cruise, inst_eng_rnd_oilT_oilP), 40) << "oil temperature and pressure";
  if (const char* shots = std::getenv("ZV_PANEL_SHOT_DIR")) {
    write_gl_pixels_png(std::string(shots) + "/Pipit 4 engine.png", cruise, 1024, 768);
  }
}

// The airliner's adaptive airspeed dial draws its speed rings and scale
// from the design speeds, and its needle follows the indicated speed.
TEST_F(InstallGauges, AirlinerAirspeedDialDrawsItsRingsAndFollowsTheSpeed)
{
  if (!gl) GTEST_SKIP() << "no display";
  load("Aircraft/Heavy Metal/B747-400 Ostrel/747-400 Ostrel.acf");
  indi.airspeed_kts_pilot = 0;
  const auto parked = draw();
  const veh_panl_class* asi = rec(inst_asi_adap_HM_nodig);
  // A fatal check, because the position of this record is read in the loops below.
  ASSERT_NE(asi, nullptr);
  int green = 0;
  for (int y = static_cast<int>(asi->ins_y) - 55; y < static_cast<int>(asi->ins_y) + 55; ++y)
    for (int x = static_cast<int>(asi->ins_x) - 55; x < static_cast<int>(asi->ins_x) + 55; ++x) {
      const unsigned char* p = &parked[(static_cast<std::size_t>(y) * 1024 + static_cast<std::size_t>(x)) * 4];
      // Green has to stand out from red and blue by 50, which leaves out white figures and grey
      // panel.
      green += p[1] > 90 && p[1] > p[0] + 50 && p[1] > p[2] + 50 ? 1 : 0;
    }
  EXPECT_GT(green, 300) << "the green band from Vs to Vno";
  indi.airspeed_kts_pilot = 250;
  EXPECT_GT(changed(parked, draw(), inst_asi_adap_HM_nodig), 60);
  // The indications are global, so the 250 knots are removed before another test runs.
  indi = indi_class{};
}

}  // namespace
