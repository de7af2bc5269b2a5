/*
 * Draws one aircraft for one pass and view. plot_plane_3D moves the matrix into the aircraft's
 * axes, then draws the solid airframe, the attached objects, the lights, the see-through
 * propellers and flames, the cockpit for inside views and last the glass, with the flags and the
 * view switching the stages. The airframe stage fills zav_shader, which the parachutes copy and
 * change. Shader state, matrix and cockpit switch are set at the start and undone at the end, so
 * an early return in between would leave them unbalanced.
 */
#include <GL/gl.h>
#include <GL/glext.h>

#include <memory>

#include "acdraw/acdraw_hooks.h"
#include "acdraw/acdraw_state.h"
#include "fm/flt.h"
#include "obj/obj_common_state.h"
#include "obj/obj_draw.h"
#include "obj/obj_registry.h"
#include "obj/obj_write_v8.h"
#include "ogl/ogl_camera.h"
#include "shaders/shader_state.h"
#include "shaders/terrain_switch.h"
#include "shell/shell_globals.h"
#include "sim/ogl_chute.h"
#include "sky/sky_colors.h"
#include "systems/systems_failures.h"
#include "tex/tex_obj.h"
#include "tex/tman.h"
#include "veh/veh.h"
#include "views/zoom.h"
#include "world/colr.h"

namespace {

// These are the values of the low two bits of acf_att_obj_flags, so a flags value of 6 reads as 2,
// glass.
constexpr int kind_ordinary = 0, kind_interior_lit = 1, kind_glass = 2;

bool has_alpha(const TEX_obj* t)
{
  if (!t) return false;
  switch (t->mode) {
    case GL_RGBA:
    case GL_BGRA:
    case GL_ALPHA:
    case GL_COMPRESSED_RGBA_S3TC_DXT1_EXT:
    case GL_COMPRESSED_RGBA_S3TC_DXT3_EXT:
    case GL_COMPRESSED_RGBA_S3TC_DXT5_EXT: return true;
    default: return false;
  }
}

void airframe_colour()
{
  colr.set_rgba(colr.slots[colr_airframe][0], colr.slots[colr_airframe][1], colr.slots[colr_airframe][2], 1.0f, 1);
}

// A camera whose modelview is the current one: objects drawn in the
// aircraft's axes cull and fade against it.
xcam_class model_camera()
{
  // The copy is a snapshot, so it must be taken after the last matrix change that applies to the
  // objects drawn with it.
  xcam_class cam(&xcam);
  glGetFloatv(GL_MODELVIEW_MATRIX, cam.modelview);
  cam.modelview_stale = false;
  return cam;
}

}  // namespace

