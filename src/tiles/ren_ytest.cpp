/*
 * Stores mesh triangles for lookup by x-z position and lets readers walk the structure while one
 * writer adds to it. Each adding call ends in add_tri_ptr, which links the triangle into the full
 * list and then has place choose a depth and the cells it may touch; find_make_node builds the
 * path to each cell and insert_item hangs the triangle there. reset must set the depths and box
 * before triangles are added, because those added while levels is 0 are only listed and are not
 * placed later. The counters are plain integers that belong to the writer.
 */
#include "tiles/ren_ytest.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>

#include "shell/alerts.h"
#include "utl/lazy_mempool.h"

namespace {

// Bytes per record in the statistics, whatever the records measure here.
constexpr unsigned stats_record_bytes = 20;
// Keeps the depth index at 23 or less, inside the 32 slots of reps_at_depth, and the grid side at
// 2^23 or less, which a float holds exactly.
constexpr int max_levels = ytest_max_depth;

// The empty braces zero the record, so its links and slots start out null, which the writer and
// the readers take to mean absent.
template <class T>
T* make(UTL_lazy_mempool& pool)
{
  return new (pool.allocate(sizeof(T))) T{};
}

// Publishes value in a link the writer read as expected. A second writer
// is the only way this can fail, and the structure cannot recover from
// that, so it is fatal.
template <class T>
void publish(T*& link, T* expected, T* value, const char* failure, int line)
{
  // The strong form matters: a weak exchange may fail for no reason and would raise the fatal
  // alert. Its ordering includes release, which pairs with the acquire in ytest_load, so a reader
  // that sees the link also sees the record's fields.
  if (!std::atomic_ref<T*>(link).compare_exchange_strong(expected, value, std::memory_order_seq_cst))
    __MACIBM_alert(0, failure, "", "", "", t_crash, __FILE__, line);
}

// Edge value of (qx, qz) against a->b; above 0 is outside a triangle wound
// like the mesh.
inline float edge_value(const float* a, const float* b, float qx, float qz)
{
  // For a = (0, 0) and b = (1, 0) in x, z this is -qz, so the inside lies toward higher z.
  return (qx - a[0]) * (b[2] - a[2]) + (qz - a[2]) * (a[0] - b[0]);
}

// v normalised into [lo, hi] and clamped to [0, 1]; a value that is not a
// number (a damaged vertex or an empty box) counts as 0.
inline float unit(float v, float lo, float hi)
{
  const float f = (v - lo) / (hi - lo);
  // Negated so that a NaN lands here; f <= 0 would let it through to the integer conversions in
  // place, where it is undefined.
  if (!(f > 0.0f)) return 0.0f;
  return f > 1.0f ? 1.0f : f;
}

}  // namespace

REN_ytest_buckets::REN_ytest_buckets(UTL_lazy_mempool* pool, int*) : node_pool(pool), tri_pool(pool) {}

void REN_ytest_buckets::reset(int new_levels, float x_lo, float y_lo, float z_lo, float x_hi, float y_hi,
                              float z_hi)
{
  // Clamped before the comparison below, so repeating the same too-large depth still counts as the
  // same layout.
  new_levels = std::clamp(new_levels, 0, max_levels);
  if (ytest_load(root) != nullptr) {
    // Overlay and base files of one tile both fill the grid; only a grid
    // with another layout would misfile what it already holds.
    if (new_levels == levels && x_lo == x_min && x_hi == x_max && z_lo == z_min && z_hi == z_max) return;
    MACIBM_alert(0, "rel_assert Error! Possibly an out of range vector! Attach the debugger and see who called this!",
                 "nodes==NULL", "reset", "Please report this to Tessaly Research.", t_crash);
    return;
  }
  levels = new_levels;
  x_min = x_lo;
  y_min = y_lo;
  z_min = z_lo;
  x_max = x_hi;
  y_max = y_hi;
  z_max = z_hi;
}

float* REN_ytest_buckets::copy_floats(const float* src, int n)
{
  if (n <= 0 || tri_pool == nullptr) return nullptr;
  float* dst = static_cast<float*>(tri_pool->allocate(n * static_cast<int>(sizeof(float))));
  std::memcpy(dst, src, static_cast<std::size_t>(n) * sizeof(float));
  return dst;
}

void REN_ytest_buckets::add_tri_ptr(const float* p1, const float* p2, const float* p3, int surface, int priority)
{
  if (tri_pool == nullptr) return;  // buckets made without a pool hold nothing
  REN_ytest_tri* tri = make<REN_ytest_tri>(*tri_pool);
  tri->v[0] = p1;
  tri->v[1] = p2;
  tri->v[2] = p3;
  // Priority 2 and surface 5 give 131077. The two are added without masking, so a surface outside
  // 0 to 65535 would change the priority.
  tri->codes = static_cast<std::uint32_t>(priority) * 65536u + static_cast<std::uint32_t>(surface);
  ++tri_count;
  REN_ytest_tri* head = tri_list;
  // The link to the older list is set before publishing, so a reader entering at the new head can
  // reach every older triangle.
  tri->next = head;
  publish(tri_list, head, tri, "lock-free addition of triangle failed!!\n", __LINE__);
  if (levels >= 1) place(tri);
}

