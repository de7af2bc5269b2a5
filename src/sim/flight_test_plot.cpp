/*
 * Picks grid steps and scale ends for the plot from the range of the data alone, keeping no state
 * between calls.
 */
#include "sim/flight_test_plot.h"

#include <cmath>

namespace {

struct step_row {
  float span_at_least;
  float step;
  int decimals;
};

// Ordered from the largest span down because the first match wins; each threshold is four times
// its step.
constexpr step_row step_rows[] = {
    {40000000.0f, 10000000.0f, 0}, {20000000.0f, 5000000.0f, 0}, {8000000.0f, 2000000.0f, 0},
    {4000000.0f, 1000000.0f, 0},   {2000000.0f, 500000.0f, 0},   {800000.0f, 200000.0f, 0},
    {400000.0f, 100000.0f, 0},     {200000.0f, 50000.0f, 0},     {80000.0f, 20000.0f, 0},
    {40000.0f, 10000.0f, 0},       {20000.0f, 5000.0f, 0},       {8000.0f, 2000.0f, 0},
    {4000.0f, 1000.0f, 0},         {2000.0f, 500.0f, 0},         {800.0f, 200.0f, 0},
    {400.0f, 100.0f, 0},           {200.0f, 50.0f, 0},           {80.0f, 20.0f, 0},
    {40.0f, 10.0f, 1},             {20.0f, 5.0f, 1},             {8.0f, 2.0f, 1},
    {4.0f, 1.0f, 1},               {2.0f, 0.5f, 1},              {0.8f, 0.2f, 1},
};
constexpr float smallest_step = 0.1f;
constexpr int smallest_decimals = 1;

// Halves go away from zero: 6.5 becomes 7 and -0.5 becomes -1.
float round_half_out(float q) { return q < 0.0f ? std::trunc(q - 0.5f) : std::trunc(q + 0.5f); }

}  // namespace

test_value_scale TEST_value_scale(float vmin, float vmax)
{
  const float span = vmax - vmin;
  test_value_scale s{smallest_step, smallest_decimals, 0.0f, 0.0f};
  for (const step_row& row : step_rows) {
    if (span >= row.span_at_least) {
      s.step = row.step;
      s.decimals = row.decimals;
      break;
    }
  }
  // For 0 to 130 the step is 20: the bottom is -10 / 20, rounded to -1, hence -20, and the top is
  // 140 / 20 = 7, hence 140.
  s.bottom = s.step * round_half_out((vmin - s.step * 0.5f) / s.step);
  s.top = s.step * round_half_out((vmax + s.step * 0.5f) / s.step);
  return s;
}

float TEST_time_grid(float duration)
{
  if (duration > 60.0f) return 10.0f;
  if (duration > 30.0f) return 5.0f;
  if (duration > 10.0f) return 2.0f;
  return 1.0f;
}
