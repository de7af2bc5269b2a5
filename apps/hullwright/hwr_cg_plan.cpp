/*
 * Finds the range of weight and centre of gravity that a craft's load stations can produce.
 * CGPLAN_enumerate takes sample weights for each station from CGPLAN_station_values, thins them
 * when they would make too many combinations, and steps through the rest like an odometer.
 * CGPLAN_current keeps the last walk in static storage and repeats it only when the numbers from
 * key_of differ. CGPLAN_map uses the extremes of a walk to place a loading in the plot.
 */
#include "hwr_cg_plan.h"

#include <algorithm>
#include <cmath>

#include "veh/veh.h"

namespace {

constexpr int stations = veh_cgpts;

// Thins a station's values to at most n, keeping the first and the last.
std::vector<float> thinned(const std::vector<float>& all, std::size_t n)
{
  // Counts below 2 must leave here, because the spacing below divides by n - 1.
  if (all.size() <= n || n < 2) return n == 1 && !all.empty() ? std::vector<float>{all.front()} : all;
  std::vector<float> out;
  // Eleven values thinned to five take indices 0, 2, 5, 7 and 10.
  for (std::size_t i = 0; i < n; ++i) out.push_back(all[i * (all.size() - 1) / (n - 1)]);
  return out;
}

struct plan_key {
  std::vector<float> numbers;
  bool operator==(const plan_key&) const = default;
};

// Names and test weights are left out, so editing them does not cause a new walk.
plan_key key_of(const veh_class& v)
{
  plan_key k;
  for (const cgpt_class& c : v.cgpt) k.numbers.insert(k.numbers.end(), {c.w_min, c.w_max, c.z_ref});
  return k;
}

}  // namespace

std::vector<float> CGPLAN_station_values(float w_min, float w_max)
{
  std::vector<float> values;
  if (!(w_max >= w_min)) return values;
  // The floor of 1 keeps the loop moving when both ends are equal, which gives one value. A range
  // of 0 to 25 steps by 2.5 and gives eleven.
  const float step = std::max(0.1f * (w_max - w_min), 1.0f);
  for (int i = 0;; ++i) {
    const float w = w_min + step * static_cast<float>(i);
    if (w > w_max) break;
    values.push_back(w);
  }
  return values;
}

cgplan_result CGPLAN_enumerate(const veh_class& v)
{
  cgplan_result r;
  if (v.cgpt.size() < static_cast<std::size_t>(stations)) return r;
  std::vector<std::vector<float>> values(stations);
  values[0] = {v.cgpt[0].w_min};
  double combinations = 1.0;
  for (int k = 1; k < stations; ++k) {
    values[k] = CGPLAN_station_values(v.cgpt[k].w_min, v.cgpt[k].w_max);
    combinations *= static_cast<double>(values[k].size());
  }
  if (combinations == 0.0) return r;
  if (combinations > static_cast<double>(cgplan_max_combinations)) {
    // The seventh root of 100000 is about 5.2, so each station keeps at most 5 values and the walk
    // makes at most 78125 points.
    const auto per_station =
        static_cast<std::size_t>(std::floor(std::pow(static_cast<double>(cgplan_max_combinations), 1.0 / (stations - 1))));
    for (int k = 1; k < stations; ++k) values[k] = thinned(values[k], std::max<std::size_t>(per_station, 2));
  }
  std::vector<std::size_t> at(stations, 0);
  while (true) {
    double W = 0.0, M = 0.0;
    for (int k = 0; k < stations; ++k) {
      const double w = values[k][at[k]];
      W += w;
      M += w * v.cgpt[k].z_ref;
    }
    // Dividing by at least 1 avoids a division by zero when the total weight is zero.
    const auto weight = static_cast<float>(W), cg = static_cast<float>(M / std::max(W, 1.0));
    r.points.push_back({weight, cg});
    r.wgt_min = std::min(r.wgt_min, weight);
    r.wgt_max = std::max(r.wgt_max, weight);
    r.cg_min = std::min(r.cg_min, cg);
    r.cg_max = std::max(r.cg_max, cg);
    // The last station advances first. One that runs out returns to its first value and carries to
    // the station before it; when station 1 runs out, k reaches 0 and the walk ends.
    int k = stations - 1;
    while (k >= 1 && ++at[k] == values[k].size()) at[k--] = 0;
    if (k < 1) break;
  }
  return r;
}

// There is one cache for all craft, and the returned reference shows new contents after a later
// call that walks again.
const cgplan_result& CGPLAN_current(const veh_class& v)
{
  static plan_key key;
  static cgplan_result result;
  static bool valid = false;
  plan_key now = key_of(v);
  if (!valid || !(now == key)) {
    result = CGPLAN_enumerate(v);
    key = std::move(now);
    valid = true;
  }
  return result;
}

void CGPLAN_map(const cgplan_result& r, float cg, float weight, const float box[4], float* x, float* y)
{
  // The box holds left, bottom, right and top. With a CG range of 10 to 20 and a box from 270 to
  // 970, a CG of 12 lands at x = 270 + 0.2 * 700 = 410.
  const float px1 = box[0], py1 = box[1], px2 = box[2], py2 = box[3];
  *x = r.cg_max == r.cg_min ? (px1 + px2) / 2.0f
                            : std::clamp(px1 + (cg - r.cg_min) / (r.cg_max - r.cg_min) * (px2 - px1), px1, px2);
  *y = r.wgt_max == r.wgt_min ? (py1 + py2) / 2.0f
                              : std::clamp(py1 + (weight - r.wgt_min) / (r.wgt_max - r.wgt_min) * (py2 - py1), py1, py2);
}
