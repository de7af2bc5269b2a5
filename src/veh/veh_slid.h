#pragma once
// A slider of a design ("_slid"): an item moved by a panel switch or by a
// data reference.
#include <string>

class io_pmap_class;

class veh_slid_class {
 public:
  float slider_time = 0.0f;  // s, travel time
  float slider_power = 0.0f;
  int slider_has_dataref = 0;  // driven by dataref_str, not by the switch
  std::string dataref_str;

  void io(io_pmap_class& map);
  bool operator==(const veh_slid_class&) const = default;
};
