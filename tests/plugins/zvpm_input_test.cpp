// Input offered to plug-ins through the real manager: who is asked, in
// which order, what taking an event means for the simulator and for the
// plug-ins behind the taker, and the camera a plug-in holds.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/zvpm_host_calls.h"
#include "plugins/zvpm_input_hooks.h"
#include "plugins/zvpm_loader.h"
#include "plugins/zvpm_menu_hooks.h"
#include "support/zvpm_manager.h"
#include "ui/wins.h"
#include "views/zoom.h"
#include "zvpm_plugin.h"

namespace {

std::vector<std::string> heard;

// The manager's registration services, as a plug-in finds them.
template <class F>
F service(const char* name)
{
  return reinterpret_cast<F>(ZVFindSymbol(zvpmDLL, name));
}

// The manager bound, a 1024 x 768 window with no simulator window up; the
// plug-ins' callbacks are forgotten at the end.
class PluginInput : public ::testing::Test {
 protected:
  void SetUp() override
  {
    ASSERT_TRUE(manager_.loaded());
    heard.clear();
    saved_dy_ = wins.draw_dy;
    saved_win_ = wins.cur_win;
    wins.draw_dy = 768;
    wins.cur_win = 0;
  }
  void TearDown() override
  {
    zvpmShutdownPlugins();
    wins.draw_dy = saved_dy_;
    wins.cur_win = saved_win_;
  }

