// Small readouts: the centre-of-gravity indicator with its labelled scale,
// the chaff, flare and gun-round counters and the digital barometer
// setting.
#include "panel/ins_small_readouts.h"

#include <algorithm>

#include "fm/flt.h"
#include "panel/ins_enum.h"
#include "panel/ins_families.h"
#include "panel/ins_overlay.h"
#include "panel/inst_class.h"
#include "panel/num_plot.h"
#include "shell/shell_globals.h"
#include "systems/indi.h"
#include "systems/navi.h"
#include "veh/veh.h"

namespace {

constexpr float ft_per_m = 3.28084f;
constexpr float hpa_per_in_hg = 33.86531f;
// The middle is halfway between the ends, (48 - 40) / 2 = 4. The scale's labels use the same three
// heights, so the pointer lines up with them.
constexpr float cg_top = 48.0f, cg_bottom = -40.0f, cg_mid = 4.0f;

}  // namespace

// The forward limit is at the top and the aft limit at the bottom, whichever is the larger number.
// With fwd -1, aft 1 and cg 0 the result is 88 * 0.5 - 40 = 4. Equal limits would divide by zero,
// so the pointer rests in the middle.
float cg_pointer_y(float cg, float fwd, float aft)
{
  if (fwd == aft) return cg_mid;
  return std::clamp((cg_top - cg_bottom) * (cg - aft) / (fwd - aft) + cg_bottom, cg_bottom, cg_top);
}

// A setting of 29.92 reads 2992, the decimal point being left out, or about 1013 in metric.
float baro_readout_value(float in_hg, bool metric) { return in_hg * (metric ? hpa_per_in_hg : 100.0f); }

void update_cg()
{
  if (veh.empty()) return;
  // The pointer holds its last reading while the bus is dead.
  static float val = 0.0f;
  const veh_class& v = veh[0];
  const float fwd = v.acf_cgZ_fwd, aft = v.acf_cgZ_aft;
  // The limits are in metres, so they are converted to feet before the aircraft's reference offset
  // is added.
  NUM_plot_number(-9.0f, cg_top, fwd * ft_per_m + v.acf_cgZ_ref_ft, 4, 1, 0, 4.0f, 0, 0.0f);
  NUM_plot_number(-9.0f, cg_mid, (fwd + aft) * 0.5f * ft_per_m + v.acf_cgZ_ref_ft, 4, 1, 0, 4.0f, 0, 0.0f);
  NUM_plot_number(-9.0f, cg_bottom, aft * ft_per_m + v.acf_cgZ_ref_ft, 4, 1, 0, 4.0f, 0, 0.0f);
  // The held reading is shared by all these indicators and is 0 until the first powered frame.
  if (inst.pwr_ins != 0) val = indi.CG_indicator;
  plot_ins_overlay(-15.0f, cg_pointer_y(val, fwd, aft), 0.0f, 0.0f, 1.0f, 0, 0, 0);
}

void update_wpn_ctr()
{
  if (inst.pwr_avio == 0 || flt.empty() || veh.empty()) return;
  const int type = inst.ins_type;
  // Chaff and flares use three digits, gun rounds six. A type that matches none of the three shows
  // 0.
  int count = 0, places = 3;
  if (type == inst_wpn_ind_chaff) count = flt[0].chaff_now;
  if (type == inst_wpn_ind_flare) count = flt[0].flare_now;
  if (type == inst_wpn_ind_bull) {
    count = veh[0].bullets_on_board();
    places = 6;
  }
  inst.set_lit_col(0);
  plot_ins_overlay(0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1, 0, 0);
  NUM_plot_number(0.0f, 0.0f, static_cast<float>(count), places, 0, 0, static_cast<float>(places), 1, 0.0f);
}

void update_baro_pressdig()
{
  if (inst.pwr_avio == 0) return;
  // Each side shows its own barometer setting, the same one its adjustment knob turns.
  const float in_hg = navi.instrument_side == 0 ? indi.baro_set_in_hg_pilot : indi.baro_set_in_hg_copilot;
  NUM_plot_number(-10.0f, -1.0f, baro_readout_value(in_hg, stg.metric_press != 0), 4, 0, 0, 4.0f, 1, 0.0f);
}
