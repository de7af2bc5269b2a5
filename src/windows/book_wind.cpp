/*
 * Draws the logbook as a scrolling table with totals and lets the user switch to another book.
 * Both buttons save the present book under its old path before path changes; then one reads the
 * chosen file and the other clears the entries. The table is drawn after the buttons, so it shows
 * the new book in the same frame.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "ogl/ogl_draw.h"
#include "ogl/ogl_number.h"
#include "ogl/ogl_string.h"
#include "ui/btn_mouse.h"
#include "ui/btn_opensave.h"
#include "ui/btn_push.h"
#include "ui/btn_slider.h"
#include "ui/btn_window.h"
#include "ui/wins.h"
#include "utl/number_text.h"
#include "utl/translate.h"
#include "windows/book.h"

namespace {

constexpr int logbook_file_type = 20;
constexpr int shown_rows = 52;
constexpr float row_dy = 10.0f;
constexpr int box_style = 16;
constexpr int col_text = 56, col_header = 52, col_band = 61, col_outline = 95;
// Column left edges of a row.
// Under the words of the header.
constexpr float x_date = 20.0f, x_tail = 72.0f, x_acf = 123.0f, x_dep = 325.0f, x_arr = 390.0f, x_land = 440.0f,
                x_total = 490.0f, x_night = 560.0f, x_instr = 615.0f, x_xc = 680.0f;

// The clamp keeps a damaged date from the file within two characters per part.
std::string two_digits(int v)
{
  std::string s;
  int_to_str(std::clamp(v, 0, 99), s, 2, sf_zeros, 0);
  return s;
}

void text(int col, float x, float y, const std::string& s) { OGL_string(col, x, y, s, 0.0f, charset_prop, just_left); }
void number(float x, float y, float v, int digits, int decimals)
{
  OGL_number(col_text, x, y, v, digits, decimals, charset_prop, sf_blanks, just_left);
}

}  // namespace

void book_class::book_wind()
{
  // Despite its name this is the entry shown in the top row; it lives on between frames and
  // between books.
  static int center_index = 0;
  const float top = wins.box_dy;
  BTN_fillwin(1, 24);
  BTN_subwin(0.0f, box_style, -1.0f, -1.0f, -1.0f, -1.0f, "", nullptr, nullptr);

  std::string chosen = path;
  // The file dialog opens only on a press, and a result of 0 leaves both path and the entries
  // alone.
  if (BTN_action(110.0f, top - 40.0f, 0.0f, 0, 1, UTL_translate_string("Choose Pilot Logbook"), "-") &&
      BTN_opensave(opensave_open, logbook_file_type, chosen) != 0) {
    log_io(1);
    path = chosen;
    log_io(0);
  }
  // Starts again from path, as the first dialog may have changed chosen or path itself.
  chosen = path;
  if (BTN_action(300.0f, top - 40.0f, 0.0f, 0, 1, UTL_translate_string("New Pilot Logbook"), "-") &&
      BTN_opensave(opensave_save, logbook_file_type, chosen) != 0) {
    // The flights so far stay in the file they belong to.
    log_io(1);
    path = chosen;
    // Nothing is written to the new path yet; log_clear sets writable, so the next log_io(1) can
    // create the file.
    log_clear();
  }
  text(col_text, 20.0f, top - 64.0f, path);
  // The headings are spaced by blanks inside one string, so a change to it has to be matched in
  // the x_ column constants.
  text(col_header, 20.0f, top - 80.0f,
       UTL_translate_string("DATE        TAIL#       AIRCRAFT TYPE                                         DEP              "
                            "ARR        # LAND    TOTL TIME         NIGHT   INSTRMNT    X-CNTRY"));

  const float list_top = top - 88.0f;
  const float list_bottom = list_top - shown_rows * row_dy;
  // This is -1 for a book without entries; the slider then gets 0 as its top, and the row loop
  // stops at once.
  const int last = std::min(count, book_entries - 1);
  BTN_vert_slider(0, wins.box_dx - 25.0f, list_bottom, list_top, 0, std::max(last, 0), &center_index);
  // Another book may be shorter than the one scrolled through before, so the index is pulled back
  // into range.
  center_index = std::clamp(center_index, 0, std::max(last, 0));

  OGL_line(col_header, 1.0f, 15.0f, list_top, wins.box_dx - 40.0f, list_top);
  for (int row = 0; row < shown_rows; ++row) {
    const int i = center_index + row;
    if (i > last || i < 0) break;
    const auto e = static_cast<std::size_t>(i);
    const float y = list_top - (static_cast<float>(row) + 1.0f) * row_dy;
    // Banding goes by entry and not by row, so the stripes move along with the text while
    // scrolling.
    if (i % 4 == 0) OGL_fillrect(col_band, 0.15f, 15.0f, y - 1.0f, wins.box_dx - 55.0f, row_dy);
    // A row's box runs from y - 1 to y + 9, hence the centre at y + 4 and the reach of 5.
    if (std::fabs(BTN_mouse_y() - (y + 4.0f)) <= 5.0f && BTN_mouse_x() > 15.0f && BTN_mouse_x() < wins.box_dx - 40.0f)
      OGL_framerect(col_outline, 1.0f, 15.0f, y - 1.0f, wins.box_dx - 55.0f, row_dy);
    const int d = date[e];
    // A date of 240315 splits into 24, 2403 % 100 = 3 and 15, shown as "24-03-15".
    text(col_text, x_date, y, two_digits(d / 10000) + "-" + two_digits(d / 100 % 100) + "-" + two_digits(d % 100));
    text(col_text, x_tail, y, tail[e]);
    text(col_text, x_acf, y, acf_type[e]);
    text(col_text, x_dep, y, dep[e]);
    text(col_text, x_arr, y, arr[e]);
    number(x_land, y, static_cast<float>(landings[e]), 2, 0);
    number(x_total, y, total_time[e], 3, 1);
    number(x_night, y, night_time[e], 3, 1);
    number(x_instr, y, instr_time[e], 3, 1);
    number(x_xc, y, xcountry_time[e], 3, 1);
  }
  OGL_line(col_header, 1.0f, 15.0f, list_bottom, wins.box_dx - 40.0f, list_bottom);

  int land_sum = 0;
  float sums[4] = {};
  // The totals cover the whole book, not just the rows in view.
  for (int i = 0; i <= last; ++i) {
    const auto e = static_cast<std::size_t>(i);
    land_sum += landings[e];
    sums[0] += total_time[e];
    sums[1] += night_time[e];
    sums[2] += instr_time[e];
    sums[3] += xcountry_time[e];
  }
  const float y = list_bottom - 14.0f;
  // The sums have wider fields than the rows, 4 digits against 2 and 3, so they start 20 and 10
  // units further left.
  number(x_land - 20.0f, y, static_cast<float>(land_sum), 4, 0);
  number(x_total - 10.0f, y, sums[0], 4, 1);
  number(x_night - 10.0f, y, sums[1], 4, 1);
  number(x_instr - 10.0f, y, sums[2], 4, 1);
  number(x_xc - 10.0f, y, sums[3], 4, 1);
}
