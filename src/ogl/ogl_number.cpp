/*
 * Numbers are either laid out digit by digit in fixed cells or drawn as one formatted string. For
 * charset_mono10, OGL_number draws each mark that OGL_number_cells computes as its own string; the
 * other kinds go through flt_to_str. The layout step draws nothing and keeps no state.
 */
#include "ogl/ogl_number.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ogl/ogl_string.h"

namespace {

constexpr float cell_width = 10.0f;
constexpr int max_cell_digits = 11;
constexpr float no_wrap_width = 9999.0f;

}  // namespace

std::vector<number_mark> OGL_number_cells(float x, float value, int digits, int decimals)
{
  std::vector<number_mark> marks;
  // Starts one cell early because the digit loop steps before it places. With x 100, digits 5 and
  // decimals 2 this is 90, the digits stand at 100 to 140 and the point at 90 + 3.5 * 10 = 125.
  const float cell0 = std::round(x) - cell_width;
  const float a = std::fabs(value);
  const float scale = decimals >= 1 ? std::pow(10.0f, static_cast<float>(decimals)) : 1.0f;
  // A value that shows as all zeros shows no sign either.
  if (value < 0.0f && a * scale > 0.1f) marks.push_back({'-', cell0 + 1.0f});

  const int whole = digits - decimals;
  if (decimals >= 1) marks.push_back({'.', cell0 + (static_cast<float>(whole) + 0.5f) * cell_width});
  for (int group = 3; group <= 9; group += 3)
    if (whole > group) marks.push_back({',', cell0 + (static_cast<float>(whole - group) + 0.5f) * cell_width});

  // The half rounds the last digit: 12.34 with two decimals becomes 1234.5, which five cells show
  // as 01234.
  const double v = static_cast<double>(a * scale) + 0.5;
  float cell = cell0;
  for (int place = std::min(digits, max_cell_digits) - 1; place >= 0; --place) {
    const double d = std::fmod(std::trunc(v / std::pow(10.0, place)), 10.0);
    cell += cell_width;
    // An infinite or NaN value makes d NaN, which fails both comparisons and shows as 0 instead of
    // reaching the int conversion.
    marks.push_back({d >= 0.0 && d <= 9.0 ? static_cast<char>('0' + static_cast<int>(d)) : '0', cell});
  }
  return marks;
}

void OGL_number(int col, float x, float y, float value, int digits, int decimals, charset_t cs,
                str_format_type format, just_t just)
{
  if (cs != charset_mono10) {
    std::string text;
    flt_to_str(value, text, digits, decimals, format);
    OGL_string(col, x, y, text, no_wrap_width, cs, just);
    return;
  }
  const float baseline = std::round(y);
  for (const number_mark& m : OGL_number_cells(x, value, digits, decimals))
    OGL_string(col, m.x, baseline, std::string(1, m.ch), no_wrap_width, charset_mono10, just_left);
}
