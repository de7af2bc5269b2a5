// The footprint of a chain: the row of cross-sections its pavement is
// extruded along. Straight segments give one cross-section at their start;
// curved ones are halved at their parameter midpoint while the halves are
// long and bent enough to show, so flat curves stay cheap. Where two
// directions meet the cross-section is mitred and widened to keep the
// road's width through the bend.
#include <algorithm>
#include <cmath>

#include "scenery/road_network.h"
#include "utl/stats.h"

extern UTL_stat road_min_smooth_len;
extern UTL_stat road_max_smooth_err;
extern UTL_stat road_max_smooth_depth;

namespace {

constexpr float max_mitre = 5.0f;  // sharp turns would otherwise give long spikes

float length(const float v[3]) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

float dist(const float* a, const float* b)
{
  const float d[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
  return length(d);
}

void normalise(float v[3])
{
  const float l = length(v);
  if (l > 0)
    for (int k = 0; k < 3; ++k) v[k] /= l;
}

// One cross-section at p with direction d; mitred with the direction
// before it when there is one.
void push_section(const float* p, const float* d_in, const float* prev_dir, float left, float right, int n,
                  std::vector<float>& pts, std::vector<int>& idx)
{
  float d[3] = {d_in[0], d_in[1], d_in[2]};
  float s = 1.0f;
  if (prev_dir != nullptr) {
    const float a_dot_b = prev_dir[0] * d[0] + prev_dir[1] * d[1] + prev_dir[2] * d[2];
    float m[3] = {prev_dir[0] + d[0], prev_dir[1] + d[1], prev_dir[2] + d[2]};
    if (length(m) > 0) {
      normalise(m);
      std::copy(m, m + 3, d);
    }
    if (a_dot_b > -1.0f) s = std::min(max_mitre, 1.0f / std::sqrt(std::clamp((1 + a_dot_b) / 2, 0.0f, 1.0f)));
  }
  const float e[3] = {d[2], 0.0f, -d[0]};  // to the left of d
  const float l = left * s, r = right * s;
  for (int k = 0; k < 3; ++k) pts.push_back(p[k] + l * e[k]);
  for (int k = 0; k < 3; ++k) pts.push_back(p[k] - r * e[k]);
  pts.insert(pts.end(), d, d + 3);
  idx.push_back(n);
}

void cubic(const float* c, float t, float out[3])
{
  if (t == 0) {
    std::copy(c, c + 3, out);
    return;
  }
  if (t == 1) {
    std::copy(c + 9, c + 12, out);
    return;
  }
  const float u = 1 - t;
  const float w[4] = {u * u * u, 3 * u * u * t, 3 * u * t * t, t * t * t};
  for (int k = 0; k < 3; ++k) out[k] = w[0] * c[k] + w[1] * c[3 + k] + w[2] * c[6 + k] + w[3] * c[9 + k];
}

void cubic_dir(const float* c, float t, float out[3])
{
  const float u = 1 - t;
  for (int k = 0; k < 3; ++k)
    out[k] = 3 * u * u * (c[3 + k] - c[k]) + 6 * u * t * (c[6 + k] - c[3 + k]) + 3 * t * t * (c[9 + k] - c[6 + k]);
  normalise(out);
}

}  // namespace

void push_bezier_recursive(const float* ctrl, const float* prev_dir, int n, std::vector<float>& pts,
                           std::vector<int>& idx, const float* start, const float* end, float left, float right,
                           int depth, float t0, float t1)
{
  const float tm = (t0 + t1) / 2;
  float mid[3];
  cubic(ctrl, tm, mid);
  if (depth > 0) {
    const float min_len = road_min_smooth_len.value;
    const float a[3] = {start[0] - mid[0], start[1] - mid[1], start[2] - mid[2]};
    const float b[3] = {end[0] - start[0], end[1] - start[1], end[2] - start[2]};
    const float chord = length(b);
    const float x[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    // A closed piece has no chord: its midpoint's distance from the start
    // stands for the bend.
    const float off = chord > 0 ? length(x) / chord : length(a);
    if (dist(start, mid) >= min_len && dist(end, mid) >= min_len && off >= road_max_smooth_err.value) {
      push_bezier_recursive(ctrl, prev_dir, n, pts, idx, start, mid, left, right, depth - 1, t0, tm);
      push_bezier_recursive(ctrl, nullptr, n, pts, idx, mid, end, left, right, depth - 1, tm, t1);
      return;
    }
  }
  float d[3];
  cubic_dir(ctrl, t0, d);
  push_section(start, d, prev_dir, left, right, n, pts, idx);
}

void road_chain::CreateChainFootprintSection(float left, float right, int n, int next, float t_start, float t_end,
                                             std::vector<float>& pts, std::vector<int>& idx) const
{
  float prev[6];
  const float* prev_dir = nullptr;
  if (t_start == 0) {
    get_pt_dir_for_t(prev_n(n), 1.0f, prev);
    prev_dir = prev + 3;
  }
  if (next == n + 2 || next == n + 3) {
    const float* p = pt(n);
    float c[12];
    if (next == n + 2) {
      // The cubic with inner points a third of the way to the control point
      // bulges half as far as the quadratic; its ends lie on the true curve.
      const float* q = p + 3;
      const float* p2 = p + 6;
      for (int k = 0; k < 3; ++k) {
        c[k] = p[k];
        c[3 + k] = (2 * p[k] + q[k]) / 3;
        c[6 + k] = (2 * p2[k] + q[k]) / 3;
        c[9 + k] = p2[k];
      }
    } else {
      std::copy(p, p + 12, c);
    }
    float start[6], end[6];
    get_pt_dir_for_t(n, t_start, start);
    get_pt_dir_for_t(n, t_end, end);
    push_bezier_recursive(c, prev_dir, n, pts, idx, start, end, left, right,
                          static_cast<int>(road_max_smooth_depth.value), t_start, t_end);
    return;
  }
  float pd[6];
  get_pt_dir_for_t(n, t_start, pd);
  push_section(pd, pd + 3, prev_dir, left, right, n, pts, idx);
}

void road_chain::CreateChainFootprint(float left, float right, float pull_start, float pull_end,
                                      std::vector<float>& pts, std::vector<int>& idx) const
{
  const int L = last();
  if (L < 1) return;
  std::pair<int, float> s{0, 0.0f};
  if (pull_start != 0) s = t_for_meters(pull_start, false);
  std::pair<int, float> e{L, 0.0f};
  if (pull_end != 0) e = t_for_meters(pull_end, true);
  if (e.second == 0 && e.first > 0) e = {prev_n(e.first), 1.0f};
  // Pull-backs that meet or cross leave nothing between the junction
  // pieces; a footprint running backwards would draw over them.
  if (s.first > e.first || (s.first == e.first && s.second >= e.second)) return;
  for (int n = s.first; n >= 0 && n <= e.first; n = next_n(n))
    CreateChainFootprintSection(left, right, n, next_n(n), n <= s.first ? s.second : 0.0f,
                                n >= e.first ? e.second : 1.0f, pts, idx);
  float pd[6];
  get_pt_dir_for_t(e.first, e.second, pd);
  const int x = next_n(e.first);
  if (e.second == 1.0f && x >= 0 && x <= L) {
    float after[6];
    get_pt_dir_for_t(x, 0.0f, after);
    // The arriving piece's direction meets the one leaving the point.
    float before[3] = {pd[3], pd[4], pd[5]};
    push_section(pd, after + 3, before, left, right, L, pts, idx);
  } else {
    push_section(pd, pd + 3, nullptr, left, right, L, pts, idx);
  }
}
