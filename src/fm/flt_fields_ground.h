#pragma once
// Flight-state fields of tire, part and float contact, nose-wheel steering, joystick input and trim.
// A base of flt_class, so its fields read as the record's own.

struct flt_fields_ground {
  // The weather window's "uniform-patchy" runway choice as the aircraft
  // sees it: 1 patchy, 0 uniform.
  int runway_is_patchy = 0;
  float tail_lock_rat = 0.0f;  // "sim/flightmodel/controls/tail_lock_rat"
  float water_rudder_deploy_ratio = 0.0f;  // "sim/flightmodel2/controls/water_rudder_deploy_ratio"
  // The anchor in the local frame; it follows the aircraft until the
  // parking brake is set.
  float anchor_xyz[3] = {};
  int anchored = 0;
  float nosewheel_tiller_ratio = 0.0f;  // -1 to 1, from the tiller axis
  int remote_trim_inhibit = 0;          // set by the network's "altr" key; blocks every trim change
};
