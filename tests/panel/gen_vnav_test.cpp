// The vertical-profile layer: its altitude labels and the altitude span.
#include "panel/gen_vnav.h"

#include <gtest/gtest.h>

#include "sim/fms_plan.h"

namespace {

TEST(GenVnav, AltitudeLabelsTurnIntoFlightLevelsAt18000Feet)
{
  // Truncation goes toward zero with no rounding: 17999 stays below the switch, and -20.7 gives
  // "-20", not "-21".
  EXPECT_EQ(gen_vnav_altitude_text(17999.0f), "17999");
  EXPECT_EQ(gen_vnav_altitude_text(18500.0f), "FL185");
  EXPECT_EQ(gen_vnav_altitude_text(18000.0f), "FL180");
  EXPECT_EQ(gen_vnav_altitude_text(-20.7f), "-20");
}

TEST(GenVnav, TheSpanCoversTheAircraftTheDialAndTheRemainingEntries)
{
  xfms[0].clear_plan();
  xfms[0].fms_type[1] = 0;
  float low = 0, high = 0;
  // With nothing above the ground the top is held at 1, so the span never collapses to zero height
  // here.
  gen_vnav_span(0.0f, 0.0f, &low, &high);
  EXPECT_FLOAT_EQ(low, 0.0f);
  EXPECT_FLOAT_EQ(high, 1.0f) << "on the ground with an empty plan";
  xfms[0].dest_entry = 2;
  xfms[0].fms_type[1] = 3;  // behind the destination: not counted
  xfms[0].fms_alt[1] = 40000.0f;
  xfms[0].fms_type[2] = 3;
  xfms[0].fms_alt[2] = 9000.0f;
  xfms[0].fms_type[499] = 3;  // past the last leg
  xfms[0].fms_alt[499] = 50000.0f;
  // The destination entry's 9000 feet lies below the 12000 passed in, so 12000 wins; with 5000
  // below, that entry sets the top.
  gen_vnav_span(3000.0f, 12000.0f, &low, &high);
  EXPECT_FLOAT_EQ(low, 0.0f);
  EXPECT_FLOAT_EQ(high, 12000.0f);
  gen_vnav_span(3000.0f, 5000.0f, &low, &high);
  EXPECT_FLOAT_EQ(high, 9000.0f);
  // The plan is global, so it is emptied again for whatever test runs next.
  xfms[0].clear_plan();
}

}  // namespace
