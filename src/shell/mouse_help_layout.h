#pragma once
// Where the mouse-over help box goes, and the pointer sprites of the
// interface texture.
#include <cstddef>

// The help text's left edge, bottom and height, interface units.
struct help_box {
  float x;
  float y;
  float h;
};

// The box for a text of text_bytes bytes beside the pointer at (mouse_x,
// mouse_y), in a window box whose origin is (ox, oy), on a drawable of w by
// h pixels: above and to the left of the pointer, kept off the left and
// bottom edges first and then the right and top ones.
help_box MOUSE_help_box(std::size_t text_bytes, float mouse_x, float mouse_y, float ox, float oy, int w, int h);

// One pointer sprite: its texel rectangle, its size and its offset from
// the pointer (interface units).
struct cursor_sprite {
  int s1, s2, t1, t2;
  int w, h;
  int dx, dy;
};

inline constexpr int first_sprite_kind = 3;
inline constexpr int last_sprite_kind = 24;

// The sprite of pointer kind (3 and above; kinds past the last draw the
// default sprite). Two of them change while a button is held.
cursor_sprite MOUSE_cursor_sprite(int kind, bool button_down);
