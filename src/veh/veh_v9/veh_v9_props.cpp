/*
 * Reads the text lines after the record blocks into a map and gets values out of it again.
 * v9_read_prop_lines scans the bytes up to its given end, propmap_get_string looks up a
 * printf-style key, and v9_parse_amps turns the text of a value into a number.
 */
#include "veh/veh_v9/veh_v9_props.h"

#include <cmath>
#include <cstdarg>
#include <cstring>

#include "utl/stl_printf.h"

namespace {

bool is_blank(unsigned char c) { return c == '\t' || c == ' '; }
bool ends_value(unsigned char c) { return c == 0 || c == '\r' || c == '\n'; }

// from must be two characters long: two are compared, and two are skipped on a match.
void replace_all(std::string& s, const char* from, char to)
{
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s.compare(i, 2, from) == 0) {
      out.push_back(to);
      ++i;
    } else {
      out.push_back(s[i]);
    }
  }
  s.swap(out);
}

}  // namespace

std::size_t v9_read_prop_lines(const unsigned char* p, const unsigned char* end, v9_prop_map& props)
{
  const unsigned char* const start = p;
  while (p < end && is_blank(*p)) ++p;
  while (end - p >= 5 && std::memcmp(p, "PROP", 4) == 0 && is_blank(p[4])) {
    p += 4;
    while (p < end && is_blank(*p)) ++p;
    const unsigned char* key = p;
    while (p < end && !is_blank(*p) && !ends_value(*p)) ++p;
    const unsigned char* key_end = p;
    while (p < end && is_blank(*p)) ++p;
    const unsigned char* value = p;
    while (p < end && !ends_value(*p)) ++p;

    std::string text(reinterpret_cast<const char*>(value), static_cast<std::size_t>(p - value));
    // A line end inside a value is written as an escape, since a real one ends the value.
    replace_all(text, "\\r", '\r');
    replace_all(text, "\\n", '\n');
    props[std::string(reinterpret_cast<const char*>(key), static_cast<std::size_t>(key_end - key))] = std::move(text);

    while (p < end && (ends_value(*p) || is_blank(*p))) ++p;
  }
  // The count includes blanks before the first line and the line ends and blanks after the last.
  return static_cast<std::size_t>(p - start);
}

std::string propmap_get_string(const v9_prop_map& props, const char* format, ...)
{
  va_list args;
  va_start(args, format);
  const std::string key = stl_vprintf(format, args);
  va_end(args);
  const auto it = props.find(key);
  return it == props.end() ? std::string() : it->second;
}

float v9_parse_amps(const std::string& text)
{
  double value = 0.0;
  int places = 0;
  bool point = false;
  bool negative = false;
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      value = value * 10.0 + (c - '0');
      if (point) ++places;
    } else if (c == '.') {
      point = true;
    } else if (c == '-') {
      negative = true;
    } else if (c == '+') {
      negative = false;
    }
  }
  // "-1.25" arrives here as 125 with two places and becomes -1.25; a text without digits gives 0.
  value /= std::pow(10.0, places);
  return static_cast<float>(negative ? -value : value);
}
