/*
 * Manages the record's lifetime and its selection, whether set directly or with the mouse. A click
 * or drag becomes a text offset, moves one end of the selection there, has the ends ordered and
 * clamped, and then scrolls. The active end carries over between these calls, so a drag continues
 * with the end the click chose and the other end stays as the anchor.
 */
#include "utl/text_edit.h"

#include <algorithm>
#include <utility>

#include "utl/text_edit_internal.h"

namespace ogle_detail {

text_view get_text(OGLE_Rec* rec)
{
  text_view text;
  rec->cb.GetText(rec, &text.begin, &text.end);
  if (text.begin == nullptr || text.end == nullptr || text.end < text.begin) {
    text.begin = nullptr;
    text.end = nullptr;
  }
  return text;
}

int clamp_offset(long long offset, int length)
{
  // The wide parameter lets a sum of offsets be clamped before it could overflow an int.
  return static_cast<int>(std::clamp<long long>(offset, 0, length));
}

void order_and_clamp(OGLE_Rec* rec, int length)
{
  if (rec->sel_end < rec->sel_start) {
    std::swap(rec->sel_start, rec->sel_end);
    // The moving end stays the same one through the swap: dragging the end of 5 to 9 back to 3
    // gives 3 to 5 with the start active.
    rec->active_end = rec->active_end ? 0 : 1;
  }
  rec->sel_start = clamp_offset(rec->sel_start, length);
  rec->sel_end = clamp_offset(rec->sel_end, length);
}

}  // namespace ogle_detail

using namespace ogle_detail;

OGLE_Rec* OGLE_Create(const OGLE_Callbacks* callbacks, void* ref)
{
  auto* rec = new OGLE_Rec;
  rec->cb = *callbacks;
  rec->ref = ref;
  return rec;
}

void OGLE_Destroy(OGLE_Rec* rec) { delete rec; }

void* OGLE_GetRef(OGLE_Rec* rec) { return rec->ref; }

void OGLE_GetSelection(OGLE_Rec* rec, int* start, int* end)
{
  if (start) *start = rec->sel_start;
  if (end) *end = rec->sel_end;
}

void OGLE_SetSelection(OGLE_Rec* rec, int start, int end)
{
  rec->sel_start = start;
  rec->sel_end = end;
  order_and_clamp(rec, get_text(rec).length());
}

void OGLE_Click(OGLE_Rec* rec, float x, float y, int extend)
{
  rec->goal_x = -1.0f;
  const int hit = OGLE_CoordToCharPos(rec, x, y);
  if (!extend) {
    rec->sel_start = hit;
    rec->sel_end = hit;
    rec->active_end = 1;
  } else if (hit < rec->sel_start) {
    rec->sel_start = hit;
    rec->active_end = 0;
  } else {
    // A hit inside the selection moves the end too: extending 4 to 10 at 6 leaves 4 to 6.
    rec->sel_end = hit;
    rec->active_end = 1;
  }
  order_and_clamp(rec, get_text(rec).length());
  OGLE_RevealSelection(rec);
}

void OGLE_Drag(OGLE_Rec* rec, float x, float y)
{
  rec->goal_x = -1.0f;
  const int hit = OGLE_CoordToCharPos(rec, x, y);
  (rec->active_end ? rec->sel_end : rec->sel_start) = hit;
  order_and_clamp(rec, get_text(rec).length());
  OGLE_RevealSelection(rec);
}
