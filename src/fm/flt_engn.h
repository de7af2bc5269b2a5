#pragma once
// The running state of one engine of an aircraft.

#include "systems/engn_fields_engines.h"
#include "systems/engn_fields_levers.h"
#include "systems/engn_fields_props.h"
#include "systems/engn_fields_systems.h"

class flt_class;

// Each subsystem's own per-engine fields live in the engn_fields_* bases.
struct flt_engn_class : engn_fields_engines, engn_fields_props, engn_fields_levers, engn_fields_systems {
  // The engine routines by engine type: each works out this engine's
  // thrust for the step and adds it, with its moment, to the prop column of
  // the aircraft f; engine is this record's index.
  void do_a_torque_engine(flt_class& f, int engine);
  void do_a_jet(flt_class& f, int engine);
  void do_a_tip_rocket(flt_class& f, int engine);
  void do_a_fix_rocket(flt_class& f, int engine);
  // Blade-element thrust and drag torque of propeller p (this record's
  // index), with its wash, cone angle and the forces and moments it adds to
  // the aircraft's propulsive sums.
  void get_propeller_forces(flt_class* aircraft, int p);
  // A rocket's thrust (N) at the aircraft's air density for this record's N1.
  float get_rocket_thrust(const flt_class& f, int engine) const;
  // The exhaust wash speed dv moved one step toward the momentum-theory
  // wash of thrust through area at speed, with a one-second lag.
  static float get_dv_total(const flt_class& f, float dv, float thrust, float area, float speed, float k);

  float thro = 0.0f;        // "sim/flightmodel/engine/ENGN_thro"
  float prop = 0.0f;        // "sim/flightmodel/engine/ENGN_prop"
  float mixt = 0.0f;        // "sim/flightmodel/engine/ENGN_mixt"
  float N1 = 0.0f;          // percent
  float N2 = 0.0f;
  float MPR = 0.0f;
  float EPR = 0.0f;
  float TRQ = 0.0f;
  float FF = 0.0f;          // fuel flow
  float ITT_c = 0.0f;
  float EGT_c = 0.0f;
  float CHT_c = 0.0f;
  float oil_press_psi = 0.0f;
  float oil_temp_c = 0.0f;
  float fuel_press_raw = 0.0f;  // behind the indicated fuel pressure
  float fuel_press_psi = 0.0f;  // "sim/cockpit2/engine/indicators/fuel_pressure_psi"
  float tacrad = 0.0f;          // engine speed, rad/s
  float point_tacrad = 0.0f;    // propeller speed, rad/s
  float point_thrust = 0.0f;    // newtons, "sim/flightmodel/engine/POINT_thrust"
  float DVinc = 0.0f;           // jet-wash velocity increment
  float point_pitch_deg = 0.0f;
  float point_prop_ang_deg = 0.0f;
  float point_cone_rad = 0.0f;
  float cyclic_elev_tilt_deg = 0.0f;
  float cyclic_ailn_tilt_deg = 0.0f;
  float reverser_deploy_ratio = 0.0f;
  int propmode = 0;             // "sim/flightmodel/engine/ENGN_propmode"
  float starter_stamp = 0.0f;   // running time until which the starter stays engaged
  float running = 0.0f;         // 1.0 while the engine runs on its own
  int fuel_pump_on = 0;          // "sim/cockpit2/engine/actuators/fuel_pump_on"
  int ignition_on = 0;           // "sim/cockpit2/engine/actuators/ignition_on": 0 off, 1 right, 2 left, 3 both
  int fadec_on = 0;              // "sim/cockpit2/engine/actuators/fadec_on"
  int igniter_on = 0;            // "sim/cockpit2/engine/actuators/igniter_on", continuous ignition
  int auto_ignite_on = 0;        // "sim/cockpit2/engine/actuators/auto_ignite_on", igniters armed
  int fire_extinguisher_on = 0;  // "sim/cockpit2/engine/actuators/fire_extinguisher_on"
  float alternate_air = 0.0f;         // "sim/cockpit2/ice/anti_ice_engine_air", 0 or 1
  float alternate_air_backup = 0.0f;  // "sim/cockpit2/ice/anti_ice_engine_air_b", 0 or 1
  float carb_heat_ratio = 0.0f;       // "sim/cockpit2/engine/actuators/carb_heat_ratio"
  float cowl_flap_ratio = 0.0f;       // "sim/cockpit2/engine/actuators/cowl_flap_ratio"
  int igniting = 0;
  int burning = 0;              // "sim/flightmodel/engine/ENGN_burning"
  float crbice = 0.0f;          // carburettor ice, 0 to 1, "sim/flightmodel/engine/ENGN_crbice"
  float nacelle_vertical_angle_deg = 0.0f;  // "sim/flightmodel2/engines/nacelle_vertical_angle_deg"
  // Thrust-axis cant ("sim/flightmodel2/engines/rotor_vertical_cyclic_deg",
  // "rotor_side_cyclic_deg") with their sines and cosines; the controls
  // step keeps them up to date, the engine and wind stages read them.
  float rotor_vertical_cyclic_deg = 0.0f, rotor_side_cyclic_deg = 0.0f;
  float sin_vert = 0.0f, cos_vert = 1.0f, sin_side = 0.0f, cos_side = 1.0f;
  // Controls step: what the throttle, governor and FADEC make of the levers.
  float thro_use = 0.0f;            // "sim/flightmodel/engine/ENGN_thro_use"
  int afterburner_enabled = 0;      // "sim/cockpit2/engine/actuators/afterburner_enabled"
  int afterburner_on = 0;           // "sim/flightmodel2/engines/afterburner_on"
  float afterburner_ratio = 0.0f;   // "sim/flightmodel2/engines/afterburner_ratio"
  int governor_on = 0;              // "sim/cockpit2/engine/actuators/governor_on"
  float tacrad_dot = 0.0f, tacrad_ddot = 0.0f;  // engine speed rate and its rate, kept by the transmissions
  float point_thrust_was = 0.0f, TRQ_was = 0.0f, MPR_was = 0.0f;  // at the previous limiter call
  float point_pitch_deg_use = 0.0f; // "sim/flightmodel/engine/POINT_pitch_deg_use"
  float limiter_ratio = 1.0f;       // FADEC power limiter, 0.01 to 1
  int mixture_on = 0;
  // Thrust point and vector ("sim/flightmodel2/engines/location_x_mtr" ...).
  float location_x_mtr = 0.0f, location_y_mtr = 0.0f, location_z_mtr = 0.0f;
  float rotor_vertical_vector_deg = 0.0f;  // "sim/flightmodel2/engines/rotor_vertical_vector_deg"
  // What the gauges show ("sim/cockpit2/engine/indicators/..."): copied from
  // the true values once per frame unless the gauge is failed or unpowered.
  float engine_speed_rpm = 0.0f;  // held in rad/s, published in rpm
  float prop_speed_rpm = 0.0f;    // held in rad/s, published in rpm
  float N1_percent = 0.0f, N2_percent = 0.0f;
  float MPR_in_hg = 0.0f, EPR_ratio = 0.0f, torque_n_mtr = 0.0f;
  float ITT_deg_C = 0.0f, EGT_deg_C = 0.0f, CHT_deg_C = 0.0f;
  float fuel_flow_kg_sec = 0.0f;
  float oil_pressure_psi = 0.0f, oil_temperature_deg_C = 0.0f;
};
