/*
 * Checks how the carrier launches, catches and carries an aircraft, and how ships sail and turn.
 * The tests work through globals: they set the aircraft, ship and frame time by hand, call the
 * ship code once per simulated frame, then read the catapult and arresting flags back. The fixture
 * resets the slots, the ship table and those flags before each test, but not the ground or the
 * loaded ship objects. Tests that need hulls call load_install_ships first, and those that turn
 * the ground to water set asphalt again at their end.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "fm/flt.h"
#include "shell/shell_globals.h"
#include "shell/thread_wrapper.h"
#include "sim/xtim.h"
#include "support/test_ground.h"
#include "utl/geoid.h"
#include "veh/veh.h"
#include "veh/veh_slots.h"
#include "weapons/boat.h"
#include "obj/obj_registry.h"
#include "shell/shell_globals.h"
#include "shell/thread_wrapper.h"
#include "world/yter.h"

namespace {

class Carrier : public ::testing::Test {
 protected:
  void SetUp() override
  {
    veh_make_slots();
    boat = {};
    ren.cat_attached = ren.cat_launching = ren.arresting_engaged = 0;
    xtim.frame_period = 0.02f;
    // A jet whose nose gear stands 3 m ahead of its centre of gravity.
    veh_class& v = veh[0];
    v.acf_Vso_kts = 100.0f;
    v.acf_h_eqlbm = 2.0f;
    v.gear[0].gear_type = 1;
    // Ahead is negative z, for the gear as for a ship or aircraft heading north.
    v.gear[0].gear_z = -3.0f;
    v.gear[1].gear_type = 1;
    v.gear[1].gear_z = 1.0f;
  }
  // Asks for the aircraft's place on catapult 0. While cat_launching is set, each call also moves
  // the shuttle on by one frame_period, so the number of calls is the launch time.
  static void shuttle(double* x, double* y, double* z, float* h) { boat[0].current_cat_loc_for_acf(0, x, y, z, h); }
};

}  // namespace

TEST_F(Carrier, TheAircraftStandsOnTheShuttleAndIsLaunchedAlongTheTrack)
{
  double x = 0, y = 0, z = 0;
  float h = 0;
  shuttle(&x, &y, &z, &h);
  EXPECT_NEAR(y, 20.2247 + 2.0, 1e-3) << "the centre of gravity at its resting height above the deck";
  EXPECT_NEAR(z, -66.0 + 3.0, 0.2) << "the nose gear on the shuttle";
  EXPECT_NEAR(x, -8.8, 0.2);
  EXPECT_FLOAT_EQ(h, 2.0f);

  ren.cat_launching = 1;
  const double z0 = z;
  // 100 kt over three track lengths: the stroke ends after 5.74 s.
  for (int i = 0; i < 250; ++i) shuttle(&x, &y, &z, &h);
  // 250 calls of 0.02 s make 5 s of the 5.739 s stroke, so 98.4 * 5 / 5.739 = 85.7 m. Distance
  // grows evenly with time; a steady acceleration from rest would have covered only about 75 m.
  EXPECT_NEAR(z - z0, -98.4 * (250 * 0.02) / 5.739, 1.0);
  for (int i = 0; i < 250; ++i) shuttle(&x, &y, &z, &h);
  // Ten seconds have now passed, well beyond the stroke, so this shows the position being held at
  // the track's end, 98.4 m from the start at -66.
  EXPECT_NEAR(z, -164.4 + 3.0, 0.3) << "the shuttle stops at the end of the track";
  ren.cat_launching = 0;
  shuttle(&x, &y, &z, &h);
  EXPECT_NEAR(z, z0, 1e-3) << "back at the start once the launch is over";
}

TEST_F(Carrier, TheHookCatchesTheWireInsideTheLandingAreaAboveTheCatchSpeed)
{
  flt_class& f = flt[0];
  f.tailhook_ratio = 1.0f;
  f.onground_any = 1;
  f.local_x = -4.0;
  f.local_z = 117.0;
  struct speed_case {
    float ground_speed;
    // The two speeds bracket the limit: exactly 25 m/s is not caught, anything above it is.
    int caught;
  } const cases[] = {{25.0f, 0}, {25.1f, 1}};
  for (const speed_case& c : cases) {
    // Cleared for each case, since an engaged wire holds at speeds too low to catch and would
    // carry over into the next one.
    ren.arresting_engaged = 0;
    f.groundspeed = c.ground_speed;
    boat_class::plot_a_carr(nullptr);
    EXPECT_EQ(ren.arresting_engaged, c.caught) << c.ground_speed;
  }
  // 10.1 is the 25.1 m/s ground speed less 15 m/s, the speed the carrier sails at. 10.1 squared
  // over 200 gives about 0.51 m/s2, enough to lose that difference within 100 m.
  EXPECT_NEAR(ren.arresting_decel, 10.1f * 10.1f / 200.0f, 1e-3f);
  // Too slow to be caught afresh but above the release speed, so only the earlier catch can keep
  // the wire engaged.
  f.groundspeed = 14.0f;
  boat_class::plot_a_carr(nullptr);
  EXPECT_EQ(ren.arresting_engaged, 1) << "held while slowing";
  f.groundspeed = 12.9f;
  boat_class::plot_a_carr(nullptr);
  EXPECT_EQ(ren.arresting_engaged, 0) << "let go below 13 m/s";
  ren.arresting_engaged = 0;
  f.groundspeed = 30.0f;
  f.local_x = 40.0;
  boat_class::plot_a_carr(nullptr);
  EXPECT_EQ(ren.arresting_engaged, 0) << "outside the landing area";
}

TEST_F(Carrier, AnAircraftTaxiedOntoTheShuttleIsHookedUp)
{
  double x = 0, y = 0, z = 0;
  float h = 0;
  shuttle(&x, &y, &z, &h);
  flt_class& f = flt[0];
  f.onground_all = f.onground_any = 1;
  f.groundspeed = 16.0f;
  // The distance counts from where the centre of gravity would stand for launch, not from the nose
  // gear. 6 m and 4 m lie on either side of the hook-up limit.
  f.local_x = x + 6.0;
  f.local_z = z;
  boat_class::plot_a_carr(nullptr);
  EXPECT_EQ(ren.cat_attached, 0) << "6 m away";
  f.local_x = x + 4.0;
  boat_class::plot_a_carr(nullptr);
  EXPECT_EQ(ren.cat_attached, 1);
  EXPECT_EQ(f.parkbrake, 1.0f);
}

// The install's ship objects, loaded the way the ship table loads them.
void load_install_ships()
{
  app_path = std::string(ZV_INSTALL_DIR) + "/";
  for (int i = 0; i < boat_count; ++i) {
    const std::string lib = boat_class::object_path[i];
    // Ships without an object path are passed over, and those an earlier test loaded are kept. In
    // the line below, a path without a slash is used whole, as npos + 1 wraps to 0.
    if (lib.empty() || boat_class::obj[i] != nullptr) continue;
    const std::string file = "Resources/default scenery/airport objects/objects/" + lib.substr(lib.rfind('/') + 1);
    const bool small = i == boat_first_sail || (i >= boat_first_balloon && i < boat_oil_rig);
    boat_class::obj[i] = build_obs(file, 0, tex_load_later, tex_fail_quiet, small ? 2 : 34);
    ASSERT_NE(boat_class::obj[i], nullptr) << file;
  }
}

TEST_F(Carrier, ShipsSailAndTurnRightAwayFromTheRegionEdge)
{
  load_install_ships();
  geoid.planet = 0;
  geoid.x_min = geoid.z_min = -50000.0f;
  geoid.x_max = geoid.z_max = 50000.0f;
  test_ground_set(0.0f, yter_water);
  xtim.sim_speed = 1.0f;
  boat[0].psi = 0.0f;
  boat[1].x = 45000.0f;  // 5 km from the east edge
  boat[1].psi = 90.0f;
  // 50 frames of 0.02 s make one second, so the expected changes equal the rates: 15 m along -z
  // and 2 degrees of heading.
  for (int i = 0; i < 50; ++i) boat_class::boat_per_frame();
  EXPECT_NEAR(boat[0].z, -15.0f, 0.01f) << "the carrier sails north at 15 m/s";
  EXPECT_EQ(boat[0].psi, 0.0f);
  EXPECT_NEAR(boat[1].psi, 92.0f, 0.01f) << "the frigate turns right at 2 degrees a second";
  test_ground_set(0.0f, yter_asphalt);
}

TEST_F(Carrier, TheDeckIsASurfaceAtTheCatapultsHeight)
{
  if (THREAD_is_inited() == 0) THREAD_init();  // the decks are probed on the main thread
  load_install_ships();
  geoid.planet = 0;
  geoid.x_min = geoid.z_min = -50000.0f;
  geoid.x_max = geoid.z_max = 50000.0f;
  test_ground_set(0.0f, yter_water);
  boat[0].x = 1000.0f;
  boat[0].z = -2000.0f;
  boat[0].psi = 30.0f;
  double x = 0, y = 0, z = 0;
  float h = 0;
  boat[0].current_cat_loc_for_acf(0, &x, &y, &z, &h);
  float point[3], normal[3], deck_v[3];
  // The probe starts 10 m above the resting centre of gravity, about 12 m over the deck, so that
  // it meets the deck from above.
  const float deck = yter.ret_ter_y_full(x, y + 10.0, z, yter_checker_acf, point, normal, deck_v);
  EXPECT_NEAR(deck, 20.2247f, 0.05f) << "the shuttle lies on the deck";
  // The wheels are pushed along the normal: a deck facing down would
  // pull them in and tip the aircraft over.
  EXPECT_GT(normal[1], 0.99f) << "the deck faces up";
  const float sea = yter.ret_ter_y_full(1000.0 + 300.0, 30.0, -2000.0, yter_checker_acf);
  EXPECT_NEAR(sea, 0.0f, 1.0f) << "beside the carrier, the sea";
  test_ground_set(0.0f, yter_asphalt);
}
