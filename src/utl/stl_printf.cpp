/*
 * Formats into a ten-byte stack buffer first and, when the result does not fit, formats again into
 * a heap buffer of exactly the size the first pass reported.
 */
#include "utl/stl_printf.h"

#include <cstdio>
#include <vector>

#include "utl/c_locale.h"

std::string stl_vprintf(const char* format, va_list args)
{
  // Most keys and numbers fit the small buffer, so one pass is the rule.
  constexpr int small_size = 10;
  const c_locale_scope c_locale;
  char small[small_size];
  va_list first;
  // vsnprintf uses up the list it is given, so each pass walks its own copy of args.
  va_copy(first, args);
  const int length = std::vsnprintf(small, sizeof small, format, first);
  va_end(first);
  if (length < 0) return std::string();
  // The terminator takes a byte as well: length 9 fits, while length 10 was cut to 9 characters
  // and needs the second pass.
  if (length < small_size) return std::string(small, static_cast<size_t>(length));
  std::vector<char> big(static_cast<size_t>(length) + 1);
  va_list second;
  va_copy(second, args);
  std::vsnprintf(big.data(), big.size(), format, second);
  va_end(second);
  return std::string(big.data(), static_cast<size_t>(length));
}

std::string stl_printf(const char* format, ...)
{
  va_list args;
  va_start(args, format);
  std::string out = stl_vprintf(format, args);
  va_end(args);
  return out;
}
