/*
 * Moves the simulator's state into and out of one situation record. sta_gather fills a block from
 * the objects that own the values, sta_block_valid decides whether a block may be used, and
 * sta_apply hands its values back to the owners. Gathering and applying share copy_owned and
 * copy_weather, where a flag gives the direction, so a field added there works both ways.
 * sta_apply makes no checks of its own, so sta_block_valid has to be called first. The last
 * applied block stays in sta_carried and supplies the fields that no owner keeps.
 */
#include "prefs/sta_block.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "apt/apt_tables.h"
#include "fm/flt.h"
#include "placement/reset_flt.h"
#include "prefs/stls.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "systems/indi.h"
#include "systems/navi.h"
#include "systems/otto.h"
#include "utl/geoid.h"
#include "utl/geoid_planet.h"
#include "weather/wxr_region.h"

// Replaced as a whole by sta_apply and used by sta_gather as the starting point of each new block.
sta_block sta_carried;

namespace {

// The block holds visibility in metres and the cell in statute miles: 10 miles are stored as
// 16093.44.
constexpr float metres_per_statute_mile = 1609.344f;
constexpr int runway_friction_index = 35;

// The cell is changed only when to_block is false, and the block only when it is true.
void copy_weather(wxr_envelope_class& cell, sta_block& b, bool to_block)
{
  auto one = [&](int i, float& v) {
    if (to_block)
      b.weather[static_cast<std::size_t>(i)] = v;
    else
      v = b.weather[static_cast<std::size_t>(i)];
  };
  // Fills three neighbouring places: three(4, ...) covers indexes 4, 5 and 6, so the next free
  // index is 7.
  auto three = [&](int i, float (&a)[3]) {
    for (int k = 0; k < 3; ++k) one(i + k, a[k]);
  };
  // The local carries the converted value in both directions. When applying, one() overwrites this
  // first value with the block's, and the line after converts it back to miles.
  float visibility_m = cell.visibility_sm * metres_per_statute_mile;
  one(0, visibility_m);
  if (!to_block) cell.visibility_sm = visibility_m / metres_per_statute_mile;
  three(1, cell.cloud_type);
  three(4, cell.cloud_base_msl_m);
  three(7, cell.cloud_tops_msl_m);
  one(10, cell.wind_turbulence_percent);
  three(11, cell.wind_altitude_msl_m);
  three(14, cell.wind_direction_degt);
  three(17, cell.wind_speed_kt);
  three(20, cell.shear_speed_kt);
  three(23, cell.shear_direction_degt);
  three(26, cell.turbulence);
  one(29, cell.dewpoi_sealevel_c);
  one(30, cell.temperature_sealevel_c);
  one(31, cell.barometer_sealevel_pa);
  one(32, cell.rho_sealevel);
  one(33, cell.rain_percent);
  one(34, cell.thunderstorm_percent);
  // The same detour through a local, since the cell keeps an integer and the block a float. The
  // cast back drops any fraction.
  float friction = static_cast<float>(cell.runway_friction);
  one(runway_friction_index, friction);
  if (!to_block) cell.runway_friction = static_cast<std::int32_t>(friction);
  // Index 36 is passed over, as is 40 further down. Neither is copied here, so a gathered block
  // keeps the carried values there.
  one(37, cell.thermal_percent);
  one(38, cell.thermal_rate);
  one(39, cell.thermal_altitude);
  // This value has a field of its own outside the weather array, so it cannot go through one().
  if (to_block)
    b.wave_dir = cell.wave_dir;
  else
    cell.wave_dir = b.wave_dir;
  one(41, cell.wave_amplitude);
  one(42, cell.wave_length);
  one(43, cell.wave_speed);
}

// The radio frequencies the receivers keep, as (active, standby) pairs of
// the block's receiver slots 0 to 3.
struct radio_ref {
  int* active;
  int* standby;
};

// The frequencies lie in flat arrays with each standby right after its active one, so the second
// nav receiver is at indexes 2 and 3. Slots 0 and 1 are the nav receivers, 2 and 3 the adf ones.
// The pointers lead to the live values, so copy_owned can write through them.
std::array<radio_ref, 4> receiver_slots()
{
  return {{{&navi.nav_freq[0], &navi.nav_freq[1]},
           {&navi.nav_freq[2], &navi.nav_freq[3]},
           {&navi.adf_freq[0], &navi.adf_freq[1]},
           {&navi.adf_freq[2], &navi.adf_freq[3]}}};
}

// Copies between the block and the owners in one direction; to_block
// gathers, otherwise applies.
void copy_owned(sta_block& b, bool to_block)
{
  // Both helpers take references to the block's field and to the owner, so each call below is one
  // line for both directions. Swapping the two arguments would compile where the types agree and
  // reverse the copy.
  auto i32 = [&](std::int32_t& field, int& owner) {
    if (to_block)
      field = owner;
    else
      owner = field;
  };
  auto f32 = [&](float& field, float& owner) {
    if (to_block)
      field = owner;
    else
      owner = field;
  };
  i32(b.start_pos, reset_flt.rwy);
  i32(b.reverse, reset_flt.backwards);
  f32(b.zulu_time_sec, xtim.zulu_time_sec);
  f32(b.local_date_days, xtim.local_date_days);
  // The situation carries the user's uniform weather; applied, it refills
  // the grid.
  copy_weather(wxr_region_master_reference.uniform_env, b, to_block);
  // Only when applying, and after the weather has been copied, so the flags go up with the new
  // values in place.
  if (!to_block) wxr_region_master_reference.wxr_regen_all = wxr_region_master_reference.wxr_changed = 1;
  // Both modes change together, so no frame sees one without the other.
  i32(b.heading_mode, otto.heading_mode);
  i32(b.altitude_mode, otto.altitude_mode);
  i32(b.hnav_armed, otto.hnav_armed);
  i32(b.altitude_hold_armed, otto.altitude_hold_armed);
  i32(b.backcourse_on, otto.backcourse_on);
  i32(b.autothrottle_enabled, otto.autothrottle_enabled);
  i32(b.airspeed_is_mach, otto.airspeed_is_mach);
  f32(b.airspeed_dial, otto.airspeed);
  f32(b.heading_dial_pilot, otto.heading_mag);
  f32(b.heading_dial_copilot, otto.heading_mag2);
  f32(b.vvi_dial_fpm, otto.vertical_velocity);
  f32(b.altitude_dial_ft, otto.altitude);
  f32(b.baro_pilot, indi.baro_set_in_hg_pilot);
  f32(b.baro_copilot, indi.baro_set_in_hg_copilot);
  // With no aircraft present the transponder and com fields are skipped, and a gathered block
  // keeps the carried ones.
  if (!flt.empty()) {
    flt_class& user = flt[0];
    i32(b.transponder_code, user.transponder_code);
    i32(b.com_active[0], user.com_freq[0]);
    i32(b.com_standby[0], user.com_freq[1]);
    i32(b.com_active[1], user.com_freq[2]);
    i32(b.com_standby[1], user.com_freq[3]);
  }
  const auto receivers = receiver_slots();
  for (std::size_t s = 0; s < receivers.size(); ++s) {
    i32(b.nav_active[s], *receivers[s].active);
    i32(b.nav_standby[s], *receivers[s].standby);
  }
  for (std::size_t s = 0; s < 2; ++s) {  // the two OBS of each side
    // The first index is the side, 0 for the pilot and 1 for the copilot; the second is the OBS.
    f32(b.obs_pilot[s], navi.obs_course[0][s]);
    f32(b.obs_copilot[s], navi.obs_course[1][s]);
  }
  i32(b.num_acf, stg.num_acf);
}

// Whether every floating-point field of the block is finite: times,
// weather, dials and the planet's constants all reach the world unchecked.
bool all_numbers_finite(sta_block b)
{
  // A visitor for sta_fields, which calls the member that fits each field's type. The integer and
  // raw byte members do nothing, as only floating-point fields can hold a NaN or an infinity. They
  // take references that are not const, which is why the block is passed by value.
  struct {
    bool finite = true;
    void i32(std::int32_t&) {}
    // Once false, finite stays false, so a single bad field is enough to refuse the block.
    void f32(float& v) { finite = finite && std::isfinite(v); }
    void f64(double& v) { finite = finite && std::isfinite(v); }
    void bytes(void*, std::size_t) {}
  } check;
  sta_fields(check, b);
  return check.finite;
}

}  // namespace

