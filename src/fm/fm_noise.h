#pragma once
// Smooth noise from the start-up random table, the one rule that gusts,
// buffet, trim runaways and runway patches all draw on.
#include <cmath>
#include <cstdint>

#include "shell/shared_constants.h"
#include "shell/shell_globals.h"

// Smooth noise in 0..1 over two coordinates: a bilinear blend of four
// entries of the table seen as a square grid, one cell per unit of a (rows)
// and b (columns), rows offset by row_offset entries.
inline float fm_smooth_noise(float a, float b, std::uint32_t row_offset)
{
  a = std::fabs(a);
  b = std::fabs(b);
  const auto i = static_cast<std::uint32_t>(a);
  const auto j = static_cast<std::uint32_t>(b);
  const float fa = a - static_cast<float>(i);
  const float fb = b - static_cast<float>(j);
  const auto stride = static_cast<std::uint32_t>(ran_nums_05);
  const std::uint32_t row0 = i * stride + row_offset;
  const std::uint32_t row1 = (i + 1) * stride + row_offset;
  auto R = [](std::uint32_t k) { return randrat[k % randrat_size]; };
  return (1.0f - fa) * ((1.0f - fb) * R(row0 + j) + fb * R(row0 + j + 1)) +
         fa * ((1.0f - fb) * R(row1 + j) + fb * R(row1 + j + 1));
}
