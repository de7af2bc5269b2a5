#pragma once
// Ice on one aircraft and the heaters against it.

class flt_class;
class veh_class;

class dice_class {
 public:
  flt_class* flt_link = nullptr;
  veh_class* veh_link = nullptr;

  // Ice ratios, 0 upward with no upper bound; index 0 the first (left)
  // item of a pair. The anti-ice switches are the cockpit switches of the
  // flight state (flt_class::anti_ice, in flt_anti_ice order) and the
  // detector is flt_class::ice_detect_on.
  float window_ice = 0.0f;     // "sim/flightmodel/failures/window_ice"
  float inlet_ice[2] = {};     // "sim/flightmodel/failures/inlet_ice"
  float prop_ice[2] = {};      // "sim/flightmodel/failures/prop_ice"
  float pitot_ice[2] = {};     // "sim/flightmodel/failures/pitot_ice", "pitot_ice2"
  float static_ice[2] = {};
  float aoa_ice[2] = {};       // "sim/flightmodel/failures/aoa_ice"
  float wing_ice[2] = {};      // left "sim/flightmodel/failures/frm_ice", right

  // All anti-ice switches off, the detector on, no ice anywhere.
  void ice_init();
  // One step of accretion and melting over the frame period.
  void ice_build();
};
