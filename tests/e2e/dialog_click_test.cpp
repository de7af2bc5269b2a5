// The file dialogs of the running simulator, used as a person does: the
// dialog is opened from the menu bar and its buttons and list are clicked
// with the X pointer, moved through the XTest extension.
// gtest comes before Xlib, whose macros (None, Bool) would break it.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "e2e/pointer_driver.h"
#include "e2e/program_runner.h"
#include "e2e/program_window.h"
#include "support/temp_dir.h"
#include "support/watchdog.h"

namespace {

// The window layout the simulator's window gets at its first start:
// 1024 × 768, interface points are pixels.
constexpr int window_dx = 1024, window_dy = 768;
constexpr int file_menu = 1, aircraft_menu = 2, location_menu = 3;  // About, File, Aircraft, Location, ...
// Inside the save dialog's name field, right of where the caret of an
// empty field stands: typed text, never the field or the caret, is brighter.
constexpr int name_x = 53, name_top = 61, name_w = 60, name_h = 16, name_brightness = 400;

class dialog_click : public ::testing::Test {
 protected:
  void SetUp() override
  {
    display_ = XOpenDisplay(nullptr);
    if (!display_) GTEST_SKIP() << "no X display";
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display_, &event, &error, &major, &minor)) GTEST_SKIP() << "no XTest";
    // Alerts are logged rather than waited on; the script only keeps the
    // run going while the test plays the user.
    script_ = scripts_.write("wait.txt", "DREF sim/private/controls/clouds/kill_3d 1\nWAIT 900\n").string();
  }
  void TearDown() override
  {
    if (display_) XCloseDisplay(display_);
  }

  void start()
  {
    const std::set<Window> before = top_level_windows(display_);
    // The runner asks for plain filtering: the test reads menu text.
    std::vector<std::string> args = {"--num_workers=2", "--qa_script=" + script_};
    for (const std::string& o : plain_scenery_options()) args.push_back(o);
    zarvex_ = std::make_unique<running_program>("Zarvex", args);
    window_ = wait_for_program_window(display_, before);
    ASSERT_NE(window_, 0u) << "no window came up";
    // The menus answer once the first frames are drawn: on a loaded
    // machine the start-up's loading takes longer than the bar's wait.
    ASSERT_TRUE(wait_until([&] { return is_panel(pixel_at(display_, window_, 300, 650)); }))
        << "the panel never came up";
  }

  void choose(int title, int item) { ASSERT_TRUE(user().choose(title, item)) << "the menu did not come up"; }

  // Whether the save dialog's name field shows typed text.
  bool name_shown()
  {
    const auto [x, y] = user().at(save_box, name_x, name_top);
    const std::vector<rgb> field = pixels(display_, window_, x, y, name_w, name_h);
    return std::any_of(field.begin(), field.end(), [](const rgb& c) { return c.r + c.g + c.b > name_brightness; });
  }
  bool dialog_up(const dialog_box& box)
  {
    return user().dialog_up(box, [&] { return &box != &save_box || !name_shown(); });
  }

  pointer_driver user() const { return pointer_driver(display_, window_, window_dx, window_dy); }

  // In the save dialog: the pointer goes onto the button, the name is typed,
  // and the name showing up proves the program has taken the pointer's
  // place too; then the button is clicked.
  void name_and_click(const std::string& name, int button_x)
  {
    const auto [x, y] = user().at(save_box, button_x, button_y);
    user().move(x, y);
    user().type(name);
    ASSERT_TRUE(wait_until([&] { return name_shown(); })) << "the typed name did not show";
    user().press_and_release();
  }

  // Closes the window as the user does and waits for the end.
  int close()
  {
    send_close_request(display_, window_);
    int status = -1;
    if (!wait_until([&] { return zarvex_->poll_exit(status); })) return -2;
    return status;
  }

  Display* display_ = nullptr;
  const saved_sim_prefs prefs_;  // the open click changes the saved aircraft
  temp_dir scripts_;
  std::string script_;
  std::unique_ptr<running_program> zarvex_;
  Window window_ = 0;
};

// The situation files of the install folder named `stem` with any case of
// the extension.
std::vector<std::filesystem::path> situations_named(const std::string& stem)
{
  std::vector<std::filesystem::path> out;
  const std::filesystem::path folder = install_dir + "Output/situations";
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(folder, ec))
    if (e.path().stem() == stem) out.push_back(e.path());
  return out;
}

}  // namespace

