#include "tiles/ren_ytest.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <new>

#include "utl/lazy_mempool.h"

namespace {

template <class T>
T* make(UTL_lazy_mempool& pool)
{
  return new (pool.allocate(sizeof(T))) T{};
}

// Sets a link that is null to value; false when another writer came first.
template <class T>
bool publish(T*& link, T* value)
{
  T* expected = nullptr;
  return std::atomic_ref<T*>(link).compare_exchange_strong(expected, value, std::memory_order_release,
                                                           std::memory_order_acquire);
}

template <class T>
T* read(T* const& link)
{
  return std::atomic_ref<T*>(const_cast<T*&>(link)).load(std::memory_order_acquire);
}

// The child at idx, made when missing.
REN_ytest_node* child(REN_ytest_node* n, int idx, UTL_lazy_mempool& pool)
{
  if (REN_ytest_node* kid = read(n->kids[idx])) return kid;
  REN_ytest_node* made = make<REN_ytest_node>(pool);
  if (publish(n->kids[idx], made)) return made;
  return read(n->kids[idx]);  // the pool record is lost until the pool goes
}

void hang(REN_ytest_node* n, REN_ytest_tri* tri, UTL_lazy_mempool& pool)
{
  for (;;) {
    REN_ytest_block* head = read(n->blocks);
    if (head != nullptr)
      for (REN_ytest_tri*& slot : head->tris)
        if (read(slot) == nullptr && publish(slot, tri)) return;
    REN_ytest_block* b = make<REN_ytest_block>(pool);
    b->next = head;
    b->tris[0] = tri;
    if (std::atomic_ref<REN_ytest_block*>(n->blocks).compare_exchange_strong(head, b, std::memory_order_release,
                                                                             std::memory_order_acquire))
      return;
  }
}

int cell_of(float v, float lo, float hi, int n)
{
  const float f = std::floor((v - lo) / (hi - lo) * static_cast<float>(n));
  return static_cast<int>(std::clamp(f, 0.0f, static_cast<float>(n - 1)));
}

}  // namespace

void REN_ytest_buckets::reset(int new_depth, float x_lo, float, float z_lo, float x_hi, float, float z_hi)
{
  root = nullptr;
  depth = std::clamp(new_depth, 1, ytest_max_depth);
  x_min = x_lo;
  x_max = x_hi;
  z_min = z_lo;
  z_max = z_hi;
}

void REN_ytest_buckets::add_tri(const float p0[3], const float p1[3], const float p2[3], std::uint16_t code1,
                                std::uint16_t code2)
{
  if (pool == nullptr || depth < 1 || depth > ytest_max_depth || !(x_max > x_min) || !(z_max > z_min)) return;
  const float* in[3] = {p0, p1, p2};
  for (const float* p : in)
    for (int k = 0; k < 3; ++k)
      if (std::isnan(p[k])) return;

  float* corners = static_cast<float*>(pool->allocate(9 * sizeof(float)));
  for (int c = 0; c < 3; ++c) std::copy(in[c], in[c] + 3, corners + 3 * c);
  REN_ytest_tri* tri = make<REN_ytest_tri>(*pool);
  *tri = REN_ytest_tri{{corners, corners + 3, corners + 6},
                       static_cast<std::uint32_t>(code1) | (static_cast<std::uint32_t>(code2) << 16)};

  // The finest cells of the bounding box, then the deepest level at which
  // the box spans at most two nodes a side: up to four nodes cover it.
  const int n = 1 << (depth - 1);
  const float bx0 = std::min({p0[0], p1[0], p2[0]}), bx1 = std::max({p0[0], p1[0], p2[0]});
  const float bz0 = std::min({p0[2], p1[2], p2[2]}), bz1 = std::max({p0[2], p1[2], p2[2]});
  const int c0 = cell_of(bx0, x_min, x_max, n), c1 = cell_of(bx1, x_min, x_max, n);
  const int r0 = cell_of(bz0, z_min, z_max, n), r1 = cell_of(bz1, z_min, z_max, n);
  int shift = 0;
  while ((c1 >> shift) - (c0 >> shift) > 1 || (r1 >> shift) - (r0 >> shift) > 1) ++shift;

  if (read(root) == nullptr) publish(root, make<REN_ytest_node>(*pool));
  const int cols = (c1 >> shift) == (c0 >> shift) ? 1 : 2, rows = (r1 >> shift) == (r0 >> shift) ? 1 : 2;
  for (int i = 0; i < cols; ++i) {
    const int col = i == 0 ? c0 : c1;
    for (int j = 0; j < rows; ++j) {
      const int row = j == 0 ? r0 : r1;
      REN_ytest_node* node = read(root);
      for (int k = depth - 1; k > shift; --k)
        node = child(node, ((col >> (k - 1)) & 1) + 2 * ((row >> (k - 1)) & 1), *pool);
      hang(node, tri, *pool);
    }
  }
  if (counter != nullptr) ++*counter;
}
