#pragma once
// The spoken ATC services.

class aitc_class {
 public:
  int spoken_on = 0;  // the spoken-services flag carried by flight snapshots
};

inline aitc_class aitc;
