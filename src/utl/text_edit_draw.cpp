/*
 * Draws the visible lines from the stored layout and scrolls the active end of the selection into
 * view. OGLE_Draw turns the visible bounds into a range of line indexes, then draws the selection,
 * the text over it and, if the selection is empty, the caret. Line i reaches from i line heights
 * below the logical top to one line height further down, for drawing and scrolling alike. Both
 * operations read the line starts as they stand, so the text must have been laid out since it last
 * changed; clamping keeps old offsets inside the text but cannot correct the line breaks.
 */
#include "utl/text_edit.h"

#include <algorithm>
#include <cmath>

#include "utl/text_edit_internal.h"

using namespace ogle_detail;

namespace {

// Selection rectangles of the visible lines: from the selection's start on
// its first line, full width on the lines between, up to its end on the
// last one.
void draw_selection(OGLE_Rec* rec, const text_view& text, const OGLE_Rect& logical, float line_height, int first,
                    int last)
{
  const int length = text.length();
  // The ends are ordered in locals, so drawing leaves the record unchanged.
  const int sel_start = clamp_offset(std::min(rec->sel_start, rec->sel_end), length);
  const int sel_end = clamp_offset(std::max(rec->sel_start, rec->sel_end), length);
  if (sel_start == sel_end) return;
  for (int i = first; i < last; ++i) {
    const int ls = line_start(rec, i, length);
    const int le = line_end(rec, i, length);
    // A line's end is the next line's start, so a selection starting exactly there has nothing on
    // this line.
    if (le <= sel_start) continue;
    OGLE_Rect rect;
    rect.bottom = logical.top - static_cast<float>(i + 1) * line_height;
    rect.top = logical.top - static_cast<float>(i) * line_height;
    if (ls < sel_start) {
      rect.left = logical.left + width_between(rec, text, ls, sel_start);
      rect.right = sel_end < le ? logical.left + width_between(rec, text, ls, sel_end) : logical.right;
    } else {
      // Reached when the view begins below the selection; the later lines lie further down still,
      // so the loop can stop.
      if (sel_end <= ls) break;
      rect.left = logical.left;
      rect.right = sel_end <= le ? logical.left + width_between(rec, text, ls, sel_end) : logical.right;
    }
    rec->cb.DrawSelection(rec, &rect);
    if (sel_end <= le) break;
  }
}

void draw_caret(OGLE_Rec* rec, const text_view& text, const OGLE_Rect& logical, float line_height, int first, int last)
{
  const int length = text.length();
  const int caret = clamp_offset(rec->sel_end, length);
  const int count = line_count(rec);
  for (int i = first; i < last; ++i) {
    const int ls = line_start(rec, i, length);
    // Starts grow from line to line, so a first visible line that starts past the caret means that
    // the caret is above the view.
    if (ls > caret) return;
    const int le = line_end(rec, i, length);
    if (caret < le || (caret == le && i == count - 1)) {
      OGLE_Rect rect;
      rect.left = rect.right = logical.left + width_between(rec, text, ls, caret);
      rect.bottom = logical.top - static_cast<float>(i + 1) * line_height;
      rect.top = logical.top - static_cast<float>(i) * line_height;
      rec->cb.DrawSelection(rec, &rect);
      return;
    }
  }
}

// Index of a line edge as an int, saturated so that odd bounds or line
// heights can neither overflow nor produce NaN ranges.
int line_index(float value, int count)
{
  // The negated test also catches NaN, which fails every ordered comparison.
  if (!(value > 0.0f)) return 0;
  // The comparison comes before the cast because converting a float outside the range of int is
  // undefined.
  return value >= static_cast<float>(count) ? count : static_cast<int>(value);
}

}  // namespace

void OGLE_Draw(OGLE_Rec* rec, int draw_caret_flag)
{
  const text_view text = get_text(rec);
  OGLE_Rect visible;
  OGLE_Rect logical;
  rec->cb.GetVisibleBounds(rec, &visible);
  rec->cb.GetLogicalBounds(rec, &logical);
  const float line_height = rec->cb.GetLineHeight(rec);
  const int count = line_count(rec);
  const int first = line_index(std::floor((logical.top - visible.top) / line_height), count);
  const int last = line_index(std::ceil((logical.top - visible.bottom) / line_height), count);
  if (first >= last) return;

  draw_selection(rec, text, logical, line_height, first, last);
  const int length = text.length();
  for (int i = first; i < last; ++i) {
    const int ls = line_start(rec, i, length);
    const int le = line_end(rec, i, length);
    rec->cb.DrawString(rec, text.begin + ls, text.begin + le, logical.left,
                       logical.top - static_cast<float>(i + 1) * line_height);
  }
  if (draw_caret_flag && clamp_offset(rec->sel_start, length) == clamp_offset(rec->sel_end, length))
    draw_caret(rec, text, logical, line_height, first, last);
}

void OGLE_RevealSelection(OGLE_Rec* rec)
{
  const text_view text = get_text(rec);
  const int length = text.length();
  OGLE_Rect visible;
  OGLE_Rect logical;
  rec->cb.GetVisibleBounds(rec, &visible);
  rec->cb.GetLogicalBounds(rec, &logical);
  const float line_height = rec->cb.GetLineHeight(rec);

  const int active = rec->active_end ? 1 : 0;
  const int point = clamp_offset(active ? rec->sel_end : rec->sel_start, length);
  const int line = line_of(rec, point);
  const float x = logical.left + width_between(rec, text, line_start(rec, line, length), point);
  const float line_top = logical.top - static_cast<float>(line) * line_height;
  const float line_bottom = line_top - line_height;

  const float current_h = visible.left - logical.left;
  const float current_v = visible.bottom - logical.bottom;
  const float visible_height = visible.top - visible.bottom;
  // Starting from the current offsets keeps an axis unchanged when the point is already in view on
  // it.
  float h = current_h;
  float v = current_v;
  if (x < visible.left) h = x - logical.left;
  // Places the point on the right edge: in a view 100 wide, a point 130 from the logical left
  // gives h = 30.
  if (x > visible.right) h = x - logical.left - (visible.right - visible.left);
  // The whole line of the point comes into view; a view shorter than a
  // line shows the line's top.
  if (line_top > visible.top || line_height > visible_height)
    v = line_top - logical.bottom - visible_height;
  else if (line_bottom < visible.bottom)
    v = line_bottom - logical.bottom;
  // Exact comparison works because h and v are plain copies unless a branch above replaced them.
  if (h != current_h || v != current_v) rec->cb.ScrollTo(rec, h, v);
}
