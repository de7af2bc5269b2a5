#pragma once
// Per-engine fields of the systems step of each engine.
// A base of flt_engn_class, so its fields read as the record's own.
// The step also writes running, FF, fuel_press_raw, oil_press_psi, ITT_c,
// EGT_c, CHT_c, oil_temp_c, reverser_deploy_ratio and cowl_flap_ratio of
// flt_engn_class.

struct engn_fields_systems {
  // Whole until the systems step lowers them; the engine models add friction as they fall.
  float ENGN_oil_lube_rat = 1.0f;   // oil lubrication ratio, 0 to 1
  float ENGN_integrity_rat = 1.0f;  // mechanical integrity ratio, 0 to 1
  int primer_on = 0;                // "sim/cockpit2/engine/actuators/primer_on"
  float primer_ratio = 0.0f;        // the primer lever, 0 to 1, "sim/cockpit2/engine/actuators/primer_ratio"
  float ENGN_oil_quan = 0.0f;       // oil in the tank, a ratio of full, "sim/flightmodel/engine/ENGN_oil_quan"
  int igniter_firing = 0;           // the igniters fire this sub-step
  int has_fuel_flow_before_mixture = 0;
  int has_fuel_flow_after_mixture = 0;
  float ENGN_ITT_soak = 0.0f, ENGN_EGT_soak = 0.0f;  // slow base temperatures, in each gauge's unit
  float ENGN_wash_inc = 0.0f;       // slipstream over the engine, m/s
};
