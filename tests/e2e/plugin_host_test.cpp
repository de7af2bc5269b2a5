// The simulator with a plug-in in its plug-in folder: the plug-in is
// loaded, draws, adds a menu, reads and writes data references, runs a
// command, probes the terrain, loads and draws an object and hears the
// simulator's events; it writes what it saw to a file this test reads.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "e2e/installed_plugin.h"
#include "e2e/program_runner.h"
#include "e2e/program_window.h"
#include "support/watchdog.h"

namespace {

// The plug-in's magenta square, in window pixels (its points are pixels at
// the first start's scale; y measured from the bottom of a 768-pixel window).
constexpr int marker_x = 52, marker_y = 768 - 72;

void press_key(Display* d, KeySym sym)
{
  const KeyCode code = XKeysymToKeycode(d, sym);
  XTestFakeKeyEvent(d, code, True, CurrentTime);
  XTestFakeKeyEvent(d, code, False, CurrentTime);
  XSync(d, False);
}

// The menu bar as the first start draws it: titles on the top edge in text
// far brighter than the bar; a menu opens below its title, items 12 apart.
constexpr int window_dx = 1024, bar_text_top = 4, bar_text_bottom = 14, title_gap = 8;
constexpr int text_brightness = 550, bar_brightness = 300, item_text_to_middle = 4;

bool is_text(const rgb& c) { return c.r + c.g + c.b > text_brightness; }

void move(Display* d, Window w, int x, int y)
{
  int root_x = 0, root_y = 0;
  Window child = 0;
  XTranslateCoordinates(d, w, DefaultRootWindow(d), x, y, &root_x, &root_y, &child);
  XTestFakeMotionEvent(d, -1, root_x, root_y, CurrentTime);
  XSync(d, False);
}

void press_and_release(Display* d)
{
  XTestFakeButtonEvent(d, Button1, True, CurrentTime);
  XTestFakeButtonEvent(d, Button1, False, CurrentTime);
  XSync(d, False);
}

void click(Display* d, Window w, int x, int y)
{
  move(d, w, x, y);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  press_and_release(d);
}

// The x range of the bar's last title (the plug-in's menu comes after the
// program's own), once the bar is drawn.
std::pair<int, int> last_title(Display* d, Window w)
{
  std::pair<int, int> last{-1, -1};
  wait_until([&] {
    XWarpPointer(d, None, w, 0, 0, 0, 0, window_dx - 10, 2);
    XFlush(d);
    // The bar is drawn, darker than any sky, before its titles are read.
    const rgb bar = pixel_at(d, w, window_dx - 10, 1);
    if (bar.r + bar.g + bar.b > bar_brightness) return false;
    const int h = bar_text_bottom - bar_text_top;
    const std::vector<rgb> strip = pixels(d, w, 0, bar_text_top, window_dx, h);
    int end = -title_gap - 1;
    for (int x = 0; x < window_dx && !strip.empty(); ++x) {
      bool text = false;
      for (int y = 0; y < h && !text; ++y) text = is_text(strip[static_cast<std::size_t>(y * window_dx + x)]);
      if (!text) continue;
      if (x - end > title_gap) last = {x, x};
      last.second = end = x;
    }
    return last.first >= 0;
  }, std::chrono::seconds(30));
  return last;
}

std::vector<int> events_in(const std::string& notes)
{
  std::vector<int> events;
  std::istringstream in(notes);
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("event ", 0) == 0) events.push_back(std::stoi(line.substr(6)));
  return events;
}

}  // namespace

