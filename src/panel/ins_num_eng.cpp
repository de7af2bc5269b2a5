// Numeric engine and electrical readouts, and the two digital oil
// readouts: one number from the instrument's digit glyphs.
#include "panel/ins_num_eng.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "fm/flt.h"
#include "panel/ins_enum.h"
#include "panel/ins_families.h"
#include "panel/ins_overlay.h"
#include "panel/inst_class.h"
#include "panel/num_plot.h"
#include "panel/std_ins.h"
#include "veh/veh.h"

namespace {

// This is 60 / (2 * pi). The speeds it multiplies are therefore in radians per second, in spite of
// their field names: 100 shows as 955.
constexpr float rpm_per_rad_s = 9.549295f;
constexpr float ftlb_per_nm = 0.7381920f;
constexpr float hp_per_w = 0.0013410219f;
constexpr float gph_per_kg_s = 1352.068f;  // piston fuel flow, gallons per hour
constexpr float pph_per_kg_s = 7936.639f;  // turbine fuel flow, pounds per hour
constexpr int max_decimals = 3;

// Engine types of the design that are pistons, and those whose power the
// engine itself keeps.
bool is_piston(int t) { return t == 0 || t == 1; }
bool keeps_own_power(int t) { return t == 4 || t == 5 || t == 6; }

// kind is the index into the aircraft's acf_cus_dig arrays. Rows with the same kind, such as
// battery and bus volts, share one override.
struct row {
  int kind, places, decimals;
};

// N is deduced from the array itself, so the check follows the declared size if that changes.
template <std::size_t N>
bool in_range(const float (&)[N], int i)
{
  return i >= 0 && static_cast<std::size_t>(i) < N;
}

// In percent mode v is taken against full, so 450 of 600 shows 75, and a full of zero shows 0
// instead of dividing by it. Otherwise v is only converted by factor.
float percent_or(bool pct, float v, float full, float factor)
{
  const float shown = pct ? (full != 0.0f ? 100.0f * v / full : 0.0f) : v * factor;
  return std::max(shown, 0.0f);  // a windmilling engine reads 0
}

}  // namespace

// The type picks a raw value and its default format, then the aircraft's override may rescale
// both. out is written just before the successful return, so a caller that gets false must not use
// it.
bool num_eng_readout(int type, int index, num_readout* out)
{
  if (veh.empty() || flt.empty()) return false;
  const veh_class& v = veh[0];
  const flt_class& f = flt[0];
  // The EFIS and panel variants of a quantity share its row.
  int q = type;
  // The shift by a constant offset works only while the EFIS and panel enumerators run in the same
  // order from PRP to CHT. Insert a quantity in both ranges or the rows will no longer match.
  if (type >= inst_EFIS_num_PRP && type <= inst_EFIS_num_CHT) q = type - inst_EFIS_num_PRP + inst_panel_num_PRP;
  const bool engine_row = q >= inst_panel_num_PRP && q <= inst_panel_num_CHT;
  // Engine rows refuse a bad index here, before the clamp below could turn it into another engine.
  if (engine_row && (index < 0 || static_cast<std::size_t>(index) >= f.engn.size())) return false;
  const auto e = static_cast<std::size_t>(std::max(index, 0));
  // For the electrical rows the index counts batteries, buses or generators and may pass the last
  // engine. Clamping lets g be bound anyway; those rows do not read it.
  const flt_engn_class& g = f.engn[std::min(e, f.engn.size() - 1)];
  // An engine without a design record counts as type 0, a piston, so its fuel flow reads in
  // gallons per hour.
  const int etype = e < v.engn.size() ? v.engn[e].type : 0;
  float value = 0.0f;
  row r{};
  switch (q) {
    case inst_panel_num_PRP: value = g.prop_speed_rpm * rpm_per_rad_s, r = {4, 4, 0}; break;
    case inst_panel_num_ENG: value = g.engine_speed_rpm * rpm_per_rad_s, r = {4, 4, 0}; break;
    case inst_panel_num_N1: value = g.N1_percent, r = {5, 3, 0}; break;
    case inst_panel_num_N2: value = g.N2_percent, r = {6, 3, 0}; break;
    case inst_panel_num_MP: value = g.MPR_in_hg, r = {7, 4, 2}; break;
    case inst_panel_num_EPR: value = g.EPR_ratio, r = {8, 3, 2}; break;
    case inst_panel_num_TRQ:
      value = percent_or(v.acf_TRQ_is_pcnt != 0, g.torque_n_mtr, v.acf_trq_max_eng_nm_limit, ftlb_per_nm);
      r = {9, 4, 0};
      break;
    case inst_panel_num_MAS: {
      // The rotor mast carries the torque of every engine through its gearbox.
      const float gear = e < v.prop.size() ? v.prop[e].prop_gear_rat : 1.0f;
      const int points = v.acf_num_thrustpoints();
      // Full scale is the engine limit through the gearbox, times the engines, shared over the
      // thrust points. A limit of 500 with gear 5, two engines and one point gives 5000, so a mast
      // torque of 2500 reads 50 percent. With no thrust points it is 0, which percent_or shows as
      // 0.
      const float full = points > 0 ? v.acf_trq_max_eng_nm_limit * gear * static_cast<float>(v.acf_num_engn) /
                                          static_cast<float>(points)
                                    : 0.0f;
      value = percent_or(v.acf_TRQ_is_pcnt != 0, g.POINT_driv_TRQ, full, ftlb_per_nm);
      r = {9, 4, 0};
      break;
    }
    case inst_panel_num_pwr: {
      // Torque times angular speed is power: 1000 newton metres at 200 radians per second is
      // 200,000 watts, or about 268 horsepower. This holds because engine_speed_rpm is in radians
      // per second.
      const float watts = keeps_own_power(etype) ? g.ENGN_power : g.torque_n_mtr * g.engine_speed_rpm;
      value = percent_or(v.acf_pwr_is_pcnt != 0, watts, v.acf_power_max_limit, hp_per_w);
      r = {32, 3, 0};
      break;
    }
    case inst_panel_num_FF:
      // The unit depends on the engine type: 0.01 kg per second reads about 13.5 for a piston and
      // about 79 for a turbine.
      value = g.fuel_flow_kg_sec * (is_piston(etype) ? gph_per_kg_s : pph_per_kg_s);
      r = {10, 6, 0};
      break;
    case inst_panel_num_ITT: value = g.ITT_deg_C, r = {11, 4, 0}; break;
    case inst_panel_num_EGT: value = g.EGT_deg_C, r = {12, 4, 0}; break;
    case inst_panel_num_CHT: value = g.CHT_deg_C, r = {13, 4, 0}; break;
    case inst_panel_num_bat_volt:
      // The electrical rows lie outside the engine range tested above, so each checks the index
      // against its own array.
      if (!in_range(f.battery_volts_indicated, index)) return false;
      value = f.battery_volts_indicated[index], r = {25, 3, 1};
      break;
    case inst_panel_num_bus_volt:
      if (!in_range(f.bus_volts, index)) return false;
      value = f.bus_volts[index], r = {25, 3, 1};
      break;
    case inst_panel_num_bat_amps:
      if (!in_range(f.bat_amp, index)) return false;
      value = f.bat_amp[index], r = {24, 3, 1};
      break;
    case inst_panel_num_gen_amps:
      if (!in_range(f.gen_amp, index)) return false;
      value = f.gen_amp[index], r = {24, 3, 1};
      break;
    case inst_panel_num_FP:
      // Fuel pressure is an engine quantity outside the PRP to CHT range, so it repeats the engine
      // check. Without it, index 2 on a twin would show the second engine's pressure through the
      // clamped g.
      if (index < 0 || static_cast<std::size_t>(index) >= f.engn.size()) return false;
      value = g.fuel_press_psi, r = {27, 4, 1};
      break;
    default: return false;
  }
  num_readout n{value, r.places, r.decimals};
  if (v.acf_cus_dig_use[r.kind] != 0) {
    // The aircraft's counts come from its file: keep them to what the
    // digit glyphs can show.
    n.places = std::clamp(v.acf_cus_dig_dig[r.kind], 1, num_max_digits);
    n.decimals = std::clamp(v.acf_cus_dig_dec[r.kind], 0, max_decimals);
    // The override works on the value after unit conversion: with scale 1.8 and offset 32, a
    // temperature of 100 shows as 212.
    n.value = v.acf_cus_dig_offset[r.kind] + v.acf_cus_dig_scale[r.kind] * value;
  }
  *out = n;
  return true;
}

