// The menu bar under the mouse: presses and releases on titles and items,
// choices reaching the dispatcher, and what the bar draws.
#include <gtest/gtest.h>

#include "menu_test_support.h"
#include "plugins/zvpm_menu_hooks.h"
#include "shell/x_input.h"
#include "sim/app_handlemenu.h"
#include "sim/xtim.h"
#include "support/gl_2d_fixture.h"
#include "support/x_console_fixture.h"
#include "world/colr.h"

namespace {

void mouse_at(float x, float y)
{
  mnw.mouse_x = x;
  mnw.mouse_y = y;
}

// The centre of a title or an item.
template <class R>
void mouse_on(const R& r)
{
  // The midpoint keeps the mouse clear of edges that neighbouring items share; a box from 10 to 30
  // gives 20.
  mouse_at((r.left + r.right) * 0.5f, (r.bottom + r.top) * 0.5f);
}

class MenuBar : public ::testing::Test {
 protected:
  // The tests need cur_win at 0, since titles ignore presses while a window is up. Clearing
  // g_last_menu_id lets a later 0 mean that no choice reached the dispatcher.
  void SetUp() override
  {
    read_test_menus(kTestMenus);
    wins.cur_win = 0;
    g_last_menu_id = 0;
    mnw = mnw_record{};
  }
  void TearDown() override
  {
    // The hook is a global; left set, one that returns 0 would swallow the choices of later tests.
    zvpmMenuHook = nullptr;
    mbar = mbar_class{};
    wins = wins_class{};
    mnw = mnw_record{};
  }
};

TEST_F(MenuBar, PressOpensAndClosesATitle)
{
  mouse_on(mbar.menus[1]);
  mnw.mouse_went_down = 1;
  mbar.mbar_select_an_item_click();
  EXPECT_EQ(mbar.open_menu, 1);
  EXPECT_EQ(mnw.mouse_went_down, 0);  // the bar took the click
  EXPECT_FLOAT_EQ(mnw.click_x, mnw.mouse_x);
  // The second call closes the menu although mouse_went_down is already 0, so the method acts on
  // being called and does not check that flag itself.
  mbar.mbar_select_an_item_click();
  EXPECT_EQ(mbar.open_menu, -1);
}

TEST_F(MenuBar, PressOnAnItemChoosesItAndOutsideCloses)
{
  mbar.open_menu = 1;
  mouse_on(mbar.menus[1].items[1]);
  mbar.mbar_select_an_item_click();
  EXPECT_EQ(g_last_menu_id, 1801);
  EXPECT_EQ(mbar.open_menu, -1);

  mbar.open_menu = 1;
  mouse_at(900, 10);
  mbar.mbar_select_an_item_click();
  EXPECT_EQ(mbar.open_menu, -1);
  // The identifier is still the one from the first half, so closing the menu dispatched nothing.
  EXPECT_EQ(g_last_menu_id, 1801);
}

TEST_F(MenuBar, SeparatorsAndEqualsItemsAreNeverChosen)
{
  // The leading '=' is what makes this item unselectable; its identifier 55 must not turn up in
  // g_last_menu_id.
  mbar.mbar_append_menu_item(1, 2, 55, "=Heading");
  for (int item : {2}) {
    mbar.open_menu = 1;
    mouse_on(mbar.menus[1].items[item]);
    EXPECT_EQ(mbar.mbar_select_an_item(), 0);
  }
  mbar.open_menu = 0;
  mouse_on(mbar.menus[0].items[1]);  // the separator
  EXPECT_EQ(mbar.mbar_select_an_item(), 0);
  EXPECT_EQ(g_last_menu_id, 0);
}

TEST_F(MenuBar, SharedEdgeGoesToTheUpperItem)
{
  const auto& items = mbar.menus[1].items;
  mbar.open_menu = 1;
  // Items run downwards while y grows upwards, so the bottom of item 0 is the top of item 1. A
  // point exactly on that line must choose 1800, not 1801.
  mouse_at(items[0].left + 5.0f, items[0].bottom);  // the edge items 0 and 1 share
  EXPECT_EQ(mbar.mbar_select_an_item(), 1);
  EXPECT_EQ(g_last_menu_id, 1800);
  // The choice above closed the menu, so it has to be opened again before the next one.
  mbar.open_menu = 1;
  mouse_at(items[1].left + 5.0f, items[1].top - 0.5f);  // above the highlight band, still item 1
  EXPECT_EQ(mbar.mbar_select_an_item(), 1);
  EXPECT_EQ(g_last_menu_id, 1801);
}

TEST_F(MenuBar, APluginThatTakesTheChoiceKeepsItFromTheDispatcher)
{
  // A hook result of 0 means the plugin has dealt with the choice. The bar still reports it as
  // made and closes the menu, but skips the dispatcher.
  zvpmMenuHook = [](int) { return 0; };
  mbar.open_menu = 1;
  mouse_on(mbar.menus[1].items[0]);
  EXPECT_EQ(mbar.mbar_select_an_item(), 1);
  EXPECT_EQ(g_last_menu_id, 0);
  EXPECT_EQ(mbar.open_menu, -1);
}

TEST_F(MenuBar, UnparsedIdentifierReachesTheDispatcherAsMinusOne)
{
  mbar.mbar_append_menu_item(1, 2, -1, "Broken");
  mbar.open_menu = 1;
  g_last_menu_id = 5;
  mouse_on(mbar.menus[1].items[2]);
  mbar.mbar_select_an_item();
  EXPECT_EQ(g_last_menu_id, -1);
}

TEST_F(MenuBar, PopupChoiceGoesBackToItsWidget)
{
  mbar.mbar_create_menu(mbar_popup_slot, 0, "popup");
  mbar.mbar_append_menu_item(mbar_popup_slot, 0, 0, "a");
  mbar.mbar_append_menu_item(mbar_popup_slot, 1, 0, "b");
  mbar.open_menu = mbar_popup_slot;
  mbar.popup_owner = 4242;
  mouse_on(mbar.menus[mbar_popup_slot].items[1]);
  EXPECT_EQ(mbar.mbar_select_an_item(), 1);
  // The owner moves from popup_owner to popup_answer_owner, so the widget with identifier 4242 can
  // recognise the answer as its own. The answer is the item's position, 1, not its identifier,
  // which is 0 for both items.
  EXPECT_EQ(mbar.popup_answer_owner, 4242);
  EXPECT_EQ(mbar.popup_owner, 0);
  EXPECT_EQ(mbar.popup_answer, 1);
  EXPECT_EQ(g_last_menu_id, 0);
}

TEST_F(MenuBar, TitlesAnswerOnlyWithNoWindowUp)
{
  wins.cur_win = 5;
  mouse_on(mbar.menus[0]);
  mbar.mbar_select_an_item_click();
  EXPECT_EQ(mbar.open_menu, -1);
}

TEST_F(MenuBar, OpenMenuFollowsTheMouseToAnotherTitle)
{
  mbar.open_menu = 0;
  mouse_on(mbar.menus[0]);
  // The result is 0 over the title that is already open and 1 over a different one. With no menu
  // open it is 0 even over a title, as the last check shows.
  EXPECT_EQ(mbar.mbar_in_any_menu(), 0);
  mouse_on(mbar.menus[1]);
  EXPECT_EQ(mbar.mbar_in_any_menu(), 1);
  // A press on another title switches straight to that menu instead of just closing the open one.
  mbar.mbar_select_an_item_click();
  EXPECT_EQ(mbar.open_menu, 1);
  mbar.open_menu = -1;
  EXPECT_EQ(mbar.mbar_in_any_menu(), 0);
}

TEST_F(MenuBar, CheckPointCoversTheOpenMenusItems)
{
  EXPECT_FALSE(mbar.mbar_check_point(10, 700));
  mbar.open_menu = 0;
  const auto& items = mbar.menus[0].items;
  // The edges count as inside: the top left corner of item 0 and the bottom right corner of item 3
  // both hit, and one unit further right misses.
  EXPECT_TRUE(mbar.mbar_check_point(items[0].left, items[0].top));
  EXPECT_TRUE(mbar.mbar_check_point(items[3].right, items[3].bottom));
  EXPECT_FALSE(mbar.mbar_check_point(items[3].right + 1, items[3].bottom));
}

// Real button events through the shell's input handler.
class MenuBarEvents : public x_console_fixture {
 protected:
  void SetUp() override
  {
    x_console_fixture::SetUp();
    if (IsSkipped()) return;
    // The menus are laid out for the real window's size, so they are read only after the base
    // fixture is up.
    read_test_menus(kTestMenus, wins.draw_dx, wins.draw_dy);
    wins.cur_win = 0;
    mnw = mnw_record{};
    g_last_menu_id = 0;
  }
  void TearDown() override
  {
    mbar = mbar_class{};
    mnw = mnw_record{};
    x_console_fixture::TearDown();
  }
  // Sends a synthetic button event through the X server and hands what comes back to the shell's
  // handler. The event's own x and y stay zero; the tests rely on the position that mouse_on
  // stored in mnw.
  void button(int type, long mask)
  {
    Display* d = cons.display;
    const Window w = cons.window[0];
    XEvent e{};
    e.xbutton.type = type;
    e.xbutton.button = Button1;
    // The loop below passes on only events naming this window, so without this the event would be
    // ignored.
    e.xany.window = w;
    XSendEvent(d, w, False, mask, &e);
    // Waits until the server has processed the request, so the event is already queued when
    // XPending looks. False keeps queued events; True would throw them away.
    XSync(d, False);
    while (XPending(d)) {
      XEvent got;
      XNextEvent(d, &got);
      if (got.xany.window == w) LIN_handleevt(&got, 0);
    }
  }
  void press() { button(ButtonPress, ButtonPressMask); }
  void release() { button(ButtonRelease, ButtonReleaseMask); }
};

TEST_F(MenuBarEvents, ClickTitleThenClickItemReachesTheDispatcher)
{
  mouse_on(mbar.menus[1]);
  press();
  release();  // a quick click on the title leaves the menu open
  EXPECT_EQ(mbar.open_menu, 1);
  mouse_on(mbar.menus[1].items[1]);
  press();
  EXPECT_EQ(g_last_menu_id, 1801);
  EXPECT_EQ(mbar.open_menu, -1);
  // The button comes up after the press has already chosen the item and closed the menu, so this
  // release must not choose anything.
  release();
  EXPECT_EQ(g_last_menu_id, 1801);
}

TEST_F(MenuBarEvents, PressDragReleaseChoosesOnRelease)
{
  mouse_on(mbar.menus[0]);
  press();
  EXPECT_EQ(mbar.open_menu, 0);
  mouse_on(mbar.menus[0].items[0]);
  release();
  EXPECT_EQ(g_last_menu_id, 302);
  EXPECT_EQ(mbar.open_menu, -1);
}

// What the bar and an open menu draw.
class MenuBarDrawing : public gl_2d_test {
 protected:
  static constexpr int dx = 320, dy = 240;
  void SetUp() override
  {
    open(dx, dy);
    if (IsSkipped()) return;
    read_test_menus(kTestMenus, dx, dy);
    wins.cur_win = 0;
    mnw = mnw_record{};
    saved_path = app_path;
    app_path = std::string(ZV_INSTALL_DIR) + "/";
    // Each colour set here has one channel at full strength, so whatever is drawn in it counts as
    // lit.
    colr.col_assign(61, 1.0f, 0.0f, 0.0f);
    colr.col_assign(47, 0.0f, 1.0f, 0.0f);
    colr.col_assign(45, 0.0f, 0.0f, 1.0f);
    colr.col_assign(44, 1.0f, 1.0f, 1.0f);
    colr.col_assign(46, 1.0f, 1.0f, 1.0f);
  }
  void TearDown() override
  {
    app_path = saved_path;
    mbar = mbar_class{};
    mnw = mnw_record{};
    gl_2d_test::TearDown();
  }
  std::vector<unsigned char> frame()
  {
    glClear(GL_COLOR_BUFFER_BIT);
    mbar.mbar_draw_menu_bar();
    mbar.mbar_draw_menus();
    return gl->read_pixels(0, 0, dx, dy);
  }
  // Counts the pixels that are not black in a box whose upper bounds are excluded. Pixels take
  // four bytes, so (2, 1) starts at (320 + 2) * 4 = 1288. Alpha is ignored, otherwise opaque black
  // would count.
  static int lit(const std::vector<unsigned char>& px, int x0, int y0, int x1, int y1)
  {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const unsigned char* p = &px[(static_cast<size_t>(y) * dx + x) * 4];
        if (p[0] + p[1] + p[2] > 0) ++n;
      }
    return n;
  }
  std::string saved_path;
};

