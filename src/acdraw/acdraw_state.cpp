/*
 * Keeps the state that the aircraft drawing shares, and the helpers that change OpenGL on its
 * behalf. Texture coordinates go either to a builder that has output or to the texture units named
 * in the slots. The interior lights are switched through one flag and one count, and the off path
 * relies on the count that the on path left. Whether a part is there is worked out from its
 * failures as well as from the design.
 */
#include "acdraw/acdraw_state.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include "acdraw/interior_lights.h"
#include "fm/flt.h"
#include "obj/obj_write_v8.h"
#include "shaders/shader_state.h"
#include "shell/alerts.h"
#include "veh/veh.h"

OGL_terrain_shader zav_shader;
OGL_terrain_shader zav_shader_opt;
OGL_terrain_shader_slots zav_shader_slots;
bool zav_textured = false;

bool is_3d_lites_on = false;
int num_3d_lites = 1;

UTL_stat zav_plots("planes/plot_per_frame", stat_per_frame, 0.0f);
UTL_stat zav_objs("object/zav_obj_count", stat_per_frame, 0.0f);
UTL_stat rheo_size_rat("lights/3d/rheo_size_curve", stat_control, 1.0f);
UTL_stat rheo_rgb_rat("lights/3d/rheo_rgb_curve", stat_control, 1.0f);
UTL_stat constant_atten("lights/3d/constant_atten", stat_control, 1.0f);
UTL_stat atten1_final("lights/3d/atten1", stat_total, 0.0f);
UTL_stat atten2_final("lights/3d/atten2", stat_total, 0.0f);
UTL_stat atten3_final("lights/3d/atten3", stat_total, 0.0f);
UTL_stat g_lan_lite_scale("lights/spill_scale", stat_control, 66.0f);

object_units_scope::object_units_scope(float k) : scaled_(k != 1.0f)
{
  if (!scaled_) return;
  glPushMatrix();
  glScalef(k, k, k);
  glEnable(GL_RESCALE_NORMAL);
}

object_units_scope::~object_units_scope()
{
  if (!scaled_) return;
  // The matrix push does not save this flag, so it is switched off separately.
  glDisable(GL_RESCALE_NORMAL);
  glPopMatrix();
}

OBJ_create& acdraw_builder(OBJ_create* builder)
{
  static OBJ_create on_screen(nullptr, nullptr, nullptr, 1.0f);
  return builder ? *builder : on_screen;
}

void zav_multi_st(OBJ_create* builder, float s, float t)
{
  const float st[2] = {s, t};
  zav_multi_stv(builder, st);
}

void zav_multi_stv(OBJ_create* builder, const float st[2])
{
  if (builder && builder->has_output) return builder->glTexCoord2fv(st);
  if (!zav_textured) return;
  glMultiTexCoord2f(GL_TEXTURE0 + static_cast<GLenum>(zav_shader_slots.base_unit), st[0], st[1]);
  if (zav_shader_opt.nite_tex)
    glMultiTexCoord2f(GL_TEXTURE0 + static_cast<GLenum>(zav_shader_slots.lit_unit), st[0], st[1]);
}

void set_3d_lites(bool on)
{
  if (on == is_3d_lites_on) return;
  if (on) {
    interior_3d_lites_on();
  } else {
    // Light 0 is left alone. After interior_3d_lites_on the count is 4, so this disables lights 1
    // to 3; at a count of 1 it does nothing.
    for (int l = 1; l < num_3d_lites; ++l) glDisable(GL_LIGHT0 + static_cast<GLenum>(l));
    num_3d_lites = 1;
    g_shader_state.num_lites = 1;
  }
  is_3d_lites_on = on;
}

namespace {
constexpr int fail_engine_separation = 270;  // + engine
constexpr int fail_wing_8 = 454;             // parts 8 to 19
constexpr int fail_misc_wing_1 = 466;        // parts 20 to 29
constexpr int fail_pylon_1a = 476;           // parts 40 to 55
}  // namespace

int flt_class::has_this_part_now(int i) const
{
  if (i < 0 || i > part_last) {
    __MACIBM_alert(0, "Bad has_this_part search type!", "", "", "", t_crash, "veh_planes_flt", 1309);
    return 0;
  }
  if (!veh_link) return 0;
  const veh_class& d = *veh_link;
  // Propellers are judged by acf_num_prop instead of a spec flag, and go when engine i separates.
  if (i < veh_props) return !broken(0, fail_engine_separation + i, 0) && i < d.acf_num_prop ? 1 : 0;
  // Each range below starts at its own failure number: part 9 gives 454 + 9 - 8 = 455, part 41
  // gives 477 and nacelle 78 gives 271. Parts outside the ranges, such as 30 to 39 or the
  // fuselage, keep -1 and skip the failure test.
  int failure = -1;
  if (i < 20)
    failure = fail_wing_8 + i - part_first_wing;
  else if (i < 30)
    failure = fail_misc_wing_1 + i - 20;
  else if (i >= 40 && i <= part_last_wing)
    failure = fail_pylon_1a + i - 40;
  else if (i >= part_first_nacelle && i <= part_last_nacelle)
    failure = fail_engine_separation + i - part_first_nacelle;
  if (failure >= 0 && broken(0, failure, 0)) return 0;
  return static_cast<std::size_t>(i) < d.part.size() && d.part[static_cast<std::size_t>(i)].part_specs_eq != 0 ? 1 : 0;
}