sta_block sta_gather()
{
  // Values no owner keeps (the weather record's value at 144, receiver
  // slots 4 to 6, ...) come from the last block read.
  sta_block b = sta_carried;
  // Clears the carried name first, so a shorter one leaves no old letters behind it.
  b.apt_id.fill(0);
  // The airport flown from now is where the next start goes.
  const int apt = stg.current_apt;
  // The strnlen bound covers an icao field that is filled to its end without a zero. If
  // current_apt is no valid index, the last start airport is kept.
  const std::string id = apt >= 0 && static_cast<std::size_t>(apt) < vec_apt.size()
                             ? std::string(vec_apt[static_cast<std::size_t>(apt)].icao,
                                           strnlen(vec_apt[static_cast<std::size_t>(apt)].icao, apt_icao_size))
                             : stls.start_apt;
  // One byte fewer than the array is copied at most, so the name ends with a zero even when cut.
  std::memcpy(b.apt_id.data(), id.data(), std::min(id.size(), b.apt_id.size() - 1));
  b.planet = geoid.planet;
  b.radius = geoid.radius;
  b.mu = geoid.gm;
  copy_owned(b, true);
  // Set on each gathered block, whatever marker the carried one had.
  b.marker = sta_marker;
  return b;
}

// Stops at the first test that fails, so the log names one reason even if several apply. 1 and
// sta_max_aircraft are both accepted as aircraft counts.
bool sta_block_valid(const sta_block& b)
{
  std::string why;
  if (!all_numbers_finite(b))
    why = "a time, weather or instrument value is not a finite number";
  else if (b.planet != planet_earth && b.planet != planet_mars)
    why = "unknown planet " + std::to_string(b.planet);
  else if (!std::isfinite(b.radius) || b.radius <= 0.0)
    why = "planet radius not a positive number";
  else if (b.num_acf < 1 || b.num_acf > sta_max_aircraft)
    why = "number of aircraft " + std::to_string(b.num_acf) + " outside 1 to 20";
  if (why.empty()) return true;
  xer_write("Refused a state file: " + why + ".\n");
  return false;
}

void sta_apply(const sta_block& b)
{
  sta_carried = b;
  const char* id = b.apt_id.data();
  // If the field holds no zero, find returns its end and the whole array becomes the name.
  stls.start_apt.assign(id, static_cast<std::size_t>(std::find(id, id + b.apt_id.size(), '\0') - id));
  // Selecting the planet that is already selected would only reload it.
  if (b.planet != geoid.planet) geoid.set_geoid_to_planet(b.planet, 1);
  // Set after the planet is selected, so the block's own radius and gm are the ones that stand.
  geoid.radius = b.radius;
  geoid.gm = b.mu;
  // copy_owned needs a block that is not const, so it gets the copy made above. In this direction
  // it only reads from it.
  copy_owned(sta_carried, false);
}
