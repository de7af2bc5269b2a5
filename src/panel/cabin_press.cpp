/*
 * Keeps the cabin-altitude and aircraft-altitude settings consistent with the maximum pressure
 * differential, and draws the pressurisation instruments. update_cabin_press handles one
 * instrument per call, picked by inst.ins_type, and works on flt[0], which all the gauges share.
 * For a selector the order is knob, then relaxation of the other altitude, then both readouts, so
 * the digits show the values just settled. The angle functions are pure and hold the dial faces'
 * non-linear scales.
 */
#include "panel/cabin_press.h"

#include <algorithm>
#include <cmath>

#include "fm/flt.h"
#include "panel/ins_enum.h"
#include "panel/ins_families.h"
#include "panel/ins_overlay.h"
#include "panel/inst_class.h"
#include "panel/std_ins.h"
#include "panel/tapes.h"
#include "sim/isa_density.h"
#include "utl/geoid.h"
#include "veh/veh.h"

namespace {

constexpr float m_per_ft = 0.3048f;
constexpr float relax_ft_per_density = 5000.0f;
constexpr float relaxed_top_ft = 100000.0f;
constexpr float cabin_knob_top_ft = 18000.0f, arcft_knob_top_ft = 80000.0f;
constexpr float rate_lo_fpm = 250.0f, rate_hi_fpm = 2500.0f, rate_held_fpm = 1000.0f;
constexpr float knob_x = 0.0f, knob_y = -19.0f, knob_half = 15.0f, rate_half = 25.0f;
constexpr int cursor_down = 10, cursor_up = 11;
constexpr int needle_layer = 1, cover_layer = 2;

// Sea-level pressure in Pa, temperature in K and density in kg/m^3.
struct planet_air {
  float p0, T0, rho0;
};
constexpr planet_air earth_air{101325.0f, 288.15f, 1.225f};
constexpr planet_air mars_air{920.0f, 213.15f, 0.01505f};

const planet_air& air() { return geoid.planet == 1 ? mars_air : earth_air; }

// The weather's sea-level values, the planet's standard ones where the
// weather has none yet.
float sealevel_pressure()
{
  const float p = flt[0].wxr.barometer_sealevel_pa;
  return p > 0.0f ? p : air().p0;
}
float sealevel_temperature_k()
{
  const float t = flt[0].wxr.temperature_sealevel_c + 273.15f;
  return t > 0.0f ? t : air().T0;
}
float sealevel_density()
{
  const float r = flt[0].wxr.rho_sealevel;
  return r > 0.0f ? r : air().rho0;
}

// The limit is applied only on a turn. An altitude that cabin_press_relax has carried past this
// knob's top, say 90000 ft against 80000, therefore stays until the knob is next moved.
void selector_knob(float* value_ft, float click_ft, float held_ft, float top_ft)
{
  const float turn = std_ins_knob_step(knob_x, knob_y, knob_half, click_ft, held_ft, cursor_down, cursor_up);
  if (turn != 0.0f) *value_ft = std::clamp(*value_ft + turn, 0.0f, top_ft);
}

void selector_readouts(const flt_class& f)
{
  plot_solid_0_10_vert(4.0f, 20.0f, f.cabin_altitude_set_m_msl / 100.0f, 3, 0, 2, 0);
  plot_solid_0_10_vert(4.0f, 2.0f, f.max_allowable_altitude_ft / 100.0f, 3, 1, 2, 0);
}

void needle(float angle, float frame, float frames)
{
  plot_ins_overlay(0.0f, 0.0f, angle, frame, frames, 0, 1, needle_layer);
}
void cover() { plot_ins_overlay(0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0, 0, cover_layer); }

}  // namespace

// Takes feet, and the altitude fields passed in hold feet whatever their names end in. By the gas
// law density rises with pressure and falls with temperature: sea-level air 10 % hotter than
// standard divides the result by 1.1.
float cabin_rho_weather(float h_ft)
{
  const planet_air& a = air();
  return get_ISA_rho_kgmmm(m_per_ft * h_ft) * (sealevel_pressure() / a.p0) / (sealevel_temperature_k() / a.T0);
}