TEST(plugin_host, a_plugin_in_the_plugin_folder_uses_the_host_services)
{
  Display* display = XOpenDisplay(nullptr);
  if (!display) GTEST_SKIP() << "no X display";
  watchdog guard("plug-in run", std::chrono::seconds(170));
  const saved_sim_prefs prefs;
  const noon_start noon;
  const installed_plugin plugin;
  const std::set<Window> before = top_level_windows(display);
  // Nothing here looks at the scenery: without its costlier parts the
  // frames the plug-in is called from come faster.
  std::vector<std::string> args = {"--num_workers=2"};
  for (const std::string& o : plain_scenery_options()) args.push_back(o);
  running_program zarvex("Zarvex", args);
  const Window window = wait_for_program_window(display, before);
  ASSERT_NE(window, 0u) << "no window came up";

  ASSERT_TRUE(wait_until([&] { return read_file(plugin_notes).find("probe ") != std::string::npos; }))
      << read_file(plugin_notes);
  rgb marker{};
  EXPECT_TRUE(wait_until([&] {
    marker = pixel_at(display, window, marker_x, marker_y);
    return marker.r > 200 && marker.g < 60 && marker.b > 200;
  }, std::chrono::seconds(20))) << marker.r << "," << marker.g << "," << marker.b;
  save_shot(display, window, "plugin_host.png");

  // The plug-in's menu item, chosen with the pointer, runs the plug-in's
  // handler.
  const auto title = last_title(display, window);
  const int left = title.first, right = title.second;
  ASSERT_GE(left, 0) << "the menu bar did not come up";
  // The press is taken where the program last saw the pointer, which under
  // a loaded machine may lag: the pointer rests on the item before the
  // click, and the whole choice is tried again until the handler ran.
  constexpr int w = 60, h = 40, top = bar_text_bottom + 4;
  const auto first_item_text = [&] {
    // The open menu's dark box under its title, then its first item's text.
    const rgb box = pixel_at(display, window, left + 1, top + 1);
    if (box.r + box.g + box.b > bar_brightness) return -1;
    const std::vector<rgb> block = pixels(display, window, left, top, w, h);
    for (int i = 0; i < static_cast<int>(block.size()); ++i)
      if (is_text(block[static_cast<std::size_t>(i)])) return top + i / w;
    return -1;
  };
  const auto ran = [&] { return read_file(plugin_notes).find("menu item ran") != std::string::npos; };
  EXPECT_TRUE(wait_until([&] {
    int item = first_item_text();
    if (item < 0) {
      click(display, window, (left + right) / 2, (bar_text_top + bar_text_bottom) / 2);
      if (!wait_until([&] { return (item = first_item_text()) >= 0; }, std::chrono::seconds(10))) return false;
    }
    move(display, window, left + 20, item + item_text_to_middle);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    press_and_release(display);
    return wait_until(ran, std::chrono::seconds(5));
  }, std::chrono::seconds(60))) << read_file(plugin_notes);

  // A click on the marker and the "j" key are the plug-in's; the key has
  // it take the camera, and the simulator then draws from where it says.
  const auto noted = [&](const char* fact) { return read_file(plugin_notes).find(fact) != std::string::npos; };
  EXPECT_TRUE(wait_until([&] {
    click(display, window, marker_x, marker_y);
    return wait_until([&] { return noted("click 1\n") && noted("click 0\n"); }, std::chrono::seconds(5));
  }, std::chrono::seconds(30))) << read_file(plugin_notes);
  EXPECT_TRUE(wait_until([&] {
    press_key(display, XK_j);
    return wait_until([&] { return noted("camera at "); }, std::chrono::seconds(5));
  }, std::chrono::seconds(30))) << read_file(plugin_notes);
  save_shot(display, window, "plugin_camera.png");
  EXPECT_TRUE(noted("camera at 0 300 0 pitch -20 heading 0\n")) << read_file(plugin_notes);

  send_close_request(display, window);
  int status = -1;
  ASSERT_TRUE(wait_until([&] { return zarvex.poll_exit(status); })) << "still running after the close request";
  EXPECT_EQ(status, 0);
  XCloseDisplay(display);

  // Every custom, table and object data reference was registered at start-up.
  EXPECT_NE(read_file(install_dir + "Log.txt").find("\nData references registered: 3786\n"), std::string::npos);
  const std::string notes = read_file(plugin_notes);
  for (const char* fact : {"started\n", "object loaded\n", "object drawn\n", "flap writable 1\n", "flap read 0.50\n",
                           "command found 1\n", "probe 1 height", "view type 1017\n", "view type 1000\n",
                           "failure mode 6\n", "disabled\n", "stopped\n"})
    EXPECT_NE(notes.find(fact), std::string::npos) << fact << " in\n" << notes;
  EXPECT_EQ(notes.find("flap after command 0.50"), std::string::npos) << notes;
  const std::vector<int> events = events_in(notes);
  const std::set<int> seen(events.begin(), events.end());
  for (int e : {0, 1, 3, 4, 8, 9, 10, 11, 13}) EXPECT_TRUE(seen.count(e)) << "event " << e << " in\n" << notes;
  // The frame's event comes after the aircraft is loaded, quitting last.
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back(), 11);
  EXPECT_NE(read_file(install_dir + "Log.txt").find("Loaded plugin sample_plugin.so: Sample (zarvex.tests.sample)"),
            std::string::npos);
}
