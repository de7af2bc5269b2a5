/*
 * Fills, combines and inverts 4 x 4 matrices held in plain arrays, with a few vector helpers.
 * Templates in the unnamed namespace hold most of the arithmetic once for float and double; the
 * public functions pick the type and, for the look-at matrix, first gather scalars into arrays.
 * Applying a rotation builds it separately and recomputes just the three columns it can change,
 * while a translation updates the last column in place. The matrix product and the inverse work in
 * local arrays, which is what lets them overwrite an operand.
 */
#include "ogl/ogl_matrix_utils.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace {

constexpr double deg_to_rad = 0.017453292519943295;
// Below this length a rotation axis has no usable direction.
constexpr double min_axis_length = 0.0001;

template <typename T>
void set_identity(T m[16])
{
  // In a flat 4 x 4 array the diagonal sits at 0, 5, 10 and 15, the multiples of 5.
  for (int i = 0; i < 16; ++i)
    m[i] = (i % 5 == 0) ? T(1) : T(0);
}

// The eye looks down -z, and m[11] makes w equal to -z for the later perspective divide. With n =
// 1 and f = 3, m[10] is -2 and m[14] is -3: z = -1 gives -1 / 1 = -1, and z = -3 gives 3 / 3 = 1.
// Opposite planes must differ, because their differences are divisors.
template <typename T>
void build_frustum(T m[16], T l, T r, T b, T t, T n, T f)
{
  for (int i = 0; i < 16; ++i)
    m[i] = T(0);
  m[0] = T(2) * n / (r - l);
  m[5] = T(2) * n / (t - b);
  m[8] = (r + l) / (r - l);
  m[9] = (t + b) / (t - b);
  m[10] = -(f + n) / (f - n);
  m[11] = T(-1);
  m[14] = T(-2) * f * n / (f - n);
}

// Here w stays 1, so depth is linear. With l = 0 and r = 800, m[0] is 1/400 and m[12] is -1, which
// puts x = 0 at -1 and x = 800 at 1. As with the frustum, opposite planes must differ.
template <typename T>
void build_ortho(T m[16], T l, T r, T b, T t, T n, T f)
{
  for (int i = 0; i < 16; ++i)
    m[i] = T(0);
  m[0] = T(2) / (r - l);
  m[5] = T(2) / (t - b);
  m[10] = T(-2) / (f - n);
  m[12] = -(r + l) / (r - l);
  m[13] = -(t + b) / (t - b);
  m[14] = -(f + n) / (f - n);
  m[15] = T(1);
}

template <typename T>
void cross(const T a[3], const T b[3], T out[3])
{
  out[0] = a[1] * b[2] - a[2] * b[1];
  out[1] = a[2] * b[0] - a[0] * b[2];
  out[2] = a[0] * b[1] - a[1] * b[0];
}

template <typename T>
void normalize_if_nonzero(T v[3])
{
  const T len = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  if (len != T(0)) {
    v[0] /= len;
    v[1] /= len;
    v[2] /= len;
  }
}

// The camera axes become the rows of the rotation part, which turns world directions into eye
// space; the last column then moves the eye to the origin. When eye equals at, z is zero and both
// cross products are zero too.
template <typename T>
void build_look_at(T m[16], const T eye[3], const T at[3], const T up[3])
{
  T z[3] = {eye[0] - at[0], eye[1] - at[1], eye[2] - at[2]};
  normalize_if_nonzero(z);
  T x[3];
  cross(up, z, x);
  T y[3];
  cross(z, x, y);  // from x before it is normalised
  // Since z is unit length and perpendicular to x, y came out as long as x, and each can be scaled
  // on its own. This is why up need be neither unit length nor perpendicular to z.
  normalize_if_nonzero(x);
  normalize_if_nonzero(y);
  for (int i = 0; i < 3; ++i) {
    m[4 * i + 0] = x[i];
    m[4 * i + 1] = y[i];
    m[4 * i + 2] = z[i];
    m[4 * i + 3] = T(0);
  }
  m[12] = -(x[0] * eye[0] + x[1] * eye[1] + x[2] * eye[2]);
  m[13] = -(y[0] * eye[0] + y[1] * eye[1] + y[2] * eye[2]);
  m[14] = -(z[0] * eye[0] + z[1] * eye[1] + z[2] * eye[2]);
  m[15] = T(1);
}

