// The parking brake holds the install aircraft at full power: a braked
// wheel under a push below its friction limit stands still instead of
// creeping.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "flight_test_rig.h"
#include "shell/shared_constants.h"

namespace {

TEST(GroundBrakeHold, ParkingBrakeHoldsTheInstallAircraftAtFullPower)
{
  for (const std::string& acf : {acf_path + "General Aviation/Pipit 4/Pipit 4.acf", acf_path_def}) {
    SCOPED_TRACE(acf);
    flight_test_rig r(acf);
    ASSERT_TRUE(r.loaded);
    r.set_weight(r.v->acf_m_max, 0.5f);
    r.stand_on_runway(0.0f, 5.0f);  // parking brake set
    ASSERT_EQ(r.f.onground_all, 1);

    r.set_throttle(1.0f);
    // Spooled up, then held there.
    for (int i = 0; i < 15 * 60; ++i) r.step();
    const double x0 = r.f.local_x, z0 = r.f.local_z;
    float least_pull = 1e30f;
    for (int i = 0; i < 20 * 60; ++i) {
      r.step();
      ASSERT_TRUE(std::isfinite(r.f.local_z)) << i;
      least_pull = std::min(least_pull, -r.f.faxil_prop);
    }
    // The engines really pull: a sixth of the weight or more.
    EXPECT_GT(least_pull, r.f.m_total * 9.8f / 6.0f);
    EXPECT_LT(std::hypot(r.f.local_x - x0, r.f.local_z - z0), 0.03);
    EXPECT_LT(std::hypot(r.f.local_vx, r.f.local_vz), 0.01f);
    EXPECT_EQ(r.f.onground_all, 1);
  }
}

}  // namespace
