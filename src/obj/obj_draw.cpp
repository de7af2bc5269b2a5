/*
 * Draws a placed object by walking the command list of a level and turning each command into GL
 * calls and changes to the shared obj_shader and g_shader_state. The plot functions place the
 * object on the matrix stack and build an interpreter, which captures the shader state at that
 * moment, so that state must be set beforehand. Its pose method handles animation and visibility
 * for both walks; run adds materials, buffers, geometry, smoke and lights, while plot_obj_lites
 * calls pose and draws lights itself. After the walk, finish unwinds open groups before static
 * lights are drawn under the plain placement.
 */
#include "obj/obj_draw.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cmath>

#include "obj/obj_anim_eval.h"
#include "obj/obj_app_hooks.h"
#include "obj/obj_common_state.h"
#include "obj/obj_lights.h"
#include "obj/obj_registry.h"
#include "ogl/ogl_camera.h"
#include "ogl/ogl_local_transform.h"
#include "shaders/shader_state.h"
#include "shaders/terrain_switch.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "sky/puff.h"
#include "tex/tman.h"
#include "world/scene_layers.h"

UTL_stat obj_num_objs("object/num_objs", stat_per_frame, 0.0f);
UTL_stat obj_num_cmds("object/num_cmds", stat_per_frame, 0.0f);
UTL_stat obj_num_batches("object/num_batces", stat_per_frame, 0.0f);
UTL_stat obj_num_tris("object/num_tris", stat_per_frame, 0.0f);
UTL_stat obj_num_lines("object/num_lines", stat_per_frame, 0.0f);
UTL_stat obj_num_objs_change("object/num_objs_change", stat_per_frame, 0.0f);

