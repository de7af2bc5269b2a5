/*
 * Rotates a vector as q v q*, with q of unit length: nothing here normalises it, so any other
 * length would also scale the result.
 */
#include "utl/geoid.h"

namespace {

// out = a * b, Hamilton product, w first.
void mul(const float a[4], const float b[4], float out[4])
{
  out[0] = a[0] * b[0] - a[1] * b[1] - a[2] * b[2] - a[3] * b[3];
  out[1] = a[0] * b[1] + a[1] * b[0] + a[2] * b[3] - a[3] * b[2];
  out[2] = a[0] * b[2] - a[1] * b[3] + a[2] * b[0] + a[3] * b[1];
  out[3] = a[0] * b[3] + a[1] * b[2] - a[2] * b[1] + a[3] * b[0];
}

}  // namespace

void UTL_geoid::shift_xyz_quat(const float q[4], float* x, float* y, float* z, int is_direction) const
{
  const float r = is_direction ? 0.0f : static_cast<float>(radius);
  // The quaternion works in north, east, down axes, which are -z, x and -y of the local frame.
  const float v[4] = {0.0f, -*z, *x, -(*y + r)};
  const float q_conj[4] = {q[0], -q[1], -q[2], -q[3]};
  float t[4], o[4];
  mul(q, v, t);
  mul(t, q_conj, o);
  *x = o[2];
  *y = -o[3] - r;
  *z = -o[1];
}
