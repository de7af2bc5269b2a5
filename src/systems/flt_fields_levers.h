#pragma once
// Flight-state fields of the engine levers, propeller pitch, fuel system, flaps and slats.
// A base of flt_class, so its fields read as the record's own.
// The flap request and deployment ratios live in flt_class under older
// names: flaprqst ("flap_ratio"), flap_handle_deploy_ratio, flaprat
// ("flap1_deploy_ratio"), flap2rat ("flap2_deploy_ratio") and slatrat
// ("slat1_deploy_ratio"); the tank contents are flt_class::m_fuel.

struct flt_fields_levers {
  int auto_feather_armed[8] = {};         // per propeller, recomputed each step
  float prop_ospeed_test_timeout = 0.0f;  // running time until which the overspeed test lowers the governed speed
  float slat2_deploy_ratio = 0.0f;        // "sim/flightmodel2/controls/slat2_deploy_ratio"
};
