#include "world/world_overlay_view_indicator.h"

#include <array>

#include "ogl/gl_state.h"
#include "render/reno.h"
#include "tex/tman.h"
#include "views/zoom.h"
#include "world/cockpit_pass.h"
#include "world/colr.h"

namespace {

constexpr int first_glance_view = 1;
// Degrees per glance view, from view 1 on: the forward quarters, the
// sides, the rear quarters, straight back and the two side windows.
constexpr std::array<float, 9> glance_angle_deg = {45.0f, -45.0f, 90.0f, -90.0f, 135.0f, -135.0f, -180.0f, 90.0f, -90.0f};

constexpr float below_top = 50.0f;
constexpr float icon_half_size = 15.0f;
constexpr int col_indicator = 66;
constexpr float wedge_alpha = 0.5f;
constexpr float wedge_half_width = 20.0f, wedge_length = 30.0f;

}  // namespace

void OVL_draw_view_indicator(float cx, float H)
{
  const int i = zoom.view_type - first_glance_view;
  if (reno.draw_view_ind == 0 || i < 0 || i >= static_cast<int>(glance_angle_deg.size())) return;
  const float y = H - below_top;
  // The icon is rendered when the aircraft loads; until then the wedge stands alone.
  if (tman.tex_loaded(acf_icon_plan_tex))
    plot_acf_icon(acf_icon_plan_tex, cx, y, 0.0f, icon_half_size, col_indicator);

  OGL_setstate(1, 0, 1, 1, 1, 1);  // fog, texture, lighting and depth off; blending on
  colr.set_index(col_indicator, wedge_alpha);
  glPushMatrix();
  glTranslatef(cx, y, 0.0f);
  glRotatef(glance_angle_deg[static_cast<std::size_t>(i)], 0.0f, 0.0f, 1.0f);  // about the window's normal
  glBegin(GL_TRIANGLES);
  glVertex2f(0.0f, 0.0f);
  glVertex2f(-wedge_half_width, wedge_length);
  glVertex2f(wedge_half_width, wedge_length);
  glEnd();
  glPopMatrix();
}
