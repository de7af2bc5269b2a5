#pragma once
// The weight-and-balance planner's arithmetic: every way the eight load
// stations can be filled, as weight and centre of gravity, and the
// extremes over them.
#include <vector>

class veh_class;

// Combinations walked at most; beyond it each station takes fewer values,
// always its least and greatest, between which the extremes lie.
inline constexpr long cgplan_max_combinations = 100000;

struct cgplan_point {
  float weight, cg;
};
struct cgplan_result {
  std::vector<cgplan_point> points;
  float wgt_min = 999999.0f, wgt_max = -999999.0f, cg_min = 999999.0f, cg_max = -999999.0f;
};

// The values a station runs through: from w_min in steps of a tenth of its
// span (at least 1) while not above w_max; none when w_max < w_min.
std::vector<float> CGPLAN_station_values(float w_min, float w_max);
// Every combination of stations 1 to 7 (the first changing slowest) with
// station 0 at its least weight.
cgplan_result CGPLAN_enumerate(const veh_class& v);
// The same, walked again only when a station's range or place changed.
const cgplan_result& CGPLAN_current(const veh_class& v);
// A weight and CG placed in the plot rectangle by the extremes.
void CGPLAN_map(const cgplan_result& r, float cg, float weight, const float box[4], float* x, float* y);
