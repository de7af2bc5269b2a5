// The standard flight instruments: their dial mappings, and on the install
// trainer's panel the values they take from the flight state, the settings
// their knobs hold, and needles that move on the screen.
#include "panel_fixture.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "ogl/ogl_back_tex.h"
#include "panel/ins_enum.h"
#include "panel/panel_draw.h"
#include "panel/panel_records.h"
#include "panel/std_ins.h"
#include "support/alert_catcher.h"
#include "systems/indi.h"
#include "systems/otto.h"
#include "systems/navi.h"
#include "hardware/hard.h"
#include "panel/ins_families.h"

namespace {

TEST(FlightInstrumentMath, VerticalSpeedDials)
{
  // The rows mix signs, zero and several dial types, because the angle for a given rate depends on
  // the face: 500 fpm is 35 degrees on one and -500 fpm is -30 on another.
  struct row {
    int type;
    float fpm, angle;
  } rows[] = {
      {inst_vvi3k_GA, 500, 35},      {inst_vvi3k_GA, 2000, 110},     {inst_vvi3k_GA, 4000, 150},
      {inst_vvi6k_BC, 3500, 130.07f}, {inst_vvi2k_GA, -2500, -160},  {inst_vvi2k_GA, 0, 0},
      {inst_vvi2k_GA, 1000, 80},     {inst_vvi6k_HM, -500, -30},     {inst_vvi_lin, 1000, 0},
  };
  for (const row& r : rows) EXPECT_NEAR(vvi_dial_angle(r.type, r.fpm), r.angle, 0.05f) << r.type << " " << r.fpm;
  EXPECT_FLOAT_EQ(vvi_glass_deflection(3000), 63.0f);
  EXPECT_FLOAT_EQ(vvi_glass_deflection(-9000), -63.0f);
  EXPECT_FLOAT_EQ(vvi_glass_deflection(0), 0.0f);
  // The factor shrinks as the rate grows. At 100 fpm it is about 0.0662, giving 6.62; at 3000 it
  // is 0.1 - 0.079 = 0.021, giving the 63 above. Rates beyond 3000 are held there, so -9000 gives
  // -63.
  EXPECT_NEAR(vvi_glass_deflection(100), 100 * (0.1f - 0.079f * std::pow(100.0f / 3000.0f, 0.25f)), 1e-4f);
}

TEST(FlightInstrumentMath, CustomScales)
{
  EXPECT_FLOAT_EQ(cus_linear_angle(5, 10, 10, -90, 90), 0.0f);  // equal values: the mean angle
  EXPECT_FLOAT_EQ(cus_linear_angle(500, 0, 1000, -90, 90), 0.0f);
  EXPECT_FLOAT_EQ(cus_linear_angle(5000, 0, 1000, -90, 90), 90.0f);
  // Beyond +-1000 the scale runs at half rate, and the ends still meet.
  EXPECT_FLOAT_EQ(cus_nonlinear_angle(-3000, -3000, 3000, -150, 150, 1000), -150.0f);
  EXPECT_FLOAT_EQ(cus_nonlinear_angle(3000, -3000, 3000, -150, 150, 1000), 150.0f);
  EXPECT_FLOAT_EQ(cus_nonlinear_angle(0, -3000, 3000, -150, 150, 1000), 0.0f);
  const float inner = cus_nonlinear_angle(1000, -3000, 3000, -150, 150, 1000);
  EXPECT_NEAR(inner, 75.0f, 1e-3f);  // 2000 inner + 2 x 2000 / 2 outer: half the span inside
  EXPECT_FLOAT_EQ(cus_nonlinear_angle(5, 10, 10, -90, 90, 1000), 0.0f);
}

TEST(FlightInstrumentMath, AltimeterNeedles)
{
  float a[3];
  // The first needle turns 0.36 degrees per foot, so 12345 ft gives 4444.2. The angles are not
  // wrapped to one turn, and each further needle has a tenth of the one before.
  alt_needle_angles(12345, false, 0, 0, 0, 0, a);
  EXPECT_NEAR(a[0], 4444.2f, 0.01f);
  EXPECT_NEAR(a[1], 444.42f, 0.001f);
  EXPECT_NEAR(a[2], 44.442f, 0.0001f);
  alt_needle_angles(1000, true, 0, 1000, 10, 370, a);
  EXPECT_FLOAT_EQ(a[0], 370.0f);
  // The tenth applies to the travel from the start angle: 10 + (370 - 10) / 10 = 46. Dividing the
  // whole angle would give 37.
  EXPECT_FLOAT_EQ(a[1], 46.0f);
  // A custom scale without a value range cannot divide by it: the plain dial.
  alt_needle_angles(1000, true, 5, 5, 10, 370, a);
  EXPECT_FLOAT_EQ(a[0], 360.0f);
}

TEST(FlightInstrumentMath, PrintedAirspeedFaces)
{
  // Besides points on the printed scales, the rows hold the edges: 400 kt on the 200 kt face stays
  // at its end angle of 320, and a type that is no airspeed dial gives 0.
  struct row {
    int type;
    float kts, angle;
  } rows[] = {
      {inst_asi_preset_GA_200, 200, 320},   {inst_asi_preset_GA_200, 40, 30},    {inst_asi_preset_GA_200, 400, 320},
      {inst_asi_preset_GA_300, 300, 336},   {inst_asi_preset_BC_dig, 400, 330},  {inst_asi_preset_HM_dig, 30, 0},
      {inst_asi_preset_HM_nodig, 450, 334}, {inst_asi_preset_GA_200, 0, 0},      {inst_alt_GA, 100, 0},
  };
  for (const row& r : rows) EXPECT_NEAR(asi_to_ang(r.type, r.kts), r.angle, 0.1f) << r.type << " " << r.kts;
}

const std::string install = std::string(ZV_INSTALL_DIR) + "/";

// Loads a real aircraft from the install and draws its panel. Expected values are read back from
// the smoothed instrument slots or from the pixels, so a test first sets the state, then draws,
// then looks.
class TrainerPanel : public panel_test {
 protected:
  void SetUp() override
  {
    panel_test::SetUp();
    // Without a display gl stays empty and the rest of the set-up is left out. Each test therefore
    // has to check gl itself before it draws.
    if (!gl) return;
    // The base fixture's context is released before one of 1024 x 768 is opened. draw() and
    // changed() rely on exactly that size when they read and index pixels.
    gl.reset();
    open(1024, 768);
    window_faces();
    glExt.init_extensions();
    OGL_state_reset_for_tests();
    app_path = install;
    indi = indi_class{};
    otto = otto_class{};
    veh.assign(1, veh_class{});
    acf().veh_clear(0);
    acf().acf_path_rel = "Aircraft/General Aviation/Pipit 4/Pipit 4.acf";
    // A fatal failure here also keeps the test body from running, so no test works on an aircraft
    // that did not load.
    ASSERT_EQ(acf().IO_veh(0), 1);
    // The reserved records join the list after the file is read and before init_panel runs, so
    // they are part of the panel being initialised.
    add_reserved_panel_records(acf());
    acf().init_panel();
    OGL_make_back_tex();
  }
  void TearDown() override
  {
    indi = indi_class{};
    otto = otto_class{};
    panel_test::TearDown();
  }
  // Gives the index of the first record in use with this type, or -1 if the panel has none.
  int record(int type) const
  {
    for (int i = 0; i < static_cast<int>(acf().panl.size()); ++i)
      if (acf().panl[static_cast<std::size_t>(i)].ins_type == type && use_this_ins(i, 0)) return i;
    return -1;
  }
  float slot(int type, int k) const
  {
    const int i = record(type);
    // A missing instrument yields -99999, which no test expects, so the comparison fails instead
    // of reading outside the table.
    return i < 0 ? -99999.0f : inst.ins_smooth[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)];
  }
  std::vector<unsigned char> draw()
  {
    glClear(GL_COLOR_BUFFER_BIT);
    APP_update_panel(panel_pass_panel, 0);
    return gl->read_pixels(0, 0, 1024, 768);
  }
  // Pixels that differ between two frames inside the instrument's box.
  int changed(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b, int type) const
  {
    const veh_panl_class& r = acf().panl[static_cast<std::size_t>(record(type))];
    int n = 0;
    for (int y = static_cast<int>(r.ins_y) - 45; y < static_cast<int>(r.ins_y) + 45; ++y)
      for (int x = static_cast<int>(r.ins_x) - 45; x < static_cast<int>(r.ins_x) + 45; ++x) {
        const std::size_t p = (static_cast<std::size_t>(y) * 1024 + static_cast<std::size_t>(x)) * 4;
        // A pixel counts when its red, green and blue differences add up to more than 60, so
        // slight shading changes are ignored. Differences of 20 in all three channels make exactly
        // 60 and do not count. Alpha is left out.
        n += std::abs(a[p] - b[p]) + std::abs(a[p + 1] - b[p + 1]) + std::abs(a[p + 2] - b[p + 2]) > 60 ? 1 : 0;
      }
    return n;
  }
  // The airspeed has no argument of its own: it is a fiftieth of the altitude, so 4520 ft also
  // means 90.4 kt. The attitude goes into every row of the table, whichever source an instrument
  // reads.
  void fly(float alt, float vvi, float pitch, float roll, float heading, float turn, float slip)
  {
    indi.altitude_ft_pilot = alt;
    indi.vvi_fpm_pilot = vvi;
    for (float* a : indi.attitude) {
      a[0] = heading;
      a[1] = pitch;
      a[2] = roll;
    }
    indi.turnrate_roll = turn;
    indi.airspeed_kts_pilot = alt / 50.0f;
    indi.slip_deg = slip;
  }
};

