/*
 * Computes object animation and light values from the current time, sky, wind, aircraft and drawn
 * object whenever one is read. OBJ_register_datarefs publishes two tables of names and callbacks;
 * a light read then runs from its callback through array_callback into a compute function that
 * rewrites up to nine slots. Those slots are both input and output: a stored index, direction or
 * rate is replaced by brightness or colour, so each read needs the stored values afresh. Aircraft
 * lights also depend on l_flt, which obj_set_current_airplane must set before the read and
 * obj_reset_current_airplane clears; when it is null they use time-driven or full-brightness
 * defaults.
 */
#include "obj/obj_datarefs.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <string>

#include "atc/aitc.h"
#include "fm/flt.h"
#include "plugins/zvpm_function_items.h"
#include "render/ren_water.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "sky/sky_colors.h"
#include "systems/navi.h"
#include "systems/systems_failures.h"
#include "utl/stats.h"
#include "veh/veh.h"

flt_class* g_flt = nullptr;
veh_class* g_veh = nullptr;
flt_class* l_flt = nullptr;

// A slot outside flt changes nothing, so the previous aircraft stays current. The veh list is
// checked separately: if it is shorter than flt, g_veh becomes null while g_flt and l_flt are set.
void obj_set_current_airplane(int slot)
{
  if (slot < 0 || static_cast<size_t>(slot) >= flt.size()) return;
  g_flt = l_flt = &flt[static_cast<size_t>(slot)];
  g_veh = static_cast<size_t>(slot) < veh.size() ? &veh[static_cast<size_t>(slot)] : nullptr;
}

// Only l_flt goes null, which switches the lights to their no-aircraft behaviour. g_flt and g_veh
// fall back to slot 0 so that other readers still have an aircraft, or to null when the list is
// empty.
void obj_reset_current_airplane()
{
  l_flt = nullptr;
  g_flt = flt.empty() ? nullptr : &flt[0];
  g_veh = veh.empty() ? nullptr : &veh[0];
}

