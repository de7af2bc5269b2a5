// The systems instruments of the install aircraft's panels: the trainer's
// switches click and show their position, its fuel gauge reads the tanks
// and its flap lever drags; the airliner's gear lever and flap indicator
// follow the aircraft. With ZV_PANEL_SHOT_DIR set, the frames are written
// there as pictures to look at.
#include "panel_fixture.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "ogl/ogl_back_tex.h"
#include "panel/ins_enum.h"
#include "panel/ins_fuel.h"
#include "panel/panel_draw.h"
#include "systems/indi.h"
#include "systems/navi.h"
#include "panel/panel_records.h"
#include "support/alert_catcher.h"
#include "ui/mbar.h"

namespace {

// Fixture for the install aircraft's panels. A test calls load() once, then draw() for each frame,
// and compares two frames with changed() around one instrument. Aircraft, flight and mouse all
// live in the globals veh, flt and mnw, so a test can set a value or read back what a click wrote
// directly between frames.
class InstallSystems : public panel_test {
 protected:
  void SetUp() override
  {
    // The base fixture opens the window. Without a display gl stays null, and each test has to
    // check it before drawing.
    panel_test::SetUp();
    if (!gl) return;
    open_on_install(1024, 768);
  }
  void TearDown() override
  {
    // flt[0].fuel holds pointers to flt[0] and to the aircraft record, so the flight is dropped
    // before the base fixture tears down.
    flt.clear();
    mnw = mnw_record{};
    panel_test::TearDown();
  }
  // Puts a fresh aircraft and a fresh flight in place. An ASSERT here returns from load() only, so
  // the calling test runs on after a failure. Pointers into flt[0] or panl have to be taken after
  // this call, because both vectors are filled anew.
  void load(const char* path)
  {
    veh.assign(1, veh_class{});
    acf().veh_clear(0);
    acf().acf_path_rel = path;
    ASSERT_EQ(acf().IO_veh(0), 1);
    add_reserved_panel_records(acf());
    acf().init_panel();
    OGL_make_back_tex();
    flt.assign(1, flt_class{});
    // Set after the assign, which replaces the whole element and would wipe them. They hold as
    // long as flt and veh are not resized.
    flt[0].fuel.owner = &flt[0];
    flt[0].fuel.design = &acf();
  }
  // The first record of this type that the 2-D panel uses. The type alone is not enough, since the
  // aircraft files hold each instrument once for the 2-D and once for the 3-D panel. A missing
  // type fails the test without stopping it, and record 0 is returned so the caller still has a
  // valid reference.
  const veh_panl_class& rec(int type) const
  {
    for (std::size_t i = 0; i < acf().panl.size(); ++i)
      if (acf().panl[i].ins_type == type && use_this_ins(static_cast<int>(i), 0)) return acf().panl[i];
    ADD_FAILURE() << "no " << inst_enum_to_string(type);
    return acf().panl[0];
  }
  // Draws one frame and returns its RGBA pixels, bottom row first. The default pointer position
  // lies outside the window, so a plain draw() touches no instrument. With down set, the frame
  // sees both a new press and a held button, which makes each such call one complete click.
  std::vector<unsigned char> draw(float x = -100, float y = -100, bool down = false)
  {
    mnw.mouse_x = x;
    mnw.mouse_y = y;
    mnw.mouse_went_down = mnw.mouse_is_down = down ? 1 : 0;
    glClear(GL_COLOR_BUFFER_BIT);
    APP_update_panel(panel_pass_panel, 0);
    // Released here so that a press lasts one frame; the pointer position is left as it was.
    mnw.mouse_went_down = mnw.mouse_is_down = 0;
    return gl->read_pixels(0, 0, 1024, 768);
  }
  // Pixels that differ between two frames within r of the instrument's centre.
  int changed(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b, int type, int r) const
  {
    // The area is a square of side 2r, so r = 14 looks at 28 x 28 = 784 pixels. Record coordinates
    // serve directly as window pixels here.
    const veh_panl_class& q = rec(type);
    int n = 0;
    for (int y = static_cast<int>(q.ins_y) - r; y < static_cast<int>(q.ins_y) + r; ++y)
      for (int x = static_cast<int>(q.ins_x) - r; x < static_cast<int>(q.ins_x) + r; ++x) {
        // An instrument near the edge can have part of its square outside the frame, where
        // indexing would leave the buffer.
        if (x < 0 || x >= 1024 || y < 0 || y >= 768) continue;
        const std::size_t p = (static_cast<std::size_t>(y) * 1024 + static_cast<std::size_t>(x)) * 4;
        // The red, green and blue differences are summed and alpha is ignored. Differences of 20,
        // 20 and 20 give 60 and do not count; 30, 20 and 20 give 70 and do.
        n += std::abs(a[p] - b[p]) + std::abs(a[p + 1] - b[p + 1]) + std::abs(a[p + 2] - b[p + 2]) > 60 ? 1 : 0;
      }
    return n;
  }
  static void shot(const std::vector<unsigned char>& px, const std::string& name)
  {
    const char* dir = std::getenv("ZV_PANEL_SHOT_DIR");
    if (dir == nullptr) return;
    write_gl_pixels_png(std::string(dir) + "/" + name + ".png", px, 1024, 768);
  }
};

TEST_F(InstallSystems, TrainerSwitchesClickAndShowTheirPosition)
{
  if (!gl) GTEST_SKIP() << "no display";
  alert_catcher alerts;
  load("Aircraft/General Aviation/Pipit 4/Pipit 4.acf");
  // Taken before any click, as the baseline for every switch below.
  const auto off = draw();
  struct sw {
    int type;
    int* value;
  } switches[] = {
      {inst_but_battery, &flt[0].battery_on[0]},       {inst_but_generator, &flt[0].generator_on[0]},
      {inst_but_avionics, &flt[0].avionics_on},        {inst_but_fuel_pump, &flt[0].engn[0].fuel_pump_on},
      {inst_but_bea_light, &flt[0].beacon_lights_on},  {inst_but_taxi_light, &flt[0].taxi_light_on},
      {inst_but_nav_light, &flt[0].navigation_lights_on}, {inst_but_strobe_light, &flt[0].strobe_lights_on},
  };
  // Each value starts at 0 in the fresh flight, so one click on the centre has to bring it to 1.
  for (const sw& s : switches) {
    const veh_panl_class& q = rec(s.type);
    draw(q.ins_x, q.ins_y, true);
    EXPECT_EQ(*s.value, 1) << inst_enum_to_string(s.type);
  }
  // Kept out of the table because its value is a float in an array, not an int.
  const veh_panl_class& land = rec(inst_but_land_light);
  draw(land.ins_x, land.ins_y, true);
  EXPECT_EQ(flt[0].landing_lights_switch[15], 1.0f);
  // Drawn with the pointer away again, as in the first frame, so the comparison does not depend on
  // where the last click was.
  const auto on = draw();
  for (const sw& s : switches) EXPECT_GT(changed(off, on, s.type, 14), 40) << inst_enum_to_string(s.type);
  EXPECT_TRUE(alerts.alerts().empty());
  shot(on, "trainer_switches_on");
}

TEST_F(InstallSystems, TrainerFuelGaugeReadsBothSidesAndTheFlapLeverDrags)
{
  if (!gl) GTEST_SKIP() << "no display";
  load("Aircraft/General Aviation/Pipit 4/Pipit 4.acf");
  ASSERT_GT(acf().acf_m_fuel_max_tot, 0.0f);
  // Powered before the first frame, so the two frames differ by the fuel and not by the gauge
  // coming alive.
  for (float& v : flt[0].bus_volts) v = 28.0f;
  const auto empty = draw();
  flt[0].fuel.fuel_plane(1.0f);
  const auto full = draw();
  EXPECT_GT(changed(empty, full, inst_ins_fuel_round_twin_GA, 38), 60) << "both needles move";

  // The knob travels from the plate's UP mark, 38 above the centre, to its
  // 30 mark, 41 below.
  const veh_panl_class& lever = rec(inst_han_flap_act_GA);
  // The travel is 38 + 41 = 79 pixels and the ratio grows downwards from the UP mark, so a press
  // at the centre gives 38 / 79, about 0.48.
  draw(lever.ins_x, lever.ins_y, true);
  EXPECT_NEAR(flt[0].flaprqst, 38.0f / 79.0f, 0.01f);
  draw(lever.ins_x, lever.ins_y - 200.0f, true);
  EXPECT_NEAR(flt[0].flaprqst, 38.0f / 79.0f, 0.01f) << "a drag from inside the box only";
  // 45 below the centre is past the 30 mark but still inside the box: (38 + 45) / 79 is about
  // 1.05, which is limited to 1.
  draw(lever.ins_x, lever.ins_y - 45.0f, true);
  EXPECT_EQ(flt[0].flaprqst, 1.0f) << "held at the end of the travel";
  shot(draw(), "trainer_fuel_full_flaps_down");
}

TEST_F(InstallSystems, AirlinerGearLeverAndFlapIndicatorFollowTheAircraft)
{
  if (!gl) GTEST_SKIP() << "no display";
  alert_catcher alerts;
  load("Aircraft/Heavy Metal/B747-400 Ostrel/747-400 Ostrel.acf");
  ASSERT_NE(acf().acf_gear_retract, 0);
  // Set before the first frame, so that the click below has a lowered lever to raise.
  flt[0].gear_handle_down = 1;
  const auto down = draw();
  const veh_panl_class& gear = rec(inst_gear_handle_HM);
  draw(gear.ins_x, gear.ins_y, true);
  EXPECT_EQ(flt[0].gear_handle_down, 0);
  // Written directly instead of dragging a lever. One second frame then serves both checks, each
  // looking at its own instrument's square.
  flt[0].flap_handle_deploy_ratio = 1.0f;
  const auto up = draw();
  EXPECT_GT(changed(down, up, inst_gear_handle_HM, 60), 100) << "the lever moves";
  EXPECT_GT(changed(down, up, inst_flap_ind_rnd, 35), 40) << "the flap needle turns";
  EXPECT_TRUE(alerts.alerts().empty());
  shot(up, "airliner_gear_up_flaps_full");
}

TEST_F(InstallSystems, AirlinerPrimaryFlightDisplayFollowsPitchBankAndItsKeys)
{
  if (!gl) GTEST_SKIP() << "no display";
  alert_catcher alerts;
  load("Aircraft/Heavy Metal/B747-400 Ostrel/747-400 Ostrel.acf");
  // load() does not assign these globals, so attitude or source settings from an earlier test
  // could otherwise reach the first frame.
  navi = navi_class{};
  indi = indi_class{};
  const veh_panl_class& pfd = rec(inst_avidyne_PFD);
  // Pixels per unit of the display's own drawing, about 0.8. The horizon's centre is 56 units, or
  // about 45 pixels, above the record's centre.
  const float U = 251.0f / 314.0f;  // the face is 251 pixels wide
  const int cx = static_cast<int>(pfd.ins_x), cy = static_cast<int>(pfd.ins_y + 56.0f * U);
  // Sky is told from ground by strong blue with little red.
  const auto sky = [](const std::vector<unsigned char>& px, int x, int y) {
    const std::size_t p = (static_cast<std::size_t>(y) * 1024 + static_cast<std::size_t>(x)) * 4;
    return px[p + 2] > 150 && px[p] < 90;
  };
  const auto level = draw();
  EXPECT_TRUE(sky(level, cx + 30, cy + 5));
  EXPECT_FALSE(sky(level, cx + 30, cy - 5));
  // The horizon drops about 1.6 pixels per degree, to 16 below cy. A point 5 below cy is then sky,
  // and one 20 below is still ground.
  indi.attitude[0][0] = 90.0f;  // heading east, nose 10 degrees up
  indi.attitude[0][1] = 10.0f;
  const auto climbing = draw();
  EXPECT_TRUE(sky(climbing, cx + 30, cy - 5)) << "the horizon sinks 16 pixels";
  EXPECT_FALSE(sky(climbing, cx + 30, cy - 20));
  EXPECT_GT(changed(level, climbing, inst_avidyne_PFD, 100), 300) << "attitude and compass card move";
  // At 30 degrees the horizon shifts by 60 x tan 30, about 35 pixels, at 60 pixels to either side.
  // The row at cy - 20 is therefore sky on one side and ground on the other; which side is not
  // checked.
  indi.attitude[0][2] = 30.0f;
  const auto banked = draw();
  EXPECT_NE(sky(banked, cx - 60, cy - 20), sky(banked, cx + 60, cy - 20)) << "the horizon tilts";
  // About 144 pixels left of the centre, beyond the face's half width of 125, where the key sits
  // on the frame around it.
  draw(pfd.ins_x - 180.0f * U, pfd.ins_y - 17.0f * U, true);
  EXPECT_EQ(navi.avidyne_src[0], 1) << "the first left key steps the course source to NAV-2";
  EXPECT_TRUE(alerts.alerts().empty());
  shot(banked, "airliner_pfd_climbing_turn");
}

// Needs no window: it fills the global flight and aircraft itself and has to empty them at the
// end.
TEST(FuelGauges, PerTankGaugesWalkTheTanksWithCapacityThenTheDropTanks)
{
  flt.assign(1, flt_class{});
  veh.assign(1, veh_class{});
  veh_class& v = veh[0];
  v.acf_m_fuel_max_tot = 100.0f;
  v.acf_tank_rat[0] = 0.5f;
  v.acf_tank_rat[2] = 0.5f;
  flt[0].m_fuel[0] = 10.0f;
  flt[0].m_fuel[2] = 40.0f;
  // The counter is a position among the tanks that have capacity, not a tank index: 0 is tank 0
  // and 1 is tank 2. Each per-tank call moves it on.
  int counter = 0;
  const auto first = fuel_gauge_value(inst_ins_fuel_round_GA, &counter);
  EXPECT_EQ(first.fuel_kg, 10.0f);
  EXPECT_EQ(crt_fuel_en, fuel_en_first);
  const auto second = fuel_gauge_value(inst_ins_fuel_round_GA, &counter);
  EXPECT_EQ(second.fuel_kg, 40.0f) << "the tank without capacity is skipped";
  EXPECT_EQ(second.capacity_kg, 50.0f);
  EXPECT_EQ(counter, 0) << "wraps after the last tank";

  v.wpn[3].type = 23;
  v.wpn[3].file_ok = v.wpn[3].exists = 1;
  v.wpn[3].fuel_warhead_mass_now = 7.0f;
  v.wpn[3].fuel_warhead_mass_max = 20.0f;
  // Position 2 comes after the two fuselage-side entries and so reaches the first drop tank. Read
  // as a tank index it would have given tank 2 with its 40 kg.
  counter = 2;
  const auto drop = fuel_gauge_value(inst_ins_fuel_round_GA, &counter);
  EXPECT_EQ(drop.fuel_kg, 7.0f);
  EXPECT_EQ(drop.capacity_kg, 20.0f);
  EXPECT_EQ(crt_fuel_en, fuel_en_drop_tanks);
  const auto beyond = fuel_gauge_value(inst_ins_fuel_round_GA, &counter);
  EXPECT_EQ(beyond.capacity_kg, 0.0f) << "no wrap while drop tanks are carried";
  EXPECT_EQ(counter, 4);

  // 10 + 40 = 50; the 7 kg in the drop tank are not part of the total.
  const auto all = fuel_gauge_value(inst_ALL_fuel_round_GA, &counter);
  EXPECT_EQ(all.fuel_kg, 50.0f);
  EXPECT_EQ(all.capacity_kg, 100.0f);
  EXPECT_EQ(counter, 4) << "the all-tank gauges keep the counter";
  // The calls above write this global, so it is put back before the dial checks and for later
  // tests.
  crt_fuel_en = fuel_en_first;
  EXPECT_EQ(fuel_dial_angle(0.0f), -135.0f);
  EXPECT_EQ(fuel_dial_angle(2.0f), 135.0f);
  flt.clear();
  veh.clear();
}

}  // namespace