// The type is checked before the power, so a wrong type is reported even on a dark panel. An index
// the aircraft lacks draws no number and reports nothing.
void update_num_eng(int index)
{
  const int type = inst.ins_type;
  const bool efis = type >= inst_EFIS_num_PRP && type <= inst_EFIS_num_CHT;
  const bool panel = (type >= inst_panel_num_PRP && type <= inst_panel_num_CHT) ||
                     (type >= inst_panel_num_bat_volt && type <= inst_panel_num_FP);
  if (!efis && !panel) {
    std_ins_bad_type("Bad update_num_eng type!", __LINE__);
    return;
  }
  if (inst.pwr_ins == 0) return;
  // The EFIS variants have a backing picture, which must be drawn before the digits to lie under
  // them.
  if (efis) plot_ins_overlay(0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1, 0, 0);
  num_readout n;
  if (!num_eng_readout(type, index, &n)) return;
  const float g = inst.slot_w[3] / static_cast<float>(num_glyph_columns);
  // Decimals are counted within places and add just one more column. Four places with two decimals
  // and glyphs 10 wide take 50, so the number starts at -25 and is centred.
  const float width = static_cast<float>(n.places) * g + (n.decimals > 0 ? g : 0.0f);
  NUM_plot_number(-std::round(width * 0.5f), 0.0f, n.value, n.places, n.decimals, 0, static_cast<float>(n.places), 1,
                  0.0f);
}

// The oil values go straight to the digits without num_eng_readout, so the aircraft's overrides do
// not apply here. A wrong type returns silently.
void update_dig_oil(int engine)
{
  const int type = inst.ins_type;
  if ((type != inst_dig_oil_p && type != inst_dig_oil_t) || inst.pwr_ins == 0 || flt.empty()) return;
  if (engine < 0 || static_cast<std::size_t>(engine) >= flt[0].engn.size()) return;
  const flt_engn_class& g = flt[0].engn[static_cast<std::size_t>(engine)];
  const float v = type == inst_dig_oil_p ? g.oil_pressure_psi : g.oil_temperature_deg_C;
  NUM_plot_number(-20.0f, 3.0f, v, 6, 0, 0, 6.0f, 1, 0.0f);
}