namespace {

// Colour multipliers for the rotating beacon, read through value on every call, so a changed
// setting shows at the next read.
UTL_stat beacon_rotate_spill("lights/beacon_rotate_spill", stat_control, 0.1f);
UTL_stat beacon_rotate_billboard("lights/beacon_rotate_billboard", stat_control, 1.0f);
UTL_stat beacon_strobe_spill("lights/beacon_strobe_spill", stat_control, 0.2f);
UTL_stat beacon_strobe_billboard("lights/beacon_strobe_billboard", stat_control, 1.0f);

constexpr float deg_to_rad = 0.017453292f;
constexpr float rad_to_deg = 57.2957763671875f;
constexpr float two_pi = 6.2831853f;
constexpr int fail_vasi_papi = 0, fail_runway_lights = 1;
constexpr int strobe_ticks_per_second = 15;

// Uses floor rather than truncation, so the result stays a forward-running phase for negative
// input too: -0.25 gives 0.75.
float frac(float v) { return v - std::floor(v); }
long round_half_away(double v) { return std::lround(v); }

// A failure of the user's aircraft, active or without power.
bool user_broken(int failure) { return !flt.empty() && flt[0].broken(1, failure, 0) != 0; }

// The view direction from the light to the viewer, in the object's axes.
struct view_dir {
  float x, y, z;
  view_dir()
  {
    x = plg.viewer_pos[0] - plg.light_pos[0];
    y = plg.viewer_pos[1] - plg.light_pos[1];
    z = plg.viewer_pos[2] - plg.light_pos[2];
    const float len = std::sqrt(x * x + y * y + z * z);
    // With the viewer exactly at the light the vector stays zero, which avoids a division by zero
    // and makes every dot product 0.
    if (len > 0.0f) x /= len, y /= len, z /= len;
  }
  float dot(const float* d) const { return x * d[0] + y * d[1] + z * d[2]; }
};

// V.D + 1 - |D|: a shorter D widens the cone; length 0 is seen from everywhere.
float direction_factor(const float* d)
{
  // With D = (0, 0, 0.5) the factor is 1 from straight ahead, 0.5 from the side and 0 from behind.
  // With length 2 it already reaches 0 at 60 degrees off axis: 2 * 0.5 + 1 - 2. Callers must run
  // this before white(), which overwrites the direction in slots 0 to 2.
  const view_dir v;
  const float len = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
  return std::clamp(v.dot(d) + 1.0f - len, 0.0f, 1.0f);
}

// Turns a stored float slot into an array index from 0 to top. The comparisons come before the
// cast because converting an out-of-range float to int is undefined; the negated test also sends
// NaN to 0. With top 3, 2.7 gives 2, 9 gives 3 and -4 gives 0.
int light_index(float slot, int top)
{
  const float t = std::trunc(slot);
  if (!(t >= 0.0f)) return 0;
  return t >= static_cast<float>(top) ? top : static_cast<int>(t);
}

// Serves as a phase offset, so that objects at different places do not blink in step. Objects
// whose coordinates have the same sum do.
float object_sum() { return plg.draw_object_x + plg.draw_object_y + plg.draw_object_z; }

// Swings between 0 and 1 at 4 radians a second, a period of about 1.57 seconds. The index i moves
// the phase, so the beacons of one object differ.
float beacon_wave(int i)
{
  const float at = std::fabs(object_sum() + static_cast<float>(i));
  return 0.5f + 0.5f * std::sin(4.0f * (1.5f * at + xtim.total_running_time));
}

// Time is counted in fifteenths of a second and one tick in fifteen is lit, giving one short flash
// a second. The object's position and i shift which tick that is.
bool strobe_tick(int i)
{
  const long n = round_half_away(std::fabs(object_sum() + static_cast<float>(i)) +
                                 static_cast<double>(strobe_ticks_per_second) * xtim.zulu_time_sec);
  return n % strobe_ticks_per_second == 0;
}

// Slot 0 is in turns per second, slots 1 and 2 are offsets in turns. At 10 seconds with slots
// 0.75, 0.25 and 0 the angle is 360 * (0.5 + 0.25) = 270 degrees. It may pass 360, which is
// harmless to the sine and cosine it feeds.
float beacon_angle(const float* s) { return 360.0f * (frac(xtim.zulu_time_sec * s[0]) + s[1] + s[2]); }

void white(float* s) { s[0] = s[1] = s[2] = 1.0f; }
// Darkens through slot 3 alone; colour, size and the other slots keep what they held.
void off(float* s) { s[3] = 0.0f; }

// Returning true guarantees that l_flt is not null, which strobe_beacon_level relies on.
bool beacon_is_strobe() { return l_flt && l_flt->veh_link && l_flt->veh_link->acf_beacon_is_strobe != 0; }

// Slots 0 to 8 of every light array read: a null array asks the size; a
// read from offset 0 of 9 or more values works in place; any other read
// works on a scratch copy and hands back the part it covers.
template <void (*compute)(float*)>
int array_callback(void*, float* values, int offset, int count)
{
  constexpr int n = obj_light_array_values;
  if (!values) return n;
  if (offset == 0 && count >= n) {
    compute(values);
    return count;
  }
  // Slots the caller does not cover are computed from zeros, not from the light's stored values. A
  // read with offset 3 and count 2 puts its values into slots 3 and 4, computes all nine, copies
  // those two back and returns min(2, 6) = 2.
  float scratch[n] = {};
  for (int j = 0; j < count; ++j)
    if (offset + j >= 0 && offset + j < n) scratch[offset + j] = values[j];
  compute(scratch);
  if (count < 0) return 0;
  for (int j = 0; j < count; ++j)
    if (offset + j >= 0 && offset + j < n) values[j] = scratch[offset + j];
  return std::min(count, n - offset);
}

// ---- aircraft lights ----

bool nav_lit() { return !l_flt || l_flt->nav_light != 0.0f; }

void airplane_nav(float* s)
{
  if (!nav_lit()) return off(s);
  white(s);
  s[3] = 1.0f;
}
void airplane_nav_dir(float* s)
{
  if (!nav_lit()) return off(s);
  // The direction has to be consumed before white() replaces slots 0 to 2 with the colour.
  s[3] = direction_factor(s);
  white(s);
}
void airplane_nav_spill(float* s)
{
  if (!nav_lit()) return off(s);
  s[3] = 1.0f;
}

// The brightness of beacon i, or false when the aircraft's beacon is off.
bool beacon_level(const float* s, float& b)
{
  // Slot 3 arrives as the beacon index and leaves as brightness, so the index must be taken before
  // any caller writes it.
  const int i = light_index(s[3], 3);
  if (!l_flt) {
    b = beacon_wave(i);
    return true;
  }
  b = l_flt->beacon_brightness_ratio[i];
  return l_flt->beacon_after != 0;
}

void airplane_beacon(float* s)
{
  float b;
  if (!beacon_level(s, b)) return off(s);
  s[3] = b;
  white(s);
}
void airplane_beacon_dir(float* s)
{
  float b;
  if (!beacon_level(s, b)) return off(s);
  s[3] = direction_factor(s) * b;
  white(s);
}
void airplane_beacon_spill(float* s)
{
  float b;
  if (!beacon_level(s, b)) return off(s);
  s[3] = b;
}

// Of the lights that make up one beacon, only those with a zero offset in slot 1 flash; the others
// go dark. Call it only after beacon_is_strobe() has returned true, because l_flt is dereferenced
// unchecked, and before slot 1 is overwritten.
float strobe_beacon_level(const float* s) { return s[1] == 0.0f ? l_flt->beacon_brightness_ratio[0] : 0.0f; }

void airplane_beacon_rotate(float* s)
{
  if (beacon_is_strobe()) {
    s[3] = strobe_beacon_level(s);
    s[0] = s[1] = s[2] = beacon_strobe_billboard.value;
    return;
  }
  if (l_flt && l_flt->beacon_after == 0) return off(s);
  const view_dir v;
  // The heading's sign convention matches the beam in airplane_beacon_rotate_spill: given the same
  // slots 0 to 2, the billboard peaks for a viewer standing where the spill points.
  const float h = std::atan2(-v.z, v.x) * rad_to_deg;
  const float c = std::cos((h + beacon_angle(s)) * deg_to_rad);
  // Slot 3 sets how narrow the flash is: the factor is 1 at the beam's centre and reaches 0 where
  // the cosine is (s3 - 1) / s3. A stored 10 goes dark at cosine 0.9, about 26 degrees off.
  const float f = std::clamp(s[3] * c - (s[3] - 1.0f), 0.0f, 1.0f);
  // Fades the beam for a viewer above or below it, down to 0 straight overhead. The clamp keeps a
  // rounding excess in v.y from putting a negative number under the root.
  const float e = std::sqrt(std::clamp(1.0f - v.y * v.y, 0.0f, 1.0f));
  s[3] = e * f;
  s[0] = s[1] = s[2] = beacon_rotate_billboard.value;
}

void airplane_beacon_rotate_spill(float* s)
{
  if (beacon_is_strobe()) {
    const float strobe = beacon_strobe_spill.value;
    s[3] = strobe_beacon_level(s);
    s[0] = strobe, s[1] = 0.07f * strobe, s[2] = 0.0f;
    s[5] = 1.0f;
    return;
  }
  if (l_flt && l_flt->beacon_after == 0) return off(s);
  // The angle comes from slots 0 to 2, so it must be worked out before the colour is written over
  // them below.
  const float theta = beacon_angle(s) * deg_to_rad;
  // The beam sweeps in the object's horizontal plane, as a unit vector in slots 6 to 8.
  s[6] = std::cos(theta), s[7] = 0.0f, s[8] = std::sin(theta);
  const float r = beacon_rotate_spill.value;
  s[0] = r, s[1] = 0.07f * r, s[2] = 0.0f, s[3] = 1.0f;
}

// With an aircraft, a nonzero ratio counts as lit and its size is not passed on; without one, the
// clock-driven tick decides.
bool strobe_lit(const float* s)
{
  const int i = light_index(s[3], 3);
  return l_flt ? l_flt->strobe_brightness_ratio[i] != 0 : strobe_tick(i);
}

void airplane_strobe(float* s)
{
  if (!strobe_lit(s)) return off(s);
  white(s);
  s[3] = 1.0f;
}
void airplane_strobe_dir(float* s)
{
  if (!strobe_lit(s)) return off(s);
  s[3] = direction_factor(s);
  white(s);
}
void airplane_strobe_spill(float* s)
{
  if (!strobe_lit(s)) return off(s);
  s[3] = 1.0f;
}

// The brightness of a lamp of the current aircraft; 1 with none.
using lamp_f = float (*)(const float* s);
float spot_level(const float*) { return l_flt ? l_flt->spot_light : 1.0f; }
float taxi_level(const float*) { return l_flt ? l_flt->taxi_light : 1.0f; }
// Slot 3 holds the lamp's index, limited to 0 to 15, so the level must be read before the
// brightness is stored in that slot.
float landing_level(const float* s)
{
  return l_flt ? l_flt->landing_lights_brightness_ratio[light_index(s[3], 15)] : 1.0f;
}
float generic_level(const float* s)
{
  return l_flt ? l_flt->generic_lights_brightness_ratio[light_index(s[3], 15)] : 1.0f;
}

// Billboard for a steady lamp. The level is fetched first because it may need the index in slot 3,
// then the direction is used, and only then is the colour written. The negated comparison also
// turns a NaN level off.
template <lamp_f level>
void lamp(float* s)
{
  const float b = level(s);
  if (!(b > 0.0f)) return off(s);
  s[3] = direction_factor(s) * b;
  white(s);
}
// Here the viewing direction scales slot 4 and leaves the brightness in slot 3 at the lamp's own
// level. Since slot 4 is multiplied in place, feeding a result back in would shrink it again.
template <lamp_f level>
void lamp_flash(float* s)
{
  const float b = level(s);
  if (!(b > 0.0f)) return off(s);
  s[4] *= direction_factor(s);
  s[3] = b;
  white(s);
}
// Colour and direction slots pass through as stored; only slot 3 is replaced by the lamp's level.
template <lamp_f level>
void lamp_spill(float* s)
{
  const float b = level(s);
  if (!(b > 0.0f)) return off(s);
  s[3] = b;
}
// The spot light's spill keeps its own alpha, scaled.
void airplane_spot_spill(float* s)
{
  const float b = spot_level(s);
  if (!(b > 0.0f)) return off(s);
  s[3] *= b;
}

// Reads navi rather than l_flt, so the level does not follow the aircraft being drawn. Ratios are
// limited to 0 to 1, and values below 0.01 or a failed floodlight give exactly 0.
void airplane_panel_spill(float* s)
{
  const float v = std::clamp(navi.panel_brightness_ratio[light_index(s[3], 3)], 0.0f, 1.0f);
  s[3] = v < 0.01f || user_broken(sys_fail_lites_floodlight) ? 0.0f : v;
}
void airplane_inst_spill(float* s)
{
  const float v = std::clamp(navi.instrument_brightness_ratio[light_index(s[3], 15)], 0.0f, 1.0f);
  s[3] = v < 0.01f || user_broken(sys_fail_lites_instruments) ? 0.0f : v;
}

// ---- airport and scenery lights ----

bool night() { return static_cast<int>(skyc.lights_on) != 0; }
bool airport_gate() { return skyc.airport_lights_on != 0 && !user_broken(fail_runway_lights); }
// Slot 0 is a gain and slot 1 an offset on the viewer's z direction. With 2 and -1 the light is
// full straight ahead, half at z = 0.75 and dark from z = 0.5 down.
float axial(const float* s) { return std::clamp(view_dir().z * s[0] + s[1], 0.0f, 1.0f); }
// One number per drawn object whose meaning depends on the reader: a time offset in seconds for
// strobe and wigwag, a packed code for rabbit, and the glide angle in degrees for vasi3 and
// vasipapi.
float instance_param() { return plg.draw_object_phase; }

void normal(float* s)
{
  if (!night()) off(s);
}
void carrier_waveoff(float* s) { s[3] = aitc.wave_off != 0 ? 1.0f : 0.0f; }

void airport_beacon(float* s)
{
  if (!airport_gate()) return off(s);
  // Slot 3 arrives as an offset added to the directional product and leaves as the brightness. The
  // sum is taken before white() erases the direction.
  s[3] = std::clamp(view_dir().dot(s) + s[3], 0.0f, 1.0f);
  white(s);
}
void airport_beacon_flash(float* s)
{
  if (!airport_gate()) return off(s);
  s[4] *= std::clamp(view_dir().dot(s) + s[3], 0.0f, 1.0f);
  s[3] = 1.0f;
  white(s);
}

void strobe(float* s)
{
  if (!airport_gate()) return off(s);
  // Slot 2 is flashes per second and slot 3 a delay in seconds. The light shows during the first
  // tenth of each cycle: at 2 flashes a second, that is 0.05 of every 0.5 seconds.
  const float f = frac((xtim.zulu_time_sec + instance_param() + s[3]) * s[2]);
  if (!(f <= 0.1f)) return off(s);
  s[3] = axial(s);
  white(s);
}

// A period of zero or less has no wave: the light stays dark.
void wigwag(float* s)
{
  if (user_broken(fail_runway_lights) || !(s[2] > 0.0f)) return off(s);
  // Slot 2 is the period in seconds here, not a rate as in strobe, and slot 3 shifts the phase in
  // seconds. This light ignores the airport lights switch and depends only on the failure.
  s[3] = axial(s) * std::sin(two_pi * (xtim.zulu_time_sec + instance_param() + s[3]) / s[2]);
  white(s);
}

void rabbit(float* s)
{
  if (!airport_gate()) return off(s);
  // The limit keeps the conversion to int within range.
  const float p = std::clamp(instance_param(), -2.0e9f, 2.0e9f);
  const int code = static_cast<int>(p);
  // The parameter packs the number of lights in the hundreds and this light's position in the
  // rest. For 2107 there are 21 lights and this is position 7, lit while the cycle fraction lies
  // between 7/21 and 8/21, about 0.333 to 0.381. Slot 2 gives the cycles per second.
  const int count = code / 100, k = code - 100 * count;
  const float f = frac(xtim.zulu_time_sec * s[2]);
  // A code with no count would divide by zero, so both limits stay at 0.5 and the light shows only
  // at that exact instant.
  float lo = 0.5f, hi = 0.5f;
  if (count != 0) {
    lo = std::clamp(static_cast<float>(k) / static_cast<float>(count), 0.0f, 1.0f);
    hi = std::clamp(static_cast<float>(k + 1) / static_cast<float>(count), 0.0f, 1.0f);
  }
  if (!(lo <= f && f <= hi)) return off(s);
  s[3] = axial(s);
  white(s);
}

// The sine of the viewer's elevation in the light's y-z plane.
float view_elevation_sine(const view_dir& v)
{
  const float l = std::sqrt(v.y * v.y + v.z * v.z);
  return l > 0.0f ? v.y / l : 0.0f;
}

void step_cell(float* s, float by)
{
  const float w = (s[7] - s[5]) * by;
  s[5] += w, s[7] += w;
}

// Brightness follows how closely the viewer lies along the glide path raised by g, with slot 0 as
// gain and slot 1 as offset. Call it last: it overwrites slots 0 to 3, whose margins vasi3 still
// needs.
void glide_path_brightness(float* s, const view_dir& v, float g)
{
  s[3] = std::clamp((std::sin(g) * v.y + std::cos(g) * v.z) * s[0] + s[1], 0.0f, 1.0f);
  white(s);
}

void vasi3(float* s)
{
  if (user_broken(fail_vasi_papi)) return off(s);
  const view_dir v;
  const float g = instance_param() * deg_to_rad, se = view_elevation_sine(v);
  // Slots 3 and 2 are the margins in degrees below and above the glide angle. With an angle of 3
  // and both margins 0.5, a viewer under 2.5 degrees gets the previous cell, one over 3.5 the
  // next, and one between them the stored cell. Sines can be compared directly because sine rises
  // steadily from -90 to 90 degrees.
  if (std::sin(g - s[3] * deg_to_rad) > se)
    step_cell(s, -1.0f);
  else if (std::sin(g + s[2] * deg_to_rad) < se)
    step_cell(s, 1.0f);
  glide_path_brightness(s, v, g);
}

void vasipapi(float* s)
{
  if (user_broken(fail_vasi_papi)) return off(s);
  const view_dir v;
  const float g = instance_param() * deg_to_rad;
  // A two-way choice: below the glide angle the next cell is shown, at or above it the stored one.
  if (view_elevation_sine(v) < std::sin(g)) step_cell(s, 1.0f);
  glide_path_brightness(s, v, g);
}

// Ramps from 0 at a to 1 at b. Equal ends would divide by zero, so they give 0.5 whatever x is.
float rising(float x, float a, float b) { return a == b ? 0.5f : std::clamp((x - a) / (b - a), 0.0f, 1.0f); }
float falling(float x, float a, float b) { return a == b ? 0.5f : 1.0f - std::clamp((x - a) / (b - a), 0.0f, 1.0f); }

// Shows a light inside a window of heading (slots 0 and 1) and elevation (slots 2 and 3), in
// degrees, with soft edges outside it. Headings 10 to 20 give a margin of 2, so the light is full
// from 10 to 20 and gone at 8 and 22. The template argument sets the elevation margin as a
// percentage of the window's height.
template <int elevation_margin_percent>
void fresnel(float* s)
{
  const view_dir v;
  float h = std::atan2(v.x, -v.z) * rad_to_deg;
  // Brings the heading into 0 to 360, with 0 towards negative z and growing towards positive x, to
  // be compared with the stored limits.
  h = std::fmod(h, 360.0f);
  if (h < 0.0f) h += 360.0f;
  const float e = std::asin(std::clamp(v.y, -1.0f, 1.0f)) * rad_to_deg;
  const float mh = 0.2f * (s[1] - s[0]);
  const float me = static_cast<float>(elevation_margin_percent) * 0.01f * (s[3] - s[2]);
  // Slot 3 is the upper elevation limit on the right-hand side and becomes the brightness only
  // once the whole product is known.
  s[3] = rising(h, s[0] - mh, s[0]) * falling(h, s[1], s[1] + mh) * rising(e, s[2] - me, s[2]) *
         falling(e, s[3], s[3] + me);
  white(s);
}

void traffic_light(float* s)
{
  const double t = static_cast<double>(xtim.zulu_time_sec) + plg.draw_object_x;
  // A ten-second cycle: four seconds green, two yellow, four red, shifted by the object's x. At
  // 100 seconds with x = 25.5 the sum is 125.5, k is 5 and the light is yellow. Brightness in slot
  // 3 stays as stored.
  const long k = static_cast<long>(std::clamp(t, -2.0e9, 2.0e9)) % 10;
  const float green[3] = {0, 1, 0}, yellow[3] = {1, 1, 0}, red[3] = {1, 0, 0};
  const float* c = k <= 3 ? green : k <= 5 ? yellow : red;
  std::copy(c, c + 3, s);
}

// Lit for a tenth of a second once a second, shifted per object by z.
bool flash_tick()
{
  return round_half_away(10.0 * xtim.zulu_time_sec + plg.draw_object_z) % 10 == 0;
}
void strobe_v7(float* s)
{
  white(s);
  if (!flash_tick()) s[3] = 0.0f;
  if (!night()) off(s);
}
void flasher(float* s)
{
  if (!flash_tick()) s[3] = 0.0f;
  if (!night()) off(s);
}
// Red only, swinging between 0 and 1 about every 1.57 seconds; x sets the phase.
void pulse(float* s)
{
  s[0] = 0.5f + 0.5f * std::sin(4.0f * (plg.draw_object_x + xtim.total_running_time));
  s[1] = s[2] = 0.0f;
  if (!night()) off(s);
}

}  // namespace

