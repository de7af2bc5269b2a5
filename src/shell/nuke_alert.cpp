/*
 * Asks the save-changes question in a modal loop: each pass draws the window and its buttons, then
 * runs one program frame through MACIBM_modal_frame. A hit returns to window 0 and gives the
 * answer. If something else changes the current window during a frame, the loop ends and the
 * answer is cancel, which a caller can therefore receive even with can_cancel at 0.
 */
#include <string>

#include "ogl/ogl_back_tex.h"
#include "ogl/ogl_font.h"
#include "ogl/ogl_string.h"
#include "ogl/ogl_text_measure.h"
#include "ogl/ogl_viewport.h"
#include "shell/alerts.h"
#include "shell/modal_frame.h"
#include "shell/shell_globals.h"
#include "ui/btn_push.h"
#include "ui/btn_window.h"
#include "ui/wins.h"
#include "utl/translate.h"

namespace {

constexpr int save_win = 995;
constexpr int col_text = 52;
constexpr float margin = 20.0f;
enum nuke_answer { nuke_save = 1, nuke_dont_save = 2, nuke_cancel = 3 };

// A push button whose left edge is at x (or right edge, with from_right).
bool edge_button(float x, float y, const std::string& label, bool from_right)
{
  // Half the label's width turns the edge into a centre: a 60-unit label with its left edge at 20
  // is passed as 50.
  const float half = OGL_measure_string(label) * 0.5f;
  return BTN_action(from_right ? x - half : x + half, y, 0.0f, 0, 1, label, "-") != 0;
}

}  // namespace

int MACIBM_nuke_alert(std::string what, int can_cancel)
{
  wins.start_win(save_win);
  while (wins.cur_win == save_win) {
    const float w = wins.box_dx, h = wins.box_dy;
    const std::string message =
        UTL_translate_string("Save changes to ") + what + " " + UTL_translate_string("first?");
    OGL_viewport(2, 0, 0, 0, 0, 0, 0, -1, 0, 0, 1, 1, 0, 1);
    OGL_plot_back_col();
    BTN_fillwin(1, 24);
    OGL_string(col_text, margin, h - 40.0f, message, w - 2.0f * margin, charset_prop, just_left);

    if (edge_button(margin, 60.0f, UTL_translate_string("Save"), false)) {
      wins.start_win(0);
      return nuke_save;
    }
    if (edge_button(margin, 25.0f, UTL_translate_string("Don't Save"), false)) {
      wins.start_win(0);
      return nuke_dont_save;
    }
    // With can_cancel at 0 the button is not drawn and Escape is ignored.
    if (can_cancel && (edge_button(w - margin, 25.0f, UTL_translate_string("Cancel"), true) || escape_hit)) {
      wins.start_win(0);
      return nuke_cancel;
    }
    MACIBM_modal_frame();
  }
  return nuke_cancel;
}
