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
constexpr int about_menu = 0, file_menu = 1, aircraft_menu = 2, location_menu = 3, environment_menu = 4,
              settings_menu = 5, view_menu = 6, special_menu = 7;
// Inside the save dialog's name field, right of where the caret of an
// empty field stands: typed text, never the field or the caret, is brighter.
constexpr int name_x = 53, name_top = 61, name_w = 60, name_h = 16, name_brightness = 400;

// A grid of points over a rectangle of the window, every 8th pixel.
std::vector<rgb> grid(Display* d, Window w, int x, int y, int width, int height)
{
  constexpr int step = 8;
  std::vector<rgb> out;
  const std::vector<rgb> all = pixels(d, w, x, y, width, height);
  if (all.empty()) return out;
  for (int row = 0; row < height; row += step)
    for (int col = 0; col < width; col += step) out.push_back(all[static_cast<std::size_t>(row * width + col)]);
  return out;
}
// The part of a grid whose colour differs from `before`, taken over the
// same rectangle.
double changed_part(const std::vector<rgb>& before, const std::vector<rgb>& now)
{
  if (before.empty() || before.size() != now.size()) return 0.0;
  int changed = 0;
  for (std::size_t i = 0; i < now.size(); ++i)
    changed += std::abs(now[i].r - before[i].r) + std::abs(now[i].g - before[i].g) + std::abs(now[i].b - before[i].b) > 30;
  return static_cast<double>(changed) / static_cast<double>(now.size());
}

