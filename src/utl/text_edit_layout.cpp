#include "utl/text_edit.h"

#include <algorithm>
#include <cmath>

#include "utl/text_edit_internal.h"

namespace {

bool is_line_break(char c) { return c == '\n' || c == '\r'; }

// Whitespace of the C locale, whatever the user's locale is.
bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// The owner's stepping, kept moving forward and inside the text so that a
// faulty callback can neither stall the layout nor lead it past the end.
const char* next_char(OGLE_Rec* rec, const char* c, const char* end)
{
  const char* next = rec->cb.MBCS_Next(rec, c);
  if (next <= c) return c + 1;
  return next > end ? end : next;
}

const char* word_end(OGLE_Rec* rec, const char* c, const char* end)
{
  const char* next = rec->cb.WordBreak(rec, c, end);
  if (next <= c) return next_char(rec, c, end);
  return next > end ? end : next;
}

// Byte length of the line that starts at p when wrapped at width: whole
// words while they fit, the blanks between them, and a line break that
// ends it. A word wider than the whole line is cut one character at a
// time, never inside a multibyte character.
int measure_line(OGLE_Rec* rec, const char* p, const char* end, float width)
{
  if (p == end) return 0;
  const char* s = p;
  const char* c = p;
  int n = 0;
  float w = 0.0f;
  for (;;) {
    while (c < end && is_space(*c) && !is_line_break(*c)) c = next_char(rec, c, end);
    if (c == end) return n + static_cast<int>(c - s);
    const int up_to_c = n + static_cast<int>(c - s);
    if (is_line_break(*c)) return up_to_c + 1;
    const float blank_width = rec->cb.MeasureString(rec, s, c);
    const char* e2 = word_end(rec, c, end);
    w += blank_width + rec->cb.MeasureString(rec, c, e2);
    if (w > width) return up_to_c > 0 ? up_to_c : static_cast<int>(next_char(rec, c, end) - c);
    n = up_to_c + static_cast<int>(e2 - c);
    s = c = e2;
    if (c == end) return n;
  }
}

}  // namespace

namespace ogle_detail {

int line_count(const OGLE_Rec* rec) { return static_cast<int>(rec->line_starts.size()); }

int line_of(const OGLE_Rec* rec, int offset)
{
  const auto& starts = rec->line_starts;
  const auto after = std::upper_bound(starts.begin(), starts.end(), offset);
  return after == starts.begin() ? 0 : static_cast<int>(after - starts.begin()) - 1;
}

int line_start(const OGLE_Rec* rec, int line, int length)
{
  if (line < 0 || line >= line_count(rec)) return line <= 0 ? 0 : length;
  return clamp_offset(rec->line_starts[line], length);
}

int line_end(const OGLE_Rec* rec, int line, int length)
{
  const int start = line_start(rec, line, length);
  if (line < 0 || line + 1 >= line_count(rec)) return length;
  return std::max(start, clamp_offset(rec->line_starts[line + 1], length));
}

float width_between(OGLE_Rec* rec, const text_view& text, int from, int to)
{
  const int length = text.length();
  from = clamp_offset(from, length);
  to = std::max(from, clamp_offset(to, length));
  return rec->cb.MeasureString(rec, text.begin + from, text.begin + to);
}

int fit_on_line(OGLE_Rec* rec, const text_view& text, int line, float width)
{
  const int length = text.length();
  const int ls = line_start(rec, line, length);
  const int le = line_end(rec, line, length);
  const int fit = clamp_offset(static_cast<long long>(ls) + rec->cb.FitStringFwd(rec, text.begin + ls, text.begin + le, width), length);
  // Past the blank or line break that ends a line, the offset would
  // belong to the next line; keep the caret on the line it was aimed at.
  if (line + 1 < line_count(rec) && fit >= le && le > ls && is_space(text.begin[le - 1])) return le - 1;
  return fit;
}

}  // namespace ogle_detail

using namespace ogle_detail;

void OGLE_RepaginateInternal(OGLE_Rec* rec)
{
  const text_view text = get_text(rec);
  OGLE_Rect logical;
  rec->cb.GetLogicalBounds(rec, &logical);
  const float width = logical.right - logical.left;
  const float line_height = rec->cb.GetLineHeight(rec);

  auto& starts = rec->line_starts;
  if (starts.empty()) starts.push_back(0);
  starts[0] = 0;
  std::size_t k = 0;
  const char* p = text.begin;
  for (;;) {
    p += measure_line(rec, p, text.end, width);
    ++k;
    if (p >= text.end) {
      starts.resize(k);
      break;
    }
    const int offset = static_cast<int>(p - text.begin);
    if (k < starts.size())
      starts[k] = offset;
    else
      starts.push_back(offset);
  }
  rec->cb.SetLogicalHeight(rec, static_cast<float>(k) * line_height);
}

void OGLE_Repaginate(OGLE_Rec* rec) { OGLE_RepaginateInternal(rec); }

int OGLE_CoordToCharPos(OGLE_Rec* rec, float x, float y)
{
  const text_view text = get_text(rec);
  OGLE_Rect logical;
  rec->cb.GetLogicalBounds(rec, &logical);
  const float line_height = rec->cb.GetLineHeight(rec);
  x = std::min(std::max(x, logical.left), logical.right);
  const float line = std::floor((logical.top - y) / line_height);
  if (!(line >= 0.0f)) return 0;
  if (line >= static_cast<float>(line_count(rec))) return text.length();
  return fit_on_line(rec, text, static_cast<int>(line), x - logical.left);
}

int OGLE_CharPosVerticalAdjust(OGLE_Rec* rec, int offset, int line_delta, float* goal)
{
  const text_view text = get_text(rec);
  const int length = text.length();
  offset = clamp_offset(offset, length);
  const int line = line_of(rec, offset);
  float own_goal = -1.0f;
  if (goal == nullptr) goal = &own_goal;
  if (*goal == -1.0f) *goal = width_between(rec, text, line_start(rec, line, length), offset);
  const long long target = static_cast<long long>(line) + line_delta;
  if (target < 0) return 0;
  if (target >= line_count(rec)) return length;
  return fit_on_line(rec, text, static_cast<int>(target), *goal);
}
