/*
 * Gathers the terrain under a road chain as flat six-float tuples and puts them in order.
 * Collecting appends tuples segment by segment, sorting brings equal t together with the highest
 * first, and the last step keeps one tuple per t. Run in that order, the highest sample at each t
 * survives.
 */
#include "scenery/road_samples.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "tiles/ren_ytest.h"

namespace {

using tuple6 = std::array<float, road_sample_size>;

constexpr float keep_normal[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

}  // namespace

void road_collect_samples(const std::vector<float>& pts, float half_left, float half_right,
                          const REN_ytest_buckets& buckets, std::vector<float>& samples)
{
  const std::size_t n = pts.size() / 3;
  float before = 0;  // horizontal length of the chain before segment i
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const float* a = &pts[3 * i];
    const float* b = &pts[3 * i + 3];
    const float L = std::hypot(b[0] - a[0], b[2] - a[2]);
    // Also skips NaN lengths. The index i still advances, so t stays in step with the point
    // numbers.
    if (!(L > 0)) continue;
    const float dx = (b[0] - a[0]) / L, dz = (b[2] - a[2]) / L;
    const float sx = -dz, sz = dx;  // to the right of the direction
    const float quad[8] = {a[0] - half_left * sx, a[2] - half_left * sz, b[0] - half_left * sx, b[2] - half_left * sz,
                           b[0] + half_right * sx, b[2] + half_right * sz, a[0] + half_right * sx, a[2] + half_right * sz};
    // Rows mapping a mesh point (x, y, z, 1) to t, height and distance.
    const float along = a[0] * dx + a[2] * dz;
    const float fi = static_cast<float>(i);
    // For i 2, a at z 50 and b at z 90 with equal x, a mesh point at z 70 gets t 70/40 + 2 - 50/40
    // = 2.5 and distance before + 20.
    const float m[12] = {dx / L, 0, dz / L, fi - along / L, 0, 1, 0, 0, dx, 0, dz, before - along};
    const std::size_t first = samples.size();
    buckets.quad_collect(quad, samples, m, keep_normal);
    // Rounding at the quad's ends could otherwise move a sample into the neighbouring segment once
    // sorted.
    for (std::size_t k = first; k < samples.size(); k += road_sample_size)
      samples[k] = std::clamp(samples[k], fi, fi + 1.0f);
    before += L;
  }
}

void sort_6_tuples(std::vector<float>& samples)
{
  static_assert(sizeof(tuple6) == road_sample_size * sizeof(float));
  std::vector<tuple6> t(samples.size() / road_sample_size);
  for (std::size_t k = 0; k < t.size(); ++k)
    std::copy_n(samples.begin() + static_cast<std::ptrdiff_t>(k * road_sample_size), road_sample_size, t[k].begin());
  std::stable_sort(t.begin(), t.end(), [](const tuple6& p, const tuple6& q) {
    return p[0] != q[0] ? p[0] < q[0] : p[1] > q[1];
  });
  samples.clear();
  for (const tuple6& s : t) samples.insert(samples.end(), s.begin(), s.end());
}

void road_first_of_each_t(std::vector<float>& samples)
{
  std::size_t kept = 0;
  for (std::size_t k = 0; k < samples.size(); k += road_sample_size) {
    // Compares with the last tuple kept, so equal t must be adjacent. Writing never overtakes
    // reading, which makes the compaction in place work.
    if (kept > 0 && samples[kept - road_sample_size] == samples[k]) continue;
    std::copy_n(samples.begin() + static_cast<std::ptrdiff_t>(k), road_sample_size,
                samples.begin() + static_cast<std::ptrdiff_t>(kept));
    kept += road_sample_size;
  }
  samples.resize(kept);
}
