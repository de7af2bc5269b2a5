// The ground shadow under an aircraft: its solid airframe flattened onto
// the ground plane below it and drawn dark and see-through, as strong as
// the sun's shadows are.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "acdraw/acdraw_state.h"
#include "fm/flt.h"
#include "ogl/gl_state.h"
#include "shaders/terrain_switch.h"
#include "sky/sky_colors.h"
#include "veh/veh.h"
#include "world/colr.h"

namespace {

constexpr int colr_shadow = 12;
constexpr float least_opacity = 0.01f;
// Lifts the flattened silhouette just clear of the ground it lies on.
constexpr float ground_lift = 0.05f;

float mean_with_gamma(const float rgb[3])
{
  const float m = (rgb[0] + rgb[1] + rgb[2]) / 3.0f;
  const float g = colr.gamma > 0.0f ? 1.0f / colr.gamma : 1.0f;
  return std::copysign(std::pow(std::fabs(m), g), m);
}

}  // namespace

bool zav_silhouette = false;

float overlay_shadow_opacity()
{
  const float D = mean_with_gamma(skyc.sun_diffuse_rgb), A = mean_with_gamma(skyc.sun_ambient_rgb);
  if (A + D <= 0.0f) return 0.0f;
  return skyc.shadow_ratio * D / (A + D);
}

void veh_class::make_shadow_per_frame() {}

void veh_class::plot_overlay_shadow(int, int flags)
{
  flt_class* f = flt_link;
  if (!f) return;
  const float opacity = overlay_shadow_opacity();
  if (opacity <= least_opacity) return;
  OGL_terrain_shader_clean();
  OGL_setstate(0, 0, 1, 1, 0, 1);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  OGL_set_polygon_offset(3.0f);
  OGL_set_twosided(1);
  // Closed surfaces lie twice over the ground (a wing's top and bottom), so
  // each layer takes the share that gives the shadow's opacity in two.
  const float layer = 1.0f - std::sqrt(1.0f - std::min(opacity, 1.0f));
  colr.set_rgba(colr.slots[colr_shadow][0], colr.slots[colr_shadow][1], colr.slots[colr_shadow][2], layer, 1);

  glPushMatrix();
  if (flags & draw_no_transform) {
    glRotatef(f->phi, 0.0f, 0.0f, 1.0f);
    glRotatef(f->theta, -1.0f, 0.0f, 0.0f);
    glRotatef(f->psi, 0.0f, 1.0f, 0.0f);
    glTranslated(-f->local_x, -f->local_y, -f->local_z);
  }
  glTranslated(f->local_x, static_cast<double>(f->y_ground) + ground_lift, f->local_z);
  glScalef(1.0f, 0.0f, 1.0f);
  glTranslated(0.0, f->local_y - static_cast<double>(f->y_ground), 0.0);
  glRotatef(-f->psi, 0.0f, 1.0f, 0.0f);
  glRotatef(-f->theta, -1.0f, 0.0f, 0.0f);
  glRotatef(-f->phi, 0.0f, 0.0f, 1.0f);

  zav_silhouette = true;
  for (int i = part_first_wing; i <= part_last_nacelle; ++i)
    if (f->has_this_part_now(i)) plot_plane_part(i, 0, view_external, draw_solid, nullptr);
  for (int g = 0; g < veh_gears && static_cast<std::size_t>(g) < gear.size(); ++g)
    if (gear[static_cast<std::size_t>(g)].gear_type != 0) plot_plane_part(part_first_gear + g, 0, view_external, draw_solid, nullptr);
  zav_silhouette = false;

  glPopMatrix();
  OGL_set_polygon_offset(0.0f);
  OGL_set_twosided(0);
  colr.set_rgba(colr.slots[colr_airframe][0], colr.slots[colr_airframe][1], colr.slots[colr_airframe][2], 1.0f, 1);
}
