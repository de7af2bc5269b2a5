/*
 * Prepares the graphics state for water surfaces in the world passes and in the two map views.
 * setup_world first advances the shared wave animation, then refills the state's shader record for
 * the pass and hands it to the terrain shader. setup_reset passes the same record back, so it must
 * not change in between. Clock, phase and frame slot are static, so all water states show the same
 * frame. The map set-ups leave the record alone and use one fixed texture slot each.
 */
#include "render/water_state.h"

#include <GL/gl.h>

#include <cmath>
#include <string>

#include "fm/flt.h"
#include "ogl/gl_ext.h"
#include "ogl/gl_state.h"
#include "ogl/ogl_render_switches.h"
#include "ogl/ogl_xdl.h"
#include "render/reno.h"
#include "render/ren_switches.h"
#include "render/water_grid.h"
#include "render/ren_water.h"
#include "shaders/ogl_shader.h"
#include "shaders/terrain_setup.h"
#include "shaders/terrain_switch.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "tex/tex_bind.h"
#include "tex/tman.h"
#include "weapons/ogl_poly_offset.h"

// Below zero, so that even a first running time of 0 counts as a new step.
float REN_graphstate_water::o_time = -1.0f;
float REN_graphstate_water::phase = 0.0f;
int REN_graphstate_water::water_tex_ref = water_frames_first_slot;
float water_rgb[3] = {45.0f / 255.0f, 65.0f / 255.0f, 75.0f / 255.0f};

namespace {

// Starts equal to water_rgb but is constant, so plain water keeps its colour when the other
// changes.
constexpr float plain_rgb[3] = {45.0f / 255.0f, 65.0f / 255.0f, 75.0f / 255.0f};
constexpr int frames_per_set = 16;
constexpr int map_untex_slot = 1044;
constexpr int map_alt_slot = 1047;
constexpr int tex_shadow_pass = 12;
constexpr int tex_simple_water = 13;
constexpr int tex_far_water = 14;
constexpr int tex_reflective_water = 15;
constexpr int proj_from_struct = 7;
// 500-metre repeats projected straight down.
constexpr ogl_proj_struct proj{500.0f, 500.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f};

// The limits are tested before the conversion, so a large value never reaches the cast: with hi 6,
// 4.8 gives 5, 9.0 gives 6 and -0.3 gives 0.
int rounded_clamped(float v, int hi) { return v < 0.0f ? 0 : v > static_cast<float>(hi) ? hi : static_cast<int>(v + 0.5f); }

// Once per time step, whichever water state is set up first.
void animate()
{
  float& o_time = REN_graphstate_water::o_time;
  float& phase = REN_graphstate_water::phase;
  // Later water states in the same step stop here; otherwise the waves would run faster with each
  // state set up.
  if (!(xtim.total_running_time > o_time + 0.0001f)) return;
  o_time = xtim.total_running_time;
  // The loops below subtract whole cycles instead of restarting at 0, so the remainder carries
  // over and the speed stays even.
  phase += 0.5f * xtim.frame_period;
  while (phase > 1.0f) phase -= 1.0f;
  while (phase < 0.0f) phase += 1.0f;
  float x = 0.0f;
  // With flt empty, x stays 0 and the calmest set is used. A wind of 10 kt and an amplitude of 0.4
  // give 3 * (1 + 0.6) = 4.8, so set 5.
  if (!flt.empty()) x = 3.0f * (0.1f * flt[0].wxr.wind_speed_kt[0] + 1.5f * flt[0].wxr.wave_amplitude);
  const int set = rounded_clamped(x, 6);
  const int frame = rounded_clamped(15.0f * phase, 15);
  // Set 5 at phase 0.5 is frame 8, slot 137 + 80 + 8 = 225; the clamps above keep the slot between
  // 137 and 248.
  REN_graphstate_water::water_tex_ref = water_frames_first_slot + frames_per_set * set + frame;
}

void setup_map(int slot)
{
  OGL_setstate(0, 1, 1, 0, 0, 0);
  REN_set_map_color();
  // The map code makes these; binding an empty slot would end the program.
  if (tman.tex_exists(slot)) tman.bind_ref(slot, 0, 0);
  xdl_texmap(0, 0, 0);
  OGL_poly_offset(0);
  OGL_set_twosided(0);
}

}  // namespace

