#pragma once
// The terrain-shader state placed objects draw with: one record filled
// from an object's textures, blending and shininess, applied once per
// object or per batch, then changed command by command while an object's
// list is interpreted. Main thread only.
#include <cstdint>

#include "shaders/terrain_shader.h"

struct obj_mod_struct;

// What object drawing starts from, and the two switches other subsystems
// set around it.
struct obj_env_record {
  OGL_terrain_shader shader_base;
  int32_t enable_cockpit = 0;  // panel-textured parts use the real panel textures
  int32_t opaque_mode = 0;     // drawing into an aircraft's shadow image
};
extern obj_env_record obj_env;

extern OGL_terrain_shader obj_shader;      // the state being drawn with
extern OGL_terrain_shader obj_shader_opt;  // as simplified and applied to GL
extern OGL_terrain_shader_slots obj_slots;
extern bool obj_glsl;  // the last set-up took the GLSL path

// Nonzero: panel-textured parts show the cockpit panel; zero: plain
// stand-ins.
void set_obj_enable_cockpit(int32_t enable);
// Nonzero while an aircraft is drawn into its shadow image: no lights, lit
// levels or polygon offsets, and both faces drawn.
void set_obj_opaque_mode(int32_t opaque);

// Builds and applies the state for obj; lit is the level of its lit
// texture (0 turns it off).
void set_obj_common_state(const obj_mod_struct* obj, float lit);
// Ends a run of object drawing; clean nonzero also returns GL to neutral.
void reset_obj_common_state(int clean);

// Applies obj_shader as changed by a command.
void obj_apply_shader();
// The pass draws depth into a shadow map.
bool obj_shadow_pass();
// The full lit-texture level of a lit level command.
float obj_full_lit_level();
// Lit textures whose alpha carries the lit mask.
int obj_lit_mode_for(const obj_mod_struct& obj);
