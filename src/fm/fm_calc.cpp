#include <algorithm>
#include <charconv>
#include <cstring>

#include "fm/flt.h"
#include "net/inet.h"
#include "sim/xtim.h"

// One physics sub-step of a fully simulated aircraft: every force and
// moment is rebuilt from zero in a fixed stage order, then integrated.
void flt_class::update_flight()
{
  wind.wind_per_frame_per_plane();

  // A plug-in that owns the totals keeps them; the columns are always ours.
  if (!inet.override_forces) {
    faxil_total = fside_total = fnrml_total = 0.0f;
    L_total = M_total = N_total = 0.0f;
  }
  faxil_prop = fside_prop = fnrml_prop = L_prop = M_prop = N_prop = 0.0f;
  faxil_aero = fside_aero = fnrml_aero = L_aero = M_aero = N_aero = 0.0f;
  faxil_gear = fside_gear = fnrml_gear = L_gear = M_gear = N_gear = 0.0f;
  L_mass = M_mass = N_mass = 0.0f;
  for (flt_wing_class& w : wing) {
    w.lift_sum = 0.0f;
    w.drag_sum = 0.0f;
    std::memset(w.force_XYZ, 0, sizeof w.force_XYZ);
  }
  // Puff emitters are refilled at the puff rate, not every sub-step.
  if (xtim.sim_tick[tick_0_05s])
    for (flt_part_class& p : part) {
      p.puff_kind = 0;
      p.puff_size = 0.0f;
      p.puff_alpha = 0.0f;
    }

  update_air_and_gravity();
  wepn.fire_weapons();
  if (cycle_dump_now) cycle_dump_header();
  // A probe displaced in an earlier step is reported at the end of this one.
  const bool probe_pending = stab_probe_pending();

  set_ground_effect_ratios();
  set_blown_flap_engage();
  add_engine_forces();
  add_thruster_forces();
  const float blown_flap_cl_inc = blown_flap_lift_increment();
  add_wing_element_forces(blown_flap_cl_inc);
  add_body_forces();
  add_drag_device_forces();
  if (is_user_acf) add_cable_forces();
  add_contact_forces();
  if (is_user_acf) add_arrest_and_catapult_forces();
  add_water_scoop_forces();

  // Inertia about x (pitch), y (yaw) and z (roll): this step's only.
  float Jx = 0.0f, Jy = 0.0f, Jz = 0.0f;
  add_masses(&Jx, &Jy, &Jz);
  if (!integrate_motion(Jx, Jy, Jz)) return;

  if (cycle_dump_now) cycle_dump_totals(Jx, Jy, Jz);
  if (probe_pending) stab_probe_report();
  set_short_label();
}

void flt_class::set_short_label()
{
  const bool multi_machine =
      std::any_of(inet.is_external_visual.begin(), inet.is_external_visual.end(), [](int on) { return on != 0; });
  const unsigned number = multi_machine ? (inet.own_ip_host & 0xFFu) : static_cast<unsigned>(slot);
  // A decimal of at most three digits always fits; the end stays a zero.
  char* const end = short_label + flt_short_label_size - 1;
  const std::to_chars_result r = std::to_chars(short_label, end, number);
  *r.ptr = '\0';
}
