#pragma once
// Playing the pilot of a running simulator that talks to ATC: the ATC
// menu opened with Return and chosen from with the pointer, the
// flight-plan window filled in, and the radio text window across the top
// read from the frames. Laid out for a 1024 x 768 window (the menu is laid
// out for 768 points).
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <string>
#include <vector>

#include "e2e/pointer_driver.h"
#include "e2e/program_window.h"
#include "support/watchdog.h"

namespace atc_pilot {

constexpr int window_dx = 1024, window_dy = 768;

// Who spoke the newest line of the radio text window, by its colour: a
// controller to the user red, the user yellow, traffic green.
enum class speaker { none, controller, user, traffic };

struct radio_line {
  speaker who = speaker::none;
  long signature = 0;  // where its letters are: tells two lines apart
};

inline speaker colour_of(const rgb& p)
{
  if (p.r > 200 && p.g < 110 && p.b < 110) return speaker::controller;
  if (p.r > 200 && p.g > 200 && p.b < 120) return speaker::user;
  if (p.g > 150 && p.r < 110 && p.b < 110) return speaker::traffic;
  return speaker::none;
}

// The window's box lies 50 to 125 pixels down, its newest line lowest.
inline radio_line newest_radio_line(Display* d, Window w)
{
  constexpr int top = 52, rows = 72, left = 12, width = window_dx - 40;
  const std::vector<rgb> box = pixels(d, w, left, top, width, rows);
  if (box.size() != static_cast<std::size_t>(rows * width)) return {};
  int bottom = -1;
  for (int y = rows - 1; y >= 0 && bottom < 0; --y) {
    int n = 0;
    for (int x = 0; x < width; ++x) n += colour_of(box[static_cast<std::size_t>(y * width + x)]) != speaker::none;
    if (n >= 3) bottom = y;
  }
  if (bottom < 0) return {};
  radio_line line;
  int counts[4] = {};
  for (int y = std::max(0, bottom - 10); y <= bottom; ++y)
    for (int x = 0; x < width; ++x) {
      const speaker s = colour_of(box[static_cast<std::size_t>(y * width + x)]);
      if (s == speaker::none) continue;
      ++counts[static_cast<int>(s)];
      line.signature += (x + 1) * (y + 3);
    }
  int best = 1;
  for (int s = 2; s < 4; ++s)
    if (counts[s] > counts[best]) best = s;
  line.who = static_cast<speaker>(best);
  return line;
}

// The menu's grey plate covers the window from 3 pixels in and from 22 to
// 329 pixels down: while it is up, the sky just inside its left edge is
// darker than just outside.
inline int column_brightness(Display* d, Window w, int x)
{
  long sum = 0;
  const std::vector<rgb> column = pixels(d, w, x, 150, 2, 170);
  for (const rgb& p : column) sum += p.r + p.g + p.b;
  return column.empty() ? 0 : static_cast<int>(sum / static_cast<long>(column.size()));
}
inline bool menu_shown(Display* d, Window w) { return column_brightness(d, w, 6) * 5 < column_brightness(d, w, 0) * 4; }

// How many entries the open menu lists: rows of its text, 10 pixels apart
// from 25 pixels down.
inline int menu_rows(Display* d, Window w)
{
  int rows = 0;
  for (int r = 0; r < 10; ++r) {
    int n = 0;
    for (const rgb& p : pixels(d, w, 5, 25 + 10 * r, 150, 9)) n += p.r > 180 && p.g > 150 && p.b < 140 ? 1 : 0;
    if (n < 10) break;
    ++rows;
  }
  return rows;
}

// Letters and blanks typed into the focused text field, a frame or more
// apart.
inline void type_text(const pointer_driver& p, const std::string& text)
{
  for (char c : text) {
    if (c == ' ') {
      p.key(XK_space);
    } else if (std::isupper(static_cast<unsigned char>(c))) {
      Display* d = p.display();
      const KeyCode shift = XKeysymToKeycode(d, XK_Shift_L);
      XTestFakeKeyEvent(d, shift, True, CurrentTime);
      p.type(std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(c)))));
      XTestFakeKeyEvent(d, shift, False, CurrentTime);
      XSync(d, False);
    } else {
      p.type(std::string(1, c));
    }
    p.settle();
  }
}