// One start plays the user through both dialogs: Save clicked in the save
// dialog saves the typed name where the dialog shows; Open clicked in the
// open dialog, which starts on the user's aircraft, loads the aircraft
// again; the planet window of the Location menu shows its globe and closes
// from its corner; and a save dialog left open gives way to the window's
// close request, and the program ends cleanly.
TEST_F(dialog_click, save_and_open_clicks_and_a_close_request_under_the_dialog)
{
  watchdog guard("dialog clicks", std::chrono::seconds(230));
  const std::string saved = "dlgclicksave";
  for (const auto& p : situations_named(saved)) std::filesystem::remove(p);
  start();
  ASSERT_NE(window_, 0u);
  const std::string load = "Loading airplane number 0 with ";
  const auto loads = [&] {
    const std::string log = read_file(install_dir + "Log.txt");
    int n = 0;
    for (std::size_t at = log.find(load); at != std::string::npos; at = log.find(load, at + 1)) ++n;
    return n;
  };
  ASSERT_TRUE(wait_until([&] { return loads() == 1; })) << "start-up loaded no aircraft";

  {
    SCOPED_TRACE("a save click saves the typed name");
    choose(file_menu, 0);  // Save Situation
    ASSERT_TRUE(dialog_up(save_box)) << "no save dialog";
    name_and_click(saved, save_x);
    EXPECT_TRUE(wait_until([&] { return situations_named(saved).size() == 1; })) << "the Save click saved nothing";
  }

  {
    SCOPED_TRACE("an open click loads the chosen aircraft");
    // The dialog opens in the user's aircraft folder with the middle entry
    // selected, which may be one of the aircraft's sub-folders: the arrow
    // keys bring the selection onto the aircraft file before Open is clicked.
    const std::string log = read_file(install_dir + "Log.txt");
    const std::size_t from = log.find(load);
    const std::size_t name_at = from + load.size();
    const std::string acf = log.substr(name_at, log.find(".\n", name_at) - name_at);
    const int steps = steps_to_file(std::filesystem::path(install_dir + acf));

    choose(aircraft_menu, 0);  // Open Aircraft
    ASSERT_TRUE(dialog_up(open_box)) << "no open dialog";
    ASSERT_TRUE(user().move_selection(steps)) << "the list did not take the keys or the selection did not move";
    const auto [x, y] = user().at(open_box, open_x, button_y);
    user().click(x, y);
    // Start-up loaded the user's aircraft once, the Open click once more.
    EXPECT_TRUE(wait_until([&] { return loads() == 2; })) << "the Open click loaded nothing";
  }

  {
    SCOPED_TRACE("the planet window shows its globe");
    // The planet window from the Location menu (1020 x 750, centred): a flat
    // background right of the globe's rectangle, and in its middle the globe
    // turned to the ocean at 90 W on the equator, where the scene was before.
    const auto planet_at = [](int x, int y) {
      return std::pair{(window_dx - 1020) / 2 + x, (window_dy + 750) / 2 - y};
    };
    const std::pair<int, int> strip = planet_at(915, 400), strip2 = planet_at(915, 600), globe_at = planet_at(452, 365);
    const int strip_x = strip.first, strip_y = strip.second, strip_x2 = strip2.first, strip_y2 = strip2.second;
    const int globe_x = globe_at.first, globe_y = globe_at.second;
    const auto same = [](const rgb& a, const rgb& b) {
      return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 12;
    };
    const rgb scene = pixel_at(display_, window_, globe_x, globe_y);
    choose(location_menu, 2);  // Planet
    EXPECT_TRUE(wait_until([&] {
      const rgb globe = pixel_at(display_, window_, globe_x, globe_y);
      return !same(globe, scene) && globe.b > globe.r + 40 &&
             same(pixel_at(display_, window_, strip_x, strip_y), pixel_at(display_, window_, strip_x2, strip_y2));
    })) << "no planet window with its globe";
    save_shot(display_, window_, "planet_window");
    // It covers the menu bar: it closes from the box in its top-left
    // corner, with the pointer away from the top first, so that the bar
    // gives way to the window's own title bar. A click that lands in a
    // frame still busy with the window's start is taken again.
    // Closed, the window's plain background is gone from both points beside
    // the globe (the globe alone changes as it is drawn on a slow machine).
    const rgb background = pixel_at(display_, window_, strip_x, strip_y);
    const auto [close_x, close_y] = planet_at(8, 750 - 8);
    bool closed = false;
    for (int attempt = 0; attempt < 3 && !closed; ++attempt) {
      user().move(window_dx / 2, window_dy / 2);
      user().settle();
      user().click(close_x, close_y);
      closed = wait_until(
          [&] {
            return !same(pixel_at(display_, window_, strip_x, strip_y), background) &&
                   !same(pixel_at(display_, window_, strip_x2, strip_y2), background);
          },
          std::chrono::seconds(20));
    }
    ASSERT_TRUE(closed) << "the planet window did not close from its corner";
    save_shot(display_, window_, "planet_window_closed");
  }

  SCOPED_TRACE("a close request under a save dialog ends the program cleanly");
  choose(file_menu, 0);
  ASSERT_TRUE(dialog_up(save_box)) << "no second save dialog";
  EXPECT_EQ(close(), 0) << "the close request did not end the program under the dialog";
  EXPECT_NE(read_file(install_dir + "Log.txt").find("Clean exit from threads."), std::string::npos);
  for (const auto& p : situations_named(saved)) std::filesystem::remove(p);
}
