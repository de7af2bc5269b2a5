/*
 * Works out where the help box goes and which sprite a pointer kind uses, without drawing or
 * keeping any state. MOUSE_help_box sizes the box from the byte count, then fits it to the
 * drawable. MOUSE_cursor_sprite looks the kind up in a constant table and returns a copy.
 */
#include "shell/mouse_help_layout.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr float text_width = 400.0f;
constexpr float pointer_gap = 15.0f;
constexpr float edge_gap = 10.0f;
constexpr float top_gap = 20.0f;
constexpr std::size_t bytes_per_line = 50;
constexpr float line_high = 10.0f;
constexpr float min_text_high = 60.0f;
constexpr float max_text_high = 300.0f;

// Kinds 3 to 24, then the held-button columns of kinds 18 and 19.
constexpr cursor_sprite sprites[] = {
    {199, 261, 328, 357, 62, 29, 0, 0},  {199, 230, 328, 357, 31, 29, 6, 1},  {230, 261, 328, 357, 31, 29, -4, 1},
    {199, 261, 291, 327, 62, 36, 0, 0},  {199, 230, 291, 327, 31, 36, 1, 1},  {230, 261, 291, 327, 31, 36, 0, 1},
    {262, 326, 310, 357, 64, 47, 0, 0},  {262, 294, 310, 357, 32, 47, -3, 1}, {294, 326, 310, 357, 32, 47, 5, 1},
    {487, 506, 309, 357, 19, 48, 0, 0},  {487, 506, 309, 333, 19, 24, 1, -5}, {487, 506, 333, 357, 19, 24, 1, 5},
    {262, 326, 291, 309, 64, 18, 0, 0},  {262, 294, 291, 309, 32, 18, 0, 0},  {294, 326, 291, 309, 32, 18, 0, 0},
    {328, 358, 325, 355, 30, 30, 0, 0},  {328, 358, 293, 323, 30, 30, 0, 0},  {168, 198, 325, 355, 30, 30, 0, 0},
    {168, 198, 293, 323, 30, 30, 0, 0},  {199, 239, 250, 290, 40, 40, 0, 0},  {456, 486, 325, 355, 30, 30, 0, 0},
    {424, 454, 325, 355, 30, 30, 0, 0},
};
// The table is indexed by kind minus first_sprite_kind, so rows and kind limits must change
// together: 24 - 3 + 1 = 22 rows.
static_assert(std::size(sprites) == last_sprite_kind - first_sprite_kind + 1);

constexpr int default_sprite_kind = 20;
constexpr int held_column_shift = 32;  // kinds 18 and 19 move one column right while a button is held

}  // namespace

help_box MOUSE_help_box(std::size_t text_bytes, float mouse_x, float mouse_y, float ox, float oy, int w, int h)
{
  help_box box{};
  // The integer division counts full lines: 430 bytes give 8, so 8 * 10 + 20 = 100 units. Below
  // 250 bytes the minimum of 60 holds.
  box.h = std::clamp(static_cast<float>(text_bytes / bytes_per_line) * line_high + top_gap, min_text_high,
                     max_text_high);

  const float lo_x = edge_gap - ox;
  const float want_x = mouse_x - text_width - pointer_gap;
  // With origin 0, a pointer at x 300 wants -115 and gets 10; one at 600 gets 185.
  box.x = want_x < lo_x ? lo_x : std::min(want_x, static_cast<float>(w) - edge_gap - ox - text_width);

  const float lo_y = edge_gap - oy;
  const float want_y = mouse_y + pointer_gap;
  box.y = want_y < lo_y ? lo_y : std::min(want_y, static_cast<float>(h) - top_gap - oy - box.h);
  return box;
}

cursor_sprite MOUSE_cursor_sprite(int kind, bool button_down)
{
  // Replacing an unknown kind here also keeps the table index in range.
  if (kind > last_sprite_kind || kind < first_sprite_kind) kind = default_sprite_kind;
  cursor_sprite s = sprites[kind - first_sprite_kind];
  // Kind 18 normally covers texels 328 to 358 across, and 360 to 390 while a button is held.
  if (button_down && (kind == 18 || kind == 19)) {
    s.s1 += held_column_shift;
    s.s2 += held_column_shift;
  }
  return s;
}
