#include "utl/c_locale.h"

#include <stdlib.h>

locale_t utl_c_locale()
{
  static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return c;
}

double utl_atof(const char* text) { return strtod_l(text, nullptr, utl_c_locale()); }

// strtol rather than atoi: an out-of-range number must not be undefined.
int utl_atoi(const char* text) { return static_cast<int>(strtol_l(text, nullptr, 10, utl_c_locale())); }