// The forty light arrays, each the access rule around its computation.
int obj_anim_light_airplane_nav(void* r, float* v, int o, int n)
{
  return array_callback<airplane_nav>(r, v, o, n);
}
int obj_anim_light_airplane_nav_dir(void* r, float* v, int o, int n)
{
  return array_callback<airplane_nav_dir>(r, v, o, n);
}
int obj_anim_light_airplane_nav_spill(void* r, float* v, int o, int n)
{
  return array_callback<airplane_nav_spill>(r, v, o, n);
}
int obj_anim_light_airplane_beacon(void* r, float* v, int o, int n)
{
  return array_callback<airplane_beacon>(r, v, o, n);
}
int obj_anim_light_airplane_beacon_dir(void* r, float* v, int o, int n)
{
  return array_callback<airplane_beacon_dir>(r, v, o, n);
}
int obj_anim_light_airplane_beacon_spill(void* r, float* v, int o, int n)
{
  return array_callback<airplane_beacon_spill>(r, v, o, n);
}
int obj_anim_light_airplane_beacon_rotate(void* r, float* v, int o, int n)
{
  return array_callback<airplane_beacon_rotate>(r, v, o, n);
}
int obj_anim_light_airplane_beacon_rotate_spill(void* r, float* v, int o, int n)
{
  return array_callback<airplane_beacon_rotate_spill>(r, v, o, n);
}
int obj_anim_light_airplane_strobe(void* r, float* v, int o, int n)
{
  return array_callback<airplane_strobe>(r, v, o, n);
}
int obj_anim_light_airplane_strobe_dir(void* r, float* v, int o, int n)
{
  return array_callback<airplane_strobe_dir>(r, v, o, n);
}
int obj_anim_light_airplane_strobe_spill(void* r, float* v, int o, int n)
{
  return array_callback<airplane_strobe_spill>(r, v, o, n);
}
int obj_anim_light_airplane_spot(void* r, float* v, int o, int n)
{
  return array_callback<lamp<spot_level>>(r, v, o, n);
}
int obj_anim_light_airplane_spot_flash(void* r, float* v, int o, int n)
{
  return array_callback<lamp_flash<spot_level>>(r, v, o, n);
}
int obj_anim_light_airplane_spot_spill(void* r, float* v, int o, int n)
{
  // Uses its own function rather than lamp_spill, which would replace the stored alpha in slot 3
  // with the lamp's level.
  return array_callback<airplane_spot_spill>(r, v, o, n);
}
int obj_anim_light_airplane_taxi(void* r, float* v, int o, int n)
{
  return array_callback<lamp<taxi_level>>(r, v, o, n);
}
int obj_anim_light_airplane_taxi_flash(void* r, float* v, int o, int n)
{
  return array_callback<lamp_flash<taxi_level>>(r, v, o, n);
}
int obj_anim_light_airplane_taxi_spill(void* r, float* v, int o, int n)
{
  return array_callback<lamp_spill<taxi_level>>(r, v, o, n);
}
int obj_anim_light_airplane_landing(void* r, float* v, int o, int n)
{
  return array_callback<lamp<landing_level>>(r, v, o, n);
}
int obj_anim_light_airplane_landing_flash(void* r, float* v, int o, int n)
{
  return array_callback<lamp_flash<landing_level>>(r, v, o, n);
}
int obj_anim_light_airplane_landing_spill(void* r, float* v, int o, int n)
{
  return array_callback<lamp_spill<landing_level>>(r, v, o, n);
}
int obj_anim_light_airplane_generic(void* r, float* v, int o, int n)
{
  return array_callback<lamp<generic_level>>(r, v, o, n);
}
int obj_anim_light_airplane_generic_flash(void* r, float* v, int o, int n)
{
  return array_callback<lamp_flash<generic_level>>(r, v, o, n);
}
int obj_anim_light_airplane_generic_spill(void* r, float* v, int o, int n)
{
  return array_callback<lamp_spill<generic_level>>(r, v, o, n);
}
int obj_anim_light_airplane_panel_spill(void* r, float* v, int o, int n)
{
  return array_callback<airplane_panel_spill>(r, v, o, n);
}
int obj_anim_light_airplane_inst_spill(void* r, float* v, int o, int n)
{
  return array_callback<airplane_inst_spill>(r, v, o, n);
}
int obj_anim_light_normal(void* r, float* v, int o, int n)
{
  return array_callback<normal>(r, v, o, n);
}
int obj_anim_light_carrier_waveoff(void* r, float* v, int o, int n)
{
  return array_callback<carrier_waveoff>(r, v, o, n);
}
int obj_anim_light_beacon(void* r, float* v, int o, int n)
{
  return array_callback<airport_beacon>(r, v, o, n);
}
int obj_anim_light_beacon_flash(void* r, float* v, int o, int n)
{
  return array_callback<airport_beacon_flash>(r, v, o, n);
}
int obj_anim_light_strobe(void* r, float* v, int o, int n)
{
  return array_callback<strobe>(r, v, o, n);
}
int obj_anim_light_wigwag(void* r, float* v, int o, int n)
{
  return array_callback<wigwag>(r, v, o, n);
}
int obj_anim_light_rabbit(void* r, float* v, int o, int n)
{
  return array_callback<rabbit>(r, v, o, n);
}
int obj_anim_light_vasi3(void* r, float* v, int o, int n)
{
  return array_callback<vasi3>(r, v, o, n);
}
int obj_anim_light_vasipapi(void* r, float* v, int o, int n)
{
  return array_callback<vasipapi>(r, v, o, n);
}
int obj_anim_light_fresnel_horizontal(void* r, float* v, int o, int n)
{
  // Elevation edges fade over 5 percent of the window's height here and over 20 percent in the
  // vertical variant; the heading margin is the same in both.
  return array_callback<fresnel<5>>(r, v, o, n);
}
int obj_anim_light_fresnel_vertical(void* r, float* v, int o, int n)
{
  return array_callback<fresnel<20>>(r, v, o, n);
}
int obj_anim_light_traffic_light(void* r, float* v, int o, int n)
{
  return array_callback<traffic_light>(r, v, o, n);
}
int obj_anim_light_strobe_v7(void* r, float* v, int o, int n)
{
  return array_callback<strobe_v7>(r, v, o, n);
}
int obj_anim_light_flasher(void* r, float* v, int o, int n)
{
  return array_callback<flasher>(r, v, o, n);
}
int obj_anim_light_pulse(void* r, float* v, int o, int n)
{
  return array_callback<pulse>(r, v, o, n);
}

