// The file dialogs of the running simulator, used as a person does: the
// dialog is opened from the menu bar and its buttons and list are clicked
// with the X pointer, moved through the XTest extension.
// gtest comes before Xlib, whose macros (None, Bool) would break it.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "e2e/program_runner.h"
#include "e2e/program_window.h"
#include "support/temp_dir.h"
#include "support/watchdog.h"

namespace {

// The window layout the simulator's window gets at its first start:
// 1024 × 768, interface points are pixels, the menu bar's titles sit on its
// top edge, and a dialog is centred with its own corner as origin, y upward.
constexpr int window_dx = 1024, window_dy = 768;
constexpr int bar_text_top = 4, bar_text_bottom = 14;
constexpr int text_brightness = 550;  // r + g + b of menu text; the bar and panels are far darker
constexpr int title_gap = 8;          // wider than any gap between the letters of a title
constexpr int file_menu = 1, aircraft_menu = 2;  // About, File, Aircraft, ...
constexpr int item_pitch = 12, item_text_to_middle = 4;
struct dialog_box {
  int w, h;
};
constexpr dialog_box open_box{561, 474}, save_box{330, 474};
constexpr int button_y = 18, cancel_x = 33, open_x = 280, save_x = 282;
// The file list: its middle row, and the box its rows are drawn in.
constexpr int list_x = 150, list_y = 180, list_left = 6, list_top = 294, list_w = 298, list_h = 228;
// Inside the save dialog's name field, right of where the caret of an
// empty field stands: typed text, never the field or the caret, is brighter.
constexpr int name_x = 53, name_top = 61, name_w = 60, name_h = 16, name_brightness = 400;
// A window point right of every dialog and below the menu bar, away from
// the menus, which open under their titles on the left.
constexpr int outside_margin = 40;

bool is_text(const rgb& c) { return c.r + c.g + c.b > text_brightness; }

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
    script_ = scripts_.write("wait.txt", "WAIT 900\n").string();
  }
  void TearDown() override
  {
    if (display_) XCloseDisplay(display_);
  }

  void start()
  {
    const std::set<Window> before = top_level_windows(display_);
    // The runner asks for plain filtering: the test reads menu text.
    zarvex_ = std::make_unique<running_program>(
        "Zarvex", std::vector<std::string>{"--num_workers=2", "--qa_script=" + script_});
    window_ = wait_for_program_window(display_, before);
    ASSERT_NE(window_, 0u) << "no window came up";
    // The menus answer once the first frames are drawn: on a loaded
    // machine the start-up's loading takes longer than the bar's wait.
    ASSERT_TRUE(wait_until([&] { return is_panel(pixel_at(display_, window_, 300, 650)); }))
        << "the panel never came up";
  }

  // The pointer goes to a window pixel. The program asks the server where
  // the pointer is when it handles the motion, and a press is taken where
  // the last motion found it: so the pointer stays put after a click until
  // the program has shown that it took the click.
  void move(int x, int y)
  {
    int root_x = 0, root_y = 0;
    Window child = 0;
    XTranslateCoordinates(display_, window_, DefaultRootWindow(display_), x, y, &root_x, &root_y, &child);
    XTestFakeMotionEvent(display_, -1, root_x, root_y, CurrentTime);
    XSync(display_, False);
  }
  void press_and_release()
  {
    XTestFakeButtonEvent(display_, Button1, True, CurrentTime);
    XTestFakeButtonEvent(display_, Button1, False, CurrentTime);
    XSync(display_, False);
  }
  void click(int x, int y)
  {
    move(x, y);
    press_and_release();
  }
  void key(KeySym sym)
  {
    const KeyCode code = XKeysymToKeycode(display_, sym);
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    XSync(display_, False);
  }
  void type(const std::string& letters)
  {
    for (char c : letters) {
      const KeyCode code = XKeysymToKeycode(display_, XStringToKeysym(std::string(1, c).c_str()));
      XTestFakeKeyEvent(display_, code, True, CurrentTime);
      XTestFakeKeyEvent(display_, code, False, CurrentTime);
    }
    XSync(display_, False);
  }

  // The x ranges of the bar's titles as drawn now.
  std::vector<std::pair<int, int>> bar_titles()
  {
    std::vector<std::pair<int, int>> titles;
    const int h = bar_text_bottom - bar_text_top;
    const std::vector<rgb> strip = pixels(display_, window_, 0, bar_text_top, window_dx, h);
    if (strip.empty()) return titles;
    int last = -title_gap - 1;
    for (int x = 0; x < window_dx; ++x) {
      bool text = false;
      for (int y = 0; y < h && !text; ++y) text = is_text(strip[static_cast<std::size_t>(y * window_dx + x)]);
      if (!text) continue;
      if (x - last > title_gap) titles.emplace_back(x, x);
      titles.back().second = last = x;
    }
    return titles;
  }

  // With the pointer on the top edge a frame without an open window draws
  // the bar; an open dialog paints over it. Empty when the bar does not come.
  std::vector<std::pair<int, int>> titles_at_top()
  {
    std::vector<std::pair<int, int>> titles;
    move(window_dx - 10, 2);
    wait_until([&] {
      titles = bar_titles();
      return !titles.empty();
    }, std::chrono::seconds(30));
    return titles;
  }

  // Opens menu `title` of the bar and clicks its item `item` (0 the first).
  void choose(int title, int item)
  {
    const std::vector<std::pair<int, int>> titles = titles_at_top();
    ASSERT_GT(static_cast<int>(titles.size()), title) << "the menu bar did not come up";
    const int left = titles[title].first;
    click((left + titles[title].second) / 2, (bar_text_top + bar_text_bottom) / 2);
    // The menu opens below its title; its first item's text is the first
    // text under the bar.
    constexpr int w = 60, h = 40, top = bar_text_bottom + 4;
    int first_text = -1;
    ASSERT_TRUE(wait_until([&] {
      const std::vector<rgb> block = pixels(display_, window_, left, top, w, h);
      for (int i = 0; i < static_cast<int>(block.size()) && first_text < 0; ++i)
        if (is_text(block[static_cast<std::size_t>(i)])) first_text = top + i / w;
      return first_text >= 0;
    })) << "the menu did not open";
    click(left + 20, first_text + item_text_to_middle + item * item_pitch);
  }

  // A point of the open dialog (its points from its lower-left corner) as a
  // window pixel.
  static std::pair<int, int> at(const dialog_box& box, int x, int y)
  {
    const int org_x = static_cast<int>(std::lround((window_dx - box.w) * 0.5));
    const int org_y = (window_dy - box.h) / 2;
    return {org_x + x, window_dy - (org_y + y)};
  }
  void move_in(const dialog_box& box, int x, int y)
  {
    const auto [px, py] = at(box, x, y);
    move(px, py);
  }

  // Whether the save dialog's name field shows typed text.
  bool name_shown()
  {
    const auto [x, y] = at(save_box, name_x, name_top);
    const std::vector<rgb> field = pixels(display_, window_, x, y, name_w, name_h);
    return std::any_of(field.begin(), field.end(), [](const rgb& c) { return c.r + c.g + c.b > name_brightness; });
  }

  // Nothing repaints the window behind a closed dialog, so a dialog's
  // picture may be left from the one before: a new one is up when its
  // Cancel button stands out from its background, the window outside the
  // box shows that same background (a panel behind the menu may have a
  // bright spot where the button goes, and the pointer must not move on
  // before the menu click is taken) and, for the save dialog, its name
  // field is empty. The pointer is not moved.
  bool dialog_up(const dialog_box& box)
  {
    return wait_until([&] {
      const auto [bx, by] = at(box, cancel_x - 15, button_y);
      const auto [gx, gy] = at(box, cancel_x - 15, button_y + 30);
      const rgb button = pixel_at(display_, window_, bx, by);
      const rgb ground = pixel_at(display_, window_, gx, gy);
      const rgb outside = pixel_at(display_, window_, window_dx - outside_margin, outside_margin);
      const bool drawn = button.r + button.g + button.b > ground.r + ground.g + ground.b + 20;
      const bool backdrop = outside.r == ground.r && outside.g == ground.g && outside.b == ground.b;
      return drawn && backdrop && (&box != &save_box || !name_shown());
    });
  }

  // In the save dialog: the pointer goes onto the button, the name is typed,
  // and the name showing up proves the program has taken the pointer's
  // place too; then the button is clicked.
  void name_and_click(const std::string& name, int button_x)
  {
    move_in(save_box, button_x, button_y);
    type(name);
    ASSERT_TRUE(wait_until([&] { return name_shown(); })) << "the typed name did not show";
    press_and_release();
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

// How many rows the selection must move from the middle entry, where the
// open dialog starts, to reach `acf` in its folder's list: the folders and
// aircraft files, ordered without regard to case.
int steps_to_file(const std::filesystem::path& acf)
{
  std::vector<std::pair<std::string, std::string>> rows;  // lower-case key, name
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(acf.parent_path(), ec)) {
    const std::string name = e.path().filename().string();
    if (name.empty() || name[0] == '.') continue;
    std::string key = name;
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    const bool acf_file = key.size() > 4 && key.compare(key.size() - 4, 4, ".acf") == 0;
    if (e.is_directory() || acf_file) rows.emplace_back(key, name);
  }
  std::sort(rows.begin(), rows.end());
  const int count = static_cast<int>(rows.size());
  for (int i = 0; i < count; ++i)
    if (rows[static_cast<std::size_t>(i)].second == acf.filename().string()) return i - count / 2;
  return 0;
}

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

