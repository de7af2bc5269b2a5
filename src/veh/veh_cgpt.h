#pragma once
// A payload station of a design ("_cgpt").
#include <string>

class io_pmap_class;

class cgpt_class {
 public:
  float w_min = 0.0f;   // lb
  float w_max = 0.0f;   // lb
  float w_test = 0.0f;  // lb
  float w_now = 0.0f;   // lb
  float z_ref = 0.0f;   // ft, longitudinal location
  std::string name;     // the load carried there

  void io(io_pmap_class& map);
  bool operator==(const cgpt_class&) const = default;
};
