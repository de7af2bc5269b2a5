#pragma once
// The weather region: the weather settings around the user aircraft.
#include <cstdint>

class wxr_region_class {
 public:
  // Set after the weather changed underneath the region; the weather's
  // per-frame step rebuilds from them and clears them.
  std::int32_t changed = 0;
  std::int32_t changed_clouds = 0;
};

inline wxr_region_class wxr_region_master_reference;
