#include "systems/engn_common.h"

#include "fm/flt.h"

void engn_apply_thrust(flt_class& f, const flt_engn_class& e, float T, float out[3])
{
  // The axis points aft along the exhaust; thrust pushes the other way.
  const float fx = T * e.sin_side;
  const float fy = T * e.sin_vert * e.cos_side;
  const float fz = -T * e.cos_vert * e.cos_side;
  const float x = e.location_x_mtr, y = e.location_y_mtr, z = e.location_z_mtr;
  f.fside_prop += fx;
  f.fnrml_prop += fy;
  f.faxil_prop += fz;
  f.L_prop += y * fx - x * fy;
  f.M_prop += y * fz - z * fy;
  f.N_prop += x * fz - z * fx;
  out[0] = fx;
  out[1] = fy;
  out[2] = fz;
}
