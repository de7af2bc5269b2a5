#pragma once
// Drawing described in fixed-function terms (fog, lighting, textures,
// blending, depth), done by one GLSL family when GLSL is available.
#include "ogl/gl_state.h"

// Sets the GL state through the state cache (GL fog always off: fog is the
// program's task) and, with GLSL, binds the matching variant of
// "legacy.glsl" with units 0 and 1 on its samplers. It never unbinds: the
// caller returns to fixed-function drawing with OGL_shader::unbind_shaders.
void OGL_set_legacy_shader(ogl_fog_mode fog, int tex_units, ogl_lit_mode lit, ogl_al_mode alpha,
                           ogl_deR_mode depth_read, ogl_deW_mode depth_write);
