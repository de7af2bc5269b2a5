/*
 * Cuts triangles plane by plane and rebuilds the index list from what remains. clip_mesh passes
 * each triangle to clip_triangle, which carries a polygon through the planes, asks find_make_cut
 * for a vertex on each crossing edge and emits the rest as a fan. One cache serves the whole call,
 * so neighbouring triangles receive the same index for a shared cut. Compaction has to wait until
 * the last triangle, because it renumbers the vertices that the cache keys refer to.
 */
#include "ogl/ogl_mesh_clip.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "utl/lazy_mempool.h"

int longest_coord(const float* v, int n)
{
  int best = 0;
  for (int i = 1; i < n; ++i)
    if (std::fabs(v[i]) > std::fabs(v[best])) best = i;
  return best;
}

// Squared distances are compared, so no root is needed; a vertex exactly on the sphere counts as
// near.
bool test_cull_vert(const clip_vert& v, const float* sphere, const std::vector<float*>& vertices)
{
  const float* p = vertices[v.first];
  const float dx = p[0] - sphere[0];
  const float dy = p[1] - sphere[1];
  const float dz = p[2] - sphere[2];
  return dx * dx + dy * dy + dz * dz > sphere[3];
}

void test_clip_vert(clip_vert& v, const float* plane, const std::vector<float*>& vertices)
{
  const float* p = vertices[v.first];
  const float dist = plane[0] * p[0] + plane[1] * p[1] + plane[2] * p[2] + plane[3];
  v.second = dist > clip_band ? 1 : (dist < -clip_band ? -1 : 0);
}

int find_make_cut(int u, int v, std::vector<float*>& vertices, UTL_lazy_mempool& pool,
                  int vertex_size, const float* plane, int k, cut_cache& cache)
{
  // Either direction of the edge finds the same vertex.
  const cut_src key{std::min(u, v), std::max(u, v), k};
  if (const auto found = cache.find(key); found != cache.end()) return found->second;

  const int made = static_cast<int>(vertices.size());
  float* n = static_cast<float*>(pool.allocate(vertex_size * static_cast<int>(sizeof(float))));
  vertices.push_back(n);

  const float* p = vertices[u];
  const float* q = vertices[v];
  const float d[3] = {q[0] - p[0], q[1] - p[1], q[2] - p[2]};
  // Only edges from strictly inside to strictly outside are cut, so the
  // edge is never parallel to the plane.
  const float t = -(plane[0] * p[0] + plane[1] * p[1] + plane[2] * p[2] + plane[3]) /
                  (plane[0] * d[0] + plane[1] * d[1] + plane[2] * d[2]);
  // With p at distance 3 and q at -1, t is -3 / -4 = 0.75, so the cut lies three quarters of the
  // way to q.
  for (int c = 0; c < 3; ++c) n[c] = p[c] + d[c] * t;

  // Attributes follow the position along the edge's longest axis, never
  // beyond their two end values.
  const int axis = longest_coord(d, 3);
  for (int m = 3; m < vertex_size; ++m) {
    // No difference on the longest axis means the ends coincide, so there is no fraction to take.
    if (q[axis] == p[axis]) {
      n[m] = (p[m] + q[m]) * 0.5f;
      continue;
    }
    const float value = p[m] + (q[m] - p[m]) * (n[axis] - p[axis]) / (q[axis] - p[axis]);
    n[m] = std::clamp(value, std::min(p[m], q[m]), std::max(p[m], q[m]));
  }

  cache.emplace(key, made);
  return made;
}

bool clip_triangle(const int* tri, std::back_insert_iterator<std::vector<int>> out,
                   std::vector<float*>& vertices, UTL_lazy_mempool& pool, int vertex_size,
                   cut_cache& cache, const float* planes, int plane_count)
{
  // The class 1 is a placeholder; each plane that applies sets it afresh before it is read.
  std::vector<clip_vert> poly = {{tri[0], 1}, {tri[1], 1}, {tri[2], 1}};
  bool changed = false;

  for (int k = 0; k < plane_count; ++k) {
    const float* record = planes + std::size_t(k) * clip_plane_floats;
    const float* sphere = record + clip_plane_sphere_offset;
    if (poly.empty()) continue;
    // A plane applies only to triangles with a vertex near it.
    if (std::all_of(poly.begin(), poly.end(),
                    [&](const clip_vert& v) { return test_cull_vert(v, sphere, vertices); }))
      continue;

    for (clip_vert& v : poly) test_clip_vert(v, record, vertices);

    // The product is -1 just for a strict inside-outside pair; a vertex on the plane serves as its
    // own cut. Classes 1, 1, -1 give two cuts, and dropping the outside vertex leaves four, hence
    // two triangles. The extra step of i passes over the inserted cut.
    for (std::size_t i = 0; i < poly.size(); ++i) {
      const std::size_t j = (i + 1) % poly.size();
      const int ci = poly[i].second;
      const int cj = poly[j].second;
      if (ci * cj == -1) {
        const int cut = find_make_cut(poly[i].first, poly[j].first, vertices, pool, vertex_size,
                                      record, k, cache);
        poly.insert(poly.begin() + std::ptrdiff_t(i + 1), clip_vert{cut, 0});
        changed = true;
        ++i;
      }
    }

    const auto kept = std::remove_if(poly.begin(), poly.end(), clip_vert_outside());
    if (kept != poly.end()) {
      poly.erase(kept, poly.end());
      changed = true;
    }
  }

  // The polygon stays convex, so a fan from its first vertex covers it. Fewer than three vertices,
  // as after classes 0, 0, -1, emit nothing.
  for (std::size_t i = 2; i < poly.size(); ++i) {
    *out++ = poly[0].first;
    *out++ = poly[i - 1].first;
    *out++ = poly[i].first;
  }
  return changed;
}

void mesh_compact(std::vector<float*>& vertices, std::vector<int>& indices)
{
  // -1 marks a vertex not yet referenced. Indices 5, 2, 5 become 0, 1, 0, with old vertices 5 and
  // 2 in that order.
  std::vector<int> remap(vertices.size(), -1);
  std::vector<float*> new_vertices;
  std::vector<int> new_indices;
  new_indices.reserve(indices.size());
  for (int index : indices) {
    if (remap[index] < 0) {
      remap[index] = static_cast<int>(new_vertices.size());
      new_vertices.push_back(vertices[index]);
    }
    new_indices.push_back(remap[index]);
  }
  vertices.swap(new_vertices);
  indices.swap(new_indices);
}

void clip_mesh(std::vector<float*>& vertices, int vertex_size, std::vector<int>& indices,
               const float* planes, int plane_count, UTL_lazy_mempool& pool)
{
  cut_cache cache;
  std::vector<int> clipped;
  clipped.reserve(indices.size());
  bool changed = false;
  // A trailing incomplete triangle is dropped.
  for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
    if (clip_triangle(indices.data() + t, std::back_inserter(clipped), vertices, pool,
                      vertex_size, cache, planes, plane_count))
      changed = true;
  }
  indices.swap(clipped);
  // With nothing left, the vertices (cuts included) stay as they are.
  if (!indices.empty() && changed) mesh_compact(vertices, indices);
}
