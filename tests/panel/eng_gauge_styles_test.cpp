// The engine gauge styles and the remaining airspeed heads: the scale
// steps of a dial or bar, the systems quantities, the Mach conversions, and
// drawn frames of the live scale, the bar, the filled sector, the glass
// round dial, the Mach dial and the airspeed tape.
#include "panel_fixture.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "panel/dial_scale.h"
#include "panel/eng_gauges.h"
#include "panel/ins_enum.h"
#include "panel/ins_families.h"
#include "panel/inst_specs.h"
#include "systems/indi.h"
#include "systems/navi.h"
#include "systems/otto.h"
#include "systems/otto_laws.h"
#include "ui/wins.h"
#include "world/colr.h"

namespace {

// Each row gives a value range, a sweep, a label radius and the kind of scale, then the tick step,
// label step, label divisor and last marked value expected from dial_plan_for. Only the label
// radius differs between the first two N1 dials: at 120 instead of 30 there is more arc between
// labels, so the label step drops from 20 to 10.
TEST(DialPlan, StepsFollowTheSweepTheLabelRadiusAndTheKind)
{
  struct row {
    const char* what;
    float lo, hi, lo_ang, hi_ang, label_r;
    bool bar, tenth;
    // The divisor scales the printed number only: with 100, the EGT label at 200 reads 2. The end
    // is the last value marked. On the tenths dial 0 and 10 share one angle, so marking stops one
    // tick short, at 9.5.
    float minor, labelled, divisor, end;
  };
  const row rows[] = {
      {"vertical speed", -2000, 2000, 110, 430, 30, false, false, 200, 1000, 100, 2000},
      {"N1 dial", 0, 100, -135, 135, 30, false, false, 5, 20, 1, 100},
      {"N1 dial, labels further out", 0, 100, -135, 135, 120, false, false, 2, 10, 1, 100},
      {"N1 bar", 0, 100, -50, 34, 0, true, false, 5, 20, 1, 100},
      {"EGT dial: labels in hundreds", 0, 1000, -135, 135, 30, false, false, 50, 200, 100, 1000},
      {"N1 tenths: 10 would overprint 0", 0, 10, 0, 360, 30, false, true, 0.5f, 2, 1, 9.5f},
      {"more than a turn: one revolution is labelled", 0, 20, 0, 720, 30, false, false, 0.5f, 2, 1, 10},
      {"Mach dial", 0, 0.9f, 0, 330, 30, false, false, 0.05f, 0.2f, 1, 0.9f},
  };
  for (const row& r : rows) {
    const dial_plan p = dial_plan_for(r.lo, r.hi, r.lo_ang, r.hi_ang, r.label_r, r.bar, r.tenth);
    EXPECT_TRUE(p.ok) << r.what;
    EXPECT_FLOAT_EQ(p.st.minor, r.minor) << r.what;
    EXPECT_FLOAT_EQ(p.st.labelled, r.labelled) << r.what;
    EXPECT_FLOAT_EQ(p.st.divisor, r.divisor) << r.what;
    EXPECT_NEAR(p.end, r.end, 1e-4f) << r.what;
  }
  // Equal angles leave no room for a step and an infinite end gives no finite one, so both must
  // come back with ok false.
  EXPECT_FALSE(dial_plan_for(0, 100, 30, 30, 30, false, false).ok) << "no sweep, no scale";
  EXPECT_FALSE(dial_plan_for(0, INFINITY, -135, 135, 30, false, false).ok);
}

// Pure calculation tests that need no window: they fill the global vehicle, flight and indication
// state for a craft with two engines and one propeller, then ask eng_gauge_scale what a gauge
// would show.
class SystemsGauges : public ::testing::Test {
 protected:
  void SetUp() override
  {
    // These are globals shared with other tests, so fresh objects go in here and are removed again
    // in TearDown.
    veh.assign(1, veh_class{});
    flt.assign(1, flt_class{});
    indi = indi_class{};
    veh[0].engn.resize(2);
    veh[0].prop.resize(2);
    veh[0].acf_num_engn = 2;
    veh[0].acf_num_prop = 1;
  }
  void TearDown() override
  {
    veh.clear();
    flt.clear();
    indi = indi_class{};
  }
  // A refused type is reported as a non-fatal failure with the gauge's name, and the caller then
  // compares a default scale.
  static eng_scale scale(int type, int eng = 0)
  {
    eng_scale s;
    EXPECT_TRUE(eng_gauge_scale(type, eng, 0, &s)) << inst_enum_to_string(type);
    return s;
  }
};

// The readings placed at index 1 show that the engine argument selects the element for suction,
// battery amperes and generator amperes. Scale ends come from the aircraft's limits, not from the
// reading.
TEST_F(SystemsGauges, EachQuantityReadsItsSourceOnItsScale)
{
  veh_class& v = veh[0];
  flt_class& f = flt[0];
  v.acf_max_vac = 5;
  indi.suction_ratio[1] = 4.5f;
  v.acf_max_bat_amp = 60;
  // A negative current is a valid reading: the battery scale runs from minus to plus
  // acf_max_bat_amp, here -60 to 60.
  f.bat_amp[1] = -20;
  v.acf_nom_bat_volt = 28;
  v.acf_red_hi_bat_volt = 32;
  f.battery_volts_indicated[0] = 27.5f;
  v.acf_max_gen_amp0 = 100;
  f.gen_amp[1] = 45;
  v.acf_red_hi_xmsn_P = 120;
  f.xmsn_press = 80;
  v.acf_red_hi_xmsn_T = 110;
  f.xmsn_temp = 70;
  struct row {
    int type, eng;
    float reading, lo, hi;
    // Index of the quantity's entry in the aircraft's custom scale arrays, handed to val_to_ang as
    // its first argument. Battery and generator amperes share entry 24.
    int slot;
  };
  const row rows[] = {
      {inst_eng_rnd_vac, 1, 4.5f, 0, 5, 26},           {inst_eng_rnd_bat_amp, 1, -20, -60, 60, 24},
      {inst_eng_rnd_bat_volt, 0, 27.5f, 0, 32, 25},    {inst_eng_rnd_gen_amp, 1, 45, 0, 100, 24},
      {inst_eng_rnd_xmsnP, 0, 80, 0, 120, 34},         {inst_eng_rnd_xmsnT, 0, 70, 0, 110, 35},
  };
  for (const row& r : rows) {
    const eng_scale s = scale(r.type, r.eng);
    EXPECT_FLOAT_EQ(s.reading, r.reading) << inst_enum_to_string(r.type);
    EXPECT_FLOAT_EQ(s.lo_val, r.lo) << inst_enum_to_string(r.type);
    EXPECT_FLOAT_EQ(s.hi_val, r.hi) << inst_enum_to_string(r.type);
    EXPECT_EQ(s.slot, r.slot) << inst_enum_to_string(r.type);
  }
  // Battery amperes are centred: no current reads straight up.
  f.bat_amp[1] = 0;
  const eng_scale amps = scale(inst_eng_rnd_bat_amp, 1);
  // Zero is midway between -60 and 60, so it falls midway between the end angles, which must
  // therefore be symmetrical about the top.
  EXPECT_FLOAT_EQ(val_to_ang(amps.slot, amps.lo_val, amps.lo_ang, amps.hi_val, amps.hi_ang, 1, 0), 0.0f);
  // An electrical index past the arrays reads the last one, never beyond.
  EXPECT_NO_FATAL_FAILURE(scale(inst_eng_rnd_gen_amp, 400));
}

// Each engine gives 250 Nm, and the gearbox multiplies by 10, so the mast carries 2 x 250 x 10 =
// 5000 Nm against a limit of 2 x 500 x 10 = 10000 Nm. That is 50 percent, or about 3691 ft-lb when
// acf_TRQ_is_pcnt is off.
TEST_F(SystemsGauges, MastTorqueSharesTheEnginesThroughTheGearbox)
{
  veh_class& v = veh[0];
  v.acf_trq_max_eng_nm_limit = 500;
  v.prop[0].prop_gear_rat = 10;
  flt[0].engn[0].torque_n_mtr = 250;
  flt[0].engn[1].torque_n_mtr = 250;
  v.acf_TRQ_is_pcnt = 1;
  EXPECT_FLOAT_EQ(scale(inst_eng_rnd_MAS).reading, 50.0f) << "half of both engines' limit on the one mast";
  EXPECT_FLOAT_EQ(scale(inst_eng_rnd_MAS).hi_val, 100.0f);
  v.acf_TRQ_is_pcnt = 0;
  EXPECT_NEAR(scale(inst_eng_dig_MAS).reading, 5000 * 0.738192f, 0.1f) << "ft-lb at the mast";
  EXPECT_NEAR(scale(inst_eng_dig_MAS).hi_val, 10000 * 0.738192f, 0.1f);
  v.acf_trq_max_eng_nm_limit = 0;
  v.acf_TRQ_is_pcnt = 1;
  EXPECT_FLOAT_EQ(scale(inst_eng_rnd_MAS).reading, 0.0f) << "no limit: no percentage, no division by zero";
}

// A bar uses the angle fields as positions in pixels along its track, so val_to_ang serves bars
// and dials alike. The dial and sector types keep real degrees in the same fields.
TEST_F(SystemsGauges, BarsRunUpTheirTrackAndTheMachDialEndsPastTheLimit)
{
  flt[0].engn[0].N1_percent = 50;
  const eng_scale bar = scale(inst_eng_lin_N1);
  EXPECT_FLOAT_EQ(bar.lo_ang, -50.0f);
  EXPECT_FLOAT_EQ(bar.hi_ang, 34.0f);
  EXPECT_FLOAT_EQ(val_to_ang(bar.slot, bar.lo_val, bar.lo_ang, bar.hi_val, bar.hi_ang, 0, 0), -50.0f)
      << "zero: a bar of no height at the track bottom";
  // The track is 84 pixels long, from -50 to 34, so half of it is 42 pixels and the bar ends at
  // -50 + 42 = -8.
  EXPECT_FLOAT_EQ(val_to_ang(bar.slot, bar.lo_val, bar.lo_ang, bar.hi_val, bar.hi_ang, 0, 50), -8.0f);
  EXPECT_FLOAT_EQ(scale(inst_ECAM_lin_N1).lo_ang, -50.0f);
  EXPECT_FLOAT_EQ(scale(inst_ECAM_pie_N1).lo_ang, -135.0f);

  veh[0].acf_Mmo = 0.82f;
  flt[0].machno = 0.78f;
  const eng_scale mach = scale(inst_mach_adap);
  // A limit of Mach 0.82 gives a dial that ends at 0.9, which leaves the limit mark inside the
  // 330-degree sweep.
  EXPECT_NEAR(mach.hi_val, 0.9f, 1e-5f);
  EXPECT_FLOAT_EQ(mach.reading, 0.78f);
  EXPECT_EQ(mach.slot, 1);
  EXPECT_FLOAT_EQ(mach.hi_ang, 330.0f);
}

TEST(MachConversion, CalibratedSpeedAndMachAgreeBothWays)
{
  // At standard sea-level pressure calibrated and true airspeed agree, so Mach is the speed over
  // the speed of sound: 300 / 661.5 = 0.4535.
  EXPECT_NEAR(asi_cas_to_mach(300, 101325), 0.4535f, 0.001f) << "sea level";
  // Up high the same calibrated speed is a far higher Mach number, and the
  // conversion must agree with the autopilot's the other way round.
  constexpr float p35k = 23842, t35k = -54.3f, a35k = 295.1f;
  // The knots are computed by the autopilot's routine instead of written down, so the next check
  // is a round trip: Mach 0.8 to knots and back within 0.005.
  const float kts = otto_mach_to_ias_kts(0.8f, a35k, t35k, p35k);
  EXPECT_NEAR(asi_cas_to_mach(kts, p35k), 0.8f, 0.005f);
  // Input with no meaningful Mach number must give exactly 0, never NaN: zero speed, zero
  // pressure, a NaN speed and a negative speed.
  EXPECT_FLOAT_EQ(asi_cas_to_mach(0, 101325), 0.0f);
  EXPECT_FLOAT_EQ(asi_cas_to_mach(250, 0), 0.0f) << "no air";
  EXPECT_FLOAT_EQ(asi_cas_to_mach(NAN, 101325), 0.0f);
  EXPECT_FLOAT_EQ(asi_cas_to_mach(-250, 101325), 0.0f);
}

// One gauge at the window centre with small pictures: the face or bar
// texture in layer 0, a white needle pointing up (or the sector colours)
// in layer 1, a white readout sheet in layer 2 and a white label sheet in
// layer 3, so ticks and labels show as white cells.
class GaugeFrames : public panel_test {
 protected:
  // Middle of the 256-pixel window. The gauge position, the drawing origin and the polar() probes
  // all use it, so they have to move together.
  static constexpr int c = 128;
  void SetUp() override
  {
    panel_test::SetUp();
    if (!gl) return;
    // The drawing reads these globals, and the tests change single fields of them, so each test
    // starts from default values.
    flt.assign(1, flt_class{});
    indi = indi_class{};
    navi = navi_class{};
    otto = otto_class{};
    // Two engine records are there from the start, so a test can raise acf_num_engn to 2 without
    // resizing.
    acf().engn.resize(2);
    acf().acf_num_engn = 1;
  }
  void TearDown() override
  {
    flt.clear();
    indi = indi_class{};
    navi = navi_class{};
    otto = otto_class{};
    panel_test::TearDown();
  }
  // Frames of 32 by 64 pixels lie side by side, one per hand. The white strip is 4 pixels wide and
  // reaches from 4 to 28 pixels above the frame's middle, with nothing below it. A probe at radius
  // 18 therefore hits the pointing end only, and a hand turned by 180 degrees fails the test.
  void needle(int type, int frames) const
  {
    test_image img(32 * frames, 64, 4);
    for (int f = 0; f < frames; ++f)
      for (int y = 4; y < 32; ++y)
        for (int x = 14; x < 18; ++x) {
          std::uint8_t* p = img.at(32 * f + x, y);
          p[0] = p[1] = p[2] = p[3] = 255;
        }
    write_test_png(dir.path() / own_image(type, "-2.png"), img);
  }
  // Top to bottom in the file: warning red, caution amber, normal green.
  void sector_colours(int type) const
  {
    test_image img(8, 30, 4);
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 8; ++x) {
        std::uint8_t* p = img.at(x, y);
        // The two conditions overlap in the middle ten rows: rows 0 to 9 have red alone, 10 to 19
        // red and green, which is amber, and 20 to 29 green alone.
        p[0] = y < 20 ? 255 : 0;
        p[1] = y >= 10 ? 255 : 0;
        p[2] = 0;
        p[3] = 255;
      }
    write_test_png(dir.path() / own_image(type, "-2.png"), img);
  }
  // Takes the layer index counted from zero and adds one for the file name, so layer 2 is written
  // as "-3.png".
  void sheet(int type, int layer, int w, int h) const
  {
    png(own_image(type, "-" + std::to_string(layer + 1) + ".png"), w, h, {255, 255, 255, 255});
  }
  // Makes the one record current for a panel pass.
  void make_current(int type, float px, float py, float arc_r, float label_r)
  {
    add(type, c, c);
    finish();
    acf().init_panel();
    const auto t = static_cast<std::size_t>(type);
    // init_panel fills these tables itself, so the test's own geometry has to be written after it.
    // The third value is the radius of the arcs and ticks, the fourth that of the labels.
    cus_dat_1[t] = px, cus_dat_2[t] = py, cus_dat_3[t] = arc_r, cus_dat_4[t] = label_r;
    inst.set_ins(0);
    // The panel set-up fills the colour table; plain colours to test against.
    colr.col_assign(0, 1, 1, 1);
    // Entries 11, 14 and 16 become full green, amber and red, matching the colour predicates
    // below.
    colr.col_assign(11, 0, 1, 0);
    colr.col_assign(14, 1, 1, 0);
    colr.col_assign(16, 1, 0, 0);
    // Full cockpit light keeps the scale colours undimmed, which the thresholds of 200 in the
    // predicates depend on.
    std::fill(colr.cockpit_light_level, colr.cockpit_light_level + 3, 1.0f);
    inst.pass = panel_pass_panel;
    inst.draw_base = inst.draw_lit = 1;
    // Both supplies are on by default, so a power test switches off just the one it is about.
    inst.pwr_ins = inst.pwr_avio = 1;
    wins.org_x = wins.org_y = c;
  }
  // Clears the window, runs one update of the current gauge and returns all pixels, so nothing
  // from an earlier frame can satisfy a later check.
  std::vector<unsigned char> frame(int eng = 0)
  {
    glClear(GL_COLOR_BUFFER_BIT);
    update_eng_asi(eng, 0);
    return gl->read_pixels(0, 0, gl->width(), gl->height());
  }
  static rgba at(const std::vector<unsigned char>& px, float x, float y)
  {
    // Rounds to the nearest pixel. The position has to lie inside the 256-pixel window, as the
    // index is not range checked.
    const auto row = static_cast<std::size_t>(std::lround(y)), col = static_cast<std::size_t>(std::lround(x));
    const std::size_t k = (row * 256 + col) * 4;
    return {px[k], px[k + 1], px[k + 2], px[k + 3]};
  }
  // The pixel at radius r and clock angle a (degrees) from the centre.
  static rgba polar(const std::vector<unsigned char>& px, float r, float a)
  {
    // Degrees to radians. Sine goes to x and cosine to y because the angle starts at the top and
    // grows clockwise: 0 is up, 90 right and -135 the lower left, where the N1 dial begins.
    const float d = a * 0.017453292f;
    return at(px, c + r * std::sin(d), c + r * std::cos(d));
  }
  static bool white(rgba p) { return p.r > 200 && p.g > 200 && p.b > 200; }
  // The predicate is a plain function pointer, so a lambda passed here cannot capture anything.
  static int count(const std::vector<unsigned char>& px, bool (*pick)(rgba))
  {
    int n = 0;
    for (std::size_t k = 0; k + 3 < px.size(); k += 4) n += pick({px[k], px[k + 1], px[k + 2], px[k + 3]}) ? 1 : 0;
    return n;
  }
  static bool green(rgba p) { return p.g > 200 && p.r < 60 && p.b < 60; }
  static bool red(rgba p) { return p.r > 200 && p.g < 60 && p.b < 60; }
  // Amber needs strong red and strong green together, each of which rules it out of the pure red
  // and pure green predicates, so a pixel counts for one colour at most.
  static bool amber(rgba p) { return p.r > 200 && p.g > 200 && p.b < 60; }
  // Saves a frame for viewing when ZV_PANEL_SHOT_DIR is set. No check depends on it.
  void shot(const std::vector<unsigned char>& px, const std::string& name) const
  {
    const char* dir_name = std::getenv("ZV_PANEL_SHOT_DIR");
    if (dir_name == nullptr) return;
    write_gl_pixels_png(std::string(dir_name) + "/" + name + ".png", px, 256, 256);
  }
};

