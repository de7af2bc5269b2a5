// How hard an engaged starter turns its engine: an electric starter by the
// best voltage of the buses that feed it, an air-driven one by bleed air.
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "fm/flt.h"
#include "sim/xtim.h"
#include "systems/engn_common.h"
#include "veh/veh.h"

bool flt_class::starter_hit(int e) const
{
  return e >= 0 && e < flt_engines && engn[static_cast<std::size_t>(e)].starter_stamp > xtim.total_running_time;
}

float flt_class::starter_rat(int e) const
{
  if (!starter_hit(e) || veh_link == nullptr) return 0.0f;
  const veh_class& v = *veh_link;
  if (v.acf_starter_is_air_driven != 0) return bleed_air_avail() != 0 ? v.acf_starter_rat : 0.0f;
  // A design without a battery voltage has no scale to measure the bus by.
  if (!(v.acf_nom_bat_volt > 0.0f)) return 0.0f;
  const unsigned mask = v.acf_esys_bus_bit_add[engn_fail_starter + e];
  float V = bus_volts[0];
  if ((mask & 0x3Fu) != 0) {
    V = 0.0f;
    for (int b = 0; b < flt_buses; ++b)
      if ((mask & (1u << b)) != 0) V = std::max(V, bus_volts[b]);
  }
  return v.acf_starter_rat * std::sqrt(std::max(V, 0.0f) / v.acf_nom_bat_volt);
}