namespace {

struct light_row {
  const char* name;
  obj_light_array_f callback;
};

// Serves both registration and obj_light_callback, so a light added here is published and found by
// name alike. The count asserted below must change with it.
const light_row light_rows[] = {
    {"airplane_navigation_light", obj_anim_light_airplane_nav},
    {"airplane_navigation_light_dir", obj_anim_light_airplane_nav_dir},
    {"airplane_navigation_light_spill", obj_anim_light_airplane_nav_spill},
    {"airplane_beacon_light", obj_anim_light_airplane_beacon},
    {"airplane_beacon_light_dir", obj_anim_light_airplane_beacon_dir},
    {"airplane_beacon_light_spill", obj_anim_light_airplane_beacon_spill},
    {"airplane_beacon_light_rotate", obj_anim_light_airplane_beacon_rotate},
    {"airplane_beacon_light_rotate_spill", obj_anim_light_airplane_beacon_rotate_spill},
    {"airplane_strobe_light", obj_anim_light_airplane_strobe},
    {"airplane_strobe_light_dir", obj_anim_light_airplane_strobe_dir},
    {"airplane_strobe_light_spill", obj_anim_light_airplane_strobe_spill},
    {"airplane_spot_light", obj_anim_light_airplane_spot},
    {"airplane_spot_light_flash", obj_anim_light_airplane_spot_flash},
    {"airplane_spot_light_spill", obj_anim_light_airplane_spot_spill},
    {"airplane_taxi_light", obj_anim_light_airplane_taxi},
    {"airplane_taxi_light_flash", obj_anim_light_airplane_taxi_flash},
    {"airplane_taxi_light_spill", obj_anim_light_airplane_taxi_spill},
    {"airplane_landing_light", obj_anim_light_airplane_landing},
    {"airplane_landing_light_flash", obj_anim_light_airplane_landing_flash},
    {"airplane_landing_light_spill", obj_anim_light_airplane_landing_spill},
    {"airplane_generic_light", obj_anim_light_airplane_generic},
    {"airplane_generic_light_flash", obj_anim_light_airplane_generic_flash},
    {"airplane_generic_light_spill", obj_anim_light_airplane_generic_spill},
    {"airplane_panel_spill", obj_anim_light_airplane_panel_spill},
    {"airplane_inst_spill", obj_anim_light_airplane_inst_spill},
    {"normal", obj_anim_light_normal},
    {"carrier_waveoff", obj_anim_light_carrier_waveoff},
    {"airport_beacon", obj_anim_light_beacon},
    {"airport_beacon_flash", obj_anim_light_beacon_flash},
    {"strobe", obj_anim_light_strobe},
    {"wigwag", obj_anim_light_wigwag},
    {"rabbit", obj_anim_light_rabbit},
    {"vasi3", obj_anim_light_vasi3},
    {"vasi_papi", obj_anim_light_vasipapi},
    {"fresnel_horizontal", obj_anim_light_fresnel_horizontal},
    {"fresnel_vertical", obj_anim_light_fresnel_vertical},
    {"traffic_light", obj_anim_light_traffic_light},
    {"strobe_v7", obj_anim_light_strobe_v7},
    {"flasher", obj_anim_light_flasher},
    {"pulse", obj_anim_light_pulse},
};
static_assert(std::size(light_rows) == 40);

struct anim_row {
  const char* name;
  zvpm_get_float_f callback;
};

const anim_row anim_rows[] = {
    {"airport_beacon_rotation", obj_anim_beacon_rotation},
    {"windsock_psi", obj_anim_windsock_psi},
    {"windsock_the", obj_anim_windsock_the},
    {"windsock_phi", obj_anim_windsock_phi},
    {"crane_psi", obj_anim_crane_psi},
    {"buoy_height", obj_anim_buoy_height},
    {"ping_pong_2", obj_anim_ping_pong_2},
    {"sin_wave_2", obj_anim_sin_wave_2},
    {"obj_wigwag_brightness", obj_wigwag_brightness},
};

constexpr const char* anim_prefix = "sim/graphics/animation/";
constexpr const char* light_prefix = "sim/graphics/animation/lights/";

// ---- animation values ----

void wind_at_user(float& wx, float& wz)
{
  wx = wz = 0.0f;
  if (flt.empty()) return;
  wx = flt[0].wind.wind_now_x_msc;
  wz = flt[0].wind.wind_now_z_msc;
}

float wind_speed()
{
  float wx, wz;
  wind_at_user(wx, wz);
  return std::sqrt(wx * wx + wz * wz);
}

// Sway in degrees grows with the wind and levels off at 399.6, which is 0.4 * 999, so there is no
// jump at the limit.
float sock_amplitude(float speed) { return speed <= 999.0f ? 0.4f * speed : 399.6f; }

float object_phase_time() { return std::fabs(xtim.zulu_time_sec + object_sum()); }

}  // namespace

