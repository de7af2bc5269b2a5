// The points where the mesh under a convex quad changes slope, for the
// road draping and grading.
#include "tiles/drape_geometry.h"
#include "tiles/drape_walk.h"
#include "tiles/ren_ytest.h"

namespace {

struct xz {
  double x, z;
};

// Edge value of q against a->b: above 0 is outside a quad wound like the mesh.
double edge_value(const xz& a, const xz& b, const xz& q) { return (q.x - a.x) * (b.z - a.z) + (q.z - a.z) * (a.x - b.x); }

// A convex quad, wound like the mesh, without a zero-length edge. The
// second edge accepts either of its far corners so that a quad with a
// slightly bent corner there still passes.
bool quad_shape_ok(const xz* q)
{
  for (int e = 0; e < 4; ++e)
    if (q[e].x == q[(e + 1) % 4].x && q[e].z == q[(e + 1) % 4].z) return false;
  return edge_value(q[0], q[1], q[2]) <= 0.0 && edge_value(q[0], q[1], q[3]) <= 0.0 &&
         (edge_value(q[1], q[2], q[3]) <= 0.0 || edge_value(q[1], q[2], q[0]) <= 0.0) &&
         edge_value(q[2], q[3], q[0]) <= 0.0 && edge_value(q[2], q[3], q[1]) <= 0.0 &&
         edge_value(q[3], q[0], q[1]) <= 0.0 && edge_value(q[3], q[0], q[2]) <= 0.0;
}

void push_mapped(std::vector<float>& out, const float* m, const float* n, float x, float y, float z,
                 const float* normal)
{
  for (int r = 0; r < 3; ++r) out.push_back(m[4 * r] * x + m[4 * r + 1] * y + m[4 * r + 2] * z + m[4 * r + 3]);
  for (int r = 0; r < 3; ++r)
    out.push_back(n[3 * r] * normal[0] + n[3 * r + 1] * normal[1] + n[3 * r + 2] * normal[2]);
}

}  // namespace

void REN_ytest_buckets::push_one_pt(std::vector<float>& out, const float* m, const float* n,
                                    const REN_ytest_tri* mesh, float x, float z, const float* normal)
{
  push_mapped(out, m, n, x, y_from_tri_vec(mesh->v[0], mesh->v[1], mesh->v[2], x, z), z, normal);
}

int REN_ytest_buckets::quad_split_one(const REN_ytest_tri* mesh, const float* quad8, std::vector<float>& out,
                                      const float* m, const float* n)
{
  const float* const* v = mesh->v;
  const Point2 t[3] = {{v[0][0], v[0][2]}, {v[1][0], v[1][2]}, {v[2][0], v[2][2]}};
  const Point2 q[4] = {{quad8[0], quad8[1]}, {quad8[2], quad8[3]}, {quad8[4], quad8[5]}, {quad8[6], quad8[7]}};
  auto side = [](const Point2& u, const Point2& w, const Point2& p) { return drape_side(u.x, u.y, w.x, w.y, p.x, p.y); };

  for (int e = 0; e < 4; ++e)
    if (side(q[e], q[(e + 1) % 4], t[0]) <= 0.0 && side(q[e], q[(e + 1) % 4], t[1]) <= 0.0 &&
        side(q[e], q[(e + 1) % 4], t[2]) <= 0.0)
      return 0;
  for (int e = 0; e < 3; ++e) {
    bool all_out = true;
    for (const Point2& c : q) all_out = all_out && side(t[e], t[(e + 1) % 3], c) <= 0.0;
    if (all_out) return 0;
  }

  float normal[3];
  tri_unit_normal(v[0], v[1], v[2], normal);
  int corners = 0;
  for (const Point2& c : q) {
    if (side(t[0], t[1], c) >= 0.0 && side(t[1], t[2], c) >= 0.0 && side(t[2], t[0], c) >= 0.0) {
      push_one_pt(out, m, n, mesh, static_cast<float>(c.x), static_cast<float>(c.y), normal);
      ++corners;
    }
  }
  if (corners == 4) return 1;

  int inside = 0;
  for (int k = 0; k < 3; ++k) {
    bool in = true;
    for (int e = 0; e < 4; ++e) in = in && side(q[e], q[(e + 1) % 4], t[k]) >= 0.0;
    if (in) {
      push_mapped(out, m, n, v[k][0], v[k][1], v[k][2], normal);
      ++inside;
    }
  }
  if (inside == 3) return 0;

  for (int e = 0; e < 4; ++e)
    for (int k = 0; k < 3; ++k) {
      Point2 at;
      if (Segment2{t[k], t[(k + 1) % 3]}.intersect(Segment2{q[e], q[(e + 1) % 4]}, at))
        push_one_pt(out, m, n, mesh, static_cast<float>(at.x), static_cast<float>(at.y), normal);
    }
  return 0;
}

void REN_ytest_buckets::quad_collect(const float* quad8, std::vector<float>& out, const float* m,
                                     const float* n) const
{
  const xz q[4] = {{quad8[0], quad8[1]}, {quad8[2], quad8[3]}, {quad8[4], quad8[5]}, {quad8[6], quad8[7]}};
  if (!quad_shape_ok(q)) return;
  const drape_box shape = drape_shape_box(*this, quad8, 4);
  if (!drape_enters(*this, shape)) return;
  // No visited list: a triangle held by two reached nodes gives its points
  // twice, which a point cloud tolerates.
  drape_walk(ytest_load(root), {0.0f, 0.0f, 1.0f, 1.0f}, shape,
             [&](const REN_ytest_tri* t) { return quad_split_one(t, quad8, out, m, n) != 0; });
}