namespace {

// Compared by address only, to count object changes, and kept from one frame to the next.
const obj_mod_struct* last_obj = nullptr;

// Texture-manager slots panel-textured parts draw with.
constexpr int slot_panel_day = 350;  // the whole panel, and region 0
constexpr int slot_panel_lit = 354;  // the lit texture of region 0
constexpr int slot_plain_base = 2;
constexpr int slot_plain_lit = 1;
constexpr int smoke_kind_black = 25;
constexpr int smoke_kind_white = 24;

// Gives each position a repeatable value from 0 up to but not including 1, so an object keeps its
// phase from frame to frame. For (10.25, 2, -20.5) the sum is -8.25, its magnitude 8.25, and the
// result 0.25.
float frac_phase(float x, float y, float z)
{
  const float a = std::fabs(x + y + z);
  return a - std::floor(a);
}

// Leaves a matrix pushed, which the caller must pop. GL applies the last call to a vertex first,
// so roll acts before pitch, then heading, then the move.
void push_placement(float x, float y, float z, float heading, float pitch, float roll)
{
  glPushMatrix();
  glTranslatef(x, y, z);
  glRotatef(heading, 0.0f, -1.0f, 0.0f);
  if (pitch != 0.0f) glRotatef(pitch, 1.0f, 0.0f, 0.0f);
  if (roll != 0.0f) glRotatef(roll, 0.0f, 0.0f, -1.0f);
}

// Takes the lit level as it stands at the call, so it has to run before the command walk changes
// obj_shader.night_level.
void publish_placement(float x, float y, float z, float heading)
{
  plg.draw_object_x = x;
  plg.draw_object_y = y;
  plg.draw_object_z = z;
  plg.draw_object_psi = heading;
  plg.draw_light_level = obj_shader.night_level;
}

void count_object(const obj_mod_struct* obj)
{
  obj_num_objs.value += 1.0f;
  // Drawing A, A, B, A after some other object counts four objects but three changes.
  if (obj != last_obj) obj_num_objs_change.value += 1.0f;
  last_obj = obj;
}

// Beyond the lights themselves, this also gates the polygon offset and lit level commands in run.
bool lights_allowed() { return !obj_shadow_pass() && obj_env.opaque_mode == 0; }

bool culled(const obj_mod_struct* obj, float x, float y, float z, float heading, float pitch, float roll,
            const xcam_class* cam)
{
  // The sphere's centre is moved with the same placement that push_placement applies; its radius,
  // the fourth value, is used unscaled.
  float c[3];
  placed_sphere_centre(obj->sphere, x, y, z, heading, pitch, roll, c);
  return !cam->SphereVisible(c[0], c[1], c[2], obj->sphere[3]);
}

// Squared eye distance of the placement point.
float eye_distance_sq(const xcam_class* cam, float x, float y, float z)
{
  const float* m = cam->modelview;
  const float ex = m[0] * x + m[4] * y + m[8] * z + m[12];
  const float ey = m[1] * x + m[5] * y + m[9] * z + m[13];
  const float ez = m[2] * x + m[6] * y + m[10] * z + m[14];
  return ex * ex + ey * ey + ez * ez;
}

// The level in range: the only one at any distance, else the first whose
// far distance is not below the eye's.
obj_lod_struct* choose_level(obj_mod_struct* obj, float x, float y, float z, const xcam_class* cam)
{
  // A lone level skips the distance test, so it is returned even when the eye is past its far
  // distance.
  obj_lod_struct* l = obj->lods;
  if (!l || !l->next) return l;
  // Reads the modelview held in cam, so callers refresh that first. Comparing squares avoids a
  // root.
  const float q = eye_distance_sq(cam, x, y, z);
  // The list must run from near to far, as the first match wins. With far distances of 100 and
  // 500, an eye at 300 gives 90000, which fails against 10000 and passes against 250000; at 600 no
  // level fits and the result is null.
  for (; l; l = l->next)
    if (!(l->far_sqr < q)) return l;
  return nullptr;
}

// Runs of consecutive light indices go to the light drawing as one call.
void draw_static_lights(const obj_mod_struct* obj, float param, float phase, xcam_class* cam)
{
  // Indices 3, 4, 5, 9 become two calls, three lights from 3 and one from 9. A repeated or
  // descending index ends the run, so the order in the list decides how many calls are made.
  const std::vector<int32_t>& s = obj->static_lights;
  for (size_t i = 0; i < s.size();) {
    size_t j = i + 1;
    while (j < s.size() && s[j] == s[j - 1] + 1) ++j;
    OBJ_lights_draw_lights(static_cast<int>(j - i), obj->lights.data() + s[i], param, phase, cam);
    i = j;
  }
}

// Used when no level is in range, so that static lights still show beyond the geometry.
void static_lights_alone(obj_mod_struct* obj, float x, float y, float z, float heading, float pitch, float roll,
                         float param, xcam_class* cam)
{
  if (obj->static_lights.empty() || !lights_allowed()) return;
  push_placement(x, y, z, heading, pitch, roll);
  // Works on a copy so the caller's camera keeps its own modelview. The copy is marked stale
  // because the placement has just changed the GL matrix.
  xcam_class light_cam(*cam);
  light_cam.modelview_stale = true;
  draw_static_lights(obj, param, frac_phase(x, y, z), &light_cam);
  glPopMatrix();
}

// Callers must test anim rather than the value, since 0 is also a valid animation value; a null
// anim means the command's index is outside the object's list.
float anim_value(const obj_mod_struct* obj, const vec_act_struct& c, const obj_animation_struct** anim)
{
  const int32_t i = c.argi(0);
  if (i < 0 || i >= static_cast<int32_t>(obj->anims.size())) {
    *anim = nullptr;
    return 0.0f;
  }
  *anim = &obj->anims[static_cast<size_t>(i)];
  return static_cast<float>(obj_anim_value(**anim));
}

// Both ends count as inside. A range whose hi is below its lo matches nothing.
bool in_range(const obj_animation_struct& a, float v)
{
  return static_cast<float>(a.lo) <= v && v <= static_cast<float>(a.hi);
}

// The lit level of a level command: the value's place in the range,
// scaled to the full level.
float lit_level_of(const obj_animation_struct& a, float v)
{
  const float full = obj_full_lit_level();
  const float lo = static_cast<float>(a.lo);
  const float hi = static_cast<float>(a.hi);
  // An empty range would divide by zero, so it gives half the full level.
  if (hi == lo) return full * 0.5f;
  // With a range of 0 to 4, a value of 1 gives a quarter of full and 6 is clamped to full. A
  // reversed range works too: from 4 to 0, a value of 1 gives three quarters.
  return std::clamp((v - lo) * full / (hi - lo), 0.0f, full);
}

// Turns the offset by heading alone, as pitch and roll are not passed in, then takes the point
// through the local transform. At heading 90 an offset of (0, 0, 1) becomes (-1, 0, 0) before the
// placement is added.
void emit_smoke(const vec_act_struct& c, float x, float y, float z, float heading)
{
  const float h = heading * static_cast<float>(M_PI / 180.0);
  const float ox = c.argf(0), oy = c.argf(1), oz = c.argf(2), size = c.argf(3);
  const float p[3] = {x + ox * std::cos(h) - oz * std::sin(h), y + oy, z + ox * std::sin(h) + oz * std::cos(h)};
  const float* m = OGL_get_local_transform();
  const float w[3] = {m[0] * p[0] + m[4] * p[1] + m[8] * p[2] + m[12], m[1] * p[0] + m[5] * p[1] + m[9] * p[2] + m[13],
                      m[2] * p[0] + m[6] * p[1] + m[10] * p[2] + m[14]};
  puff.puff_spawn(w[0], w[1], w[2], 0.0f, size, 0.0f, size,
                  c.cmd == obj_cmd_smoke_black ? smoke_kind_black : smoke_kind_white, 1.0f);
}

TEX_obj* known(int slot) { return tman.get_known_obj(slot); }

// The state of one interpretation, carried over additive levels.
struct interpreter {
  obj_mod_struct* obj;
  float x, y, z, heading, param;
  xcam_class* cam;
  float phase;

