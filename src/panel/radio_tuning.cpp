#include "panel/radio_tuning.h"

#include <cstdint>
#include <limits>

namespace {

std::int64_t wrap64(std::int64_t v, std::int64_t lo, std::int64_t hi)
{
  const std::int64_t n = hi - lo + 1;
  if (n <= 0) return lo;
  std::int64_t r = (v - lo) % n;
  if (r < 0) r += n;
  return lo + r;
}

constexpr int nav_mhz_lo = 108, nav_mhz_hi = 117;
constexpr int com_mhz_lo = 118, com_mhz_hi = 136;
constexpr int nav_fine_khz = 5;  // 50 kHz in 10 kHz units
constexpr int com_fine_khz = 2;
constexpr int squawk_digits = 4;

// Floor division and its remainder, so negative values split the same way.
std::int64_t mhz_of(int freq)
{
  const std::int64_t f = freq;
  return (f >= 0 ? f : f - 99) / 100;
}
int khz_of(int freq) { return static_cast<int>(freq - mhz_of(freq) * 100); }

// M x 100 + K; a MHz part so far out that the sum leaves the integers is
// brought into the band first.
int compose(std::int64_t m, int k, int lo, int hi)
{
  const std::int64_t f = m * 100 + k;
  if (f < std::numeric_limits<int>::min() || f > std::numeric_limits<int>::max())
    return static_cast<int>(wrap64(m, lo, hi)) * 100 + k;
  return static_cast<int>(f);
}

int digit_at(int v, int place) { return radio_wrap(v / place, 0, 9); }

// The nearest multiple of 5, halves up.
int nav_raster(int k) { return radio_wrap((k + 2) / 5 * 5, 0, 99); }

// A 25 kHz channel by its last digit: 1, 3, 6 and 8 down, 4 and 9 up.
int com_raster(int k)
{
  switch (k % 10) {
    case 1:
    case 3:
    case 6:
    case 8:
      --k;
      break;
    case 4:
    case 9:
      ++k;
      break;
    default:
      break;
  }
  return radio_wrap(k, 0, 99);
}

}  // namespace

int radio_wrap(int v, int lo, int hi)
{
  // In 64 bits, so a value near the integer limits cannot overflow.
  return static_cast<int>(wrap64(v, lo, hi));
}

int radio_nav_step(int freq, int step)
{
  std::int64_t m = mhz_of(freq);
  int k = khz_of(freq);
  if (step == 1 || step == -1) m = wrap64(m + step, nav_mhz_lo, nav_mhz_hi);
  if (step == 2 || step == -2) k = radio_wrap(k + step / 2 * nav_fine_khz, 0, 99);
  return compose(m, nav_raster(k), nav_mhz_lo, nav_mhz_hi);
}

int radio_com_step(int freq, int step)
{
  std::int64_t m = mhz_of(freq);
  int k = khz_of(freq);
  if (step == 1 || step == -1) m = wrap64(m + step, com_mhz_lo, com_mhz_hi);
  if (step == 2 || step == -2) k = radio_wrap(k + step / 2 * com_fine_khz, 0, 99);
  return compose(m, com_raster(k), com_mhz_lo, com_mhz_hi);
}

int radio_adf_digit(int freq, int digit, int delta, int digits)
{
  int rebuilt = 0;
  for (int d = 1, place = digits == 4 ? 1000 : 100; place >= 1; ++d, place /= 10) {
    int v = digit_at(freq, place);
    if (d == digit) v = radio_wrap(v + delta, 0, 9);
    rebuilt += v * place;
  }
  return rebuilt;
}

int radio_adf_select(int selector, int step) { return radio_wrap(selector + step, 1, 3); }

void radio_flip(int* active, int* standby, int* side_flag)
{
  const int a = *active;
  *active = *standby;
  *standby = a;
  if (side_flag != nullptr) *side_flag = *side_flag == 0 ? 1 : 0;
}

int XPNinc(int* code, int step, int digit)
{
  int rebuilt = 0;
  for (int d = 1, place = 1000; d <= squawk_digits; ++d, place /= 10) {
    int v = digit_at(*code, place);
    if (d == digit) v = radio_wrap(v + step, 0, 7);
    rebuilt += v * place;
  }
  *code = rebuilt;
  return rebuilt;
}
