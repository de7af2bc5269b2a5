/*
 * Turns numbers into fixed-width digit text for serial output by keeping only an integer's lowest
 * decimal digits, and splits seconds of the day into clock fields.
 */
#include "hardware/add_to_str.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr int max_int_digits = 10;

// Filling from the right drops the higher digits: 1234 with a count of 3 gives 234, and 7 gives
// 007. A count of zero or less gives an empty string.
std::string low_digits(std::int64_t v, int count)
{
  std::string s(static_cast<size_t>(std::max(count, 0)), '0');
  for (int k = count - 1; k >= 0; --k) {
    s[static_cast<size_t>(k)] = static_cast<char>('0' + v % 10);
    v /= 10;
  }
  return s;
}

}  // namespace

void add_to_str(float value, std::string* out, int digits, int decimals)
{
  if (decimals < 0) return;
  // NaN and infinity are written as zero.
  const double v = std::isfinite(value) ? static_cast<double>(value) : 0.0;
  const double i = std::trunc(v);
  const std::int64_t whole = std::llabs(static_cast<std::int64_t>(std::clamp(i, -9.0e17, 9.0e17)));
  const std::string int_text = low_digits(whole, std::min(digits - decimals, max_int_digits));
  if (decimals == 0) {
    *out = int_text;
    return;
  }
  const double frac = std::fabs(std::round((v - i) * std::pow(10.0, decimals)));
  *out = int_text + "." + low_digits(static_cast<std::int64_t>(frac), decimals);
}

hms_time split_time_of_day(float t)
{
  hms_time r;
  // 3725 seconds gives 1 hour, then 62 - 60 = 2 minutes, then 3725 - 3600 - 120 = 5 seconds.
  r.h = std::clamp(static_cast<int>(t / 3600.0f), 0, 24);
  r.m = std::clamp(static_cast<int>(t / 60.0f) - 60 * r.h, 0, 60);
  r.s = std::clamp(static_cast<int>(t) - 3600 * r.h - 60 * r.m, 0, 60);
  return r;
}