  // Changed by the hide and show commands, and saved and restored with each animation group.
  bool visible = true;
  // The draw switch. Unlike visible it is not stacked, so closing a group leaves it alone.
  bool enabled = true;
  // Derived from the two flags above, so update_drawing must follow a change to either.
  bool drawing = true;
  bool vis_stack[obj_max_anim_depth] = {};
  int depth = 0;
  int overflow = 0;  // groups past the stack's room: neither pushed nor popped
  float colour[3] = {1.0f, 1.0f, 1.0f};
  // Read when the interpreter is built and kept as the value the reset commands return to, while
  // level follows the commands.
  float base_level = obj_shader.night_level;
  float level = obj_shader.night_level;
  // The three entry values remember the caller's settings, which the panel commands overwrite and
  // later commands put back.
  int entry_lit_mode = obj_shader.nite_mode;
  TEX_obj* entry_normal = obj_shader.normal_tex;
  int entry_lighting = g_shader_state.lighting_mode;
  bool panel_pushed = false;
  // Must stay declared after cam, because members are initialised in order and this one copies
  // through that pointer.
  xcam_class light_cam{*cam};

  void update_drawing() { drawing = visible && enabled; }

  void panel_textures_on()
  {
    obj_shader.base_tex = known(obj_env.enable_cockpit ? slot_panel_day : slot_plain_base);
    obj_shader.nite_mode = 0;
    obj_shader.normal_tex = nullptr;
    // Repeated panel commands without an end between them push only once, matching the single pop
    // in panel_textures_off or finish. The push has to come before the g_shader_state writes
    // below.
    if (!panel_pushed) {
      OGL_push_terrain_shader_state();
      panel_pushed = true;
    }
    if (obj_env.enable_cockpit) {
      g_shader_state.lighting_mode = 0;
      g_shader_state.use_shad = g_shader_state.use_lite = 0;
    } else {
      // Outside the cockpit the panel is lit like the rest of the object, with the mode found on
      // entry.
      g_shader_state.lighting_mode = entry_lighting;
      if (entry_lighting == 0) g_shader_state.use_shad = g_shader_state.use_lite = 0;
    }
    obj_shader.blend_mode = 1;
    obj_shader.tex_scale = 0;
    obj_shader.night_level = obj_full_lit_level();
    obj_apply_shader();
  }

  // Leaves nite_mode, normal_tex and night_level as the panel set them; the object texture command
  // puts those back.
  void panel_textures_off()
  {
    if (panel_pushed) {
      OGL_pop_terrain_shader_state();
      panel_pushed = false;
    }
    obj_shader.base_tex = known(obj_env.enable_cockpit ? slot_panel_day : slot_plain_base);
    obj_shader.blend_mode = 1;
    obj_shader.tex_scale = 0;
  }

