// The widgets in a real window under Xvfb: drawn from the interface
// texture, answering presses and keys that arrive as X events through the
// shell's event handler and the key handler.
#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <functional>
#include <string>
#include <vector>

#include "shell/mouse_help.h"
#include "support/alert_catcher.h"
#include "ui/btn_boxes.h"
#include "ui/btn_frame.h"
#include "ui/btn_push.h"
#include "ui/btn_slider.h"
#include "ui/btn_text_field.h"
#include "ui/btn_textlist.h"
#include "ui/btn_window.h"
#include "widget_window_fixture.h"

namespace {

TEST_F(WidgetWindow, WindowFrameDrawsFromTheTextureWithCloseBoxesWhereAllowed)
{
  frame([] { BTN_fillwin(1, 24); });
  EXPECT_GT(lit_pixels(block(0, 100, 20, 50)), 100);  // the frame's left edge is painted
  const auto boxes = block(7, 281, 18, 18);
  wins.cur_win = 995;  // the save-changes box has none
  frame([] { BTN_fillwin(1, 24); });
  EXPECT_NE(block(7, 281, 18, 18), boxes);
  wins.cur_win = test_window;

  // A press in the left close box: found, and the right one not drawn.
  frame([] { BTN_fillwin(1, 24); });
  const auto right_box = block(375, 281, 18, 18);
  mnw.mouse_x = 16.0f;
  mnw.mouse_y = box_h - 10.0f;
  mnw.mouse_went_down = 1;
  int hit = 0;
  frame([&] { hit = BTN_zap_boxes(1); });
  EXPECT_EQ(hit, 1);
  EXPECT_EQ(lit_pixels(block(375, 281, 18, 18)), 0);
  EXPECT_GT(lit_pixels(right_box), 0);
}

TEST_F(WidgetWindow, ButtonsAndCheckBoxesAnswerPresses)
{
  int clicked = 0, box = 0, radio = 3;
  unsigned char byte = 5;
  const auto draw = [&] {
    clicked = BTN_action(100.0f, 50.0f, 80.0f, 0, 0, "Go{Starts it", "-");
    BTN_bool(200.0f, 50.0f, &box, "tick|", 0);
    BTN_is_int(260.0f, 50.0f, &radio, 3, "three");
    BTN_xbyt(320.0f, 50.0f, &byte, "byte");
  };
  frame(draw);
  EXPECT_EQ(clicked, 0);
  const auto unticked = block(191, 44, 18, 18);

  press(70.0f, 45.0f);
  frame(draw);
  EXPECT_EQ(clicked, 1);
  EXPECT_EQ(help.text, "Starts it");

  press(200.0f, 55.0f);
  frame(draw);
  EXPECT_EQ(box, 1);
  frame(draw);  // the tick shows from the frame after the click
  EXPECT_NE(block(191, 44, 18, 18), unticked);
  EXPECT_EQ(byte, 5);

  press(260.0f, 52.0f);
  frame(draw);
  EXPECT_EQ(radio, 3);  // a radio button sets, it does not toggle

  press(320.0f, 52.0f);
  frame(draw);
  EXPECT_EQ(byte, 0);
}

TEST_F(WidgetWindow, TextFieldTakesTypedKeysAndKeepsToItsLength)
{
  std::string text = "ab";
  int changed = 0;
  const auto draw = [&] { changed = BTN_enterstring(100.0f, 100.0f, &text, 5, "name|", 150.0f, 0); };
  frame(draw);
  const auto before = block(100, 97, 150, 11);

  press(240.0f, 102.0f);  // right of the text: the caret goes to its end
  frame(draw);
  EXPECT_EQ(BTN_focused_id(), 100 * 8192 + 100);
  type("cdefg");
  frame(draw);
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(text, "abcde");
  EXPECT_NE(block(100, 97, 150, 11), before);
  frame(draw);
  EXPECT_EQ(changed, 0);

  key(XK_BackSpace);
  frame(draw);
  EXPECT_EQ(text, "abcd");
}

TEST_F(WidgetWindow, TabGoesFromFieldToFieldSelectingTheWholeText)
{
  std::string one = "one", two = "two";
  char buffer[8] = "three";
  const auto draw = [&] {
    BTN_enterstring(100.0f, 200.0f, &one, 20, "", 100.0f, 0);
    BTN_enterstring(100.0f, 150.0f, &two, 20, "", 100.0f, 0);
    BTN_enterstring(100.0f, 100.0f, buffer, 7, "", 100.0f, 0);
  };
  frame(draw);
  key(XK_Tab);
  frame(draw);
  type("x");
  frame(draw);
  EXPECT_EQ(one, "x");
  key(XK_Tab);
  frame(draw);
  type("y");
  frame(draw);
  EXPECT_EQ(two, "y");
  key(XK_Tab, ShiftMask);
  key(XK_Tab, ShiftMask);  // back past the first field to the last
  frame(draw);
  type("z");
  frame(draw);
  EXPECT_EQ(std::string(buffer), "z");
}

TEST_F(WidgetWindow, CharacterCellsStepAndTakeCharacters)
{
  char cells[5] = "AB 9";
  const auto draw = [&] { BTN_chars(100.0f, 100.0f, cells, 4, "code"); };
  frame(draw);
  press(132.0f, 102.0f);  // the last cell
  frame(draw);
  type("a");
  frame(draw);
  EXPECT_EQ(std::string(cells), "AB A");
  key(XK_Right);  // the hot cell wrapped to the first; now the second
  key(XK_Right);
  key(XK_Up);
  frame(draw);
  EXPECT_EQ(std::string(cells), "AB-A");
  press(125.0f, 85.0f);  // below the third cell steps it on
  frame(draw);
  EXPECT_EQ(std::string(cells), "AB A");
}

TEST_F(WidgetWindow, SlidersFollowTheMouse)
{
  int pos = 5;
  float level = 0.0f;
  int held = 0, dragged = 0;
  const auto draw = [&] {
    held = BTN_vert_slider(0, 350.0f, 40.0f, 240.0f, 0, 100, &pos);
    dragged = BTN_horz_slider(50.0f, 260.0f, 200.0f, 61, 0.0f, 1.0f, &level, 1, "", "");
  };
  press(350.0f, 250.0f);  // the up arrow
  frame(draw);
  EXPECT_EQ(pos, 4);
  EXPECT_EQ(held, 0);

  mnw.mouse_x = 200.0f;
  mnw.mouse_y = 262.0f;
  mnw.mouse_is_down = 1;
  frame(draw);
  EXPECT_EQ(dragged, 1);
  EXPECT_NEAR(level, 0.75f, 1e-5f);
  EXPECT_GT(lit_pixels(block(60, 256, 130, 8)), 100);  // the fill up to the knob
  mnw.mouse_is_down = 0;
}

TEST_F(WidgetWindow, DropDownListOpensTakesTheClickAndStoresTheChoice)
{
  int sel = 7, result = 0, after = 0;
  const auto draw = [&] {
    result = BTN_textlist(150.0f, 100.0f, &sel, "blend", "Color-Blend-Alpha", '-');
    after = BTN_action(150.0f, 104.0f, 100.0f, 0, 0, "under", "-");
  };
  frame(draw);
  EXPECT_EQ(sel, 2);
  press(150.0f, 102.0f);
  frame(draw);
  const int id = static_cast<int>(100.0f * 1024.0f + 150.0f);
  EXPECT_EQ(mbar.popup_owner, id);
  EXPECT_EQ(mbar.open_menu, mbar_popup_slot);
  EXPECT_EQ(after, 0);  // the click that opened the list went no further
  const auto& items = mbar.menus[mbar_popup_slot].items;
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].text, "Color");
  EXPECT_EQ(items[2].bottom, 97);  // the chosen entry sits on the widget

  // A press over the first entry: the menu bar hands it back.
  press(150.0f, static_cast<float>(items[0].bottom + 4));
  EXPECT_EQ(mbar.popup_answer_owner, id);
  frame(draw);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(sel, 0);
  EXPECT_EQ(mbar.popup_answer_owner, 0);
  frame(draw);
  EXPECT_EQ(result, 0);
}