// One axis alone needs neither normalising nor the general formula: its
// sign picks the direction.
template <typename T>
bool build_axis_rotation(T m[16], T s, T c, T x, T y, T z)
{
  // Just four elements are written below, so m must already be the identity. About +z, a1 is 0 and
  // a2 is 1: a turn of 90 degrees gives m[1] = 1 and m[4] = -1, taking x to y.
  int a1;
  int a2;
  T sign;
  if (y == T(0) && z == T(0) && x != T(0)) {
    a1 = 1, a2 = 2, sign = x > T(0) ? T(1) : T(-1);
  } else if (x == T(0) && z == T(0) && y != T(0)) {
    a1 = 2, a2 = 0, sign = y > T(0) ? T(1) : T(-1);
  } else if (x == T(0) && y == T(0) && z != T(0)) {
    a1 = 0, a2 = 1, sign = z > T(0) ? T(1) : T(-1);
  } else {
    return false;
  }
  // The plane (a1, a2) turns from a1 toward a2.
  m[5 * a1] = c;
  m[5 * a2] = c;
  m[4 * a1 + a2] = sign * s;
  m[4 * a2 + a1] = -sign * s;
  return true;
}

template <typename T>
void build_rotation(T m[16], T angle, T x, T y, T z)
{
  const double rad = static_cast<double>(angle) * deg_to_rad;
  const T s = static_cast<T>(std::sin(rad));
  const T c = static_cast<T>(std::cos(rad));
  // Both early returns below rely on this: the axis case fills in four elements, and the
  // short-axis case keeps the identity as the result.
  set_identity(m);
  if (build_axis_rotation(m, s, c, x, y, z))
    return;
  const T len = std::sqrt(x * x + y * y + z * z);
  // The negated test also catches a NaN length, which a plain <= would let through to the
  // divisions.
  if (!(len > T(min_axis_length)))
    return;
  x /= len;
  y /= len;
  z /= len;
  const T k = T(1) - c;
  m[0] = c + k * x * x;
  m[4] = k * x * y - s * z;
  m[8] = k * x * z + s * y;
  m[1] = k * x * y + s * z;
  m[5] = c + k * y * y;
  m[9] = k * y * z - s * x;
  m[2] = k * x * z - s * y;
  m[6] = k * y * z + s * x;
  m[10] = c + k * z * z;
}

// Multiplying by a translation on the right changes the last column alone. Row 3 is included, so m
// may also be a projection.
template <typename T>
void apply_translation(T m[16], T x, T y, T z)
{
  for (int r = 0; r < 4; ++r)
    m[12 + r] = x * m[r] + y * m[4 + r] + z * m[8 + r] + m[12 + r];
}

// The rotation's fourth row and column are those of the identity, so column 3 of m neither changes
// nor contributes. The result is gathered in out because each new column needs all three old ones.
template <typename T>
void apply_rotation(T m[16], T angle, T x, T y, T z)
{
  T rot[16];
  build_rotation(rot, angle, x, y, z);
  T out[12];
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 4; ++r)
      out[4 * c + r] = m[r] * rot[4 * c] + m[4 + r] * rot[4 * c + 1] + m[8 + r] * rot[4 * c + 2];
  for (int i = 0; i < 12; ++i)
    m[i] = out[i];
}

// Gaussian elimination with partial pivoting on [src | I], then back
// substitution. The work array is a copy, so dst may be src.
template <typename T>
bool invert(T dst[16], const T src[16])
{
  // The work array is indexed row first, unlike the matrices, so that a row swap moves both halves
  // together.
  T w[4][8];
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      w[r][c] = src[4 * c + r];
      w[r][4 + c] = (r == c) ? T(1) : T(0);
    }
  for (int k = 0; k < 4; ++k) {
    // Bubble the largest magnitude up to the pivot row; equal values keep
    // their order.
    for (int r = 3; r > k; --r)
      if (std::fabs(w[r][k]) > std::fabs(w[r - 1][k]))
        std::swap(w[r], w[r - 1]);
    // After the bubbling this is the largest magnitude left in the column, so zero means the whole
    // remainder is zero and no inverse exists. The test is exact: a nearly singular matrix still
    // gets through, with very large results.
    const T pivot = w[k][k];
    if (pivot == T(0))
      return false;
    for (int r = k + 1; r < 4; ++r) {
      const T f = w[r][k] / pivot;
      for (int c = k; c < 4; ++c)
        w[r][c] -= f * w[k][c];
      for (int c = 4; c < 8; ++c)
        if (w[k][c] != T(0))
          w[r][c] -= f * w[k][c];
    }
  }
  // Going from the bottom up, the rows below have already cleared everything right of the pivot in
  // row k's left half. Once scaled, that half is a unit row, and the right half ends as the
  // inverse.
  for (int k = 3; k >= 0; --k) {
    const T inv_pivot = T(1) / w[k][k];
    for (int c = 0; c < 8; ++c)
      w[k][c] *= inv_pivot;
    for (int r = 0; r < k; ++r) {
      const T f = w[r][k];
      for (int c = 0; c < 8; ++c)
        w[r][c] -= f * w[k][c];
    }
  }
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      dst[4 * c + r] = w[r][4 + c];
  return true;
}

}  // namespace

