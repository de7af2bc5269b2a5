/*
 * Checks the bulk-built box trees over airway nodes and edges, first their shape and then their
 * answers. Records come from seeded random numbers and live in deques, while the trees hold only
 * pointers to them, so the records must outlive the tree. The shape tests walk down from root()
 * through inner nodes to the leaves. The query tests step a query until done() and compare the
 * sorted hits with a plain scan that uses the same traits. In the boxes x is longitude and y is
 * latitude.
 */
#include "files/airway_box_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <random>
#include <vector>

namespace {

using node_link = awy_node_tree::link;

// Node records live in a deque so that pointers to them stay valid.
std::vector<awy_node_struct*> make_nodes(std::deque<awy_node_struct>& store, int count, unsigned seed)
{
  // A fixed seed makes a failing case repeatable. The braces below are evaluated left to right, so
  // latitude is drawn before longitude for each node.
  std::mt19937 rng(seed);
  std::uniform_real_distribution<float> lat(-89.0f, 89.0f), lon(-180.0f, 180.0f);
  std::vector<awy_node_struct*> items;
  for (int i = 0; i < count; ++i) {
    store.push_back({nullptr, lat(rng), lon(rng)});
    items.push_back(&store.back());
  }
  return items;
}

// Walks depth first, first child before second, so the counts come out in tree order whatever the
// depth. Inner nodes must have both children, and the caller must rule out a null root first.
std::vector<int> leaf_counts(const awy_node_tree::node* inner)
{
  std::vector<int> counts;
  for (const node_link child : inner->children) {
    if (child.is_leaf()) {
      counts.push_back(child.as_leaf()->count);
    } else {
      const auto below = leaf_counts(child.as_node());
      counts.insert(counts.end(), below.begin(), below.end());
    }
  }
  return counts;
}

bool contains(const Bbox2& outer, const Bbox2& inner)
{
  return outer.p1.x <= inner.p1.x && outer.p1.y <= inner.p1.y && outer.p2.x >= inner.p2.x && outer.p2.y >= inner.p2.y;
}

// Every inner box is the union of its children, every leaf box holds its
// items; collects the leaves.
template <class Tree, class Traits>
void check_bounds(const typename Tree::node* inner, std::vector<const typename Tree::leaf*>& leaves)
{
  // A failed ASSERT leaves only this call; the calls above it carry on with their other children.
  // It also keeps bounds() from being asked of a null link.
  ASSERT_FALSE(inner->children[0].is_null());
  ASSERT_FALSE(inner->children[1].is_null());
  const Bbox2 u = bbox_union(inner->children[0].bounds(), inner->children[1].bounds());
  EXPECT_EQ(inner->bounds.p1.x, u.p1.x);
  EXPECT_EQ(inner->bounds.p1.y, u.p1.y);
  EXPECT_EQ(inner->bounds.p2.x, u.p2.x);
  EXPECT_EQ(inner->bounds.p2.y, u.p2.y);
  for (const auto child : inner->children) {
    if (!child.is_leaf()) {
      check_bounds<Tree, Traits>(child.as_node(), leaves);
      continue;
    }
    const auto* leaf = child.as_leaf();
    // Only the first count slots of a leaf hold items; the rest of the array must not be read.
    for (int i = 0; i < leaf->count; ++i)
      EXPECT_TRUE(contains(leaf->bounds, Traits::item_bounds(leaf->items[i])));
    leaves.push_back(leaf);
  }
}

// Item cannot be deduced and is named by the caller. The query is its own cursor and walks the
// tree as it goes, so the tree must not be rebuilt during the loop.
template <class Item, class Tree>
std::vector<Item> query_items(const Tree& tree, const Bbox2& box)
{
  std::vector<Item> hits;
  for (auto q = tree.query(box); !q.done(); ++q)
    hits.push_back(*q);
  return hits;
}

// The items whose box meets the query box, both bounds inclusive.
template <class Item, class Traits>
std::vector<Item> brute_force(const std::vector<Item>& items, const Bbox2& q)
{
  std::vector<Item> hits;
  for (Item item : items) {
    const Bbox2 b = Traits::item_bounds(item);
    // Two boxes miss each other when one ends before the other begins on either axis. The strict
    // comparisons make touching borders a hit, and longitude does not wrap at 180 degrees.
    if (!(b.p2.x < q.p1.x || q.p2.x < b.p1.x || b.p2.y < q.p1.y || q.p2.y < b.p1.y))
      hits.push_back(item);
  }
  return hits;
}

Bbox2 box(double west, double south, double east, double north) { return {{west, south}, {east, north}}; }

}  // namespace

