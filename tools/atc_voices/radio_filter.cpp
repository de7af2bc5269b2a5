/*
 * Two passes: the first sends each sample through four filters, a soft clipper and added noise
 * while tracking the loudest result; the second scales the clip by it.
 */
#include "radio_filter.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double pi = 3.141592653589793;
constexpr double band_low_hz = 350.0;
constexpr double band_high_hz = 3000.0;
constexpr double drive = 2.5;        // into the soft clipper
constexpr double hiss_level = 0.015;  // of full scale, before normalising
constexpr double out_peak = 0.85;

// One second-order section (RBJ cookbook), direct form I.
struct biquad {
  double b0, b1, b2, a1, a2;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  double run(double x)
  {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    // Older values shift first, or a step of history would be lost.
    x2 = x1, x1 = x, y2 = y1, y1 = y;
    return y;
  }
};

biquad make(bool high, double hz, int rate)
{
  const double w = 2.0 * pi * hz / rate, c = std::cos(w), alpha = std::sin(w) / (2.0 * 0.7071);
  const double a0 = 1.0 + alpha;
  const double k = high ? (1.0 + c) / 2.0 : (1.0 - c) / 2.0;
  const double b1 = high ? -(1.0 + c) : 1.0 - c;
  // Dividing by a0 here lets run() leave it out; the history starts at zero.
  return {k / a0, b1 / a0, k / a0, -2.0 * c / a0, (1.0 - alpha) / a0};
}

}  // namespace

std::vector<std::int16_t> radio_filter(const std::vector<std::int16_t>& in, int rate, std::uint32_t seed)
{
  // Two sections per edge double the slope; fresh ones per call keep clips independent.
  biquad stages[] = {make(true, band_low_hz, rate), make(true, band_low_hz, rate), make(false, band_high_hz, rate),
                     make(false, band_high_hz, rate)};
  std::vector<double> s(in.size());
  double peak = 0.0;
  for (std::size_t i = 0; i < in.size(); ++i) peak = std::max(peak, std::abs(in[i] / 32768.0));
  // Levelling first gives quiet and loud clips equal overdrive; silence keeps a gain of 1.
  const double gain = peak > 0.0 ? 1.0 / peak : 1.0;
  double out_max = 1e-9;
  for (std::size_t i = 0; i < in.size(); ++i) {
    double x = in[i] / 32768.0 * gain;
    for (biquad& b : stages) x = b.run(x);
    x = std::tanh(drive * x);
    seed = seed * 1664525u + 1013904223u;
    // The top 24 bits map to -1 up to just under 1: 12582912 gives 0.5.
    x += hiss_level * (static_cast<double>(seed >> 8) / 8388608.0 - 1.0);
    s[i] = x;
    out_max = std::max(out_max, std::abs(x));
  }
  std::vector<std::int16_t> out(in.size());
  // The loudest sample lands at 27852, so the cast cannot overflow.
  for (std::size_t i = 0; i < s.size(); ++i)
    out[i] = static_cast<std::int16_t>(std::lround(s[i] / out_max * out_peak * 32767.0));
  return out;
}