// N1 from 0 to 100 is spread over 270 degrees from -135, so a value sits at -135 + 2.7 times N1:
// 50 is straight up and 100 is at 135. The probes use radii to tell the parts apart: 18 for the
// needle, 45 for labels, and 54 to 60 for arcs and ticks.
TEST_F(GaugeFrames, RoundDialDrawsItsArcsTicksLabelsAndNeedle)
{
  if (!gl) GTEST_SKIP() << "no display";
  needle(inst_eng_rnd_N1, 1);
  sheet(inst_eng_rnd_N1, 3, 64, 16);
  acf().acf_green_lo_N1 = 20;
  acf().acf_green_hi_N1 = 90;
  acf().acf_red_hi_N1 = 100;
  make_current(inst_eng_rnd_N1, 0, 0, 60, 45);
  flt[0].engn[0].N1_percent = 50;
  const auto mid = frame();
  shot(mid, "eng_rnd_N1");
  EXPECT_TRUE(white(polar(mid, 18, 0))) << "N1 50 points straight up";
  EXPECT_GT(count(mid, green), 300) << "the green band from 20 to 90";
  EXPECT_GT(count(mid, red), 20) << "the red line at 100";
  // 7 degrees is N1 52.6, inside the green band and clear of the tick at straight up.
  EXPECT_TRUE(green(polar(mid, 57, 7))) << "green at 55";
  // -120 degrees is about N1 5.6, well before the band starts at 20.
  EXPECT_FALSE(green(polar(mid, 58, -120))) << "nothing below 20";
  EXPECT_TRUE(red(polar(mid, 54, 135))) << "the red line at the top";
  EXPECT_TRUE(white(polar(mid, 60, -135))) << "tick at 0";
  EXPECT_TRUE(white(polar(mid, 45, -135))) << "label at 0";
  // 5 points are 13.5 degrees further round, at the label radius: small ticks carry no number.
  EXPECT_FALSE(white(polar(mid, 45, -135 + 13.5f))) << "no label at 5";
  flt[0].engn[0].N1_percent = 100;
  const auto full = frame();
  EXPECT_TRUE(white(polar(full, 18, 135)));
  EXPECT_FALSE(white(polar(full, 18, 0)));

  // On a panel picture of its own the picture carries the scale.
  acf().own_panel_front = 1;
  // Only the picture flag has changed since the last frame, so the missing green shows that the
  // live arcs are left out.
  EXPECT_EQ(count(frame(), green), 0);
}

