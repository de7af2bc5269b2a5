#include "weapons/boat.h"

// Carriers have no deck layout yet: the catapult is the carrier's own
// reference point, pointing along its heading, whatever the aircraft.
void boat_class::current_cat_loc_for_acf(int, double* cat_x, double* cat_y, double* cat_z, float* heading) const
{
  *cat_x = x;
  *cat_y = y;
  *cat_z = z;
  *heading = psi;
}
