/*
 * Supplies the callbacks through which the text-edit engine reads, changes, measures and draws the
 * string bound in OGLE_bind. The engine works in byte offsets and pointers into that string, while
 * the callbacks add the field's origin and scroll offset. An engine edit arrives in
 * ReplaceTextFunc, which changes the caller's string and raises the edit flag for the field to
 * return. The UTF-8 helpers keep caret steps on whole characters.
 */
#include "ui/btn_text_host.h"

#include <cmath>

#include "ogl/ogl_draw.h"
#include "ogl/ogl_string.h"
#include "ogl/ogl_text_measure.h"
#include "sim/xtim.h"
#include "ui/btn_app_hooks.h"
#include "ui/wins.h"

ogle_binding OGLE_bind;

namespace {

constexpr float line_height = 11.0f;
constexpr float logical_extra = 1024.0f;
constexpr int col_text = 54;
constexpr int col_text_no_window = 56;
constexpr int col_selection = 66;

// The editors keep the window look even with no window open.
int text_col() { return wins.cur_win != 0 || APP_text_field_always_framed() ? col_text : col_text_no_window; }

const unsigned char* bytes(const char* p) { return reinterpret_cast<const unsigned char*>(p); }
bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
// Bytes after the first in a UTF-8 character have the top bits 10: in é, stored as C3 A9, A9
// matches and C3 does not.
bool is_continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

void GetVisibleBounds(OGLE_Rec*, OGLE_Rect* r)
{
  r->left = static_cast<float>(OGLE_bind.x);
  r->bottom = static_cast<float>(OGLE_bind.y - 2);
  r->right = static_cast<float>(OGLE_bind.x + OGLE_bind.entry_dx);
  r->top = static_cast<float>(OGLE_bind.y + 9);
}

// The text area moves against the scroll offset and gets 1024 extra units on the right, so a line
// can run past the field. With x 100, width 80 and dx 30 it spans 70 to 1174.
void GetLogicalBounds(OGLE_Rec* rec, OGLE_Rect* r)
{
  GetVisibleBounds(rec, r);
  r->left -= OGLE_bind.dx;
  r->right -= OGLE_bind.dx;
  r->bottom -= OGLE_bind.dy;
  r->top -= OGLE_bind.dy;
  r->right += logical_extra;
}

// The field has one line of fixed height, so there is nothing to store.
void SetLogicalHeight(OGLE_Rec*, float) {}

void ScrollTo(OGLE_Rec*, float h, float v)
{
  OGLE_bind.dx = h;
  OGLE_bind.dy = v;
}

// The pointers lead into the caller's string and hold only until it changes. With no field bound,
// the engine gets an empty range at a valid address rather than null.
void GetText(OGLE_Rec*, const char** begin, const char** end)
{
  static const char empty = 0;
  if (OGLE_bind.input == nullptr) {
    *begin = *end = &empty;
    return;
  }
  *begin = OGLE_bind.input->data();
  *end = *begin + OGLE_bind.input->size();
}

void ReplaceTextFunc(OGLE_Rec*, int start, int end, const char* nb, const char* ne)
{
  OGLE_bind.edit = 1;
  if (OGLE_bind.input == nullptr) return;
  std::string& s = *OGLE_bind.input;
  // Forces 0 <= a <= b <= size: in a text of 5 bytes, 3 to 9 replaces bytes 3 and 4, and a
  // reversed 4 to 2 becomes an insertion at 4. An empty or null new text deletes the range.
  const std::size_t a = std::min(static_cast<std::size_t>(std::max(start, 0)), s.size());
  const std::size_t b = std::min(std::max(static_cast<std::size_t>(std::max(end, 0)), a), s.size());
  s.replace(a, b - a, nb != nullptr && ne > nb ? std::string(nb, ne) : std::string());
}

float GetLineHeight(OGLE_Rec*) { return line_height; }

float MeasureString(OGLE_Rec*, const char* b, const char* e) { return OGL_measure_range(bytes(b), bytes(e)); }

int FitStringFwd(OGLE_Rec*, const char* b, const char* e, float w)
{
  return static_cast<int>(OGL_fit_forward(bytes(b), bytes(e), w) - bytes(b));
}

// Counts the bytes that fit from the end backwards, whereas FitStringFwd counts from the start.
int FitStringRev(OGLE_Rec*, const char* b, const char* e, float w)
{
  return static_cast<int>(bytes(e) - OGL_fit_reverse(bytes(b), bytes(e), w));
}

// The engine's own position is ignored and drawing starts at the scrolled origin, which suits a
// run that begins at the start of the text.
void DrawString(OGLE_Rec*, const char* b, const char* e, float, float)
{
  OGL_string(text_col(), static_cast<float>(OGLE_bind.x) - OGLE_bind.dx,
             static_cast<float>(OGLE_bind.y) - OGLE_bind.dy, std::string(b, e), 0.0f, charset_prop, just_left);
}

void DrawSelection(OGLE_Rec*, const OGLE_Rect* r)
{
  // A selection without width is the caret.
  if (r->right == r->left) {
    // The caret pulses about once a second.
    const float pulse = 0.5f + 0.5f * std::sin(xtim.real_elapsed_time * 6.2831853f);
    OGL_line(text_col(), pulse, r->left, r->bottom, r->left, r->top);
    return;
  }
  OGL_fillrect(col_selection, 1.0f, r->left, r->bottom, r->right - r->left, r->top - r->bottom);
}

// Skips leading blanks, then the word: from the start of "  ab cd" it stops at offset 4, before
// the next blank.
const char* WordBreak(OGLE_Rec*, const char* p, const char* end)
{
  while (p < end && is_space(*p)) ++p;
  while (p < end && !is_space(*p)) ++p;
  return p;
}

// Has no end to test against: p must point at a character, and the zero that ends a std::string
// stops the last loop. From the middle of a character it first backs up to the lead byte.
const char* MBCS_Next(OGLE_Rec*, const char* p)
{
  while (is_continuation(*p)) --p;
  ++p;
  while (is_continuation(*p)) ++p;
  return p;
}

// In "aéb" the bytes are a, C3, A9, b, so offsets 1 and 2 both lead to 3. An offset outside the
// text just advances by one.
int MBCS_NextPos(OGLE_Rec*, int offset)
{
  if (OGLE_bind.input == nullptr || offset < 0 || offset >= static_cast<int>(OGLE_bind.input->size()))
    return offset + 1;
  const std::string& s = *OGLE_bind.input;
  std::size_t p = static_cast<std::size_t>(offset);
  while (p > 0 && is_continuation(s[p])) --p;
  ++p;
  while (p < s.size() && is_continuation(s[p])) ++p;
  return static_cast<int>(p);
}

// The reverse step, where 3 leads back to 1 in "aéb"; -1 means there is nothing before. An offset
// past the end counts from the end.
int MBCS_PrevPos(OGLE_Rec*, int offset)
{
  if (offset <= 0 || OGLE_bind.input == nullptr) return -1;
  const std::string& s = *OGLE_bind.input;
  std::size_t p = std::min(static_cast<std::size_t>(offset), s.size());
  if (p == 0) return -1;
  --p;
  while (p > 0 && is_continuation(s[p])) --p;
  return static_cast<int>(p);
}

}  // namespace

