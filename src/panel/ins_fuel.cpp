// The fuel gauges: one tank at a time (the aircraft's tanks in turn, then
// its drop tanks), all tanks together, or the left and right sides on one
// twin dial.
#include "panel/ins_fuel.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "fm/flt.h"
#include "ogl/ogl_scissors.h"
#include "panel/ins_enum.h"
#include "panel/ins_families.h"
#include "panel/ins_overlay.h"
#include "panel/inst_class.h"
#include "panel/inst_specs.h"
#include "panel/num_plot.h"
#include "panel/std_ins.h"
#include "veh/veh.h"
#include "weapons/wpn.h"

float crt_fuel_rat = 0.0f;
int crt_fuel_en = fuel_en_first;

namespace {

constexpr float lb_per_kg = 2.204622f;
constexpr float least_capacity = 0.001f;
constexpr int needle_layer = 1;
constexpr int cover_layer = 2;
constexpr int tank_count = 9;

bool all_tanks(int type)
{
  return type == inst_ALL_fuel_linear_GA || type == inst_ALL_fuel_round_GA || type == inst_ALL_fuel_digital_GA ||
         type == inst_ALL_fuel_round || type == inst_ALL_fuel_tape || type == inst_ALL_fuel_round_tape;
}

float spec(const ins_type_floats& t, int type) { return t[static_cast<std::size_t>(type)]; }

// The twin dial's needles: the left side's on the right half of its pivot,
// the right side's mirrored.
void twin_gauge(const flt_class& f, float power)
{
  const auto ratio = [&](int side) {
    const float cap = f.fuel.m_fuel_max_tot(side);
    // A side without capacity gives -1, which keeps it apart from an empty or unpowered side at 0.
    return cap > 0.0f ? power * f.fuel.m_fuel_now_tot(side) / cap : -1.0f;
  };
  const float l = ratio(-1), r = ratio(1);
  // Empty is 135 degrees, half 90 and full 45; a side without capacity parks at 90. The right
  // needle uses the same angles negated.
  const float left = l < 0.0f ? 90.0f : std::clamp(135.0f - 90.0f * l, 45.0f, 135.0f);
  const float right = r < 0.0f ? -90.0f : std::clamp(-135.0f + 90.0f * r, -135.0f, -45.0f);
  const int type = inst.ins_type;
  const float s1 = spec(cus_dat_1, type), s2 = spec(cus_dat_2, type);
  const float s = inst.ins_size, w = inst.slot_w[cover_layer], h = inst.slot_h[cover_layer];
  // Clips the needles to the cover's scaled rectangle; the clip has to end before the cover is
  // drawn.
  OGL_scissors(-s * w / 2.0f, -s * h / 2.0f, s * w, s * h);
  plot_ins_overlay(s1, s2, left, 0.0f, 2.0f, 0, 1, needle_layer);
  plot_ins_overlay(-s1, s2, right, 1.0f, 2.0f, 0, 1, needle_layer);
  OGL_scissors_end();
  plot_ins_overlay(0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0, 0, cover_layer);
}

void scale_numbers()
{
  const float r = 0.375f * inst.slot_h[needle_layer];
  for (const float v : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
    // Angles run clockwise from up, so sine gives x and cosine y. Sharing the needle's mapping
    // keeps the numbers right on a custom dial.
    const float a = fuel_dial_angle(v) * 0.017453292f;
    NUM_plot_number(std::sin(a) * r - 8.0f, std::cos(a) * r, v, 3, 2, 0, 4.0f, 1, 0.0f);
  }
}

float custom_pounds(float kg)
{
  const veh_class& v = veh[0];
  const float lb = kg * lb_per_kg;
  const int k = crt_fuel_en;
  // Scale and offset apply to pounds, not kilograms: 100 kg is 220.46 lb, which a scale of 0.5 and
  // an offset of 10 show as about 120.2.
  return v.acf_cus_dig_use[k] != 0 ? v.acf_cus_dig_offset[k] + lb * v.acf_cus_dig_scale[k] : lb;
}

}  // namespace

