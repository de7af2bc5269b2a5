#include "placement/reset_flt.h"

reset_flt_class reset_flt;

// Flights are not placed yet; the choice is kept for when they are.
void reset_flt_class::init_flt_p_apt(int, int, int apt, int s1, int s2, bool)
{
  apt_index = apt;
  sel_1 = s1;
  sel_2 = s2;
}

void reset_flt_class::init_flt_p_latlonele(int slot, double lat, double lon, double ele_mtr,
                                           float psi_true, float speed, bool flag)
{
  last_latlonele = {slot, lat, lon, ele_mtr, psi_true, speed, flag};
}

void reset_flt_class::init_flt_p_any(int slot, int start_kind) { last_any = {slot, start_kind}; }
