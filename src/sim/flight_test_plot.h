#pragma once
// The scales of the flight-test plot: the value grid fitted to the data's
// magnitudes and the time grid fitted to its duration.

struct test_value_scale {
  float step;    // grid step, of the 1-2-5 series from 0.1 up
  int decimals;  // digits after the point of the grid labels
  float bottom;  // the scale's ends, whole steps
  float top;
};

// The scale for values from vmin to vmax: the largest step that fits four
// times into the span (0.1 below 0.8), the ends rounded outward by half a
// step to whole steps.
test_value_scale TEST_value_scale(float vmin, float vmax);

// Seconds between time grid lines for a plot lasting duration seconds.
float TEST_time_grid(float duration);