float obj_anim_beacon_rotation(void*)
{
  // The parameter's remainder by 3 varies the speed between beacons: 0, 1 and 2 give 12, 13 and 14
  // turns a minute. Multiplying by 6 converts that to degrees a second, so a parameter of 4 at 10
  // seconds gives 13 * 10 * 6 = 780, returned as 60.
  const int r = 12 + static_cast<int>(std::clamp(instance_param(), -2.0e9f, 2.0e9f)) % 3;
  const double turns = static_cast<double>(r) * xtim.zulu_time_sec * 6.0;
  const long a = static_cast<long>(std::clamp(turns, -9.0e18, 9.0e18));
  return static_cast<float>(a % 360);
}

float obj_anim_windsock_psi(void*)
{
  float wx, wz;
  wind_at_user(wx, wz);
  float h = std::atan2(-wx, wz) * rad_to_deg;
  while (h < 0.0f) h += 360.0f;
  while (h > 360.0f) h -= 360.0f;
  // The sway is added after the heading is wrapped, so the result can lie slightly outside 0 to
  // 360. With wx = -5 and wz = 0 it swings between 88 and 92 degrees.
  return h + sock_amplitude(wind_speed()) * static_cast<float>(std::sin(2.0 * xtim.zulu_time_sec));
}

float obj_anim_windsock_the(void*)
{
  const float s = wind_speed();
  // Nine degrees for each unit of wind speed, reaching the -90 limit at 10. A speed of 5 gives
  // -45, plus a sway of up to 2 either way.
  const float p = s > 999.0f ? -90.0f : std::clamp(-9.0f * s, -90.0f, 0.0f);
  return p + sock_amplitude(s) * std::sin(3.0f * xtim.zulu_time_sec);
}

