// The square gauges: one needle sweeping a narrow arc behind a square
// face, clipped to the face.
#include "panel/square_gauges.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "fm/flt.h"
#include "ogl/ogl_scissors.h"
#include "panel/ins_enum.h"
#include "panel/ins_families.h"
#include "panel/ins_fuel.h"
#include "panel/ins_overlay.h"
#include "panel/inst_class.h"
#include "panel/inst_specs.h"
#include "panel/std_ins.h"
#include "sim/xtim.h"
#include "veh/veh.h"

float sqr_volts_until[sqr_meters] = {};

namespace {

constexpr float default_half_sweep = 27.0f;
constexpr int needle_layer = 1, cover_layer = 2;
constexpr int dial_EGT = 12, dial_CHT = 13, dial_oilP = 14, dial_oilT = 15, dial_hydQ = 16, dial_hydP = 17;
constexpr int dial_amps = 24, dial_volts = 25, dial_thermo = 31, dial_xmsnP = 34, dial_xmsnT = 35;
constexpr float thermo_lo_c = -40.0f, thermo_hi_c = 80.0f;
constexpr float prop_amp_top = 1.5f;

// The nearest valid slot: with 8 entries, index -1 gives 0 and 9 gives 7, so a panel with a bad
// index shows an end slot and never reads past the array. count must be at least 1.
std::size_t slot_of(int index, int count) { return static_cast<std::size_t>(std::clamp(index, 0, count - 1)); }

// The swap lapses by itself once the running time reaches the entry, so nothing has to switch it
// back when the button is released.
bool volts_swapped(int index)
{
  return xtim.total_running_time < sqr_volts_until[slot_of(index, sqr_meters)];
}

}  // namespace

// Fills *out only on success; on false it is left untouched. False also means that no aircraft is
// loaded, so a caller that treats it as a bad type has to rule that out first.
bool sqr_gauge_reading(int type, int index, bool powered, sqr_reading* out)
{
  if (flt.empty() || veh.empty()) return false;
  const flt_class& f = flt[0];
  const veh_class& v = veh[0];
  const flt_engn_class& e = f.engn[slot_of(index, flt_engines)];
  const std::size_t i = slot_of(index, flt_engines);
  // Parity of the index as given, not of the clamped slot: 0, 2 and 4 read the first hydraulic
  // system, 1, 3 and 5 the second.
  const bool second = index % 2 != 0;
  const float bat_volts = f.battery_on[i] != 0 ? f.battery_volts_indicated[i] : 0.0f;
  bool needs_power = true;
  sqr_reading r;
  switch (type) {
    case inst_sqr_EGT: r = {e.EGT_deg_C, 0.0f, v.acf_max_EGT, dial_EGT}; break;
    case inst_sqr_CHT: r = {e.CHT_deg_C, 0.0f, v.acf_max_CHT, dial_CHT}; break;
    case inst_sqr_hydQ:
      r = {second ? f.hydraulic_fluid_ratio_2 : f.hydraulic_fluid_ratio_1, 0.0f, 1.0f, dial_hydQ};
      break;
    case inst_sqr_hydP:
      r = {second ? f.hydraulic_pressure_ratio2 : f.hydraulic_pressure_ratio, 0.0f, v.acf_hyd_max_p, dial_hydP};
      break;
    case inst_sqr_oilQ: r = {e.ENGN_oil_quan, 0.0f, 1.0f, -1}; break;
    case inst_sqr_oilP: r = {e.oil_pressure_psi, 0.0f, v.acf_nom_oilP, dial_oilP}; break;
    case inst_sqr_oilT: r = {e.oil_temperature_deg_C, 0.0f, v.acf_max_oilT, dial_oilT}; break;
    case inst_sqr_bat_amp:
      // Only the quantity is swapped, never the scale. With a 60 A limit and no custom dial, 24
      // volts shown here stand at -27 + 54 * 84 / 120 = 10.8 degrees.
      r = {volts_swapped(index) ? bat_volts : f.bat_amp[i], -v.acf_max_bat_amp, v.acf_max_bat_amp, dial_amps};
      break;
    case inst_sqr_bat_volt:
      r = {volts_swapped(index) ? f.bat_amp[i] : bat_volts, 0.0f, v.acf_nom_bat_volt, dial_volts};
      break;
    case inst_sqr_gen_amp: r = {f.gen_amp[i], 0.0f, v.acf_max_gen_amp0, dial_amps}; break;
    case inst_sqr_gen_amp_apu: r = {f.generator_apu_amps, 0.0f, v.acf_max_gen_amp0, dial_amps}; break;
    case inst_xmsn_oilP: r = {f.xmsn_press, 0.0f, v.acf_max_xmsn_P, dial_xmsnP}; break;
    case inst_xmsn_oilT: r = {f.xmsn_temp, 0.0f, v.acf_max_xmsn_T, dial_xmsnT}; break;
    case inst_ins_fuel_linear_GA:
    // The index does not choose the tank here: the ratio and the dial come from the shared
    // crt_fuel values, which must be current before the call. A negative crt_fuel_en means no
    // custom dial.
    case inst_ALL_fuel_linear_GA: r = {crt_fuel_rat, 0.0f, 1.0f, crt_fuel_en >= 0 ? crt_fuel_en : -1}; break;
    case inst_ins_thermo_linC:
      r = {f.temperature_le_c, thermo_lo_c, thermo_hi_c, dial_thermo};
      needs_power = false;
      break;
    case inst_ins_thermo_linF:
      r = {f.temperature_le_c * 1.8f + 32.0f, thermo_lo_c, thermo_hi_c, dial_thermo};
      needs_power = false;
      break;
    case inst_sqr_prop_amp: {
      const bool heat = f.anti_ice[flt_ice_prop_heat_on] != 0 || f.anti_ice[flt_ice_all_on] != 0;
      // With heat on the needle stands at 1 of 1.5, which is 9 degrees on the default arc; with
      // heat off it rests at -27.
      r = {heat ? 1.0f : 0.0f, 0.0f, prop_amp_top, -1};
      needs_power = false;
      break;
    }
    default: return false;
  }
  // Without power the value becomes 0, not the low end of the scale, so the battery ammeter rests
  // in mid-scale and the other powered gauges at their low end on the default arc.
  if (needs_power && !powered) r.value = 0.0f;
  // A value a plug-in or peer made non-finite rests on the value 0.
  if (!std::isfinite(r.value)) r.value = 0.0f;
  *out = r;
  return true;
}

