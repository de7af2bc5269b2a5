/*
 * Splits a widget's label string into its parts and draws a label text on one or two lines.
 * Widgets call BTN_expand_label first and pass a resulting part to BTN_util_draw_label, which does
 * not look for separators itself. Neither function keeps state between calls.
 */
#include "ui/btn_label.h"

#include <cstdlib>

#include "ogl/ogl_string.h"

namespace {

constexpr int col_label = 52;
constexpr int col_label_focused = 95;
constexpr std::size_t wrap_threshold = 12;
// A single line sits at y - 1. With the lift, two lines sit at y + 4 and y - 6, ten units apart
// and evenly around that same height.
constexpr float line_one_drop = 1.0f;
constexpr float line_two_drop = 11.0f;
constexpr float two_line_lift = 5.0f;

// One pass over neighbouring pairs: drops the space before (or after) sep.
void drop_spaces(std::string& s, char sep, bool before)
{
  // The index moves on after an erase, so one space goes per separator and side: "A  |B" becomes
  // "A |B".
  for (std::size_t i = 1; i < s.size(); ++i) {
    if (before && s[i - 1] == ' ' && s[i] == sep)
      s.erase(i - 1, 1);
    else if (!before && s[i - 1] == sep && s[i] == ' ')
      s.erase(i, 1);
  }
}

just_t to_just(int justification)
{
  if (justification == label_centre) return just_center;
  return justification == label_right ? just_right : just_left;
}

}  // namespace

void BTN_expand_label(std::string label, std::string& left, std::string& right, std::string& help)
{
  if (label.size() > 1) {
    drop_spaces(label, '|', true);
    drop_spaces(label, '|', false);
    drop_spaces(label, '{', true);
    drop_spaces(label, '{', false);
  }
  const std::size_t bar = label.rfind('|');
  const std::size_t brace = label.rfind('{');
  // "Gear | up {Lowers it" splits into left "Gear", right "up" and help "Lowers it".
  const std::size_t q = brace == std::string::npos ? label.size() : brace;
  help = brace == std::string::npos ? std::string() : label.substr(brace + 1);
  if (bar == std::string::npos) {
    left = label.substr(0, q);
    right.clear();
    return;
  }
  left = label.substr(0, bar);
  // A brace before the bar belongs to the left text, not to the help.
  const std::size_t right_end = q > bar ? q : label.size();
  right = label.substr(bar + 1, right_end - bar - 1);
}

void BTN_util_draw_label(float x, float y, int justification, const std::string& text, int focused)
{
  if (text.empty()) return;
  const int col = focused ? col_label_focused : col_label;
  const just_t just = to_just(justification);
  const bool no_wrap = text[0] == '-';
  const std::string shown = no_wrap ? text.substr(1) : text;
  const long L = static_cast<long>(text.size());
  if (!no_wrap && justification != label_centre && text.size() > wrap_threshold) {
    const long half = L / 2;
    long choice = -1;
    for (long i = 0; i < L; ++i) {
      const char c = text[static_cast<std::size_t>(i)];
      if (c != ' ' && c != '-' && c != '/') continue;
      // In "LANDING GEAR UP" half is 7 and the spaces are at 7 and 12; the first wins, giving
      // "LANDING" over "GEAR UP". The starting choice of -1 stands for position 0, so a separator
      // there is not taken.
      if (std::labs(i - half) < std::labs((choice + 1) - half)) choice = i;
    }
    if (choice >= 0) {
      // A space at the break is dropped, but "-" or "/" stays at the end of the first line.
      const long end1 = text[static_cast<std::size_t>(choice)] == ' ' ? choice : choice + 1;
      const long start2 = choice + 1;
      // A break that would leave fewer than two characters for the second line is refused, and the
      // text is drawn on one line.
      if (end1 >= 1 && end1 <= L - 2 && start2 >= 1 && start2 <= L - 2) {
        OGL_string(col, x, y - line_one_drop + two_line_lift, text.substr(0, static_cast<std::size_t>(end1)), 0.0f,
                   charset_prop, just);
        OGL_string(col, x, y - line_two_drop + two_line_lift, text.substr(static_cast<std::size_t>(start2)), 0.0f,
                   charset_prop, just);
        return;
      }
    }
  }
  OGL_string(col, x, y - line_one_drop, shown, 0.0f, charset_prop, just);
}
