#pragma once
// Fixed-width digit texts for read-outs, data output and messages. Digits
// are produced by arithmetic, never by the C library, so the texts do not
// change with the process locale.
#include <string>

// How a number is padded up to its width (the least number of digit
// positions, counted without sign and decimal point).
enum str_format_type {
  sf_plain = 0,       // only the digits needed; the width is ignored
  sf_zeros = 1,       // leading zeros
  sf_blanks = 2,      // leading blanks
  sf_plus_zeros = 3,  // leading zeros, and "+" on values that get no "-"
};

// Writes value into out (replacing it). At most eight digit positions: a
// wider width acts as 8 and larger magnitudes keep their last eight digits.
// force_minus puts "-" in front of a non-negative value, so that a number
// between -1 and 0 keeps its sign when only its integer part is written.
void int_to_str(int value, std::string& out, int width, str_format_type style, int force_minus);

// Writes value into out (replacing it) with the given decimals; width
// counts integer and fraction digits together. With 0 decimals a value too
// wide for its width is written compactly as a mantissa, "x" and the power
// of ten, e.g. 12345 in width 4 gives "1.2x4".
void flt_to_str(float value, std::string& out, int width, int decimals, str_format_type style);
