// What a freshly loaded aircraft carries besides its fuel.
#include <gtest/gtest.h>

#include "design_fixture.h"
#include "fm/flt.h"
#include "placement/veh_load_weights.h"
#include "support/alert_catcher.h"

namespace {

TEST(LoadWeights, PayloadFillsWhatTheMaximumOrDisplacementLeaves)
{
  const struct {
    float m_max, displaced, empty, fuel, jett;
    int slung;
    float shift;
    float m_fixed, m_jettison;
  } cases[] = {
      // Half of what the maximum mass leaves.
      {1000.0f, 0.0f, 500.0f, 200.0f, 0.0f, 0, 0.0f, 150.0f, 0.0f},
      // Shift and half the jettison load count against it.
      {1000.0f, 0.0f, 500.0f, 200.0f, 100.0f, 0, 20.0f, 115.0f, 50.0f},
      // A slung load is not on board.
      {1000.0f, 0.0f, 500.0f, 200.0f, 100.0f, 1, 0.0f, 150.0f, 0.0f},
      // More than the maximum already: no payload.
      {1000.0f, 0.0f, 900.0f, 200.0f, 0.0f, 0, 0.0f, 0.0f, 0.0f},
      // A displacement hull carries all its displacement leaves.
      {1000.0f, 800.0f, 500.0f, 200.0f, 0.0f, 0, 0.0f, 100.0f, 0.0f},
      // Displacement at half the maximum counts as none.
      {1000.0f, 500.0f, 500.0f, 200.0f, 0.0f, 0, 0.0f, 150.0f, 0.0f},
  };
  for (const auto& c : cases) {
    auto v = blank_design(1);
    v->acf_m_max = c.m_max;
    v->acf_m_displaced = c.displaced;
    v->acf_m_empty = c.empty;
    v->acf_m_fuel_max_tot = c.fuel;
    v->acf_m_jett = c.jett;
    v->acf_jett_is_slung = c.slung;
    v->acf_m_shift = c.shift;
    flt_class f;
    set_load_weights(*v, f);
    EXPECT_FLOAT_EQ(f.m_fixed, c.m_fixed);
    EXPECT_FLOAT_EQ(f.m_jettison, c.m_jettison);
    EXPECT_FLOAT_EQ(f.m_shift, c.shift);
  }
}

TEST(LoadStage3, MinorProblemsEndInOneAlert)
{
  captured_streams streams;
  alert_catcher alerts;
  auto v = blank_design(1);
  v->flt_link = nullptr;
  v->__VEH_NonFatalError("test", 1, "a texture mask of the wrong size");
  v->__VEH_NonFatalError("test", 2, "another problem");
  v->load_veh3(7);
  ASSERT_EQ(alerts.alerts().size(), 1u);
  EXPECT_EQ(alerts.alerts()[0].lines[0], "There was a minor problem loading the airplane:");
  EXPECT_EQ(alerts.alerts()[0].lines[1], "Aircraft/Test/test.acf");
  EXPECT_EQ(v->is_valid, 1);
  v->load_veh3(7);
  EXPECT_EQ(alerts.alerts().size(), 1u);
}

}  // namespace
