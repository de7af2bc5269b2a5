#include "shaders/ogl_tsm.h"

#include <GL/gl.h>

#include <cmath>

#include "ogl/ogl_camera.h"
#include "ogl/ogl_matrix_utils.h"
#include "ogl/ogl_point_projection.h"

tsm_trapezoid g_tsm;

namespace {

using mat3 = float[3][3];

void mat3_mult(mat3 out, const mat3 a, const mat3 b)
{
  float p[3][3];
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) p[r][c] = a[r][0] * b[0][c] + a[r][1] * b[1][c] + a[r][2] * b[2][c];
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) out[r][c] = p[r][c];
}

// Applies step to the map so far (map = step x map).
void then(mat3 map, const mat3 step) { mat3_mult(map, step, map); }

struct hpoint {
  float x, y, w;
};

hpoint image(const mat3 m, const float p[2])
{
  return {m[0][0] * p[0] + m[0][1] * p[1] + m[0][2], m[1][0] * p[0] + m[1][1] * p[1] + m[1][2],
          m[2][0] * p[0] + m[2][1] * p[1] + m[2][2]};
}

double cross(tsm_point p, tsm_point r) { return p.x * r.y - p.y * r.x; }
double dot(tsm_point p, tsm_point r) { return p.x * r.x + p.y * r.y; }
tsm_point sub(tsm_point a, tsm_point b) { return {a.x - b.x, a.y - b.y}; }
double dist2(tsm_point a, tsm_point b) { return dot(sub(a, b), sub(a, b)); }
double sign(double v) { return v > 0.0 ? 1.0 : v < 0.0 ? -1.0 : 0.0; }

// The corner of points[0..7] farthest from ref; the earlier one wins a tie.
tsm_point farthest(const tsm_point points[8], tsm_point ref)
{
  tsm_point best = points[0];
  double best_d = dist2(best, ref);
  for (int k = 1; k < 8; ++k)
    if (dist2(points[k], ref) > best_d) {
      best = points[k];
      best_d = dist2(best, ref);
    }
  return best;
}

// Where the line through q along dir meets the line {p : m·p = c}; false,
// leaving out alone, when they are parallel.
void meet(tsm_point q, tsm_point dir, tsm_point m, double c, tsm_point& out)
{
  const double denom = dot(m, dir);
  if (denom == 0.0) return;
  const double s = (c - dot(m, q)) / denom;
  out = {q.x + s * dir.x, q.y + s * dir.y};
}

}  // namespace

void intersect(float out[2], const float p1[2], const float p2[2], const float p3[2], const float p4[2])
{
  const float c12 = p1[0] * p2[1] - p2[0] * p1[1];
  const float c34 = p3[0] * p4[1] - p4[0] * p3[1];
  const float det = (p1[0] - p2[0]) * (p3[1] - p4[1]) - (p1[1] - p2[1]) * (p3[0] - p4[0]);
  const float inv_det = 1.0f / det;
  out[0] = (c12 * (p3[0] - p4[0]) - (p1[0] - p2[0]) * c34) * inv_det;
  out[1] = (c12 * (p3[1] - p4[1]) - (p1[1] - p2[1]) * c34) * inv_det;
}

void map_Trapezoid_To_Square(float out[3][3], const float t0[2], const float t1[2], const float t2[2],
                             const float t3[2])
{
  const float mid[2] = {(t2[0] + t3[0]) * 0.5f, (t2[1] + t3[1]) * 0.5f};
  float map[3][3] = {{1, 0, -mid[0]}, {0, 1, -mid[1]}, {0, 0, 1}};

  // Turn the top edge onto the x axis.
  const float u[2] = {t2[0] - t3[0], t2[1] - t3[1]};
  const mat3 rotate = {{u[0], u[1], 0}, {u[1], -u[0], 0}, {0, 0, 1}};
  then(map, rotate);

  // Move the apex (where the sides meet) to the origin.
  float apex[2];
  intersect(apex, t0, t3, t1, t2);
  const hpoint a = image(map, apex);
  const mat3 to_apex = {{1, 0, -a.x}, {0, 1, -a.y}, {0, 0, 1}};
  then(map, to_apex);

  // Shear the centre line onto the y axis.
  const hpoint m = image(map, mid);
  const mat3 shear = {{1, -m.x / m.y, 0}, {0, 1, 0}, {0, 0, 1}};
  then(map, shear);

  // Make the top edge's right end (1, 1).
  const hpoint e = image(map, t2);
  const mat3 scale = {{1 / e.x, 0, 0}, {0, 1 / e.y, 0}, {0, 0, 1}};
  then(map, scale);

  // The projective step that turns the wedge into a box.
  const mat3 project = {{1, 0, 0}, {0, 1, 1}, {0, 1, 0}};
  then(map, project);

  const hpoint b0 = image(map, t0);
  const hpoint b2 = image(map, t2);
  const mat3 centre = {{1, 0, 0}, {0, 1, -(b0.y / b0.w + b2.y / b2.w) / 2}, {0, 0, 1}};
  then(map, centre);

  const hpoint c0 = image(map, t0);
  const mat3 fit = {{1, 0, 0}, {0, -c0.w / c0.y, 0}, {0, 0, 1}};
  then(map, fit);

  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) out[r][c] = map[r][c];
}

