#pragma once
// The running state of one engine of an aircraft.

struct flt_engine {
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
  float DVinc = 0.0f;           // jet-wash velocity increment
  float point_pitch_deg = 0.0f;
  float point_prop_ang_deg = 0.0f;
  float point_cone_rad = 0.0f;
  float cyclic_elev_tilt_deg = 0.0f;
  float cyclic_ailn_tilt_deg = 0.0f;
  float reverser_deploy_ratio = 0.0f;
  int propmode = 0;             // "sim/flightmodel/engine/ENGN_propmode"
  float starter_stamp = 0.0f;   // running time the starter was last engaged
  float running = 0.0f;         // 1.0 while the engine runs on its own
  int fuel_pump_on = 0;
  int igniting = 0;
  int burning = 0;              // "sim/flightmodel/engine/ENGN_burning"
};
