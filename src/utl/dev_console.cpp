#include "utl/dev_console.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "cmnd/cmnd.h"
#include "input/key_cmnd_binding.h"
#include "ogl/gl_state.h"
#include "ogl/ogl_font.h"
#include "ogl/ogl_string.h"
#include "ogl/ogl_text_measure.h"
#include "ogl/utf8_walk.h"
#include "ui/wins.h"
#include "utl/critical_section.h"
#include "utl/debug_log.h"
#include "world/colr.h"

bool gShowDevCon = false;
int32_t scrollPos = 0;

namespace {

constexpr int vkey_page_up = 0x21;
constexpr int vkey_page_down = 0x22;
constexpr int vkey_end = 0x23;
constexpr int vkey_home = 0x24;
constexpr int flag_press = 8;

constexpr int col_info = 67;
constexpr int col_debug = 68;
constexpr int col_error = 69;
constexpr int col_warning = 70;

// Layout, in window pixels with the origin at the lower left.
constexpr int box_left = 10;
constexpr int box_right_inset = 10;
constexpr int box_bottom = 50;
constexpr int corner_radius = 8;
constexpr int corner_step_deg = 3;
constexpr float fill_alpha = 0.5f;
constexpr float frame_alpha = 0.8f;
constexpr int text_x = 15;
constexpr int text_y = 55;
constexpr int row_height = 12;
constexpr int text_margin = 5;
constexpr int wrap_inset = 30;
constexpr float no_width_limit = 9999.0f;
constexpr const char* scroll_marker = "^^^^^^^";

constexpr float deg_to_rad = 0.017453292519943295f;

// Slot of each priority, in the order of zarvex_log_priority_text.
constexpr int priority_col[4] = {col_debug, col_info, col_warning, col_error};

// The table's other owners leave these slots alone; setting them at each
// draw keeps them right after the table is reset.
void set_console_colours()
{
  colr.col_assign(col_info, 0.8f, 0.8f, 0.8f);
  colr.col_assign(col_debug, 0.0f, 1.0f, 0.0f);
  colr.col_assign(col_error, 1.0f, 0.2f, 0.2f);
  colr.col_assign(col_warning, 1.0f, 1.0f, 0.2f);
}

struct point {
  float x, y;
};

// A quarter circle about (cx, cy) from from_deg to to_deg, both ends
// included, one point every 3 degrees.
void add_corner(std::vector<point>& out, float cx, float cy, int from_deg, int to_deg)
{
  const int step = to_deg < from_deg ? -corner_step_deg : corner_step_deg;
  for (int a = from_deg;; a += step) {
    const float r = static_cast<float>(a) * deg_to_rad;
    out.push_back({cx + corner_radius * std::cos(r), cy + corner_radius * std::sin(r)});
    if (a == to_deg) break;
  }
}

// Clockwise from the upper end of the left edge; the straight edges join
// the corners' tangent points.
std::vector<point> rounded_outline(int right, int top)
{
  const auto l = static_cast<float>(box_left), b = static_cast<float>(box_bottom);
  const auto r = static_cast<float>(right), t = static_cast<float>(top);
  const auto k = static_cast<float>(corner_radius);
  std::vector<point> out;
  out.push_back({l, t - k});
  add_corner(out, l + k, t - k, 180, 90);
  out.push_back({r - k, t});
  add_corner(out, r - k, t - k, 90, 0);
  out.push_back({r, b + k});
  add_corner(out, r - k, b + k, 0, -90);
  out.push_back({l + k, b});
  add_corner(out, l + k, b + k, -90, -180);
  return out;
}

void draw_box(int right, int top)
{
  const std::vector<point> outline = rounded_outline(right, top);
  const int cx = (right - box_left) / 2 + box_left;
  const int cy = top - (top - box_bottom) / 2;

  glColor4f(0.0f, 0.0f, 0.0f, fill_alpha);
  glBegin(GL_TRIANGLE_FAN);
  glVertex2f(static_cast<float>(cx), static_cast<float>(cy));
  for (const point& p : outline) glVertex2f(p.x, p.y);
  glVertex2f(outline.front().x, outline.front().y);
  glEnd();

  glColor4f(0.0f, 0.0f, 0.0f, frame_alpha);
  glBegin(GL_LINE_LOOP);
  for (const point& p : outline) glVertex2f(p.x, p.y);
  glEnd();
}

// The slot of a line's priority prefix, or keep when it has none.
int line_colour(const std::string& line, int keep)
{
  for (int p = 0; p < 4; ++p)
    if (line.compare(0, std::strlen(zarvex_log_priority_text[p]), zarvex_log_priority_text[p]) == 0)
      return priority_col[p];
  return keep;
}

bool is_toggle_key(int vkey)
{
  const int32_t cmd = cmnd.get_cmnd_by_name(dev_console_cmnd_path);
  if (cmd == 0) return false;
  const int bound = KEY_vkey_for_cmnd(cmd);
  return bound != 0 && bound == vkey;
}

}  // namespace