void setIdentityMatrixf(float m[16]) { set_identity(m); }
void setIdentityMatrixd(double m[16]) { set_identity(m); }

void buildFrustumMatrixf(float m[16], float l, float r, float b, float t, float n, float f)
{
  build_frustum(m, l, r, b, t, n, f);
}
void buildFrustumMatrixd(double m[16], double l, double r, double b, double t, double n, double f)
{
  build_frustum(m, l, r, b, t, n, f);
}

void buildOrthoMatrixf(float m[16], float l, float r, float b, float t, float n, float f)
{
  build_ortho(m, l, r, b, t, n, f);
}
void buildOrthoMatrixd(double m[16], double l, double r, double b, double t, double n, double f)
{
  build_ortho(m, l, r, b, t, n, f);
}

void buildPerspectiveMatrixd(float m[16], float fovy, float aspect, float n, float f)
{
  // Dividing by 360 converts to radians and halves the angle in one go: fovy = 90 gives pi / 4,
  // whose tangent is 1, so t equals n. The width follows as t * aspect.
  const float half_angle = static_cast<float>(std::numbers::pi * fovy / 360.0);
  const float t = std::tan(half_angle) * n;
  build_frustum(m, -t * aspect, t * aspect, -t, t, n, f);
}
void buildPerspectiveMatrixd(double m[16], double fovy, double aspect, double n, double f)
{
  const double t = std::tan(std::numbers::pi * fovy / 360.0) * n;
  build_frustum(m, -t * aspect, t * aspect, -t, t, n, f);
}

void buildLookAtMatrixf(float m[16], float ex, float ey, float ez, float ax, float ay, float az,
                        float ux, float uy, float uz)
{
  const float eye[3] = {ex, ey, ez}, at[3] = {ax, ay, az}, up[3] = {ux, uy, uz};
  build_look_at(m, eye, at, up);
}
void buildLookAtMatrixd(double m[16], double ex, double ey, double ez, double ax, double ay,
                        double az, double ux, double uy, double uz)
{
  const double eye[3] = {ex, ey, ez}, at[3] = {ax, ay, az}, up[3] = {ux, uy, uz};
  build_look_at(m, eye, at, up);
}

void buildRotationf(float m[16], float angle, float x, float y, float z)
{
  build_rotation(m, angle, x, y, z);
}
void buildRotationd(double m[16], double angle, double x, double y, double z)
{
  build_rotation(m, angle, x, y, z);
}

void applyTranslationf(float m[16], float x, float y, float z) { apply_translation(m, x, y, z); }
void applyTranslationd(double m[16], double x, double y, double z) { apply_translation(m, x, y, z); }

void applyRotationf(float m[16], float angle, float x, float y, float z)
{
  apply_rotation(m, angle, x, y, z);
}
void applyRotationd(double m[16], double angle, double x, double y, double z)
{
  apply_rotation(m, angle, x, y, z);
}

void multMatrixVecf(const float m[16], const float in[4], float out[4])
{
  for (int r = 0; r < 4; ++r)
    out[r] = m[r] * in[0] + m[4 + r] * in[1] + m[8 + r] * in[2] + m[12 + r] * in[3];
}

void multMatrixf(float out[16], const float a[16], const float b[16])
{
  // Each element reads a row of a and a column of b, so writing directly to out would spoil later
  // elements when out is one of them.
  float product[16];
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r)
      product[4 * c + r] = a[r] * b[4 * c] + a[4 + r] * b[4 * c + 1] + a[8 + r] * b[4 * c + 2] +
                           a[12 + r] * b[4 * c + 3];
  for (int i = 0; i < 16; ++i)
    out[i] = product[i];
}

void crossVectorf(const float a[3], const float b[3], float out[3]) { cross(a, b, out); }
void normalizeVectorf(float v[3]) { normalize_if_nonzero(v); }

bool invertMatrixf(float dst[16], const float src[16]) { return invert(dst, src); }
bool invertMatrixd(double dst[16], const double src[16]) { return invert(dst, src); }
