#pragma once
// Whether a navaid reaches the user's aircraft. Both checks keep no state
// and write only through their arguments, so the receivers may call them
// from the flight-model step on any thread.

class navt_class {
 public:
  // 1 when navaid (an index of vec_nav) transmits: it has not failed and,
  // while "_shut_down_tailwind_ils" is on, a localizer, glide slope, marker
  // or DME that serves a runway points into the lowest wind layer's wind
  // (within 90 degrees). 0 otherwise, and for an index outside the table.
  int nav_is_broadcasting(int navaid) const;
  // 1 when navaid transmits and its great-circle distance from the user's
  // aircraft is inside its reach (range times 1.75 for a glide slope, 1.1
  // for an NDB or DME, 1.25 for the others) and less than *minrange + 12 km;
  // it then stores that distance (m) in *minrange and the overhead factor
  // (1 straight overhead, 0 from 5 degrees off the vertical) in *wander.
  // Otherwise 0, both left alone.
  int check_nav(int navaid, float* minrange, float* wander) const;
};

inline navt_class navt;
