#pragma once
// A set of disjoint closed intervals kept as one ascending array of
// boundaries: entries 2k and 2k+1 start and end the k-th interval.
// Touching intervals are joined; an interval may start where it ends.
#include <cstddef>
#include <utility>
#include <vector>

// Membership rules of the merge.
struct UTL_interval_op_union {
  bool operator()(bool a, bool b) const { return a || b; }
};
struct UTL_interval_op_intersection {
  bool operator()(bool a, bool b) const { return a && b; }
};

template <typename T>
class UTL_interval {
 public:
  std::vector<T> bounds;

  bool empty() const { return bounds.empty(); }
  std::size_t size() const { return bounds.size() / 2; }
  T start(std::size_t k) const { return bounds[2 * k]; }
  T end(std::size_t k) const { return bounds[2 * k + 1]; }

  UTL_interval& operator+=(const std::pair<T, T>& r) { return *this += of(r); }
  UTL_interval& operator&=(const std::pair<T, T>& r)
  {
    UTL_interval out;
    UTL_interval_merge(out, *this, of(r), UTL_interval_op_intersection{});
    bounds.swap(out.bounds);
    return *this;
  }
  UTL_interval& operator+=(const UTL_interval& other)
  {
    UTL_interval out;
    UTL_interval_merge(out, *this, other, UTL_interval_op_union{});
    bounds.swap(out.bounds);
    return *this;
  }

 private:
  static UTL_interval of(const std::pair<T, T>& r)
  {
    UTL_interval s;
    s.bounds = {r.first, r.second};
    return s;
  }
};

// Walks both boundary arrays in ascending order, equal values of the two
// together; a boundary goes to out wherever the rule's membership changes.
// Within one array, a boundary repeated (an interval of one point) is
// consumed one at a time, so the point survives.
template <typename T, typename Rule>
void UTL_interval_merge(UTL_interval<T>& out, const UTL_interval<T>& a, const UTL_interval<T>& b, Rule rule)
{
  out.bounds.clear();
  std::size_t i = 0, j = 0;
  while (i < a.bounds.size() || j < b.bounds.size()) {
    T v;
    if (j >= b.bounds.size() || (i < a.bounds.size() && a.bounds[i] < b.bounds[j])) {
      v = a.bounds[i++];
    } else if (i >= a.bounds.size() || b.bounds[j] < a.bounds[i]) {
      v = b.bounds[j++];
    } else {
      v = a.bounds[i++];
      ++j;
    }
    const bool inside = rule(i % 2 == 1, j % 2 == 1);
    if (inside != (out.bounds.size() % 2 == 1)) out.bounds.push_back(v);
  }
}
