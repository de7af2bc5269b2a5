#include "fm/flt.h"
#include "fm/fm_app_hooks.h"
#include "fm/fm_interp.h"
#include "fm/fm_schedule_speed.h"
#include "net/inet.h"
#include "veh/veh.h"

namespace {
constexpr float kt_per_ms = 1.9438444f;
}

// One pass from the pilot's inputs to the present configuration. The order
// matters: the incidence reads the surface deflections of the previous
// call, and the speedbrake panels the speedbrake ratio of the previous call.
void flt_class::update_defs(int mode)
{
  if (veh_link == nullptr) return;
  if (APP_defs_pose_only()) {
    pose_defs();
    return;
  }
  if (is_user_acf != 0) fcon_publish_user_ias(indicated_airspeed);

  fcon_trims();

  // Angle of attack and sideslip mean nothing at a standstill, so the
  // stability terms built on them fade in between 1 and 5 knots.
  const float fade = fm_clamp((true_airspeed * kt_per_ms - 1.0f) * 0.25f, 0.0f, 1.0f);

  float gain[3] = {1.0f, 1.0f, 1.0f};  // pitch, yaw, roll
  if (mode != 0 && inet.override_artstab == 0) fcon_artstab(fade, gain);
  if (mode != 0 && (inet.override_flightcontrol == 0 || slot != 0)) fcon_pilot_inputs(gain);

  if (inet.override_gearbrake == 0) fcon_ground_automation();
  fcon_tail_lock_and_sweep();
  fcon_engine_levers();
  fcon_gear_motion();
  fcon_gear_and_doors();
  fcon_vector_geometry();
  fcon_afterburner_ratio();
  fcon_wing_geometry();
  fcon_element_incidence();
  fcon_actuator_slews();
  if (override_planepath == 0) fcon_flaps_and_speedbrake();
  fcon_surface_deflections();
  if (inet.override_prop_pitch == 0) fcon_rotor_pitch();
  fcon_flex_and_geometry();
  fcon_flashers();
  fcon_bouncers();
  fcon_water_doors();
  fcon_sliders();
  fcon_wipers();
}

// The editors' update: the stages that place what the caller's ratios and
// control positions say, in the same order, without anything that moves
// over time on its own.
void flt_class::pose_defs()
{
  fcon_gear_and_doors();
  fcon_vector_geometry();
  fcon_afterburner_ratio();
  fcon_wing_geometry();
  fcon_element_incidence();
  fcon_surface_deflections();
  fcon_rotor_pitch();
  fcon_flex_and_geometry();
  fcon_flashers();
  fcon_bouncers();
  fcon_water_doors();
  fcon_sliders();
  fcon_wipers();
}
