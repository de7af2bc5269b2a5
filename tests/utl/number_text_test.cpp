#include "utl/number_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace {

struct int_case {
  int value;
  int width;
  str_format_type style;
  int force_minus;
  const char* text;
};

const int_case int_cases[] = {
    {0, 0, sf_plain, 0, "0"},
    {0, 0, sf_plain, 1, "-0"},
    {0, 3, sf_plus_zeros, 0, "+000"},
    {42, 5, sf_zeros, 0, "00042"},
    {42, 5, sf_blanks, 0, "   42"},
    {42, 5, sf_plain, 0, "42"},
    {42, 5, sf_plus_zeros, 0, "+00042"},
    {42, 2, sf_blanks, 1, "-42"},
    {-5, 4, sf_zeros, 0, "-0005"},
    {-5, 4, sf_blanks, 0, "-   5"},
    {-5, 4, sf_plus_zeros, 0, "-0005"},
    {5, 4, sf_plus_zeros, 0, "+0005"},
    {123456, 3, sf_zeros, 0, "123456"},  // the width is a minimum
    {1000, 2, sf_blanks, 0, "1000"},
    {0, 12, sf_zeros, 0, "00000000"},    // eight positions at most
    {7, 12, sf_blanks, 0, "       7"},
    {123456789, 0, sf_plain, 0, "23456789"},
    {-123456789, 0, sf_plain, 0, "-23456789"},
    {100000005, 0, sf_plain, 0, "00000005"},  // the last eight digits, zeros included
    {100000005, 8, sf_blanks, 0, "00000005"},
    {INT_MIN, 0, sf_plain, 0, "-47483648"},
    {INT_MAX, 10, sf_plus_zeros, 0, "+47483647"},
    {3, -4, sf_zeros, 0, "3"},
};

TEST(NumberText, IntegerTexts)
{
  for (const int_case& c : int_cases) {
    std::string out = "left over";
    int_to_str(c.value, out, c.width, c.style, c.force_minus);
    EXPECT_EQ(out, c.text) << c.value << " width " << c.width << " style " << c.style << " minus " << c.force_minus;
  }
}

struct float_case {
  float value;
  int width;
  int decimals;
  str_format_type style;
  const char* text;
};

const float_case float_cases[] = {
    {3.14159f, 5, 2, sf_blanks, "  3.14"},
    {-0.25f, 0, 1, sf_plain, "-0.3"},   // halves away from zero
    {-0.04f, 0, 1, sf_plain, "-0.0"},   // the sign survives a zero integer part
    {0.999f, 3, 2, sf_plain, "1.00"},   // rounding carries into the integer part
    {0.05f, 3, 2, sf_zeros, "0.05"},    // the fraction keeps its leading zeros
    {1.25f, 4, 2, sf_plus_zeros, "+01.25"},
    {-1.25f, 4, 2, sf_plus_zeros, "-01.25"},
    {-12.5f, 4, 1, sf_blanks, "- 12.5"},
    {12.5f, 0, -1, sf_plain, "13.0"},   // negative decimals: whole number, then ".0"
    {-2.5f, 0, -1, sf_plain, "-3.0"},
    {2.5f, 2, 0, sf_plain, "2"},        // truncation
    {-0.7f, 1, 0, sf_plain, "0"},       // no forced minus without decimals
    {-7.9f, 3, 0, sf_zeros, "-007"},
    {9.5f, 1, 0, sf_plain, "9"},        // at the limit still fits
    {9.6f, 1, 0, sf_plain, "9.6x0"},
    {9.7f, 1, 0, sf_plain, "9.7x0"},
    {12345.0f, 4, 0, sf_plain, "1.2x4"},
    {123456.0f, 5, 0, sf_plain, "1.23x5"},
    {-12345.0f, 4, 0, sf_plain, "-1.2x4"},
    {150.0f, 2, 0, sf_plain, "1.5x2"},
    {99999.0f, 6, 0, sf_plain, "99999"},
    {1.2345e10f, 4, 0, sf_plain, "1.2x10"},  // a two-digit power is written whole
    {1099511627776.0f, 9, 0, sf_plain, "11627776"},  // 2^40: last eight digits
};

TEST(NumberText, FloatTexts)
{
  for (const float_case& c : float_cases) {
    std::string out = "left over";
    flt_to_str(c.value, out, c.width, c.decimals, c.style);
    EXPECT_EQ(out, c.text) << c.value << " width " << c.width << " decimals " << c.decimals << " style " << c.style;
  }
}

TEST(NumberText, NonFiniteValuesEndAndSayWhatTheyAre)
{
  std::string out;
  const float inf = std::numeric_limits<float>::infinity();
  flt_to_str(inf, out, 3, 0, sf_plain);
  EXPECT_EQ(out, "inf");
  flt_to_str(-inf, out, 3, 2, sf_plain);
  EXPECT_EQ(out, "-inf");
  flt_to_str(std::nanf(""), out, 3, 0, sf_plain);
  EXPECT_EQ(out, "nan");
}

TEST(NumberText, ValuesBeyondAnIntStayDefined)
{
  // The scaled value does not fit an int. 3e9 * 100 in single precision is
  // 299999985664: the last eight integer digits and the two decimals.
  std::string out;
  flt_to_str(3e9f, out, 0, 2, sf_plain);
  EXPECT_EQ(out, "99999856.64");
  flt_to_str(-3e38f, out, 0, 12, sf_plain);
  ASSERT_FALSE(out.empty());
  EXPECT_EQ(out[0], '-');
  EXPECT_EQ(out.size() - out.find('.'), 9u);  // decimals beyond eight positions show as eight
}

}  // namespace
