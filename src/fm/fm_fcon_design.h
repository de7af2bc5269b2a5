#pragma once
// Bounded access to the part lists of a design for the flight-controls
// step: a file may leave a list shorter than its usual size, and a missing
// record reads as an absent part.
#include <cstddef>

#include "veh/veh.h"
#include "veh/veh_part_enums.h"

template <class T>
T* fcon_rec(std::vector<T>& list, int i)
{
  return i >= 0 && static_cast<std::size_t>(i) < list.size() ? &list[static_cast<std::size_t>(i)] : nullptr;
}

template <class T>
const T* fcon_rec(const std::vector<T>& list, int i)
{
  return i >= 0 && static_cast<std::size_t>(i) < list.size() ? &list[static_cast<std::size_t>(i)] : nullptr;
}

// Whether body part i of the design exists.
inline bool fcon_part_exists(const veh_class& v, int i)
{
  const veh_part_class* p = fcon_rec(v.part, i);
  return p != nullptr && p->part_specs_eq != 0;
}

// The type of engine e, -1 when the design has no record for it.
inline int fcon_engine_type(const veh_class& v, int e)
{
  const veh_engn_class* r = fcon_rec(v.engn, e);
  return r != nullptr ? r->type : -1;
}

// Engines that turn a propeller or rotor.
inline bool fcon_is_prop_engine(int type)
{
  return type == RCP_CRB || type == RCP_INJ || type == TRB_FRE || type == ELE || type == TIP || type == TRB_FIX;
}

inline bool fcon_is_jet(int type) { return type == JET_LOB || type == JET_HIB; }

// The engine and propeller records the step walks: the larger count.
inline int fcon_thrust_points(const veh_class& v)
{
  const int n = v.acf_num_engn > v.acf_num_prop ? v.acf_num_engn : v.acf_num_prop;
  return n < 0 ? 0 : (n > 8 ? 8 : n);
}
