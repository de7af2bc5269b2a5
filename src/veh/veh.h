#pragma once
// The aircraft designs, one per aircraft slot. Only the slot bookkeeping
// start-up needs exists so far.
#include <string>
#include <vector>

inline constexpr int veh_slots = 20;

class veh_class {
 public:
  // Releases what the design loaded and leaves an empty design for the slot.
  void veh_clear(int slot);

  int slot = -1;  // the aircraft slot this design belongs to
  std::string acf_path_rel;  // the aircraft file, relative to the install folder
};

extern std::vector<veh_class> veh;
