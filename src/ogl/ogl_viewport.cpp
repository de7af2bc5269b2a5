/*
 * Works out how many pixels an interface point takes, stores the window's size in points in wins,
 * and turns that into OpenGL viewports and projections. The simulator's path picks a scale from
 * the window and the cockpit panel, the editors' path fixes it at 1, and both end in
 * OGL_set_pix_layout. OGL_viewport and OGL_screensize later read the stored scale, so a layout
 * must be set before they are used with points. The frame's end swaps the buffers and sets the
 * current colour.
 */
#include "ogl/ogl_viewport.h"

#include <GL/gl.h>
#include <GL/glx.h>

#include <algorithm>
#include <limits>

#include "hardware/hard.h"
#include "ogl/ogl_camera.h"
#include "shell/cons.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "ui/wins.h"
#include "views/zoom.h"
#include "world/colr.h"

namespace {

constexpr float layout_dx = 1024.0f;  // the windows' fixed layout, points
constexpr float layout_dy = 768.0f;
constexpr float min_fit_dy = 512.0f;
constexpr int triple_head_screens = 3;
constexpr int panel_3d_array = 9;  // the 3-D cockpit's panel counts as array 0 for the scale

}  // namespace

// Takes the smaller of what the window allows and what the panel needs. At 2560 x 1440 the window
// allows min(2.5, 2.81) = 2.5; a 1280 x 1024 panel needs max(2.0, 1.41) = 2.0, so the scale is
// 2.0.
float OGL_sim_ui_scale(int width, int height, int triple_head, int panel_dx, int panel_dy)
{
  const float w = static_cast<float>(width);
  const float h = static_cast<float>(height);
  float fit_w = w / layout_dx;
  if (triple_head) {
    const float w3 = w / triple_head_screens;
    // Three screens 3840 across give 1280 each, so 1.25; a third of 1024 or less counts as 1.0.
    // Height can still bring the result lower.
    fit_w = w3 > layout_dx ? w3 / layout_dx : 1.0f;
  }
  const float fit = std::min(fit_w, h / min_fit_dy);
  // A side without a panel image sets no limit.
  constexpr float no_limit = std::numeric_limits<float>::infinity();
  const float need_w = panel_dx > 0 ? w / static_cast<float>(panel_dx) : no_limit;
  const float need_h = panel_dy > 0 ? h / static_cast<float>(panel_dy) : no_limit;
  // The larger ratio is the scale at which the panel covers the window both ways. The 1.0 keeps a
  // panel bigger than the window from pulling the scale below 1.
  const float need = std::max({need_w, need_h, 1.0f});
  return std::min(fit, need);
}

// Divides by applied, which must not be 0. A window 2560 wide at scale 2 is 1280 points, so the
// 1024-point layout is inset by 128; with no window open and a panel 1280 wide the inset is 0.
ogl_pix_layout OGL_pix_layout_for(float applied, int panel_dx, int draw_dx, int draw_dy, int cur_win)
{
  ogl_pix_layout l{};
  l.scale = applied;
  l.width = static_cast<float>(draw_dx) / applied;
  l.height = static_cast<float>(draw_dy) / applied;
  l.x_center_off = cur_win == -1 ? 0.0f : std::max((l.width - layout_dx) * 0.5f, 0.0f);
  if (cur_win == 0) {
    const float area = std::max(layout_dx, static_cast<float>(panel_dx));
    l.x_center_off = std::max((l.width - area) * 0.5f, 0.0f);
  }
  return l;
}

void OGL_set_pix_layout(float computed, float applied, int panel_dx)
{
  const ogl_pix_layout l = OGL_pix_layout_for(applied, panel_dx, wins.draw_dx, wins.draw_dy, wins.cur_win);
  wins.ui_scale_computed = computed;
  wins.ui_scale = applied;
  wins.log_l = 0.0f;
  wins.log_b = 0.0f;
  wins.log_r = l.width;
  wins.log_t = l.height;
  wins.y_above_768 = std::max(wins.log_t - layout_dy, 0.0f);
  wins.x_center_off = l.x_center_off;
  wins.pix_center_x = static_cast<float>(wins.draw_dx) * 0.5f;
  wins.fixed_384 = 384.0f;
  // Comes last because the whole-window projection is built from the edges just stored. The zeros
  // are placeholders that OGL_viewport replaces.
  if (wins.cur_win >= 0) OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f, 0, 1);
}

namespace {

struct sim_scales {
  float computed;
  int panel_dx;
};

sim_scales sim_scale_now()
{
  const int in_use = zoom.return_cockpit_array();
  // Only the scale borrows array 0's panel size; the panel_dx returned for centring is still that
  // of the array in use.
  const int for_scale = in_use == panel_3d_array ? 0 : in_use;
  return {OGL_sim_ui_scale(wins.draw_dx, wins.draw_dy, hard.eq_matrox_TH, mnw.cockpit_dx[for_scale],
                           mnw.cockpit_dy[for_scale]),
          mnw.cockpit_dx[in_use]};
}

}  // namespace