TEST_F(MenuBarDrawing, BarShowsNearTheTopAndMenusOpenOverTheScreen)
{
  // At y = 20 the mouse is far from the top edge and nothing at all is drawn; at 235 the bar
  // appears.
  mouse_at(100, 20);
  EXPECT_EQ(lit(frame(), 0, 0, dx, dy), 0);

  mouse_at(100, dy - 5);
  const auto bar = frame();
  // More than 3200 of the 5760 pixels in the top 18 rows must be lit.
  EXPECT_GT(lit(bar, 0, dy - 18, dx, dy), dx * 10);
  EXPECT_EQ(lit(bar, 0, 0, dx, dy / 2), 0);

  const auto& items = mbar.menus[0].items;
  mbar.open_menu = 0;
  // The mouse is back near the bottom, yet an open menu has to stay visible.
  mouse_at(300, 5);
  const auto open_menu = frame();
  EXPECT_GT(lit(open_menu, items[3].left, items[3].bottom, items[0].right, items[0].top), 0);

  // The hovered item gets the highlight: the picture changes inside it.
  mouse_on(items[2]);
  const auto hovered = frame();
  int changed = 0;
  for (int y = items[2].bottom; y < items[2].top; ++y)
    for (int x = items[2].left; x < items[2].right; ++x) {
      const size_t i = (static_cast<size_t>(y) * dx + x) * 4;
      // Offset 2 is the blue channel, the only one compared between the two pictures.
      if (hovered[i + 2] != open_menu[i + 2]) ++changed;
    }
  EXPECT_GT(changed, 100);
}

}  // namespace