  // Animation, visibility, draw switch and light camera: the commands
  // every walk of a level shares. False for any other command.
  bool pose(const vec_act_struct& c)
  {
    // Stays null for commands without an animation, and also when the index is bad, in which case
    // the command does nothing.
    const obj_animation_struct* anim = nullptr;
    switch (c.cmd) {
      // Moves and rotations are applied even while the part is hidden, so the matrix stays right
      // for later commands that show something again.
      case obj_cmd_anim_translate: {
        const float v = anim_value(obj, c, &anim);
        if (anim)
          glTranslatef(static_cast<float>(obj_anim_key_eval(anim->key_tables[0], v)),
                       static_cast<float>(obj_anim_key_eval(anim->key_tables[1], v)),
                       static_cast<float>(obj_anim_key_eval(anim->key_tables[2], v)));
        break;
      }
      case obj_cmd_anim_rotate: {
        const float v = anim_value(obj, c, &anim);
        if (anim)
          glRotatef(static_cast<float>(obj_anim_key_eval(anim->key_tables[0], v)), anim->axis[0], anim->axis[1],
                    anim->axis[2]);
        break;
      }
      case obj_cmd_anim_hide:
      case obj_cmd_anim_show: {
        const float v = anim_value(obj, c, &anim);
        // A value outside the range leaves visibility as it was, so the last matching command
        // wins. With show for 0 to 1, then hide for 0.5 to 1, a value of 0.7 ends hidden; a value
        // of 2 changes nothing.
        if (anim && in_range(*anim, v)) {
          visible = c.cmd == obj_cmd_anim_show;
          update_drawing();
        }
        break;
      }
      case obj_cmd_anim_push:
        // Past the limit a group is only counted, which keeps opens and closes paired. With 100
        // groups open, the next open raises overflow to 1, the next close lowers it to 0, and the
        // close after that pops group 100.
        if (depth == obj_max_anim_depth) {
          ++overflow;
          break;
        }
        glPushMatrix();
        vis_stack[depth++] = visible;
        update_drawing();
        break;
      case obj_cmd_anim_pop:
        // A close without an open group has nothing to restore.
        if (overflow > 0) {
          // Counted groups are the innermost ones, so they must be closed before any real group is
          // popped.
          --overflow;
        } else if (depth > 0) {
          glPopMatrix();
          visible = vis_stack[--depth];
        }
        update_drawing();
        break;
      case obj_cmd_init_camera:
        // Starts again from the caller's camera, flagged stale so that lights follow the animated
        // matrix instead of the one the copy carries.
        light_cam = *cam;
        light_cam.modelview_stale = true;
        break;
      case obj_cmd_invalidate_camera: light_cam.modelview_stale = true; break;
      case obj_cmd_draw_enable:
        // Zero switches drawing on; any other argument switches it off.
        enabled = c.argi(0) == 0;
        update_drawing();
        break;
      default: return false;
    }
    return true;
  }