void REN_ytest_buckets::add_tri(const float* xyz9, int surface, int priority)
{
  const float* v = copy_floats(xyz9, 9);
  add_tri_ptr(v, v + 3, v + 6, surface, priority);
}

void REN_ytest_buckets::add_tris(const float* begin, const float* end, int surface, int priority)
{
  // Only whole triangles count: 20 floats make 2, and the last 2 floats are ignored.
  const int tris = static_cast<int>((end - begin) / 9);
  const float* v = copy_floats(begin, tris * 9);
  for (int t = 0; t < tris; ++t, v += 9) add_tri_ptr(v, v + 3, v + 6, surface, priority);
}

void REN_ytest_buckets::add_tris_with_surf(const float* begin, const float* end, const int* surfaces, int priority)
{
  const int tris = static_cast<int>((end - begin) / 9);
  const float* v = copy_floats(begin, tris * 9);
  for (int t = 0; t < tris; ++t, v += 9) add_tri_ptr(v, v + 3, v + 6, surfaces[t], priority);
}

void REN_ytest_buckets::add_tris_indexed(const float* verts, int vert_count, const int* indices, int index_count,
                                         int surface, int priority)
{
  const float* v = copy_floats(verts, vert_count * 3);
  // A triangle naming a vertex that is not there is dropped rather than
  // read from outside the copy.
  auto ok = [vert_count](int i) { return i >= 0 && i < vert_count; };
  // An incomplete last triple is skipped: 7 indices make 2 triangles.
  for (int t = 0; t + 2 < index_count; t += 3) {
    const int a = indices[t], b = indices[t + 1], c = indices[t + 2];
    if (ok(a) && ok(b) && ok(c)) add_tri_ptr(v + 3 * a, v + 3 * b, v + 3 * c, surface, priority);
  }
}

void REN_ytest_buckets::add_tris_indexed(const float* verts, int vert_count, const int* indices, int index_count,
                                         const int* surfaces, int priority)
{
  const float* v = copy_floats(verts, vert_count * 3);
  auto ok = [vert_count](int i) { return i >= 0 && i < vert_count; };
  for (int t = 0; t + 2 < index_count; t += 3) {
    const int a = indices[t], b = indices[t + 1], c = indices[t + 2];
    // surfaces needs one entry per index triple, dropped triangles included, since t / 3 counts
    // triples and not the triangles kept.
    if (ok(a) && ok(b) && ok(c)) add_tri_ptr(v + 3 * a, v + 3 * b, v + 3 * c, surfaces[t / 3], priority);
  }
}

