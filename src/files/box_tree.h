#pragma once
// RTree2: a static box tree over a set of item pointers, built once in bulk
// from the complete set and then only searched. Each level sorts its range
// once and cuts it in half, alternating latitude (y) and longitude (x) cuts
// from the root down, so the tree is built in one pass and never
// rebalanced; a new set means a new tree.
//
// Traits supplies, for an item:
//   static Bbox2 item_bounds(Item)      the item's box
//   static bool item_compare_x(Item, Item), item_compare_y(Item, Item)
//                                       strict orders by box centre
// Boxes are west/south in p1 and east/north in p2, x the longitude.
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "dsf/geometry_2d.h"

// Both bounds inclusive, so a point item on a query box's border is inside.
inline bool bbox_overlaps(const Bbox2& a, const Bbox2& b)
{
  return a.p2.x >= b.p1.x && b.p2.x >= a.p1.x && a.p2.y >= b.p1.y && b.p2.y >= a.p1.y;
}

inline Bbox2 bbox_union(const Bbox2& a, const Bbox2& b)
{
  return {{std::min(a.p1.x, b.p1.x), std::min(a.p1.y, b.p1.y)},
          {std::max(a.p2.x, b.p2.x), std::max(a.p2.y, b.p2.y)}};
}

template <class Item, int N, class Traits>
class RTree2 {
  static_assert(N > 0, "a leaf holds at least one item");

 public:
  struct node;

  struct leaf {
    Bbox2 bounds;
    std::int32_t count = 0;
    std::array<Item, N> items{};
  };

  // A child of an inner node: an inner node, a leaf, or nothing. Leaves are
  // told apart by the lowest address bit, which their alignment leaves free.
  class link {
   public:
    link() = default;
    static link to_node(node* n)
    {
      static_assert(alignof(node) > leaf_mark, "the leaf mark needs a free address bit");
      return link(reinterpret_cast<std::uintptr_t>(n));
    }
    static link to_leaf(leaf* l)
    {
      static_assert(alignof(leaf) > leaf_mark, "the leaf mark needs a free address bit");
      return link(reinterpret_cast<std::uintptr_t>(l) | leaf_mark);
    }

    bool is_null() const { return bits_ == 0; }
    bool is_leaf() const { return (bits_ & leaf_mark) != 0; }
    node* as_node() const { return is_leaf() ? nullptr : reinterpret_cast<node*>(bits_); }
    leaf* as_leaf() const { return is_leaf() ? reinterpret_cast<leaf*>(bits_ & ~leaf_mark) : nullptr; }
    const Bbox2& bounds() const { return is_leaf() ? as_leaf()->bounds : as_node()->bounds; }

   private:
    static constexpr std::uintptr_t leaf_mark = 1;
    explicit link(std::uintptr_t bits) : bits_(bits) {}
    std::uintptr_t bits_ = 0;
  };

  // Inner node: always two children. It owns the subtree below it.
  struct node {
    Bbox2 bounds;
    std::array<link, 2> children{};

    node() = default;
    node(const node&) = delete;
    node& operator=(const node&) = delete;
    ~node()
    {
      for (const link child : children) {
        if (child.is_leaf())
          delete child.as_leaf();
        else
          delete child.as_node();  // null links delete nothing
      }
    }
  };

  using iterator = typename std::vector<Item>::iterator;

  // Builds the subtree over [first, last), reordering the range, and returns
  // its link; the caller owns what it links to. An empty range gives a null
  // link. At depth 0 the result is always an inner node.
  static link insert_range(int depth, iterator first, iterator last)
  {
    const auto n = last - first;
    if (n == 0)
      return {};
    if (depth > 0 && n <= N)
      return link::to_leaf(make_leaf(first, last).release());

    if (depth % 2 == 0)
      std::sort(first, last, [](Item a, Item b) { return Traits::item_compare_y(a, b); });
    else
      std::sort(first, last, [](Item a, Item b) { return Traits::item_compare_x(a, b); });

    auto inner = std::make_unique<node>();
    const iterator mid = first + n / 2;
    if (mid == first) {
      // A single item: the first child is an empty leaf that still carries
      // the item's box, so every box in the tree is a real one.
      auto empty = std::make_unique<leaf>();
      empty->bounds = Traits::item_bounds(*first);
      inner->children[0] = link::to_leaf(empty.release());
    } else {
      inner->children[0] = insert_range(depth + 1, first, mid);
    }
    inner->children[1] = insert_range(depth + 1, mid, last);
    inner->bounds = bbox_union(inner->children[0].bounds(), inner->children[1].bounds());
    return link::to_node(inner.release());
  }

  RTree2() = default;
  RTree2(const RTree2&) = delete;
  RTree2& operator=(const RTree2&) = delete;

  // Releases the old tree (never the items) and builds one over the items,
  // or leaves the tree empty when there are none. Reorders the items.
  void build(std::vector<Item>& items)
  {
    root_.reset();
    root_.reset(insert_range(0, items.begin(), items.end()).as_node());
  }

  void clear() { root_.reset(); }

  // Null for an empty tree.
  const node* root() const { return root_.get(); }

  // The items whose box meets the query box, bounds included: depth first,
  // the first child's subtree before the second's, leaf items in stored
  // order. Walks only the nodes whose boxes meet the query box. Each
  // iterator keeps its own stack, so several may walk one tree at once; a
  // copy continues independently of the original.
  class query_result {
   public:
    query_result(const node* root, const Bbox2& box) : box_(box)
    {
      if (root != nullptr && bbox_overlaps(root->bounds, box_))
        pending_.push_back({root, 0});
      advance();
    }

    bool done() const { return leaf_ == nullptr; }
    Item operator*() const { return leaf_->items[index_]; }

    query_result& operator++()
    {
      advance();
      return *this;
    }

   private:
    struct pending_node {
      const node* inner;
      int next_child;
    };

    void advance()
    {
      for (;;) {
        if (leaf_ != nullptr) {
          while (++index_ < leaf_->count) {
            if (bbox_overlaps(Traits::item_bounds(leaf_->items[index_]), box_))
              return;
          }
          leaf_ = nullptr;
        }
        while (!pending_.empty() && pending_.back().next_child == 2)
          pending_.pop_back();
        if (pending_.empty())
          return;
        const link child = pending_.back().inner->children[pending_.back().next_child++];
        if (child.is_null() || !bbox_overlaps(child.bounds(), box_))
          continue;
        if (child.is_leaf()) {
          leaf_ = child.as_leaf();
          index_ = -1;
        } else {
          pending_.push_back({child.as_node(), 0});
        }
      }
    }

    Bbox2 box_;
    std::vector<pending_node> pending_;
    const leaf* leaf_ = nullptr;
    int index_ = -1;
  };

  query_result query(const Bbox2& box) const { return query_result(root_.get(), box); }

 private:
  static std::unique_ptr<leaf> make_leaf(iterator first, iterator last)
  {
    auto l = std::make_unique<leaf>();
    l->bounds = Traits::item_bounds(*first);
    for (auto it = first; it != last; ++it)
      l->bounds = bbox_union(l->bounds, Traits::item_bounds(*it));
    l->count = static_cast<std::int32_t>(last - first);
    std::copy(first, last, l->items.begin());
    return l;
  }

  std::unique_ptr<node> root_;
};
