/*
 * Shows an alert as a window with a loop of its own, after a separate reset that clears whatever
 * GL state the interrupted code left. Each pass draws the text or the language list, then checks
 * the button and keys. A fatal alert returns with the box still current, since its caller ends the
 * process; the other kinds go back to the given window.
 */
#include "shell/alert_box.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <vector>

#include "ogl/gl_ext.h"
#include "ogl/ogl_back_tex.h"
#include "ogl/ogl_string.h"
#include "ogl/ogl_viewport.h"
#include "shell/alerts.h"
#include "shell/event_proc.h"
#include "shell/modal_frame.h"
#include "shell/shell_globals.h"
#include "ui/btn_push.h"
#include "ui/btn_window.h"
#include "ui/wins.h"
#include "utl/translate.h"
#include "utl/translate_lang.h"

namespace {

constexpr int col_text = 52;
// glGetError hands back one recorded error per call; a fixed count cannot hang if errors keep
// coming.
constexpr int gl_error_drain = 30;
constexpr float line_y[4] = {215.0f, 175.0f, 135.0f, 95.0f};
constexpr float location_y = 55.0f;
constexpr float button_y = 18.0f;

// The box's content and button; returns whether the button was clicked.
bool draw_alert(const std::string (&lines)[4], const std::string& location, int kind)
{
  const float w = wins.box_dx;
  OGL_viewport(2, 0, 0, 0, 0, 0, 0, -1, 0, 0, 1, 1, 0, 1);
  OGL_plot_back_col();
  BTN_fillwin(1, 24);
  BTN_subwin(0, 16, -1, 35, -1, -1, "", &wx, &wy);

  std::string label;
  if (kind == t_lang) {
    std::vector<int> langs;
    UTL_lang_get_languages(langs);
    // One row per language, 20 units apart downwards from 180: the third is at 140.
    for (std::size_t i = 0; i < langs.size(); ++i)
      BTN_is_int(w * 0.5f - 25.0f, 180.0f - 20.0f * static_cast<float>(i), &mnw.language, langs[i],
                 UTL_lang_get_button(langs[i]));
    wins.title = "Language/";
    label = "Accept";
  } else {
    for (int i = 0; i < 4; ++i)
      OGL_string(col_text, w * 0.5f, line_y[i], UTL_translate_string(lines[i]), w * 0.9f, charset_prop,
                 just_center);
    if (kind == t_exit || kind == t_crash)
      OGL_string(col_text, w * 0.5f, location_y, location, w * 0.9f, charset_prop, just_center);
    label = UTL_translate_string("Understood");
  }
  return BTN_action(w * 0.5f, button_y, 0.0f, 0, 1, label, "-") != 0;
}

}  // namespace

void MACIBM_alert_reset_gl()
{
  // glEnd goes first because glEndList is not allowed inside a glBegin block. With nothing open
  // both only record errors, which the loop below clears.
  glEnd();
  glEndList();
  for (int i = 0; i < gl_error_drain; ++i) glGetError();
  if (glExt.glsl_avail && glExt.glUseProgramObjectARB) glExt.glUseProgramObjectARB(0);
  if (glExt.framebuf_avail && glExt.glBindFramebufferEXT) glExt.glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_SCISSOR_TEST);
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
}

void MACIBM_alert_box(int back_window, const std::string (&lines)[4], const std::string& location, int kind)
{
  const float saved_x = mnw.mouse_x, saved_y = mnw.mouse_y;
  wins.start_win(alert_box_window);
  while (wins.cur_win == alert_box_window) {
    const bool clicked = draw_alert(lines, location, kind);
    // Escape does not dismiss the language choice, which has to be accepted.
    if (clicked || return_hit || (kind != t_lang && escape_hit)) {
      // Cleared so that the next window does not take the same key press as its own.
      return_hit = 0;
      escape_hit = 0;
      if (kind == t_exit || kind == t_crash) return;
      wins.start_win(back_window);
      mnw.mouse_x = saved_x;
      mnw.mouse_y = saved_y;
    }
    if (wins.cur_win == alert_box_window) MACIBM_modal_frame();
  }
}