// Needs a non-empty flt, which update_cabin_press checks first. It runs each time a selector is
// updated, turned or not, so the dependent altitude creeps to its answer over many frames.
void cabin_press_relax(bool cabin_knob)
{
  flt_class& f = flt[0];
  const float dp = veh.empty() ? 0.0f : veh[0].acf_max_press_diff;
  const float rho0 = air().rho0, rho_sl = sealevel_density();
  if (cabin_knob) {
    // Density ratio stands in for pressure ratio: scaled to Pa, less the differential, then turned
    // back into a density. The altitude moves 5000 ft per kg/m^3 of error, so air 0.1 too dense
    // raises it 500 ft in one call.
    const float target = ((cabin_rho_weather(f.cabin_altitude_set_m_msl) / rho0 * 101325.0f - dp) / 101325.0f) * rho_sl;
    float& h = f.max_allowable_altitude_ft;
    h = std::clamp(h + (cabin_rho_weather(h) - target) * relax_ft_per_density, 0.0f, relaxed_top_ft);
  } else {
    const float target =
        ((cabin_rho_weather(f.max_allowable_altitude_ft) / rho0 * 101325.0f + dp) / 101325.0f) * rho_sl;
    float& h = f.cabin_altitude_set_m_msl;
    h = std::clamp(h + (cabin_rho_weather(h) - target) * relax_ft_per_density, 0.0f, relaxed_top_ft);
  }
}

float cabin_rate_set_angle(float rate_fpm) { return (rate_fpm - rate_lo_fpm) * 0.12f - 135.0f; }

// Zero points left, at -90. The 0.6 power spreads out small rates: 1000 ft/min gives 170 *
// 0.25^0.6 = 74, so -16 degrees. Beyond about 3430 ft/min the needle sits on its stop at 65 or
// -245.
float cabin_vvi_angle(float rate_fpm)
{
  const float r = std::fabs(rate_fpm) / 4000.0f;
  const float a = rate_fpm == 0.0f ? 0.0f : std::copysign(170.0f * std::pow(r, 0.6f), rate_fpm);
  if (a < -155.0f) return -245.0f;
  if (a > 155.0f) return 65.0f;
  return a - 90.0f;
}

// At 10000 ft the exponent is 1.06 and the angle about 115 degrees. Below zero the power is taken
// of -k, since a negative base with a fractional exponent gives NaN.
float cabin_combo_actual_angle(float alt_ft)
{
  const float k = alt_ft / 1000.0f;
  const float e = 1.1f - 0.004f * k;
  if (k > 0.0f) return 10.0f * std::pow(k, e);
  if (k < 0.0f) return -10.0f * std::pow(-k, e);
  return 0.0f;
}

// Reaches its 330 degree stop at 10000 ft, although the selector goes on to 18000.
float cabin_combo_selected_angle(float alt_ft) { return std::clamp(alt_ft * 0.033f, 0.0f, 330.0f); }

void update_cabin_press()
{
  if (flt.empty()) return;
  flt_class& f = flt[0];
  switch (inst.ins_type) {
    case inst_press_cabin_alt_set:
      selector_knob(&f.cabin_altitude_set_m_msl, 50.0f, 500.0f, cabin_knob_top_ft);
      cabin_press_relax(true);
      selector_readouts(f);
      break;
    case inst_press_arcft_alt_set:
      selector_knob(&f.max_allowable_altitude_ft, 200.0f, 2000.0f, arcft_knob_top_ft);
      cabin_press_relax(false);
      selector_readouts(f);
      break;
    case inst_press_cabin_vvi_set: {
      const float turn = std_ins_knob_step(0.0f, 0.0f, rate_half, 0.0f, rate_held_fpm, cursor_down, cursor_up);
      f.cabin_vvi_set_m_msec = std::clamp(f.cabin_vvi_set_m_msec + turn, rate_lo_fpm, rate_hi_fpm);
      needle(cabin_rate_set_angle(f.cabin_vvi_set_m_msec), 0.0f, 1.0f);
      break;
    }
    case inst_press_cabin_alt:
      // One turn per 10000 ft for this needle and per 1000 ft for the next: 2500 ft puts them at
      // 90 and 900 degrees. The cover goes on last, over both.
      needle(f.cabin_altitude_actual_m_msl * 0.036f, 1.0f, 2.0f);
      needle(f.cabin_altitude_actual_m_msl * 0.36f, 0.0f, 2.0f);
      cover();
      break;
    case inst_press_cabin_vvi:
      needle(cabin_vvi_angle(f.cabin_vvi_actual_m_msec), 0.0f, 1.0f);
      cover();
      break;
    case inst_press_combo:
      needle(cabin_combo_actual_angle(f.cabin_altitude_actual_m_msl), 0.0f, 2.0f);
      needle(cabin_combo_selected_angle(f.cabin_altitude_set_m_msl), 1.0f, 2.0f);
      break;
    default: break;
  }
}