void REN_ytest_buckets::place(REN_ytest_tri* tri)
{
  const float* p[3] = {tri->v[0], tri->v[1], tri->v[2]};
  const float fx_lo = unit(std::min({p[0][0], p[1][0], p[2][0]}), x_min, x_max);
  const float fx_hi = unit(std::max({p[0][0], p[1][0], p[2][0]}), x_min, x_max);
  const float fz_lo = unit(std::min({p[0][2], p[1][2], p[2][2]}), z_min, z_max);
  const float fz_hi = unit(std::max({p[0][2], p[1][2], p[2][2]}), z_min, z_max);

  const int n = 1 << (levels - 1);
  const float fn = static_cast<float>(n);
  const int i0 = static_cast<int>(std::floor(fx_lo * fn)), i1 = static_cast<int>(std::ceil(fx_hi * fn));
  const int j0 = static_cast<int>(std::floor(fz_lo * fn)), j1 = static_cast<int>(std::ceil(fz_hi * fn));

  // The finest level whose aligned 2 x 2 block starting at the box's low
  // cell covers the whole box; d counts levels up from the finest.
  int d = 0, bx = 0, bz = 0, ex = 0, ez = 0;
  // With levels = 4 the grid is 8 x 8. A box spanning 0.30-0.65 in x and 0.55-0.60 in z covers
  // cell edges 2 to 6 and 4 to 5. At d = 0 the block ends at x edge 4, too short; at d = 1 it runs
  // from 2 to 6 and 4 to 8 and fits. That is depth k = 2, columns 1-2 and rows 2-3. A box wholly
  // at or past the high edge gets an empty block, so its triangle is only listed.
  for (; d < levels; ++d) {
    const int s = 1 << d;
    bx = std::clamp(i0 / s * s, 0, n);
    bz = std::clamp(j0 / s * s, 0, n);
    ex = std::clamp(bx + 2 * s, 0, n);
    ez = std::clamp(bz + 2 * s, 0, n);
    if (i1 <= ex && j1 <= ez) break;
  }
  if (d == levels) return;  // unreachable: by d = levels - 2 the block is the grid
  const int s = 1 << d;
  const int k = levels - 1 - d;
  const int m = 1 << k;
  const float lo_x = std::min(x_min, x_max), hi_x = std::max(x_min, x_max);
  const float lo_z = std::min(z_min, z_max), hi_z = std::max(z_min, z_max);
  const float wx = (x_max - x_min) / static_cast<float>(m), wz = (z_max - z_min) / static_cast<float>(m);

  for (int ci = bx / s; ci < ex / s; ++ci)
    for (int cj = bz / s; cj < ez / s; ++cj) {
      // Clamping keeps rounding from pushing the last cell's edge past the box; the bounds were
      // sorted because std::clamp needs low <= high.
      const float cx0 = std::clamp(x_min + static_cast<float>(ci) * wx, lo_x, hi_x);
      const float cx1 = std::clamp(x_min + static_cast<float>(ci + 1) * wx, lo_x, hi_x);
      const float cz0 = std::clamp(z_min + static_cast<float>(cj) * wz, lo_z, hi_z);
      const float cz1 = std::clamp(z_min + static_cast<float>(cj + 1) * wz, lo_z, hi_z);
      bool rejected = false;
      for (int e = 0; e < 3 && !rejected; ++e) {
        const float* a = p[e];
        const float* b = p[(e + 1) % 3];
        // A cell is dropped only when all four corners lie strictly outside the same edge. Cells
        // that merely touch the triangle stay, and a few near a sharp corner may stay without
        // touching it, which costs a slot but loses no triangle. It relies on the mesh winding.
        rejected = edge_value(a, b, cx0, cz0) > 0.0f && edge_value(a, b, cx1, cz0) > 0.0f &&
                   edge_value(a, b, cx0, cz1) > 0.0f && edge_value(a, b, cx1, cz1) > 0.0f;
      }
      if (rejected) continue;
      ++rep_count;
      ++reps_at_depth[k];
      insert_item(find_make_node(k, ci, cj), tri);
    }
}

void REN_ytest_buckets::insert_item(REN_ytest_node* node, REN_ytest_tri* tri)
{
  static constexpr const char* failure = "Atomic CAS failure.\n";
  REN_ytest_item* head = node->items;
  // Looking at the first block is enough, since a new block is added only when this one is full.
  if (head != nullptr)
    for (REN_ytest_tri*& slot : head->tri)
      if (slot == nullptr) {
        publish<REN_ytest_tri>(slot, nullptr, tri, failure, __LINE__);
        return;
      }
  REN_ytest_item* block = make<REN_ytest_item>(*node_pool);
  block->next = head;
  // Filled before the block is published, so no reader meets an empty block.
  block->tri[0] = tri;
  ++item_count;
  publish(node->items, head, block, failure, __LINE__);
}

REN_ytest_node* REN_ytest_buckets::find_make_node(int depth, int i, int j)
{
  if (root == nullptr) {
    publish<REN_ytest_node>(root, nullptr, make<REN_ytest_node>(*node_pool), "CAS failure making node.", __LINE__);
    ++node_count;
  }
  REN_ytest_node* node = root;
  for (int s = depth - 1; s >= 0; --s) {
    // The bits of i and j, highest first, pick the child at each step: depth 2, cell (2, 1) goes
    // to child 1, then child 2.
    REN_ytest_node*& slot = node->child[((i >> s) & 1) + 2 * ((j >> s) & 1)];
    if (slot == nullptr) {
      publish<REN_ytest_node>(slot, nullptr, make<REN_ytest_node>(*node_pool), "CAS failure making child node.",
                              __LINE__);
      ++node_count;
    }
    node = slot;
  }
  return node;
}

void REN_ytest_buckets::dump()
{
  constexpr float per_mb = 1.0f / 1048576.0f;
  auto mb = [](int count) { return static_cast<float>(static_cast<unsigned>(count) * stats_record_bytes) * per_mb; };
  // These are placements, so one triangle can count up to four times, at a single depth.
  for (int k = 0; k < levels; ++k) std::printf("%d: %d tris.\n", k, reps_at_depth[k]);
  std::printf("Nodes: %d (%.3f MB)\n", node_count, static_cast<double>(mb(node_count)));
  std::printf("Tris: %d (%.3f MB)\n", tri_count, static_cast<double>(mb(tri_count)));
  std::printf("Reps: %d\n", rep_count);
  std::printf("Items: %d (%.3f MB)\n", item_count, static_cast<double>(mb(item_count)));
}
