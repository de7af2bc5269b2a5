#pragma once
// The flight-test report the flight tests of the install aircraft print,
// one line per figure, and the figures' tolerance check.
#include <string>

// One line of the flight-test report on standard output:
//   flight test | <aircraft> | <figure> | <measured> <unit> | reference <ref> |
//   ratio <measured/ref>
// and the gtest property "<figure>" = measured.
void flight_test_report(const std::string& aircraft, const std::string& figure, double measured, double reference,
                        const std::string& unit);

// Expects a measured figure within a share (10 %) of a reference range lo to
// hi, the figures' tolerance.
void flight_test_expect_within(double measured, double lo, double hi, double tolerance = 0.10);
