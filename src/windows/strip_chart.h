#pragma once
// The three-row strip charts of the bouncer and deflection windows: rings
// of the last 200 samples, drawn newest at the right.
#include <array>
#include <cstddef>
#include <string>

inline constexpr int strip_samples = 200;

// Row k's centre line height, window-local.
float strip_row_y(int k);
// Row k's label and its three guide lines.
void strip_row(int k, const std::string& label, int label_col);
// One trace over row k: sample i places before c_now (wrapping) at x 240 - i.
// With skip_outside, samples outside -1..1 get no point and the strip joins
// the points either side of them.
template <std::size_t N>
void strip_trace(int k, const std::array<std::array<float, N>, strip_samples>& data, int channel, int c_now, int col,
                 float width, bool skip_outside);

void strip_trace_values(int k, const float* values, int stride, int c_now, int col, float width, bool skip_outside);

template <std::size_t N>
void strip_trace(int k, const std::array<std::array<float, N>, strip_samples>& data, int channel, int c_now, int col,
                 float width, bool skip_outside)
{
  strip_trace_values(k, &data[0][static_cast<std::size_t>(channel)], static_cast<int>(N), c_now, col, width, skip_outside);
}
