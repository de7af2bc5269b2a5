#pragma once
// The culling quadtree in which a tile keeps everything it draws: each
// record sits at the deepest node whose quarter of the tile's x-z extent
// holds the record's square footprint, and every node carries a sphere
// (with a visible distance) bounding its whole subtree, so a walk rejects
// a subtree with one test. It is a plain quadtree: a record straddling a
// quarter boundary stays in the parent, and records never move between
// nodes once inserted.
//
// Nodes come from the owning tile's pool and are recycled through the
// tree's free list, never handed back one by one. Inserted records belong
// to the tree and are freed only by remove_all_node.
#include <cmath>
#include <cstddef>

#include "tiles/ren_quadtree_records.h"
#include "utl/lazy_mempool.h"

// A bounding sphere with its visible distance: beyond max_dist nothing it
// bounds is drawn; a negative max_dist means no limit, a negative radius
// means the sphere bounds nothing yet.
struct cull_sphere {
  float cx, cy, cz;
  float radius;
  float max_dist;
};

// A square footprint in the x-z plane.
struct key_box {
  float xmin, zmin, xmax, zmax;
};

template <int N>
struct REN_quadtree_stats {
  int num_items = 0;
  int num_nodes = 0;
  int max_depth = 0;       // the root counts as 1
  int child_hist[N + 1] = {};  // nodes with 0..N children
};

// The geometry every kind of record shares, and the node memory.
struct REN_quadtree_traits_base {
  UTL_lazy_mempool* pool = nullptr;

  static void set_empty(cull_sphere& s) { s = cull_sphere{0.0f, 0.0f, 0.0f, -1.0f, 0.0f}; }
  static void make_key(const cull_sphere& s, key_box& k)
  {
    k = key_box{s.cx - s.radius, s.cz - s.radius, s.cx + s.radius, s.cz + s.radius};
  }
  // Quarter i: 0 low x low z, 1 high x low z, 2 low x high z, 3 high x high z.
  static void subkey(const key_box& b, key_box& out, int i)
  {
    const float xi = static_cast<float>(i % 2), zi = static_cast<float>(i / 2);
    const float hx = (b.xmax - b.xmin) * 0.5f, hz = (b.zmax - b.zmin) * 0.5f;
    out = key_box{clamp_into(b.xmin + xi * hx, b.xmin, b.xmax), clamp_into(b.zmin + zi * hz, b.zmin, b.zmax),
                  clamp_into(b.xmin + (xi + 1.0f) * hx, b.xmin, b.xmax),
                  clamp_into(b.zmin + (zi + 1.0f) * hz, b.zmin, b.zmax)};
  }
  // Touching counts as inside.
  static bool contains_key(const key_box& outer, const key_box& inner)
  {
    return inner.xmin >= outer.xmin && inner.zmin >= outer.zmin && outer.xmax >= inner.xmax &&
           outer.zmax >= inner.zmax;
  }
  static bool contains_cull(const cull_sphere& outer, const cull_sphere& inner)
  {
    const float dr = outer.radius - inner.radius;
    return dr * dr >= dist_sqr(outer, inner) && outer.radius >= inner.radius;
  }
  static void expand_by(cull_sphere& s, const cull_sphere& o);

  void* alloc(std::size_t bytes) { return pool->allocate(static_cast<int>(bytes)); }

  static float dist_sqr(const cull_sphere& a, const cull_sphere& b)
  {
    const float dx = b.cx - a.cx, dy = b.cy - a.cy, dz = b.cz - a.cz;
    return dx * dx + dy * dy + dz * dz;
  }

 private:
  static float clamp_into(float v, float a, float b)
  {
    const float lo = a < b ? a : b, hi = a < b ? b : a;
    return v < lo ? lo : (v > hi ? hi : v);
  }
};