// The bar texture is plain blue while readout and labels are white, so one frame can show
// separately how far the bar reaches and whether the text is drawn.
TEST_F(GaugeFrames, BarRisesWithTheReadingAndNeedsInstrumentPower)
{
  if (!gl) GTEST_SKIP() << "no display";
  png(own_image(inst_eng_lin_N1, "-1.png"), 16, 16, {0, 0, 255, 255});
  // A fully transparent picture in layer 1 adds no colour over the bar that the probes could
  // mistake for it.
  png(own_image(inst_eng_lin_N1, "-2.png"), 2, 2, {0, 0, 0, 0});
  sheet(inst_eng_lin_N1, 2, 64, 48);
  sheet(inst_eng_lin_N1, 3, 64, 16);
  make_current(inst_eng_lin_N1, 0, 0, 0, 0);
  const auto blue = [](rgba p) { return p.b > 200 && p.r < 60 && p.g < 60; };
  flt[0].engn[0].N1_percent = 50;  // track position -8
  const auto half = frame();
  shot(half, "eng_lin_N1");
  // At N1 50 the bar runs from 50 to 8 pixels below the centre, so the probes at 45 and 10 below
  // are inside and the one at 5 below is past its end.
  EXPECT_TRUE(blue(at(half, c - 4, c - 45)));
  EXPECT_TRUE(blue(at(half, c - 4, c - 10)));
  EXPECT_FALSE(blue(at(half, c - 4, c - 5))) << "stops at the reading";
  EXPECT_TRUE(white(at(half, c + 9, c - 50))) << "label 0 beside the track bottom";
  EXPECT_TRUE(white(at(half, c + 1, c + 43))) << "readout";
  flt[0].engn[0].N1_percent = 100;
  // At 100 the bar reaches 34 pixels above the centre, just beyond this probe at 30.
  EXPECT_TRUE(blue(at(frame(), c - 4, c + 30)));
  inst.pwr_ins = 0;
  const auto dark = frame();
  EXPECT_FALSE(blue(at(dark, c - 4, c - 45)));
  EXPECT_FALSE(white(at(dark, c + 1, c + 43))) << "no readout without power";
}

