// The text scanners of xmap_class. Numbers are built digit by digit from
// the bytes, never through the C library's conversions, so the process
// locale cannot change what a file says.
#include <array>
#include <cmath>
#include <cstdint>

#include "utl/txt_scan.h"
#include "utl/xmap.h"

namespace {

// Powers of ten rounded to single precision, as the files' writers expect
// their numbers to be divided: 10^k for k in [-pow10_bias, pow10_bias].
constexpr int pow10_bias = 64;
const std::array<float, 2 * pow10_bias + 1> pow10_table = [] {
  std::array<float, 2 * pow10_bias + 1> t{};
  for (int k = -pow10_bias; k <= pow10_bias; ++k)
    t[static_cast<size_t>(k + pow10_bias)] = static_cast<float>(std::pow(10.0L, k));
  return t;
}();

float pow10_single(long long k)
{
  if (k >= -pow10_bias && k <= pow10_bias) return pow10_table[static_cast<size_t>(k + pow10_bias)];
  return k < 0 ? 0.0f : HUGE_VALF;
}

// A whole number of up to this many characters fits an int64 exactly (each
// character adds at most 207), and so does every step on the way: the same
// value an 80-bit accumulation gives. Longer words go on in 80 bits.
constexpr int exact_int64_chars = 17;

}  // namespace

int xmap_class::TXT_int_scan()
{
  skip_blanks();
  const char* p = cur;
  const char* const e = end;
  bool negative = false;
  if (p < e && *p == '-') {
    negative = true;
    ++p;
  }
  if (p < e && *p == '+') {
    negative = false;
    ++p;
  }
  // Unsigned arithmetic: a garbage word wraps instead of overflowing.
  unsigned value = 0;
  while (p < e && !txt_is_word_end(*p)) value = value * 10u + static_cast<unsigned>(txt_digit(*p++));
  cur = p;
  return static_cast<int>(negative ? 0u - value : value);
}

double xmap_class::scan_decimal(bool stop_at_exponent)
{
  skip_blanks();
  const char* p = cur;
  const char* const e = end;
  if (p >= e || txt_is_eoln(*p)) return 0.0;

  bool negative = false;
  bool in_fraction = false;
  long long fraction_digits = 0;
  int chars = 0;
  std::int64_t whole = 0;
  long double big = 0.0L;
  for (; p < e; ++p) {
    const char c = *p;
    if (txt_is_word_end(c)) break;
    if (c == '-') {
      negative = true;
      continue;
    }
    if (c == '+') {
      negative = false;
      continue;
    }
    if (c == '.') {
      in_fraction = true;
      continue;
    }
    if (stop_at_exponent && (c == 'e' || c == 'E')) break;
    if (in_fraction) ++fraction_digits;
    if (chars < exact_int64_chars) {
      whole = whole * 10 + txt_digit(c);
      if (++chars == exact_int64_chars) big = static_cast<long double>(whole);
    } else {
      big = big * 10.0L + txt_digit(c);
    }
  }
  const long double number = chars < exact_int64_chars ? static_cast<long double>(whole) : big;

  long long exponent = 0;
  cur = p;
  if (stop_at_exponent && p < e && (*p == 'e' || *p == 'E')) {
    ++cur;
    exponent = TXT_int_scan();
  }
  // A zero stays zero whatever the exponent: a power that underflows to
  // zero in single precision must not turn "0e-99" into 0/0.
  if (number == 0.0L) return negative ? -0.0 : 0.0;
  const long double value = number / static_cast<long double>(pow10_single(fraction_digits - exponent));
  return static_cast<double>(negative ? -value : value);
}

double xmap_class::TXT_dob_scan() { return scan_decimal(false); }

float xmap_class::TXT_flt_scan() { return static_cast<float>(scan_decimal(false)); }

double xmap_class::TXT_dob_scan_sci() { return scan_decimal(true); }

void xmap_class::TXT_str_scan_space(std::string* out)
{
  skip_blanks();
  const char* p = cur;
  while (p < end && !txt_is_word_end(*p)) ++p;
  if (out) out->assign(cur, p);
  cur = p;
}

void xmap_class::TXT_str_scan_eoln(std::string* out)
{
  skip_blanks();
  const char* p = cur;
  while (p < end && !txt_is_eoln(*p)) ++p;
  if (out) out->assign(cur, p);
  cur = p;
  skip_blank_lines();
}

int xmap_class::TXT_str_scan_match(const char* word, int line_end_ok, char extra)
{
  skip_blanks();
  const char* p = cur;
  for (const char* w = word; w && *w; ++w, ++p)
    if (p >= end || *p != *w) return 0;
  const bool ends = p >= end ? line_end_ok != 0
                             : txt_is_blank(*p) || (line_end_ok && txt_is_eoln(*p)) || (extra != 0 && *p == extra);
  if (!ends) return 0;
  cur = p;
  return 1;
}