float obj_anim_windsock_phi(void*) { return sock_amplitude(wind_speed()) * std::sin(4.0f * xtim.zulu_time_sec); }

float obj_anim_crane_psi(void*)
{
  // A 100-second cycle. The ramp from -4 to 4 is folded at 2 and -2 into a triangle, then cut at 1
  // and -1 so the crane pauses at both ends: 0 at the start, -1 from 12.5 to 37.5 seconds, 0 at
  // 50, and 1 from 62.5 to 87.5.
  float v = 4.0f * (2.0f * frac(0.01f * object_phase_time()) - 1.0f);
  if (v > 2.0f) v = 4.0f - v;
  if (v < -2.0f) v = -4.0f - v;
  return std::clamp(v, -1.0f, 1.0f);
}

float obj_anim_ping_pong_2(void*)
{
  // The same folding with a two-second cycle and no pause: 0 at the start, -1 at 0.5 seconds, 0 at
  // 1 and 1 at 1.5.
  float v = 2.0f * (2.0f * frac(0.5f * object_phase_time()) - 1.0f);
  if (v > 1.0f) v = 2.0f - v;
  if (v < -1.0f) v = -2.0f - v;
  return v;
}

float obj_anim_sin_wave_2(void*)
{
  // Also repeats every two seconds, but starts upwards, reaching 1 at 0.5 seconds. Taking the
  // fraction first keeps the sine's argument within one turn.
  return static_cast<float>(std::sin(2.0 * 3.14159265 * frac(0.5f * object_phase_time())));
}

