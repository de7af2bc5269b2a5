#include "ogl/matrix_ops.h"

#include <gtest/gtest.h>

namespace {

void apply(const double m[16], double x, double y, double z, double out[3])
{
  for (int row = 0; row < 3; ++row)
    out[row] = m[row] * x + m[4 + row] * y + m[8 + row] * z + m[12 + row];
}

TEST(MatrixOps, CallsComposeLikeFixedFunctionTransforms)
{
  // translate then rotate: a point is rotated first, then translated.
  double m[16];
  setIdentityMatrixd(m);
  applyTranslationd(m, 10.0, 0.0, 0.0);
  applyRotationd(m, 90.0, 0.0, 0.0, 2.0);  // the axis is normalised
  double p[3];
  apply(m, 1.0, 0.0, 0.0, p);
  EXPECT_NEAR(p[0], 10.0, 1e-12);
  EXPECT_NEAR(p[1], 1.0, 1e-12);
  EXPECT_NEAR(p[2], 0.0, 1e-12);

  // Right-hand rule about x: y turns into z.
  setIdentityMatrixd(m);
  applyRotationd(m, 90.0, 1.0, 0.0, 0.0);
  apply(m, 0.0, 1.0, 0.0, p);
  EXPECT_NEAR(p[1], 0.0, 1e-12);
  EXPECT_NEAR(p[2], 1.0, 1e-12);

  // A zero axis leaves the matrix as it was.
  setIdentityMatrixd(m);
  applyRotationd(m, 45.0, 0.0, 0.0, 0.0);
  for (int i = 0; i < 16; ++i)
    EXPECT_EQ(m[i], i % 5 == 0 ? 1.0 : 0.0);
}

}  // namespace