TEST_F(WidgetWindow, ToolkitMisuseIsFatal)
{
  std::string many(300, '-');
  int sel = 0, v = 0;
  char long_text[600] = {};
  std::string(520, 'x').copy(long_text, 520);
  const struct {
    const char* first_line;
    std::function<void()> call;
  } cases[] = {
      {"Bad BTN_frame2 call!", [] { BTN_frame2(13, 0, 0, 10, 10, "", 1); }},
      {"Bad BTN_frame1 call!", [] { BTN_frame1(6, 0, 0, 10, 61); }},
      {"Bad BTN_frame0 call!", [] { BTN_frame0(7, 10, 10, 40); }},
      {"BTN_frame0 non-int x_center!", [] { BTN_frame0(6, 10.5f, 10, 40); }},
      {"BTN_frame0 non-int y_center!", [] { BTN_frame0(6, 10, 10.5f, 40); }},
      {"Too many sliders!", [&] { BTN_vert_slider(4, 50, 40, 200, 0, 10, &v); }},
      {"BTN_text_list overflow!", [&] { BTN_textlist(100, 100, &sel, "", many, '-'); }},
      {"String too long!", [&] { BTN_enterstring(100, 100, long_text, 599, "", 100, 0); }},
  };
  for (const auto& c : cases) {
    alert_catcher catcher;
    try {
      frame(c.call);
      ADD_FAILURE() << c.first_line << ": no alert";
    } catch (const alert_catcher::fatal& f) {
      EXPECT_EQ(f.message.lines[0], c.first_line);
    }
  }
  // 299 separators are 300 items, which is allowed.
  alert_catcher catcher;
  frame([&] { BTN_textlist(100, 100, &sel, "", std::string(299, '-'), '-'); });
  EXPECT_TRUE(catcher.alerts().empty());
}

}  // namespace