// The whole sector changes colour with its reading, unlike the coloured arcs of the round dial.
// The limits give green from 100 to 800, red above 900 and amber in the remaining ranges.
TEST_F(GaugeFrames, FilledSectorTakesTheColourOfItsRange)
{
  if (!gl) GTEST_SKIP() << "no display";
  sector_colours(inst_ECAM_pie_EGT);
  acf().acf_max_EGT = 1000;
  acf().acf_green_lo_EGT = 100;
  acf().acf_green_hi_EGT = 800;
  acf().acf_red_hi_EGT = 900;
  make_current(inst_ECAM_pie_EGT, 0, 0, 0, 0);
  struct row {
    float egt;
    bool (*colour)(rgba);
    const char* what;
  };
  const row rows[] = {{500, green, "normal"}, {850, amber, "caution above green"},
                      {950, red, "warning above red"}, {50, amber, "caution below green"}};
  for (const row& r : rows) {
    flt[0].engn[0].EGT_deg_C = r.egt;
    const auto px = frame();
    if (r.egt == 850) shot(px, "ECAM_pie_EGT");
    // -130 is just inside the start of the sweep. Even the smallest reading, 50, fills as far as
    // -121.5, so this probe is covered in each row.
    EXPECT_TRUE(r.colour(polar(px, 10, -130))) << r.what;
    // The filled edge in degrees: 500 ends at 0, 850 at 94.5 and 950 at 121.5. Probes 3 degrees
    // before and 6 past it leave room for rounding to pixels.
    const float a = -135 + 270 * r.egt / 1000;
    EXPECT_TRUE(r.colour(polar(px, 10, a - 3))) << r.what << ": filled up to the reading";
    // Each of the three sector colours has full red or full green, so a sum of zero means that
    // none was drawn here.
    EXPECT_EQ(polar(px, 10, a + 6).g + polar(px, 10, a + 6).r, 0) << r.what << ": empty past it";
  }
  // With red-high 0 every reading above 0 is a warning.
  acf().acf_red_hi_EGT = 0;
  flt[0].engn[0].EGT_deg_C = 500;
  // 500 was green with the earlier limits, so the red-high limit of 0 takes precedence over the
  // green range.
  EXPECT_TRUE(red(polar(frame(), 10, -130)));
  // Glass: hidden off the engine page and without avionics.
  navi.ecam_mode = 2;
  // The red-high limit is still 0, so a drawn sector would be red. Counting no red therefore means
  // no sector at all.
  EXPECT_EQ(count(frame(), red), 0);
  // Back on the engine page first, so the next frame differs from a visible one in avionics power
  // alone.
  navi.ecam_mode = 0;
  inst.pwr_avio = 0;
  EXPECT_EQ(count(frame(), red), 0);
}