// Filled by position. Several neighbours share a signature, such as the two bounds, the two fits
// and the two position steps, so swapping them would still compile.
const OGLE_Callbacks OGLE_cbs = {GetVisibleBounds, GetLogicalBounds, SetLogicalHeight, ScrollTo,
                                 GetText,          ReplaceTextFunc,  GetLineHeight,    MeasureString,
                                 FitStringFwd,     FitStringRev,     DrawString,       DrawSelection,
                                 WordBreak,        MBCS_Next,        MBCS_NextPos,     MBCS_PrevPos};

// Writes no terminating zero, so the caller must use the returned count. The lead byte carries the
// high bits and each later byte six more: 0xE9 becomes C3 A9, and 0x20AC becomes E2 82 AC.
int BTN_utf8_encode(int code, char out[4])
{
  const auto byte = [](int v) { return static_cast<char>(static_cast<unsigned char>(v)); };
  if (code < 0 || code > 0x10FFFF) return 0;
  if (code < 0x80) {
    out[0] = byte(code);
    return 1;
  }
  if (code < 0x800) {
    out[0] = byte(0xC0 | (code >> 6));
    out[1] = byte(0x80 | (code & 0x3F));
    return 2;
  }
  if (code < 0x10000) {
    out[0] = byte(0xE0 | (code >> 12));
    out[1] = byte(0x80 | ((code >> 6) & 0x3F));
    out[2] = byte(0x80 | (code & 0x3F));
    return 3;
  }
  out[0] = byte(0xF0 | (code >> 18));
  out[1] = byte(0x80 | ((code >> 12) & 0x3F));
  out[2] = byte(0x80 | ((code >> 6) & 0x3F));
  out[3] = byte(0x80 | (code & 0x3F));
  return 4;
}
