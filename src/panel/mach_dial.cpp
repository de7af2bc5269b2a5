// The adaptive Mach dial: a scale from 0 to just past the aircraft's
// maximum operating Mach, with the Mach needle, the limit needle and the
// autopilot's speed bug.
#include <algorithm>
#include <cmath>

#include "fm/flt.h"
#include "panel/dial_scale.h"
#include "panel/eng_gauges.h"
#include "panel/ins_enum.h"
#include "panel/ins_overlay.h"
#include "panel/inst_class.h"
#include "panel/inst_specs.h"
#include "systems/otto.h"
#include "veh/veh.h"

namespace {

constexpr int mach_slot = 1;
constexpr int label_rows = 4;
constexpr float sea_level_sound_ms = 340.29f;
constexpr float sea_level_pa = 101325.0f;
constexpr float ms_per_knot = 0.5144444f;

// A power of a negative base as minus the power of its magnitude, so a
// pressure ratio pushed below zero cannot make a NaN needle.
float signed_pow(float x, float e) { return x < 0.0f ? -std::pow(-x, e) : std::pow(x, e); }

}  // namespace

// The Mach number whose calibrated airspeed is kts at static pressure p.
float asi_cas_to_mach(float kts, float p)
{
  if (!(p > 0.0f) || !(kts > 0.0f) || !std::isfinite(kts)) return 0.0f;
  const float v = kts * ms_per_knot / sea_level_sound_ms;
  const float q = (signed_pow(1.0f + 0.2f * v * v, 3.5f) - 1.0f) * sea_level_pa;
  const float m2 = 5.0f * (signed_pow(q / p + 1.0f, 2.0f / 7.0f) - 1.0f);
  return m2 > 0.0f ? std::sqrt(m2) : 0.0f;
}

bool mach_dial_scale(int type, eng_scale* out)
{
  if (type != inst_mach_adap || veh.empty() || flt.empty()) return false;
  const float top = 0.1f * std::round((veh[0].acf_Mmo + 0.1f) / 0.1f);
  *out = {mach_slot, 0, std::max(top, 0.0f), 0, 330, flt[0].machno, 3, 1, {}};
  return true;
}

bool mach_dial(int eng)
{
  if (inst.ins_type != inst_mach_adap) return false;
  eng_scale s;
  if (inst.draw_base == 0 || !eng_gauge_scale(inst.ins_type, eng, 0, &s)) return true;
  const veh_class& v = veh[0];
  const auto t = static_cast<std::size_t>(inst.ins_type);
  const float px = cus_dat_1[t], py = cus_dat_2[t];
  const auto angle = [&](float m) { return val_to_ang(s.slot, s.lo_val, s.lo_ang, s.hi_val, s.hi_ang, 0, m); };
  dial_scale(px, py, cus_dat_3[t], cus_dat_4[t], s.lo_val, s.hi_val, s.lo_ang, s.hi_ang, 1, label_rows, angle);
  const auto needle = [&](float m) { return val_to_ang(s.slot, s.lo_val, s.lo_ang, s.hi_val, s.hi_ang, eng, m); };
  if (v.acf_show_ott_asi != 0) {
    const float bug = otto.airspeed_is_mach != 0 ? otto.airspeed : asi_cas_to_mach(otto.airspeed, flt[0].pressure_pa);
    plot_ins_overlay(px, py, needle(bug), 2, 3, 0, 1, 1);
  }
  if (v.acf_Mmo > 0.0f) plot_ins_overlay(px, py, needle(v.acf_Mmo), 1, 3, 0, 1, 1);
  plot_ins_overlay(px, py, needle(s.reading), 0, 3, 0, 1, 1);
  return true;
}
