// The scrolling list in a real window: type-ahead, arrows, wheel, clicks
// and double clicks arriving through the shell's event handler.
#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <string>
#include <vector>

#include "sim/xtim.h"
#include "ui/btn_list.h"
#include "widget_window_fixture.h"

namespace {

std::string item_text(int i, const void* c) { return static_cast<const std::vector<std::string>*>(c)->at(i); }
std::string numbered(int i, const void*) { return "item " + std::to_string(i); }

class ListWidget : public WidgetWindow {
 protected:
  void SetUp() override
  {
    WidgetWindow::SetUp();
    // Type-ahead pauses are measured on the running clock; start each test
    // well past any letter typed before it.
    xtim.real_elapsed_time += 10.0f;
  }

  int draw(float x, float y, float height, int first, int last, const std::vector<std::string>* items)
  {
    int dbl = 0;
    frame([&] {
      dbl = BTN_list_and_search(0, x, y, 0.0f, height, &scroll, &selection, first, last, nullptr, "",
                                items ? item_text : numbered, items, nullptr, nullptr, nullptr, nullptr);
    });
    return dbl;
  }

  int scroll = 0, selection = 0;
};

TEST_F(ListWidget, TypeAheadMatchesPrefixesWithoutCaseAndForgetsAfterAPause)
{
  const std::vector<std::string> items{"Alpha", "beta", "Bravo"};
  scroll = 1;
  draw(50.0f, 150.0f, 0.0f, 0, 2, &items);
  press(100.0f, 150.0f);  // the centre row takes the focus and selects
  draw(50.0f, 150.0f, 0.0f, 0, 2, &items);
  EXPECT_EQ(selection, 1);
  EXPECT_EQ(BTN_focused_id(), 50 * 8192 + 150);

  for (const auto& [letters, pause, expected] :
       std::vector<std::tuple<std::string, float, int>>{{"a", 0.0f, 0}, {"b", 2.0f, 1}, {"r", 0.5f, 2}, {"r", 1.5f, 2}}) {
    xtim.real_elapsed_time += pause;
    type(letters);
    draw(50.0f, 150.0f, 0.0f, 0, 2, &items);
    EXPECT_EQ(selection, expected) << letters << " after " << pause;
  }
}

TEST_F(ListWidget, ArrowsMoveTheSelectionScrollToFollowAndStayInRange)
{
  // Height 100: H = 4, nine rows.
  draw(60.0f, 200.0f, 100.0f, 0, 99, nullptr);
  press(100.0f, 240.0f);  // the top row: item scroll - 4, clamped to 0
  draw(60.0f, 200.0f, 100.0f, 0, 99, nullptr);
  EXPECT_EQ(selection, 0);
  key(XK_Up);
  draw(60.0f, 200.0f, 100.0f, 0, 99, nullptr);
  EXPECT_EQ(selection, 0);
  for (int i = 0; i < 5; ++i) key(XK_Down);
  draw(60.0f, 200.0f, 100.0f, 0, 99, nullptr);
  EXPECT_EQ(selection, 5);
  EXPECT_EQ(scroll, 1);  // the selection is kept on the lowest row

  mnw.mouse_x = 100.0f;
  mnw.mouse_y = 200.0f;
  mnw.wheel_count = -3;  // towards the user: later items
  draw(60.0f, 200.0f, 100.0f, 0, 99, nullptr);
  EXPECT_EQ(scroll, 4);
  EXPECT_EQ(mnw.wheel_count, 0);
  mnw.wheel_count = 10;
  draw(60.0f, 200.0f, 100.0f, 0, 99, nullptr);
  EXPECT_EQ(scroll, 0);
}

TEST_F(ListWidget, DoubleClickReportsOnlyASecondQuickClick)
{
  scroll = 10;
  draw(50.0f, 150.0f, 0.0f, 0, 40, nullptr);
  const struct {
    float y, time;
    int selected, dbl;
  } clicks[] = {{130.0f, 5.0f, 12, 0}, {151.0f, 5.2f, 10, 1}, {171.0f, 6.0f, 8, 0}, {171.0f, 6.1f, 8, 1}};
  for (const auto& c : clicks) {
    press(100.0f, c.y);
    mnw.click_time = c.time;  // stamped by the frame timing in the program
    EXPECT_EQ(draw(50.0f, 150.0f, 0.0f, 0, 40, nullptr), c.dbl) << c.time;
    EXPECT_EQ(selection, c.selected) << c.time;
  }
}

TEST_F(ListWidget, EmptyListDrawsNothingAndASingleItemHasNoScrollBar)
{
  EXPECT_EQ(draw(50.0f, 150.0f, 0.0f, 0, -1, nullptr), 0);
  EXPECT_EQ(lit_pixels(block(40, 30, 340, 240)), 0);

  draw(50.0f, 150.0f, 0.0f, 0, 0, nullptr);
  EXPECT_GT(lit_pixels(block(50, 40, 290, 220)), 100);  // the box and its row
  EXPECT_EQ(lit_pixels(block(350, 50, 14, 200)), 0);
  draw(50.0f, 150.0f, 0.0f, 0, 1, nullptr);
  EXPECT_GT(lit_pixels(block(350, 50, 14, 200)), 0);
}

}  // namespace
