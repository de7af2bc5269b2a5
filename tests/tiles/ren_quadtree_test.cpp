// The culling quadtree: where records are filed, how node spheres grow and
// shrink, the culled walk, recycling of nodes and the model order.
#include "tiles/ren_quadtree.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "obj/obj_registry.h"

namespace {

using water_tree = REN_quadtree<water_plane_traits>;
using node = water_tree::Node;
// An insertion may go this many levels below the root. Each level halves the side, so the finest
// cell of the 2000 m square is 2000 / 128 = 15.625 m wide.
constexpr int depth = 7;

// A 2 km square tree of water planes (sphere = centre and radius, visible
// distance 10 km) on its own pool.
struct tree_fixture {
  // Declared before the tree and therefore destroyed after it: members die in reverse order, and
  // the tree's nodes come from this pool.
  UTL_lazy_mempool pool{32768};
  water_tree tree;
  tree_fixture()
  {
    tree.traits.pool = &pool;
    tree.bounds = key_box{-1000, -1000, 1000, 1000};
  }
  ~tree_fixture() { tree.clear(); }

  water_plane_struct* add(float x, float z, float r, float y = 0)
  {
    auto* p = new water_plane_struct(x, y, z, r, 0);
    tree.insert(p, depth, nullptr);
    return p;
  }
};

// The child indices from the root down to the node listing the record;
// "missing" when no node lists it.
bool path_to(const node* n, const water_plane_struct* rec, std::vector<int>& path)
{
  for (const water_plane_struct* e = n->items; e != nullptr; e = e->next)
    if (e == rec) return true;
  for (int i = 0; i < 4; ++i) {
    if (n->children[i] == nullptr) continue;
    // The index is pushed before the descent and popped when that branch fails, so on success the
    // vector holds exactly the steps to the record and on failure it is back as it was.
    path.push_back(i);
    if (path_to(n->children[i], rec, path)) return true;
    path.pop_back();
  }
  return false;
}

std::string path_of(const water_tree& t, const water_plane_struct* rec)
{
  std::vector<int> p;
  if (t.root == nullptr || !path_to(t.root, rec, p)) return "missing";
  std::string s = "r";
  for (int i : p) s += std::to_string(i);
  return s;
}

TEST(ren_quadtree, records_go_to_the_deepest_quarter_holding_their_footprint)
{
  // A child index adds 1 for the half with higher x and 2 for the half with higher z. The record
  // at (250, -750) with radius 200 goes to quarter 1, then to that one's quarter 0 (x 0 to 500, z
  // -1000 to -500). The next split at x = 250 cuts its footprint of 50 to 450, so it stays at
  // "r10".
  struct row {
    const char* what;
    float x, z, r;
    const char* path;
  } rows[] = {
      {"crosses the middle in x", 0, 500, 10, "r"},
      {"crosses the middle in z", 500, 0, 10, "r"},
      {"outside the bounds", 5000, 5000, 1, "r"},
      {"small and inside a finest cell", 507, 507, 1, "r3300000"},
      {"touches a quarter boundary from inside", 5, 5, 5, "r3000000"},
      {"zero width on a boundary: the lower quarter wins", 0, 100, 0, "r2111331"},
      {"fits a level-3 quarter but not its children", 250, -750, 200, "r10"},
  };
  for (const row& c : rows) {
    tree_fixture f;
    const water_plane_struct* p = f.add(c.x, c.z, c.r);
    EXPECT_EQ(path_of(f.tree, p), c.path) << c.what;
  }
}

TEST(ren_quadtree, every_node_on_the_path_bounds_its_records)
{
  tree_fixture f;
  f.add(507, 507, 1, 10);
  f.add(-600, 300, 40, -5);
  f.add(0, 0, 3);
  std::function<void(const node*)> check = [&](const node* n) {
    for (const water_plane_struct* e = n->items; e != nullptr; e = e->next) {
      cull_sphere s;
      water_plane_traits::get_cull(e, s);
      EXPECT_TRUE(water_plane_traits::contains_cull(n->cull, s));
    }
    for (const node* c : n->children)
      if (c != nullptr) {
        // The walk drops a whole branch when its node is refused, so a child sphere sticking out
        // of its parent's could make visible records vanish.
        EXPECT_TRUE(water_plane_traits::contains_cull(n->cull, c->cull));
        check(c);
      }
  };
  check(f.tree.root);
  EXPECT_EQ(f.tree.root->cull.max_dist, water_plane_max_dist);
}

TEST(ren_quadtree, growing_a_sphere)
{
  // In the disjoint row the far points lie at x = -1 and 11: the middle is 5, half the span is 6,
  // and the margin makes 6.1. The distance limit is merged apart from the shape: the larger one
  // wins, even when it comes from a sphere that is swallowed or has a negative radius, and -1
  // stands for no limit and beats the numbers.
  struct row {
    const char* what;
    cull_sphere s, o, want;
  } rows[] = {
      {"inside stays", {0, 0, 0, 10, 5}, {1, 0, 0, 2, 3}, {0, 0, 0, 10, 5}},
      {"holding replaces", {1, 0, 0, 2, 5}, {0, 0, 0, 10, 3}, {0, 0, 0, 10, 5}},
      {"disjoint: far points plus 0.1", {0, 0, 0, 1, 5}, {10, 0, 0, 1, 7}, {5, 0, 0, 6.1f, 7}},
      {"empty takes the other", {0, 0, 0, -1, 0}, {3, 4, 5, 2, 9}, {3, 4, 5, 2, 9}},
      {"a negative radius adds only its distance", {0, 0, 0, 1, 5}, {50, 0, 0, -1, 8}, {0, 0, 0, 1, 8}},
      {"no limit wins", {0, 0, 0, 1, 5}, {0, 0, 0, 1, -1}, {0, 0, 0, 1, -1}},
  };
  for (const row& c : rows) {
    cull_sphere s = c.s;
    water_plane_traits::expand_by(s, c.o);
    EXPECT_NEAR(s.cx, c.want.cx, 1e-4f) << c.what;
    EXPECT_NEAR(s.cy, c.want.cy, 1e-4f) << c.what;
    EXPECT_NEAR(s.cz, c.want.cz, 1e-4f) << c.what;
    EXPECT_NEAR(s.radius, c.want.radius, 1e-4f) << c.what;
    EXPECT_EQ(s.max_dist, c.want.max_dist) << c.what;
  }
}

// A view volume made of half-spaces: a sphere passes when it is not wholly
// outside any of them. The test records which node spheres it was asked.
struct half_spaces {
  // The normals must have unit length, because the result is compared with a radius.
  std::vector<std::array<float, 4>> planes;  // n . p + d >= 0 is inside
  mutable int asked = 0;
  bool operator()(const cull_sphere& s) const
  {
    ++asked;
    for (const auto& p : planes)
      if (p[0] * s.cx + p[1] * s.cy + p[2] * s.cz + p[3] < -s.radius) return false;
    return true;
  }
};

TEST(ren_quadtree, a_culled_walk_visits_only_what_the_view_holds)
{
  tree_fixture f;
  struct spot {
    float x, z, r;
  } spots[] = {{-700, -700, 5}, {700, -700, 5}, {-700, 700, 5}, {700, 700, 5}, {0, 0, 50}, {900, 900, 1}};
  std::vector<water_plane_struct*> recs;
  for (const spot& s : spots) recs.push_back(f.add(s.x, s.z, s.r));
  auto index_of = [&](const water_plane_struct* p) {
    for (std::size_t i = 0; i < recs.size(); ++i)
      if (recs[i] == p) return static_cast<int>(i);
    return -1;
  };
  // The view is asked about nodes, not about single records. In the south-east row the record at
  // (0, 0) lies 400 m behind the first plane and would fail alone with its radius of 50, but it is
  // listed at the root, whose sphere passes. In the east row the western records go because their
  // own quarters' nodes are refused.
  struct row {
    const char* what;
    half_spaces view;
    std::set<int> seen;
  } rows[] = {
      {"everything", {}, {0, 1, 2, 3, 4, 5}},
      {"east half", {{{1, 0, 0, 0}}}, {1, 3, 4, 5}},
      {"south-east square (the root's own record too)", {{{1, 0, 0, -400}, {0, 0, 1, -400}}}, {3, 4, 5}},
      {"beyond the tile", {{{1, 0, 0, -5000}}}, {}},
  };
  for (row& c : rows) {
    std::set<int> seen;
    water_tree::iterate_cull_node(f.tree.root, c.view, [&](water_plane_struct* p) { seen.insert(index_of(p)); });
    EXPECT_EQ(seen, c.seen) << c.what;
  }
  // The root rejected: nothing below it is asked.
  half_spaces none{{{1, 0, 0, -5000}}};
  water_tree::iterate_cull_node(f.tree.root, none, [](water_plane_struct*) {});
  EXPECT_EQ(none.asked, 1);
}

TEST(ren_quadtree, a_rejected_node_skips_records_that_would_pass_alone)
{
  tree_fixture f;
  f.add(0, 0, 50);  // at the root
  f.add(700, 700, 5);
  f.add(720, 720, 5);
  // The south-east quarter's node bounds the two small records with a
  // sphere of some 20 m; a test refusing that size there never reaches
  // them, though each alone is smaller.
  auto refuse_mid_spheres = [](const cull_sphere& s) { return !(s.cx > 100 && s.radius > 10 && s.radius < 100); };
  // The root's sphere spans both places, so its radius is over 500 m, it passes, and its own
  // record is visited. In the quarter the centres are 28.3 m apart: half of that, plus the radius
  // of 5 and the margin of 0.1, makes about 19.2, which is refused.
  int visited = 0;
  water_tree::iterate_cull_node(f.tree.root, refuse_mid_spheres, [&](water_plane_struct*) { ++visited; });
  EXPECT_EQ(visited, 1);
  visited = 0;
  water_tree::iterate_cull_node(f.tree.root, water_tree::always, [&](water_plane_struct*) { ++visited; });
  EXPECT_EQ(visited, 3);
}

// Recomputes every sphere of a copy of the path and compares: after a
// removal the path must already be exact.
void expect_exact(water_tree& t, node* n)
{
  for (node* c : n->children)
    if (c != nullptr) expect_exact(t, c);
  // recull_node overwrites the node in place, so the old sphere has to be copied before the call.
  const cull_sphere was = n->cull;
  t.recull_node(n);
  EXPECT_FLOAT_EQ(was.cx, n->cull.cx);
  EXPECT_FLOAT_EQ(was.cz, n->cull.cz);
  EXPECT_FLOAT_EQ(was.radius, n->cull.radius);
}

TEST(ren_quadtree, removal_shrinks_the_path_and_recycles_emptied_nodes)
{
  tree_fixture f;
  f.add(-700, -700, 5);
  water_plane_struct* deep = f.add(507, 507, 1);
  cull_sphere s;
  water_plane_traits::get_cull(deep, s);
  const int used = f.pool.used();

  ASSERT_TRUE(f.tree.remove_node(f.tree.root, deep, s));
  EXPECT_EQ(f.tree.root->children[3], nullptr) << "the emptied chain is freed up to the root";
  ASSERT_NE(f.tree.root->children[0], nullptr);
  expect_exact(f.tree, f.tree.root);
  // With the south-east record gone the root must shrink back to the one at -700; a sphere that
  // only ever grew would still be centred between the two.
  EXPECT_NEAR(f.tree.root->cull.cx, -700, 1e-3f);
  EXPECT_FALSE(f.tree.remove_node(f.tree.root, deep, s)) << "removing twice";

  // The freed nodes serve the next insertion: the pool gives nothing more.
  f.tree.insert(deep, depth, nullptr);
  EXPECT_EQ(path_of(f.tree, deep), "r3300000");
  // Removal freed seven nodes, one per digit of "r3300000", and the same path needs seven again.
  EXPECT_EQ(f.pool.used(), used);
}

TEST(ren_quadtree, removing_the_roots_last_record_leaves_an_empty_root)
{
  tree_fixture f;
  water_plane_struct* p = f.add(0, 0, 10);
  cull_sphere s;
  water_plane_traits::get_cull(p, s);
  // The root is kept when it is emptied, unlike the nodes below it, and its sphere returns to the
  // negative radius that expand_by treats as empty.
  ASSERT_TRUE(f.tree.remove_node(f.tree.root, p, s));
  delete p;
  ASSERT_NE(f.tree.root, nullptr);
  EXPECT_EQ(f.tree.root->items, nullptr);
  EXPECT_LT(f.tree.root->cull.radius, 0.0f);
}

TEST(ren_quadtree, a_record_without_a_far_limit_lifts_the_limit_on_its_path)
{
  UTL_lazy_mempool pool{32768};
  REN_quadtree<scene_patch_traits> tree;
  tree.traits.pool = &pool;
  tree.bounds = key_box{-1000, -1000, 1000, 1000};
  // The record stores its limit squared: 400 * 400 becomes a max_dist of 400, while -1 is passed
  // on as no limit.
  auto* limited = new scene_patch_struct{nullptr, {500, 0, 500}, 1, 0, 400 * 400, nullptr};
  auto* unlimited = new scene_patch_struct{nullptr, {510, 0, 510}, 1, 0, -1, nullptr};
  tree.insert(limited, depth, nullptr);
  EXPECT_EQ(tree.root->cull.max_dist, 400.0f);
  tree.insert(unlimited, depth, nullptr);
  for (auto* n = tree.root; n != nullptr; n = n->children[3]) EXPECT_EQ(n->cull.max_dist, -1.0f);
  cull_sphere s;
  scene_patch_traits::get_cull(unlimited, s);
  ASSERT_TRUE(tree.remove_node(tree.root, unlimited, s));
  delete unlimited;
  // No limit beats the numbers when spheres are merged, so 400 can return only if the spheres are
  // rebuilt from what remains.
  EXPECT_EQ(tree.root->cull.max_dist, 400.0f);
  tree.clear();
}

TEST(ren_quadtree, objects_of_one_model_stay_together_in_insertion_order)
{
  UTL_lazy_mempool pool{32768};
  REN_quadtree<scene_objct_traits> tree;
  tree.traits.pool = &pool;
  tree.bounds = key_box{-1000, -1000, 1000, 1000};
  obj_mod_struct models[2];
  obj_mod_struct* a = &models[0];
  obj_mod_struct* b = &models[1];
  for (obj_mod_struct* m : {a, b}) m->sphere[3] = 50;  // crosses the middle: all at the root
  auto* a1 = new scene_objct_struct{nullptr, a, 0, 0, 0, 0, 0, 0, 0};
  auto* b1 = new scene_objct_struct{nullptr, b, 0, 0, 0, 0, 0, 0, 0};
  auto* a2 = new scene_objct_struct{nullptr, a, 0, 0, 0, 0, 0, 0, 0};
  for (auto* o : {a1, b1, a2}) tree.insert(o, depth, scene_objct_sort);
  std::vector<scene_objct_struct*> order;
  for (auto* e = tree.root->items; e != nullptr; e = e->next) order.push_back(e);
  EXPECT_EQ(order, (std::vector<scene_objct_struct*>{a1, a2, b1}));
  tree.clear();
}

TEST(ren_quadtree, a_placed_objects_sphere_turns_with_it)
{
  obj_mod_struct m;
  m.sphere[0] = 10;  // 10 m east of the object's origin
  m.sphere[3] = 2;
  obj_lod_struct far{nullptr, 900 * 900};
  m.lods = &far;
  const scene_objct_struct o{nullptr, &m, 100, 5, 200, 90, 0, 0, 0};  // heading east: its east points south
  cull_sphere s;
  scene_objct_traits::get_cull(&o, s);
  // A heading of 90 turns the sphere's offset of 10 from +x to +z, so x stays 100 and z becomes
  // 200 + 10 = 210. Turning leaves the radius alone, and the limit is the square root of the lod's
  // 900 * 900.
  EXPECT_NEAR(s.cx, 100, 1e-3f);
  EXPECT_NEAR(s.cz, 210, 1e-3f);
  EXPECT_EQ(s.radius, 2.0f);
  EXPECT_NEAR(s.max_dist, 900, 1e-3f);
}

}  // namespace