TEST_F(TrainerPanel, InstrumentsTakeTheFlightState)
{
  if (!gl) GTEST_SKIP() << "no display";
  alert_catcher alerts;
  fly(4520, 700, 70, -20, 135, 3, 4);
  draw();
  EXPECT_FLOAT_EQ(slot(inst_alt_GA, 0), 4520.0f);
  EXPECT_FLOAT_EQ(slot(inst_asi_preset_GA_200, 0), 4520.0f / 50.0f);
  EXPECT_FLOAT_EQ(slot(inst_vvi2k_GA, 0), 700.0f);
  EXPECT_FLOAT_EQ(slot(inst_horiz_vac, 1), 55.0f) << "the vacuum horizon stops at 55 degrees";
  EXPECT_FLOAT_EQ(slot(inst_horiz_vac, 2), -20.0f);
  EXPECT_FLOAT_EQ(slot(inst_horiz_vac, 3), 135.0f);
  EXPECT_FLOAT_EQ(slot(inst_ins_DG, 0), 135.0f);
  // The slip arrives in radians, 4 degrees being about 0.0698, while the turn rate in the next
  // slot is kept as given.
  EXPECT_NEAR(slot(inst_ins_turn, 0), 4 * 0.017453294f, 1e-6f);
  EXPECT_FLOAT_EQ(slot(inst_ins_turn, 1), 3.0f);
  EXPECT_TRUE(alerts.alerts().empty());
}

