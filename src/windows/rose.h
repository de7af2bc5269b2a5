#pragma once
// The compass rose of the 2-D local map.
#include <cstdint>

class rose_class {
 public:
  // The two selections of the rose; -1 is none.
  std::int32_t sel_1 = -1;
  std::int32_t sel_2 = -1;
};

// Defined by the simulator's entry module.
extern rose_class rose;