  void run(const obj_lod_struct* lod)
  {
    OBJ_point_pool& pool = obj->pool;
    for (const vec_act_struct& c : lod->cmds) {
      // Counted before dispatch, so pose commands and no-ops are included.
      obj_num_cmds.value += 1.0f;
      if (pose(c)) continue;
      const obj_animation_struct* anim = nullptr;
      switch (c.cmd) {
        case obj_cmd_smoke_black:
        case obj_cmd_smoke_white:
          // Tests visible rather than drawing, so the draw switch does not stop smoke. The tick
          // flag limits how often it is emitted.
          if (visible && xtim.sim_tick[tick_2s]) emit_smoke(c, x, y, z, heading);
          break;
        case obj_cmd_shade_flat: glShadeModel(GL_FLAT); break;
        case obj_cmd_shade_smooth: glShadeModel(GL_SMOOTH); break;
        case obj_cmd_diffuse:
          colour[0] = c.argf(0), colour[1] = c.argf(1), colour[2] = c.argf(2);
          // The colour is also remembered, because setting up the triangle buffers issues it
          // again.
          glColor3fv(colour);
          break;
        case obj_cmd_emission: {
          const float e[4] = {c.argf(0), c.argf(1), c.argf(2), c.argf(3)};
          glMaterialfv(GL_FRONT, GL_EMISSION, e);
          break;
        }
        // The material cases from here to the polygon offset only record values in obj_shader; in
        // this walk it is the texture and immediate lit level commands that call obj_apply_shader.
        case obj_cmd_shiny: obj_shader.specular = c.argf(0); break;
        case obj_cmd_two_sided: obj_shader.two_sided = 1; break;
        // In opaque mode surfaces stay two-sided whatever the list asks for.
        case obj_cmd_one_sided: obj_shader.two_sided = static_cast<uint8_t>(obj_env.opaque_mode != 0); break;
        case obj_cmd_no_blend: obj_shader.blend_mode = 2, obj_shader.alpha_cutoff = c.argf(0); break;
        case obj_cmd_shadow_blend: obj_shader.blend_mode = 3, obj_shader.alpha_cutoff = c.argf(0); break;
        case obj_cmd_blend: obj_shader.blend_mode = 1, obj_shader.alpha_cutoff = 0.0f; break;
        case obj_cmd_poly_os:
          if (lights_allowed()) obj_shader.poly_offset = static_cast<int>(c.argf(0));
          break;
        case obj_cmd_cockpit: panel_textures_on(); break;
        case obj_cmd_cockpit_end: panel_textures_off(); break;
        // Region 2 takes slots 352 and 356. The lit slots begin four above the day slots, so only
        // regions 0 to 3 keep the two ranges apart. Without the cockpit every region shares the
        // plain pair.
        case obj_cmd_cockpit_region: {
          const int n = static_cast<int>(c.argf(0));
          obj_shader.base_tex = known(obj_env.enable_cockpit ? slot_panel_day + n : slot_plain_base);
          obj_shader.nite_tex = known(obj_env.enable_cockpit ? slot_panel_lit + n : slot_plain_lit);
          obj_shader.normal_tex = nullptr;
          obj_shader.nite_mode = 1;
          obj_shader.night_level = obj_full_lit_level();
          obj_apply_shader();
          break;
        }
        // Undoes the panel, line and movie settings. It uses level rather than base_level, which
        // is how a deferred lit level reaches the shader.
        case obj_cmd_tex_object:
          obj_shader.base_tex = obj->tex_day;
          obj_shader.nite_tex = obj->tex_lit;
          obj_shader.nite_mode = entry_lit_mode;
          obj_shader.normal_tex = entry_normal;
          obj_shader.night_level = level;
          obj_apply_shader();
          break;
        // Gives lines a constant texture coordinate and an upward normal, then shares the plain
        // texture setup below.
        case obj_cmd_tex_lines:
          glTexCoord2f(0.0f, 0.0f);
          glNormal3f(0.0f, 1.0f, 0.0f);
          [[fallthrough]];
        case obj_cmd_tex_movie:
          obj_shader.base_tex = known(slot_plain_base);
          obj_shader.nite_mode = 0;
          obj_shader.normal_tex = nullptr;
          obj_apply_shader();
          break;
        case obj_cmd_setup_tris:
          pool.setup_vbo_tris(obj_slots.coord1_units);
          glColor3fv(colour);
          break;
        case obj_cmd_tris:
          if (drawing) {
            const int32_t n = c.argi(1);
            glDrawElements(GL_TRIANGLES, n, GL_UNSIGNED_INT, pool.index_address(c.argi(0)));
            // The argument counts indices, so 12 of them are 4 triangles. Hidden parts add nothing
            // to the counters.
            obj_num_tris.value += static_cast<float>(n / 3);
            ren.tris_this_frame += n / 3;
            obj_num_batches.value += 1.0f;
          }
          break;
        case obj_cmd_setup_lines: pool.setup_vbo_lines(); break;
        case obj_cmd_lines:
          if (drawing) {
            const int32_t n = c.argi(1);
            glDrawElements(GL_LINES, n, GL_UNSIGNED_INT, pool.index_address(c.argi(0)));
            obj_num_lines.value += static_cast<float>(n / 2);
            obj_num_batches.value += 1.0f;
          }
          break;
        case obj_cmd_lights:
        case obj_cmd_lights_custom:
          if (drawing && lights_allowed() && lights_fit(c)) {
            if (c.cmd == obj_cmd_lights_custom) OGL_terrain_shader_clean();
            // Uses the interpreter's own camera, since animation may have moved the matrix away
            // from the one in cam.
            OBJ_lights_draw_lights(c.argi(1), obj->lights.data() + c.argi(0), param, phase, &light_cam);
          }
          break;
        case obj_cmd_light_level:
        case obj_cmd_light_level_deferred: {
          if (!lights_allowed()) break;
          const float v = anim_value(obj, c, &anim);
          // Without a usable animation the previous level is kept.
          if (!anim) break;
          level = lit_level_of(*anim, v);
          // The deferred form stops at recording level, which waits for the next object texture
          // command.
          if (c.cmd == obj_cmd_light_level) {
            obj_shader.night_level = level;
            obj_apply_shader();
          }
          break;
        }
        case obj_cmd_light_level_reset:
          if (!lights_allowed()) break;
          obj_shader.night_level = base_level;
          obj_apply_shader();
          level = base_level;
          break;
        case obj_cmd_light_level_reset_deferred:
          // The shader keeps its present level until an object texture command applies the reset
          // one.
          if (lights_allowed()) level = base_level;
          break;
        default: break;  // no-op, surface, manipulator and wall commands
      }
    }
  }

