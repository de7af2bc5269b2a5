#include "utl/random_int.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "shell/alerts.h"

int int_rand(int lo, int hi)
{
  if (hi == lo) return lo;
  if (hi < lo) {
    char bounds[80];
    std::snprintf(bounds, sizeof bounds, "lo=%1.0f hi=%1.0f", double(lo), double(hi));
    MACIBM_alert(0, "int rand range negative!", bounds, "", "", t_crash);
    return lo;
  }
  // Widened so that a range of more than INT_MAX values still ends inside it.
  const std::int64_t count = std::int64_t(hi) - lo + 1;
  return static_cast<int>(lo + std::rand() % count);
}