// The expected counts follow from halving, with the odd item going to the second child. 33 items
// give 16, which stay one leaf, and 17, which are cut again into 8 and 9. The root is an inner
// node even for 16 items, hence 8 and 8 rather than one full leaf.
TEST(AirwayBoxTree, ShapeOfTheBulkBuild)
{
  struct {
    int items;
    std::vector<int> leaves;  // item counts, first child first
    bool second_is_inner;
  } const cases[] = {
      {1, {0, 1}, false},
      {2, {1, 1}, false},
      {16, {8, 8}, false},
      {17, {8, 9}, false},
      {33, {16, 8, 9}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.items);
    std::deque<awy_node_struct> store;
    auto items = make_nodes(store, c.items, 7);
    awy_node_tree tree;
    tree.build(items);
    ASSERT_NE(tree.root(), nullptr);
    EXPECT_EQ(leaf_counts(tree.root()), c.leaves);
    EXPECT_EQ(tree.root()->children[1].is_leaf(), !c.second_is_inner);
  }
}

// 33 items are used because their second half is still too big for one leaf, so a second cut
// exists to look at.
TEST(AirwayBoxTree, RootCutsByLatitudeThenLongitude)
{
  std::deque<awy_node_struct> store;
  auto items = make_nodes(store, 33, 9);
  awy_node_tree tree;
  tree.build(items);
  const auto* south = tree.root()->children[0].as_leaf();
  const auto* north = tree.root()->children[1].as_node();
  ASSERT_NE(south, nullptr);
  ASSERT_NE(north, nullptr);
  const auto* west = north->children[0].as_leaf();
  const auto* east = north->children[1].as_leaf();
  ASSERT_NE(west, nullptr);
  ASSERT_NE(east, nullptr);
  // Equal is allowed, since nodes of the same latitude may fall on both sides of the cut.
  EXPECT_LE(south->bounds.p2.y, north->bounds.p1.y);
  EXPECT_LE(west->bounds.p2.x, east->bounds.p1.x);
}

// The root needs two children even for one item. Giving the empty leaf the item's own box keeps
// the union at the root from growing beyond that item.
TEST(AirwayBoxTree, OneItemTreeCarriesTheItemBoxInItsEmptyLeaf)
{
  awy_node_struct n{nullptr, 10.0f, 20.0f};
  std::vector<awy_node_struct*> items{&n};
  awy_node_tree tree;
  tree.build(items);
  const auto* empty = tree.root()->children[0].as_leaf();
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->count, 0);
  EXPECT_EQ(empty->bounds.p1.x, 20.0);
  EXPECT_EQ(empty->bounds.p2.y, 10.0);

  EXPECT_EQ(query_items<awy_node_struct*>(tree, box(20.0, 10.0, 20.0, 10.0)), items);  // borders count
  EXPECT_TRUE(query_items<awy_node_struct*>(tree, box(20.5, 9.0, 21.0, 11.0)).empty());
}

TEST(AirwayBoxTree, EmptyTreeHasNoRootAndFindsNothing)
{
  std::deque<awy_node_struct> store;
  auto items = make_nodes(store, 40, 3);
  awy_node_tree tree;
  tree.build(items);
  std::vector<awy_node_struct*> none;
  tree.build(none);  // releases the old tree
  EXPECT_EQ(tree.root(), nullptr);
  // With no root even a query for the whole world must start out finished, without touching a
  // node.
  EXPECT_TRUE(tree.query(box(-180, -90, 180, 90)).done());
}