void veh_class::plot_plane_3D(int pass, int view, int flags)
{
  zav_plots.value += 1.0f;
  OGL_push_terrain_shader_state();
  set_obj_enable_cockpit(slot == 0 && !is_shadow_pass(pass) ? 1 : 0);
  const bool shadow = is_shadow_pass(pass);
  const bool acf_lights = skyc.lights_on > 0.0f && !shadow;
  // The floodlight failure darkens only the cockpit object drawn for the external view; with no
  // flight link the light counts as working.
  const bool cockpit_lights =
      skyc.lights_on > 0.0f && !shadow && !(flt_link && flt_link->broken(0, sys_fail_lites_floodlight, 0));
  // Destroyed at the end of the draw, which writes a recorded object.
  std::unique_ptr<OBJ_create> builder = APP_acf_builder(*this);
  const bool in_range = view >= 0 && view < veh_view_kinds;
  const bool outer = in_range && acf_new_plot_outer_acf[view] != 0;

  zav_shader = OGL_terrain_shader{};
  zav_shader.specular = acf_is_glossy ? 1.0f : 0.0f;
  zav_shader.night_level = 0.0f;
  zav_shader.blend_mode = 0;

  // This runs before the push below because plot_overlay_shadow builds its own transform from the
  // world axes, or first undoes the aircraft's when draw_no_transform is set.
  if ((flags & draw_overlay_shadow) && pass != pass_water_reflection && !shadow && gShadowCount == 0)
    plot_overlay_shadow(pass, flags);

  const bool transform = !(flags & draw_no_transform);
  if (transform && flt_link) {
    glPushMatrix();
    // A vertex is rolled first, then pitched, then turned to its heading and moved last, since GL
    // applies the latest call first.
    glTranslated(flt_link->local_x, flt_link->local_y, flt_link->local_z);
    glRotatef(-flt_link->psi, 0.0f, 1.0f, 0.0f);
    glRotatef(-flt_link->theta, -1.0f, 0.0f, 0.0f);
    glRotatef(-flt_link->phi, 0.0f, 0.0f, 1.0f);
  }

  // Objects are in metres, drawn scaled into the aircraft's units.
  const float units = APP_acf_units_per_metre();
  auto draw_cockpit = [&](obj_mod_struct* o, bool lights) {
    if (!o || plg.disable_cockpit_object) return;
    // The position is divided by units to cancel the scaling, and the camera is taken inside this
    // scope so that its matrix includes the scale.
    const object_units_scope in_metres(units);
    xcam_class cam = model_camera();
    if (!shadow) set_3d_lites(acf_cockpit_obj_lit != 0);
    const float level = lights ? 1.0f : 0.0f;
    if (plot_obj(o, nullptr, acf_cockpit_xyz[0] / units, acf_cockpit_xyz[1] / units, acf_cockpit_xyz[2] / units, 0.0f,
                 0.0f, 0.0f, level, level, &cam))
      zav_objs.value += 1.0f;
  };

  bool solid = false;
  // From outside, the cockpit object goes first and the airframe is drawn whatever the view's
  // setting; elsewhere that setting decides. A cockpit object with its own lighting is left out of
  // shadow passes.
  if (view == view_external && (flags & draw_solid)) {
    if (acf_new_plot_ZV3D_cock[view_external] && (!acf_cockpit_obj_lit || !shadow))
      draw_cockpit(cockpit_obj_out.get(), cockpit_lights);
    solid = true;
  } else if (flags & draw_solid) {
    solid = outer;
  }

  if (solid) {
    airframe_colour();
    const bool wire = (flags & draw_wireframe) != 0;
    if (wire) {
      glPolygonMode(GL_FRONT, GL_LINE);
      g_shader_state.lighting_mode = 0;
    }
    TEX_obj* paint = paint_tex[0].get();
    zav_shader.tex_mode = wire ? 12 : 0;
    zav_shader.base_tex = wire ? nullptr : paint;
    // Alpha in either paint texture 0 or 2 turns blending on for the whole airframe; wireframe has
    // no paint and so needs none.
    zav_shader.blend_mode = !wire && (has_alpha(paint) || has_alpha(paint_tex[2].get())) ? 2 : 0;
    zav_shader.night_level = acf_lights ? skyc.light_attenuation : 0.0f;
    bind_acf_texes(0, 0, acf_lights, flags);
    glMultiTexCoord2f(GL_TEXTURE7, 0.0f, 0.0f);
    const flt_class* f = flt_link;
    // The fuselage is held back until the wings and nacelles are drawn. With no flight link these
    // parts and the propellers are skipped, while the gear and doors can still appear.
    for (int i = part_first_wing; i <= part_last_nacelle; ++i)
      if (i != part_fuselage && f && f->has_this_part_now(i)) plot_plane_part(i, acf_lights, view, flags, builder.get());
    if (f && f->has_this_part_now(part_fuselage)) plot_plane_part(part_fuselage, acf_lights, view, flags, builder.get());
    for (int g = 0; g < veh_gears && static_cast<std::size_t>(g) < gear.size(); ++g)
      if (gear[static_cast<std::size_t>(g)].gear_type != 0) plot_plane_part(part_first_gear + g, acf_lights, view, flags, builder.get());
    for (int p = 0; p < veh_props; ++p)
      if (f && f->has_this_part_now(p)) plot_plane_part(p, acf_lights, view, flags, builder.get());
    // The parts bound their own textures, so the airframe's are put back for the doors.
    bind_acf_texes(0, 0, acf_lights, flags);
    const bool doors_gone = (is_user_acf && ren.over_vle != 0) || part[part_fuselage].part_specs_invis;
    if (!doors_gone) {
      for (const veh_door_class& d : door)
        if (d.type != 0) d.plot_door(1, builder.get());
    }
    for (std::size_t i = 0; i < sbrk.size() && i < 4; ++i)
      if (sbrk[i].type != 0) sbrk[i].plot_door(0, builder.get());
    if (wire) glPolygonMode(GL_FRONT, GL_FILL);
    if (f && f->chute_deploy_ratio > 0.0f && tman.tex_exists(tex_slot_chute)) {
      for (int c = 0; c < veh_chutes; ++c) {
        if (!(acf_chute_s[c] > 0.0f)) continue;
        OGL_terrain_shader_reset(zav_shader_opt, 0);
        // The copy keeps the airframe's other settings and drops the night texture, while
        // zav_shader itself stays as it was for the next chute.
        OGL_terrain_shader chute = zav_shader;
        chute.tex_mode = 0;
        chute.base_tex = tman.get_known_obj(tex_slot_chute);
        chute.nite_tex = nullptr;
        chute.nite_mode = 0;
        OGL_terrain_shader_switch(chute, zav_shader_opt, &zav_shader_slots);
        float attach[3] = {acf_chute_x[c], acf_chute_y[c], acf_chute_z[c]};
        float stream[3] = {f->chute_dir[c][0], f->chute_dir[c][1], f->chute_dir[c][2]};
        OGL_chute(attach, stream, acf_chute_s[c], f->chute_deploy_ratio, acf_chute_psi[c], acf_chute_the[c], 0);
      }
    }
    OGL_terrain_shader_reset(zav_shader_opt, 0);
  }

  // Attached objects of kinds 0 and 1.
  if ((view == view_external || outer) && (flags & (draw_solid | draw_lights | draw_lights_spill))) {
    if (flags & draw_wireframe) glPolygonMode(GL_FRONT, GL_LINE);
    xcam_class cam = model_camera();
    for (int i = 0; i < veh_atts; ++i) {
      if (!obja_obj[static_cast<std::size_t>(i)]) continue;
      const int kind = acf_att_obj_flags[i] & 3;
      // Glass waits for the blended stage below, and objects lit as interior cast no shadow in the
      // external view.
      if (kind == kind_glass || (kind == kind_interior_lit && view == view_external && shadow)) continue;
      if (pass != pass_own_shadow) set_3d_lites(kind == kind_interior_lit);
      plot_attached_obj(i, acf_lights, flags, &cam);
    }
    if (pass != pass_own_shadow) set_3d_lites(false);
    if (flags & draw_wireframe) glPolygonMode(GL_FRONT, GL_FILL);
  }

  if ((flags & (draw_lights | draw_lights_spill)) && !shadow) plot_lights(pass, view, flags, builder.get());

  airframe_colour();
  if (!shadow && (flags & draw_transparent) && outer) plot_plane_3D_transparent(view);

  // The inside object needs the cockpit switch on, even for an aircraft outside slot 0, so it is
  // forced on here and cleared afterwards. A view outside the known range gets the outer object
  // instead.
  if ((flags & draw_solid) && view >= view_2d_panel && view <= view_2d_side && acf_new_plot_ZV3D_cock[view]) {
    obj_mod_struct* inside = cockpit_obj_inn.get();
    set_obj_enable_cockpit(1);
    draw_cockpit(inside, acf_lights);
    set_obj_enable_cockpit(0);
    if (pass != pass_own_shadow) set_3d_lites(false);
  } else if ((flags & draw_solid) && !in_range) {
    draw_cockpit(cockpit_obj_out.get(), acf_lights);
    if (pass != pass_own_shadow) set_3d_lites(false);
  }

  // Glass comes after the solid stages because blending needs what lies behind it to be drawn
  // already.
  if ((flags & draw_transparent) && (view == view_external || outer) && !shadow) {
    if (flags & draw_wireframe) glPolygonMode(GL_FRONT, GL_LINE);
    xcam_class cam = model_camera();
    for (int i = 0; i < veh_atts; ++i)
      if (obja_obj[static_cast<std::size_t>(i)] && (acf_att_obj_flags[i] & 3) == kind_glass)
        plot_attached_obj(i, acf_lights, flags, &cam);
    if (flags & draw_wireframe) glPolygonMode(GL_FRONT, GL_FILL);
    if (is_user_acf && zoom.visibility_math_level > 0 && pass != pass_water_reflection) plot_plane_3D_visi_SIM();
  }

  APP_acf_overlay(*this, flags);
  // The test must match the one at the push, so neither transform nor flt_link may change in
  // between.
  if (transform && flt_link) glPopMatrix();
  OGL_pop_terrain_shader_state();
  set_obj_enable_cockpit(0);
}