// The needle is checked on the engine page first, so its absence in mode 1 is due to the page and
// not to a missing picture.
TEST_F(GaugeFrames, GlassRoundDialShowsItsNeedleOnTheEnginePageOnly)
{
  if (!gl) GTEST_SKIP() << "no display";
  needle(inst_ECAM_rnd_N1, 1);
  make_current(inst_ECAM_rnd_N1, 0, 0, 0, 0);
  flt[0].engn[0].N1_percent = 50;
  EXPECT_TRUE(white(polar(frame(), 18, 0)));
  navi.ecam_mode = 1;
  EXPECT_FALSE(white(polar(frame(), 18, 0)));
}

TEST_F(GaugeFrames, MultiEngineDialMirrorsTheSecondEngine)
{
  if (!gl) GTEST_SKIP() << "no display";
  // Two hands in one picture, one frame per engine.
  needle(inst_eng_all_N1, 2);
  acf().acf_num_engn = 2;
  acf().acf_cus_rnd_use[5] = 1;
  // Entry 5 is the custom scale of N1. Mirroring reflects the second engine's angle about the
  // vertical, so full scale at 20 degrees becomes 360 - 20 = 340, the same as -20.
  acf().acf_cus_rnd_mirror[5] = 1;
  acf().acf_cus_rnd_lo_val[5] = 0;
  acf().acf_cus_rnd_hi_val[5] = 100;
  acf().acf_cus_rnd_lo_ang[5] = 180;
  acf().acf_cus_rnd_hi_ang[5] = 20;
  make_current(inst_eng_all_N1, 0, 0, 0, 0);
  flt[0].engn[0].N1_percent = 100;
  flt[0].engn[1].N1_percent = 100;
  const auto px = frame();
  EXPECT_TRUE(white(polar(px, 18, 20))) << "engine 1 clockwise";
  EXPECT_TRUE(white(polar(px, 18, -20))) << "engine 2 mirrored";
  inst.pwr_ins = 0;
  const auto dark = frame();
  // The low end is at 180 degrees, which is its own mirror image, so the two hands lie on top of
  // each other without power.
  EXPECT_TRUE(white(polar(dark, 18, 180))) << "unpowered: both rest on the low end";
  EXPECT_FALSE(white(polar(dark, 18, 20)));
}

