/*
 * Works out instrument, gear, light and radio readouts at the moment of each call from the shared
 * simulator state, mostly that of aircraft 0, and keeps no result between calls. Small local
 * helpers hold the common rules, such as which frequencies are localizers or how a brightness is
 * limited, and the public getters feed them a fixed index or field. The panel instrument setters
 * at the end are the one place that writes. Receiver and panel record numbers are range checked
 * here; gear, wing, light and connection indices must arrive valid.
 */
#include "plugins/zvdatarefs_computed_parts.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <cmath>

#include "net/inet.h"
#include "plugins/zvdatarefs_computed.h"
#include "sky/sky_colors.h"
#include "systems/navi.h"
#include "systems/otto.h"
#include "windows/warn.h"

#include "fm/flt.h"
#include "veh/veh.h"
#include "veh/veh_panl.h"

int dr_gear_steers(int i)
{
  const veh_gear_class& g = veh[0].gear[static_cast<std::size_t>(i)];
  return g.steerdeg_lospeed > 0.0f || g.steerdeg_hispeed > 0.0f ? 1 : 0;
}

float dr_tire_rotation_speed(int i)
{
  return std::fabs(flt[0].gear[static_cast<std::size_t>(i)].tire_rotation_speed_rad_sec);
}

namespace {

// The localizer channels from 108.10 to 111.95 MHz, in units of 10 kHz.
bool ils_frequency(int f)
{
  if (f < 10810 || f > 11195) return false;
  // The remainder is the part after the decimal point: 11030 leaves 30 and is a localizer channel,
  // while 11020 leaves 20 and is not.
  switch (f % 100) {
    case 10: case 15: case 30: case 35: case 50: case 55: case 70: case 75: case 90: case 95: return true;
    default: return false;
  }
}

// The range check matters because an HSI source need not be a receiver. The 0 it then gives
// belongs to neither kind list below, so such a source shows nothing.
int received(int source) { return source >= 0 && source < navi_receivers ? navi.nav_type[source] : 0; }
// Kind 10 is in both this list and the horizontal one; kind 6 is only in this one.
bool carries_glideslope(int kind) { return kind == 6 || kind == 10; }
bool horizontal_kind(int kind) { return kind == 3 || kind == 4 || kind == 5 || kind == 10 || kind == 21; }
bool gps_source(int s) { return s == navi_gps1 || s == navi_gps2; }
bool radio_source(int s) { return s == navi_nav1 || s == navi_nav2; }

// For a radio the tuned frequency alone decides, whether or not anything is received; for the GPS
// the stored glide slope value is passed on unchanged.
int hsi_vertical(int side)
{
  const int s = navi.hsi_selector[side];
  if (gps_source(s)) return navi.gps_has_glideslope;
  if (radio_source(s)) return ils_frequency(navi.nav_freq[s]) ? 1 : 0;
  return 0;
}

// A flag needs a vertical display first. NAV 1 tuned to 11030 and receiving kind 0 gives 1; once
// it receives kind 10 the flag drops to 0.
int hsi_flag(int side)
{
  if (hsi_vertical(side) == 0) return 0;
  const int s = navi.hsi_selector[side];
  if (radio_source(s)) return carries_glideslope(received(s)) ? 0 : 1;
  if (gps_source(s)) return received(s) == navi_type_gps_course ? 0 : 1;
  return 0;
}

float clamp01(float v) { return v < 0.0f ? 0.0f : v > 1.0f ? 1.0f : v; }

constexpr float deg_to_rad = 0.017453294f;

// The leg length of gear i with its strut as deployed.
double leg(const veh_gear_class& g) { return g.leg_len - (1.0 - g.dep_rat) * g.strut_comp; }

}  // namespace

// With first 29, lit items 29 and 31 give 1 + 4 = 5. The run must lie inside the item array, and
// count must fit the bits of an int.
int dr_annunciator_mask(int first, int count)
{
  int v = 0;
  for (int e = 0; e < count; ++e)
    if (warn.items[first + e]) v |= 1 << e;
  return v;
}

// The runs from 19 to 60 adjoin: two inverter items, then eight each for fuel pressure, oil
// pressure, oil temperature, generator and chip detection. A changed start or length would pull a
// neighbour's items into the word.
int dr_oil_pressure_mask() { return dr_annunciator_mask(29, 8); }
int dr_oil_temperature_mask() { return dr_annunciator_mask(37, 8); }
int dr_generator_mask() { return dr_annunciator_mask(45, 8); }
int dr_chip_detect_mask() { return dr_annunciator_mask(53, 8); }
int dr_engine_fire_mask() { return dr_annunciator_mask(warn_engine_fire, 8); }
int dr_reverser_mask() { return dr_annunciator_mask(77, 8); }
int dr_afterburner_mask() { return dr_annunciator_mask(85, 8); }
int dr_inverter_mask() { return dr_annunciator_mask(19, 2); }
int dr_fuel_pressure_mask() { return dr_annunciator_mask(21, 8); }
int dr_igniter_mask() { return dr_annunciator_mask(69, 8); }

