/*
 * Edges are gathered with AddEdge, put in order of their lower ends by SortMasters and then swept
 * upwards once: master_index walks the sorted list while actives holds the edges that cross
 * scan_y, ordered by x. BoxRasterizer drives that sweep band by band and intersects the crossings
 * of the lines it samples, leaving x intervals in ranges. The order matters, since actives keeps
 * pointers into masters that adding or sorting edges during a sweep would break. cut_rect stands
 * apart and works on two rectangles alone.
 */
#pragma once
// Scan conversion shared by the tree and building placers: a polygon given
// as a bag of edges (outer rings and holes alike, even-odd rule) walked
// upwards line by line, the boxes of a band that lie wholly inside it, and
// the trimming of one rectangle by another.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

template <typename T>
struct PolyRasterSeg_t {
  T x1, y1, x2, y2;  // lower end first
  bool operator<(const PolyRasterSeg_t& o) const { return y1 < o.y1; }
  // The lower end is on the line, the upper one is not.
  T x_at(T y) const
  {
    // Both ends give back the stored x without arithmetic, so edges that start from one vertex tie
    // exactly and compare_active_segs can order them by slope.
    if (y == y1) return x1;
    if (y == y2) return x2;
    return x1 + (x2 - x1) * ((y - y1) / (y2 - y1));
  }
};

template <typename T>
struct PolyRasterizer {
  using seg_t = PolyRasterSeg_t<T>;
  using active_t = std::pair<const seg_t*, T>;

  std::vector<seg_t> masters;
  T bounds[4] = {};  // x min, y min, x max, y max
  unsigned master_index = 0;
  T scan_y = 0;
  std::vector<active_t> actives;
  std::vector<active_t> merge_scratch;
  std::vector<active_t> new_actives;

  void AddEdge(T x1, T y1, T x2, T y2)
  {
    if (y1 == y2) return;
    AddEdgeFlatToo(x1, y1, x2, y2);
  }
  void AddEdgeFlatToo(T x1, T y1, T x2, T y2)
  {
    if (masters.empty()) {
      bounds[0] = std::min(x1, x2);
      bounds[1] = std::min(y1, y2);
      bounds[2] = std::max(x1, x2);
      bounds[3] = std::max(y1, y2);
    } else {
      bounds[0] = std::min(bounds[0], std::min(x1, x2));
      bounds[1] = std::min(bounds[1], std::min(y1, y2));
      bounds[2] = std::max(bounds[2], std::max(x1, x2));
      bounds[3] = std::max(bounds[3], std::max(y1, y2));
    }
    if (y1 < y2)
      masters.push_back({x1, y1, x2, y2});
    else
      masters.push_back({x2, y2, x1, y1});
  }
  void SortMasters()
  {
    // Sorting also rewinds master_index, which StartScanline does not do, so a second sweep has to
    // come through here first.
    std::sort(masters.begin(), masters.end());
    master_index = 0;
    scan_y = 0;
  }

  // a before b: smaller crossing, or on a tie the one leaning less to +x,
  // which is their order just above the line.
  static bool compare_active_segs(const active_t& a, const active_t& b)
  {
    if (a.second != b.second) return a.second < b.second;
    const T adx = a.first->x2 - a.first->x1, ady = a.first->y2 - a.first->y1;
    const T bdx = b.first->x2 - b.first->x1, bdy = b.first->y2 - b.first->y1;
    // Compares dx/dy by cross-multiplying, which keeps the sense because active edges have y2
    // above y1. From a shared start, (-1, 2) goes before (3, 1), as -1 * 1 < 3 * 2.
    return adx * bdy < bdx * ady;
  }

  void CleanupFinishedMasters()
  {
    const T y = scan_y;
    actives.erase(std::remove_if(actives.begin(), actives.end(), [y](const active_t& a) { return a.first->y2 <= y; }),
                  actives.end());
  }
  void AdvanceScanline(T y)
  {
    scan_y = y;
    // Ended edges go first, so x_at is not asked beyond an upper end, and crossings are refreshed
    // before new edges are merged against them. The actives are not sorted again: their order
    // holds only while edges do not cross.
    CleanupFinishedMasters();
    for (active_t& a : actives) a.second = a.first->x_at(y);
    InsertNewMasters();
  }
  void InsertNewMasters()
  {
    while (master_index < masters.size() && masters[master_index].y1 <= scan_y) {
      const seg_t& s = masters[master_index];
      if (scan_y < s.y2) new_actives.emplace_back(&s, s.x_at(scan_y));
      ++master_index;
    }
    if (new_actives.empty()) return;
    std::sort(new_actives.begin(), new_actives.end(), compare_active_segs);
    if (actives.empty()) {
      actives.swap(new_actives);
      return;
    }
    merge_scratch.clear();
    merge_scratch.reserve(actives.size() + new_actives.size());
    std::size_t i = 0, j = 0;
    while (i < actives.size() || j < new_actives.size()) {
      if (j < new_actives.size() && (i == actives.size() || compare_active_segs(new_actives[j], actives[i])))
        merge_scratch.push_back(new_actives[j++]);
      else
        merge_scratch.push_back(actives[i++]);
    }
    merge_scratch.swap(actives);
    merge_scratch.clear();
    new_actives.clear();
  }
  void GetLine(std::vector<T>& xs, T& next_y) const
  {
    xs.resize(actives.size());
    for (std::size_t i = 0; i < actives.size(); ++i) xs[i] = actives[i].second;
    // next_y comes in as the upper limit and is lowered to the nearest edge start or end above
    // scan_y. It stays above scan_y if it came in so, which keeps the loop in sample_band moving.
    if (master_index < masters.size() && masters[master_index].y1 < next_y) next_y = masters[master_index].y1;
    for (const active_t& a : actives)
      if (a.first->y2 > scan_y && a.first->y2 < next_y) next_y = a.first->y2;
  }
  bool finished() const { return master_index == masters.size() && actives.empty(); }
};

