#pragma once
// An engine of a design ("_engn").
class io_pmap_class;

class veh_engn_class {
 public:
  int type = 0;  // an engn_enum value
  int engn_freewheels = 0;  // a failed engine does not slow what it drives
  int engn_clutch_EQ = 0;
  float engn_mass = 0.0f;
  float engn_mi_rpm = 0.0f;  // rotational inertia

  void io(io_pmap_class& map);
  bool operator==(const veh_engn_class&) const = default;
};