TEST_F(TrainerPanel, AltimeterKnobKeepsTheSettingInRange)
{
  if (!gl) GTEST_SKIP() << "no display";
  // Both values start outside their usual range. Drawing alone must pull the altimeter setting
  // back to 35, without a click.
  indi.baro_set_in_hg_pilot = 40.0f;
  otto.vertical_velocity = 12000.0f;
  mnw.mouse_x = mnw.mouse_y = -1000.0f;  // nowhere near a knob
  draw();
  EXPECT_FLOAT_EQ(indi.baro_set_in_hg_pilot, 35.0f);
  EXPECT_FLOAT_EQ(otto.vertical_velocity, 12000.0f) << "the trainer's vertical-speed dial has no knob";
  // A press on the upper-right half of the knob at (-50, -55) from the dial's centre.
  const veh_panl_class& alt = acf().panl[static_cast<std::size_t>(record(inst_alt_GA))];
  indi.baro_set_in_hg_pilot = 29.92f;
  mnw.mouse_x = alt.ins_x - 50 + 5;
  mnw.mouse_y = alt.ins_y - 55 + 5;
  mnw.mouse_went_down = 1;
  draw();
  // The press is an event for one frame. Left set, another draw would count it as a new click; one
  // click adds 0.005 inHg.
  mnw.mouse_went_down = 0;
  EXPECT_NEAR(indi.baro_set_in_hg_pilot, 29.925f, 1e-4f);
}

