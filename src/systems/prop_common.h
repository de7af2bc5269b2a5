#pragma once
// What the propeller forces, the transmissions and the clutches share: the
// failure numbers they ask about, the propeller kinds, and safe access to
// the design's per-engine and per-propeller records.
#include <algorithm>
#include <cstddef>

#include "veh/veh.h"

// Failure numbers; the per-engine ones are the first of a group of 8.
inline constexpr int prop_fail_tail_rotor_xmsn = 118;
inline constexpr int prop_fail_engine_fire = 246;
inline constexpr int prop_fail_engine_separation = 270;
inline constexpr int prop_fail_drive_shaft = 414;

// Propeller kinds.
inline constexpr int prop_kind_fixed = 0;
inline constexpr int prop_kind_main_rotor = 3;
inline constexpr int prop_kind_tail_rotor = 5;
inline constexpr int prop_kind_lift_fan = 6;
inline constexpr int prop_kind_vtol_cyclic = 7;

inline constexpr int prop_max = 8;  // engines and propellers per aircraft

inline bool prop_is_rotor_kind(int kind) { return kind == prop_kind_main_rotor || kind == prop_kind_vtol_cyclic; }

// Engine and propeller counts of the design, never beyond its records.
inline int prop_engine_count(const veh_class& v)
{
  return std::clamp(v.acf_num_engn, 0, std::min<int>(prop_max, static_cast<int>(v.engn.size())));
}
inline int prop_prop_count(const veh_class& v)
{
  return std::clamp(v.acf_num_prop, 0,
                    std::min<int>({prop_max, static_cast<int>(v.prop.size()), static_cast<int>(v.wing.size())}));
}

// A propeller record that always exists: index i's, or an empty one.
inline const veh_prop_class& prop_rec(const veh_class& v, int i)
{
  static const veh_prop_class none{};
  return i >= 0 && static_cast<std::size_t>(i) < v.prop.size() ? v.prop[static_cast<std::size_t>(i)] : none;
}
inline const veh_engn_class& engn_rec(const veh_class& v, int i)
{
  static const veh_engn_class none{};
  return i >= 0 && static_cast<std::size_t>(i) < v.engn.size() ? v.engn[static_cast<std::size_t>(i)] : none;
}

inline float prop_sgn(float x) { return x >= 0.0f ? 1.0f : -1.0f; }

// Wraps an angle into [0, 360].
inline float prop_wrap360(float a)
{
  if (!(a > -1.0e6f && a < 1.0e6f)) return 0.0f;
  while (a < 0.0f) a += 360.0f;
  while (a > 360.0f) a -= 360.0f;
  return a;
}
