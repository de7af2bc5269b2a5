#include <gtest/gtest.h>

#include "shell/mouse_help_layout.h"

namespace {

TEST(MouseHelpLayout, HeightFollowsTextLength)
{
  const struct {
    std::size_t bytes;
    float h;
  } cases[] = {{1, 60.0f}, {249, 60.0f}, {250, 70.0f}, {1399, 290.0f}, {1400, 300.0f}, {100000, 300.0f}};
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(MOUSE_help_box(c.bytes, 600.0f, 300.0f, 0.0f, 0.0f, 1024, 768).h, c.h) << c.bytes;
}

TEST(MouseHelpLayout, PlacedAboveLeftOfPointerAndKeptOnScreen)
{
  const struct {
    const char* what;
    float mx, my, ox, oy;
    int w, h;
    float x, y;
  } cases[] = {
      // Frame (x - 10 .. x + 410, y - 10 ..) ends 5 left of and 5 above the pointer.
      {"free space", 600.0f, 300.0f, 0.0f, 0.0f, 1024, 768, 185.0f, 315.0f},
      {"left edge", 300.0f, 300.0f, 0.0f, 0.0f, 1024, 768, 10.0f, 315.0f},
      {"left edge in a window box", 300.0f, 300.0f, 100.0f, 50.0f, 1024, 768, -90.0f, 315.0f},
      {"bottom edge", 600.0f, -30.0f, 0.0f, 0.0f, 1024, 768, 185.0f, 10.0f},
      {"right edge", 1100.0f, 300.0f, 0.0f, 0.0f, 1024, 768, 614.0f, 315.0f},
      {"top edge", 600.0f, 740.0f, 0.0f, 0.0f, 1024, 768, 185.0f, 688.0f},
      // The upper bounds hold even where they fall below the lower ones.
      {"tiny drawable", 600.0f, 300.0f, 0.0f, 0.0f, 300, 60, -110.0f, -20.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const help_box b = MOUSE_help_box(10, c.mx, c.my, c.ox, c.oy, c.w, c.h);
    EXPECT_FLOAT_EQ(b.x, c.x);
    EXPECT_FLOAT_EQ(b.y, c.y);
  }
}

TEST(MouseHelpLayout, SpriteTable)
{
  const cursor_sprite k4 = MOUSE_cursor_sprite(4, false);
  EXPECT_EQ(k4.s1, 199);
  EXPECT_EQ(k4.s2, 230);
  EXPECT_EQ(k4.w, 31);
  EXPECT_EQ(k4.dx, 6);
  EXPECT_EQ(k4.dy, 1);
  EXPECT_EQ(MOUSE_cursor_sprite(13, false).dy, -5);
  EXPECT_EQ(MOUSE_cursor_sprite(24, false).s1, 424);

  // Kinds 18 and 19 move one column right while a button is held.
  EXPECT_EQ(MOUSE_cursor_sprite(18, false).s1, 328);
  EXPECT_EQ(MOUSE_cursor_sprite(18, true).s1, 360);
  EXPECT_EQ(MOUSE_cursor_sprite(19, true).s2, 390);
  EXPECT_EQ(MOUSE_cursor_sprite(20, true).s1, 168);

  // Past the table: the default sprite.
  const cursor_sprite far = MOUSE_cursor_sprite(99, false);
  EXPECT_EQ(far.s1, 168);
  EXPECT_EQ(far.t1, 325);
  EXPECT_EQ(far.w, 30);
}

}  // namespace
