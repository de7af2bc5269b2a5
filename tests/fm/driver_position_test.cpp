#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "driver_fixture.h"
#include "fm/fm_geodetic.h"
#include "placement/reset_flt.h"
#include "support/test_ground.h"
#include "world/yter.h"
#include "support/alert_catcher.h"

namespace {

using PositionPass = driver_fixture;

flt_class& driver_position_slot(int p) { return flt[static_cast<std::size_t>(p)]; }

}  // namespace

TEST_F(PositionPass, GeodeticFromTheLocalFrame)
{
  const double r = geoid.radius;
  const fm_geodetic east = fm_local_to_geodetic(10000.0, 0.0, 0.0);
  EXPECT_NEAR(east.lat_deg, 0.0f, 1e-6f);
  EXPECT_NEAR(east.lon_deg, std::atan2(10000.0, r) * 57.29577951308238, 1e-5);
  EXPECT_NEAR(east.ele_mtr, std::sqrt(r * r + 1e8) - r, 0.01);  // about 7.8 m, not 0
  EXPECT_GT(east.ele_mtr, 7.0f);

  // 1000 m up and 20 km north (z is south) of a frame at 45 N.
  geoid.sin_lat = std::sin(45.0 * M_PI / 180.0);
  geoid.cos_lat = std::cos(45.0 * M_PI / 180.0);
  geoid.lat_ctr = 45.0f;
  geoid.lon_ctr = 179.0f;
  const fm_geodetic north = fm_local_to_geodetic(0.0, 1000.0, -20000.0);
  EXPECT_NEAR(north.lat_deg, 45.0 + 20000.0 / (r + 1000.0) * 57.29577951308238, 1e-3);
  EXPECT_NEAR(north.lon_deg, 179.0f, 1e-4f);

  // Far enough east of a reference longitude of 179 to pass 180: wrapped.
  const fm_geodetic wrapped = fm_local_to_geodetic(200000.0, 0.0, 0.0);
  EXPECT_LT(wrapped.lon_deg, -178.0f);
  EXPECT_GT(wrapped.lon_deg, -180.0f);
}

TEST_F(PositionPass, SmoothedValues)
{
  flt_class& f = driver_position_slot(1);
  f.update_type = 3;
  f.alpha = 10.0f;
  f.groundspeed = 7.5f;  // half-way up the ramp
  f.true_psi = 359.0f;
  f.hpath = 1.0f;
  f.true_theta = 4.0f;
  f.g_nrml = 2.5f;
  f.g_axil = 0.3f;
  xtim.frame_period = 0.05f;  // with tuning times of 0.1 s, k = 0.5
  veh[1].acf_ott_the_sec_to_tune = 0.1f;
  veh[1].acf_ott_phi_sec_to_tune = 0.1f;
  f.update_pos_thread_p_all();
  EXPECT_NEAR(f.alpha_smooth, 0.5f * 0.5f * 10.0f, 1e-5f);
  EXPECT_NEAR(f.drift_smooth, 0.5f * -2.0f, 1e-4f);
  EXPECT_NEAR(f.theta_smooth, 2.0f, 1e-5f);
  EXPECT_NEAR(f.g_nrml_smooth, 0.05f * 2.5f, 1e-6f);
  EXPECT_NEAR(f.g_axil_smooth, 0.5f * 0.3f, 1e-6f);

  for (int i = 0; i < 200; ++i) f.update_pos_thread_p_all();
  EXPECT_EQ(f.g_nrml_smooth, 1.0f);  // held at 1 whatever the load
  f.g_nrml = -1.0f;
  for (int i = 0; i < 200; ++i) f.update_pos_thread_p_all();
  EXPECT_EQ(f.g_nrml_smooth, -0.1f);

  f.groundspeed = 4.0f;  // standing: the angle of attack decays away
  const float before = f.alpha_smooth;
  f.update_pos_thread_p_all();
  EXPECT_NEAR(f.alpha_smooth, 0.5f * before, 1e-5f);
}

