/*
 * Fills the shared lookup tables and seeds std::rand; MACIBM_fill_randrat leaves the generator
 * seeded with 1, so a run-dependent seed has to be set after it, not before.
 */
#include "shell/fixed_tables.h"

#include <sys/time.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "shell/shell_globals.h"

void MACIBM_fill_randrat()
{
  std::srand(1);
  // The factor 0.9999 keeps entries below 1: a rand() of 2147483647 rounds to 2147483648.0f, which
  // would otherwise give exactly 1.
  for (float& r : randrat) r = static_cast<float>(std::rand()) * (1.0f / 2147483648.0f) * 0.9999f;
}

void MACIBM_reseed_rand()
{
  timeval tv{};
  gettimeofday(&tv, nullptr);
  const std::uint32_t seed =
      static_cast<std::uint32_t>(tv.tv_sec) * 1000000u + static_cast<std::uint32_t>(tv.tv_usec);
  std::srand(seed);
  for (std::uint32_t i = 0; i < seed % 1000; ++i) std::rand();
}

void MACIBM_fill_trig_tables()
{
  // One unit in the last place above the float nearest to pi/180.
  constexpr float deg_to_rad = 0.017453294f;
  lookup_sin[0] = 0.0f;
  lookup_cos[0] = 1.0f;
  for (int i = 1; i <= 360; ++i) {
    const float rad = static_cast<float>(i) * deg_to_rad;
    lookup_sin[i] = std::sin(rad);
    lookup_cos[i] = std::cos(rad);
  }
}
