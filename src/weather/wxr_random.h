#pragma once
// The weather's fresh random draws: uniform in [0, 1) from the C library
// generator.
#include <algorithm>
#include <cstdlib>

inline float wxr_uniform()
{
  return std::min(static_cast<float>(std::rand()) * 4.656613e-10f, 0.99999994f);
}
