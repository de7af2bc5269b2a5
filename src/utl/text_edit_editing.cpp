/*
 * Applies keys and direct replacements to the owner's text and keeps the selection in step. A key
 * first has the selection ordered and clamped, then goes to arrow, backspace or type_bytes. The
 * last two edit through OGLE_ReplaceText, which shifts the selection, has the owner change the
 * text and lays out again, so that the scrolling afterwards sees current lines. Keys other than up
 * and down forget the goal column, while a run of vertical moves keeps aiming at the same one.
 */
#include "utl/text_edit.h"

#include <algorithm>
#include <utility>

#include "utl/text_edit_internal.h"

using namespace ogle_detail;

namespace {

// Where the caret goes one character back or forward, by the owner's
// multibyte stepping, always moving and staying inside the text.
int prev_pos(OGLE_Rec* rec, int offset)
{
  if (offset <= 0) return 0;
  const int prev = rec->cb.MBCS_PrevPos(rec, offset);
  // Without the one-byte fallback, a callback that stays in place would leave backspace an empty
  // range to delete.
  return prev >= offset ? offset - 1 : std::max(prev, 0);
}

int next_pos(OGLE_Rec* rec, int offset, int length)
{
  if (offset >= length) return length;
  const int next = rec->cb.MBCS_NextPos(rec, offset);
  return next <= offset ? offset + 1 : std::min(next, length);
}

// Replaces the selection with the bytes and leaves the caret after them.
void type_bytes(OGLE_Rec* rec, const char* bytes, int count)
{
  const int start = rec->sel_start;
  OGLE_ReplaceText(rec, start, rec->sel_end, bytes, bytes + count);
  // The general rule can leave the new bytes selected: typing one byte over 3 to 6 gives 3 to 4,
  // which becomes a caret at 4 here.
  rec->sel_start = rec->sel_end = start + count;
  rec->active_end = 1;
  order_and_clamp(rec, get_text(rec).length());
  OGLE_RevealSelection(rec);
}

void backspace(OGLE_Rec* rec)
{
  int start = rec->sel_start;
  if (rec->sel_start == rec->sel_end) {
    if (start == 0) {
      OGLE_RepaginateInternal(rec);
      rec->active_end = 1;
      return;
    }
    // Only the local start steps back; sel_end still marks the caret, so the range covers the one
    // character before it.
    start = prev_pos(rec, start);
  }
  OGLE_ReplaceText(rec, start, rec->sel_end, nullptr, nullptr);
  rec->sel_start = rec->sel_end = start;
  rec->active_end = 1;
  order_and_clamp(rec, get_text(rec).length());
  OGLE_RevealSelection(rec);
}

void arrow(OGLE_Rec* rec, unsigned char key, int shift, int length)
{
  // Without shift, an arrow on a non-empty selection only collapses it: left and up to its start,
  // right and down to its end.
  const bool caret = rec->sel_start == rec->sel_end;
  // A reference to the record's own field, so a shifted key moves that end in place while the
  // other stays as the anchor.
  int& active = rec->active_end ? rec->sel_end : rec->sel_start;
  switch (key) {
    case OGLE_key_left:
      if (shift)
        active = prev_pos(rec, active);
      else if (caret)
        rec->sel_start = rec->sel_end = prev_pos(rec, rec->sel_start);
      else
        rec->sel_end = rec->sel_start;
      break;
    case OGLE_key_right:
      if (shift)
        active = next_pos(rec, active, length);
      else if (caret)
        rec->sel_start = rec->sel_end = next_pos(rec, rec->sel_end, length);
      else
        rec->sel_start = rec->sel_end;
      break;
    case OGLE_key_up:
    case OGLE_key_down: {
      const int delta = key == OGLE_key_up ? -1 : 1;
      if (shift)
        active = OGLE_CharPosVerticalAdjust(rec, active, delta, &rec->goal_x);
      else if (caret)
        rec->sel_start = rec->sel_end = OGLE_CharPosVerticalAdjust(rec, rec->sel_end, delta, &rec->goal_x);
      else if (delta < 0)
        rec->sel_end = rec->sel_start;
      else
        rec->sel_start = rec->sel_end;
      break;
    }
    default:
      break;
  }
  // A shifted move may carry the active end past the other: from 5 to 5 with the end active, shift
  // and left give 5 to 4, which becomes 4 to 5 with the start active.
  order_and_clamp(rec, length);
  OGLE_RevealSelection(rec);
}

}  // namespace

void OGLE_ReplaceText(OGLE_Rec* rec, int start, int end, const char* new_begin, const char* new_end)
{
  const int length = get_text(rec).length();
  start = clamp_offset(start, length);
  end = clamp_offset(end, length);
  if (end < start) std::swap(start, end);
  // A missing or reversed replacement counts as empty; the difference of two null pointers is 0,
  // so the range is simply deleted.
  if (new_begin == nullptr || new_end == nullptr || new_end < new_begin) new_begin = new_end = nullptr;
  const int inserted = static_cast<int>(new_end - new_begin);
  // The change in length: putting 2 bytes in place of 4 to 9 gives 2 - 5 = -3, and a caret at 12
  // moves to 9.
  const int d = inserted - (end - start);

  order_and_clamp(rec, length);
  if (rec->sel_start < start) {
    // The start stays; an end behind the range follows its text, and an
    // end inside it stays within what replaced it.
    if (rec->sel_end >= end)
      rec->sel_end += d;
    else
      rec->sel_end = std::min(rec->sel_end, start + inserted);
  } else if (rec->sel_start < end) {
    // A start inside the range keeps its offset unless the shifted end falls before it. Deleting 2
    // to 8 under a selection of 5 to 7 gives an end of 1, so both go to max(5 - 6, 2) = 2.
    rec->sel_end += d;
    if (rec->sel_end < rec->sel_start) rec->sel_start = rec->sel_end = std::max(rec->sel_start + d, start);
  } else {
    // An insertion at the caret also lands here, since its range is empty, so the caret ends up
    // behind the new bytes.
    rec->sel_start += d;
    rec->sel_end += d;
  }

  rec->cb.ReplaceText(rec, start, end, new_begin, new_end);
  // The text is fetched again because the owner's change decides its real length and may have
  // moved it.
  order_and_clamp(rec, get_text(rec).length());
  OGLE_RepaginateInternal(rec);
}

void OGLE_Key(OGLE_Rec* rec, unsigned char key, int shift)
{
  if (key != OGLE_key_up && key != OGLE_key_down) rec->goal_x = -1.0f;
  const int length = get_text(rec).length();
  order_and_clamp(rec, length);
  switch (key) {
    case OGLE_key_backspace:
      backspace(rec);
      break;
    case OGLE_key_left:
    case OGLE_key_right:
    case OGLE_key_up:
    case OGLE_key_down:
      arrow(rec, key, shift, length);
      break;
    default: {
      // This byte lives only for the duration of the call, so the owner's ReplaceText must copy
      // it.
      const char byte = static_cast<char>(key);
      type_bytes(rec, &byte, 1);
      break;
    }
  }
}

void OGLE_Key_MBCS(OGLE_Rec* rec, int count, const char* bytes, int shift)
{
  if (count == 1 && bytes != nullptr) {
    OGLE_Key(rec, static_cast<unsigned char>(bytes[0]), shift);
    return;
  }
  rec->goal_x = -1.0f;
  order_and_clamp(rec, get_text(rec).length());
  // Null bytes or a count below 1 insert nothing, but a selected range is still deleted.
  type_bytes(rec, bytes, bytes == nullptr ? 0 : std::max(count, 0));
}