REN_graphstate_water::REN_graphstate_water(int l) : lit(l)
{
  shader = OGL_terrain_shader{};
  shader.specular = -1.0f;
  shader.night_level = 1.0f;
  shader.proj_type = 0;
}

bool REN_graphstate_water::matches(const REN_graphstate& other) const
{
  // The type test must come first, as it is what makes the cast valid.
  return other.get_type() == ren_graphstate_water && *this == static_cast<const REN_graphstate_water&>(other);
}

bool REN_graphstate_water::matches_base_(const TEX_obj* tex) const
{
  // Compares with the first frame's texture, not the one now shown, so the answer does not change
  // as the water animates.
  return tex != nullptr && tex == tman.fetch_ref(water_frames_first_slot);
}

std::unique_ptr<REN_graphstate> REN_graphstate_water::clone() const
{
  return std::make_unique<REN_graphstate_water>(*this);
}

void REN_graphstate_water::dump() const { xer_write("[water lit=" + std::to_string(lit) + "]"); }

REN_draw_func REN_graphstate_water::get_draw_func() const { return xdl_draw; }

void REN_graphstate_water::setup_world(rendering_pass pass, int, int plain)
{
  animate();
  const float* rgb = plain == 0 ? water_rgb : plain_rgb;
  for (int i = 0; i < 3; ++i) shader.color[i] = rgb[i];

  OGL_terrain_shader& s = shader;
  // The first branch that fits wins. A nonzero plain rules out the reflective and far-water
  // branches, but not pass 3 or 3-D water.
  if (pass == 3) {
    s.tex_mode = tex_shadow_pass;
    s.geom_mode = 0;
    s.proj_type = proj_none;
  } else if (REN_use_3d_water(pass)) {
    s.tex_mode = 0;
    s.base_tex = tman.fetch_ref(water_slot_3d);
    s.proj = proj;
    s.geom_mode = 0;
    s.proj_type = proj_from_struct;
  } else if (REN_use_reflective_water(pass) && tman.tex_loaded(water_slot_reflection) && plain == 0) {
    s.tex_mode = tex_reflective_water;
    s.base_tex = tman.fetch_ref(water_slot_reflection);
    s.comp_tex = tman.fetch_ref(water_slot_sun_reflection);
    s.comp2_tex = tman.fetch_ref(water_slot_fresnel);
    s.noise_tex = nullptr;
    s.geom_mode = 0;
    s.proj_type = proj_from_struct;
    REN_get_water_proj(s.proj);
  } else if (plain == 0 && reno.num_tex_units > 2) {
    // This mode also needs the sun reflection texture; with two texture units or fewer the simple
    // mode below shows the same frame without it.
    s.tex_mode = tex_far_water;
    s.base_tex = tman.fetch_ref(water_tex_ref);
    s.comp_tex = tman.fetch_ref(water_slot_sun_reflection);
    s.geom_mode = 0;
    s.proj_type = proj_wave;
  } else {
    s.tex_mode = tex_simple_water;
    s.base_tex = tman.fetch_ref(water_tex_ref);
    s.geom_mode = 0;
    s.proj_type = proj_wave;
  }
  OGL_terrain_shader_optimize(s, 1);
  OGL_terrain_shader_setup(s, nullptr);
}

void REN_graphstate_water::setup_reset() { OGL_terrain_shader_reset(shader, 0); }

void REN_graphstate_water::setup_map_untex() { setup_map(map_untex_slot); }

void REN_graphstate_water::setup_map_alt(int, int)
{
  // World drawing may have left a shader bound, and setup_map relies on plain texturing.
  if (glExt.glsl_avail) OGL_shader::unbind_shaders();
  setup_map(map_alt_slot);
}
