// What a weapon shows besides its body, drawn in the weapon's own frame:
// the motor's flame, the gun's muzzle flash, the drag chute and the laser
// beam.
#include <GL/gl.h>

#include <cstdlib>

#include "fm/flt.h"
#include "ogl/gl_state.h"
#include "sim/ogl_chute.h"
#include "sim/xtim.h"
#include "tex/tman.h"
#include "veh/veh.h"
#include "weapons/wpn.h"

namespace {

constexpr int flame_motor_slot = 844, flame_gun_slot = 842;
constexpr float flash_fade_s = 0.2f;
// The beam's colour: the red of a sighting laser, half transparent.
constexpr float beam_rgb[3] = {1.0f, 0.15f, 0.1f};
constexpr float beam_alpha = 0.5f;

float draw_unit() { return static_cast<float>(std::rand()) / (static_cast<float>(RAND_MAX) + 1.0f); }

// A phase counts only with both time left and thrust, so a phase without thrust shows no flame by
// itself.
bool motor_burning(const wpn_class& w)
{
  for (int k = 0; k < wpn_motor_phases; ++k)
    if (w.mis_time_left[k] > 0.0f && w.mis_thrust[k] > 0.0f) return true;
  return false;
}

}  // namespace

void wpn_class::plot_effects(int slot) const
{
  const bool released = exists != 0 && free_flyer != 0 && fired != 0;
  // An invalid slot gives null, which drops only the motor flame and muzzle flash; the chute and
  // beam need no design.
  veh_class* design = slot >= 0 && static_cast<std::size_t>(slot) < veh.size() ? &veh[static_cast<std::size_t>(slot)] : nullptr;
  const float r = body.part_rad;
  // The s_dim test comes before the last ring is read, which would otherwise be index -1.
  if (released && motor_burning(*this) && design != nullptr && tman.tex_exists(flame_motor_slot) != 0 && body.s_dim > 0) {
    // The last ring is the tail and ring 0 the muzzle end.
    const float tail_z = body.geo_xyz[body.s_dim - 1][0][2];
    design->plot_flame(flame_motor_slot, -1, 0.0f, 0.0f, tail_z, 0.0f, 0.0f, 0.0f, 10.0f * r, 0.4f * r, draw_unit(), 4.0f);
  }
  if (type == wpn_gun && fired != 0 && design != nullptr && tman.tex_exists(flame_gun_slot) != 0) {
    // The flash fades linearly over 0.2 s: 0.05 s after a shot it is at 0.75, and from 0.2 s on at
    // 0. The clamp also holds it at 1 if the shot time lies ahead of the clock. The flash below is
    // then varied at random between half and full strength.
    float fade = 1.0f - (xtim.total_running_time - last_shot_time) / flash_fade_s;
    fade = fade < 0.0f ? 0.0f : (fade > 1.0f ? 1.0f : fade);
    const float muzzle_z = body.geo_xyz[0][0][2];
    design->plot_flame(flame_gun_slot, -1, 0.0f, 0.0f, muzzle_z, 0.0f, 180.0f, 0.0f, 50.0f * r, r,
                       (0.5f + 0.5f * draw_unit()) * fade, 0.8f);
  }
  if (released && mis_drag_chute_S > 0.0f) {
    float origin[3] = {0.0f, 0.0f, 0.0f};
    float stream[3] = {air_dir[0], air_dir[1], air_dir[2]};
    OGL_chute(origin, stream, mis_drag_chute_S, 1.0f, 1.0f, 0.0f, 1);
  }
  if ((type == wpn_laser || type == wpn_death_laser) && fired != 0) {
    OGL_setstate(0, 0, 1, 1, 0, 1);
    glColor4f(beam_rgb[0], beam_rgb[1], beam_rgb[2], beam_alpha);
    glBegin(GL_LINES);
    glVertex3f(0.0f, 0.0f, 0.0f);
    // The beam runs along negative z, the weapon's forward direction, for las_range.
    glVertex3f(0.0f, 0.0f, -las_range);
    glEnd();
  }
}