fuel_reading fuel_gauge_value(int type, int* counter)
{
  const flt_class& f = flt[0];
  const veh_class& v = veh[0];
  fuel_reading out;
  // An all-tanks gauge returns before the counter and crt_fuel_en are touched, so it does not move
  // the per-tank gauges on.
  if (all_tanks(type)) {
    for (int t = 0; t < tank_count; ++t) out.fuel_kg += f.m_fuel[t];
    out.capacity_kg = v.acf_m_fuel_max_tot;
    return out;
  }
  int& c = *counter;
  int n = 0;
  for (int t = 0; t < tank_count; ++t) {
    if (v.acf_tank_rat[t] <= 0.0f) continue;
    if (n == c) {
      out.fuel_kg = f.m_fuel[t];
      out.capacity_kg = v.acf_tank_rat[t] * v.acf_m_fuel_max_tot;
    }
    ++n;
  }
  int d = 0;
  for (const wpn_class& w : v.wpn) {
    if (!wpn_is_drop_tank(w)) continue;
    // Drop tanks are numbered after the aircraft's own: with n = 2, a counter of 3 picks the
    // second drop tank.
    if (d == c - n) {
      out.capacity_kg = w.fuel_warhead_mass_max;
      // A released tank reads empty but keeps its number, so the tanks after it do not shift.
      out.fuel_kg = w.free_flyer != 0 && w.fired != 0 ? 0.0f : w.fuel_warhead_mass_now;
    }
    ++d;
  }
  // Uses c before it steps, so the kind belongs to the tank just read: without drop tanks, 0 gives
  // 18, 1 gives 19, and 2 or more give 20.
  crt_fuel_en = d > 0 ? fuel_en_drop_tanks : std::min(fuel_en_first + std::max(c, 0), fuel_en_later);
  c += type == inst_ins_fuel_round_twin_GA ? 2 : 1;
  // Returns to the first tank after the last: with three tanks c goes 2, 3, 0. This wrap applies
  // only without drop tanks.
  if (d == 0 && n > 0 && c >= n) c -= n;
  return out;
}

float fuel_dial_angle(float ratio)
{
  const veh_class& v = veh[0];
  const int k = crt_fuel_en;
  if (v.acf_cus_rnd_use[k] == 0) return std::clamp(-135.0f + 270.0f * ratio, -135.0f, 135.0f);
  return cus_linear_angle(ratio, v.acf_cus_rnd_lo_val[k], v.acf_cus_rnd_hi_val[k], v.acf_cus_rnd_lo_ang[k],
                          v.acf_cus_rnd_hi_ang[k]);
}

void update_fuel(int* tank_cursor)
{
  if (flt.empty() || veh.empty() || tank_cursor == nullptr) return;
  const int type = inst.ins_type;
  // Must run before the drawing and once per gauge: it steps the cursor and sets crt_fuel_en,
  // which the needle, scale numbers and digits use.
  const fuel_reading r = fuel_gauge_value(type, tank_cursor);
  const float power = inst.pwr_ins != 0 ? 1.0f : 0.0f;
  // The floor on capacity keeps a reading of 0 of 0 from dividing by zero.
  crt_fuel_rat = power * r.fuel_kg / std::max(r.capacity_kg, least_capacity);
  ins_val(0) = crt_fuel_rat;
  const float s1 = spec(cus_dat_1, type), s2 = spec(cus_dat_2, type);
  switch (type) {
    case inst_ins_fuel_round_twin_GA: twin_gauge(flt[0], power); return;
    case inst_ins_fuel_round_GA:
    case inst_ALL_fuel_round_GA:
      plot_ins_overlay(s1, s2, fuel_dial_angle(crt_fuel_rat), 0.0f, 1.0f, 0, 1, needle_layer);
      return;
    case inst_ins_fuel_round:
    case inst_ALL_fuel_round:
      scale_numbers();
      plot_ins_overlay(s1, s2, fuel_dial_angle(crt_fuel_rat), 0.0f, 1.0f, 0, 1, needle_layer);
      return;
    case inst_ins_fuel_digital_GA:
    case inst_ALL_fuel_digital_GA:
      // Power is tested here because the digits come from the reading itself, not from
      // crt_fuel_rat, which is already 0 without power.
      if (power != 0.0f) NUM_plot_number(-20.0f, 3.0f, custom_pounds(r.fuel_kg), 6, 0, 0, 6.0f, 1, 0.0f);
      return;
    case inst_ins_fuel_linear_GA:
    case inst_ALL_fuel_linear_GA: update_sqr_eng(0); return;
    default:
      // The digit tapes are drawn by the tapes, which read crt_fuel_rat.
      return;
  }
}
