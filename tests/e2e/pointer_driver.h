#pragma once
// Playing the user of a running program: the X pointer and keys, moved and
// pressed through the XTest extension, and the menu bar and file dialogs
// found in the window's pixels.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "e2e/program_window.h"
#include "support/watchdog.h"

// A dialog box's size; it is centred in the window with its own corner as
// origin, y upward.
struct dialog_box {
  int w, h;
};
inline constexpr dialog_box open_box{561, 474}, save_box{330, 474};
// The dialogs' buttons, in the box's points.
inline constexpr int button_y = 18, cancel_x = 33, open_x = 280, save_x = 282;

class pointer_driver {
 public:
  static constexpr int bar_text_top = 4, bar_text_bottom = 14;
  static constexpr int text_brightness = 550;  // r + g + b of menu text; the bar and panels are far darker

  pointer_driver(Display* d, Window w, int window_dx, int window_dy) : d_(d), w_(w), dx_(window_dx), dy_(window_dy) {}

  static bool is_text(const rgb& c) { return c.r + c.g + c.b > text_brightness; }

  // The pointer goes to a window pixel. The program asks the server where
  // the pointer is when it handles the motion, and a press is taken where
  // the last motion found it: so the pointer stays put after a click until
  // the program has shown that it took the click.
  void move(int x, int y) const
  {
    int root_x = 0, root_y = 0;
    Window child = 0;
    XTranslateCoordinates(d_, w_, DefaultRootWindow(d_), x, y, &root_x, &root_y, &child);
    XTestFakeMotionEvent(d_, -1, root_x, root_y, CurrentTime);
    XSync(d_, False);
  }
  void press_and_release() const
  {
    XTestFakeButtonEvent(d_, Button1, True, CurrentTime);
    XTestFakeButtonEvent(d_, Button1, False, CurrentTime);
    XSync(d_, False);
  }
  // The button alone, down or up, for a drag.
  void button(bool down) const
  {
    XTestFakeButtonEvent(d_, Button1, down ? True : False, CurrentTime);
    XSync(d_, False);
  }
  // One notch of the mouse wheel, away from the user when `up`.
  void wheel(bool up) const
  {
    const unsigned int b = up ? Button4 : Button5;
    XTestFakeButtonEvent(d_, b, True, CurrentTime);
    XTestFakeButtonEvent(d_, b, False, CurrentTime);
    XSync(d_, False);
  }
  // Gives the program time for a few frames, so each step of a drag lands
  // in a frame of its own.
  void settle() const { std::this_thread::sleep_for(std::chrono::milliseconds(600)); }
  Display* display() const { return d_; }
  Window window() const { return w_; }
  void click(int x, int y) const
  {
    move(x, y);
    press_and_release();
  }
  void key(KeySym sym) const
  {
    const KeyCode code = XKeysymToKeycode(d_, sym);
    XTestFakeKeyEvent(d_, code, True, CurrentTime);
    XTestFakeKeyEvent(d_, code, False, CurrentTime);
    XSync(d_, False);
  }
  // A key pressed or let go alone, shift first when it is pressed with it,
  // for a key held over many frames.
  void key_down(KeySym sym, bool with_shift = false) const
  {
    if (with_shift) XTestFakeKeyEvent(d_, XKeysymToKeycode(d_, XK_Shift_L), True, CurrentTime);
    XTestFakeKeyEvent(d_, XKeysymToKeycode(d_, sym), True, CurrentTime);
    XSync(d_, False);
  }
  void key_up(KeySym sym, bool with_shift = false) const
  {
    XTestFakeKeyEvent(d_, XKeysymToKeycode(d_, sym), False, CurrentTime);
    if (with_shift) XTestFakeKeyEvent(d_, XKeysymToKeycode(d_, XK_Shift_L), False, CurrentTime);
    XSync(d_, False);
  }
  void type(const std::string& letters) const
  {
    for (char c : letters) {
      const KeyCode code = XKeysymToKeycode(d_, XStringToKeysym(std::string(1, c).c_str()));
      XTestFakeKeyEvent(d_, code, True, CurrentTime);
      XTestFakeKeyEvent(d_, code, False, CurrentTime);
    }
    XSync(d_, False);
  }

  // The x ranges of the bar's titles as drawn now.
  std::vector<std::pair<int, int>> bar_titles() const
  {
    constexpr int title_gap = 8;  // wider than any gap between the letters of a title
    std::vector<std::pair<int, int>> titles;
    const int h = bar_text_bottom - bar_text_top;
    const std::vector<rgb> strip = pixels(d_, w_, 0, bar_text_top, dx_, h);
    if (strip.empty()) return titles;
    int last = -title_gap - 1;
    for (int x = 0; x < dx_; ++x) {
      bool text = false;
      for (int y = 0; y < h && !text; ++y) text = is_text(strip[static_cast<std::size_t>(y * dx_ + x)]);
      if (!text) continue;
      if (x - last > title_gap) titles.emplace_back(x, x);
      titles.back().second = last = x;
    }
    return titles;
  }

  // With the pointer on the top edge a frame without an open window draws
  // the bar; an open dialog paints over it. Empty when the bar does not come.
  // The wait is long: frames stop while the computer-flown aircraft load
  // after the first frames, for more than half a minute on a busy machine.
  std::vector<std::pair<int, int>> titles_at_top() const
  {
    std::vector<std::pair<int, int>> titles;
    move(dx_ - 10, 2);
    wait_until([&] {
      titles = bar_titles();
      return !titles.empty();
    }, std::chrono::seconds(90));
    return titles;
  }

