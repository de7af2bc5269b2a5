#include <algorithm>
#include <iomanip>
#include <mutex>

#include "failures/fail.h"
#include "fm/flt.h"
#include "shell/shell_globals.h"
#include "systems/systems_failures.h"
#include "veh/veh.h"

namespace {

// Equipment the avionics master switch powers.
constexpr int avionics_items[] = {52, 53, 54, 63, 64, 65, 66, 67, 110, 112, 113, 114, 115, 116, 131, 493};

bool is_avionics(int index)
{
  for (int i : avionics_items)
    if (i == index) return true;
  return false;
}

// Place of a radio's power switch in radio_power row 0 (nav 1, nav 2,
// ADF 1, ADF 2, GPS, GPS 2, DME), -1 for other items.
int radio_switch(int index)
{
  switch (index) {
    case 56: return 0;
    case 57: return 1;
    case 58: return 2;
    case 59: return 3;
    case 60:
    case 193: return 4;
    case 61:
    case 194: return 5;
    case 62: return 6;
    default: return -1;
  }
}

}  // namespace

int flt_class::broken(int mode, int i, int instance) const
{
  const int index = i + instance;
  if (fail.broken(index)) return 1;
  return mode == 1 && esys_unpowered(index) ? 1 : 0;
}

bool flt_class::esys_unpowered(int index) const
{
  if (veh_link == nullptr || index < 0 || index >= flt_esys_items) return false;
  if ((index >= sys_fail_bus && index < sys_fail_bus + flt_buses) ||
      (index >= sys_fail_generator && index < sys_fail_generator + flt_engines))
    return false;
  const veh_class& v = *veh_link;
  const int mask = v.acf_esys_bus_bit_add[index];
  if (mask == 0) return false;

  const float amps = v.acf_esys_amperage[index];
  if (amps > 0.0f && load_counted[index] == 0) {
    load_counted[index] = 1;
    int bus = -1;
    for (int k = 0; k < flt_buses; ++k)
      if ((mask & (1 << k)) != 0 && (bus < 0 || bus_volts[k] > bus_volts[bus])) bus = k;
    if (bus < 0) bus = 0;
    bus_load_amps[bus] += amps;
    if (cycle_dump_now != 0 && cyc.is_open()) {
      // Flight-model tasks of several aircraft may dump at once.
      static std::mutex dump_lock;
      const std::lock_guard<std::mutex> hold(dump_lock);
      // The engine and propeller reports leave the shared stream in fixed
      // notation; the loads are written in its default format.
      cyc << std::defaultfloat << std::setprecision(6);
      cyc << "ELECTRICAL SYSTEM MANAGEMENT: bus-code=" << mask << ", to bus=" << bus
          << ", amperage=" << static_cast<int>(amps) << " for total bus load=" << bus_load_amps[bus]
          << " of amps from " << fail_class::grab_label_ui(index) << ".\n";
    }
  }

  if (avionics_on == 0 && is_avionics(index)) return true;
  const int radio = radio_switch(index);
  if (radio >= 0 && (avionics_on == 0 || radio_power[0][radio] == 0)) return true;

  // A mask of 64 or more names every bus.
  const int buses = std::min(v.acf_num_buses, flt_buses);
  for (int k = buses - 1; k >= 0; --k) {
    if (mask < 64 && (mask & (1 << k)) == 0) continue;
    if (fail.broken(sys_fail_bus + k)) continue;
    if (bus_volts[k] > v.acf_red_lo_bat_volt) return false;
  }
  return true;
}
