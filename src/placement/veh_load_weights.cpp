#include "placement/veh_load_weights.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "fm/flt.h"
#include "veh/veh.h"

namespace {

// Instrument types of the reserved records, in panel order.
constexpr std::int32_t reserved_ins_types[] = {590, 589, 591, 839, 840, 841, 842, 843, 844};

}  // namespace

void set_load_weights(const veh_class& v, flt_class& f)
{
  float weapons = 0.0f;
  const std::size_t atts = std::min({static_cast<std::size_t>(load_weapon_atts), v.wpna.size(), v.wpn.size()});
  for (std::size_t k = 0; k < atts; ++k)
    if (!v.wpna[k].v10_att_file_stl.empty()) weapons += v.wpn[k].mass_wpn();

  f.m_shift = v.acf_m_shift;
  f.m_jettison = v.acf_jett_is_slung != 0 ? 0.0f : 0.5f * v.acf_m_jett;
  const float others = v.acf_m_fuel_max_tot + f.m_shift + f.m_jettison + v.acf_m_empty + weapons;
  // A displacement hull is loaded to its displacement; anything else to
  // half of what its maximum mass leaves.
  if (v.acf_m_displaced > 0.5f * v.acf_m_max)
    f.m_fixed = std::max(0.0f, v.acf_m_displaced - others);
  else
    f.m_fixed = std::max(0.0f, (v.acf_m_max - others) * 0.5f);
}

void add_reserved_panel_records(veh_class& v)
{
  constexpr std::size_t reserved = std::size(reserved_ins_types);
  const std::size_t first = v.panl.size();
  v.panl.resize(first + reserved);
  for (std::size_t k = 0; k < reserved; ++k) v.panl[first + k].ins_type = reserved_ins_types[k];
}