TEST_F(PositionPass, NonFiniteUserPositionIsFatal)
{
  driver_position_slot(0).local_x = 5.0;
  driver_position_slot(0).local_z = std::numeric_limits<double>::quiet_NaN();
  alert_catcher catcher;
  EXPECT_THROW(driver_position_slot(0).update_pos_thread_p_all(), alert_catcher::fatal);
  ASSERT_EQ(catcher.alerts().size(), 1u);
  const alert_message& m = catcher.alerts()[0];
  EXPECT_EQ(m.lines[0], "END-OF-CALC error #1! dob_z");
  EXPECT_EQ(m.lines[2], "p=0.000000");
  EXPECT_EQ(m.lines[3], "Copy this down word-for-word and let Telvor know!");
  EXPECT_EQ(m.file, "fm/update_pos_thread_p");
  EXPECT_EQ(m.line, 85);
  EXPECT_EQ(m.kind, t_crash);
}

// A computer-flown aircraft whose position runs away must not end the
// program: it goes back to its last good position, stops, and asks to be
// placed anew.
TEST_F(PositionPass, NonFiniteOtherAircraftIsFrozenNotFatal)
{
  flt_class& f = driver_position_slot(2);
  f.update_type = 3;
  f.local_x = 100.0;
  f.local_y = 200.0;
  f.update_pos_thread_p_all();
  f.local_y = 1e300;  // finite as a double, infinite as a float
  f.local_vx = 50.0f;
  alert_catcher catcher;
  f.update_pos_thread_p_all();
  EXPECT_TRUE(catcher.alerts().empty());
  EXPECT_EQ(f.local_x, 100.0);
  EXPECT_EQ(f.local_y, 200.0);
  EXPECT_EQ(f.local_vx, 0.0f);
  EXPECT_EQ(f.reset_request, 1);
  EXPECT_TRUE(std::isfinite(f.lat_deg));
}

TEST_F(PositionPass, CarriedAircraftRidesAtTheAttachmentPoint)
{
  driver_position_slot(1).update_type = 25;  // the user's aircraft carries slot 1
  flt_class& c = driver_position_slot(0);
  c.local_x = 1000.0;
  c.local_y = 3000.0;
  c.psi = 90.0f;
  c.ch = 0.0f;
  c.sh = 1.0f;
  c.local_vx = 120.0f;
  c.Qrad = 0.2f;
  veh[0].acf_jett_xyz[2] = 5.0f;  // 5 m aft on the carrier
  veh[0].acf_jett_the = 10.0f;
  driver_position_slot(1).update_pos_thread_p_all();
  const flt_class& a = driver_position_slot(1);
  EXPECT_NEAR(a.local_x, 995.0, 1e-4);  // behind it along its heading: west
  EXPECT_NEAR(a.local_z, 0.0, 1e-4);
  EXPECT_NEAR(a.local_y, 3000.0, 1e-4);
  EXPECT_EQ(a.local_vx, 120.0f);
  EXPECT_EQ(a.Qrad, 0.2f);
  EXPECT_NEAR(a.psi, 90.0f, 1e-3f);
  EXPECT_NEAR(a.theta, 10.0f, 1e-3f);
  EXPECT_NEAR(a.phi, 0.0f, 1e-3f);

  // Air drop: slot 1 carries the user; the user's quaternion shows the
  // carrier's roll while its Euler angles stay its own.
  driver_position_slot(1).update_type = 24;
  driver_position_slot(1).phi = 30.0f;
  driver_position_slot(1).theta = 0.0f;
  driver_position_slot(1).psi = 0.0f;
  driver_position_slot(1).local_x = 0.0;
  driver_position_slot(0).phi = 0.0f;
  driver_position_slot(0).update_pos_thread_p_all();
  EXPECT_EQ(driver_position_slot(0).phi, 0.0f);
  EXPECT_NEAR(driver_position_slot(0).q[1], std::sin(15.0 * M_PI / 180.0), 1e-5);
}