// One start of the simulator plays the user through both dialogs: Save
// clicked in the save dialog saves the typed name where the dialog shows;
// Open clicked in the open dialog, which starts on the user's aircraft,
// loads the aircraft again; and a dialog left open gives way to the
// window's close request, and the program ends cleanly.
TEST_F(dialog_click, save_and_open_clicks_and_a_close_request_under_the_dialog)
{
  watchdog guard("dialog clicks", std::chrono::seconds(240));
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
    ASSERT_TRUE(wait_until([&] { return loads() == 1; })) << "start-up loaded no aircraft";
    const std::string log = read_file(install_dir + "Log.txt");
    const std::size_t from = log.find(load);
    const std::size_t name_at = from + load.size();
    const std::string acf = log.substr(name_at, log.find(".\n", name_at) - name_at);
    const int steps = steps_to_file(std::filesystem::path(install_dir + acf));

    choose(aircraft_menu, 0);  // Open Aircraft
    ASSERT_TRUE(dialog_up(open_box)) << "no open dialog";
    if (steps != 0) {
      // The list's box with its frame, which lights up when the list has
      // the keys: only then are the arrows sent, or they would reach nothing.
      const auto [bx, by] = at(open_box, list_left, list_top);
      const auto list_box = [&, bx = bx, by = by] {
        std::vector<int> packed;
        for (const rgb& c : pixels(display_, window_, bx, by, list_w, list_h))
          packed.push_back(c.r + 256 * (c.g + 256 * c.b));
        return packed;
      };
      const std::vector<int> unfocused = list_box();
      const auto [lx, ly] = at(open_box, list_x, list_y);
      click(lx, ly);  // the middle row: the selection stays where it is
      std::vector<int> focused;
      ASSERT_TRUE(wait_until([&] { return (focused = list_box()) != unfocused; }))
          << "the list did not take the keys";
      for (int i = 0; i < std::abs(steps); ++i) key(steps < 0 ? XK_Up : XK_Down);
      ASSERT_TRUE(wait_until([&] { return list_box() != focused; })) << "the selection did not move";
    }
    const auto [x, y] = at(open_box, open_x, button_y);
    click(x, y);
    // Start-up loaded the user's aircraft once, the Open click once more.
    EXPECT_TRUE(wait_until([&] { return loads() == 2; })) << "the Open click loaded nothing";
  }

  {
    SCOPED_TRACE("a close request under an open dialog ends the program");
    choose(file_menu, 0);
    ASSERT_TRUE(dialog_up(save_box)) << "no second save dialog";
    EXPECT_EQ(close(), 0) << "the close request did not end the program under the dialog";
    EXPECT_NE(read_file(install_dir + "Log.txt").find("Clean exit from threads."), std::string::npos);
  }
  for (const auto& p : situations_named(saved)) std::filesystem::remove(p);
}