// The engaged mode is tested first, so an armed flag still set beside it does not lower the status
// to 1.
int dr_ap_altitude_hold_status() { return otto.altitude_mode == 6 ? 2 : otto.altitude_hold_armed != 0 ? 1 : 0; }
int dr_ap_nav_status() { return otto.heading_mode == 2 ? 2 : otto.hnav_armed != 0 ? 1 : 0; }
int dr_ap_vvi_status() { return otto.altitude_mode == 4 ? 2 : 0; }
int dr_ap_glideslope_status() { return otto.altitude_mode == 8 ? 2 : dr_ap_glideslope_armed(); }

int dr_nav1_display_vertical() { return ils_frequency(navi.nav_freq[0]) ? 1 : 0; }
int dr_nav2_display_vertical() { return ils_frequency(navi.nav_freq[1]) ? 1 : 0; }
// A frequency that is no localizer gives 0, not a flag, as there is no glide slope to miss.
int dr_nav1_flag_glideslope() { return ils_frequency(navi.nav_freq[0]) && !carries_glideslope(received(0)) ? 1 : 0; }
int dr_nav2_flag_glideslope() { return ils_frequency(navi.nav_freq[1]) && !carries_glideslope(received(1)) ? 1 : 0; }
int dr_nav2_display_horizontal() { return horizontal_kind(received(1)) ? 1 : 0; }
int dr_hsi_display_horizontal_pilot() { return horizontal_kind(received(navi.hsi_selector[0])) ? 1 : 0; }
int dr_hsi_display_horizontal_copilot() { return horizontal_kind(received(navi.hsi_selector[1])) ? 1 : 0; }
int dr_hsi_display_vertical_pilot() { return hsi_vertical(0); }
int dr_hsi_display_vertical_copilot() { return hsi_vertical(1); }
int dr_hsi_flag_glideslope_pilot() { return hsi_flag(0); }
int dr_hsi_flag_glideslope_copilot() { return hsi_flag(1); }

float dr_outside_air_temp_degf() { return static_cast<float>(flt[0].temperature_ambient_c * 1.8 + 32.0); }
float dr_outside_air_LE_temp_degf() { return static_cast<float>(flt[0].temperature_le_c * 1.8 + 32.0); }

float dr_sideslip_indication()
{
  // Beta 10 gives -30 and beta 40 gives -120, held to -90. The groundspeed factor then fades the
  // reading in: at 0.5 the -30 becomes -15, and at rest it is 0.
  const float slip = -3.0f * flt[0].beta;
  const float held = slip < -90.0f ? -90.0f : slip > 90.0f ? 90.0f : slip;
  return held * clamp01(flt[0].groundspeed);
}

float dr_yaw_string_airspeed()
{
  const flt_class& f = flt[0];
  const float a = f.speed_sound_ms;
  // The divisor is held to at least 1 so that a speed of sound of 0 gives 0 instead of a division
  // by zero; above 1 it cancels out.
  const float d = a > 1.0f ? a : 1.0f;
  const float v = a * (f.vz_air_on_acf / d) * 1.9438444f;
  const float T = f.temperature_ambient_c + 273.15f;
  const float p = std::pow(1.0f + v * v / 2009.0f / T, 3.5f);
  // Pascals become inches of mercury over the 29.92 of a standard sea-level day, so at that
  // pressure q equals p.
  const float q = (p - 1.0f) * f.pressure_pa * 0.00029528743f / 29.92f + 1.0f;
  // This exponent is the inverse of the 3.5 above. Without airflow p, q and r are all 1 and the
  // result is 0.
  const float r = std::pow(q, 0.2857143f);
  return std::sqrt((r - 1.0f) * 578893.375f) * 1.9438444f;
}

// These lights share one level, so the index is ignored here and in the next two getters.
float dr_nav_lights_brightness(int) { return clamp01(flt[0].nav_light); }
float dr_spot_lights_brightness(int) { return clamp01(flt[0].spot_light); }
float dr_taxi_lights_brightness(int) { return clamp01(flt[0].taxi_light); }
float dr_landing_lights_brightness(int i) { return clamp01(flt[0].landing_lights_brightness_ratio[i]); }
float dr_generic_lights_brightness(int i) { return clamp01(flt[0].generic_lights_brightness_ratio[i]); }

namespace {

// Component c (0 side, 1 normal, 2 drag) of part i's element forces.
float part_force(int i, int c)
{
  const flt_wing_class& w = flt[0].wing[static_cast<std::size_t>(i)];
  float sum = 0.0f;
  // Each innermost row holds the three components of one sub-element, and the sum runs over all
  // sub-elements of all elements.
  for (const auto& element : w.force_XYZ)
    for (const float* sub : element) sum += sub[c];
  return sum;
}

}  // namespace

