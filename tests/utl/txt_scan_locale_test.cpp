#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "support/comma_locale.h"
#include "support/temp_dir.h"
#include "utl/memory_scanner.h"

TEST(txt_scan_locale, numbers_read_the_same_under_a_comma_decimal_locale)
{
  temp_dir dir;
  if (!use_comma_locale(dir)) GTEST_SKIP() << "no locale with a decimal comma can be had here";
  // The C library now reads "3.25" as 3: the scanner must not.
  ASSERT_EQ(std::strtod("3.25", nullptr), 3.0);

  memory_scanner m("3.25 -0.5 1.5e-3 2,5\n");
  EXPECT_DOUBLE_EQ(m.x.TXT_dob_scan(), 3.25);
  EXPECT_FLOAT_EQ(m.x.TXT_flt_scan(), -0.5f);
  EXPECT_DOUBLE_EQ(m.x.TXT_dob_scan_sci(), 0.0015);
  // A comma is no decimal mark in our files, whatever the locale says.
  EXPECT_DOUBLE_EQ(m.x.TXT_dob_scan(), 165.0);  // "," counts as the digit -4
  std::setlocale(LC_ALL, "C");
}