void OGL_pix_specs_sim(int apply)
{
  const sim_scales s = sim_scale_now();
  OGL_set_pix_layout(s.computed, apply ? s.computed : 1.0f, s.panel_dx);
}

ogl_pix_layout OGL_sim_pix_layout(int apply)
{
  const sim_scales s = sim_scale_now();
  return OGL_pix_layout_for(apply ? s.computed : 1.0f, s.panel_dx, wins.draw_dx, wins.draw_dy, wins.cur_win);
}

void OGL_pix_specs_editor() { OGL_set_pix_layout(1.0f, 1.0f, 0); }

void OGL_viewport(int kind, float left, float vp_left, float bottom, float vp_bottom, float right,
                  float vp_right, float near, float top, float vp_top, float far, float divisor, int aspect,
                  int whole_window)
{
  if (kind == 2 && whole_window) {
    left = wins.log_l;
    right = wins.log_r;
    bottom = wins.log_b;
    top = wins.log_t;
    near = -1.0f;
    far = 1.0f;
    vp_left = 0.0f;
    vp_bottom = 0.0f;
    vp_right = static_cast<float>(wins.draw_dx);
    vp_top = static_cast<float>(wins.draw_dy);
  } else if (kind == 3) {
    // The edges are given at distance 1, but a frustum takes them on the near plane, so they grow
    // in proportion to near.
    left *= near;
    right *= near;
    bottom *= near;
    top *= near;
    vp_left *= wins.ui_scale;
    vp_bottom *= wins.ui_scale;
    vp_right *= wins.ui_scale;
    vp_top *= wins.ui_scale;
  }
  const float vp_dx = vp_right - vp_left;
  const float vp_dy = vp_top - vp_bottom;
  if (aspect) {
    // With a viewport of 1600 x 900, edges of -0.5 and 0.5 become -0.28125 and 0.28125, which
    // keeps shapes undistorted. The viewport's width must not be 0.
    bottom *= vp_dy / vp_dx;
    top *= vp_dy / vp_dx;
  }

  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  if (kind == 2)
    xcam.SetupOrtho(left / divisor, right / divisor, bottom / divisor, top / divisor, near, far);
  else if (kind == 3)
    xcam.SetupFrustum(left / divisor, right / divisor, bottom / divisor, top / divisor, near, far);
  glViewport(static_cast<GLint>(vp_left), static_cast<GLint>(vp_bottom), static_cast<GLsizei>(vp_dx),
             static_cast<GLsizei>(vp_dy));

  xcam.Identity();
  // Both of the camera's matrices are loaded, so OpenGL agrees with xcam and the stale flag can be
  // cleared. Modelview is left as the current matrix mode.
  glLoadMatrixf(xcam.projection);
  glMatrixMode(GL_MODELVIEW);
  glLoadMatrixf(xcam.modelview);
  xcam.modelview_stale = false;
}

void OGL_screensize(int kind, float left, float bottom, float right, float top)
{
  if (kind == 2) {
    glViewport(0, 0, wins.draw_dx, wins.draw_dy);
    return;
  }
  if (kind == 3) {
    left *= wins.ui_scale;
    bottom *= wins.ui_scale;
    right *= wins.ui_scale;
    top *= wins.ui_scale;
  }
  glViewport(static_cast<GLint>(left), static_cast<GLint>(bottom), static_cast<GLsizei>(right - left),
             static_cast<GLsizei>(top - bottom));
}

void OGL_swap_colour(float rgb[3])
{
  if (colr.red_tint > 0.0f) {
    // A tint of 0.25 leaves green and blue at 0.5, and from 0.5 upwards they are 0. Any red tint
    // takes precedence over night vision.
    const float gb = std::clamp(1.0f - 2.0f * colr.red_tint, 0.0f, 1.0f);
    rgb[0] = 1.0f;
    rgb[1] = rgb[2] = gb;
  } else if (colr.night_vision_on) {
    rgb[0] = 0.0f;
    rgb[1] = 1.0f;
    rgb[2] = 0.0f;
  } else {
    rgb[0] = rgb[1] = rgb[2] = 1.0f;
  }
}

void OGL_sbuff()
{
  float rgb[3];
  OGL_swap_colour(rgb);
  glColor3f(rgb[0], rgb[1], rgb[2]);
  // The two profile marks bracket the swap, so time spent in it falls between them.
  xtim.profile_chart("sb1", 0);
  glXSwapBuffers(cons.display, cons.window[cons.cur_console]);
  xtim.profile_chart("sb2", 0);
}
