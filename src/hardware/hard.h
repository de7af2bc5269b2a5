#pragma once
// Settings of the hardware links.
class hard_class {
 public:
  int eq_matrox_TH = 0;  // "_eq_matrox_TH": the window spans three monitors side by side
};

extern hard_class hard;
