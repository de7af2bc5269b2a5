// The animation and light data references read through the plug-in
// manager as plug-ins and the light drawing read them: the access rule of
// every light array, aircraft lights with and without a current aircraft,
// airport and scenery lights under the sky, failures and time, and the
// animation values.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "atc/aitc.h"
#include "failures/failure_states.h"
#include "fm/flt.h"
#include "obj/obj_datarefs.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "sky/sky_colors.h"
#include "support/zvpm_manager.h"
#include "systems/navi.h"
#include "veh/veh.h"

namespace {

// Gives each test four fresh aircraft, a cleared plg, a fixed time and a sky with its lights on.
// Tests set the globals that the callbacks read, then read the values back through the plug-in
// manager. Globals that SetUp does not reset, such as navi and aitc, must be put back by the test
// that changes them.
class obj_datarefs : public ::testing::Test {
 protected:
  void SetUp() override
  {
    // A fatal failure here keeps the test body from running without a manager.
    ASSERT_TRUE(manager.loaded());
    flt.assign(4, flt_class{});
    veh.assign(4, veh_class{});
    // Linked only after both assigns, because the links point at elements of veh and a
    // reallocation would leave them dangling.
    for (size_t i = 0; i < flt.size(); ++i) flt[i].veh_link = &veh[i];
    OBJ_register_datarefs();
    // Comes after flt is refilled, so that g_flt points at the new flt[0] and no aircraft is
    // current.
    obj_reset_current_airplane();
    plg = plg_record{};
    xtim.zulu_time_sec = 3600.0f;
    skyc.lights_on = 1.0f;
    skyc.airport_lights_on = 1;
  }
  void TearDown() override { obj_reset_current_airplane(); }

  // A full read of light array name with values in.
  std::vector<float> read(const std::string& name, std::vector<float> values)
  {
    // The array is both input and output: the caller's slots go in as the light's parameters,
    // padded with zeros to 9, and the same slots come back with the light's results.
    values.resize(9, 0.0f);
    const zvpm_dataref r = zvpmFindDataRef(("sim/graphics/animation/lights/" + name).c_str());
    EXPECT_NE(r, nullptr) << name;
    EXPECT_EQ(zvpmGetDatavf(r, values.data(), 0, 9), 9) << name;
    return values;
  }
  float scalar(const std::string& name)
  {
    const zvpm_dataref r = zvpmFindDataRef(("sim/graphics/animation/" + name).c_str());
    EXPECT_NE(r, nullptr) << name;
    return zvpmGetDataf(r);
  }
  // The viewer along (x, y, z) from the light at the origin.
  static void view_from(float x, float y, float z)
  {
    plg.light_pos[0] = plg.light_pos[1] = plg.light_pos[2] = 0.0f;
    plg.viewer_pos[0] = x, plg.viewer_pos[1] = y, plg.viewer_pos[2] = z;
  }
  // Failures are set on aircraft 0, and they add up within a test; the next SetUp clears them by
  // refilling flt.
  static void fail(int failure) { flt[0].fail.state[static_cast<size_t>(failure)] = fail_state_failed; }