bool DebugConsoleHandleKey(int vkey, int flags)
{
  if (is_toggle_key(vkey)) return false;

  UTL_critical_section_guard guard(&gDebugLogLock);
  if (!(flags & flag_press)) return false;
  const auto n = static_cast<int32_t>(gVecDebugLog.size());
  switch (vkey) {
    case vkey_page_up:
      scrollPos = std::min(scrollPos + 1, n);
      return true;
    case vkey_page_down:
      scrollPos = std::max(scrollPos - 1, 0);
      return true;
    case vkey_end:
      scrollPos = 0;
      return true;
    case vkey_home:
      // Past the oldest line: only the marker remains in view.
      scrollPos = n;
      return true;
    default:
      return false;
  }
}

void DrawDebugConsole()
{
  UTL_critical_section_guard guard(&gDebugLogLock);
  set_console_colours();

  const auto w = static_cast<float>(wins.draw_dx);
  const float half = static_cast<float>(wins.draw_dy) * 0.5f;

  OGL_setstate(1, 0, 1, 3, 1, 1);
  draw_box(static_cast<int>(w - box_right_inset), static_cast<int>(half));

  int rows_left = static_cast<int>(((half - box_bottom) - text_margin - text_margin) / row_height);
  const auto wrap_width = static_cast<float>(static_cast<int>(w - wrap_inset));

  int y = text_y;
  if (scrollPos > 0) {
    --rows_left;
    OGL_string(col_warning, text_x, static_cast<float>(text_y), scroll_marker, no_width_limit, charset_prop, just_left);
    y = text_y + row_height;
  }

  const auto n = static_cast<int64_t>(gVecDebugLog.size());
  // A first line without a priority prefix is drawn as info.
  int col = col_info;
  std::vector<std::string> pieces;
  std::vector<std::string> rows;
  for (int64_t i = n - scrollPos - 1; rows_left > 0 && i >= 0 && i < n; --i) {
    const std::string& line = gVecDebugLog[static_cast<size_t>(i)];
    col = line_colour(line, col);
    SplitLineWhereNecessary(line, pieces);
    rows.clear();
    for (const std::string& piece : pieces) WordWrapLine(wrap_width, piece, rows);
    for (auto r = rows.rbegin(); r != rows.rend() && rows_left > 0; ++r, --rows_left) {
      OGL_string(col, text_x, static_cast<float>(y), *r, no_width_limit, charset_prop, just_left);
      y += row_height;
    }
  }
}

void SplitLineWhereNecessary(const std::string& text, std::vector<std::string>& out)
{
  out.clear();
  size_t start = 0;
  while (start < text.size()) {
    const size_t lf = text.find('\n', start);
    const size_t stop = lf == std::string::npos ? text.size() : lf;
    if (stop > start) out.push_back(text.substr(start, stop - start));
    start = stop + 1;
  }
}

void WordWrapLine(float width, const std::string& text, std::vector<std::string>& out)
{
  const auto* const begin = reinterpret_cast<const unsigned char*>(text.data());
  const auto* const end = begin + text.size();
  const unsigned char* p = begin;
  while (p < end) {
    const unsigned char* fit = OGL_fit_forward(p, end, width);
    if (fit == end) {
      out.emplace_back(reinterpret_cast<const char*>(p), static_cast<size_t>(end - p));
      return;
    }
    // The last blank at most one past the fitting part.
    const unsigned char* blank = nullptr;
    for (const unsigned char* q = fit + 1; q > p && blank == nullptr; --q)
      if (q[-1] == ' ') blank = q - 1;
    if (blank != nullptr) {
      out.emplace_back(reinterpret_cast<const char*>(p), static_cast<size_t>(blank - p));
      p = blank + 1;
      continue;
    }
    // The last fitting character makes room for the hyphen; a row always
    // takes at least one character, however narrow the width.
    const unsigned char* cut = fit > p ? UTF8_prev(fit, p) : p;
    if (cut == p) {
      cut = UTF8_next(p, begin, end);
      out.emplace_back(reinterpret_cast<const char*>(p), static_cast<size_t>(cut - p));
    } else {
      out.emplace_back(std::string(reinterpret_cast<const char*>(p), static_cast<size_t>(cut - p)) + "-");
    }
    p = cut;
  }
}

int32_t DebugConsoleRegisterCommand()
{
  return cmnd.find_or_add(dev_console_cmnd_path, "Toggle dev console.");
}

void DebugConsoleToggle() { gShowDevCon = !gShowDevCon; }
