#pragma once
// The texture bound on every fixed-function texture unit and the
// texture-environment mode set there, as last set through TEX_bind_ref, so
// that drawing code can bind freely and only real changes reach OpenGL.
// Main thread only. Between calls the active unit is always unit 0.

class UTL_stat;

inline constexpr int tex_bind_units = 16;

// "perf/kill_tex": nonzero binds the placeholder instead of every texture
// but the interface.
extern UTL_stat gKillTex;

// Bind only: the unit's texture environment is left as it is.
inline constexpr int tex_mode_bind_only = 33;

// What TEX_bind_ref last set per unit; -1 is unknown.
extern int o_tex[tex_bind_units];
extern int o_mod[tex_bind_units];

// Forgets the cache. Whoever binds textures, deletes texture names or
// changes a unit's environment mode without TEX_bind_ref calls it before the
// next TEX_bind_ref.
void TEX_reset_bind();

// Binds the texture name to the target (GL_TEXTURE_2D or GL_TEXTURE_3D) on
// unit 0 to 15 and sets the unit's environment: mode 0 is GL_MODULATE, 1 to
// 6 and 14 to 32 are combiner set-ups, 33 binds only, any other value is an
// OpenGL environment mode as it stands.
void TEX_bind_ref(int name, int unit, int mode, unsigned target);

// GL_TEXTURE_ENV_COLOR of a unit; units the hardware lacks are ignored.
void TEX_set_tint(int unit, float r, float g, float b, float a);
void TEX_set_blend_level(int unit, float level);
