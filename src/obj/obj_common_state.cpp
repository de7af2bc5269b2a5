/*
 * Builds the shader record for an object in layers. set_obj_common_state starts from
 * obj_env.shader_base, lays the object's textures, blending and shininess over it, and ends in
 * obj_apply_shader, which hands the result to the terrain shader switch and keeps its answer in
 * obj_glsl. Later changes to obj_shader take effect only through another obj_apply_shader.
 * reset_obj_common_state works from obj_shader_opt, the applied form, so it belongs after the last
 * draw of a run.
 */
#include "obj/obj_common_state.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>

#include "obj/obj_registry.h"
#include "ogl/gl_ext.h"
#include "shaders/shader_state.h"
#include "shaders/terrain_switch.h"
#include "tex/tex_obj.h"

namespace {

// The object program takes the instance rows as attributes; a plain draw
// leaves them at the identity the set-up puts there.
constexpr int geom_instanced_objects = 4;

bool has_alpha(unsigned format)
{
  switch (format) {
    case GL_RGBA:
    case GL_BGRA:
    case GL_ALPHA:
    case GL_COMPRESSED_RGBA_S3TC_DXT1_EXT:
    case GL_COMPRESSED_RGBA_S3TC_DXT3_EXT:
    case GL_COMPRESSED_RGBA_S3TC_DXT5_EXT: return true;
    default: return false;
  }
}

}  // namespace

obj_env_record obj_env;
OGL_terrain_shader obj_shader;
OGL_terrain_shader obj_shader_opt;
OGL_terrain_shader_slots obj_slots;
bool obj_glsl = false;

void set_obj_enable_cockpit(int32_t enable) { obj_env.enable_cockpit = enable; }
void set_obj_opaque_mode(int32_t opaque) { obj_env.opaque_mode = opaque; }

bool obj_shadow_pass() { return g_shader_state.output_mode == shader_output_depth_only; }

float obj_full_lit_level() { return 1.0f; }

// Gives 0 without a lit texture, 1 when its format has no alpha and 2 when it has; a GL_RGB
// texture gives 1, a GL_RGBA one 2.
int obj_lit_mode_for(const obj_mod_struct& obj)
{
  if (!obj.tex_lit) return 0;
  return has_alpha(obj.tex_lit->mode) ? 2 : 1;
}

void set_obj_common_state(const obj_mod_struct* obj, float lit)
{
  // The capabilities are known only once the window is up.
  const int geom = glExt.glsl_avail ? geom_instanced_objects : 0;
  obj_env.shader_base.geom_mode = geom;
  // The whole record is copied first, so a normal map or bump scale set for the previous object
  // cannot carry over to one without. A null obj draws with this base alone.
  obj_shader = obj_env.shader_base;
  if (obj) {
    obj_shader.base_tex = obj->tex_day;
    obj_shader.nite_tex = obj->tex_lit;
    obj_shader.nite_mode = obj_lit_mode_for(*obj);
    // Normal maps need per-pixel lighting or the G-buffer.
    if ((g_shader_state.lighting_mode == 2 || g_shader_state.output_mode == shader_output_gbuffer) && obj->tex_nml) {
      obj_shader.normal_tex = obj->tex_nml;
      obj_shader.bump_scale = obj_shader.bump_level = 1.0f;
    }
    obj_shader.specular = obj->specular;
    obj_shader.blend_mode = obj->blend_mode;
    obj_shader.alpha_cutoff = std::clamp(obj->blend_cutoff, 0.0f, 1.0f);
  }
  obj_shader.night_level = lit;
  obj_shader.two_sided = static_cast<uint8_t>(obj_env.opaque_mode != 0);
  obj_apply_shader();
  glMultiTexCoord4f(GL_TEXTURE6, 0.0f, 0.0f, 0.0f, 0.0f);
}

void obj_apply_shader() { obj_glsl = OGL_terrain_shader_switch(obj_shader, obj_shader_opt, &obj_slots); }

void reset_obj_common_state(int clean) { OGL_terrain_shader_reset(obj_shader_opt, clean); }
