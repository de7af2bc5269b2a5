#pragma once
// Helpers shared by the parts of the text-edit engine. Every offset that
// reaches the owner's callbacks passes through them, so that stale layouts
// and selections never point outside the current text.
#include "utl/text_edit.h"

namespace ogle_detail {

struct text_view {
  const char* begin = nullptr;
  const char* end = nullptr;
  int length() const { return static_cast<int>(end - begin); }
};

// The owner's text; a null or reversed answer counts as empty.
text_view get_text(OGLE_Rec* rec);

int clamp_offset(long long offset, int length);

// Swaps reversed selection ends (flipping the active end), then clamps both
// to 0 .. length.
void order_and_clamp(OGLE_Rec* rec, int length);

int line_count(const OGLE_Rec* rec);
// The last line whose start is not above the offset.
int line_of(const OGLE_Rec* rec, int offset);
// Line bounds clamped to the text; a line's end is the next line's start.
int line_start(const OGLE_Rec* rec, int line, int length);
int line_end(const OGLE_Rec* rec, int line, int length);

float width_between(OGLE_Rec* rec, const text_view& text, int from, int to);

// Offset of a column on a line: where width fits from the line's start,
// kept on that line (before its ending blank or line break) unless it is
// the last line.
int fit_on_line(OGLE_Rec* rec, const text_view& text, int line, float width);

}  // namespace ogle_detail
