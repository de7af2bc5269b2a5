#pragma once
// The ground-height buckets of one mesh of a tile: a quadtree over a square
// grid of the x-z plane in which each triangle hangs at one depth, in the
// (at most four) cells of a 2 x 2 block that it can touch, so that the
// triangles under a point are found by walking one root-to-cell path.
//
// One writer at a time adds while readers walk. Every record is complete
// before the one compare-and-swap that makes it reachable, and links only
// ever change from null to a record (an item chain's head only to a newer
// block whose next is the old head), so a reader that loads each link once
// with ytest_load sees it either before or after the change.
#include <atomic>
#include <cstdint>
#include <vector>

class UTL_lazy_mempool;
struct cutlist_node;
struct Point2;

struct REN_ytest_tri {
  REN_ytest_tri* next;  // link of the buckets' list of every triangle added
  const float* v[3];    // P1, P2, P3: x, y, z each
  // Surface in the low 16 bits, priority in the high 16. The buckets never
  // read it; the probe takes bits 0-14 as the surface.
  std::uint32_t codes;
};

// Four triangle slots filled in order; only the first block of a chain can
// have empty (null) slots.
struct REN_ytest_item {
  REN_ytest_item* next;  // the older block
  REN_ytest_tri* tri[4];
};

struct REN_ytest_node {
  REN_ytest_node* child[4];  // x half + 2 * z half; 0 is low x, low z
  REN_ytest_item* items;
};

// The links are plain pointers accessed through std::atomic_ref, so the
// records stay plain zero-filled pool memory; that needs them aligned for
// lock-free 8-byte operations.
static_assert(sizeof(void*) == 8 && std::atomic_ref<REN_ytest_tri*>::required_alignment <= alignof(REN_ytest_tri*));
static_assert(std::atomic_ref<REN_ytest_tri*>::is_always_lock_free);

// Reads one link for a walk that may run beside the writer.
template <class T>
inline T* ytest_load(T* const& link)
{
  return std::atomic_ref<T*>(const_cast<T*&>(link)).load(std::memory_order_acquire);
}

// Deepest grid the buckets take; reset clamps to it.
inline constexpr int ytest_max_depth = 24;
inline constexpr int ytest_depth_slots = 32;

struct REN_ytest_buckets {
  REN_ytest_buckets() = default;
  // The memory of every record comes from pool and goes with it; counter
  // is accepted for the owner's bookkeeping and not used.
  REN_ytest_buckets(UTL_lazy_mempool* pool, int* counter);

  // Sets the number of depths and the box (the y pair is kept, not used).
  // Allowed until a triangle is placed; after that, a reset to the same
  // depths and x-z box keeps the grid so a second file of the same tile
  // adds to it, and any other reset is a fatal alert.
  void reset(int levels, float x_min, float y_min, float z_min, float x_max, float y_max, float z_max);

  // The vertices stay where the caller keeps them, for the buckets' life.
  void add_tri_ptr(const float* p1, const float* p2, const float* p3, int surface, int priority);
  // The adding calls below copy their vertices into the pool first.
  void add_tri(const float* xyz9, int surface, int priority);
  void add_tris(const float* begin, const float* end, int surface, int priority);
  void add_tris_with_surf(const float* begin, const float* end, const int* surfaces, int priority);
  void add_tris_indexed(const float* verts, int vert_count, const int* indices, int index_count, int surface,
                        int priority);
  void add_tris_indexed(const float* verts, int vert_count, const int* indices, int index_count,
                        const int* surfaces, int priority);

  // The node of cell (i, j) of the 2^depth grid, made with its path.
  REN_ytest_node* find_make_node(int depth, int i, int j);

  // Per-depth placements and the record totals, on standard output.
  void dump();

  // Drapes the 2-D triangle x1, z1, x2, z2, x3, z3 (wound like the mesh)
  // onto the mesh: appends 9 floats per piece, cut along the mesh edges and
  // at the mesh's heights, raised to the floor sphere of floor_alt metres
  // when that is given. 1 when the input lies on one mesh triangle.
  int tri_split(const float* tri6, std::vector<float>& out, const float* floor_alt) const;
  // Appends, for the convex quad x, z * 4 (wound like the mesh), the points
  // where the mesh under it changes slope: its corners, the mesh corners in
  // it and the crossings of its edges with mesh edges, each as position
  // (mapped by the 3 x 4 rows of m) and mesh normal (mapped by the 3 x 3
  // rows of n). A point cloud: shared points can repeat.
  void quad_collect(const float* quad8, std::vector<float>& out, const float* m, const float* n) const;

  // One clip of a cut list by the mesh edge a->b (heights ya, yb): the
  // part on the inner side stays, crossings become new nodes taken from
  // *cursor. Returns the new first node (null when nothing stays).
  static cutlist_node* cut_by(cutlist_node* first, const Point2& a, const Point2& b, float ya, float yb,
                              cutlist_node** cursor);

  UTL_lazy_mempool* node_pool = nullptr;
  REN_ytest_tri* tri_list = nullptr;
  REN_ytest_node* root = nullptr;
  float x_min = 0.0f, x_max = 0.0f, y_min = 0.0f, y_max = 0.0f, z_min = 0.0f, z_max = 0.0f;
  int levels = 0;
  int reps_at_depth[ytest_depth_slots] = {};
  int node_count = 0;
  int item_count = 0;
  int tri_count = 0;
  int rep_count = 0;
  UTL_lazy_mempool* tri_pool = nullptr;

 private:
  float* copy_floats(const float* src, int n);
  void place(REN_ytest_tri* tri);
  void insert_item(REN_ytest_node* node, REN_ytest_tri* tri);
  static int tri_split_one(const REN_ytest_tri* mesh, const float* tri6, std::vector<float>& out,
                           const float* floor_alt);
  static int quad_split_one(const REN_ytest_tri* mesh, const float* quad8, std::vector<float>& out, const float* m,
                            const float* n);
  static void push_one_pt(std::vector<float>& out, const float* m, const float* n, const REN_ytest_tri* mesh, float x,
                          float z, const float* normal);
};