TEST_F(TrainerPanel, NeedlesMoveWithTheFlight)
{
  if (!gl) GTEST_SKIP() << "no display";
  fly(0, 0, 0, 0, 0, 0, 0);
  const auto level = draw();
  fly(6300, 1500, 15, 30, 90, 3, 6);
  const auto climbing = draw();
  // The compared box is 90 x 90 pixels, 8100 in all, so more than 150 changed pixels means a moved
  // needle or card and not a few stray edge pixels.
  for (int type : {inst_asi_preset_GA_200, inst_alt_GA, inst_vvi2k_GA, inst_horiz_vac, inst_ins_DG, inst_ins_turn})
    EXPECT_GT(changed(level, climbing, type), 150) << inst_enum_to_string(type);
  // Pictures are written only on request, when the environment variable names a folder.
  if (const char* shots = std::getenv("ZV_PANEL_SHOT_DIR")) {
    write_gl_pixels_png(std::string(shots) + "/trainer_climbing.png", climbing, 1024, 768);
  }
}

}  // namespace

namespace {

// Builds panels of single instruments in memory, with no aircraft file. TearDown restores the
// navigation, hardware and indication globals that the tests change.
class SmallPanel : public panel_test {
 protected:
  void TearDown() override
  {
    navi = navi_class{};
    hard.eq_G1000 = 0;
    indi = indi_class{};
    panel_test::TearDown();
  }
  void draw_once()
  {
    inst.init_inst_for_plane(&acf());
    APP_update_panel(panel_pass_panel, 0);
  }
};

TEST_F(SmallPanel, SwitchingTheHsiSourceKeepsTheSelectedCourse)
{
  if (!gl) GTEST_SKIP() << "no display";
  for (int g1000 : {0, 1}) {
    SCOPED_TRACE(g1000);
    veh.assign(1, veh_class{});
    acf().acf_path_rel = "Aircraft/T/plane.acf";
    add(inst_ins_HSI_12GPS_BC, 100, 100);
    finish();
    acf().init_panel();
    navi = navi_class{};
    hard.eq_G1000 = g1000;
    navi.hsi_selector[0] = 0;
    navi.obs_course[0][0] = 123.0f;
    // The two sources start with different courses, so the check can tell a carried course from
    // one left alone: without the G1000 source 1 takes over 123, with it source 1 keeps its own
    // 45.
    navi.obs_course[0][1] = 45.0f;
    draw_once();
    navi.hsi_selector[0] = 1;
    draw_once();
    EXPECT_FLOAT_EQ(navi.obs_course[0][1], g1000 != 0 ? 45.0f : 123.0f);
    panel_free_views();
  }
}

TEST_F(SmallPanel, UnknownTypesNeverIndexTheImageTable)
{
  if (!gl) GTEST_SKIP() << "no display";
  alert_catcher alerts;
  add(inst_alt_GA, 100, 100);
  finish();
  acf().init_panel();
  inst.set_ins(0);
  // set_ins must come first, since it selects the record; the type is then overwritten with a
  // number past the end of the enumeration.
  inst.ins_type = ins_enum_count + 5;  // as a plug-in or a damaged file could leave it
  const char* expected[] = {"Bad altimeter type!", "Bad VVI type!", "Bad AH type!", "Bad HSI type!"};
  // The order matches the expected messages, as both arrays are read with the same index.
  void (*families[])() = {update_altitude, update_VVI, update_art_horiz, update_HSI};
  for (int k = 0; k < 4; ++k) {
    // The catcher turns the crash alert into an exception, so the loop can go on to the next
    // family in the same process.
    EXPECT_THROW(families[k](), alert_catcher::fatal);
    ASSERT_EQ(alerts.alerts().size(), static_cast<std::size_t>(k + 1));
    EXPECT_EQ(alerts.alerts().back().lines[0], expected[k]);
    EXPECT_EQ(alerts.alerts().back().lines[1], "") << "no image path for a type outside the table";
    EXPECT_EQ(alerts.alerts().back().kind, t_crash);
  }
}

}  // namespace
