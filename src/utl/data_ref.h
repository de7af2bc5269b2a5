#pragma once
// A handle to a named value of the plug-in host's data-reference registry,
// or to a command of the command registry ("CMND=" followed by its path).
// The name is resolved once, at construction; reads and writes then go
// straight through the stored handle.
#include <cstdint>

#include "plugins/zvpm_types.h"

class data_ref {
 public:
  data_ref() = default;
  // A data-reference path with an optional "[index]", or "CMND=" and a
  // command path. A name that names nothing gives a handle that reads 0.
  explicit data_ref(const char* name);

  // By the first type the reference offers: double, float, int, float
  // array, int array. Command references read 0.
  double get() const;
  // The same order of types; integer targets take the value truncated
  // toward zero. Command references are not written.
  void set(double value) const;

  zvpm_dataref handle = nullptr;
  int32_t types = 0;
  int32_t index = -1;
  int32_t command = -1;  // the command's index for "CMND=" names, else -1
};
