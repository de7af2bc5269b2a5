#pragma once
// Whether a navaid reaches the user's aircraft.

class navt_class {
 public:
  // 1 when navaid (an index of vec_nav) broadcasts and its great-circle
  // distance from the user's aircraft is inside its reach (range times 1.75
  // for a glide slope, 1.1 for an NDB or DME, 1.25 for the others) and less
  // than *minrange + 12 km; it then stores that distance (m) in *minrange
  // and the overhead factor (1 straight overhead, 0 from 5 degrees off the
  // vertical) in *wander. Otherwise 0, both left alone.
  int check_nav(int navaid, float* minrange, float* wander) const;
};

inline navt_class navt;