// Three hands share one picture: Mach number, Mach limit and autopilot speed bug. All use the
// dial's mapping of 0 to 0.9 onto 330 degrees, so 0.6 lies at 220.
TEST_F(GaugeFrames, MachDialShowsMachLimitAndBug)
{
  if (!gl) GTEST_SKIP() << "no display";
  needle(inst_mach_adap, 3);
  acf().acf_Mmo = 0.82f;
  acf().acf_show_ott_asi = 1;
  make_current(inst_mach_adap, 0, 0, 0, 0);
  flt[0].machno = 0.45f;  // half of 0 to 0.9: 165 degrees
  // A bug set in knots is converted to Mach at this pressure. One set as a Mach number needs no
  // conversion.
  flt[0].pressure_pa = 101325;
  otto.airspeed = 0.6f;
  otto.airspeed_is_mach = 1;
  const auto px = frame();
  shot(px, "mach_adap");
  EXPECT_TRUE(white(polar(px, 18, 165))) << "Mach";
  // 0.82 lies at about 300.7 degrees. Subtracting a full turn gives the same direction, -59.3.
  EXPECT_TRUE(white(polar(px, 18, 0.82f / 0.9f * 330 - 360))) << "limit";
  EXPECT_TRUE(white(polar(px, 18, 220))) << "bug at Mach 0.6";
  otto.airspeed_is_mach = 0;
  otto.airspeed = 300;  // knots: Mach 0.4535 at sea level
  EXPECT_TRUE(white(polar(frame(), 18, 0.4535f / 0.9f * 330)));
}

TEST_F(GaugeFrames, AirspeedDialMarksTheGearSpeedOnRetractableGearOnly)
{
  if (!gl) GTEST_SKIP() << "no display";
  // A label sheet of 4 by 4 cells, clear but for the gear marker's cell
  // (column 11 of the bottom row).
  test_image cells(64, 16, 4);
  for (int y = 12; y < 16; ++y)
    for (int x = 44; x < 48; ++x) {
      std::uint8_t* p = cells.at(x, y);
      // Green stays at 0, which makes the cell magenta. No other picture or scale colour used here
      // is magenta, so such a pixel can only be the gear mark.
      p[0] = p[2] = p[3] = 255;
    }
  write_test_png(dir.path() / own_image(inst_asi_adap_GA_nodig, "-4.png"), cells);
  acf().acf_asi_is_kts = 1;
  acf().acf_Vso_kts = 50;
  acf().acf_Vne_kts = 200;
  acf().acf_Vle_kts = 130;
  acf().acf_gear_retract = 1;
  make_current(inst_asi_adap_GA_nodig, 0, 0, 60, 45);
  const auto magenta = [](rgba p) { return p.r > 200 && p.b > 200 && p.g < 60; };
  // The scale runs from 40 to 220 knots over 330 degrees.
  const auto px = frame();
  // 130 knots is 90 of the 180 knots on the scale, so the mark lies at 165 degrees.
  EXPECT_TRUE(magenta(polar(px, 58, (130 - 40) / 180.0f * 330)));
  acf().acf_asi_is_kts = 0;  // the mark follows the dial into miles per hour
  // 130 knots is 149.6 mph, on a dial that now runs from 40 to 250. The mark moves to about 172
  // degrees: both the value and the scale ends change unit.
  const float mph_lo = 40, mph_hi = 250, mark = 130 * 1.1507794f;
  EXPECT_TRUE(magenta(polar(frame(), 58, (mark - mph_lo) / (mph_hi - mph_lo) * 330)));
  acf().acf_gear_retract = 0;
  // Searches the whole frame instead of the expected spot, so a mark drawn at a wrong angle fails
  // too.
  EXPECT_EQ(count(frame(), [](rgba p) { return p.r > 200 && p.b > 200 && p.g < 60; }), 0);
}

