/*
 * Shows a modal window in which the user picks a paint scheme for vehicle 0. BTN_select_livery
 * gathers the liveries once, opens the window and then draws it and runs a frame in turn until
 * another window is current. The choice goes straight into the vehicle's acf_livery_req, so
 * nothing is handed back at the end.
 */
#include "ui/btn_livery.h"

#include "ogl/ogl_back_tex.h"
#include "ogl/ogl_string.h"
#include "shell/modal_frame.h"
#include "shell/shell_globals.h"
#include "ui/btn_push.h"
#include "ui/btn_window.h"
#include "ui/wins.h"
#include "utl/translate.h"
#include "veh/veh.h"

namespace {

constexpr int livery_window = 992;
constexpr int col_help = 52;
constexpr float text_line_h = 10.0f;
constexpr float help_wrap = 400.0f, help_top_gap = 62.0f, help_gap = 11.0f;
constexpr float first_x = 30.0f, top_y = 610.0f, row_dy = 20.0f, lowest_y = 20.0f, column_dx = 175.0f;

const char* const help_first =
    "Several liveries give one aircraft several paint schemes. To see how, look at the example aircraft "
    "with several liveries that the instructions describe.";
const char* const help_second =
    "If you always like to fly with the same livery, then simply select that livery and save the plane in "
    "Hullwright... then that livery will always be the default livery in Zarvex!";

void draw_livery_window(veh_class& v, int count)
{
  OGL_plot_back_col();
  BTN_fillwin(1, 24);
  BTN_subwin(0, 16, -1, -1, -1, -1, UTL_translate_string("CUSTOM LIVERY"), nullptr, nullptr);
  const float mid = wins.box_dx * 0.5f;
  const float next = OGL_string(col_help, mid, wins.box_dy - help_top_gap, UTL_translate_string(help_first),
                                help_wrap, charset_prop, just_center);
  // next is one 10-unit line below the first text's last line.
  OGL_string(col_help, mid, next + text_line_h - help_gap, UTL_translate_string(help_second), help_wrap, charset_prop,
             just_center);

  float x = first_x, y = top_y;
  // Runs to count inclusive because entry 0 is the default paint; entry i uses file name i - 1.
  for (int i = 0; i <= count; ++i) {
    // The bar puts the text on the right, and the "-" after it keeps a long name on one line
    // without being drawn.
    const std::string label = i == 0 ? UTL_translate_string("|-default paint")
                                     : UTL_translate_string("|-: ") + v.livery_file_names[i - 1];
    BTN_is_int(x, y, &v.acf_livery_req, i, label);
    y -= row_dy;
    // Rows go from 610 down to 30, so a column holds 30 entries and entry 30 starts the next one
    // at x = 205.
    if (y < lowest_y) {
      x += column_dx;
      y = top_y;
    }
  }
}

}  // namespace

void BTN_select_livery()
{
  veh_class& v = veh.at(0);
  const int count = v.grab_liveries();
  // The window must be opened before the loop, whose condition tests for it.
  wins.start_win(livery_window);
  while (wins.cur_win == livery_window) {
    draw_livery_window(v, count);
    MACIBM_modal_frame();
  }
}
