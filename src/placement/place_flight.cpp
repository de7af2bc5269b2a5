// Where a new flight starts, by its start kind.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <string>

#include "net/dout.h"
#include "apt/apt_tables.h"
#include "files/id_lookup.h"
#include "fm/flt.h"
#include "fm/fm_air.h"
#include "net/dout.h"
#include "placement/reset_flt.h"
#include "shell/alerts.h"
#include "shell/shell_globals.h"
#include "sim/stuf.h"
#include "utl/debug_log.h"
#include "utl/geoid.h"
#include "views/pmap.h"
#include "utl/translate.h"
#include "veh/veh.h"
#include "veh/veh_part_enums.h"
#include "weapons/boat.h"
#include "weather/wxr_region.h"
#include "world/yter.h"

namespace {

constexpr double deg_to_rad = 0.017453292519943295;
constexpr float kt_to_ms = 0.5144445f;
constexpr float ft_to_m = 0.3048f;
constexpr float mtr_per_nm = 1852.0f;
// One over 2 to the 31st, so where RAND_MAX is 2147483647 the product in rand_ratio runs from 0 to
// 1.
constexpr float rand_ratio_scale = 4.656613e-10f;
// The starting best of the nearest searches; squared distances in degrees stay far below it, so
// the first candidate is accepted.
constexpr float far_away = 9.9e9f;
// The part of a runway a take-off starts inside its threshold, nm.
constexpr float takeoff_inset_nm = 0.01f;
constexpr int apt_type_unlisted = 20;
// The desert base of the re-entry starts (its identifier: reset_flt.h).
constexpr float desert_base_lat = 34.927f;
constexpr float desert_base_lon = -117.84f;
constexpr float desert_base_hint_lat = 35.0f;
constexpr float desert_base_hint_lon = -118.0f;
// Equals the square root of 1.225 / 0.01505, the two reference densities in speed_factor_at: the
// quotient is 81.395 and its root 9.0219.
constexpr float mars_density_speed_factor = 9.021937f;
constexpr float earth_sea_level_g = 9.79828f;

float rand_ratio() { return static_cast<float>(std::rand()) * rand_ratio_scale; }

// The upper bound is inclusive: 400 gives 40 and -30 gives 330, but 360 stays 360.
float wrap360(float a)
{
  while (a < 0.0f) a += 360.0f;
  while (a > 360.0f) a -= 360.0f;
  return a;
}

float wrap180(float a)
{
  while (a < -180.0f) a += 360.0f;
  while (a > 180.0f) a -= 360.0f;
  return a;
}

// Falls back to 60 while the geoid holds no positive figure, because place_on_runway divides by
// the result.
float nm_per_deg() { return geoid.nm_per_deg > 0.0f ? geoid.nm_per_deg : 60.0f; }

void show_alert(const char* l1, const char* l2, const char* l3, const char* l4)
{
  MACIBM_alert(0, UTL_translate_string(l1), UTL_translate_string(l2), UTL_translate_string(l3),
               UTL_translate_string(l4), t_warn);
}

void log_line(const std::string& text)
{
  // The lock is held for the whole line, so text from other threads that take the same lock cannot
  // land in the middle of it.
  std::lock_guard<std::mutex> lock(g_log_stream_lock);
  xer << text << "\n";
}

// The record's position from a local point.
void record_from_local(reset_flt_class& r, double x, double y, double z)
{
  // The conversion runs in double and narrows only at the end. At 100 degrees a float steps by
  // about 0.0000076 degrees, some 0.85 m at the equator, which is the grain of the stored
  // position.
  double lon = 0.0, lat = 0.0, ele = 0.0;
  geoid.xyz_to_lle(x, y, z, lon, lat, ele);
  r.lat = static_cast<float>(lat);
  r.lon = static_cast<float>(lon);
  r.ele = static_cast<float>(ele);
}

bool is_jet(int type) { return type == JET_LOB || type == JET_HIB; }

// Kind 7: somewhere 30 to 54 nm from the user's aircraft, at a height
// that suits the engines.
void place_random_air(reset_flt_class& r, const veh_class& v)
{
  const flt_class& user = flt[0];
  const float d = (rand_ratio() * 24.0f + 30.0f) * mtr_per_nm;
  const float b = rand_ratio() * 360.0f;
  const double x = user.local_x + d * std::sin(-b * deg_to_rad);
  const double y = user.local_y;
  const double z = user.local_z + d * std::cos(b * deg_to_rad);
  record_from_local(r, x, y, z);
  // Terrain height in metres plus a random height given in feet. Each call draws afresh, so (9000,
  // 1000) means anywhere from 1,000 to 10,000 ft above the ground.
  auto above_ground = [&](float ft_range, float ft_base) {
    return yter.ret_ter_y_full(x, y, z, 0) + (rand_ratio() * ft_range + ft_base) * ft_to_m;
  };
  r.ele = above_ground(9000.0f, 1000.0f);
  if (v.acf_num_engn > 0) {
    // The first engine alone decides. Rockets get 30,000 to 50,000 ft, the two TRB types 10,000 to
    // 20,000 and jets 30,000 to 40,000; other types, like aircraft without engines, keep the low
    // band drawn above.
    const int type = v.engn[0].type;
    if (type == ROC || type == TIP)
      r.ele = above_ground(20000.0f, 30000.0f);
    else if (type == TRB_FRE || type == TRB_FIX)
      r.ele = above_ground(10000.0f, 10000.0f);
    else if (is_jet(type))
      r.ele = above_ground(10000.0f, 30000.0f);
  }
  r.psi = rand_ratio() * 360.0f;
  // Helicopters get 10 to 40 percent of the never-exceed speed and the rest 40 to 80 percent, so
  // the start is never above that limit.
  const float share = v.acf_fly_like_a_helo ? 0.1f + 0.3f * rand_ratio() : 0.4f + 0.4f * rand_ratio();
  r.spd = v.acf_Vne_kts * share * kt_to_ms;
}

float sq_deg_from_user(double lat, double lon)
{
  // The result only ranks candidates: it is in squared degrees, skips the square root and counts a
  // degree of longitude like one of latitude.
  const double dlat = lat - flt[0].lat_deg;
  const double dlon = lon - flt[0].lon_deg;
  return static_cast<float>(dlat * dlat + dlon * dlon);
}

// Kind 8: the nearest land airport to the user's aircraft.
int place_nearest_apt(reset_flt_class& r, int start_kind)
{
  float best = far_away;
  int found = -1;
  for (int i = 0; i < static_cast<int>(vec_apt.size()); ++i) {
    const vec_apt_struct& a = vec_apt[static_cast<std::size_t>(i)];
    if (a.apt_type == apt_type_seaplane || a.apt_type == apt_type_heliport || a.apt_type == apt_type_unlisted)
      continue;
    if (a.runways.empty()) continue;
    // The first runway stands for the whole airport, which is why airports without runways are
    // skipped beforehand.
    const float d = sq_deg_from_user(a.runways[0].ctr_lat, a.runways[0].ctr_lon);
    if (d < best) {
      best = d;
      found = i;
    }
  }
  // With no candidate the kind goes back unchanged and the record keeps its position.
  if (found < 0) return start_kind;
  r.apt = found;
  // Index 0 serves both outcomes: place_on_ramp reads it as a position in the starts list,
  // place_on_runway as a runway.
  r.rwy = 0;
  r.backwards = 0;
  return stg.start_onramp ? start_ramp : start_takeoff;
}

bool runway_fits(const vec_rwy_struct& rwy, int start_kind)
{
  const bool water = rwy.is_sealane();
  const bool helipad = rwy.is_helipad();
  // The water and helipad kinds go by the type of runway and ignore its surface code. The three
  // surface kinds then reject both types, so a helipad on grass does not count as a grass strip.
  if (start_kind == start_water) return water;
  if (start_kind == start_helipad) return helipad;
  if (water || helipad) return false;
  const int s = rwy.surface();
  return (start_kind == start_grass && s == surf_grass) || (start_kind == start_dirt && s == surf_dirt) ||
         (start_kind == start_gravel && s == surf_gravel);
}

// Kinds 13 to 17: the nearest runway of a surface; the record's runway
// stays when there is none.
void place_nearest_surface(reset_flt_class& r, int start_kind)
{
  float best = far_away;
  for (int a = 0; a < static_cast<int>(vec_apt.size()); ++a) {
    const std::vector<vec_rwy_struct>& rwys = vec_apt[static_cast<std::size_t>(a)].runways;
    for (int i = 0; i < static_cast<int>(rwys.size()); ++i) {
      const vec_rwy_struct& rwy = rwys[static_cast<std::size_t>(i)];
      if (!runway_fits(rwy, start_kind)) continue;
      const float d = sq_deg_from_user(rwy.ctr_lat, rwy.ctr_lon);
      // The record is overwritten at each improvement, so it ends on the closest match; of two
      // equally distant runways the earlier one stays.
      if (d < best) {
        best = d;
        r.apt = a;
        r.rwy = i;
        r.backwards = 0;
      }
    }
  }
}

// Checks both indices against the tables and gives null when either is out of range, so callers
// must test the result. The pointer leads into vec_apt and holds only as long as that table is
// left alone.
const vec_rwy_struct* record_runway(const reset_flt_class& r)
{
  if (r.apt < 0 || static_cast<std::size_t>(r.apt) >= vec_apt.size()) return nullptr;
  const vec_apt_struct& a = vec_apt[static_cast<std::size_t>(r.apt)];
  if (r.rwy < 0 || static_cast<std::size_t>(r.rwy) >= a.runways.size()) return nullptr;
  return &a.runways[static_cast<std::size_t>(r.rwy)];
}

// A seaplane asked for a take-off from land looks for water instead.
int water_instead(const reset_flt_class& r, const veh_class& v, int start_kind)
{
  if (!v.acf_start_on_water) return start_kind;
  const vec_rwy_struct* rwy = record_runway(r);
  // A record already on a sea lane keeps its kind. A missing runway counts as land and turns into
  // start_water, which init_flt_p_any_internal then resolves through place_nearest_surface.
  return rwy && rwy->is_sealane() ? start_kind : start_water;
}

// Kinds 10, 11, 12, 19 and 20: the threshold of the chosen runway end, or
// a final to it.
void place_on_runway(reset_flt_class& r, const veh_class& v, int start_kind)
{
  const vec_rwy_struct* rwy = record_runway(r);
  if (!rwy) return;
  const vec_apt_struct& a = vec_apt[static_cast<std::size_t>(r.apt)];
  // Heading of the end in use: a runway of 220 degrees taken backwards gives 400, wrapped to 40.
  r.psi = r.backwards ? wrap360(rwy->heading + 180.0f) : rwy->heading;
  r.ele = a.elevation_mtr + v.acf_h_eqlbm;
  // D is the distance back from the threshold in nm and gamma the path angle in degrees. Both stay
  // zero for starts on the ground, so the shared formulas below leave the height alone.
  float D = 0.0f, gamma = 0.0f;
  if (start_kind == start_final_3nm) {
    D = 3.0f;
    // Aircraft without engines get a steeper 6 degree path on either final, which puts them higher
    // at the same distance.
    gamma = v.acf_num_engn == 0 ? 6.0f : 3.0f;
  } else if (start_kind == start_final_10nm) {
    D = 10.0f;
    gamma = v.acf_num_engn == 0 ? 6.0f : 2.0f;
  }
  double lat = 0.0, lon = 0.0;
  // A helipad start uses the midpoint of the two ends and skips the inset, so D stays 0 and the
  // aircraft stands in the centre.
  if (rwy->is_helipad()) {
    lat = (rwy->end1_lat + rwy->end2_lat) * 0.5;
    lon = (rwy->end1_lon + rwy->end2_lon) * 0.5;
  } else {
    lat = r.backwards ? rwy->end2_lat : rwy->end1_lat;
    lon = r.backwards ? rwy->end2_lon : rwy->end1_lon;
    // For a take-off D becomes -0.01, and stepping back by a negative distance moves the start
    // about 18.5 m down the runway. A 3 nm final shrinks to 2.99 nm.
    D -= takeoff_inset_nm;
  }
  // Steps back against the heading. Latitude has to be moved first, because the longitude step is
  // stretched by the cosine of the new latitude.
  lat -= D * std::cos(r.psi * deg_to_rad) / nm_per_deg();
  lon -= D * std::sin(r.psi * deg_to_rad) / nm_per_deg() / std::cos(lat * deg_to_rad);
  r.lat = static_cast<float>(lat);
  r.lon = static_cast<float>(lon);
  // On a 3 nm final at 3 degrees this adds 2.99 * 1852 * sin(3), about 290 m; the 10 nm final at 2
  // degrees adds about 646 m.
  r.ele += D * mtr_per_nm * std::sin(gamma * static_cast<float>(deg_to_rad));
  r.spd = start_kind == start_final_3nm || start_kind == start_final_10nm ? 1.25f * v.acf_V_ref_ms : 0.0f;
}

void place_on_ramp(reset_flt_class& r, const veh_class& v)
{
  if (r.apt < 0 || static_cast<std::size_t>(r.apt) >= vec_apt.size()) return;
  const vec_apt_struct& a = vec_apt[static_cast<std::size_t>(r.apt)];
  // For ramp starts rwy counts into the airport's starts, not its runways. The check is needed
  // here too, since place_nearest_apt can switch to a ramp start after the caller's clamp has run.
  if (r.rwy < 0 || static_cast<std::size_t>(r.rwy) >= a.starts.size()) return;
  const vec_sta_struct& s = a.starts[static_cast<std::size_t>(r.rwy)];
  r.lat = static_cast<float>(s.lat);
  r.lon = static_cast<float>(s.lon);
  r.psi = s.heading;
  r.ele = a.elevation_mtr + v.acf_h_eqlbm;
  r.spd = 0.0f;
}

// 1/sqrt(sigma) of the user's weather at h metres.
float speed_factor_at(float h)
{
  // Both branches scale the standard density by the pressure ratio and divide by the temperature
  // ratio, as for an ideal gas, before dividing by the planet's reference density. Other planet
  // numbers keep sigma at 1 and so a factor of 1.
  const wxr_envelope_class& w = flt[0].wxr;
  const float rho = get_ISA_rho_kgmmm(geoid.planet, h);
  float sigma = 1.0f;
  if (geoid.planet == 0)
    sigma = rho * (w.barometer_sealevel_pa / 101325.0f) / ((w.temperature_sealevel_c + 273.15f) / 288.15f) / 1.225f;
  else if (geoid.planet == 1)
    sigma = rho * (w.barometer_sealevel_pa / 920.0f) / ((w.temperature_sealevel_c + 273.15f) / 213.15f) / 0.01505f;
  // The floor of 0.01 caps the factor at 10 and keeps the division finite in very thin air. A
  // quarter of the reference density gives a factor of 2.
  return 1.0f / std::sqrt(std::max(sigma, 0.01f));
}

// Kinds 21 to 24: in the air where the user's aircraft is.
void place_beside_companion(reset_flt_class& r, int start_kind)
{
  // The position comes from slot 0, so when another slot is placed, slot 0 must already stand
  // where it belongs.
  r.lat = flt[0].lat_deg;
  r.lon = flt[0].lon_deg;
  const float f = speed_factor_at(stg.ref_alt_ft * ft_to_m);
  if (start_kind == start_refuel_boom || start_kind == start_refuel_basket) {
    r.ele = stg.ref_alt_ft * ft_to_m;
    r.psi = stg.ref_psi_true;
    r.spd = stg.ref_v_ktas * kt_to_ms * f;
  } else if (start_kind == start_air_drop) {
    r.ele = stg.car_alt_ft * ft_to_m;
    r.psi = stg.car_psi_true;
    r.spd = stg.car_v_ktas * kt_to_ms * f;
  } else {
    const veh_class& user = veh[0];
    // Midway between the user's stall and never-exceed speeds, times the set ratio: 60 and 200 kt
    // at ratio 1 give 130 kt. The figure is also written back to stg, before the density factor is
    // applied.
    const float lead_kt = (user.acf_Vs_kts + user.acf_Vne_kts) * 0.5f * stg.for_v_rat;
    stg.for_v_ktas = lead_kt;
    r.ele = stg.for_alt_ft * ft_to_m;
    r.psi = stg.for_psi_true;
    r.spd = lead_kt * kt_to_ms * f;
  }
}

// Heights are in metres and speeds in metres per second, unlike the feet, mph and Mach numbers in
// the alert texts: 450,000 ft is stored as 137160.
struct reentry_start {
  const char* lines[4];
  float ele, psi, spd, distance_nm;
};

constexpr const char* reentry_steer_line =
    "Watch the right EFIS to fly the vertical part of the re-entry, and the middle EFIS for the horizontal "
    "guidance to Edwards.";
constexpr const char* reentry_drag_line =
    "If you have too much speed, pull up to a higher pitch for more drag, and do steep S-turns to descend!";

// Indexed by the start kind minus start_shuttle_full_reentry, so the entries must keep the order
// of the four kinds.
const reentry_start reentry_starts[] = {
    {{"This will start you off 5,340 miles downrange at 450,000 feet and 15,400 mph!",
      "The re-entry takes a long time and is an EXTREME challenge!", reentry_steer_line, reentry_drag_line},
     137160.0f, 52.0f, 7848.6f, 5340.0f},
    {{"This will start you off 591 miles downrange at 197,000 feet, Mach 10!",
      "This will be the final 12-minute glide to Edwards, and is a moderate challenge.", reentry_steer_line,
      reentry_drag_line},
     60045.6f, 86.0f, 4267.2f, 591.0f},
    {{"This will start you off 40 miles downrange at 83,000 feet, Mach 2.5.",
      "Edwards will be the small circle on your moving map... the large circle is the final turn.",
      "Fly OVER AND PAST Edwards at 60,000 feet, then do a left 230-degree turn to bring it BACK to Edwards for a "
      "landing on 22.",
      "Near the end, your descent path should be about 20 degrees down, 300 knots indicated."},
     25298.4f, 89.0f, 762.0f, 32.0f},
    {{"This will start you off on an 8 mile final at 18,000 feet, 300 knots indicated.",
      "Edwards will be right in front of you, and the glidelsope lighting will be a few miles short of Edwards.",
      "Fly the approach at 300 knots, aiming for the lights a few miles SHORT of Edwards, then level out your "
      "descent over the lights.",
      "After this 'Pre-Flare', where you level your descent, get the gear down and touch down smoothly."},
     5486.4f, 238.0f, 231.5f, 8.0f},
};

// Kinds 31 to 34: toward runway 22 of the desert base.
void place_reentry(reset_flt_class& r, int start_kind)
{
  const reentry_start& s = reentry_starts[start_kind - start_shuttle_full_reentry];
  show_alert(s.lines[0], s.lines[1], s.lines[2], s.lines[3]);
  int index = r.apt;
  get_index_from_id(desert_base_id, id_kind_airport, &index, desert_base_hint_lat, desert_base_hint_lon, nullptr,
                    nullptr, nullptr, nullptr);
  r.apt = index;
  r.rwy = 0;
  r.backwards = 0;
  // The index from the look-up is checked before use; outside the table, the runway search is
  // skipped and runway 0 stays chosen. The position below comes from the fixed base coordinates
  // and does not depend on the airport being found.
  if (r.apt >= 0 && static_cast<std::size_t>(r.apt) < vec_apt.size()) {
    const std::vector<vec_rwy_struct>& rwys = vec_apt[static_cast<std::size_t>(r.apt)].runways;
    for (int i = 0; i < static_cast<int>(rwys.size()); ++i) {
      if (std::string(rwys[static_cast<std::size_t>(i)].end1_id) == "22") {
        r.rwy = i;
        r.backwards = 0;
      }
      if (std::string(rwys[static_cast<std::size_t>(i)].end2_id) == "04") {
        r.rwy = i;
        r.backwards = 1;
      }
    }
  }
  r.ele = s.ele;
  r.psi = s.psi;
  r.spd = s.spd;
  const float cos_base = std::cos(desert_base_lat * static_cast<float>(deg_to_rad));
  if (start_kind == start_shuttle_final_appr) {
    // The final is laid back along its own heading. With 238 degrees and 8 nm the start lies
    // north-east of the base, near 34.998, -117.702.
    float lat = desert_base_lat - s.distance_nm * std::cos(r.psi * static_cast<float>(deg_to_rad)) / 60.0f;
    while (lat > 90.0f) lat -= 180.0f;
    while (lat < -90.0f) lat += 180.0f;
    r.lat = lat;
    r.lon = wrap180(desert_base_lon -
                    s.distance_nm * std::sin(r.psi * static_cast<float>(deg_to_rad)) / (60.0f * cos_base));
  } else {
    r.lat = desert_base_lat;
    // The longer starts lie due west on the base's parallel, whatever their heading. One degree of
    // longitude is about 49.2 nm there, so 5340 nm is 108.55 degrees; -226.39 then wraps to 133.61
    // east.
    r.lon = wrap180(desert_base_lon - s.distance_nm / (60.0f * cos_base));
  }
}

// After a moving-object or fire start that found nothing: a take-off (or
// a water start) at the record's airport.
// Kind 18: on the carrier's catapult shuttle, hooked up and waiting for the
// parking brake to be let go.
void place_on_catapult(reset_flt_class& r, int slot)
{
  double x = 0.0, y = 0.0, z = 0.0;
  float heading = 0.0f;
  // The carrier supplies the spot for this slot's aircraft in local coordinates, so it has to be
  // converted before the record can hold it.
  boat[boat_carrier].current_cat_loc_for_acf(slot, &x, &y, &z, &heading);
  record_from_local(r, x, y, z);
  r.psi = heading;
  r.spd = 0.0f;
  // For slot 0 these flags were cleared at the top of init_flt_p_any_internal, so they have to be
  // set after that point.
  ren.carrier_ops = 1;
  ren.cat_attached = 1;
}

// The ship slot a moving-object start is about, -1 for other kinds.
int ship_of_start(int start_kind)
{
  // The result doubles as an index into boat and as the test for a ship start, so callers must
  // rule out -1 before indexing.
  switch (start_kind) {
    case start_catshot:
    case start_carrier_appr: return boat_carrier;
    case start_frigate_appr: return boat_frigate;
    case start_rig_appr: return boat_oil_rig;
    case start_platform_appr: return boat_platform;
    default: return -1;
  }
}

// The ship must be afloat inside the loaded region, clear of its edge: a
// region without open water leaves it where it stood, on land.
bool ship_in_region(int ship)
{
  constexpr float margin_m = 2500.0f;
  const boat_class& b = boat[static_cast<std::size_t>(ship)];
  // The region's bounds are local metres, like the ship's x and z. With the margin, a ship 2,000 m
  // inside an edge is treated as absent.
  return geoid.planet == 0 && boat_class::boats_ready() && b.afloat && b.x >= geoid.x_min + margin_m &&
         b.x <= geoid.x_max - margin_m && b.z >= geoid.z_min + margin_m && b.z <= geoid.z_max - margin_m;
}

// Kinds 26 to 29: 90 seconds out at the reference speed on a 3.5 degree
// path to the deck, lined up with the landing course.
void place_ship_approach(reset_flt_class& r, const veh_class& v, int start_kind)
{
  constexpr float path_deg = 3.5f, seconds_out = 90.0f;
  const int ship = ship_of_start(start_kind);
  const boat_class& b = boat[static_cast<std::size_t>(ship)];
  // The carrier's landing course lies 8 degrees left of the ship's heading, the frigate's along
  // it. The rig and the platform have no course of their own and are approached on heading 0.
  r.psi = start_kind == start_carrier_appr ? b.psi - 8.0f : (start_kind == start_frigate_appr ? b.psi : 0.0f);
  const float deck_m = start_kind == start_carrier_appr ? 20.2247f : (start_kind == start_frigate_appr ? 7.0607f : 0.0f);
  // At a reference speed of 70 m/s the start is 6,300 m out and about 385 m above the deck.
  const float d = seconds_out * v.acf_V_ref_ms;
  const float h = yter.ret_ter_y_hs(b.x, b.z, yter_checker_general);
  const float psi = r.psi * static_cast<float>(deg_to_rad);
  // Local z grows southward, so subtracting the sine from x and adding the cosine to z puts the
  // aircraft behind the ship.
  record_from_local(r, b.x - d * std::sin(psi), h + d * std::sin(path_deg * static_cast<float>(deg_to_rad)) + deck_m,
                    b.z + d * std::cos(psi));
  r.spd = v.acf_V_ref_ms;
}

// The returned kind is carried on through the later steps of init_flt_p_any_internal, which do the
// actual placing on a runway or water lane.
int fallback_kind(const reset_flt_class& r, const veh_class& v) { return water_instead(r, v, start_takeoff); }

// Fires burn only in warm, dry weather, and only where the region load
// found a site for them.
bool fire_to_fly_to()
{
  if (flt.empty()) return false;
  const wxr_envelope_class& w = flt[0].wxr;
  // All three conditions must hold: exactly 15 degrees is already too cold, and fire_found also
  // vouches for the first entry of fire_pts that place_fire_approach reads.
  return w.temperature_sealevel_c > 15.0f && w.rain_percent < 0.1f && stuf.fire_found != 0;
}

float wrap_360(float deg)
{
  while (deg < 0.0f) deg += 360.0f;
  while (deg > 360.0f) deg -= 360.0f;
  return deg;
}

// Two minutes out from the first fire, crosswind off the lowest wind layer,
// turned to fly across the wind toward the fire.
void place_fire_approach(reset_flt_class& r, const veh_class& v)
{
  constexpr float seconds_out = 120.0f, climb_deg = 10.0f;
  const float* fire = stuf.fire_pts[0];
  // This first conversion only yields the fire's longitude and latitude for the weather query; the
  // second call below overwrites the position.
  record_from_local(r, fire[0], fire[1], fire[2]);
  wxr_envelope_class env;
  wxr_region_master_reference.get_env_in_region(r.lon, r.lat, &env);
  const float dir = env.wind_direction_degt[0];
  // With the wind at 200 degrees the start lies on bearing 320 from the fire and the heading is
  // 110: square to the wind and 30 degrees off the direct line to the fire.
  const float a = wrap_360(dir + 120.0f) * static_cast<float>(deg_to_rad);
  r.psi = wrap_360(dir + 270.0f);
  const float d = seconds_out * v.acf_V_ref_ms;
  // At 60 m/s this is 7,200 m away and about 1,250 m above the fire's own height.
  record_from_local(r, fire[0] + d * std::sin(a), fire[1] + d * std::sin(climb_deg * static_cast<float>(deg_to_rad)),
                    fire[2] - d * std::cos(a));
  r.spd = 1.5f * v.acf_V_ref_ms;
  // A nearly empty jettison load only brings up the advice; the approach stays as placed.
  if (v.acf_m_jett < 0.01f)
    show_alert("I could not help but notice that you are going after a forest fire with no water to drop on it.",
               "You might consider opening the Bombardier in the 'Seaplanes' folder, which packs a lot of water to "
               "dump on the fire.",
               "Skim the surface of any water to pick up a load of water. Then, fly your approach to the fire and if "
               "you jettison the water load right over the fire you will put part of the fire out!",
               "I will let you go ahead and fly into the forest fire, but I suspect that what you are planning to "
               "put on the fire will not be enough to extinguish it.");
}

// The companion in slot 1 starts ahead of the user's aircraft.
void place_companion(reset_flt_class& r, int start_kind)
{
  if (start_kind == start_glider_tow)
    show_alert("You will now be towed aloft by another plane.",
               "Your goal is to hold formation behind the towplane, not pulling to either side.",
               "Drop the cable when you are ready to glide on your own.",
               "You may try this with any glider, including ones you design in Hullwright.");
  if (start_kind == start_refuel_boom || start_kind == start_refuel_basket)
    show_alert("You will now try to fly the refueling probe of your airplane to within a few feet of the probe on "
               "the refueler craft and hold it there.",
               "You will receive fuel as you do this.", "You should probably try this in a fighter like the F-4 Phantom.",
               "You can try this in any plane with a refueling probe, including ones you design in Hullwright.");
  if (start_kind == start_air_drop)
    show_alert("You will now be dropped from the wing of another airplane. (The B-52 in cruise configuration is the "
               "default).",
               "If you are in the X-15, you can then proceed to fly at full throttle to the edge of space.",
               "This will burn the paint off the aircraft in only one flight.",
               "X-15's sometimes blew up or crashed. Presumably your life insurance is up to date.");
  // Ahead means along slot 0's heading, so that aircraft has to be placed before slot 1.
  const float psi0 = flt[0].psi * static_cast<float>(deg_to_rad);
  if (start_kind == start_glider_tow) {
    // The towplane stands 55 m ahead, converted from metres to degrees, with longitude widened by
    // the cosine of the latitude.
    r.lat += 55.0f * geoid.deg_per_mtr * std::cos(psi0);
    r.lon += 55.0f * geoid.deg_per_mtr * std::sin(psi0) / std::cos(r.lat * static_cast<float>(deg_to_rad));
  } else if (start_kind == start_formation || start_kind == start_refuel_boom ||
             start_kind == start_refuel_basket) {
    // 0.005 degrees of latitude is 0.3 nm, about 556 m. An air drop matches neither branch and
    // keeps the user's exact position.
    r.lat += 0.005f * std::cos(psi0);
    r.lon += 0.005f * std::sin(psi0);
  }
}

bool needs_airport(int start_kind)
{
  // The range test relies on the start kinds from start_ramp to start_helipad being numbered
  // without a gap that belongs to something else.
  return (start_kind >= start_ramp && start_kind <= start_helipad) || start_kind == start_glider_tow ||
         start_kind == start_glider_winch;
}

}  // namespace

