// Aircraft-wide values a load derives before the wing build-up.
#include <gtest/gtest.h>

#include <limits>

#include "design_fixture.h"

namespace {

// Runs derive_load_values on blank designs and checks the limits and conversions it applies to
// values from the aircraft file. The reference speed is 1.33 times Vso, held between 25 and 250
// knots and then raised to Vmca if that is higher. So 10 knots becomes 25, 300 becomes 250, and
// with a Vmca of 260 the result is 260, above the usual limit.
TEST(LoadValues, ReferenceSpeedHeldTo25To250Knots)
{
  struct speed_case {
    float vso_kts, vmca_kts, v_ref_ms;
  };
  const speed_case cases[] = {{10.0f / 1.33f, 0, 12.861112f},
                              {100, 0, 133.0f * 0.5144445f},
                              {300.0f / 1.33f, 0, 128.61111f},
                              {300.0f / 1.33f, 260, 260.0f * 0.5144445f}};
  for (const speed_case& c : cases) {
    auto v = blank_design();
    v->acf_Vso_kts = c.vso_kts;
    v->acf_Vmca_kts = c.vmca_kts;
    v->derive_load_values();
    EXPECT_FLOAT_EQ(v->acf_V_ref_ms, c.v_ref_ms) << c.vso_kts;
  }
}

TEST(LoadValues, RatesTimesAndBrakes)
{
  auto v = blank_design();
  v->acf_vect_rate = 30.0f;
  v->acf_vect_max_disc = 90.0f;
  // Neither a NaN nor a time left unset, as with the elevator below, may survive: both become
  // 0.0001.
  v->acf_ailn_def_time = std::numeric_limits<float>::quiet_NaN();
  v->acf_idle_rat[0] = v->acf_idle_rat[1] = 1.0f;
  v->gear[0].gear_type = 1;
  v->gear[1].gear_type = 0;
  v->gear[1].gear_brakes = 1;  // no leg there
  v->derive_load_values();
  // The rate turns from degrees into a share of the tilt range, 30 / 90 or a third, so deriving
  // twice on one design would divide twice.
  EXPECT_FLOAT_EQ(v->acf_vect_rate, 30.0f / 90.0f);
  EXPECT_FLOAT_EQ(v->acf_ailn_def_time, 0.0001f);
  EXPECT_FLOAT_EQ(v->acf_elev_def_time, 0.0001f);
  EXPECT_FLOAT_EQ(v->acf_idle_rat[0], 0.75f);
  EXPECT_FLOAT_EQ(v->acf_idle_rat[1], 1.0f);
  EXPECT_FLOAT_EQ(v->acf_num_braking_wheels, 1.0f);

  // Without a tilt range the rate stays what the file gave instead of dividing by zero.
  auto fixed = blank_design();
  fixed->acf_vect_rate = 30.0f;
  fixed->derive_load_values();
  EXPECT_FLOAT_EQ(fixed->acf_vect_rate, 30.0f);
}

}  // namespace
