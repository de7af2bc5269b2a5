#include "fm/flt.h"

#include <cstddef>

#include "veh/veh.h"

std::vector<flt_class> flt(flt_slots);

namespace {

constexpr int radio_power_on_start[flt_radio_power_places] = {1, 1, 2, 2, 1, 1, 1};
constexpr int com_freq_on_start = 12100;  // 121.00 MHz in 10 kHz units
constexpr int transponder_on_start = 1200;

}  // namespace

flt_class::flt_class() {}

void flt_class::flt_clear(int for_slot)
{
  const std::int32_t stamp = kind_stamp;
  const int source = update_type;
  const int detail = kind_detail;
  *this = flt_class();
  kind_stamp = stamp;
  update_type = source;
  kind_detail = detail;

  const bool has_design = for_slot >= 0 && static_cast<std::size_t>(for_slot) < veh.size();
  veh_link = has_design ? &veh[static_cast<std::size_t>(for_slot)] : nullptr;
  slot = for_slot;
  is_user_acf = for_slot == 0 ? 1 : 0;

  for (auto& row : radio_power)
    for (int i = 0; i < flt_radio_power_places; ++i) row[i] = radio_power_on_start[i];
  for (int& freq : com_freq) freq = com_freq_on_start;
  transponder_code = transponder_on_start;
  transponder_code_2 = transponder_on_start;
}
