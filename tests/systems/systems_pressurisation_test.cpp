// Cabin altitude: the automatic schedule, dumping, loss of bleed air, the
// fast descent of a cabin above the outside and the relief valve.
#include <gtest/gtest.h>

#include "systems_rig.h"

namespace {

constexpr float ft = 0.3048f;

struct cabin : systems_rig {
  cabin()
  {
    V().acf_max_press_diff = 8.9f * 6888.875f;  // pascals once loaded
    V().acf_auto_pressurization = 1;
    F().bleed_air_mode = 4;  // APU bleed
    F().APU_running = 1;
  }
  // Standard sea-level pressure: pressure altitude is 0.5 ft above elevation.
  void at(float pressure_alt_ft, float agl_ft)
  {
    F().ele_mtr = (pressure_alt_ft - 0.5f) * ft;
    F().y_agl = agl_ft * ft;
  }
  // One call per 0.05 s step of the rig, so fly(30) makes 600 calls; tests that need a single
  // frame call pres_per_frame themselves.
  void fly(float seconds) { run(seconds, [&] { F().pres_per_frame(); }); }
};

TEST(SystemsPressurisation, UnpressurisedCabinIsTheOutside)
{
  cabin a;
  a.V().acf_max_press_diff = 0.0f;
  a.at(9000.0f, 8000.0f);
  a.F().vvi_fpm = -700.0f;
  a.F().pres_per_frame();
  // Despite the field names the values are feet and feet per minute: 9000 ft of pressure altitude
  // reads back as 9000, and vvi_fpm passes straight through.
  EXPECT_NEAR(a.F().cabin_altitude_actual_m_msl, 9000.0f, 0.5f);
  EXPECT_EQ(a.F().cabin_vvi_actual_m_msec, -700.0f);
}

TEST(SystemsPressurisation, AutomaticScheduleHoldsSevenThousandFiveHundredAndDumpsNearTheGround)
{
  struct row {
    float pa, agl, want_set;
    int dump;
  };
  // Dumping starts somewhere between the 750 and 400 ft rows; a negative pressure altitude gives a
  // set altitude of 0.
  const row rows[] = {{30000.0f, 29000.0f, 7500.0f, 0},
                      {5000.0f, 4000.0f, 5000.0f, 0},
                      {2000.0f, 750.0f, 2000.0f, 0},  // PA under the hold: PA
                      {1000.0f, 400.0f, 1000.0f, 1},
                      {-500.0f, 1500.0f, 0.0f, 0}};
  for (const row& r : rows) {
    cabin a;
    a.at(r.pa, r.agl);
    a.F().pres_per_frame();
    EXPECT_NEAR(a.F().cabin_altitude_set_m_msl, r.want_set, 0.5f) << "PA " << r.pa;
    EXPECT_EQ(a.F().dump_all, r.dump) << "PA " << r.pa;
    EXPECT_EQ(a.F().dump_to_alt, r.dump) << "PA " << r.pa;
  }
  // On the climb the cabin follows the schedule at the 1000 ft/min limit.
  cabin a;
  a.at(30000.0f, 29000.0f);
  a.F().cabin_altitude_actual_m_msl = 2000.0f;
  a.fly(30.0f);
  EXPECT_NEAR(a.F().cabin_vvi_actual_m_msec, 1000.0f, 1.0f);
  // The remaining climb from 2000 ft takes about 330 s at 1000 ft/min, so this leaves time to
  // settle.
  a.fly(600.0f);
  EXPECT_NEAR(a.F().cabin_altitude_actual_m_msl, 7500.0f, 20.0f);
}

TEST(SystemsPressurisation, CabinAboveTheOutsideComesDownFast)
{
  cabin a;
  a.at(0.5f, 0.0f);
  a.V().acf_auto_pressurization = 0;
  a.F().cabin_vvi_set_m_msec = 500.0f;
  a.F().cabin_altitude_set_m_msl = 0.0f;
  a.F().cabin_altitude_actual_m_msl = 20000.0f;
  // Even 50000 ft/min covers only about 3300 ft in 4 s, so the cabin is still far above the
  // outside when its rate is read. The 500 set by hand does not limit this descent.
  a.fly(4.0f);
  EXPECT_LT(a.F().cabin_vvi_actual_m_msec, -45000.0f);
  EXPECT_GE(a.F().cabin_vvi_actual_m_msec, -50000.0f);
}

TEST(SystemsPressurisation, WithoutBleedAirTheCabinClimbsToTheOutside)
{
  cabin a;
  a.at(30000.0f, 29000.0f);
  a.F().cabin_altitude_actual_m_msl = 7500.0f;
  // The bleed switch stays on the APU, which no longer runs. In 20 s at 2000 ft/min the cabin
  // gains under 700 ft and is still climbing.
  a.F().APU_running = 0;
  a.fly(20.0f);
  EXPECT_NEAR(a.F().cabin_vvi_actual_m_msec, 2000.0f, 5.0f);
}

TEST(SystemsPressurisation, ReliefValveHoldsTheMaximumDifferential)
{
  cabin a;
  a.at(41000.0f, 40000.0f);
  a.V().acf_auto_pressurization = 0;
  a.F().cabin_vvi_set_m_msec = 500.0f;
  // A sea-level cabin at 41000 ft would need about 12 psi, as the outside is near 2.6 psi, so the
  // limit must act.
  a.F().cabin_altitude_set_m_msl = 0.0f;
  a.F().cabin_altitude_actual_m_msl = 0.0f;
  a.fly(120.0f);
  EXPECT_NEAR(a.F().cabin_pressure_differential_psi, 8.9f, 0.3f);
}

}  // namespace