// Fills this record for the given slot, then hands over to init_flt. The kind may be replaced on
// the way, by the nearest airport, a failed ship or fire search, or a water or surface search, and
// each later test sees the replaced kind, so the order of the steps matters.
void reset_flt_class::init_flt_p_any_internal(int slot, int start_kind)
{
  zarvex_log_write(zarvex_log_info, "FLT", "Init %d type: %d", slot, start_kind);
  if (slot < 0 || static_cast<std::size_t>(slot) >= flt.size() || static_cast<std::size_t>(slot) >= veh.size()) {
    log_line("No aircraft slot " + std::to_string(slot) + " to place.");
    return;
  }
  const veh_class& v = veh[static_cast<std::size_t>(slot)];
  // The tow, winch and catapult flags are shared, so only the user's slot clears them; placing the
  // companion in slot 1 leaves the user's set-up intact.
  if (slot == 0) {
    ren.cat_attached = ren.cat_launching = 0;
    ren.carrier_ops = 0;
    ren.glider_tow_armed = ren.glider_tow_linked = 0;
    ren.winch_armed = ren.winch_linked = 0;
    dout.reset_data();  // a new flight starts a new graph, distance and Data.txt header
  }
  if (!vec_apt.empty()) {
    apt = std::clamp<std::int32_t>(apt, 0, static_cast<std::int32_t>(vec_apt.size()) - 1);
    const vec_apt_struct& a = vec_apt[static_cast<std::size_t>(apt)];
    // The meaning of rwy depends on the kind, so the limit does as well. Index 5 at an airport
    // with 3 runways becomes 2, and an empty list gives 0, which the placing functions check
    // again.
    const std::size_t count = start_kind == start_ramp ? a.starts.size() : a.runways.size();
    rwy = std::clamp<std::int32_t>(rwy, 0, std::max<std::int32_t>(static_cast<std::int32_t>(count) - 1, 0));
  }

  if (start_kind == start_random_air) place_random_air(*this, v);
  // Must come before the take-off and ramp tests below, since it can turn the kind into either of
  // them.
  if (start_kind == start_nearest_apt) start_kind = place_nearest_apt(*this, start_kind);

  const int ship = ship_of_start(start_kind);
  if (ship >= 0 && ship_in_region(ship)) {
    stuf.draw_boats = 1;
    if (start_kind == start_catshot)
      place_on_catapult(*this, slot);
    else
      place_ship_approach(*this, v, start_kind);
  } else if (ship >= 0) {
    show_alert("I can't find one in the area!", "Try going to a coastal area!", "", "");
    start_kind = fallback_kind(*this, v);
  } else if (start_kind == start_forest_fire) {
    stuf.draw_fire_ball = 1;
    if (fire_to_fly_to()) {
      place_fire_approach(*this, v);
    } else {
      show_alert("I can't find any forest fires in the area!",
                 "Try moving to a mountainous area, where fires are more likely!",
                 "Also be sure there is no rain and the temperature is above 15 Celsius!",
                 "You can set this stuff in the Set Weather window.");
      start_kind = fallback_kind(*this, v);
    }
  }
  // Relies on the kinds from start_formation to start_air_drop being consecutive, with both
  // refuelling kinds between them.
  if (start_kind >= start_formation && start_kind <= start_air_drop) place_beside_companion(*this, start_kind);
  if (start_kind >= start_shuttle_full_reentry && start_kind <= start_shuttle_final_appr)
    place_reentry(*this, start_kind);
  // Must run before the surface search, because a seaplane's take-off may turn into start_water,
  // which the next test picks up.
  if (start_kind == start_takeoff) start_kind = water_instead(*this, v, start_kind);
  if (start_kind >= start_grass && start_kind <= start_helipad) {
    place_nearest_surface(*this, start_kind);
    // The search has only chosen a runway; as a take-off the kind now reaches place_on_runway,
    // which sets the position, even if no match was found and the old runway remains.
    start_kind = start_takeoff;
  }

  if (needs_airport(start_kind) && vec_apt.empty()) {
    // Nothing to place at: the flight starts where the record last was.
    log_line("No airports are loaded; the new flight starts at the last position.");
  } else if (start_kind == start_takeoff || start_kind == start_final_3nm || start_kind == start_final_10nm ||
             start_kind == start_glider_tow || start_kind == start_glider_winch) {
    // Tow and winch are armed only here, so without airports neither flag is set.
    if (start_kind == start_glider_tow) ren.glider_tow_armed = 1;
    if (start_kind == start_glider_winch) ren.winch_armed = 1;
    place_on_runway(*this, v, start_kind);
    // The speed needed for lift grows with the root of gravity over density, so the density factor
    // is multiplied by the root of the gravity ratio. Starts at rest stay at zero.
    if (geoid.planet == 1) spd *= mars_density_speed_factor * std::sqrt((geoid.gm / float(geoid.radius * geoid.radius)) / earth_sea_level_g);
  } else if (start_kind == start_ramp) {
    place_on_ramp(*this, v);
  }

  // Shifts the position the steps above have set, so it must follow them and precede init_flt.
  if (slot == 1) place_companion(*this, start_kind);
  // Receives the final kind, which may differ from the one requested.
  flt[static_cast<std::size_t>(slot)].init_flt(start_kind);
  // The local map opens over the new flight.
  if (slot == 0) {
    pmap.center_x = static_cast<float>(flt[0].local_x);
    pmap.center_z = static_cast<float>(flt[0].local_z);
  }
}