// A window of the menus: where it is chosen, its size, and the name of its
// read-back frame.
struct menu_window {
  int menu, item, separators;
  dialog_box box;
  const char* shot;
};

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

  void choose(int title, int item, int separators = 0)
  {
    const bool chosen = user().choose(title, item, separators);
    if (!chosen) save_shot(display_, window_, "no_menu");
    ASSERT_TRUE(chosen) << "the menu did not come up";
  }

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

  // Opens a window from its menu and waits until it covers most of the
  // scene that was there, with its close box unless it has none; its frame
  // is then written as its shot.
  void open_window(const menu_window& w, bool closable = true)
  {
    const auto [x, y] = user().at(w.box, 0, w.box.h);
    const std::vector<rgb> before = grid(display_, window_, x, y, w.box.w, w.box.h);
    choose(w.menu, w.item, w.separators);
    EXPECT_TRUE(wait_until([&, x = x, y = y] {
      return changed_part(before, grid(display_, window_, x, y, w.box.w, w.box.h)) > 0.5 &&
             (!closable || has_close_box(x, y));
    })) << "the window did not come up";
    user().settle();
    save_shot(display_, window_, w.shot);
  }

  // Closes an open window of that size with a click in its close corner,
  // and waits until the scene shows where it was. A click that lands in a
  // frame still busy with what the window started is taken again.
  void close_window(const dialog_box& box)
  {
    const auto [x, y] = user().at(box, 8, box.h - 8);
    const auto [ox, oy] = user().at(box, 0, box.h);
    const std::vector<rgb> open = grid(display_, window_, ox, oy, box.w, box.h);
    bool closed = false;
    for (int attempt = 0; attempt < 3 && !closed; ++attempt) {
      user().click(x, y);
      closed = wait_until([&, ox = ox, oy = oy] {
        return changed_part(open, grid(display_, window_, ox, oy, box.w, box.h)) > 0.4;
      }, std::chrono::seconds(20));
    }
    EXPECT_TRUE(closed) << "the window did not close from its corner";
  }

  // Escape closes the airport window; the scene shows where it was.
  void press_escape_and_wait(const dialog_box& box)
  {
    const auto [ox, oy] = user().at(box, 0, box.h);
    const std::vector<rgb> open = grid(display_, window_, ox, oy, box.w, box.h);
    user().key(XK_Escape);
    EXPECT_TRUE(wait_until([&, ox = ox, oy = oy] {
      return changed_part(open, grid(display_, window_, ox, oy, box.w, box.h)) > 0.4;
    })) << "Escape did not close the window";
  }

  // Clicks a point of an open window, in its points from its lower-left corner.
  void click_at(const dialog_box& box, int x, int y)
  {
    const auto [px, py] = user().at(box, x, y);
    user().click(px, py);
  }

  // The close box of a window whose top-left corner is window pixel
  // (left, top): a light cross on the dark title bar beside it.
  bool has_close_box(int left, int top)
  {
    constexpr int box_left = 7, box_top = 1, box_size = 18, bar_x = 40, bar_y = 10, dark = 300;
    const rgb bar = pixel_at(display_, window_, left + bar_x, top + bar_y);
    return text_pixels(left + box_left, top + box_top, box_size, box_size) > 8 && bar.r + bar.g + bar.b < dark;
  }

  int count_pixels(int x, int y, int w, int h, bool (*counts)(const rgb&))
  {
    const std::vector<rgb> block = pixels(display_, window_, x, y, w, h);
    return static_cast<int>(std::count_if(block.begin(), block.end(), counts));
  }
  int text_pixels(int x, int y, int w, int h) { return count_pixels(x, y, w, h, pointer_driver::is_text); }
  // The glass text colour, in which the airport window draws pavement.
  int yellow_pixels(int x, int y, int w, int h)
  {
    return count_pixels(x, y, w, h, [](const rgb& c) { return c.r > 200 && c.g > 150 && c.b < 150; });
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

// Save clicked in the save dialog saves the typed name where the dialog
// shows; the windows of the menus come up, show what they hold and act on
// the flight; a dialog left open gives way to the window's close request,
// and the program ends cleanly.
TEST_F(dialog_click, a_save_click_the_windows_of_the_menus_and_a_close_request_under_the_dialog)
{
  watchdog guard("dialog clicks", std::chrono::seconds(600));
  const std::string saved = "dlgclicksave";
  for (const auto& p : situations_named(saved)) std::filesystem::remove(p);
  start();
  ASSERT_NE(window_, 0u);

  choose(file_menu, 0);  // Save Situation
  ASSERT_TRUE(dialog_up(save_box)) << "no save dialog";
  name_and_click(saved, save_x);
  EXPECT_TRUE(wait_until([&] { return situations_named(saved).size() == 1; })) << "the Save click saved nothing";

  // The forward view with the panel, chosen from the View menu, ends the
  // camera's fly-in of a first flight and keeps the scene behind the
  // windows still.
  choose(view_menu, 0);
  user().settle();

  // Every window of the menus comes up drawn over the scene and closes
  // from its corner.
  const menu_window windows[] = {
      {about_menu, 1, 0, {600, 400}, "instructions"},   {about_menu, 2, 0, {831, 636}, "logbook"},
      {aircraft_menu, 3, 0, {1024, 768}, "weight"},     {aircraft_menu, 4, 0, {1024, 768}, "failures"},
      {aircraft_menu, 5, 0, {1024, 768}, "situations"}, {environment_menu, 2, 0, {550, 425}, "environment"},
      {settings_menu, 5, 0, {530, 600}, "warnings"},    {special_menu, 0, 0, {1024, 768}, "recorder"},
  };
  for (const menu_window& w : windows) {
    SCOPED_TRACE(w.shot);
    open_window(w);
    if (std::string(w.shot) == "logbook") {
      // The flight's entry is the logbook's first row: its date and the
      // aircraft's name are written there.
      const auto [x, y] = user().at(w.box, 20, 636 - 87);
      EXPECT_GT(text_pixels(x, y, 400, 12), 40) << "the logbook shows no entry for the flight";
    }
    close_window(w.box);
  }

  // The floating windows open and close from their menu items, at the
  // window's lower-left corner.
  const dialog_box floating[] = {{1024, 464}, {650, 554}, {330, 224}, {255, 300},
                                 {255, 350},  {300, 320}, {680, 380}, {1000, 205}};
  for (int k = 0; k < 8; ++k) {
    const dialog_box& b = floating[k];
    const std::string name = "floating" + std::to_string(k);
    SCOPED_TRACE(name);
    const std::vector<rgb> before = grid(display_, window_, 0, window_dy - b.h, b.w, b.h);
    choose(special_menu, 9 + k, 1);
    EXPECT_TRUE(wait_until([&] {
      return changed_part(before, grid(display_, window_, 0, window_dy - b.h, b.w, b.h)) > 0.5 &&
             has_close_box(0, window_dy - b.h);
    })) << "the floating window did not come up";
    save_shot(display_, window_, name.c_str());
    choose(special_menu, 9 + k, 1);
    EXPECT_TRUE(wait_until([&] {
      return changed_part(before, grid(display_, window_, 0, window_dy - b.h, b.w, b.h)) < 0.5;
    })) << "the floating window did not close";
  }

  // Engine 1 failed in the failures window.
  const dialog_box whole{window_dx, window_dy};
  open_window({aircraft_menu, 4, 0, whole, "failures"});
  click_at(whole, 650, 730);  // the Engines tab
  user().settle();
  // Engine 1's "engine fail" list shows its mode in green while the engine
  // works, its pop-up list (white text) over it while open, and neither
  // once "inoperative", offered last, is chosen. A choice that lands in a
  // frame still opening the list is made again.
  const auto [mode_x, mode_y] = user().at(whole, 780, 668);
  const auto mode_pixels = [&, mode_x = mode_x, mode_y = mode_y](bool (*counts)(const rgb&)) {
    return count_pixels(mode_x, mode_y, 90, 10, counts);
  };
  const auto green = [](const rgb& c) { return c.g > 180 && c.r < 150 && c.b < 150; };
  const auto white = [](const rgb& c) { return c.r > 200 && c.g > 200 && c.b > 200; };
  const auto failed = [&] { return mode_pixels(green) < 5 && mode_pixels(white) < 5; };
  EXPECT_GT(mode_pixels(green), 20) << "engine 1 does not show as working";
  for (int attempt = 0; attempt < 3 && !failed(); ++attempt) {
    click_at(whole, 825, 663);
    user().settle();
    user().settle();
    save_shot(display_, window_, "failure_modes");
    click_at(whole, 790, 593);  // "inoperative"
    wait_until(failed, std::chrono::seconds(10));
  }
  EXPECT_TRUE(failed()) << "the failures window did not take the engine's failure";
  save_shot(display_, window_, "engine_failed");
  close_window(whole);
  user().settle();
  save_shot(display_, window_, "engine_failed_panel");

  // The carrier's catapult start. The default airport's region has no
  // open water that the ships' placement takes (the sound is narrower than
  // its 4 km square, the ocean lies outside the spots it tries), so the
  // carrier stands where it started: the start says so instead of putting
  // the aircraft on a ship on land.
  const auto no_ship = [] {
    const std::string log = read_file(install_dir + "Log.txt");
    return log.find("I can't find one in the area!") != std::string::npos;
  };
  open_window({aircraft_menu, 5, 0, whole, "situations"});
  click_at(whole, 172, 555);  // Carrier Catshot
  EXPECT_TRUE(wait_until(no_ship)) << "the carrier start found a carrier with no open water";
  // The start that stands in for it closes the window once the runway's
  // scenery is built.
  EXPECT_TRUE(wait_until([&] { return !has_close_box(0, 0); }, std::chrono::seconds(120)))
      << "the window stayed open after the start";
  save_shot(display_, window_, "carrier_start");

  // The airport window's filter finds KSEA and shows it with its pavement;
  // Escape closes the window, which has no close box.
  constexpr dialog_box airport{631, 753};
  open_window({location_menu, 0, 0, airport, "airport"}, false);
  user().type("ksea");
  user().settle();
  save_shot(display_, window_, "airport_ksea");
  {
    // The airport's name over its pavement in the information frame.
    const auto [x, y] = user().at(airport, 341, 707);
    EXPECT_GT(text_pixels(x, y, 200, 12), 40) << "no airport shown for the filter";
    const auto [px, py] = user().at(airport, 341, 690);
    EXPECT_GT(yellow_pixels(px, py, 270, 260), 300) << "no pavement drawn in the information frame";
  }
  press_escape_and_wait(airport);


  choose(file_menu, 0);
  ASSERT_TRUE(dialog_up(save_box)) << "no second save dialog";
  EXPECT_EQ(close(), 0) << "the close request did not end the program under the dialog";
  for (const auto& p : situations_named(saved)) std::filesystem::remove(p);
}

// Open clicked in the open dialog, which starts on the user's aircraft:
// the aircraft is loaded again.
TEST_F(dialog_click, an_open_click_loads_the_chosen_aircraft)
{
  watchdog guard("dialog clicks", std::chrono::seconds(170));
  start();
  ASSERT_NE(window_, 0u);
  const std::string load = "Loading airplane number 0 with ";
  const auto loads = [&] {
    const std::string log = read_file(install_dir + "Log.txt");
    int n = 0;
    for (std::size_t at = log.find(load); at != std::string::npos; at = log.find(load, at + 1)) ++n;
    return n;
  };

  // The dialog opens in the user's aircraft folder with the middle entry
  // selected, which may be one of the aircraft's sub-folders: the arrow keys
  // bring the selection onto the aircraft file before Open is clicked.
  ASSERT_TRUE(wait_until([&] { return loads() == 1; })) << "start-up loaded no aircraft";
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

  // The planet window from the Location menu (1020 x 750, centred): a flat
  // background right of the globe's rectangle, and in its middle the globe
  // turned to the ocean at 90 W on the equator, where the scene was before.
  const auto planet_at = [](int x, int y) { return std::pair{(window_dx - 1020) / 2 + x, (window_dy + 750) / 2 - y}; };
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
  save_shot(display_, window_, "planet");
  EXPECT_EQ(close(), 0);
  EXPECT_NE(read_file(install_dir + "Log.txt").find("Clean exit from threads."), std::string::npos);
}
