/*
 * Builds and updates column-major matrices in place, where element (row, col) is m[col * 4 + row].
 */
#include "ogl/matrix_ops.h"

#include <cmath>

void setIdentityMatrixd(double m[16])
{
  // Indices 0, 5, 10 and 15 form the diagonal.
  for (int i = 0; i < 16; ++i)
    m[i] = (i % 5 == 0) ? 1.0 : 0.0;
}

void applyTranslationd(double m[16], double x, double y, double z)
{
  // Only the last column changes; on an identity matrix, (2, 3, 4) lands in m[12] to m[14].
  for (int row = 0; row < 4; ++row)
    m[12 + row] += m[row] * x + m[4 + row] * y + m[8 + row] * z;
}

void applyRotationd(double m[16], double angle, double x, double y, double z)
{
  const double len = std::sqrt(x * x + y * y + z * z);
  if (len == 0.0)
    return;
  x /= len;
  y /= len;
  z /= len;
  const double rad = angle * 0.017453292519943278;
  const double c = std::cos(rad);
  const double s = std::sin(rad);
  const double t = 1.0 - c;
  // r[col][row] of the 3 x 3 rotation.
  const double r[3][3] = {
      {x * x * t + c, y * x * t + z * s, x * z * t - y * s},
      {x * y * t - z * s, y * y * t + c, y * z * t + x * s},
      {x * z * t + y * s, y * z * t - x * s, z * z * t + c},
  };
  // Each new column mixes all three old ones, so results are collected here before m is
  // overwritten.
  double out[12];
  for (int col = 0; col < 3; ++col)
    for (int row = 0; row < 4; ++row)
      out[col * 4 + row] = m[row] * r[col][0] + m[4 + row] * r[col][1] + m[8 + row] * r[col][2];
  for (int i = 0; i < 12; ++i)
    m[i] = out[i];
}