// A key with Control held, each event a frame or more apart so the
// program sees the modifier down when the key comes.
inline void control_key(const pointer_driver& p, KeySym sym)
{
  Display* d = p.display();
  const KeyCode control = XKeysymToKeycode(d, XK_Control_L), key = XKeysymToKeycode(d, sym);
  XTestFakeKeyEvent(d, control, True, CurrentTime);
  XSync(d, False);
  p.settle();
  XTestFakeKeyEvent(d, key, True, CurrentTime);
  XTestFakeKeyEvent(d, key, False, CurrentTime);
  XSync(d, False);
  p.settle();
  XTestFakeKeyEvent(d, control, False, CurrentTime);
  XSync(d, False);
}

// The flight-plan window's fields, in window pixels: IFR, the departure
// and destination airports, the cruise altitude in thousands of feet and
// the route; then "File".
inline void file_plan(const pointer_driver& p, const std::string& from, const std::string& to, int thousands_ft,
                      const std::string& route)
{
  p.click(336, 165);
  p.settle();
  p.click(352, 235);
  p.settle();
  type_text(p, from);
  // The first click ends the departure's entry, the second starts this one.
  p.click(652, 235);
  p.settle();
  p.click(652, 235);
  p.settle();
  type_text(p, to);
  for (int i = 0; i < thousands_ft; ++i) {
    p.click(503, 221);
    p.settle();
  }
  p.click(550, 275);
  p.settle();
  type_text(p, route);
  p.settle();
  save_shot(p.display(), p.window(), "atc_pilot_plan_filled");
  p.click(536, 318);
  p.settle();
}

class pilot {
 public:
  pilot(Display* d, Window w) : d_(d), w_(w), pointer_(d, w, window_dx, window_dy) {}
  const pointer_driver& pointer() const { return pointer_; }
  radio_line newest() const { return newest_radio_line(d_, w_); }

  // Opens the ATC menu; how many entries it lists, 0 when it did not open.
  int open_menu()
  {
    pointer_.move(menu_x, 200);
    pointer_.key(XK_Return);
    if (!wait_until([&] { return menu_shown(d_, w_) && menu_rows(d_, w_) > 0; }, std::chrono::seconds(30))) return 0;
    return menu_rows(d_, w_);
  }
  // Picks an entry of the open menu; a row past the entries closes it.
  bool choose(int row)
  {
    pointer_.click(menu_x, 32 + 10 * row);
    return wait_until([&] { return !menu_shown(d_, w_); }, std::chrono::seconds(30));
  }

  // Asks for `e` until the speaker answers with a new line: a request on
  // a busy frequency is refused and stays in the menu, one taken leaves
  // it. `extras` are the optional entries the menu may list before `e`
  // (read back, check in), which the count of entries tells apart; -1
  // rows mean the menu does not offer `e` now.
  template <class Row>
  bool ask(Row row_of, speaker answer, const char* shot, int tries = 8, int seconds = 15)
  {
    for (int t = 0; t < tries; ++t) {
      const radio_line before = newest();
      const int row = row_of(open_menu());
      choose(row >= 0 ? row : 9);
      if (heard(before, answer, seconds)) {
        save_shot(d_, w_, shot);
        return true;
      }
      save_shot(d_, w_, (std::string(shot) + "_try_" + std::to_string(t)).c_str());
    }
    save_shot(d_, w_, (std::string(shot) + "_missing").c_str());
    return false;
  }
  // Reads back the controller's last words: the menu's first entry.
  bool read_back(const char* shot) { return ask([](int) { return 0; }, speaker::user, shot, 6, 10); }

  // Waits for a newest line from `who` that differs from `before`.
  bool heard(const radio_line& before, speaker who, int seconds)
  {
    return wait_until(
        [&] {
          const radio_line now = newest();
          return now.who == who && now.signature != before.signature;
        },
        std::chrono::seconds(seconds));
  }

 private:
  static constexpr int menu_x = 60;
  Display* d_;
  Window w_;
  pointer_driver pointer_;
};

}  // namespace atc_pilot
