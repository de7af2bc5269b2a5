/*
 * Checks what update_pre_thread_p_all works out for one aircraft from the state of the others:
 * which are target candidates, which one a chaser follows, and how strong a wake it meets. Each
 * test places aircraft in the shared flt and veh arrays, runs the pass for one slot and reads the
 * results from that same slot. Results are refreshed on every call, so tests move or land an
 * aircraft and simply run the pass again.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "driver_fixture.h"

namespace {

using PrePass = driver_fixture;

flt_class& driver_prepass_slot(int p) { return flt[static_cast<std::size_t>(p)]; }

void airborne(int p, int team, double x, double z)
{
  // A height of 500 is far above the candidate limit of 15, so a slot placed here counts as
  // airborne until a test lowers it.
  flt_class& f = driver_prepass_slot(p);
  f.update_type = 3;
  f.team = team;
  f.y_agl = 500.0f;
  f.local_x = x;
  f.local_z = z;
}

}  // namespace

TEST_F(PrePass, CandidatesAreAirborneAircraftOfOtherTeams)
{
  stg.num_acf = 6;
  airborne(1, 1, 0.0, 0.0);
  airborne(2, 1, 100.0, 0.0);  // same team
  airborne(3, 2, 200.0, 0.0);
  airborne(4, 2, 300.0, 0.0);
  driver_prepass_slot(4).y_agl = 14.9f;  // below the candidate height
  airborne(5, 0, 400.0, 0.0);
  driver_prepass_slot(5).y_agl = 15.0f;  // exactly at it
  driver_prepass_slot(0).y_agl = 1000.0f;
  driver_prepass_slot(1).targets[1] = 7;  // its own entry is left alone
  driver_prepass_slot(1).update_pre_thread_p_all();
  // Slot 2 shares slot 1's team and slot 4 is too low, so both read 0. Slot 5 at exactly 15
  // counts, which makes the limit inclusive. The 7 shows that the pass does not write an
  // aircraft's entry for itself.
  const int expected[6] = {1, 7, 0, 1, 0, 1};
  for (int j = 0; j < 6; ++j) EXPECT_EQ(driver_prepass_slot(1).targets[j], expected[j]) << j;

  driver_prepass_slot(2).team = 0;  // without a team every airborne aircraft counts
  driver_prepass_slot(2).update_pre_thread_p_all();
  EXPECT_EQ(driver_prepass_slot(2).targets[1], 1);
}

TEST_F(PrePass, ChaserTakesTheNearestCandidateOrItself)
{
  airborne(1, 1, 0.0, 0.0);
  // This has to follow airborne(), which sets kind 3; kind 2 is the chaser here.
  driver_prepass_slot(1).update_type = 2;
  airborne(2, 2, 5000.0, 0.0);
  airborne(3, 2, 0.0, 3000.0);
  driver_prepass_slot(3).sh = 1.0f;
  driver_prepass_slot(3).ch = 0.0f;
  driver_prepass_slot(3).cp = 1.0f;
  driver_prepass_slot(3).equivalent_airspeed_kt = 250.0f;
  driver_prepass_slot(1).update_pre_thread_p_all();
  // Slot 3 is 3000 away and slot 2 is 5000 away, so the higher slot number wins on distance.
  EXPECT_EQ(driver_prepass_slot(1).plane_target_index, 3);
  EXPECT_EQ(driver_prepass_slot(1).target_z, 3000.0f);
  EXPECT_EQ(driver_prepass_slot(1).target_eas_kt, 250.0f);
  EXPECT_NEAR(driver_prepass_slot(1).target_nose[0], 1.0f, 1e-6f);

  driver_prepass_slot(3).y_agl = 0.0f;  // landed: the next nearest
  driver_prepass_slot(1).update_pre_thread_p_all();
  EXPECT_EQ(driver_prepass_slot(1).plane_target_index, 2);

  driver_prepass_slot(2).y_agl = 0.0f;  // none left: itself
  driver_prepass_slot(1).update_pre_thread_p_all();
  // Its own index stands for having no target, so code that reads plane_target_index must expect
  // the aircraft itself.
  EXPECT_EQ(driver_prepass_slot(1).plane_target_index, 1);
}

TEST_F(PrePass, WakeBehindAGenerator)
{
  // Equal weights and sizes make the weight ratio 1, which leaves distance as the only influence
  // in the first rows.
  for (int p : {1, 2}) {
    veh[static_cast<std::size_t>(p)].acf_m_max = 1000.0f;
    veh[static_cast<std::size_t>(p)].acf_size_x = 20.0f;
    veh[static_cast<std::size_t>(p)].acf_size_y = 5.0f;
    veh[static_cast<std::size_t>(p)].acf_size_z = 10.0f;
    driver_prepass_slot(p).update_type = 3;
  }
  // The generator flies north (hpath 0, towards -z); the receiver follows.
  struct row {
    double behind;
    float wake;
  };
  // Slot 1 stays at z 0, so a positive z puts slot 2 behind it. The wake is 0.05 right behind,
  // 0.05 * 0.707 = 0.035 at 1000 m, and nothing at 2500 m or when 50 m ahead.
  for (const row& r : {row{0.001, 0.05f}, row{1000.0, 0.05f * std::sqrt(0.5f)}, row{2500.0, 0.0f}, row{-50.0, 0.0f}}) {
    SCOPED_TRACE(r.behind);
    driver_prepass_slot(2).local_z = r.behind;
    driver_prepass_slot(2).update_pre_thread_p_all();
    EXPECT_NEAR(driver_prepass_slot(2).wind.wake_turbulence, r.wake, 1e-4f);
  }
  veh[1].acf_m_max = 4000.0f;  // four times as heavy: root 2 as strong
  driver_prepass_slot(2).local_z = 0.001;
  driver_prepass_slot(2).update_pre_thread_p_all();
  // The expected value fits a fourth root of the weight ratio: 4000 / 1000 = 4, whose fourth root
  // is 1.414, giving about 0.071.
  EXPECT_NEAR(driver_prepass_slot(2).wind.wake_turbulence, 0.05f * std::sqrt(2.0f), 1e-4f);
  veh[2].acf_m_max = 0.0f;  // no weight: no ratio, no wake
  driver_prepass_slot(2).update_pre_thread_p_all();
  // The preceding call left about 0.071 here, so the zero must be written and not merely left
  // alone.
  EXPECT_EQ(driver_prepass_slot(2).wind.wake_turbulence, 0.0f);
}
