#include "obj/obj_common_state.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>

#include "obj/obj_registry.h"
#include "shaders/shader_state.h"
#include "shaders/terrain_switch.h"
#include "tex/tex_obj.h"

namespace {

// The record as asked for, and as the set-up simplified it for the pass.
OGL_terrain_shader obj_shader;
OGL_terrain_shader obj_shader_now;

constexpr int colour_code_rgba = 2;
bool has_alpha(const TEX_obj* t) { return (t->tex_flags & 0xF) == colour_code_rgba; }

}  // namespace

void set_obj_common_state(const obj_mod_struct* obj, float lit)
{
  obj_shader = OGL_terrain_shader{};
  if (obj) {
    obj_shader.base_tex = obj->tex_day;
    obj_shader.nite_tex = obj->tex_lit;
    obj_shader.nite_mode = obj->tex_lit ? (has_alpha(obj->tex_lit) ? 2 : 1) : 0;
    // Normal maps on objects need per-pixel lighting.
    if (g_shader_state.lighting_mode == 2 && obj->tex_nml) {
      obj_shader.normal_tex = obj->tex_nml;
      obj_shader.bump_scale = obj_shader.bump_level = 1.0f;
    }
    obj_shader.specular = obj->specular;
    obj_shader.blend_mode = obj->blend_mode;
    obj_shader.alpha_cutoff = std::clamp(obj->blend_cutoff, 0.0f, 1.0f);
  }
  obj_shader.night_level = lit;
  OGL_terrain_shader_switch(obj_shader, obj_shader_now, nullptr);
  glMultiTexCoord4f(GL_TEXTURE6, 0.0f, 0.0f, 0.0f, 0.0f);
}

void reset_obj_common_state(int clean) { OGL_terrain_shader_reset(obj_shader_now, clean); }