TEST(AirwayBoxTree, EdgeBoxAndCentre)
{
  // The ends run north-west, so neither holds both minima: the box must take west from b and south
  // from a.
  awy_node_struct a{nullptr, 10.0f, 20.0f}, b{nullptr, 12.0f, 18.0f};
  awy_edge_struct e{&a, &b};
  const Bbox2 bounds = awy_edge_idx_traits::item_bounds(&e);
  EXPECT_EQ(bounds.p1.x, 18.0);
  EXPECT_EQ(bounds.p1.y, 10.0);
  EXPECT_EQ(bounds.p2.x, 20.0);
  EXPECT_EQ(bounds.p2.y, 12.0);
  const Point2 c = awy_edge_idx_traits::item_centre(&e);
  EXPECT_EQ(c.x, 19.0);
  EXPECT_EQ(c.y, 11.0);
}

TEST(AirwayBoxTree, NodeQueriesAgreeWithBruteForce)
{
  // A quarter more nodes are added below, so 16 becomes 20 items and 2000 becomes 2500. Three gets
  // none extra and stays within one leaf's capacity.
  for (const int count : {3, 16, 17, 100, 2000}) {
    SCOPED_TRACE(count);
    std::deque<awy_node_struct> store;
    auto items = make_nodes(store, count, 100 + count);
    // Shared positions and points on whole degrees, so boxes meet items on
    // their borders.
    for (int i = 0; i < count / 4; ++i) {
      // Latitudes run 0 to 6 and longitudes 0 to 4, so positions repeat after 35 nodes; the 500
      // added to the largest case pile up about 14 deep.
      store.push_back({nullptr, static_cast<float>(i % 7), static_cast<float>(i % 5)});
      items.push_back(&store.back());
    }
    // Copied before the build, so the reference list does not depend on what build does to its
    // argument.
    const std::vector<awy_node_struct*> all = items;
    awy_node_tree tree;
    tree.build(items);

    std::vector<const awy_node_tree::leaf*> leaves;
    check_bounds<awy_node_tree, awy_node_idx_traits>(tree.root(), leaves);
    std::vector<awy_node_struct*> held;
    for (const auto* leaf : leaves) {
      // The half-full rule holds only above one leaf's capacity; three items are split into leaves
      // of 1 and 2.
      if (all.size() > awy_leaf_capacity) {
        EXPECT_GE(leaf->count, awy_leaf_capacity / 2);
        EXPECT_LE(leaf->count, awy_leaf_capacity);
      }
      held.insert(held.end(), leaf->items.begin(), leaf->items.begin() + leaf->count);
    }
    std::vector<awy_node_struct*> expected_all = all;
    std::sort(held.begin(), held.end());
    std::sort(expected_all.begin(), expected_all.end());
    EXPECT_EQ(held, expected_all);  // every item exactly once

    std::mt19937 rng(count);
    // The ranges reach beyond the poles and the antimeridian, so some boxes lie partly or wholly
    // outside the data.
    std::uniform_real_distribution<double> x(-190.0, 190.0), y(-95.0, 95.0), size(0.0, 30.0);
    std::uniform_int_distribution<int> lattice(0, 7);
    for (int q = 0; q < 300; ++q) {
      Bbox2 b;
      if (q % 3 == 0) {
        // Even q gives a single point, odd q a line of zero height up to 7 degrees long, both on
        // the whole degrees used above.
        const double px = lattice(rng) % 5, py = lattice(rng);  // zero-size and on-border boxes
        b = box(px, py, px + (q % 2) * lattice(rng), py);
      } else {
        const double w = x(rng), s = y(rng);
        b = box(w, s, w + size(rng), s + size(rng) * 0.5);
      }
      auto hits = query_items<awy_node_struct*>(tree, b);
      auto expected = brute_force<awy_node_struct*, awy_node_idx_traits>(all, b);
      std::sort(hits.begin(), hits.end());
      std::sort(expected.begin(), expected.end());
      ASSERT_EQ(hits, expected) << "box " << b.p1.x << " " << b.p1.y << " " << b.p2.x << " " << b.p2.y;
    }
  }
}

