// A computer-flown airliner cleared for take-off from the runway it stands
// on: it rolls, lifts off within the runway at an airliner's speed and
// climbs away on its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "fm/driver_fixture.h"
#include "fm/flit_per_frame.h"
#include "fm/fm_quat.h"
#include "shell/shared_constants.h"
#include "support/alert_catcher.h"
#include "support/repo_install.h"
#include "support/test_ground.h"
#include "world/yter.h"

namespace {

constexpr float ms_to_kt = 1.9438444f;
constexpr double runway_length_m = 3500.0;

class AiTakeoff : public driver_fixture {
 protected:
  void SetUp() override
  {
    driver_fixture::SetUp();
    app_path = repo_install().string() + "/";
    saved_flat = test_ground_elevation();
    test_ground_set_elevation(0.0f);
  }
  void TearDown() override
  {
    test_ground_set_elevation(saved_flat);
    app_path = app_path_was;
    driver_fixture::TearDown();
  }

  // A runway due north from the local origin.
  static vec_rwy_struct runway()
  {
    vec_rwy_struct r;
    double e = 0.0;
    geoid.xyz_to_lle(0.0, 0.0, 0.0, r.end1_lon, r.end1_lat, e);
    geoid.xyz_to_lle(0.0, 0.0, -runway_length_m, r.end2_lon, r.end2_lat, e);
    r.heading = 0.0f;
    r.length_mtr = static_cast<float>(runway_length_m);
    r.width_mtr = 60.0f;
    return r;
  }

  std::string app_path_was = app_path;
  float saved_flat = 0.0f;
};

TEST_F(AiTakeoff, AirlinerTakesOffAndClimbsOnItsOwn)
{
  veh_class& v = veh[1];
  v.acf_path_rel = acf_path_def;
  v.load_veh(3, 0);
  flt_class& f = flt[1];
  ASSERT_EQ(f.update_type, 3);
  // At rest on the threshold, lined up with the runway.
  f.local_x = f.local_z = 0.0;
  f.local_y = yter.ret_ter_y_full(0.0, 0.0, 0.0, yter_checker_acf + 1) + v.acf_h_eqlbm;
  f.local_vx = f.local_vy = f.local_vz = 0.0f;
  f.psi = 0.0f;
  f.theta = v.acf_the_eqlbm;
  f.phi = 0.0f;
  fm_quat_from_euler(f.psi, f.theta, f.phi, f.q);
  f.natc.cleared_takeoff(runway(), 0);
  flt[0].update_type = flt_kind_network;  // no user aircraft to simulate here
  what.recording_flag = 1;
  xtim.frame_period = 1.0f / 30.0f;

  alert_catcher alerts;
  float liftoff_kt = 0.0f;
  double liftoff_run_m = 0.0;
  for (int i = 0; i < 150 * 30; ++i) {
    next_frame();
    flit_per_frame();
    ASSERT_TRUE(std::isfinite(f.local_y)) << "frame " << i;
    if (liftoff_kt == 0.0f && !f.onground_any && f.y_agl > 3.0f) {
      liftoff_kt = f.true_airspeed * ms_to_kt;
      liftoff_run_m = -f.local_z;
    }
  }
  EXPECT_GT(liftoff_kt, 110.0f);
  EXPECT_LT(liftoff_kt, 200.0f);
  EXPECT_LT(liftoff_run_m, runway_length_m);
  EXPECT_GT(f.y_agl, 300.0f);
  EXPECT_GT(f.vvi_fpm, 0.0f);
  EXPECT_LT(std::fabs(f.phi), 10.0f);
  EXPECT_EQ(f.natc.natc_mode, natc_takeoff);
  EXPECT_TRUE(alerts.alerts().empty());
}

}  // namespace
