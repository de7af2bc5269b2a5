// The frequency and squawk arithmetic the radio heads share, at the band
// edges and from values far outside them.
#include "panel/radio_tuning.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// Plain value checks of the tuning functions, with no panel or display. Frequencies are whole
// numbers in hundredths of a megahertz, and tables pair each input with its result. Each digit or
// part turns on its own, so a wrap leaves its neighbours alone.
TEST(RadioTuning, NavAndComStepsWrapWithinTheirPartsWithoutCarry)
{
  // Step 1 turns the whole megahertz, step 2 the fraction: NAV 11795 gives 10895 or 11700. COM
  // fractions drop the third decimal, hence 50, 52, 55, 57, 60.
  struct row {
    bool com;
    int freq, step, want;
  } rows[] = {
      {false, 10800, -1, 11700}, {false, 11795, 2, 11700},  {false, 11030, -2, 11025},
      {false, 11033, 1, 11135},  {false, 12000, 2, 12005},  {false, 12000, 1, 11100},
      {false, 11795, 1, 10895},  {false, 11098, 1, 11100},  {true, 11800, -1, 13600},
      {true, 13697, 2, 13600},   {true, 12150, 2, 12152},   {true, 12152, 2, 12155},
      {true, 12155, 2, 12157},   {true, 12157, 2, 12160},   {true, 12150, -2, 12147},
      {true, 12100, -2, 12197},  {true, 11804, 1, 11905},
  };
  for (const row& r : rows) {
    const int got = r.com ? radio_com_step(r.freq, r.step) : radio_nav_step(r.freq, r.step);
    EXPECT_EQ(got, r.want) << (r.com ? "COM " : "NAV ") << r.freq << " step " << r.step;
  }
  // A value a peer wrote far outside the band comes back into it at once.
  for (const int v : {INT_MAX, INT_MIN, 2000000000, -2000000000}) {
    const int nav = radio_nav_step(v, 1), com = radio_com_step(v, -1);
    EXPECT_TRUE(nav >= 10800 && nav <= 11795 && nav % 5 == 0) << v << " gives " << nav;
    EXPECT_TRUE(com >= 11800 && com <= 13699) << v << " gives " << com;
  }
  // Both ends fit a modulo over eight values: INT_MIN is a multiple of 8 and INT_MAX leaves 7.
  EXPECT_EQ(radio_wrap(INT_MIN, 0, 7), 0);
  EXPECT_EQ(radio_wrap(INT_MAX, 0, 7), 7);
}

TEST(RadioTuning, AdfDigitsSelectorFlipAndSquawkDigits)
{
  EXPECT_EQ(radio_adf_digit(1750, 2, 1, 3), 760);
  EXPECT_EQ(radio_adf_digit(1750, 1, 1, 4), 2750);
  EXPECT_EQ(radio_adf_digit(9750, 1, 1, 4), 750);
  EXPECT_EQ(radio_adf_digit(1750, 0, 1, 3), 750) << "no digit selected: only the rebuild";
  EXPECT_EQ(radio_adf_digit(209, 3, 1, 3), 200);
  EXPECT_EQ(radio_adf_select(3, 1), 1);
  EXPECT_EQ(radio_adf_select(1, -1), 3);
  // Selector 0 stepped down gives -1, which wraps within 1 to 3 to 2.
  EXPECT_EQ(radio_adf_select(0, -1), 2);

  int a = 11090, s = 11410, flag = 0;
  radio_flip(&a, &s, &flag);
  EXPECT_EQ(a, 11410);
  EXPECT_EQ(flag, 1);
  radio_flip(&a, &s, &flag);
  EXPECT_EQ(a, 11090);
  EXPECT_EQ(s, 11410);
  EXPECT_EQ(flag, 0);
  flag = 5;
  radio_flip(&a, &s, &flag);
  EXPECT_EQ(flag, 0);
  // A null flag is allowed and the swap still happens, undoing the previous one.
  radio_flip(&a, &s, nullptr);
  EXPECT_EQ(a, 11090);

  // Digit 1 is the leftmost of four, each 0 to 7. An 8 stays until its own digit is stepped: 8 + 1
  // wraps to 1.
  struct row {
    int code, step, digit, want;
  } rows[] = {{777, 1, 4, 770}, {0, -1, 1, 7000}, {12345, 1, 3, 2355}, {1280, 1, 3, 1210},
              {1280, 1, 4, 1281}, {1200, 1, 9, 1200}, {2000000000, 1, 4, 1}};
  for (const row& r : rows) {
    int code = r.code;
    EXPECT_EQ(XPNinc(&code, r.step, r.digit), r.want) << r.code;
    EXPECT_EQ(code, r.want);
  }
}

}  // namespace