float sqr_gauge_angle(const sqr_reading& r, int index)
{
  float lo = r.lo, hi = r.hi, a1 = -default_half_sweep, a2 = default_half_sweep;
  // A custom dial replaces both the range and the end angles, so the range chosen by
  // sqr_gauge_reading then no longer counts.
  if (r.dial >= 0 && r.dial < veh_cus_gauge_slots && !veh.empty() && veh[0].acf_cus_rnd_use[r.dial] != 0) {
    const veh_class& v = veh[0];
    lo = v.acf_cus_rnd_lo_val[r.dial];
    hi = v.acf_cus_rnd_hi_val[r.dial];
    a1 = v.acf_cus_rnd_lo_ang[r.dial];
    a2 = v.acf_cus_rnd_hi_ang[r.dial];
    if (v.acf_cus_rnd_mirror[r.dial] != 0 && index % 2 != 0) {
      // Mirroring reflects the sweep about the vertical: 30 to 150 degrees becomes 330 to 210, and
      // a mid-scale value moves from 90 to 270.
      a1 = 360.0f - a1;
      a2 = 360.0f - a2;
    }
  }
  // An aircraft limit of 0 makes the range empty; the needle then stands in mid-arc and the
  // division below is avoided.
  if (lo == hi) return 0.5f * (a1 + a2);
  return std::clamp(a1 + (a2 - a1) * (r.value - lo) / (hi - lo), std::min(a1, a2), std::max(a1, a2));
}

// The needle must be drawn between the two scissor calls and the cover after them, so that the
// cover lies on top and is not itself clipped.
void update_sqr_eng(int index)
{
  const int type = inst.ins_type;
  sqr_reading r;
  if (!sqr_gauge_reading(type, index, inst.pwr_ins != 0, &r)) {
    if (!flt.empty() && !veh.empty()) std_ins_bad_type("Bad update_sqr_eng type!", __LINE__);
    return;
  }
  const auto t = static_cast<std::size_t>(type);
  const float s = inst.ins_size, w = s * inst.slot_w[cover_layer], h = s * inst.slot_h[cover_layer];
  OGL_scissors(-0.5f * w, -0.5f * h, w, h);
  plot_ins_overlay(cus_dat_1[t], cus_dat_2[t], sqr_gauge_angle(r, index), 0.0f, 1.0f, 0, 1, needle_layer);
  OGL_scissors_end();
  plot_ins_overlay(0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0, 0, cover_layer);
}