// Returns an offset from the object's own y, not an absolute height. A true result from
// REN_water_h, or having no aircraft to take weather from, skips the wave calculation.
float obj_anim_buoy_height(void*)
{
  const float x = plg.draw_object_x, y = plg.draw_object_y, z = plg.draw_object_z;
  float h = y;
  if (REN_water_h(x, z, h) || flt.empty()) return h - y;
  const wxr_envelope_class& w = flt[0].wxr;
  // A wave of no length has no crests to ride.
  if (!(w.wave_amplitude * 3.2808399f > 0.1f) || !(w.wave_length > 0.0f)) return 0.0f;
  // Limited so that the direction is a usable index into the cosine and sine tables.
  const int dir = std::clamp(w.wave_dir, 0, 360);
  const float c = lookup_cos[dir], s = lookup_sin[dir];
  const float d = w.wave_speed * xtim.total_running_time;
  // Position along the wave's travel, counted in wavelengths; d is how far the waves have moved so
  // far.
  const float p = std::fabs(((z - c * d) * c - (x + s * d) * s) / w.wave_length);
  const long n = static_cast<long>(std::min(p, 2.0e9f));
  const float r = p - static_cast<float>(n);
  // Rises from 0 to 1 and back within each wave. Being 0 at both ends, it lets the random shift
  // below change from wave to wave without a jump in phase. For p = 7.25, k is 0.5, and a table
  // value of 1 would move the phase by 0.125 to 7.375.
  const float k = r < 0.5f ? 2.0f * r : 2.0f * (1.0f - r);
  const float shifted = p + k * (0.5f * randrat[std::labs(n) % randrat_size] - 0.25f);
  // The height factor also changes per wave, at whole values of p, where the sine is zero, so the
  // buoy does not jump.
  h += 0.5f * w.wave_amplitude * std::sin(2.0f * 3.1415927f * shifted) *
       (0.75f + 0.5f * randrat[std::labs(2 * n) % randrat_size]);
  return h - y;
}