TEST(AirwayBoxTree, EdgeQueriesAgreeWithBruteForce)
{
  std::deque<awy_node_struct> nodes;
  auto ends = make_nodes(nodes, 600, 11);
  std::mt19937 rng(12);
  std::uniform_int_distribution<size_t> pick(0, ends.size() - 1);
  std::normal_distribution<float> step(0.0f, 3.0f);
  std::deque<awy_edge_struct> edges;
  std::vector<awy_edge_struct*> items;
  for (int i = 0; i < 1500; ++i) {
    awy_node_struct* a = ends[pick(rng)];
    // Adding nodes here leaves the pointers already held by ends and by earlier edges valid,
    // because a deque never moves its elements when it grows at the end.
    nodes.push_back({nullptr, a->lat + step(rng), a->lon + step(rng)});
    edges.push_back({a, i % 50 == 0 ? a : &nodes.back()});  // a few edges of zero length
    items.push_back(&edges.back());
  }
  const std::vector<awy_edge_struct*> all = items;
  awy_edge_tree tree;
  tree.build(items);

  std::uniform_real_distribution<double> x(-185.0, 185.0), y(-92.0, 92.0), size(0.0, 10.0);
  for (int q = 0; q < 400; ++q) {
    Bbox2 b;
    if (q % 4 == 0) {
      // The box of one edge, or its corner: the edge must come back.
      const Bbox2 e = awy_edge_idx_traits::item_bounds(all[pick(rng) % all.size()]);
      // The second form starts at the edge box's north-east corner, so the two boxes share just
      // that point.
      b = q % 8 == 0 ? e : box(e.p2.x, e.p2.y, e.p2.x + 1.0, e.p2.y + 1.0);
    } else {
      const double w = x(rng), s = y(rng);
      b = box(w, s, w + size(rng), s + size(rng));
    }
    auto hits = query_items<awy_edge_struct*>(tree, b);
    auto expected = brute_force<awy_edge_struct*, awy_edge_idx_traits>(all, b);
    if (q % 4 == 0) {
      // Guards the scan itself: if it dropped touching boxes as the tree might, the two would
      // agree and the fault would pass.
      EXPECT_FALSE(expected.empty());
    }
    std::sort(hits.begin(), hits.end());
    std::sort(expected.begin(), expected.end());
    ASSERT_EQ(hits, expected) << "box " << b.p1.x << " " << b.p1.y << " " << b.p2.x << " " << b.p2.y;
  }
}

TEST(AirwayBoxTree, CopiedQueryContinuesOnItsOwn)
{
  std::deque<awy_node_struct> store;
  auto items = make_nodes(store, 500, 5);
  awy_node_tree tree;
  tree.build(items);
  const Bbox2 b = box(-90.0, -45.0, 90.0, 45.0);
  const auto all_hits = query_items<awy_node_struct*>(tree, b);
  // More than ten hits ensure that the five steps below leave something to compare.
  ASSERT_GT(all_hits.size(), 10u);

  auto q = tree.query(b);
  for (int i = 0; i < 5; ++i)
    ++q;
  auto copy = q;
  std::vector<awy_node_struct*> rest_of_copy;
  for (; !copy.done(); ++copy)
    rest_of_copy.push_back(*copy);
  // The copy has already run to its end. If the two shared their position, nothing would be left
  // here. The lists are compared unsorted, as the same tree and box give the same order.
  std::vector<awy_node_struct*> rest;
  for (; !q.done(); ++q)
    rest.push_back(*q);
  EXPECT_EQ(rest, rest_of_copy);
  EXPECT_EQ(rest, std::vector<awy_node_struct*>(all_hits.begin() + 5, all_hits.end()));
}
