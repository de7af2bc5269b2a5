#include <cmath>

#include "fm/flt.h"
#include "views/zoom.h"

// The least camera until the view modes exist: the pilot's eye of the
// user's aircraft, looking along the aircraft's nose.
void zoom_class::update_per_frame()
{
  if (flt.empty()) return;
  const flt_class& f = flt[0];
  const double h = f.psi * 0.017453294;
  // The eye point is right (x), up (y) and aft (z) of the aircraft's origin;
  // only the heading turns it, which is exact in level flight.
  view_x = f.local_x + acf_peX * std::cos(h) - acf_peZ * std::sin(h);
  view_y = f.local_y + acf_peY;
  view_z = f.local_z + acf_peX * std::sin(h) + acf_peZ * std::cos(h);
  view_psi = f.psi;
  view_the = f.theta;
  view_phi = f.phi;
}