TEST_F(PositionPass, EngineGaugesFreezeWithTheirFailures)
{
  flt_class& f = driver_position_slot(0);
  veh[0].acf_num_engn = 4;
  for (auto& e : f.engn) {
    e.N1 = 90.0f;
    e.TRQ = 500.0f;
  }
  f.fail.state[182] = fail_state_failed;  // "N1 2": every engine but the first
  f.fail.state[272] = fail_state_failed;  // engine 3 separated
  f.update_engine_gauges();
  EXPECT_EQ(f.engn[0].N1_percent, 90.0f);
  EXPECT_EQ(f.engn[1].N1_percent, 0.0f);
  EXPECT_EQ(f.engn[3].N1_percent, 0.0f);
  EXPECT_EQ(f.engn[1].torque_n_mtr, 500.0f);
  EXPECT_EQ(f.engn[2].torque_n_mtr, 0.0f);

  // Torque on inverter power: none working reads 0 after the copy.
  veh[0].acf_inverter_for_ind_trq = 1;
  veh[0].acf_num_inverters = 2;
  f.update_engine_gauges();
  EXPECT_EQ(f.engn[0].torque_n_mtr, 0.0f);
  f.inverter_on[1] = 1;
  f.fail.state[36] = fail_state_failed;  // inverter 1 is failed, 2 works
  f.update_engine_gauges();
  EXPECT_EQ(f.engn[0].torque_n_mtr, 500.0f);

  // The sync disc turns by the speed difference each frame.
  f.engn[0].point_tacrad = 230.0f;
  f.engn[1].point_tacrad = 231.0f;
  f.prop_sync_degrees = 359.5f;
  f.update_engine_gauges();
  EXPECT_NEAR(f.prop_sync_degrees, 0.5f, 1e-4f);
}

TEST_F(PositionPass, LostOrWreckedAircraftAreReplaced)
{
  veh[3].acf_size_tot = 30.0f;
  xtim.total_flight_time = 60.0f;
  const int surface = test_ground_surface();
  test_ground_set_surface(yter_asphalt);  // a dry runway under slot 3
  yter.ret_ter_y_full(0.0, 0.0, 0.0, yter_checker_acf + 3);
  test_ground_set_surface(surface);
  struct row {
    const char* what;
    int kind;
    double x, z;
    float agl, speed, phi;
    bool replaced;
  };
  const row rows[] = {
      {"far east", 2, 112000.0, 0.0, 500.0f, 100.0f, 0.0f, true},
      {"far, diagonally inside the square", 2, 111000.0, 111000.0, 500.0f, 100.0f, 0.0f, false},
      {"no team", 3, 500000.0, 0.0, 500.0f, 100.0f, 0.0f, false},
      {"upside down at rest", 2, 0.0, 0.0, 1.0f, 0.5f, 140.0f, true},
      {"rolled but upright at rest", 2, 0.0, 0.0, 1.0f, 0.5f, 130.0f, false},
      {"upside down still rolling", 2, 0.0, 0.0, 1.0f, 1.5f, 140.0f, false},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    flt_class& f = driver_position_slot(3);
    f.reset_request = 0;
    f.update_type = r.kind;
    f.team = 1;
    f.local_x = r.x;
    f.local_z = r.z;
    f.y_agl = r.agl;
    f.groundspeed = r.speed;
    f.phi = r.phi;
    reset_flt.last_any = {};
    f.start_type = 0;
    f.replace_lost_acf();
    EXPECT_EQ(reset_flt.last_any.slot, r.replaced ? 3 : -1);
    // A replaced aircraft starts a new flight, which clears the request.
    EXPECT_EQ(f.reset_request, 0);
    if (r.replaced) {
      EXPECT_EQ(reset_flt.last_any.start_kind, 7);
      EXPECT_EQ(f.start_type, 7);
    }
  }
}
