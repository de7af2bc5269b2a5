/*
 * Keeps the radio lines and draws the newest of them in a box under the top edge of the window.
 * AppendRadioText adds to the end of gLineVec, and DrawATCRadio walks the same list backwards on
 * every call, so no layout is kept between calls. The box goes down first and the text over it,
 * from the bottom row upwards, until the row budget or the list runs out.
 */
#include "atc/atc_text_window.h"

#include <GL/gl.h>

#include <cmath>

#include "ogl/gl_state.h"
#include "ogl/ogl_font.h"
#include "ogl/ogl_string.h"
#include "ui/wins.h"
#include "utl/dev_console.h"

std::vector<std::pair<std::string, int>> gLineVec;

namespace {

constexpr int box_side = 10;
constexpr int box_top_below = 50;
constexpr int box_height = 75;
constexpr int corner_radius = 8;
constexpr float fill_alpha = 0.5f, border_alpha = 0.8f;
constexpr int inner_margin = 5;
constexpr int row_pitch = 12;
// Whole rows only: (75 - 2 * 5) / 12 = 65 / 12 gives 5.
constexpr int rows_shown = (box_height - 2 * inner_margin) / row_pitch;
constexpr float text_x = 15.0f;
constexpr int wrap_margin = 30;
constexpr float no_clip = 9999.0f;
constexpr int arc_steps = 30;  // per quarter circle, 3 degrees each

// The four corners, each its edge point then its arc, top-left first.
void corners(int l, int b, int r, int t, int radius)
{
  const float rad = static_cast<float>(radius);
  const float cx[4] = {static_cast<float>(l + radius), static_cast<float>(r - radius),
                       static_cast<float>(r - radius), static_cast<float>(l + radius)};
  const float cy[4] = {static_cast<float>(t - radius), static_cast<float>(t - radius),
                       static_cast<float>(b + radius), static_cast<float>(b + radius)};
  const int ex[4] = {l, r - radius, r, l + radius};
  const int ey[4] = {t - radius, t, b + radius, b};
  for (int k = 0; k < 4; ++k) {
    glVertex2i(ex[k], ey[k]);
    for (int s = 0; s <= arc_steps; ++s) {
      // Each arc turns clockwise through 90 degrees: k = 0 runs from 180 to 90, k = 1 from 90 to
      // 0. The points thus follow the outline in one direction, as both the fan and the line loop
      // need.
      const float deg = 180.0f - 90.0f * static_cast<float>(k) - 3.0f * static_cast<float>(s);
      const float a = deg * static_cast<float>(M_PI) / 180.0f;
      glVertex2f(cx[k] + rad * std::cos(a), cy[k] + rad * std::sin(a));
    }
  }
}

}  // namespace

void AppendRadioText(const std::string& text, int colour)
{
  // Dropping before adding keeps the list at no more than 500 entries.
  if (gLineVec.size() >= atc_radio_history) gLineVec.erase(gLineVec.begin());
  gLineVec.emplace_back(text, colour);
}

void RoundedRect(int l, int b, int r, int t, int radius)
{
  glBegin(GL_TRIANGLE_FAN);
  glVertex2i(l + (r - l) / 2, t - (t - b) / 2);
  corners(l, b, r, t, radius);
  // A fan does not close itself, so the first edge point is repeated; without it a wedge at the
  // left side stays open.
  glVertex2i(l, t - radius);
  glEnd();
}

void RoundedRectBorder(int l, int b, int r, int t, int radius)
{
  glBegin(GL_LINE_LOOP);
  corners(l, b, r, t, radius);
  glEnd();
}

void DrawATCRadio()
{
  const int right = static_cast<int>(wins.draw_dx) - box_side;
  const int top = static_cast<int>(wins.draw_dy) - box_top_below;
  const int bottom = top - box_height;
  OGL_setstate(1, 0, 1, 3, 1, 1);
  glColor4f(0.0f, 0.0f, 0.0f, fill_alpha);
  RoundedRect(box_side, bottom, right, top, corner_radius);
  glColor4f(0.0f, 0.0f, 0.0f, border_alpha);
  RoundedRectBorder(box_side, bottom, right, top, corner_radius);

  const float wrap = std::trunc(static_cast<float>(wins.draw_dx - wrap_margin));
  int budget = rows_shown;
  float y = static_cast<float>(bottom + inner_margin);
  for (auto e = gLineVec.rbegin(); budget > 0 && e != gLineVec.rend(); ++e) {
    // Pays for the message's last row; its other rows are charged below. With 2 rows left, a
    // message of 3 rows shows only its last two.
    --budget;
    std::vector<std::string> rows;
    WordWrapLine(wrap, e->first, rows);
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
      if (row != rows.rbegin()) {
        if (budget == 0) break;
        --budget;
      }
      OGL_string(e->second, text_x, y, *row, no_clip, charset_prop, just_left);
      y += row_pitch;
    }
  }
}