inline void REN_quadtree_traits_base::expand_by(cull_sphere& s, const cull_sphere& o)
{
  if (o.radius < 0.0f) {
    // Only its visible distance counts.
  } else if (s.radius < 0.0f) {
    s.cx = o.cx, s.cy = o.cy, s.cz = o.cz, s.radius = o.radius;
  } else {
    const float d2 = dist_sqr(s, o);
    const float dr = s.radius - o.radius;
    if (dr * dr >= d2) {
      if (o.radius > s.radius) s.cx = o.cx, s.cy = o.cy, s.cz = o.cz, s.radius = o.radius;
    } else {
      float ux = o.cx - s.cx, uy = o.cy - s.cy, uz = o.cz - s.cz;
      const float d = std::sqrt(d2);
      if (d > 0.0f) ux /= d, uy /= d, uz /= d;
      const float ax = s.cx - s.radius * ux, ay = s.cy - s.radius * uy, az = s.cz - s.radius * uz;
      const float bx = o.cx + o.radius * ux, by = o.cy + o.radius * uy, bz = o.cz + o.radius * uz;
      const float ex = bx - ax, ey = by - ay, ez = bz - az;
      s.cx = (ax + bx) * 0.5f, s.cy = (ay + by) * 0.5f, s.cz = (az + bz) * 0.5f;
      s.radius = std::sqrt(ex * ex + ey * ey + ez * ez) * 0.5f + 0.1f;
    }
  }
  s.max_dist = (s.max_dist < 0.0f || o.max_dist < 0.0f) ? -1.0f : (s.max_dist > o.max_dist ? s.max_dist : o.max_dist);
}

// The traits of the five kinds of record. The list link is the first word
// of every record.
template <class Record>
struct REN_linked_traits : REN_quadtree_traits_base {
  using record = Record;
  static Record* get_next(const Record* r) { return r->next; }
  static void set_next(Record* r, Record* next) { r->next = next; }
};

struct scene_patch_traits : REN_linked_traits<scene_patch_struct> {
  static void get_cull(const scene_patch_struct* r, cull_sphere& s);
};
struct scene_cluster_traits : REN_linked_traits<scene_cluster_struct> {
  static void get_cull(const scene_cluster_struct* r, cull_sphere& s);
};
struct scene_objct_traits : REN_linked_traits<scene_objct_struct> {
  static void get_cull(const scene_objct_struct* r, cull_sphere& s);
};
struct scene_drive_traits : REN_linked_traits<scene_drive_struct> {
  static void get_cull(const scene_drive_struct* r, cull_sphere& s);
};
struct water_plane_traits : REN_linked_traits<water_plane_struct> {
  static void get_cull(const water_plane_struct* r, cull_sphere& s);
};

// The visible distance every water plane reports.
inline constexpr float water_plane_max_dist = 10000.0f;

// Insertion orders that keep a node's objects and cars grouped by model.
bool scene_objct_sort(const scene_objct_struct* a, const scene_objct_struct* b);
bool scene_drive_sort(const scene_drive_struct* a, const scene_drive_struct* b);

// What remove_all_node does with each record: patches lose their display
// list and clusters their instance data before the record is deleted.
template <class Record>
struct kill_bucket_item {
  void operator()(Record* r) const { delete r; }
};
template <>
struct kill_bucket_item<scene_patch_struct> {
  void operator()(scene_patch_struct* r) const;
};
template <>
struct kill_bucket_item<scene_cluster_struct> {
  void operator()(scene_cluster_struct* r) const;
};

template <class Traits, int N = 4>
class REN_quadtree {
  static_assert(N == 4, "a node splits its box into four quarters");

 public:
  using record = typename Traits::record;
  using order_func = bool (*)(const record* added, const record* listed);

  struct Node {
    Node* children[N];
    cull_sphere cull;
    record* items;
  };

  key_box bounds{};
  Node* root = nullptr;
  Traits traits{};
  Node* free_nodes = nullptr;

  // Stores the record up to depth levels below the root (callers pass 7)
  // and returns the node that holds it.
  Node* insert(record* r, int depth, order_func order)
  {
    cull_sphere s;
    key_box k;
    Traits::get_cull(r, s);
    Traits::make_key(s, k);
    if (root == nullptr) root = new_node();
    return insert_node(root, bounds, r, s, k, depth, order);
  }

  Node* insert_node(Node* node, const key_box& node_box, record* r, const cull_sphere& s, const key_box& k,
                    int depth, order_func order)
  {
    key_box box = node_box;
    for (;;) {
      Traits::expand_by(node->cull, s);
      if (depth <= 0) break;
      key_box sub;
      int i = 0;
      for (; i < N; ++i) {
        Traits::subkey(box, sub, i);
        if (Traits::contains_key(sub, k)) break;
      }
      if (i == N) break;
      if (node->children[i] == nullptr) node->children[i] = new_node();
      node = node->children[i];
      box = sub;
      --depth;
    }
    list_record(node, r, order);
    return node;
  }

  // Unlinks (never frees) a record inserted with sphere s; the spheres on
  // its path become exact again and emptied nodes below the root go to the
  // free list.
  bool remove_node(Node* node, record* r, const cull_sphere& s)
  {
    if (node == nullptr) return false;
    return remove_below(node, r, s, true);
  }

