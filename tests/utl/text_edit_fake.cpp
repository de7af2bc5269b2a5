/*
 * Plays the host side of the text-edit engine for tests. Callbacks find their field through the
 * record's ref value, then answer from its members or record what they were given. GetText hands
 * out a copy of the text, and pointer arguments are checked against that copy, while offsets are
 * checked against the text itself. Violations collect in faults for the test to inspect and do not
 * stop the run. The y axis points up, so lines run from 0 down into negative values.
 */
#include "text_edit_fake.h"

#include <cstring>

namespace {

// UTF-8 continuation bytes start with the bits 10: 0xA9 masks to 0x80, but the lead byte 0xC3
// masks to 0xC0 and so counts as a character.
bool is_continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

// Filled by position, so the order here has to match the member order of OGLE_Callbacks.
const OGLE_Callbacks fake_field::callbacks = {
    &GetVisibleBounds, &GetLogicalBounds, &SetLogicalHeight, &ScrollTo,    &GetText,   &ReplaceText,
    &GetLineHeight,    &MeasureString,    &FitStringFwd,     &FitStringRev, &DrawString, &DrawSelection,
    &WordBreak,        &MBCS_Next,        &MBCS_NextPos,     &MBCS_PrevPos};

fake_field::fake_field(std::string initial, float width, float visible_lines)
    : text(std::move(initial)), rec_(OGLE_Create(&callbacks, this))
{
  // The rectangles are left, bottom, right, top. Both must be set before OGLE_Repaginate, because
  // wrapping depends on the logical width.
  visible = {0.0f, -visible_lines * line_height, width, 0.0f};
  logical = {0.0f, 0.0f, width, 0.0f};
  OGLE_Repaginate(rec_.get());
}

void fake_field::clear_draw_list()
{
  strings.clear();
  rects.clear();
}

// The ref value is the address passed to OGLE_Create, so a field has to stay where it was
// constructed.
fake_field& fake_field::of(OGLE_Rec* rec) { return *static_cast<fake_field*>(OGLE_GetRef(rec)); }

// An empty range at the very end of the block passes; a null pointer is a fault even for an empty
// range.
void fake_field::check(const char* begin, const char* end, const char* what)
{
  const char* first = shown_.get();
  const char* last = first + shown_size_;
  if (begin == nullptr || end == nullptr || begin < first || end > last || end < begin) faults.emplace_back(what);
}

void fake_field::GetVisibleBounds(OGLE_Rec* rec, OGLE_Rect* bounds) { *bounds = of(rec).visible; }

void fake_field::GetLogicalBounds(OGLE_Rec* rec, OGLE_Rect* bounds) { *bounds = of(rec).logical; }

void fake_field::SetLogicalHeight(OGLE_Rec* rec, float height)
{
  fake_field& f = of(rec);
  f.logical_height = height;
  f.logical.bottom = f.logical.top - height;
}

// h and v are the distance of the view's left bottom corner from that of the text. With the view's
// bottom at -20, a height of 50 and v = 30, the text spans -50 to 0, so its top meets y = 0.
void fake_field::ScrollTo(OGLE_Rec* rec, float h, float v)
{
  fake_field& f = of(rec);
  const float width = f.logical.right - f.logical.left;
  f.logical.left = f.visible.left - h;
  f.logical.right = f.logical.left + width;
  f.logical.bottom = f.visible.bottom - v;
  f.logical.top = f.logical.bottom + f.logical_height;
  ++f.scroll_count;
}

void fake_field::GetText(OGLE_Rec* rec, const char** begin, const char** end)
{
  fake_field& f = of(rec);
  f.shown_size_ = f.text.size();
  // The new block is allocated before reset frees the old one, so the two never share an address.
  f.shown_.reset(new char[f.shown_size_]);
  std::memcpy(f.shown_.get(), f.text.data(), f.shown_size_);
  *begin = f.shown_.get();
  *end = f.shown_.get() + f.shown_size_;
}

void fake_field::ReplaceText(OGLE_Rec* rec, int start, int end, const char* new_begin, const char* new_end)
{
  fake_field& f = of(rec);
  if (start < 0 || end < start || static_cast<std::size_t>(end) > f.text.size()) {
    f.faults.emplace_back("ReplaceText range");
    return;
  }
  // A null new_begin means plain deletion. The shown block stays as it was until the next GetText.
  const std::string bytes = new_begin ? std::string(new_begin, new_end) : std::string();
  f.text.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start), bytes);
}

float fake_field::GetLineHeight(OGLE_Rec*) { return line_height; }

float fake_field::MeasureString(OGLE_Rec* rec, const char* begin, const char* end)
{
  of(rec).check(begin, end, "MeasureString");
  float width = 0.0f;
  for (const char* c = begin; c < end; ++c)
    if (!is_continuation(*c)) width += 1.0f;
  return width;
}

// Returns bytes, not characters, and stops only between characters: two 2-byte characters at width
// 1.5 give 2, and a width below 1 gives 0.
int fake_field::FitStringFwd(OGLE_Rec* rec, const char* begin, const char* end, float width)
{
  of(rec).check(begin, end, "FitStringFwd");
  const char* c = begin;
  float used = 0.0f;
  while (c < end && used + 1.0f <= width) {
    used += 1.0f;
    ++c;
    while (c < end && is_continuation(*c)) ++c;
  }
  return static_cast<int>(c - begin);
}

int fake_field::FitStringRev(OGLE_Rec* rec, const char* begin, const char* end, float)
{
  of(rec).faults.emplace_back("FitStringRev is never called");
  return static_cast<int>(end - begin);
}

void fake_field::DrawString(OGLE_Rec* rec, const char* begin, const char* end, float x, float y)
{
  fake_field& f = of(rec);
  f.check(begin, end, "DrawString");
  f.strings.push_back({std::string(begin, end), x, y});
}

void fake_field::DrawSelection(OGLE_Rec* rec, const OGLE_Rect* rect) { of(rec).rects.push_back(*rect); }

const char* fake_field::WordBreak(OGLE_Rec* rec, const char* position, const char* end)
{
  of(rec).check(position, end, "WordBreak");
  const char* c = position;
  while (c < end && !is_space(*c)) ++c;
  return c;
}

const char* fake_field::MBCS_Next(OGLE_Rec* rec, const char* position)
{
  fake_field& f = of(rec);
  // Needs one byte at position, so asking for the character after the end is a fault.
  f.check(position, position + 1, "MBCS_Next");
  const char* last = f.shown_.get() + f.shown_size_;
  const char* c = position + 1;
  while (c < last && is_continuation(*c)) ++c;
  return c;
}

int fake_field::MBCS_NextPos(OGLE_Rec* rec, int offset)
{
  fake_field& f = of(rec);
  const int size = static_cast<int>(f.text.size());
  if (offset < 0 || offset >= size) f.faults.emplace_back("MBCS_NextPos offset");
  int next = offset + 1;
  while (next >= 0 && next < size && is_continuation(f.text[static_cast<std::size_t>(next)])) ++next;
  return next;
}

// Unlike MBCS_NextPos, accepts an offset equal to the size. In two 2-byte characters, offset 4
// steps to 3, a continuation byte, and then to 2.
int fake_field::MBCS_PrevPos(OGLE_Rec* rec, int offset)
{
  fake_field& f = of(rec);
  const int size = static_cast<int>(f.text.size());
  if (offset < 0 || offset > size) f.faults.emplace_back("MBCS_PrevPos offset");
  int prev = offset - 1;
  while (prev > 0 && prev < size && is_continuation(f.text[static_cast<std::size_t>(prev)])) --prev;
  return prev;
}
