/*
 * Draws the loading screen from inside long operations: MACIBM_show_init turns the progress into a
 * bar fraction, draws the frame and presents it. The one value kept between calls is counter_now,
 * which moves the bar when the caller has no figure. Calls made while plot_init_lights is 0 return
 * before counting, so they do not advance it.
 */
#include "shell/show_init.h"

#include <algorithm>

#include "ogl/ogl_back_tex.h"
#include "ogl/ogl_draw_origin.h"
#include "ogl/ogl_font.h"
#include "ogl/ogl_string.h"
#include "ogl/ogl_viewport.h"
#include "shell/shared_constants.h"
#include "shell/shell_globals.h"
#include "ui/btn_frame.h"
#include "ui/wins.h"

int counter_now = 0;

namespace {

constexpr int start_up_win = -1;
constexpr float min_fraction = 0.02f;
constexpr float counted_steps = 100.0f;

constexpr int panel_style = 18;
constexpr float panel_x = 10.0f;
constexpr float panel_y = 31.0f;
constexpr float panel_w = 460.0f;
constexpr float panel_h = 200.0f;

constexpr int text_col = 73;
constexpr int version_col = 61;
constexpr float text_x = 22.0f;
constexpr float version_y = 210.0f;
constexpr float progress_y = 60.0f;
constexpr float text_wrap = 440.0f;

constexpr int track_style = 4;
constexpr int fill_style = 5;
constexpr int bar_col = 61;
constexpr float bar_left = 8.0f;
constexpr float bar_w = 1008.0f;
constexpr float bar_y = 15.0f;

}  // namespace

float MACIBM_init_fraction(const float* progress)
{
  float f = 0.0f;
  // The counter is read before it is raised: the first such call gives 0/100, lifted to 0.02
  // below, the fourth gives 0.03, and from the 101st on the bar stays full.
  if (progress == nullptr)
    f = static_cast<float>(counter_now++) / counted_steps;
  else
    f = *progress;
  return std::clamp(f, min_fraction, 1.0f);
}

void MACIBM_draw_init(const std::string& text, float fraction)
{
  // Positions are from the window's lower left, whatever window set the
  // drawing origin.
  float ox = 0.0f;
  float oy = 0.0f;
  OGL_draw_origin(ox, oy);
  const float l = wins.x_center_off - ox;
  const float b = -oy;

  if (wins.cur_win == start_up_win)
    OGL_plot_back_tex(0);
  else
    OGL_plot_back_col();
  BTN_frame2(panel_style, l + panel_x, b + panel_y, panel_w, panel_h, "", 1.0f);
  OGL_string(version_col, l + text_x, b + version_y, version_string, text_wrap, charset_prop, just_left);
  // The track goes first so the fill lies over it. Both x values are centres, so the fill's centre
  // shifts with its width to hold the left edge: at 0.5 it is 504 wide around 260, from 8 to 512.
  BTN_frame1(track_style, l + bar_left + bar_w * 0.5f, b + bar_y, bar_w, bar_col);
  BTN_frame1(fill_style, l + bar_left + bar_w * 0.5f * fraction, b + bar_y, bar_w * fraction, bar_col);
  OGL_string(text_col, l + text_x, b + progress_y, text, text_wrap, charset_prop, just_left);
}

void MACIBM_show_init(const std::string& text, const float* progress)
{
  if (plot_init_lights == 0) return;
  const float f = MACIBM_init_fraction(progress);
  MACIBM_draw_init(text, f);
  OGL_sbuff();
}