float obj_wigwag_brightness(void*)
{
  if (user_broken(fail_runway_lights)) return 0.0f;
  // Half a turn a second gives a two-second period with values from -1 to 1. Objects whose
  // parameters differ by 1 swing in opposite directions.
  return std::sin(two_pi * 0.5f * (xtim.zulu_time_sec + instance_param()));
}

// Expects the bare name without the prefix, matched exactly including case. The name must not be
// null, because it goes straight to strcmp.
obj_light_array_f obj_light_callback(const char* name)
{
  for (const light_row& r : light_rows)
    if (std::strcmp(r.name, name) == 0) return r.callback;
  return nullptr;
}

int OBJ_register_datarefs()
{
  // Static so that the name pointers placed in items stay valid after the return; the items array
  // itself lives only for this call.
  static std::string names[std::size(anim_rows) + std::size(light_rows)];
  zvpm_function_item items[std::size(names)] = {};
  size_t i = 0;
  for (const anim_row& r : anim_rows) {
    names[i] = std::string(anim_prefix) + r.name;
    items[i] = zvpm_function_item{};
    items[i].name = names[i].c_str();
    items[i].type = zvpm_type_float;
    items[i].get_float = r.callback;
    ++i;
  }
  for (const light_row& r : light_rows) {
    names[i] = std::string(light_prefix) + r.name;
    items[i].name = names[i].c_str();
    items[i].type = zvpm_type_float_array;
    items[i].get_float_array = r.callback;
    ++i;
  }
  // Passes all 49 rows, nine animation values followed by forty light arrays, in a single call.
  return ZVP_register_function_items(items, static_cast<int>(i));
}