TEST_F(GaugeFrames, InstructorAirspeedDialReadsLikeTheAdaptiveDials)
{
  if (!gl) GTEST_SKIP() << "no display";
  needle(inst_IOS_asi, 3);
  acf().acf_asi_is_kts = 1;
  // With these two speeds this dial starts at 30 knots, where the general aviation dial in the
  // test above starts at 40.
  acf().acf_Vso_kts = 50;
  acf().acf_Vne_kts = 200;
  make_current(inst_IOS_asi, 0, 0, 0, 0);
  indi.airspeed_kts_pilot = 125;  // on a scale of 30 to 220 knots
  // 95 of the 190 knots on the scale is half the sweep, 165 degrees.
  EXPECT_TRUE(white(polar(frame(), 18, (125 - 30) / 190.0f * 330)));
  acf().acf_vect_EQ = 1;  // a thrust-vectoring aircraft's dial starts at 0
  // From 0 the same 125 knots is 187.5 degrees, far enough from 165 to tell the two scales apart.
  EXPECT_TRUE(white(polar(frame(), 18, 125 / 220.0f * 330)));
}

TEST_F(GaugeFrames, AirspeedTapeScrollsToTheShownSpeed)
{
  if (!gl) GTEST_SKIP() << "no display";
  // Row y of the tape has green 2 y; values 0 to 100 lie on rows 10 to 110.
  test_image tape(20, 120, 4);
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 20; ++x) {
      // Image rows run from the top down, so the flip makes y count from the bottom of the tape.
      // The green value then identifies the tape row shown at a pixel.
      std::uint8_t* p = tape.at(x, 119 - y);
      p[0] = 255;
      // The highest row gives 238, which still fits in a byte.
      p[1] = static_cast<std::uint8_t>(2 * y);
      p[3] = 255;
    }
  write_test_png(dir.path() / own_image(inst_asi_lin, "-1.png"), tape);
  // Fully transparent, so the layer 2 picture cannot hide the tape at the centre pixel that is
  // read back.
  png(own_image(inst_asi_lin, "-3.png"), 12, 20, {0, 0, 0, 0});
  make_current(inst_asi_lin, 0, 0, 0, 0);
  // Replaces the panel pass chosen by make_current: the tape is checked in the day texture pass,
  // with lit drawing off.
  inst.pass = panel_pass_day_tex;
  inst.draw_lit = 0;
  const int entry = 1;
  // Each entry takes two places in these arrays, hence the doubled index. The pairs tie texture
  // rows 10 and 110 to the values 0 and 100, so a speed v is found on row v + 10.
  t_bot_tape[2 * entry] = 10.0f;
  t_top_tape[2 * entry] = 110.0f;
  v_bot_tape[2 * entry] = 0.0f;
  v_top_tape[2 * entry] = 100.0f;
  indi.airspeed_kts_pilot = 50;
  acf().acf_asi_is_kts = 1;
  // 50 knots is row 60 with green 120. The tolerance of 3 is one and a half rows.
  EXPECT_NEAR(at(frame(), c, c).g, 2 * 60, 3);
  acf().acf_asi_is_kts = 0;  // 57.5 mph
  // The same indicated speed must scroll the tape to 57.5, which is row 67.5 and green 135.
  // Without conversion it would stay at 120.
  EXPECT_NEAR(at(frame(), c, c).g, 2 * 67.5, 3);
}

// The new heads with the art the build generates, side by side: bars,
// glass dials and sectors, systems dials, the Mach dial and the tape.
class GeneratedGaugeArt : public panel_test {
 protected:
  // Window size, also used as the row length when pixels are indexed, so window and read-back stay
  // in step.
  static constexpr int w = 640, h = 256;
  void SetUp() override
  {
    panel_test::SetUp();
    if (!gl) return;
    // The base set-up has already opened a smaller window. It is closed before the wider one is
    // opened.
    gl.reset();
    open(w, h);
    window_faces();
    glExt.init_extensions();
    // The state cache still describes the closed context. Without the reset it could skip calls
    // that the new context needs.
    OGL_state_reset_for_tests();
    // Pictures now come from the install tree, which makes this a check of the generated art
    // itself.
    app_path = std::string(ZV_INSTALL_DIR) + "/";
    flt.assign(1, flt_class{});
    indi = indi_class{};
    navi = navi_class{};
    acf().engn.resize(1);
    acf().acf_num_engn = 1;
    acf().acf_green_lo_N1 = 20;
    acf().acf_green_hi_N1 = 95;
    acf().acf_red_hi_N1 = 104;
    acf().acf_max_vac = 6;
    acf().acf_green_lo_vac = 4.5f;
    acf().acf_green_hi_vac = 5.5f;
    acf().acf_Mmo = 0.82f;
  }
  void TearDown() override
  {
    flt.clear();
    indi = indi_class{};
    navi = navi_class{};
    panel_test::TearDown();
  }
  std::vector<unsigned char> draw_all()
  {
    glClear(GL_COLOR_BUFFER_BIT);
    // The loop stops nine records before the end of the list. The signed cast matters: with fewer
    // than nine records the bound is negative and nothing is drawn, where an unsigned one would
    // wrap round.
    for (int i = 0; i < static_cast<int>(acf().panl.size()) - 9; ++i) {
      const veh_panl_class& r = acf().panl[static_cast<std::size_t>(i)];
      inst.set_ins(i);
      inst.pass = panel_pass_panel;
      inst.draw_base = inst.draw_lit = 1;
      inst.pwr_ins = inst.pwr_avio = 1;
      // Each gauge draws relative to this origin, so it has to be set again for every record.
      wins.org_x = r.ins_x;
      wins.org_y = r.ins_y;
      update_eng_asi(0, 0);
    }
    return gl->read_pixels(0, 0, w, h);
  }
  // Pixels within half-size s of (x, y) that pick accepts.
  template <class Pick>
  static int around(const std::vector<unsigned char>& px, int x, int y, int s, Pick pick)
  {
    // The square must lie wholly inside the window, since the index is not range checked.
    int n = 0;
    for (int j = y - s; j <= y + s; ++j)
      for (int i = x - s; i <= x + s; ++i) {
        const std::size_t k = (static_cast<std::size_t>(j) * w + static_cast<std::size_t>(i)) * 4;
        n += pick(rgba{px[k], px[k + 1], px[k + 2], 255}) ? 1 : 0;
      }
    return n;
  }
  // Compares green with the other channels instead of demanding pure green, because real artwork
  // has shading and blended edges.
  static bool greenish(rgba p) { return p.g > 150 && p.g > p.r + 60 && p.g > p.b + 40; }
};

