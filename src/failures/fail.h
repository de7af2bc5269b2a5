#pragma once
// The failure settings: random failures by mean time between failures.

class fail_class {
 public:
  int use_MTBF = 1;                  // "_use_MTBF": fail equipment at random
  float real_MTBF_hours = 10000.0f;  // "_real_MTBF_hours"
};

extern fail_class fail;
