/*
 * Tries installed locales first, then one built with localedef, checking the decimal mark each
 * time.
 */
#include "support/comma_locale.h"

#include <clocale>
#include <cstdlib>
#include <string>

bool use_comma_locale(const temp_dir& dir)
{
  auto comma = [] { return std::string(std::localeconv()->decimal_point) == ","; };
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "nl_NL.UTF-8", "de_DE"})
    if (std::setlocale(LC_ALL, name) && comma()) return true;
  const std::string cmd = "localedef -i de_DE -f UTF-8 '" + dir.str() + "de_DE.UTF-8' >/dev/null 2>&1";
  if (std::system(cmd.c_str()) != 0) return false;
  // glibc searches LOCPATH for compiled locales, so it must be set before the setlocale call
  // below.
  setenv("LOCPATH", dir.path().c_str(), 1);
  return std::setlocale(LC_ALL, "de_DE.UTF-8") && comma();
}
