#include "utl/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr int max_digit_positions = 8;
constexpr double kept_modulus = 1e8;  // ten to the power max_digit_positions

// More decimals than digit positions could not be shown anyway, and this
// keeps ten to the power of the decimals exact in single precision.
constexpr int max_decimals = max_digit_positions;

bool style_pads(str_format_type style)
{
  return style == sf_zeros || style == sf_blanks || style == sf_plus_zeros;
}

// The digits of a magnitude for the given width and style, without sign.
void append_digits(std::string& out, std::uint64_t magnitude, int width, str_format_type style)
{
  std::uint64_t place = 10000000;  // the value of digit position 8
  for (int k = max_digit_positions; k >= 2; --k, place /= 10) {
    const char digit = static_cast<char>('0' + (magnitude / place) % 10);
    if (width >= k && style_pads(style))
      out += (style == sf_blanks && magnitude < place) ? ' ' : digit;
    else if (magnitude >= place)
      out += digit;
  }
  out += static_cast<char>('0' + magnitude % 10);
}

void write_number(std::string& out, bool minus, std::uint64_t magnitude, int width, str_format_type style)
{
  out.clear();
  if (minus)
    out += '-';
  else if (style == sf_plus_zeros)
    out += '+';
  append_digits(out, magnitude, width, style);
}

// A whole, non-negative floating-point magnitude as an integer that writes
// the same digits: beyond eight digits only the last eight are written, so
// anything that large is folded to 1 followed by those eight digits.
std::uint64_t folded_magnitude(double whole)
{
  // Not a number has no digits; an infinite magnitude keeps none of them.
  if (std::isnan(whole)) return 0;
  if (std::isinf(whole)) return static_cast<std::uint64_t>(kept_modulus);
  if (whole < kept_modulus) return static_cast<std::uint64_t>(whole);
  return static_cast<std::uint64_t>(kept_modulus + std::fmod(whole, kept_modulus));
}

void write_with_decimals(float value, std::string& out, int width, int decimals, str_format_type style)
{
  const int fraction_digits = std::min(decimals, max_decimals);
  float scale = 1.0f;
  for (int i = 0; i < fraction_digits; ++i) scale *= 10.0f;

  // Scaling in single precision, then rounding halves away from zero.
  const double scaled = std::round(value * scale);
  // A value that scales past single precision has no fraction left.
  const double remainder = std::isfinite(scaled) ? std::fmod(std::fabs(scaled), double(scale)) : 0.0;
  const double whole = (std::fabs(scaled) - remainder) / double(scale);

  write_number(out, value < 0.0f, folded_magnitude(whole), width - fraction_digits, style);
  out += '.';
  std::string fraction;
  write_number(fraction, false, static_cast<std::uint64_t>(remainder), fraction_digits, sf_zeros);
  out += fraction;
}

// With no decimals, whether the integer part has room in the width: the
// limits sit half a unit above the largest number of W digits.
bool fits_width(float value, int width)
{
  if (width > max_digit_positions) return true;
  const double limit = std::pow(10.0, std::max(width, 1)) - 0.5;
  return std::fabs(double(value)) <= limit;
}

void write_compact(float value, std::string& out, int width, str_format_type style)
{
  int exponent = 0;
  float mantissa = value;
  while (std::fabs(mantissa) >= 10.0f) {
    mantissa /= 10.0f;
    ++exponent;
  }
  if (width - 2 < 2)
    write_with_decimals(mantissa, out, 2, 1, style);
  else
    write_with_decimals(mantissa, out, width - 2, width - 3, style);
  out += 'x';
  std::string power;
  write_number(power, false, static_cast<std::uint64_t>(exponent), 0, sf_plain);
  out += power;
}

}  // namespace

void int_to_str(int value, std::string& out, int width, str_format_type style, int force_minus)
{
  // Widened first: the magnitude of the most negative int has no int form.
  const std::int64_t wide = value;
  write_number(out, value < 0 || force_minus, static_cast<std::uint64_t>(wide < 0 ? -wide : wide), width, style);
}

void flt_to_str(float value, std::string& out, int width, int decimals, str_format_type style)
{
  if (std::isnan(value)) {
    out = "nan";
    return;
  }
  if (std::isinf(value)) {
    out = value < 0.0f ? "-inf" : "inf";
    return;
  }
  if (decimals > 0) {
    write_with_decimals(value, out, width, decimals, style);
    return;
  }
  if (decimals < 0) {
    // Rounded to a whole number, then ".0".
    write_with_decimals(value, out, width - decimals, 0, style);
    return;
  }
  if (fits_width(value, width)) {
    const double whole = std::trunc(double(value));
    write_number(out, whole < 0.0, folded_magnitude(std::fabs(whole)), width, style);
    return;
  }
  write_compact(value, out, width, style);
}
