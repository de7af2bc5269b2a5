#pragma once
// Ice on one aircraft and the heaters against it.

class flt_class;
class veh_class;

class dice_class {
 public:
  flt_class* flt_link = nullptr;
  veh_class* veh_link = nullptr;

  // All anti-ice switches off, the detector on, no ice anywhere.
  void ice_init();
  // One step of accretion and melting over the frame period.
  void ice_build();
};
