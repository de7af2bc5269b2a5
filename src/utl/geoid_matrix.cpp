#include "utl/geoid.h"

#include "ogl/ogl_matrix_utils.h"

void UTL_geoid_make_matrixd(const UTL_geoid& to, const UTL_geoid& from, double m[16])
{
  setIdentityMatrixd(m);
  if (to.lat_ctr == from.lat_ctr && to.lon_ctr == from.lon_ctr)
    return;
  // Down to the planet's centre, turn from one frame's axes to the
  // other's, and back up to the surface.
  applyTranslationd(m, 0.0, -to.radius, 0.0);
  if (to.lon_ctr == from.lon_ctr) {
    applyRotationd(m, from.lat_ctr - to.lat_ctr, -1.0, 0.0, 0.0);
  } else {
    applyRotationd(m, -to.lat_ctr, -1.0, 0.0, 0.0);
    applyRotationd(m, from.lon_ctr - to.lon_ctr, 0.0, 0.0, -1.0);
    applyRotationd(m, from.lat_ctr, -1.0, 0.0, 0.0);
  }
  applyTranslationd(m, 0.0, from.radius, 0.0);
}

void UTL_geoid_make_matrixf(const UTL_geoid& to, const UTL_geoid& from, float m[16])
{
  double md[16];
  UTL_geoid_make_matrixd(to, from, md);
  for (int i = 0; i < 16; ++i)
    m[i] = static_cast<float>(md[i]);
}
