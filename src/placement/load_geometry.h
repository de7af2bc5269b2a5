#pragma once
// Geometry shared by the load's build-up steps: part existence, rib values
// at fractional stations, element areas and chords, and the report's
// number format.
#include <algorithm>
#include <cmath>
#include <iomanip>
#include <ostream>

#include "veh/veh.h"

inline constexpr int load_first_surface = 8;  // parts 0 to 7 are the propellers
inline constexpr int load_end_wings = 56;     // one past the last wing-like part
inline constexpr int load_end_parts = 95;
inline constexpr double load_deg_per_rad = 57.295776;
inline constexpr double load_rad_per_deg = 1.0 / load_deg_per_rad;

// A propeller exists below the propeller count, any other part when its
// record says so; a wing-like part also needs its wing record, which a
// file may have left out.
inline bool load_part_exists(const veh_class& v, int i)
{
  if (i < 0 || (i < load_end_wings && i >= static_cast<int>(v.wing.size()))) return false;
  if (i < load_first_surface) return i < v.acf_num_prop;
  return i < static_cast<int>(v.part.size()) && v.part[static_cast<std::size_t>(i)].part_specs_eq != 0;
}

// The element count of a surface as a loop bound: 0 to 10.
inline int load_els(const veh_wing_class& w)
{
  return std::clamp(w.els, 0, wing_els);
}

// A rib array's value at station s (0 to els, not necessarily whole):
// linear between the two ribs around it and held between them.
inline float load_rib_value(const float (&rib)[wing_ribs], int els, float s)
{
  const int n = std::clamp(els, 0, wing_els);
  int k = std::isfinite(s) && s > 0.0f ? static_cast<int>(std::min(s, static_cast<float>(wing_els))) : 0;
  k = std::clamp(k, 0, std::max(n - 1, 0));
  const float a = rib[k], b = rib[k + 1];
  const float r = a + (b - a) * (s - static_cast<float>(k));
  if (!(r == r)) return a;
  return std::clamp(r, std::min(a, b), std::max(a, b));
}

struct load_point {
  double x = 0.0, y = 0.0, z = 0.0;
};

inline load_point load_rib_point(const veh_wing_class& w, float s)
{
  return {load_rib_value(w.crib_x_arm, w.els, s), load_rib_value(w.crib_y_arm, w.els, s),
          load_rib_value(w.crib_z_arm, w.els, s)};
}

// Planform area of element e, one side.
inline double load_element_area(const veh_wing_class& w, int e)
{
  const int n = load_els(w);
  if (n == 0) return 0.0;
  const double c0 = w.chord_for_RIB[e], c1 = w.chord_for_RIB[e + 1];
  return (c0 + c1) * 0.5 * w.semilen_SEG * std::cos(w.sweep_design * load_rad_per_deg) / n;
}

// Mean aerodynamic chord of a trapezoid between two rib chords; 0 for an
// element without chord (the caller reports that).
inline double load_element_mac(double c0, double c1)
{
  const double sum = c0 + c1;
  if (sum == 0.0 || !std::isfinite(sum)) return 0.0;
  return (2.0 / 3.0) * (sum - c0 * c1 / sum);
}

// One number of the report: width and decimals; the decimals stay set.
struct load_num {
  double v;
  int width;
  int decimals;
};

inline std::ostream& operator<<(std::ostream& o, const load_num& n)
{
  return o << std::setprecision(n.decimals) << std::setw(n.width) << n.v;
}