 private:
  zvpm_manager_loaded manager_;
  int saved_dy_ = 0, saved_win_ = 0;
};

// "left" takes presses left of x 100; "any" takes every click.
int left_mouse(int x, int y, int phase, void*)
{
  heard.push_back("left " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(phase));
  return x < 100;
}
int any_mouse(int, int, int phase, void*)
{
  heard.push_back("any " + std::to_string(phase));
  return 1;
}

TEST_F(PluginInput, TheFirstPluginToTakeAPressHasItsReleaseAloneEvenOverTheMenuBar)
{
  const auto add = service<void (*)(zvpm_mouse_callback_f, void*)>("ZVPLMRegisterMouseCallback");
  ASSERT_NE(add, nullptr);
  add(left_mouse, nullptr);
  EXPECT_EQ(ZVPMouseClickHook(300, 400, 1), 1) << "nobody took it: the simulator's click";
  EXPECT_EQ(ZVPMouseClickHook(300, 400, 0), 1);
  // A taken press whose release a simulator window kept: the next press
  // nobody takes is the simulator's, release and all.
  EXPECT_EQ(ZVPMouseClickHook(50, 400, 1), 0);
  wins.cur_win = 5;
  EXPECT_EQ(ZVPMouseClickHook(50, 400, 0), 1);
  wins.cur_win = 0;
  EXPECT_EQ(ZVPMouseClickHook(300, 400, 1), 1);
  EXPECT_EQ(ZVPMouseClickHook(300, 400, 0), 1);

  add(any_mouse, nullptr);
  heard.clear();
  EXPECT_EQ(ZVPMouseClickHook(50, 400, 1), 0);
  // Released in the menu-bar strip: still the taker's, y kept below it.
  EXPECT_EQ(ZVPMouseClickHook(50, 760, 0), 0);
  EXPECT_EQ(heard, (std::vector<std::string>{"left 50,400 1", "left 50,750 0"}));

  // A press in the strip nobody holds is the menu bar's, unseen by plug-ins.
  heard.clear();
  EXPECT_EQ(ZVPMouseClickHook(50, 760, 1), 1);
  EXPECT_TRUE(heard.empty());

  // The second plug-in takes what the first declines.
  EXPECT_EQ(ZVPMouseClickHook(300, 400, 1), 0);
  EXPECT_EQ(ZVPMouseClickHook(300, 400, 0), 0);
  EXPECT_EQ(heard, (std::vector<std::string>{"left 300,400 1", "any 1", "any 0"}));

  // Behind a simulator window no plug-in hears the mouse.
  heard.clear();
  wins.cur_win = 5;
  EXPECT_EQ(ZVPMouseClickHook(50, 400, 1), 1);
  EXPECT_TRUE(heard.empty());
}

int keys_a(int character, int flags, int vkey, void*)
{
  heard.push_back("a " + std::to_string(character) + " " + std::to_string(flags) + " " + std::to_string(vkey));
  return character == 'a';
}
int keys_b(int character, int, int, void*)
{
  heard.push_back("b " + std::to_string(character));
  return character == 'b';
}

TEST_F(PluginInput, AKeyGoesToThePluginsInTurnUntilOneTakesIt)
{
  const auto add = service<void (*)(zvpm_key_callback_f, void*)>("ZVPLMRegisterKeyCallback");
  add(keys_a, nullptr);
  add(keys_b, nullptr);
  EXPECT_EQ(ZVPKeyPressHook('a', 8, static_cast<char>(200)), 0);
  EXPECT_EQ(ZVPKeyPressHook('b', 8, 'B'), 0);
  EXPECT_EQ(ZVPKeyPressHook('c', 16, 'C'), 1);
  // The virtual key above 127 arrives widened with its sign.
  EXPECT_EQ(heard, (std::vector<std::string>{"a 97 8 -56", "a 98 8 66", "b 98", "a 99 16 67", "b 99"}));
  heard.clear();
  wins.cur_win = 5;
  EXPECT_EQ(ZVPKeyPressHook('a', 8, 'A'), 1);
  EXPECT_TRUE(heard.empty());
}

int wheel_up_only(int, int, int, int clicks, void*) { return clicks > 0; }
int no_wish(int, int, void*) { return 0; }
int arrow_wish(int x, int, void*) { return x < 100 ? 2 : 0; }
int hidden_wish(int, int, void*) { return 1; }
void check_own_item(int menu, int item, int* check, void*)
{
  if (menu == 4 && item == 1) *check = 1;
}
int enable_all(int, int, void*) { return 1; }
int grey_own_item(int menu, int item, void*) { return !(menu == 4 && item == 2); }

TEST_F(PluginInput, WheelPointerCheckMarksAndGreyedItemsTakeThePluginsAnswers)
{
  service<void (*)(zvpm_wheel_callback_f, void*)>("ZVPLMRegisterWheelCallback")(wheel_up_only, nullptr);
  EXPECT_EQ(ZVPScrollWheelHook(10, 10, 0, 1), 0);
  EXPECT_EQ(ZVPScrollWheelHook(10, 10, 0, -1), 1);

  const auto add_cursor = service<void (*)(zvpm_cursor_callback_f, void*)>("ZVPLMRegisterCursorCallback");
  EXPECT_EQ(ZVPCursorHook(10, 10), 0);
  add_cursor(no_wish, nullptr);
  add_cursor(arrow_wish, nullptr);
  add_cursor(hidden_wish, nullptr);
  EXPECT_EQ(ZVPCursorHook(10, 10), 2) << "the first wish counts";
  EXPECT_EQ(ZVPCursorHook(500, 10), 1);
  wins.cur_win = 5;
  EXPECT_EQ(ZVPCursorHook(10, 10), 0);

  service<void (*)(zvpm_check_menu_callback_f, void*)>("ZVPLMRegisterCheckMenuCallback")(check_own_item, nullptr);
  int check = -1;
  ZVPCheckMenu(4, 1, &check);
  EXPECT_EQ(check, 1);
  check = 0;
  ZVPCheckMenu(3, 1, &check);
  EXPECT_EQ(check, 0);

  // One plug-in's "grey" is enough, whatever the others answer.
  const auto add_enabled = service<void (*)(zvpm_menu_enabled_callback_f, void*)>("ZVPLMRegisterMenuEnabledCallback");
  add_enabled(enable_all, nullptr);
  add_enabled(grey_own_item, nullptr);
  EXPECT_EQ(ZVPMenuItemEnabled(4, 2), 0);
  EXPECT_EQ(ZVPMenuItemEnabled(4, 1), 1);
  EXPECT_EQ(ZVPMenuItemEnabled(3, 2), 1);
}

int camera_frames = 0;
int hold_camera_twice(float* x, float* y, float* z, float* pitch, float* heading, float* roll, float* zoom_factor,
                      void*)
{
  *x = 1.0f;
  *y = 2.0f;
  *z = 3.0f;
  *pitch = 4.0f;
  *heading = 5.0f;
  *roll = 6.0f;
  *zoom_factor = 1.5f;
  return ++camera_frames < 3;
}

TEST_F(PluginInput, APluginHoldsTheCameraUntilItHandsItBack)
{
  service<void (*)(zvpm_camera_callback_f, void*)>("ZVPLMControlCamera")(hold_camera_twice, nullptr);
  camera_frames = 0;
  zoom.cock_psi = zoom.cock_the = 30.0;
  double c[7] = {};
  EXPECT_EQ(ZVPCameraHook(&c[0], &c[1], &c[2], &c[3], &c[4], &c[5], &c[6]), 0);
  EXPECT_EQ(c[0], 1.0);
  EXPECT_EQ(c[5], 6.0);
  EXPECT_EQ(c[6], 1.5);
  EXPECT_EQ(zoom.cock_psi, 0.0);
  EXPECT_EQ(zoom.cock_the, 0.0);
  EXPECT_EQ(ZVPCameraHook(&c[0], &c[1], &c[2], &c[3], &c[4], &c[5], &c[6]), 0);
  // The third frame hands it back, and the plug-in is asked no more.
  EXPECT_EQ(ZVPCameraHook(&c[0], &c[1], &c[2], &c[3], &c[4], &c[5], &c[6]), 1);
  EXPECT_EQ(ZVPCameraHook(&c[0], &c[1], &c[2], &c[3], &c[4], &c[5], &c[6]), 1);
  EXPECT_EQ(camera_frames, 3);

  service<void (*)(zvpm_camera_callback_f, void*)>("ZVPLMControlCamera")(hold_camera_twice, nullptr);
  camera_frames = 0;
  service<void (*)()>("ZVPLMDontControlCamera")();
  EXPECT_EQ(ZVPCameraHook(&c[0], &c[1], &c[2], &c[3], &c[4], &c[5], &c[6]), 1);
  EXPECT_EQ(camera_frames, 0);
}

}  // namespace