template <typename T>
struct BoxRasterizer {
  explicit BoxRasterizer(PolyRasterizer<T>* r) : rasterizer(r) {}

  PolyRasterizer<T>* rasterizer;
  T band_y1 = 0;
  T band_y2 = 0;
  std::vector<T> ranges;  // pairs (start, end) inside over the whole band

  void StartScanline(T y1, T y2)
  {
    rasterizer->actives.clear();
    rasterizer->scan_y = y1;
    rasterizer->InsertNewMasters();
    sample_band(y1, y2);
  }
  void AdvanceScanline(T y1, T y2)
  {
    // The previous band left the rasterizer at band_y2, so a band that begins there reuses its
    // state. Bands have to come in rising order.
    if (y1 > band_y2) rasterizer->AdvanceScanline(y1);
    sample_band(y1, y2);
  }
  bool finished() const { return rasterizer->finished(); }

  // Walks both lists by x: an even index enters a range, an odd one leaves it, and a bound is
  // written when being inside both changes. {0, 10} with {3, 5, 8, 12} gives {3, 5, 8, 10}; ranges
  // that only touch give nothing. out must be neither input, as it is cleared first.
  static void IntersectRanges(std::vector<T>& out, const std::vector<T>& a, const std::vector<T>& b)
  {
    out.clear();
    if (a.empty() || b.empty()) return;
    out.reserve(a.size());
    std::size_t i = 0, j = 0;
    bool in_a = false, in_b = false;
    while (i < a.size() && j < b.size()) {
      T v;
      if (a[i] < b[j]) {
        in_a = (i % 2) == 0;
        v = a[i++];
      } else if (b[j] < a[i]) {
        in_b = (j % 2) == 0;
        v = b[j++];
      } else {
        in_a = (i % 2) == 0;
        in_b = (j % 2) == 0;
        v = b[j];
        ++i;
        ++j;
      }
      const bool both = in_a && in_b;
      const bool open = (out.size() % 2) == 1;
      if (both != open) out.push_back(v);
    }
  }

 private:
  std::vector<T> line_, merged_;

  void intersect_line()
  {
    IntersectRanges(merged_, ranges, line_);
    ranges.swap(merged_);
  }
  void sample_band(T y1, T y2)
  {
    band_y1 = y1;
    band_y2 = y2;
    T next = y2;
    rasterizer->GetLine(ranges, next);
    // The set of active edges changes only at edge ends, so those lines are sampled too. An empty
    // ranges cannot fill again, which ends the loop early.
    while (!ranges.empty() && next < y2) {
      rasterizer->AdvanceScanline(next);
      next = y2;
      rasterizer->GetLine(line_, next);
      intersect_line();
    }
    // Runs even when ranges is empty, so the rasterizer stands at band_y2 for the next band.
    rasterizer->AdvanceScanline(y2);
    if (!ranges.empty()) {
      T ignored = y2;
      rasterizer->GetLine(line_, ignored);
      intersect_line();
    }
  }
};

enum cut_result_t { cut_none = 0, cut_trimmed = 1, cut_covered = 2, cut_partial = 3 };

// Rectangles are left, bottom, right, top. Only cut_trimmed changes subject:
// the side whose whole strip the cutter covers moves to the cutter's far
// edge.
template <typename T>
cut_result_t cut_rect_t(T subject[4], const T cutter[4])
{
  if (!(cutter[0] < cutter[2]) || !(cutter[1] < cutter[3])) return cut_none;
  if (!(subject[0] < cutter[2] && cutter[0] < subject[2] && subject[1] < cutter[3] && cutter[1] < subject[3]))
    return cut_none;
  const bool full_h = cutter[1] <= subject[1] && cutter[3] >= subject[3];
  const bool full_w = cutter[0] <= subject[0] && cutter[2] >= subject[2];
  if (full_h && full_w) return cut_covered;
  // With full cover ruled out, the cutter ends short of the right side, so part of the subject
  // remains. {0, 0, 10, 10} cut by {-2, -1, 4, 12} becomes {4, 0, 10, 10}.
  if (full_h && cutter[0] <= subject[0]) {
    subject[0] = cutter[2];
    return cut_trimmed;
  }
  if (full_w && cutter[1] <= subject[1]) {
    subject[1] = cutter[3];
    return cut_trimmed;
  }
  if (full_h && cutter[2] >= subject[2]) {
    subject[2] = cutter[0];
    return cut_trimmed;
  }
  if (full_w && cutter[3] >= subject[3]) {
    subject[3] = cutter[1];
    return cut_trimmed;
  }
  return cut_partial;
}
inline cut_result_t cut_rect(std::uint32_t subject[4], const std::uint32_t cutter[4])
{
  return cut_rect_t(subject, cutter);
}
inline cut_result_t cut_rect(float subject[4], const float cutter[4]) { return cut_rect_t(subject, cutter); }
