// Draping a 2-D triangle onto the mesh held by the ground-height buckets.
#include "tiles/ren_drape.h"

#include <algorithm>
#include <cmath>

#include "tiles/drape_geometry.h"
#include "tiles/drape_walk.h"
#include "tiles/ren_ytest.h"
#include "utl/geoid.h"

namespace {

// Raised to the sphere floor_alt metres above the planet when one is given.
float floored(float y, float x, float z, const float* floor_alt)
{
  // Without a floor the height passes through unchanged.
  if (floor_alt == nullptr) return y;
  // Doubles are needed because the squares of a planet's radius in metres exceed what a float can
  // resolve to a metre.
  const double r = geoid.radius, top = r + *floor_alt;
  // The frame's origin lies on the surface, with the planet's centre at y = -r. At x = z = 0 the
  // sphere's height is therefore exactly floor_alt, and it sinks with distance. The clamp at 0
  // keeps the root defined beyond the sphere's rim.
  const double t = std::max(top * top - double(x) * x - double(z) * z, 0.0);
  return std::max(y, static_cast<float>(std::sqrt(t) - r));
}

void push_vertex(std::vector<float>& out, float x, float y, float z, const float* floor_alt)
{
  out.insert(out.end(), {x, floored(y, x, z, floor_alt), z});
}

double side(const Point2& u, const Point2& w, const Point2& p) { return drape_side(u.x, u.y, w.x, w.y, p.x, p.y); }

Point2 ground(const float* v) { return {v[0], v[2]}; }

}  // namespace

// Clips the polygon to the inner side of line a-b by relinking its nodes in place, and returns the
// new head or null when nothing is left. New nodes come from the caller's array through cursor,
// which moves on across calls.
cutlist_node* REN_ytest_buckets::cut_by(cutlist_node* first, const Point2& a, const Point2& b, float ya, float yb,
                                        cutlist_node** cursor)
{
  // A snapshot of the order, so nodes linked in below do not disturb the pairing.
  cutlist_node* ring[cutlist_capacity];
  int n = 0;
  for (cutlist_node* c = first; c != nullptr && n < cutlist_capacity; c = c->next) {
    const double s = side(a, b, c->pt);
    c->side = s > 0.0 ? -1 : s < 0.0 ? 1 : 0;
    ring[n++] = c;
  }
  // Pairs (last, first), (first, second), ... of the list as it stood.
  for (int k = 0; k < n; ++k) {
    cutlist_node* from = ring[(k + n - 1) % n];
    cutlist_node* to = ring[k];
    // Only a strict change of side gives -1. A vertex lying on the line has side 0 and serves as
    // the crossing itself, so no duplicate is made.
    if (from->side * to->side != -1) continue;
    cutlist_node* x = (*cursor)++;
    x->side = 0;
    // Linking behind from keeps the outline's order. For the closing pair, from is the last node,
    // so the crossing becomes the new end.
    x->next = from->next;
    from->next = x;
    stable_intersect(from->pt, to->pt, a, b, ya, yb, x->pt, x->y);
  }
  cutlist_node* head = nullptr;
  cutlist_node** tail = &head;
  for (cutlist_node* c = first; c != nullptr; c = c->next)
    if (c->side != 1) {
      *tail = c;
      tail = &c->next;
    }
  *tail = nullptr;
  return head;
}

// Appends the part of the input triangle over one mesh triangle, as nine floats per piece. Returns
// 1 only when the input lies wholly inside it, so no other mesh triangle can add anything; pieces
// and misses return 0.
int REN_ytest_buckets::tri_split_one(const REN_ytest_tri* mesh, const float* tri6, std::vector<float>& out,
                                     const float* floor_alt)
{
  const Point2 m[3] = {ground(mesh->v[0]), ground(mesh->v[1]), ground(mesh->v[2])};
  const Point2 in[3] = {{tri6[0], tri6[1]}, {tri6[2], tri6[3]}, {tri6[4], tri6[5]}};
  // True when one edge of shape has all three points on or beyond it. Counting the edge itself as
  // outside drops triangles that merely touch.
  auto all_outside = [](const Point2* shape, const Point2* pts) {
    for (int e = 0; e < 3; ++e)
      if (side(shape[e], shape[(e + 1) % 3], pts[0]) <= 0.0 && side(shape[e], shape[(e + 1) % 3], pts[1]) <= 0.0 &&
          side(shape[e], shape[(e + 1) % 3], pts[2]) <= 0.0)
        return true;
    return false;
  };
  auto all_inside = [](const Point2* shape, const Point2* pts) {
    for (int e = 0; e < 3; ++e)
      for (int c = 0; c < 3; ++c)
        if (side(shape[e], shape[(e + 1) % 3], pts[c]) < 0.0) return false;
    return true;
  };
  // Both directions are tested because the separating edge may belong to either triangle.
  if (all_outside(in, m) || all_outside(m, in)) return 0;

  const float* const* v = mesh->v;
  auto plane_y = [v](double x, double z) {
    return y_from_tri_vec(v[0], v[1], v[2], static_cast<float>(x), static_cast<float>(z));
  };
  if (all_inside(m, in)) {
    for (const Point2& p : in) {
      const float x = static_cast<float>(p.x), z = static_cast<float>(p.y);
      push_vertex(out, x, plane_y(p.x, p.y), z, floor_alt);
    }
    return 1;
  }
  // The mesh triangle is taken whole with its own heights. The result is 0 because the input may
  // reach into its neighbours.
  if (all_inside(in, m)) {
    for (int c = 0; c < 3; ++c) push_vertex(out, v[c][0], v[c][1], v[c][2], floor_alt);
    return 0;
  }

  cutlist_node nodes[cutlist_capacity];
  for (int c = 0; c < 3; ++c) nodes[c] = {c < 2 ? &nodes[c + 1] : nullptr, in[c], plane_y(in[c].x, in[c].y), 0};
  cutlist_node* cursor = nodes + 3;
  cutlist_node* list = nodes;
  for (int e = 0; e < 3 && list != nullptr; ++e)
    list = cut_by(list, m[e], m[(e + 1) % 3], v[e][1], v[(e + 1) % 3][1], &cursor);

  if (list == nullptr || list->next == nullptr) return 0;
  // Fans out from the first node: four corners p0 to p3 give (p0, p1, p2) and (p0, p2, p3). With
  // two nodes the loop does not run.
  for (const cutlist_node* b = list->next; b->next != nullptr; b = b->next)
    for (const cutlist_node* c : std::initializer_list<const cutlist_node*>{list, b, b->next})
      push_vertex(out, static_cast<float>(c->pt.x), c->y, static_cast<float>(c->pt.y), floor_alt);
  return 0;
}

int REN_ytest_buckets::tri_split(const float* tri6, std::vector<float>& out, const float* floor_alt) const
{
  const drape_box shape = drape_shape_box(*this, tri6, 3);
  if (!drape_enters(*this, shape)) return 0;
  // A triangle can hang in up to four nodes of the walk; test it once.
  std::vector<const REN_ytest_tri*> visited;
  visited.reserve(32);
  return drape_walk(ytest_load(root), {0.0f, 0.0f, 1.0f, 1.0f}, shape, [&](const REN_ytest_tri* t) {
           // Without this test a triangle met again would append its pieces twice.
           if (std::find(visited.begin(), visited.end(), t) != visited.end()) return false;
           visited.push_back(t);
           return tri_split_one(t, tri6, out, floor_alt) != 0;
         })
             ? 1
             : 0;
}
