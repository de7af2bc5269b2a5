// The logbook window in a real window: its rows, totals and the outline
// under the pointer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tex/png_write.h"
#include "ui/widget_window_fixture.h"
#include "windows/book.h"

namespace {

// Draws the logbook window from known entries and judges it by the pixels read back. The fixture
// swaps the global book for an empty one and maps the window's 831 by 636 units onto the smaller
// test window; units_block turns places given in those units into pixels. The test draws once with
// the pointer away from the rows and once with it on a row, then compares the two pictures of that
// row.
class book_window : public WidgetWindow {
 protected:
  void SetUp() override
  {
    WidgetWindow::SetUp();
    if (IsSkipped()) return;
    saved = std::make_unique<book_class>(book);
    book = book_class{};
    wins.cur_win = 17;
    wins.box_dx = 831.0f;
    wins.box_dy = 636.0f;
    // The whole window squeezed into the test's smaller one.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, wins.box_dx, 0, wins.box_dy, -1, 1);
    glMatrixMode(GL_MODELVIEW);
  }
  void TearDown() override
  {
    // A skipped set-up returns before saved is filled, so there is nothing to dereference then.
    if (!IsSkipped()) book = *saved;
    WidgetWindow::TearDown();
  }
  std::vector<unsigned char> units_block(float x, float y, float w, float h) const
  {
    const float sx = static_cast<float>(window_dx) / wins.box_dx, sy = static_cast<float>(window_dy) / wins.box_dy;
    return block(static_cast<int>(x * sx), static_cast<int>(y * sy), static_cast<int>(w * sx), static_cast<int>(h * sy));
  }
  // Pixels well above the window's grey: text and outlines.
  static int bright_pixels(const std::vector<unsigned char>& px)
  {
    int n = 0;
    // Four bytes make a pixel and alpha is left out. The sum can reach 765, so 400 means an
    // average of about 133 per channel.
    for (std::size_t i = 0; i < px.size(); i += 4) n += px[i] + px[i + 1] + px[i + 2] > 400 ? 1 : 0;
    return n;
  }
  std::unique_ptr<book_class> saved;
};

TEST_F(book_window, ShowsEachEntryAndTheTotals)
{
  // count is the index of the last entry, not the number of entries: 2 means that 0, 1 and 2 are
  // filled.
  book.count = 2;
  for (std::size_t i = 0; i < 3; ++i) {
    book.date[i] = 240101 + static_cast<int>(i);
    book.tail[i] = "N12" + std::to_string(i);
    book.acf_type[i] = "Pipit 4";
    book.dep[i] = "KSEA";
    book.arr[i] = "KBFI";
    book.landings[i] = 1;
    book.total_time[i] = 1.5f;
  }
  const float top = wins.box_dy;
  const float first_row = top - 98.0f;  // the first row's text line
  // Rows run downwards 10 units apart: the first starts at 636 - 98 = 538, the next at 528.
  const auto row = [&](int n) { return units_block(15.0f, first_row - 10.0f * n, 600.0f, 10.0f); };
  mnw.mouse_x = mnw.mouse_y = 1.0f;
  frame([] { book.book_wind(); });
  std::vector<unsigned char> px(static_cast<std::size_t>(window_dx) * window_dy * 4);
  glReadPixels(0, 0, window_dx, window_dy, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
  TEX_image_desc desc{};
  desc.width = window_dx;
  desc.height = window_dy;
  desc.format = GL_RGBA;
  TEX_save_png(testing::TempDir() + "logbook_window.png", desc, px.data());
  for (int n = 0; n < 3; ++n) EXPECT_GT(bright_pixels(row(n)), 60) << n;
  EXPECT_EQ(bright_pixels(row(4)), 0);
  EXPECT_GT(bright_pixels(units_block(520.0f, 10.0f, 300.0f, 14.0f)), 20);  // the totals

  // Copied before the next frame draws over it. The pointer then goes to y = 532, inside the 528
  // to 538 band of row 1.
  const auto plain = row(1);
  mnw.mouse_x = 300.0f;
  mnw.mouse_y = first_row - 10.0f + 4.0f;
  frame([] { book.book_wind(); });
  EXPECT_NE(row(1), plain);  // outlined under the pointer
}

}  // namespace
