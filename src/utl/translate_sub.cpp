#include "utl/translate_sub.h"

#include <climits>

namespace {

// A placeholder found at or after `from`: the opening and closing "%" and
// its number (0 or less when the number is missing or not positive).
struct placeholder {
  std::size_t open = std::string::npos;
  std::size_t close = std::string::npos;
  long number = 0;
};

// Reads a decimal integer as the C library does: leading white space and a
// sign are accepted, reading stops at the first non-digit. Saturates rather
// than overflowing.
long read_number(const std::string& s, std::size_t i)
{
  while (i < s.size() && (s[i] == ' ' || (s[i] >= '\t' && s[i] <= '\r'))) ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  long n = 0;
  for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
    if (n < INT_MAX) n = n * 10 + (s[i] - '0');
  }
  return negative ? -n : n;
}

// Finds the next "%"; when it has no ":" and closing "%" after it, the
// result has no close and the search goes on one byte further.
placeholder find_placeholder(const std::string& s, std::size_t from)
{
  placeholder p;
  p.open = s.find('%', from);
  if (p.open == std::string::npos) return p;
  const std::size_t colon = s.find(':', p.open);
  if (colon == std::string::npos) return p;
  p.close = s.find('%', colon);
  if (p.close != std::string::npos) p.number = read_number(s, p.open + 1);
  return p;
}

}  // namespace

std::string UTL_string_sub_x(const std::string& text, int count, const std::string* const* args)
{
  std::string out = text;
  std::size_t pos = 0;
  for (;;) {
    const placeholder p = find_placeholder(out, pos);
    if (p.open == std::string::npos) return out;
    if (p.close == std::string::npos || p.number < 1 || p.number > count) {
      pos = p.open + 1;
      continue;
    }
    const std::string& arg = *args[p.number - 1];
    out.replace(p.open, p.close - p.open + 1, arg);
    pos = p.open + arg.size();
  }
}

std::string UTL_string_sub(const std::string& text, const std::string& a1)
{
  const std::string* args[] = {&a1};
  return UTL_string_sub_x(text, 1, args);
}

std::string UTL_string_sub(const std::string& text, const std::string& a1, const std::string& a2)
{
  const std::string* args[] = {&a1, &a2};
  return UTL_string_sub_x(text, 2, args);
}

std::string UTL_string_sub(const std::string& text, const std::string& a1, const std::string& a2,
                           const std::string& a3)
{
  const std::string* args[] = {&a1, &a2, &a3};
  return UTL_string_sub_x(text, 3, args);
}

std::string UTL_string_sub(const std::string& text, const std::string& a1, const std::string& a2,
                           const std::string& a3, const std::string& a4)
{
  const std::string* args[] = {&a1, &a2, &a3, &a4};
  return UTL_string_sub_x(text, 4, args);
}

std::string UTL_string_sub(const std::string& text, const std::string& a1, const std::string& a2,
                           const std::string& a3, const std::string& a4, const std::string& a5)
{
  const std::string* args[] = {&a1, &a2, &a3, &a4, &a5};
  return UTL_string_sub_x(text, 5, args);
}

std::string UTL_string_sub(const std::string& text, const std::string& a1, const std::string& a2,
                           const std::string& a3, const std::string& a4, const std::string& a5,
                           const std::string& a6)
{
  const std::string* args[] = {&a1, &a2, &a3, &a4, &a5, &a6};
  return UTL_string_sub_x(text, 6, args);
}

void UTL_string_check(const std::string& text, std::vector<int>& numbers)
{
  std::size_t pos = 0;
  for (;;) {
    const placeholder p = find_placeholder(text, pos);
    if (p.open == std::string::npos) return;
    if (p.close == std::string::npos || p.number < 1) {
      pos = p.open + 1;
      continue;
    }
    numbers.push_back(static_cast<int>(p.number));
    pos = p.close + 1;
  }
}

namespace {

void replace_all(std::string& text, const char* from, char to)
{
  for (std::size_t i = text.find(from); i != std::string::npos; i = text.find(from, i + 1)) {
    text.replace(i, 2, 1, to);
  }
}

}  // namespace

void str_unescape(std::string& text)
{
  replace_all(text, "\\r", '\r');
  replace_all(text, "\\n", '\n');
}
