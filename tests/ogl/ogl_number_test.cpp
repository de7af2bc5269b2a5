/*
 * Checks the character cells a number is laid out in, without drawing any. Each table row goes
 * through OGL_number_cells, describe flattens the returned marks into one string, and the test
 * compares that with the expected text, so character, position and drawing order are all checked
 * at once.
 */
#include "ogl/ogl_number.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

// Each mark ends in a space, so expected strings do too, and no marks give an empty string. A
// minus at x 91.0 becomes "-@910 ".
std::string describe(const std::vector<number_mark>& marks)
{
  std::string s;
  for (const number_mark& m : marks) s += std::string(1, m.ch) + "@" + std::to_string(static_cast<int>(m.x * 10)) + " ";
  return s;
}

struct number_case {
  const char* name;
  float x;
  float value;
  // Counts the cells after the point too: 6 with 1 decimal shows 01234 and 5.
  int digits;
  int decimals;
  const char* expected;  // mark@(x * 10) in drawing order
};

class NumberCells : public ::testing::TestWithParam<number_case> {};

TEST_P(NumberCells, LaysOutSignMarksAndDigits)
{
  const number_case& c = GetParam();
  EXPECT_EQ(describe(OGL_number_cells(c.x, c.value, c.digits, c.decimals)), c.expected);
}

// The case names become gtest names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberCells,
    ::testing::Values(
        // Minus 1 pixel into the cell left of the first digit; comma between
        // cells 2 and 3, point between cells 5 and 6; x rounds to 100.
        number_case{"negative_with_decimal", 99.5f, -1234.5f, 6, 1,
                    "-@910 .@1450 ,@1150 0@1000 1@1100 2@1200 3@1300 4@1400 5@1500 "},
        number_case{"tiny_negative_shows_no_sign", 0.0f, -0.001f, 3, 1, ".@150 0@0 0@100 0@200 "},
        number_case{"rounds_half_up", 0.0f, 2.5f, 2, 0, "0@0 3@100 "},
        number_case{"three_commas", 0.0f, 9876543.0f, 10, 0,
                    ",@650 ,@350 ,@50 0@0 0@100 0@200 9@300 8@400 7@500 6@600 5@700 4@800 3@900 "},
        number_case{"eleven_cells_at_most", 0.0f, 5.0f, 13, 0,
                    ",@950 ,@650 ,@350 0@0 0@100 0@200 0@300 0@400 0@500 0@600 0@700 0@800 0@900 5@1000 "},
        number_case{"no_digits", 0.0f, 7.0f, 0, 0, ""},
        number_case{"not_a_number_shows_zeros", 0.0f, std::numeric_limits<float>::quiet_NaN(), 2, 0, "0@0 0@100 "}),
    [](const ::testing::TestParamInfo<number_case>& info) { return std::string(info.param.name); });

}  // namespace
