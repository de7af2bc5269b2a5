#include "veh/veh_file_counts.h"

#include <algorithm>

#include "veh/veh.h"

namespace {
template <class T>
void at_least(std::vector<T>& v, int n)
{
  if (static_cast<int>(v.size()) < n) v.resize(static_cast<std::size_t>(n));
}
}  // namespace

void veh_clamp_file_counts(veh_class& d)
{
  d.acf_num_engn = std::clamp(d.acf_num_engn, 0, veh_engines);
  d.acf_num_prop = std::clamp(d.acf_num_prop, 0, veh_props);
  at_least(d.engn, veh_engines);
  at_least(d.prop, veh_props);
  at_least(d.wing, veh_wings);
  at_least(d.part, veh_parts);
  d.slid.resize(veh_slids);
}
