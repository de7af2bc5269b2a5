/*
 * Prints a figure beside its reference, records it as a gtest property, and checks figures against
 * a widened range.
 */
#include "support/flight_test_report.h"

#include <gtest/gtest.h>

#include <cstdio>

void flight_test_report(const std::string& aircraft, const std::string& figure, double measured, double reference,
                        const std::string& unit)
{
  // A zero reference gives ratio 0 instead of dividing by zero.
  const double ratio = reference != 0.0 ? measured / reference : 0.0;
  std::printf("flight test | %s | %s | %.1f %s | reference %.1f | ratio %.2f\n", aircraft.c_str(), figure.c_str(),
              measured, unit.c_str(), reference, ratio);
  std::fflush(stdout);
  ::testing::Test::RecordProperty(figure, std::to_string(measured));
}

void flight_test_expect_within(double measured, double lo, double hi, double tolerance)
{
  // With lo 100, hi 120 and tolerance 0.10, 90 to 132 passes.
  EXPECT_GE(measured, lo * (1.0 - tolerance));
  EXPECT_LE(measured, hi * (1.0 + tolerance));
}