// Draws the same seven gauges at low and at high readings and compares the frames, so the checks
// need no knowledge of the artwork beyond the colour of the fills.
TEST_F(GeneratedGaugeArt, NewHeadsShowTheirReadings)
{
  if (!gl) GTEST_SKIP() << "no display";
  add(inst_eng_lin_N1, 40, 128);
  add(inst_ECAM_lin_N1, 100, 128);
  add(inst_ECAM_rnd_N1, 180, 128);
  add(inst_ECAM_pie_N1, 280, 128);
  add(inst_eng_rnd_vac, 370, 128);
  add(inst_mach_adap, 470, 128);
  add(inst_asi_lin, 580, 128);
  finish();
  acf().init_panel();
  flt[0].engn[0].N1_percent = 10;
  indi.suction_ratio[0] = 1;
  flt[0].machno = 0.2f;
  indi.airspeed_kts_pilot = 60;
  const auto low = draw_all();
  flt[0].engn[0].N1_percent = 90;
  indi.suction_ratio[0] = 5;
  flt[0].machno = 0.7f;
  indi.airspeed_kts_pilot = 120;
  const auto high = draw_all();
  if (const char* shots = std::getenv("ZV_PANEL_SHOT_DIR")) {
    write_gl_pixels_png(std::string(shots) + "/generated gauges.png", high, w, h);
  }
  // Bars grow up their track.
  for (const int x : {40, 100}) {
    // The probe sits 10 pixels above the centre, which is about N1 71 on the 84-pixel track. The
    // bar at 90 covers it and the bar at 10 ends far below.
    EXPECT_GT(around(high, x - 4, 128 + 10, 3, greenish), around(low, x - 4, 128 + 10, 3, greenish)) << x;
  }
  // The sector fills far round at 90 %.
  EXPECT_GT(around(high, 280 + 12, 128, 3, greenish), 10);
  EXPECT_EQ(around(low, 280 + 12, 128, 3, greenish), 0);
  // Needles move on the glass dial, the suction dial, the Mach dial; the tape scrolls.
  const auto moved = [&](int x, int s) {
    int n = 0;
    for (int j = 128 - s; j <= 128 + s; ++j)
      for (int i = x - s; i <= x + s; ++i) {
        const std::size_t k = (static_cast<std::size_t>(j) * w + static_cast<std::size_t>(i)) * 4;
        // Adds the changes in red and green and ignores blue. The threshold of 80 keeps slight
        // shading differences out of the count.
        n += std::abs(low[k] - high[k]) + std::abs(low[k + 1] - high[k + 1]) > 80 ? 1 : 0;
      }
    return n;
  };
  EXPECT_GT(moved(180, 30), 20) << "glass N1";
  EXPECT_GT(moved(370, 30), 20) << "suction";
  EXPECT_GT(moved(470, 40), 20) << "Mach";
  EXPECT_GT(moved(580, 20), 20) << "airspeed tape";
}


TEST_F(GeneratedGaugeArt, EveryLiveScaleHasItsLabelsOffThePivot)
{
  if (!gl) GTEST_SKIP() << "no display";
  // One placed gauge is enough: init_panel is expected to fill the radius tables for all the
  // listed types, placed or not.
  add(inst_eng_rnd_N1, 100, 100);
  finish();
  acf().init_panel();
  for (const int t : {inst_eng_rnd_N1, inst_eng_dig_EGT, inst_eng_all_N1, inst_eng_rnd_vac, inst_eng_rnd_bat_amp,
                      inst_eng_rnd_xmsnT, inst_eng_rnd_helo, inst_eng_rnd_gyro, inst_ECAM_rnd_N1, inst_ECAM_pie_EGT,
                      inst_mach_adap, inst_IOS_asi}) {
    const auto k = static_cast<std::size_t>(t);
    // A label radius near zero would pile the numbers up on the pivot. The arc radius below it has
    // the same minimum.
    EXPECT_GE(cus_dat_4[k], 10.0f) << inst_enum_to_string(t);
    EXPECT_GE(cus_dat_3[k], 10.0f) << inst_enum_to_string(t);
  }
}

}  // namespace
