#pragma once
// Per-engine fields of the propeller and rotor forces, transmissions and clutches.
// A base of flt_engn_class, so its fields read as the record's own.

inline constexpr int engn_prop_rings = 10;  // blade-element rings of a disc

struct engn_fields_props {
  float engine_rotation_angle_deg = 0.0f;  // engine shaft angle, 0 to 360

  // Blade-element forces of this record's propeller, rotor or fan.
  float POINT_drag_TRQ = 0.0f;               // aerodynamic drag torque on the shaft, N m
  float POINT_driv_TRQ = 0.0f;               // torque driving the shaft, N m
  float POINT_prop_eff = 0.0f;               // thrust power over shaft power
  float POINT_side_wash = 0.0f;              // swirl behind the disc, m/s
  float ring_vi[engn_prop_rings] = {};       // induced velocity of each blade ring, m/s

  // Cyclic rotor: commands and blade-pitch amplitudes (degrees), disc
  // tilt rates (rad/s); the disc tilts are the record's cyclic_*_tilt_deg.
  float cyclic_elev_command = 0.0f, cyclic_ailn_command = 0.0f;
  float cyclic_elev_blad_alph = 0.0f, cyclic_ailn_blad_alph = 0.0f;
  float Q_rotor_rad = 0.0f, R_rotor_rad = 0.0f;

  // Shaft integration.
  float POINT_tacrad_acc = 0.0f;     // propeller angular acceleration, rad/s2
  float POINT_shaft_ang_deg = 0.0f;  // propeller shaft angle from the true speed, 0 to 360

  // The blurred disc the drawing shows ("sim/flightmodel2/engines/prop_disc/...");
  // a plug-in that sets prop_disc_override owns them.
  int prop_disc_override = 0;
  int prop_is_disc = 0;
  float disc_s = 0.0f, disc_t = 0.0f, disc_s_dim = 1.0f, disc_t_dim = 1.0f;
  float disc_alpha_front = 0.0f, disc_alpha_side = 0.0f, disc_alpha_inside = 0.0f;
  float disc_width = 0.0f;
  float side_s = 0.0f, side_t = 0.0f, side_s_dim = 1.0f, side_t_dim = 1.0f;
  float side_alpha_front = 0.0f, side_alpha_side = 0.0f, side_alpha_inside = 0.0f, side_alpha_to_camera = 0.0f;
  float side_angle = 0.0f;
  int side_is_billboard = 0;
  float side_number_of_blades = 2.0f, side_width = 0.1f, side_length_ratio = 1.0f;
};
