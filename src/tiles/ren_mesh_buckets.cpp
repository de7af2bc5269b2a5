#include "tiles/ren_mesh_buckets.h"

#include <atomic>
#include <cmath>

namespace {

constexpr int surface_code_mask = 0x7fff;

template <class T>
T* read(T* const& link)
{
  return std::atomic_ref<T*>(const_cast<T*&>(link)).load(std::memory_order_acquire);
}

bool contains(const REN_ytest_tri& t, float x, float z)
{
  for (int e = 0; e < 3; ++e) {
    const float* a = t.v[e];
    const float* b = t.v[(e + 1) % 3];
    const float dx = b[0] - a[0], dz = b[2] - a[2];
    if (dx == 0.0f && dz == 0.0f) return false;
    const float side = (x - a[0]) * dz - (z - a[2]) * dx;
    if (side > 0.0f || std::isnan(side)) return false;
  }
  return true;
}

void plane_at(const REN_ytest_tri& t, float x, float z, float& y, float normal[3])
{
  const float* p0 = t.v[0];
  const float* p1 = t.v[1];
  const float* p2 = t.v[2];
  const float a[3] = {p2[0] - p0[0], p2[1] - p0[1], p2[2] - p0[2]};
  const float b[3] = {p1[0] - p0[0], p1[1] - p0[1], p1[2] - p0[2]};
  float m[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
  const float len = std::sqrt(m[0] * m[0] + m[1] * m[1] + m[2] * m[2]);
  if (len == 0.0f) {
    m[0] = m[2] = 0.0f;
    m[1] = 1.0f;
  } else {
    for (float& c : m) c /= len;
  }
  for (int k = 0; k < 3; ++k) normal[k] = m[k];
  y = m[1] == 0.0f ? p0[1] : p0[1] + (m[0] * (p0[0] - x) + m[2] * (p0[2] - z)) / m[1];
}

const REN_ytest_tri* search(float x, float z, const REN_ytest_buckets& g)
{
  const REN_ytest_node* node = read(g.root);
  if (node == nullptr || g.depth < 1 || g.depth > ytest_max_depth) return nullptr;
  const int n = 1 << (g.depth - 1);
  const float fc = std::floor((x - g.x_min) / (g.x_max - g.x_min) * static_cast<float>(n));
  const float fr = std::floor(static_cast<float>(n) * (z - g.z_min) / (g.z_max - g.z_min));
  if (!(fc >= 0.0f && fc < static_cast<float>(n) && fr >= 0.0f && fr < static_cast<float>(n))) return nullptr;
  int col = static_cast<int>(fc), row = static_cast<int>(fr);
  for (int l = g.depth - 1;; --l) {
    for (const REN_ytest_block* b = read(node->blocks); b != nullptr; b = b->next)
      for (REN_ytest_tri* const& slot : b->tris) {
        const REN_ytest_tri* t = read(slot);
        if (t == nullptr) break;
        if (contains(*t, x, z)) return t;
      }
    if (l == 0) return nullptr;
    node = read(node->kids[(col >> (l - 1)) + 2 * (row >> (l - 1))]);
    if (node == nullptr) return nullptr;
    col &= (1 << (l - 1)) - 1;
    row &= (1 << (l - 1)) - 1;
  }
}

}  // namespace

int y_for_mesh(float x, float z, const REN_ytest_buckets& buckets, float& y, const REN_ytest_tri*& tri, int& code,
               float normal[3])
{
  if (tri != nullptr && contains(*tri, x, z)) {
    plane_at(*tri, x, z, y, normal);
    return 1;
  }
  const REN_ytest_tri* found = search(x, z, buckets);
  if (found == nullptr) return 0;
  code = static_cast<int>(found->word & surface_code_mask);
  tri = found;
  plane_at(*found, x, z, y, normal);
  return 1;
}
