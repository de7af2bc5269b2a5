#include "fm/fm_dice.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "fm/flt.h"
#include "sim/xtim.h"
#include "veh/veh.h"
#include "veh/veh_part_enums.h"

namespace {

constexpr int fail_ice_all = 150;
constexpr float slow_melt = 0.001f;  // per second, windows, inlets, propellers, wings
constexpr float fast_melt = 0.01f;   // per second, pitot, static and AoA probes

// One iceable item: its ice, the switch that heats it, its heater failure
// and how fast a working heater melts it.
struct ice_item {
  float* ice;
  int heat_switch;
  int failure;
  float melt;
};

bool drives_prop(int type)
{
  return type == RCP_CRB || type == RCP_INJ || type == TRB_FRE || type == ELE || type == TIP || type == TRB_FIX;
}

}  // namespace

void dice_class::ice_init()
{
  window_ice = 0.0f;
  for (float* pair : {inlet_ice, prop_ice, pitot_ice, static_ice, aoa_ice, wing_ice}) pair[0] = pair[1] = 0.0f;
  if (flt_link == nullptr || &flt_link->dice != this) return;
  for (int& s : flt_link->anti_ice) s = 0;
  flt_link->ice_detect_on = 1;
  for (flt_engn_class& e : flt_link->engn) e.crbice = 0.0f;
}

void dice_class::ice_build()
{
  // A record copied from another aircraft still points at that one.
  if (flt_link == nullptr || veh_link == nullptr || &flt_link->dice != this) return;
  flt_class& f = *flt_link;
  const veh_class& v = *veh_link;
  const float dt = xtim.frame_period;
  const float T = f.temperature_le_c;
  const float m = f.wind.wxr_rats[wind_rat_incloud];
  const float p = f.wind.wxr_rats[wind_rat_precip];

  // Most ice just below freezing, none at -20 C; precipitation counts ten
  // times as much as cloud. Warm air melts, dry or very cold air sublimates.
  float r = -0.0001f;
  if (T > 0.0f)
    r = -0.0005f * T;
  else if (T >= -20.0f && p + m > 0.1f)
    r = 0.001f * std::clamp(1.0f + 0.05f * T, 0.0f, 1.0f) * std::sqrt(p + 0.1f * m) - 0.0001f;

  const int engines = std::clamp(v.acf_num_engn, 0, flt_engines);
  const bool props = engines >= 1 && !v.engn.empty() && drives_prop(v.engn[0].type);
  const bool master = f.anti_ice[flt_ice_all_on] != 0 && !f.broken(1, fail_ice_all, 0);

  const ice_item items[] = {
      {&window_ice, flt_ice_window_heat_on, 151, slow_melt},
      {&inlet_ice[0], flt_ice_inlet_heat_on, 152, slow_melt},
      {&inlet_ice[1], flt_ice_inlet_heat_on + 1, 153, slow_melt},
      {props && engines >= 1 ? &prop_ice[0] : nullptr, flt_ice_prop_heat_on, 154, slow_melt},
      {props && engines >= 2 ? &prop_ice[1] : nullptr, flt_ice_prop_heat_on, 155, slow_melt},
      {&pitot_ice[0], flt_ice_pitot_heat_on_pilot, 156, fast_melt},
      {&pitot_ice[1], flt_ice_pitot_heat_on_copilot, 157, fast_melt},
      {&static_ice[0], flt_ice_pitot_heat_on_pilot, 158, fast_melt},
      {&static_ice[1], flt_ice_pitot_heat_on_copilot, 159, fast_melt},
      {&aoa_ice[0], flt_ice_AOA_heat_on, 160, fast_melt},
      {&aoa_ice[1], flt_ice_AOA_heat_on, 161, fast_melt},
      {&wing_ice[0], flt_ice_surfce_heat_on, 162, slow_melt},
      {&wing_ice[1], flt_ice_surfce_heat_right_on, 163, slow_melt},
  };
  for (const ice_item& item : items) {
    if (item.ice == nullptr) continue;
    const bool own_heat = f.anti_ice[item.heat_switch] != 0 && !f.broken(1, item.failure, 0);
    const float rate = own_heat || master ? -item.melt : r;
    *item.ice = std::max(0.0f, *item.ice + rate * dt);
  }

  // Carburettor ice forms in the venturi at part power in moist, mild air.
  for (int i = 0; i < engines && static_cast<std::size_t>(i) < v.engn.size(); ++i) {
    if (v.engn[static_cast<std::size_t>(i)].type != RCP_CRB) continue;
    flt_engn_class& e = f.engn[static_cast<std::size_t>(i)];
    const float s = e.tacrad;
    if (f.onground_any == 0 && T >= -5.0f && T <= 20.0f && e.carb_heat_ratio < 0.5f) {
      if (s > v.acf_RSC_mingreen_ENGN)
        e.crbice -= 0.01f * dt;
      else if (s >= v.acf_RSC_idlespeed_ENGN)
        e.crbice += 0.005f * dt;
    }
    if (e.carb_heat_ratio > 0.5f) e.crbice -= 0.2f * dt;
    e.crbice = std::clamp(e.crbice, 0.0f, 1.0f);
  }
}