  void recull_node(Node* node)
  {
    Traits::set_empty(node->cull);
    for (Node* c : node->children)
      if (c != nullptr) Traits::expand_by(node->cull, c->cull);
    for (record* e = node->items; e != nullptr; e = Traits::get_next(e)) {
      cull_sphere s;
      Traits::get_cull(e, s);
      Traits::expand_by(node->cull, s);
    }
  }

  void recull_node_recursive(Node* node)
  {
    for (Node* c : node->children)
      if (c != nullptr) recull_node_recursive(c);
    recull_node(node);
  }

  // Frees every record of the subtree and recycles its nodes, node
  // included; the caller clears the link that pointed at node.
  template <class Killer>
  void remove_all_node(Node* node, Killer killer)
  {
    for (record* e = node->items; e != nullptr;) {
      record* next = Traits::get_next(e);
      killer(e);
      e = next;
    }
    for (Node* c : node->children)
      if (c != nullptr) remove_all_node(c, killer);
    node->children[0] = free_nodes;
    free_nodes = node;
  }

  // Empties the whole tree.
  void clear()
  {
    if (root == nullptr) return;
    remove_all_node(root, kill_bucket_item<record>{});
    root = nullptr;
  }

  // Applies visit to every record of the nodes whose sphere test accepts,
  // in list order, then children 0 to 3; a rejected node skips its subtree.
  template <class Test, class Visitor>
  static void iterate_cull_node(Node* node, Test&& test, Visitor&& visit)
  {
    if (node == nullptr || !test(node->cull)) return;
    for (record* e = node->items; e != nullptr; e = Traits::get_next(e)) visit(e);
    for (Node* c : node->children) iterate_cull_node(c, test, visit);
  }

  // The same walk handing each accepted node's whole list (possibly null)
  // to the visitor, for visitors that work per bucket.
  template <class Test, class Visitor>
  static void iterate_cull_bucket(Node* node, Test&& test, Visitor&& visit)
  {
    if (node == nullptr || !test(node->cull)) return;
    visit(node->items);
    for (Node* c : node->children) iterate_cull_bucket(c, test, visit);
  }

  static void check_stats_node(const Node* node, int depth, REN_quadtree_stats<N>& stats)
  {
    for (const record* e = node->items; e != nullptr; e = Traits::get_next(e)) ++stats.num_items;
    if (depth > stats.max_depth) stats.max_depth = depth;
    ++stats.num_nodes;
    int kids = 0;
    for (const Node* c : node->children)
      if (c != nullptr) {
        ++kids;
        check_stats_node(c, depth + 1, stats);
      }
    ++stats.child_hist[kids];
  }

  static constexpr bool always(const cull_sphere&) { return true; }

 private:
  Node* new_node()
  {
    Node* n = free_nodes;
    if (n != nullptr)
      free_nodes = n->children[0];
    else
      n = static_cast<Node*>(traits.alloc(sizeof(Node)));
    for (Node*& c : n->children) c = nullptr;
    n->items = nullptr;
    Traits::set_empty(n->cull);
    return n;
  }

  static void list_record(Node* node, record* r, order_func order)
  {
    record* head = node->items;
    if (order == nullptr || head == nullptr || order(r, head)) {
      Traits::set_next(r, head);
      node->items = r;
      return;
    }
    record* at = head;
    for (record* next = Traits::get_next(at); next != nullptr && !order(r, next); next = Traits::get_next(at))
      at = next;
    Traits::set_next(r, Traits::get_next(at));
    Traits::set_next(at, r);
  }

  bool remove_below(Node* node, record* r, const cull_sphere& s, bool is_root)
  {
    if (!is_root && !Traits::contains_cull(node->cull, s)) return false;
    for (Node*& c : node->children) {
      if (c == nullptr || !remove_below(c, r, s, false)) continue;
      if (is_empty(c)) {
        c->children[0] = free_nodes;
        free_nodes = c;
        c = nullptr;
      }
      recull_node(node);
      return true;
    }
    for (record** link = &node->items; *link != nullptr; link = next_link(*link)) {
      if (*link != r) continue;
      *link = Traits::get_next(r);
      recull_node(node);
      return true;
    }
    return false;
  }

  static bool is_empty(const Node* n)
  {
    if (n->items != nullptr) return false;
    for (const Node* c : n->children)
      if (c != nullptr) return false;
    return true;
  }

  static record** next_link(record* r) { return &r->next; }
};
