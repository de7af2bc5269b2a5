#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

#include "support/temp_dir.h"
#include "utl/memory_scanner.h"

namespace {

// Switches the process to a locale whose decimal mark is ",": an installed
// one when there is one, else one compiled into a temporary folder. Each
// test runs in its own process, so the locale does not leak.
bool use_comma_locale(const temp_dir& dir)
{
  auto comma = [] { return std::string(std::localeconv()->decimal_point) == ","; };
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "nl_NL.UTF-8", "de_DE"})
    if (std::setlocale(LC_ALL, name) && comma()) return true;
  const std::string cmd = "localedef -i de_DE -f UTF-8 '" + dir.str() + "de_DE.UTF-8' >/dev/null 2>&1";
  if (std::system(cmd.c_str()) != 0) return false;
  setenv("LOCPATH", dir.path().c_str(), 1);
  return std::setlocale(LC_ALL, "de_DE.UTF-8") && comma();
}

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

}  // namespace
