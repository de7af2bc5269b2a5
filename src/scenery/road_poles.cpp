/*
 * Chooses where power poles stand by walking the shape segments of a chain over its terrain
 * samples. Each segment gets a pole at its start, then its height range sets a spacing, and the
 * highest sample near each evenly spaced spot takes a pole. One last pole closes the chain. The
 * searches stop at the first match, so the samples must already be sorted by t.
 */
#include "scenery/road_poles.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "scenery/road_samples.h"

namespace {

constexpr float flat_span = 20.0f, steep_span = 100.0f;

struct sample_list {
  // Held by reference, so the vector must outlive this view.
  const std::vector<float>& s;
  std::size_t count() const { return s.size() / road_sample_size; }
  float t(std::size_t k) const { return s[k * road_sample_size]; }
  float height(std::size_t k) const { return s[k * road_sample_size + 1]; }
  float dist(std::size_t k) const { return s[k * road_sample_size + 2]; }
  // The first sample at or after t, or the last one when there is none.
  std::size_t at_or_after(float at) const
  {
    for (std::size_t k = 0; k < count(); ++k)
      if (t(k) >= at) return k;
    return count() - 1;
  }
};

struct pole_list {
  const std::vector<float>& pts;
  float extra;
  std::vector<float> out;

  void add(const sample_list& s, std::size_t k)
  {
    const std::size_t last = pts.size() / 3 - 1;
    const float t = s.t(k);
    const float whole = std::floor(t);
    const std::size_t a = std::min(static_cast<std::size_t>(std::max(whole, 0.0f)), last);
    const std::size_t b = std::min(a + 1, last);
    // At the last point a and b coincide and the fraction has no effect.
    const float f = a == b ? 0.5f : t - whole;
    const float x = pts[3 * a] + (pts[3 * b] - pts[3 * a]) * f;
    const float z = pts[3 * a + 2] + (pts[3 * b + 2] - pts[3 * a + 2]) * f;
    if (!out.empty() && out[out.size() - 3] == x && out[out.size() - 1] == z) return;
    out.insert(out.end(), {x, s.height(k) + extra, z});
  }
};

}  // namespace

float road_pole_spacing(float height_range, float flat, float steep)
{
  // With flat 200 and steep 100, a range of 60 m gives 200 + 40 * -100 / 80 = 150.
  const float spacing = flat + (height_range - flat_span) * (steep - flat) / (steep_span - flat_span);
  // Ordering the limits first lets steep be larger than flat, which clamp would not accept
  // otherwise.
  return std::clamp(spacing, std::min(flat, steep), std::max(flat, steep));
}

std::vector<float> road_place_poles(const std::vector<float>& pts, const std::vector<float>& samples, float flat,
                                    float steep, float extra)
{
  const sample_list s{samples};
  pole_list poles{pts, extra, {}};
  const std::size_t n = pts.size() / 3;
  if (s.count() == 0 || n == 0) return {};
  for (std::size_t seg = 0; seg + 1 < n; ++seg) {
    const float i = static_cast<float>(seg);
    // The segment's own samples, [first, end).
    std::size_t first = s.count(), end = s.count();
    for (std::size_t k = 0; k < s.count(); ++k) {
      if (s.t(k) >= i && first == s.count()) first = k;
      if (s.t(k) >= i + 1) {
        end = k;
        break;
      }
    }
    first = std::min(first, end);
    float lo = 0, hi = 0;
    for (std::size_t k = first; k < end; ++k) {
      lo = k == first ? s.height(k) : std::min(lo, s.height(k));
      hi = k == first ? s.height(k) : std::max(hi, s.height(k));
    }
    const float spacing = road_pole_spacing(hi - lo, flat, steep);
    // A segment without samples borrows the next one along, or the last of all.
    const std::size_t start = first < end ? first : s.at_or_after(i);
    poles.add(s, start);
    // A spacing tuned to 0 or below places no poles between the ends.
    const float span = s.dist(s.at_or_after(i + 1)) - s.dist(start);
    // Counts whole intervals; the upper limit keeps the cast in range. A span of 450 at spacing
    // 200 gives 2, hence one pole between the ends.
    const int k = spacing > 0 && span / spacing < 1.0e6f ? static_cast<int>(span / spacing) : 0;
    for (int j = 1; k >= 2 && j < k; ++j) {
      // The window is centred on j / k and leaves a gap to its neighbours, so no sample serves two
      // spots. For k 2 and j 1 it runs from 0.3125 to 0.6875 of the segment.
      const float from = i + (2.0f * j - 0.75f) / (2.0f * k), to = i + (2.0f * j + 0.75f) / (2.0f * k);
      std::size_t best = end;
      for (std::size_t q = first; q < end; ++q)
        if (s.t(q) >= from && s.t(q) <= to && (best == end || s.height(q) > s.height(best))) best = q;
      if (best != end) poles.add(s, best);
    }
  }
  poles.add(s, s.at_or_after(static_cast<float>(n - 1)));
  return poles.out;
}
