/*
 * Limits engine and propeller counts to both the fixed slots and the records held, so loops can
 * index either.
 */
#include "systems/levers_common.h"

#include <algorithm>

#include "veh/veh.h"

int lever_engine_count(const veh_class& v)
{
  return std::clamp(v.acf_num_engn, 0, std::min(veh_engn_slots, static_cast<int>(v.engn.size())));
}

int lever_prop_count(const veh_class& v)
{
  return std::clamp(v.acf_num_prop, 0, std::min(veh_engn_slots, static_cast<int>(v.prop.size())));
}

// An index outside the slots matches nothing, not even itself.
bool lever_same_xmsn(const veh_class& v, int e, int p)
{
  if (e < 0 || e >= veh_engn_slots || p < 0 || p >= veh_engn_slots) return false;
  return v.acf_xmsn_of_engn[e] == v.acf_xmsn_of_prop[p];
}
