/*
 * Draws layers of lights in one of two ways: forward, through the object lights' shader with a
 * polygon offset, or as volumes in pass 5. setup_world chooses the way and notes it in
 * deferred_now, and setup_reset reads that note to undo only what was set up. A setup_world call
 * therefore needs its setup_reset before the next pass begins.
 */
#include "render/ren_lites_state.h"

#include <string>

#include "fm/flt.h"
#include "obj/obj_lights.h"
#include "ogl/ogl_camera.h"
#include "ogl/ogl_xdl.h"
#include "shell/shell_globals.h"
#include "shaders/ogl_deferred.h"
#include "shaders/terrain_switch.h"
#include "sky/sky_colors.h"
#include "weapons/ogl_poly_offset.h"

namespace {

constexpr rendering_pass shadow_pass = 3;
constexpr rendering_pass deferred_light_pass = 5;
// Lights sit on the surfaces they light: pull them towards the eye.
constexpr int light_poly_offset = 2;

// Indexed by kind minus 1.
const REN_draw_func light_funcs[3] = {OBJ_lights_draw_billboard, xdl_draw, xdl_draw};

bool valid_kind(int kind) { return kind >= 1 && kind <= 3; }

}  // namespace

void REN_graphstate_lights::set_for_light_type(int kind, int is_airport)
{
  light_kind = kind;
  airport = is_airport;
}

bool REN_graphstate_lights::matches(const REN_graphstate& other) const
{
  // The type test must come first, because the static_cast is valid only for an object of this
  // class.
  return other.get_type() == ren_graphstate_lights && *this == static_cast<const REN_graphstate_lights&>(other);
}

std::unique_ptr<REN_graphstate> REN_graphstate_lights::clone() const
{
  return std::make_unique<REN_graphstate_lights>(*this);
}

bool REN_graphstate_lights::wants_pass(rendering_pass pass) const
{
  // Kind 3 answers to pass 5 alone, kinds 1 and 2 to passes other than 3 and 5, and the default
  // kind 0 to none.
  if (pass == deferred_light_pass) return light_kind == 3;
  return (light_kind == 1 || light_kind == 2) && pass != shadow_pass;
}

void REN_graphstate_lights::dump() const
{
  xer_write("light type = " + std::to_string(light_kind) + " airport " + std::to_string(airport));
}

REN_draw_func REN_graphstate_lights::get_draw_func() const
{
  // With acceleration the table is bypassed, so even kind 1 goes through xdl_draw.
  if (OBJ_lights_can_accelerate()) return xdl_draw;
  // A kind outside 1 to 3 never reaches a table entry; draw nothing odd.
  return valid_kind(light_kind) ? light_funcs[light_kind - 1] : xdl_draw;
}

void REN_graphstate_lights::brightness_and_switch(float& brightness, float& lit) const
{
  if (airport == 0) {
    brightness = 1.0f;
    // The cast truncates, so a level of 0.9 counts as off and 1.0 as on.
    lit = static_cast<int>(skyc.light_billboard_level) != 0 ? 1.0f : 0.0f;
    return;
  }
  brightness = ren.airport_light_level;
  // The emptiness test guards flt[0]; with no aircraft the lights count as not failed.
  const bool failed = !flt.empty() && flt[0].broken(1, 1, 0) != 0;
  lit = skyc.lights_on != 0.0f && !failed ? 1.0f : 0.0f;
}

void REN_graphstate_lights::setup_fast_light() const
{
  float brightness = 0.0f, lit = 0.0f;
  brightness_and_switch(brightness, lit);
  OBJ_lights_setup_ogl_fast_light(light_kind, brightness, lit, skyc.tone_ratio, &xcam);
}

void REN_graphstate_lights::setup_world(rendering_pass pass, int, int)
{
  // This branch sets neither the polygon offset nor the fast light, which is why setup_reset
  // returns early for it.
  if (pass == deferred_light_pass) {
    deferred_now = 1;
    // Baked spill volumes carry the spill vertex, not the light volumes' own.
    OGL_gbuffer_spill_vertices(1);
    xdl_texmap(1, 2, 1);
    return;
  }
  OGL_terrain_shader_clean();
  deferred_now = 0;
  OGL_poly_offset(light_poly_offset);
  xdl_texmap(1, 2, 1);
  setup_fast_light();
}

void REN_graphstate_lights::setup_map_alt(int, int)
{
  setup_fast_light();
  xdl_texmap(1, 2, 1);
}

void REN_graphstate_lights::setup_map_untex() { setup_map_alt(0, 0); }

void REN_graphstate_lights::setup_reset()
{
  if (deferred_now == 1) {
    OGL_gbuffer_spill_vertices(0);
    return;
  }
  // Cleans up by the kind that was set up, so light_kind must not change between setup and reset.
  OBJ_lights_clean_ogl_fast_light(light_kind);
  OGL_poly_offset(0);
}