float dr_part_nrml_force(int i) { return part_force(i, 1); }
float dr_part_axil_force(int i) { return part_force(i, 2); }

float dr_tire_x_no_deflection(int i)
{
  const veh_gear_class& g = veh[0].gear[static_cast<std::size_t>(i)];
  // The angles are in degrees; latN swings the leg sideways and lonN along z. With leg_len 2,
  // strut_comp 0.5 and dep_rat 0.5 the leg is 2 - 0.5 * 0.5 = 1.75, and with both angles 0 it
  // points straight down.
  return static_cast<float>(g.gear_x + leg(g) * std::sin(deg_to_rad * g.latN) * std::cos(deg_to_rad * g.lonN));
}

float dr_tire_y_no_deflection(int i)
{
  const veh_gear_class& g = veh[0].gear[static_cast<std::size_t>(i)];
  // The static deflection lowers the tire only in proportion to the deployment, so a retracted
  // gear gets none of it.
  return static_cast<float>(g.gear_y - leg(g) * std::cos(deg_to_rad * g.latN) * std::cos(deg_to_rad * g.lonN) -
                            static_cast<double>(g.dep_rat) * g.stat_def);
}

float dr_tire_z_no_deflection(int i)
{
  const veh_gear_class& g = veh[0].gear[static_cast<std::size_t>(i)];
  return static_cast<float>(g.gear_z + leg(g) * std::sin(-deg_to_rad * g.lonN));
}

int dr_external_visual_ip(int i)
{
  const int c = dr_external_visuals + i;
  if (!inet.in_use[static_cast<std::size_t>(c)]) return 0;
  in_addr a{};
  if (inet_pton(AF_INET, inet.snd_ip_str[c], &a) != 1) return -1;
  // The conversion puts the first octet in the top byte on any host. An octet of 128 or more there
  // makes the result negative, so test for -1 itself, not for the sign.
  return static_cast<int>(ntohl(a.s_addr));
}

namespace {

float brightness(float knob, bool automatic, int failure)
{
  const float c = knob < 0.0f ? 0.0f : knob > 1.0f ? 1.0f : knob;
  // The limit applies to the knob, not the quotient: knob 0.5 over attenuation 0.25 gives 2.
  const float v = automatic ? c / skyc.light_attenuation : c;
  // The negated comparison also turns a value that is no number, as from 0 over 0, into 0.
  if (!(v >= 0.01f)) return 0.0f;
  return flt[0].broken(1, failure, 0) ? 0.0f : v;
}

}  // namespace

float dr_hud_brightness_auto() { return brightness(navi.HUD_brightness_ratio, true, dr_fail_hud_lights); }
float dr_hud_brightness_manual() { return brightness(navi.HUD_brightness_ratio, false, dr_fail_hud_lights); }
float dr_panel_brightness_auto(int i) { return brightness(navi.panel_brightness_ratio[i], true, dr_fail_panel_lights); }
float dr_panel_brightness_manual(int i)
{
  return brightness(navi.panel_brightness_ratio[i], false, dr_fail_panel_lights);
}
float dr_instrument_brightness_auto(int i)
{
  return brightness(navi.instrument_brightness_ratio[i], true, dr_fail_instrument_lights);
}
float dr_instrument_brightness_manual(int i)
{
  return brightness(navi.instrument_brightness_ratio[i], false, dr_fail_instrument_lights);
}

namespace {

// The pointer leads into the design's vector and is good only until that vector is resized, so the
// callers look it up afresh and do not keep it.
veh_panl_class* panel_record(int i)
{
  std::vector<veh_panl_class>& p = veh[0].panl;
  return i >= 0 && static_cast<std::size_t>(i) < p.size() ? &p[static_cast<std::size_t>(i)] : nullptr;
}

}  // namespace

int dr_ins_type(int i) { return panel_record(i) ? panel_record(i)->ins_type : 0; }
void dr_set_ins_type(int i, int v)
{
  if (veh_panl_class* p = panel_record(i)) p->ins_type = v;
}
float dr_ins_size(int i) { return panel_record(i) ? panel_record(i)->ins_size : 0.0f; }
void dr_set_ins_size(int i, float v)
{
  if (veh_panl_class* p = panel_record(i)) p->ins_size = v;
}
float dr_ins_x(int i) { return panel_record(i) ? panel_record(i)->ins_x : 0.0f; }
void dr_set_ins_x(int i, float v)
{
  if (veh_panl_class* p = panel_record(i)) p->ins_x = v;
}
float dr_ins_y(int i) { return panel_record(i) ? panel_record(i)->ins_y : 0.0f; }
void dr_set_ins_y(int i, float v)
{
  if (veh_panl_class* p = panel_record(i)) p->ins_y = v;
}
