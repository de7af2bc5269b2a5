/*
 * Finds the eight coefficients of a projective mapping from four corner pairs by solving a linear
 * system with LAPACK, then spreads them over a 4 x 4 matrix. The result starts as the identity, so
 * the early returns leave a usable matrix.
 */
#include "ogl/ogl_affine_matrix.h"

#include "ogl/ogl_matrix_utils.h"

extern "C" void dgesv_(const int* n, const int* nrhs, double* a, const int* lda, int* ipiv,
                       double* b, const int* ldb, int* info);

namespace {

constexpr int unknowns = 8;

}  // namespace

void make_affine_matrix(const float* targets, float x1, float y1, float x2, float y2,
                        double* result)
{
  setIdentityMatrixd(result);
  if (x1 == x2 || y1 == y2)
    return;
  const float corners[4][2] = {{x1, y1}, {x1, y2}, {x2, y2}, {x2, y1}};
  // Column-major 8 x 8 system: per corner a row for u, then one for v.
  double a[unknowns * unknowns] = {};
  double rhs[unknowns];
  auto set = [&a](int row, int col, double v) { a[col * unknowns + row] = v; };
  // From u = (a x + b y + c) / (g x + h y + 1), multiplying out gives a x + b y + c - g x u - h y
  // u = u, which is linear in the unknowns; v works alike with d, e and f.
  for (int i = 0; i < 4; ++i) {
    const float x = corners[i][0];
    const float y = corners[i][1];
    const float u = targets[2 * i];
    const float v = targets[2 * i + 1];
    const int ru = 2 * i;
    const int rv = 2 * i + 1;
    set(ru, 0, x);
    set(ru, 1, y);
    set(ru, 2, 1.0);
    set(ru, 6, -x * u);
    set(ru, 7, -y * u);
    rhs[ru] = u;
    set(rv, 3, x);
    set(rv, 4, y);
    set(rv, 5, 1.0);
    set(rv, 6, -x * v);
    set(rv, 7, -y * v);
    rhs[rv] = v;
  }
  const int n = unknowns;
  const int nrhs = 1;
  int pivots[unknowns];
  int info = 0;
  // Overwrites a with its factors and rhs with the solution, in the order a to h.
  dgesv_(&n, &nrhs, a, &n, pivots, rhs, &n, &info);
  if (info != 0)
    return;
  const double g = rhs[6];
  const double h = rhs[7];
  for (int i = 0; i < 16; ++i)
    result[i] = 0.0;
  result[0] = rhs[0];
  result[4] = rhs[1];
  result[12] = rhs[2];
  result[1] = rhs[3];
  result[5] = rhs[4];
  result[13] = rhs[5];
  result[3] = g;
  result[7] = h;
  result[10] = 1.0;
  result[15] = 1.0;
  // Keep w positive at the first corner; the mapped points do not change.
  if (g * x1 + h * y1 + 1.0 < 0.0)
    for (int i = 0; i < 16; ++i)
      result[i] = -result[i];
}
