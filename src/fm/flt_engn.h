#pragma once
// The running state of one engine of an aircraft.

struct flt_engn_class {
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
};