  zvpm_manager_loaded manager;
};

TEST_F(obj_datarefs, EveryLightArrayFollowsTheAccessRule)
{
  // The callback is called directly here, which lets the test pass a null array and its own
  // offsets and counts.
  const obj_light_array_f beacon = obj_light_callback("airplane_beacon_light_rotate");
  ASSERT_NE(beacon, nullptr);
  // A null array asks for the size, which is 9.
  EXPECT_EQ(beacon(nullptr, nullptr, 0, 9), 9);
  view_from(1, 0, 0);
  float full[13] = {1, 0, 0, 1, 5, 6, 7, 8, 9, 10, 11, 12, 13};
  const obj_light_array_f nav = obj_light_callback("airplane_navigation_light");
  // A count above 9 is returned as given, but slots 9 to 12 keep what the caller put there.
  EXPECT_EQ(nav(nullptr, full, 0, 13), 13);
  EXPECT_EQ(full[3], 1.0f);
  EXPECT_EQ(full[9], 10.0f);
  EXPECT_EQ(full[12], 13.0f);

  // A partial read gives what a full read gives for the slots it covers.
  float whole[9] = {1, 0.25f, 0, 1, 0, 0, 0, 0, 0};
  beacon(nullptr, whole, 0, 9);
  float part[3] = {0, 1, 0};  // slots 2 to 4
  EXPECT_EQ(beacon(nullptr, part, 2, 3), 3);
  // A read starting at slot 2 cannot supply slots 0 and 1, so it must match a full read in which
  // those two are 0 and slot 3 holds the same 1.
  float from_zero[9] = {0, 0, 0, 1, 0, 0, 0, 0, 0};
  beacon(nullptr, from_zero, 0, 9);
  EXPECT_EQ(part[0], from_zero[2]);
  EXPECT_EQ(part[1], from_zero[3]);
  EXPECT_EQ(part[2], from_zero[4]);
  float tail[5] = {};
  // From slot 7 only slots 7 and 8 are left, so 5 asked for gives 2; a negative count gives 0.
  EXPECT_EQ(nav(nullptr, tail, 7, 5), 2);
  EXPECT_EQ(nav(nullptr, tail, 0, -1), 0);
}

TEST_F(obj_datarefs, AircraftLightsWithNoCurrentAircraftAreLit)
{
  view_from(0, 0, 1);
  EXPECT_EQ(read("airplane_navigation_light", {0.2f, 0.3f, 0.4f, 0})[3], 1.0f);
  // A lamp pointing at the viewer is at full strength, half a unit pointing
  // away is dark, and a length of 0 is seen from everywhere.
  EXPECT_EQ(read("airplane_spot_light", {0, 0, 1, 0})[3], 1.0f);
  EXPECT_EQ(read("airplane_landing_light", {0, 0, -0.5f, 0})[3], 0.0f);
  EXPECT_EQ(read("airplane_taxi_light", {0, 0, 0, 0})[3], 1.0f);
  EXPECT_EQ(read("airplane_generic_light_flash", {0, 0, -1, 0, 2.0f})[3], 1.0f);
  EXPECT_EQ(read("airplane_generic_light_flash", {0, 0, -1, 0, 2.0f})[4], 0.0f) << "the halo shrinks";
  // The spot spill keeps the 0.4 it was given in slot 3, while the taxi spill replaces it with 1.
  EXPECT_EQ(read("airplane_spot_light_spill", {1, 1, 1, 0.4f})[3], 0.4f);
  EXPECT_EQ(read("airplane_taxi_light_spill", {1, 1, 1, 0.4f})[3], 1.0f);
}

TEST_F(obj_datarefs, AircraftLightsFollowTheCurrentAircraft)
{
  view_from(0, 0, 1);
  flt[2].nav_light = 0.0f;
  flt[2].beacon_after = 1;
  const float beacons[4] = {0.1f, 0.2f, 0.3f, 0.4f};
  for (int i = 0; i < 4; ++i) flt[2].beacon_brightness_ratio[i] = beacons[i];
  flt[2].landing_lights_brightness_ratio[15] = 0.75f;
  // Aircraft 2 rather than 0, so that a light reading the default aircraft would give the wrong
  // values.
  obj_set_current_airplane(2);
  EXPECT_EQ(l_flt, &flt[2]);
  EXPECT_EQ(g_veh, &veh[2]);
  const std::vector<float> nav = read("airplane_navigation_light", {0.2f, 0.3f, 0.4f, 1});
  EXPECT_EQ(nav[3], 0.0f);
  EXPECT_EQ(nav[0], 0.2f) << "an unlit light keeps its colour";
  struct index_case {
    float slot3;
    float want;
  };
  // Slot 3 picks the beacon: it is truncated and held within 0 to 3, so 7.9 reads beacon 3 (0.4)
  // and -2 reads beacon 0 (0.1).
  for (const index_case& c : {index_case{7.9f, 0.4f}, index_case{-2.0f, 0.1f}, index_case{1.0f, 0.2f}})
    EXPECT_EQ(read("airplane_beacon_light", {0, 0, 0, c.slot3})[3], c.want) << c.slot3;
  // The landing light index is held to its range too: 20 reads the entry at 15.
  EXPECT_EQ(read("airplane_landing_light_spill", {1, 1, 1, 20.0f})[3], 0.75f);
  flt[2].beacon_after = 0;
  EXPECT_EQ(read("airplane_beacon_light", {0, 0, 0, 1})[3], 0.0f);

  // A strobe-type beacon shows beacon 0 only on the light whose slot 1 is 0.
  veh[2].acf_beacon_is_strobe = 1;
  // beacon_after is still 0 from the step above, yet the rotating light shows the 0.9 set here.
  flt[2].beacon_brightness_ratio[0] = 0.9f;
  EXPECT_EQ(read("airplane_beacon_light_rotate", {1, 0.5f, 0, 1})[3], 0.0f);
  EXPECT_EQ(read("airplane_beacon_light_rotate", {1, 0.0f, 0, 1})[3], 0.9f);

  obj_reset_current_airplane();
  EXPECT_EQ(l_flt, nullptr);
  EXPECT_EQ(g_flt, &flt[0]);
}

TEST_F(obj_datarefs, RotatingBeaconTurnsAndIsDarkFromAbove)
{
  xtim.zulu_time_sec = 0.25f;
  const std::vector<float> spill = read("airplane_beacon_light_rotate_spill", {1, 0, 0, 0});
  EXPECT_NEAR(spill[6], 0.0f, 1e-5f);  // a quarter turn at one turn a second
  EXPECT_NEAR(spill[8], 1.0f, 1e-5f);
  EXPECT_EQ(spill[3], 1.0f);
  // Straight above the light, where the beam does not reach the viewer.
  view_from(0, 1, 0);
  EXPECT_EQ(read("airplane_beacon_light_rotate", {1, 0, 0, 1})[3], 0.0f);
}

TEST_F(obj_datarefs, CockpitSpillsFollowTheRheostatsAndTheirFailures)
{
  // A ratio as low as 0.005 counts as off, 1.4 is cut to 1, and failure 129 darkens the spill
  // whatever the ratio.
  navi.instrument_brightness_ratio[0] = 0.005f;
  EXPECT_EQ(read("airplane_inst_spill", {1, 1, 1, 0})[3], 0.0f);
  navi.instrument_brightness_ratio[0] = 1.4f;
  EXPECT_EQ(read("airplane_inst_spill", {1, 1, 1, 0})[3], 1.0f);
  fail(129);
  EXPECT_EQ(read("airplane_inst_spill", {1, 1, 1, 0})[3], 0.0f);
  // SetUp does not reset navi, so the ratio is put back for later tests.
  navi.instrument_brightness_ratio[0] = 1.0f;
}

TEST_F(obj_datarefs, SceneryLightsFollowTheSkyAndTheRunwayLightsFailure)
{
  view_from(0, 0, 1);
  skyc.lights_on = 0.0f;
  const std::vector<float> day = read("normal", {0.3f, 0.4f, 0.5f, 1});
  EXPECT_EQ(day[3], 0.0f);
  EXPECT_EQ(day[1], 0.4f);
  skyc.lights_on = 1.0f;
  EXPECT_EQ(read("normal", {0.3f, 0.4f, 0.5f, 1})[3], 1.0f);

  // For these lights draw_object_phase carries the glide path angle.
  plg.draw_object_phase = 3.0f;  // glide path 3 degrees
  EXPECT_GT(read("airport_beacon", {0, 0, 0, 1})[3], 0.0f);
  fail(1);
  EXPECT_EQ(read("airport_beacon", {0, 0, 0, 1})[3], 0.0f);
  // The same slots give full brightness in the wigwag test at time 0, and 3600 seconds is a whole
  // number of 1-second periods, so the darkness comes from the failure.
  EXPECT_EQ(read("wigwag", {0, 1, 1, 0.25f})[3], 0.0f);
  EXPECT_EQ(scalar("obj_wigwag_brightness"), 0.0f);
  EXPECT_GT(read("vasi_papi", {1, 0, 0, 0})[3], 0.0f) << "glide-path lights follow their own failure";
  fail(0);
  EXPECT_EQ(read("vasi_papi", {1, 0, 0, 0})[3], 0.0f);
}

TEST_F(obj_datarefs, WigwagsOfNoPeriodStayDark)
{
  view_from(0, 0, 1);
  // NAN needs its own case because it compares false with everything, so a plain test for zero or
  // less would let it through.
  for (float period : {0.0f, -1.0f, NAN}) {
    const std::vector<float> v = read("wigwag", {0, 1, period, 0.25f});
    EXPECT_EQ(v[3], 0.0f) << period;
  }
  xtim.zulu_time_sec = 0.0f;
  EXPECT_NEAR(read("wigwag", {0, 1, 1.0f, 0.25f})[3], 1.0f, 1e-5f);
}

TEST_F(obj_datarefs, RabbitsLightInTurn)
{
  view_from(0, 0, 1);
  plg.draw_object_phase = 503.0f;
  struct rabbit_case {
    float t;
    bool lit;
  };
  for (const rabbit_case& c : {rabbit_case{0.7f, true}, rabbit_case{0.5f, false}, rabbit_case{0.9f, false}}) {
    xtim.zulu_time_sec = 1000.0f + c.t;
    // Only lit or dark is compared: of the three moments in the second, the light shows at 0.7 and
    // not at 0.5 or 0.9.
    EXPECT_EQ(read("rabbit", {0, 1, 1, 0})[3] > 0.0f, c.lit) << c.t;
  }
}

TEST_F(obj_datarefs, GlidePathLightsStepTheirCellWithTheViewersElevation)
{
  plg.draw_object_phase = 3.0f;
  struct vasi_case {
    const char* light;
    float elevation;
    float s5;
  };
  const vasi_case cases[] = {{"vasi3", 2.0f, 0.0f},     {"vasi3", 3.0f, 0.25f},    {"vasi3", 4.0f, 0.5f},
                             {"vasi_papi", 2.9f, 0.5f}, {"vasi_papi", 3.1f, 0.25f}};
  for (const vasi_case& c : cases) {
    const float e = c.elevation * 0.017453292f;
    view_from(0, std::sin(e), std::cos(e));
    // Slots 5 and 7 go in as 0.25 and 0.5, a cell 0.25 wide. Both move together by whole cells:
    // vasi3 goes one down at 2 degrees, stays at 3 and goes one up at 4, while vasi_papi goes one
    // up just below the 3-degree path and stays just above it.
    const std::vector<float> v = read(c.light, {1, 0, 0.5f, 0.5f, 1, 0.25f, 0, 0.5f, 0.25f});
    EXPECT_FLOAT_EQ(v[5], c.s5) << c.light << " at " << c.elevation;
    EXPECT_FLOAT_EQ(v[7] - v[5], 0.25f);
  }
}

TEST_F(obj_datarefs, FresnelLensFadesAtTheEdgesOfItsWindow)
{
  struct lens_case {
    float heading;
    float want;
  };
  // The window runs from heading 90 to 270 and elevation 0 to 10. The viewer stays at elevation 5,
  // so only heading matters: 180 is inside, 72 is 18 degrees outside and gives half, and 50 is too
  // far out to give anything.
  for (const lens_case& c : {lens_case{72, 0.5f}, lens_case{50, 0.0f}, lens_case{180, 1.0f}}) {
    const float h = c.heading * 0.017453292f, e = 5.0f * 0.017453292f;
    // Heading 0 looks along -z and 90 along +x, hence the minus on the cosine.
    view_from(std::sin(h) * std::cos(e), std::sin(e), -std::cos(h) * std::cos(e));
    EXPECT_NEAR(read("fresnel_horizontal", {90, 270, 0, 10})[3], c.want, 1e-3f) << c.heading;
  }
}

TEST_F(obj_datarefs, TrafficLightsAndCarrierWaveOff)
{
  plg.draw_object_x = 0.0f;
  xtim.zulu_time_sec = 12345.6f;
  EXPECT_EQ(read("traffic_light", {0, 0, 0, 1}), (std::vector<float>{1, 1, 0, 1, 0, 0, 0, 0, 0}));
  xtim.zulu_time_sec = 0.0f;
  plg.draw_object_x = -3.2f;
  EXPECT_EQ(read("traffic_light", {0, 0, 0, 1})[1], 1.0f);
  EXPECT_EQ(read("traffic_light", {0, 0, 0, 1})[0], 0.0f);
  // The given slot 3 does not matter: 1 comes back as 0 with no wave-off, and 0 comes back as 1
  // with one.
  EXPECT_EQ(read("carrier_waveoff", {1, 0, 0, 1})[3], 0.0f);
  aitc.wave_off = 1;
  EXPECT_EQ(read("carrier_waveoff", {1, 0, 0, 0})[3], 1.0f);
  // SetUp leaves aitc alone, so the flag is cleared here.
  aitc.wave_off = 0;
}

TEST_F(obj_datarefs, AnimationValues)
{
  flt[0].wind.wind_now_x_msc = -5.0f;
  flt[0].wind.wind_now_z_msc = 0.0f;
  xtim.zulu_time_sec = 0.0f;
  EXPECT_NEAR(scalar("windsock_psi"), 90.0f, 1e-3f);
  EXPECT_NEAR(scalar("windsock_the"), -45.0f, 1e-3f);
  plg.draw_object_phase = 1.0f;
  xtim.zulu_time_sec = 10.0f;
  // 780 degrees after 10 seconds is two whole turns and 60 degrees; with a phase of 0 the beacon
  // stays at 0.
  EXPECT_EQ(scalar("airport_beacon_rotation"), static_cast<float>((13 * 60) % 360));
  plg.draw_object_phase = 0.0f;
  EXPECT_EQ(scalar("airport_beacon_rotation"), 0.0f);
  xtim.zulu_time_sec = 0.5f;
  // Half a second and one and a half are the opposite ends of a two-second swing.
  EXPECT_NEAR(scalar("ping_pong_2"), -1.0f, 1e-5f);
  xtim.zulu_time_sec = 1.5f;
  EXPECT_NEAR(scalar("ping_pong_2"), 1.0f, 1e-5f);
  xtim.zulu_time_sec = 25.0f;
  EXPECT_EQ(scalar("crane_psi"), -1.0f);
  // An amplitude this small counts as flat water, although the wave length is valid.
  flt[0].wxr.wave_amplitude = 0.03f;
  flt[0].wxr.wave_length = 10.0f;
  EXPECT_EQ(scalar("buoy_height"), 0.0f);
  flt[0].wxr.wave_amplitude = 2.0f;
  flt[0].wxr.wave_length = 0.0f;
  EXPECT_EQ(scalar("buoy_height"), 0.0f) << "a wave of no length";
}

}  // namespace