  // Opens menu `title` of the bar (0 the first) and clicks its item `item`
  // (0 the first, separators not counted) with `separators` separator lines
  // above it; false when the bar or the menu did not come up.
  bool choose(int title, int item, int separators = 0) const
  {
    constexpr int item_pitch = 12, separator_pitch = 2, item_text_to_middle = 4;
    const std::vector<std::pair<int, int>> titles = titles_at_top();
    if (static_cast<int>(titles.size()) <= title) return false;
    const int left = titles[static_cast<std::size_t>(title)].first;
    // The menu opens below its title; its first item's text is the first
    // text under the bar that was not there before (a screen may have texts
    // of its own under the bar, and a bright sky counts as text).
    constexpr int w = 60, h = 40, top = bar_text_bottom + 4;
    const std::vector<rgb> before = pixels(d_, w_, left, top, w, h);
    click((left + titles[static_cast<std::size_t>(title)].second) / 2, (bar_text_top + bar_text_bottom) / 2);
    int first_text = -1;
    if (!wait_until([&] {
          const std::vector<rgb> block = pixels(d_, w_, left, top, w, h);
          for (int i = 0; i < static_cast<int>(block.size()) && first_text < 0; ++i) {
            const std::size_t at = static_cast<std::size_t>(i);
            const rgb& now = block[at];
            const bool unchanged =
                at < before.size() && now.r == before[at].r && now.g == before[at].g && now.b == before[at].b;
            if (is_text(now) && !unchanged) first_text = top + i / w;
          }
          return first_text >= 0;
        }))
      return false;
    click(left + 20, first_text + item_text_to_middle + item * item_pitch + separators * separator_pitch);
    return true;
  }

  // A point of an open dialog (its points from its lower-left corner) as a
  // window pixel.
  std::pair<int, int> at(const dialog_box& box, int x, int y) const
  {
    const int org_x = static_cast<int>(std::lround((dx_ - box.w) * 0.5));
    const int org_y = (dy_ - box.h) / 2;
    return {org_x + x, dy_ - (org_y + y)};
  }

  // Nothing repaints the window behind a closed dialog, so a dialog's
  // picture may be left from the one before: a new one is up when its
  // Cancel button stands out from its background, the window outside the
  // box shows that same background (a panel behind the menu may have a
  // bright spot where the button goes, and the pointer must not move on
  // before the menu click is taken) and `also` holds. The pointer is not
  // moved.
  template <class Also>
  bool dialog_up(const dialog_box& box, Also also) const
  {
    constexpr int outside_margin = 40;  // right of every dialog and below the menu bar
    return wait_until([&] {
      const auto [bx, by] = at(box, cancel_x - 15, button_y);
      const auto [gx, gy] = at(box, cancel_x - 15, button_y + 30);
      const rgb button = pixel_at(d_, w_, bx, by);
      const rgb ground = pixel_at(d_, w_, gx, gy);
      const rgb outside = pixel_at(d_, w_, dx_ - outside_margin, outside_margin);
      const bool drawn = button.r + button.g + button.b > ground.r + ground.g + ground.b + 20;
      const bool backdrop = outside.r == ground.r && outside.g == ground.g && outside.b == ground.b;
      return drawn && backdrop && also();
    });
  }
  bool dialog_up(const dialog_box& box) const
  {
    return dialog_up(box, [] { return true; });
  }

  // In the open dialog: the selection moves `steps` rows (down when
  // positive) from the middle entry, where the dialog starts, once the list
  // has the keys; false when the list did not take them.
  bool move_selection(int steps) const
  {
    if (steps == 0) return true;
    // The file list: its middle row, and the box its rows are drawn in.
    constexpr int list_x = 150, list_y = 180, list_left = 6, list_top = 294, list_w = 298, list_h = 228;
    // The list's box with its frame, which lights up when the list has the
    // keys: only then are the arrows sent, or they would reach nothing.
    const auto [bx, by] = at(open_box, list_left, list_top);
    const auto list_box = [&, bx = bx, by = by] {
      std::vector<int> packed;
      for (const rgb& c : pixels(d_, w_, bx, by, list_w, list_h)) packed.push_back(c.r + 256 * (c.g + 256 * c.b));
      return packed;
    };
    const std::vector<int> unfocused = list_box();
    const auto [lx, ly] = at(open_box, list_x, list_y);
    click(lx, ly);  // the middle row: the selection stays where it is
    std::vector<int> focused;
    if (!wait_until([&] { return (focused = list_box()) != unfocused; })) return false;
    for (int i = 0; i < std::abs(steps); ++i) key(steps < 0 ? XK_Up : XK_Down);
    return wait_until([&] { return list_box() != focused; });
  }

 private:
  Display* d_;
  Window w_;
  int dx_, dy_;
};

// How many rows the selection must move from the middle entry, where the
// open dialog starts, to reach `acf` in its folder's list: the folders and
// the files of that extension (aircraft files unless told), ordered without
// regard to case.
inline int steps_to_file(const std::filesystem::path& acf, const std::string& extension = ".acf")
{
  std::vector<std::pair<std::string, std::string>> rows;  // lower-case key, name
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(acf.parent_path(), ec)) {
    const std::string name = e.path().filename().string();
    if (name.empty() || name[0] == '.') continue;
    std::string key = name;
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    const bool acf_file =
        key.size() > extension.size() && key.compare(key.size() - extension.size(), extension.size(), extension) == 0;
    if (e.is_directory() || acf_file) rows.emplace_back(key, name);
  }
  std::sort(rows.begin(), rows.end());
  const int count = static_cast<int>(rows.size());
  for (int i = 0; i < count; ++i)
    if (rows[static_cast<std::size_t>(i)].second == acf.filename().string()) return i - count / 2;
  return 0;
}