  // Light ranges lie within the object's list.
  bool lights_fit(const vec_act_struct& c) const
  {
    // Widened to 64 bits so the sum cannot wrap: a start of 2147483647 with a count of 1 would
    // overflow 32 bits and could pass the test.
    const int64_t start = c.argi(0), count = c.argi(1);
    return start >= 0 && count >= 0 && start + count <= static_cast<int64_t>(obj->lights.size());
  }

  // Closes what an unbalanced list left open, so the caller's matrix stack
  // and pass state are as they were.
  void finish()
  {
    // Only depth is unwound, because groups counted in overflow never pushed a matrix.
    while (depth > 0) {
      glPopMatrix();
      --depth;
    }
    if (panel_pushed) OGL_pop_terrain_shader_state();
    panel_pushed = false;
  }
};

}  // namespace

float obj_fade_start_ratio() { return fade_start_rat.value; }

void obj_set_fade(const obj_lod_struct* lod, float scale)
{
  while (lod && lod->next) lod = lod->next;
  // Takes the far distance of the last level, so the whole object fades once at its outer limit
  // and not at each change of level.
  const float far_d = lod && lod->far_sqr > 0.0f ? std::sqrt(lod->far_sqr) * scale : 0.0f;
  const float start = far_d * obj_fade_start_ratio();
  // A level without a far distance (or a ramp of no length) fades nowhere.
  if (!(far_d - start > 0.0f)) {
    glMultiTexCoord2f(GL_TEXTURE7, 0.0f, 0.0f);
    return;
  }
  // The pair is a slope and an offset. For a fade from 800 to 1000 it is 0.005 and -4, which gives
  // 0 at 800 and 1 at 1000.
  glMultiTexCoord2f(GL_TEXTURE7, 1.0f / (far_d - start), -start / (far_d - start));
}

void plot_obj_common(obj_mod_struct* obj, obj_lod_struct* lod, float x, float y, float z, float heading,
                     float pitch, float roll, float light_param, int32_t static_lights, xcam_class* cam)
{
  count_object(obj);
  publish_placement(x, y, z, heading);
  push_placement(x, y, z, heading, pitch, roll);
  // Built after the caller's state is in place, since its initialisers read obj_shader and
  // g_shader_state.
  interpreter in{obj, x, y, z, heading, light_param, cam, frac_phase(x, y, z)};
  const bool additive = (obj->flags & obj_mod_struct::additive_lod) != 0;
  // Additive levels run through one interpreter, so colour, visibility and open groups carry over
  // from each level to the next.
  for (const obj_lod_struct* l = lod; l; l = additive ? l->next : nullptr) in.run(l);
  // Must come before the static lights, which belong to the placement and not to a group left open
  // by the list.
  in.finish();
  if (static_lights) {
    OGL_terrain_shader_reset(obj_shader, 1);
    if (lights_allowed()) {
      in.light_cam = *cam;
      in.light_cam.modelview_stale = true;
      draw_static_lights(obj, light_param, in.phase, &in.light_cam);
    }
  }
  glPopMatrix();
}