void map_Trapezoid_To_SquareGL(float out[16], const float t0[2], const float t1[2], const float t2[2],
                               const float t3[2])
{
  float q[3][3];
  map_Trapezoid_To_Square(q, t0, t1, t2, t3);
  // Rows (q00, q01, 0, q02), (q10, q11, 0, q12), (0, 0, 1, 0), (q20, q21, 0, q22).
  const float rows[4][4] = {
      {q[0][0], q[0][1], 0, q[0][2]}, {q[1][0], q[1][1], 0, q[1][2]}, {0, 0, 1, 0}, {q[2][0], q[2][1], 0, q[2][2]}};
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) out[4 * c + r] = rows[r][c];
}

void tsm_fit_trapezoid(const float near_corners[4][2], const float far_corners[4][2], const float eye[2])
{
  tsm_point corners[8];
  float sum_near[2] = {0, 0}, sum_far[2] = {0, 0};
  for (int k = 0; k < 4; ++k) {
    corners[k] = {near_corners[k][0], near_corners[k][1]};
    corners[4 + k] = {far_corners[k][0], far_corners[k][1]};
    for (int c = 0; c < 2; ++c) {
      sum_near[c] += near_corners[k][c];
      sum_far[c] += far_corners[k][c];
    }
  }
  const tsm_point c_near = {sum_near[0] * 0.25f, sum_near[1] * 0.25f};
  const tsm_point c_far = {sum_far[0] * 0.25f, sum_far[1] * 0.25f};
  const tsm_point axis = sub(c_far, c_near);

  // The corners' feet on the centre line; all at c_near when the light
  // looks along the view and the line has no length.
  const double axis2 = dot(axis, axis);
  tsm_point feet[8];
  for (int k = 0; k < 8; ++k) {
    const double s = axis2 > 0.0 ? dot(sub(corners[k], c_near), axis) / axis2 : 0.0;
    feet[k] = {c_near.x + axis.x * s, c_near.y + axis.y * s};
  }
  g_tsm.center_near = farthest(feet, c_far);
  g_tsm.center_far = farthest(feet, g_tsm.center_near);

  // The apex: two units behind the eye, away from the far end.
  const tsm_point back = sub(c_near, c_far);
  tsm_point u;
  if (back.x == 0.0)
    u = {0.0, 2.0 * sign(back.y)};
  else if (back.y == 0.0)
    u = {2.0 * sign(back.x), 0.0};
  else {
    const double len = std::sqrt(dot(back, back));
    u = {2.0 * back.x / len, 2.0 * back.y / len};
  }
  const tsm_point q = {eye[0] + u.x, eye[1] + u.y};

  // Widen the two sides from the apex until every corner lies between them.
  const tsm_point w = sub(corners[0], q);
  const double side = cross(axis, w);
  tsm_point left = side > 0.0 ? w : axis;
  tsm_point right = side < 0.0 ? w : axis;
  for (int k = 1; k < 8; ++k) {
    const tsm_point v = sub(corners[k], q);
    if (cross(left, v) > 0.0) left = v;
    if (cross(right, v) < 0.0) right = v;
  }

  const tsm_point m = sub(g_tsm.center_far, g_tsm.center_near);
  const double top = dot(m, g_tsm.center_near);
  const double base = dot(m, g_tsm.center_far);
  meet(q, left, m, top, g_tsm.nl);
  meet(q, right, m, top, g_tsm.nr);
  meet(q, left, m, base, g_tsm.fl);
  meet(q, right, m, base, g_tsm.fr);
}

void compute_tsm(xcam_class& eye, const xcam_class& light, float out[16])
{
  // With this viewport window coordinates are the normalised ones.
  static const int unit_viewport[4] = {-1, -1, 2, 2};
  // Near plane (window depth 0) then far plane (1), each counter-clockwise.
  static const float cube[8][3] = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0},
                                   {-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}};
  float light_xy[8][2] = {};
  for (int k = 0; k < 8; ++k) {
    float wx = 0, wy = 0, wz = 0, lz = 0;
    if (gluUnProjectf(cube[k][0], cube[k][1], cube[k][2], eye.modelview, eye.projection, unit_viewport, &wx, &wy,
                      &wz))
      gluProjectf(wx, wy, wz, light.modelview, light.projection, unit_viewport, &light_xy[k][0], &light_xy[k][1],
                  &lz);
  }

  if (eye.modelview_stale) {
    eye.modelview_stale = false;
    glGetFloatv(GL_MODELVIEW_MATRIX, eye.modelview);
  }
  const float* m = eye.modelview;
  const float eye_world[3] = {-(m[12] * m[0] + m[13] * m[1] + m[14] * m[2]),
                              -(m[12] * m[4] + m[13] * m[5] + m[14] * m[6]),
                              -(m[12] * m[8] + m[13] * m[9] + m[14] * m[10])};
  float eye_light[2] = {0, 0};
  float eye_z = 0;
  gluProjectf(eye_world[0], eye_world[1], eye_world[2], light.modelview, light.projection, unit_viewport,
              &eye_light[0], &eye_light[1], &eye_z);

  tsm_fit_trapezoid(light_xy, light_xy + 4, eye_light);
  setIdentityMatrixf(out);
}