int plot_obj(obj_mod_struct* obj, obj_lod_struct* lod, float x, float y, float z, float heading, float pitch,
             float roll, float lit, float light_param, xcam_class* cam)
{
  if (APP_objects_view_tested() && culled(obj, x, y, z, heading, pitch, roll, cam)) return 0;
  // choose_level reads cam->modelview, so it has to be current by now.
  reread_if_stale(cam);
  if (!lod) lod = choose_level(obj, x, y, z, cam);
  if (!lod) {
    static_lights_alone(obj, x, y, z, heading, pitch, roll, light_param, cam);
    return 0;
  }
  set_obj_common_state(obj, lit);
  if (obj->flags & no_faded_lod)
    glMultiTexCoord2f(GL_TEXTURE7, 0.0f, 0.0f);
  else
    obj_set_fade(lod, 1.0f);
  // Zeroes the coordinates that plot_obj_inloop uses for tint, so a value from an earlier object
  // does not carry over.
  glMultiTexCoord4f(GL_TEXTURE6, 0.0f, 0.0f, 0.0f, 0.0f);
  plot_obj_common(obj, lod, x, y, z, heading, pitch, roll, light_param, 1, cam);
  return 1;
}

void plot_obj_inloop(obj_mod_struct* obj, obj_lod_struct* lod, float x, float y, float z, float heading,
                     float pitch, float roll, float light_param, xcam_class* cam, float fade_scale)
{
  if (!lod) return;
  obj_set_fade(lod, fade_scale);
  const float phase = frac_phase(x, y, z);
  // Scales the tint by the position's phase, so copies of one object differ: phase 0.25 with tint
  // 0.4 gives 0.1.
  glMultiTexCoord4f(GL_TEXTURE6, phase * obj->tint[0], 0.0f, phase * obj->tint[1], 0.0f);
  plot_obj_common(obj, lod, x, y, z, heading, pitch, roll, light_param, 0, cam);
}

int plot_obj_lites(obj_mod_struct* obj, obj_lod_struct* lod, float x, float y, float z, float heading,
                   float pitch, float roll, const int32_t kinds[obj_light_kinds], float light_param,
                   xcam_class* cam)
{
  if (APP_objects_view_tested() && culled(obj, x, y, z, heading, pitch, roll, cam)) return 0;
  reread_if_stale(cam);
  if (!lod) lod = choose_level(obj, x, y, z, cam);
  // With no level in range the walk below is empty, yet static lights can still be drawn.
  if (!lod && obj->static_lights.empty()) return 0;
  const auto kind_on = [kinds](const OBJ_lightinfo& l) {
    // The range test protects the kinds array, so a light of an unknown kind counts as off.
    return l.kind >= 0 && l.kind < obj_light_kinds && kinds[l.kind] != 0;
  };
  publish_placement(x, y, z, heading);
  push_placement(x, y, z, heading, pitch, roll);
  interpreter in{obj, x, y, z, heading, light_param, cam, frac_phase(x, y, z)};
  const bool additive = (obj->flags & obj_mod_struct::additive_lod) != 0;
  for (const obj_lod_struct* l = lod; l; l = additive ? l->next : nullptr) {
    for (const vec_act_struct& c : l->cmds) {
      if (c.cmd != obj_cmd_lights && c.cmd != obj_cmd_lights_custom) {
        // The result is ignored: a command pose does not know, such as a material or triangles,
        // has no bearing on where lights sit or whether they show.
        in.pose(c);
        continue;
      }
      if (!in.drawing || !lights_allowed() || !in.lights_fit(c)) continue;
      // Lights go one at a time because enabled and disabled kinds can be mixed within one range.
      for (int32_t i = c.argi(0); i < c.argi(0) + c.argi(1); ++i)
        if (kind_on(obj->lights[static_cast<size_t>(i)]))
          OBJ_lights_draw_lights(1, &obj->lights[static_cast<size_t>(i)], light_param, in.phase, &in.light_cam);
    }
  }
  in.finish();
  if (lights_allowed()) {
    // Discards whatever the walk did to the light camera, as finish has returned the matrix to the
    // plain placement.
    in.light_cam = *cam;
    in.light_cam.modelview_stale = true;
    for (int32_t i : obj->static_lights)
      if (i >= 0 && i < static_cast<int32_t>(obj->lights.size()) && kind_on(obj->lights[static_cast<size_t>(i)]))
        OBJ_lights_draw_lights(1, &obj->lights[static_cast<size_t>(i)], light_param, in.phase, &in.light_cam);
  }
  glPopMatrix();
  return 1;
}
