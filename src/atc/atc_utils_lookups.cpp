// Airports, runways, navaids, fixes and positions for ATC: linear scans in
// table order, the first record found winning ties.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <strings.h>

#include "apt/apt_tables.h"
#include "atc/atc_aircraft.h"
#include "atc/atc_controller.h"
#include "atc/atc_controller_db.h"
#include "atc/atc_utils.h"
#include "files/airway_graph_types.h"
#include "files/nav_data.h"
#include "files/nav_hash.h"
#include "weather/wxr_envelope.h"
#include "world/yter.h"
#include "weather/wxr_region.h"

namespace {

// Turns names and positions into table records, and works out the courses, weather, ILS and
// departure frequencies that depend on them. Points hold longitude in x and latitude in y, and a
// failed lookup gives -1, null or false, depending on the return type. Weather questions first
// find the airport, then its reference point, and ask the master region there. The ILS test builds
// on the others: airport by name, navaids around it, a glideslope paired with each localizer, then
// the geometry of their crossing. Returned pointers lead into the global tables and hold only
// while those are not resized.
constexpr std::size_t icao_cmp_len = 5;
constexpr float dep_freq_point_nm = 1.0f;
constexpr float dep_freq_above_mtr = 500.0f;
// Departure frequency rows of the airport file.
constexpr std::uint16_t departure_freq_row = 56;
constexpr std::size_t nav_cmp_len = 5;
constexpr std::size_t fix_cmp_len = 6;
constexpr std::size_t rwy_cmp_len = 4;
constexpr float ft_per_mtr = 3.28084f;
constexpr float vfr_min_vis_sm = 3.0f;
constexpr int vfr_min_ceiling_ft = 1000;
constexpr std::uint16_t weather_broadcast_row = 50;
constexpr float inhg_per_pa = 0.00029528743f;

// The weather the master region gives at a point.
void weather_at(const Point2& lonlat, wxr_envelope_class& env)
{
  // The region takes longitude before latitude, unlike the navaid and fix range searches.
  wxr_region_master_reference.get_env_in_region(static_cast<float>(lonlat.x), static_cast<float>(lonlat.y), &env);
}

// Whole cloud type, halves away from zero.
int whole_cloud_type(float t) { return static_cast<int>(std::lround(t)); }

// Ignores case and compares at most n characters, stopping at the end of the string. With n at 4,
// ABCDE and ABCDF are the same, while ABC and ABCD differ.
bool same_id(const std::string& a, const char* b, std::size_t n) { return strncasecmp(a.c_str(), b, n) == 0; }

template <class Rec, class Match>
int nearest_match(std::vector<Rec>& table, const Point2& near, Match match, Rec** out)
{
  int best = -1;
  float best_nm = 0.0f;
  int found = 0;
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (!match(table[i])) continue;
    // Distances are cut to whole miles before comparing, so 12.1 and 12.9 nm tie and the earlier
    // record wins.
    const float nm = std::trunc(ATCGeomDistBetweenLonLatPts({table[i].lon, table[i].lat}, near));
    if (found++ == 0 || nm < best_nm) {
      best = static_cast<int>(i);
      best_nm = nm;
    }
  }
  // The pointer is set on failure too, to null, so no stale record is left behind.
  if (out != nullptr) *out = best >= 0 ? &table[static_cast<std::size_t>(best)] : nullptr;
  return best;
}

}  // namespace

// Uses the haversine form for the distance, which stays accurate for short legs, and then the
// arccosine for the course at a. One degree east along the equator gives 60 nm and course 90.
// Either output may be null.
void ATCUtilsGreatCircleLeg(const Point2& a, const Point2& b, float* dist_nm, float* course_deg)
{
  constexpr float k = 0.017453294f;
  // Longitudes are negated, so west is positive; the sign test that picks east or west below
  // depends on it.
  const double p1 = a.y * k, p2 = b.y * k, l1 = -a.x * k, l2 = -b.x * k;
  const float s1 = static_cast<float>(std::sin((p1 - p2) / 2.0));
  const float s2 = static_cast<float>(std::sin((l1 - l2) / 2.0));
  const double d = 2.0 * std::asin(std::sqrt(s1 * s1 + std::cos(p1) * std::cos(p2) * (s2 * s2)));
  float course = 0.0f;
  // Equal points keep course 0; going on would divide by the sine of a zero distance.
  if (d != 0.0) {
    // Within about 0.57 degrees of a pole the division by the cosine becomes unreliable. From the
    // north pole every way leads south, from the south pole every way leads north, so the course
    // is fixed.
    if (std::cos(p1) < 0.01) {
      course = p1 > 0.0 ? 179.99998f : 359.99997f;
    } else {
      double t = (std::sin(p2) - std::sin(p1) * std::cos(d)) / (std::sin(d) * std::cos(p1));
      // Rounding can push the ratio just past 1 or -1, where acos would return NaN.
      t = std::fmax(-1.0, std::fmin(1.0, t));
      // acos only covers 0 to 180, the eastern half; for a point to the west the angle is taken
      // from a full circle.
      const double c = std::sin(l2 - l1) < 0.0 ? std::acos(t) : 6.28318530717958 - std::acos(t);
      course = static_cast<float>(c * 57.2957764);
      while (course < 0.0f) course += 360.0f;
      while (course > 360.0f) course -= 360.0f;
    }
  }
  // Radians to degrees, then 60 nm for each degree of arc.
  if (dist_nm != nullptr) *dist_nm = static_cast<float>(d * 57.2957764 * 60.0);
  if (course_deg != nullptr) *course_deg = course;
}

int ATCUtilsEstKIAS(int speed, int, int, bool, bool, int) { return speed; }
int ATCUtilsKIASToGS(int kias, wxr_envelope_class*) { return kias; }

// The middle of the first listed runway, or the tower where there is none. Callers that compare or
// measure airports use this point, so they agree on where an airport is.
Point2 ATCUtilsAptRefPoint(const vec_apt_struct& apt)
{
  if (apt.runways.empty()) return {apt.tower_lon, apt.tower_lat};
  return {apt.runways.front().ctr_lon, apt.runways.front().ctr_lat};
}

int ATCUtilsGetAptByIcao(const std::string& icao, vec_apt_struct** out)
{
  if (out != nullptr) *out = nullptr;
  for (std::size_t i = 0; i < vec_apt.size(); ++i)
    if (same_id(icao, vec_apt[i].icao, icao_cmp_len)) {
      if (out != nullptr) *out = &vec_apt[i];
      return static_cast<int>(i);
    }
  return -1;
}

// The flag in the result is false for end 1 and true for end 2. If a matching airport lacks the
// runway, the scan carries on to any later airport with the same code.
bool ATCUtilsGetRwyByIcao(const std::string& icao, const std::string& designator, ATCRunwayEnd& out)
{
  for (vec_apt_struct& apt : vec_apt) {
    if (!same_id(icao, apt.icao, icao_cmp_len)) continue;
    for (vec_rwy_struct& r : apt.runways) {
      if (same_id(designator, r.end1_id, rwy_cmp_len)) {
        out = {&r, false};
        return true;
      }
      if (same_id(designator, r.end2_id, rwy_cmp_len)) {
        out = {&r, true};
        return true;
      }
    }
  }
  return false;
}

// Looks only at airports listed in apt_lcl_to_wrl, skipping entries that are not valid indexes. An
// empty list gives -1 even when the world table is full. Distances are not cut to whole miles
// here.
int ATCUtilsGetNearestApt(const Point2& lonlat)
{
  int best = -1;
  float best_nm = 0.0f;
  for (std::int32_t i : apt_lcl_to_wrl) {
    if (i < 0 || static_cast<std::size_t>(i) >= vec_apt.size()) continue;
    const float nm = ATCGeomDistBetweenLonLatPts(lonlat, ATCUtilsAptRefPoint(vec_apt[static_cast<std::size_t>(i)]));
    if (best < 0 || nm < best_nm) {
      best = i;
      best_nm = nm;
    }
  }
  return best;
}

int ATCUtilsGetNearestApt(const ATCAircraft& aircraft) { return ATCUtilsGetNearestApt(aircraft.GetGeoPos2D()); }

std::string ATCUtilsGetNearestAptIcao(const ATCAircraft& aircraft)
{
  const int i = ATCUtilsGetNearestApt(aircraft);
  return i < 0 ? std::string() : std::string(vec_apt[static_cast<std::size_t>(i)].icao);
}

int ATCUtilsGetNavByName(const std::string& id, int type, const Point2& near, vec_nav_struct** out)
{
  return nearest_match(
      vec_nav, near,
      [&](const vec_nav_struct& n) {
        // Type -1 stands for either an NDB or a VOR; any other value must match exactly.
        const bool type_ok = type == -1 ? (n.type == nav_type_ndb || n.type == nav_type_vor) : n.type == type;
        return type_ok && same_id(id, n.id, nav_cmp_len);
      },
      out);
}

vec_nav_struct* ATCUtilsNavaidFromAirwayNode(const awy_node_struct* node)
{
  vec_nav_struct* nav = nullptr;
  // Idents repeat around the world, so the node's own position is used to pick the nearest one.
  // The result is null when no NDB or VOR has the name.
  ATCUtilsGetNavByName(std::string(node->name), -1, {node->lon, node->lat}, &nav);
  return nav;
}

int ATCUtilsGetFixByName(const std::string& name, const Point2& near, vec_fix_struct** out)
{
  // Unlike the navaid lookup, a null output pointer ends the call with -1 before any search.
  if (out == nullptr) return -1;
  int best = -1;
  float best_nm = 0.0f;
  int found = 0;
  for (std::size_t i = 0; i < vec_fix.size(); ++i) {
    if (!same_id(name, vec_fix[i].id, fix_cmp_len)) continue;
    const float nm = std::trunc(ATCGeomDistBetweenLonLatPts({vec_fix[i].lon, vec_fix[i].lat}, near));
    if (found++ == 0 || nm < best_nm) {
      best = static_cast<int>(i);
      best_nm = nm;
    }
  }
  *out = best >= 0 ? &vec_fix[static_cast<std::size_t>(best)] : nullptr;
  return best;
}

vec_fix_struct* ATCUtilsFixFromAirwayNode(const awy_node_struct* node)
{
  vec_fix_struct* fix = nullptr;
  ATCUtilsGetFixByName(std::string(node->name), {node->lon, node->lat}, &fix);
  return fix;
}

// Pairs a localizer with the glideslope that shares both its frequency and its ident, looking only
// through the indexes given. They are used without a bounds check, so they must come from the same
// navaid table.
int ATCUtilsGetGlsFromLoc(const vec_nav_struct& loc, const std::vector<int>& navs)
{
  for (int i : navs) {
    const vec_nav_struct& n = vec_nav[static_cast<std::size_t>(i)];
    if (n.type == nav_type_gs && n.freq == loc.freq && std::string(n.id) == loc.id) return i;
  }
  return -1;
}

// Writes degrees and minutes with the hemisphere after each: 47.5 and -122.25 give 4730N12215W.
std::string ATCUtilsLatLonToString(float lat, float lon)
{
  const char ns = lat < 0.0f ? 'S' : 'N';
  const char ew = lon < 0.0f ? 'W' : 'E';
  auto parts = [](float v, int& deg, int& min) {
    v = std::fabs(v);
    deg = static_cast<int>(v);
    // Takes the first two decimals as hundredths of a degree and scales them by 0.6, dropping the
    // rest. The most is 99, which gives 59, so minutes never reach 60.
    const int hundredths = static_cast<int>(static_cast<float>(v * 100.0f)) % 100;
    min = static_cast<int>(hundredths * 0.6);
  };
  int la, lam, lo, lom;
  parts(lat, la, lam);
  parts(lon, lo, lom);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d%02d%c%03d%02d%c", la, lam, ns, lo, lom, ew);
  return std::string(buf, std::min<std::size_t>(11, std::char_traits<char>::length(buf)));
}

bool ATCUtilsLatLonStringToFloat(const std::string& text, float& lat, float& lon)
{
  int la, lam, lo, lom;
  char ns, ew;
  // The field widths split the unbroken digits, and all six fields must be read or the outputs are
  // left alone. 4730N12215W gives back 47.5 and -122.25; any letter other than S or W counts as
  // positive.
  if (std::sscanf(text.c_str(), "%02d%02d%c%03d%02d%c", &la, &lam, &ns, &lo, &lom, &ew) < 6) return false;
  lat = static_cast<float>(la + lam / 60.0);
  lon = static_cast<float>(lo + lom / 60.0);
  if (ns == 'S') lat = -lat;
  if (ew == 'W') lon = -lon;
  return true;
}

Point2 ATCUtilsFindPoint(const Point2& lonlat, int true_hdg, float dist_nm)
{
  // Works on a copy so that the world's own centre does not move. The listeners are cleared before
  // recentring, so nothing registered with the real geoid can be told of the change.
  UTL_geoid frame = geoid;
  frame.listeners.clear();
  frame.set_center(static_cast<float>(lonlat.x), static_cast<float>(lonlat.y));
  const Point2 p = ATCGeomLonLatToXZPt(frame, lonlat);
  const double h = true_hdg * 0.017453292519943278;
  // Miles to metres: 1 nm is 1852 m. Heading 90 moves the point along x only.
  const double m = dist_nm * 1852.0;
  // A zero distance returns the input exactly, without rounding from the trip through local
  // coordinates.
  if (m == 0.0) return lonlat;
  return ATCGeomXZToLonLat(frame, Point2{p.x + std::sin(h) * m, p.y + std::cos(h) * m});
}

// An unknown airport leaves env untouched, so the caller should fill it with something sensible
// first.
void ATCUtilsGetWxrNearApt(const std::string& icao, wxr_envelope_class& env)
{
  vec_apt_struct* apt = nullptr;
  if (ATCUtilsGetAptByIcao(icao, &apt) < 0) return;
  weather_at(ATCUtilsAptRefPoint(*apt), env);
}

// Gives the lowest broken or overcast base in feet above the airport: a base at 1500 m over a
// field at 500 m is 3280 ft. The result is -1 both for no such layer and for an unknown airport.
int ATCUtilsGetCeilingAGL(const std::string& icao)
{
  vec_apt_struct* apt = nullptr;
  if (ATCUtilsGetAptByIcao(icao, &apt) < 0) return -1;
  wxr_envelope_class env;
  weather_at(ATCUtilsAptRefPoint(*apt), env);
  int ceiling = -1;
  for (int k = 0; k < wxr_layers; ++k) {
    const int t = whole_cloud_type(env.cloud_type[k]);
    if (t != static_cast<int>(wxr_cloud_cumulus_broken) && t != static_cast<int>(wxr_cloud_cumulus_overcast)) continue;
    const int ft = static_cast<int>((env.cloud_base_msl_m[k] - apt->elevation_mtr) * ft_per_mtr);
    if (ceiling == -1 || ft < ceiling) ceiling = ft;
  }
  return ceiling;
}

bool ATCUtilsIsVFR(const std::string& icao)
{
  vec_apt_struct* apt = nullptr;
  if (ATCUtilsGetAptByIcao(icao, &apt) < 0) return true;
  wxr_envelope_class env;
  weather_at(ATCUtilsAptRefPoint(*apt), env);
  if (env.visibility_sm < vfr_min_vis_sm) return false;
  const int c = ATCUtilsGetCeilingAGL(icao);
  // No ceiling is reported as -1, so it needs its own test, or a clear sky would count as too low.
  return c == -1 || c >= vfr_min_ceiling_ft;
}

// Uses the nearest listed airport that has a weather broadcast frequency. With none, the weather
// is taken at the aircraft and station keeps its earlier text.
void ATCUtilsGetNearestAltim(const ATCAircraft& aircraft, std::string& station, int& altim)
{
  const Point2 here = aircraft.GetGeoPos2D();
  const vec_apt_struct* best = nullptr;
  float best_nm = 0.0f;
  for (std::int32_t i : apt_lcl_to_wrl) {
    if (i < 0 || static_cast<std::size_t>(i) >= vec_apt.size()) continue;
    const vec_apt_struct& apt = vec_apt[static_cast<std::size_t>(i)];
    if (std::find(apt.freq_codes.begin(), apt.freq_codes.end(), weather_broadcast_row) == apt.freq_codes.end()) continue;
    const float nm = ATCGeomDistBetweenLonLatPts(here, ATCUtilsAptRefPoint(apt));
    if (best == nullptr || nm < best_nm) {
      best = &apt;
      best_nm = nm;
    }
  }
  wxr_envelope_class env;
  if (best != nullptr) {
    station = best->icao;
    weather_at(ATCUtilsAptRefPoint(*best), env);
  } else {
    weather_at(here, env);
  }
  // Pascals to hundredths of an inch of mercury with the fraction dropped: 100000 Pa gives 2952.
  altim = static_cast<int>(env.barometer_sealevel_pa * inhg_per_pa * 100.0f);
}

namespace {

constexpr float ils_search_nm = 5.0f;
constexpr std::int32_t nav_type_loc_other = 10;  // the other localizer row code ILS lookups accept
constexpr double ils_crossing_limit_m = 60.96;  // 200 feet, height and offset alike
constexpr double deg = 0.017453292519943295;

Vector3 sub(const Point3& a, const Point3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double dot3(const Vector3& a, const Vector3& b) { return a.dx * b.dx + a.dy * b.dy + a.dz * b.dz; }
double dot3(const Vector3& a, const Point3& b) { return a.dx * b.x + a.dy * b.y + a.dz * b.z; }
Vector3 cross3(const Vector3& a, const Vector3& b)
{
  return {a.dy * b.dz - a.dz * b.dy, a.dz * b.dx - a.dx * b.dz, a.dx * b.dy - a.dy * b.dx};
}

// The point where the localizer's course and the glide path cross the
// threshold's plane, and whether the three planes meet in one point.
bool ils_crossing(const vec_apt_struct& apt, const ATCRunwayEnd& end, const vec_nav_struct& loc,
                  const vec_nav_struct& gs, Point3& x, double& offset)
{
  const vec_rwy_struct& r = *end.first;
  // Here a is the landing end and b the far end, so d below points down the runway in the landing
  // direction.
  const Point3 a = ATCGeomLonLatEleToXYZPt(
      {end.second ? r.end2_lon : r.end1_lon, end.second ? r.end2_lat : r.end1_lat, apt.elevation_mtr});
  const Point3 b = ATCGeomLonLatEleToXYZPt(
      {end.second ? r.end1_lon : r.end2_lon, end.second ? r.end1_lat : r.end2_lat, apt.elevation_mtr});
  const Point3 l = ATCGeomLonLatEleToXYZPt({loc.lon, loc.lat, loc.elev_mtr});
  const Point3 g = ATCGeomLonLatEleToXYZPt({gs.lon, gs.lat, gs.elev_mtr});
  Vector3 d = sub(b, a);
  const double len = std::sqrt(dot3(d, d));
  // Ends at the same place give no direction, and the next line would divide by zero.
  if (len == 0.0) return false;
  d = {d.dx / len, d.dy / len, d.dz / len};
  const double displaced = end.second ? r.end2_displaced_mtr : r.end1_displaced_mtr;
  // The landing threshold, moved down the runway by its displacement; the threshold plane passes
  // through here at right angles to d.
  const Point3 q{a.x + d.dx * displaced, a.y + d.dy * displaced, a.z + d.dz * displaced};

  // The courses are true at the navaids; the frame's north and vertical
  // differ from theirs by the convergence and tilt between them.
  const double centre_lon = geoid.lon_rad / deg, centre_lat = geoid.lat_rad / deg;
  double c = loc.hdg + 180.0 + std::sin(loc.lat * deg) * (centre_lon - loc.lon);
  while (c < 0.0) c += 360.0;
  while (c > 360.0) c -= 360.0;
  const double dlat = centre_lat - gs.lat, dlon = centre_lon - gs.lon;
  const double m = (gs.lat + centre_lat) / 2.0 * deg;
  const double gamma = (gs.gs_angle + std::sqrt(dlat * dlat + std::cos(m) * std::cos(m) * dlon * dlon)) * deg;

  // Local frame: x east, y up, z south.
  const Vector3 across{std::cos(c * deg), 0.0, std::sin(c * deg)};
  // A unit vector along the course that climbs by gamma. Crossed with across, it gives the normal
  // of the glide path's plane.
  const Vector3 rising{std::sin(c * deg) * std::cos(gamma), std::sin(gamma), -std::cos(c * deg) * std::cos(gamma)};
  const Vector3 n1 = d, n2 = across, n3 = cross3(across, rising);
  const Vector3 c23 = cross3(n2, n3), c31 = cross3(n3, n1), c12 = cross3(n1, n2);
  const double det = dot3(n1, c23);
  // Near zero the planes share no single point, as when the localizer's course runs at right
  // angles to the runway.
  if (std::fabs(det) < 1e-12) return false;
  const double d1 = dot3(n1, q), d2 = dot3(n2, l), d3 = dot3(n3, g);
  // Cramer's rule for three planes: each distance weights the cross product of the other two
  // normals.
  x = {(d1 * c23.dx + d2 * c31.dx + d3 * c12.dx) / det, (d1 * c23.dy + d2 * c31.dy + d3 * c12.dy) / det,
       (d1 * c23.dz + d2 * c31.dz + d3 * c12.dz) / det};
  // Sideways from the runway's line, on the ground plane.
  const Vector3 ax = sub(x, a);
  const double along = ax.dx * d.dx + ax.dz * d.dz;
  // The runway direction may slope, so its ground length can be just under 1; dividing by the
  // square corrects the projection.
  const double flat = d.dx * d.dx + d.dz * d.dz;
  const double px = ax.dx - d.dx * along / flat, pz = ax.dz - d.dz * along / flat;
  offset = std::sqrt(px * px + pz * pz);
  return true;
}

}  // namespace

// A runway end has an ILS when a localizer and its glideslope, both within 5 nm of the airport,
// cross its threshold low and close to the line. An unknown airport or null runway returns false
// with the outputs untouched; after a search that finds nothing they are -1.
bool ATCUtilsRunwayHasILS(const std::string& icao, const ATCRunwayEnd& end, int* loc_out, int* gs_out)
{
  vec_apt_struct* apt = nullptr;
  if (ATCUtilsGetAptByIcao(icao, &apt) < 0 || end.first == nullptr) return false;
  const Point2 ref = ATCUtilsAptRefPoint(*apt);
  std::vector<int> near;
  get_navs_in_geo_range(ref.y, ref.x, ils_search_nm, near);
  int best_loc = -1, best_gs = -1;
  double best_h = 0.0, best_w = 0.0;
  for (int i : near) {
    const vec_nav_struct& loc = vec_nav[static_cast<std::size_t>(i)];
    if (loc.type != nav_type_ils_loc && loc.type != nav_type_loc_other) continue;
    const int g = ATCUtilsGetGlsFromLoc(loc, near);
    // A localizer with no glideslope in the list is passed over.
    if (g < 0) continue;
    Point3 x;
    double w = 0.0;
    if (!ils_crossing(*apt, end, loc, vec_nav[static_cast<std::size_t>(g)], x, w)) continue;
    // Height above the terrain under the crossing point, not above the airport's elevation.
    const double h = x.y - yter.ret_ter_y_hs(x.x, x.z, yter_checker_general);
    if (h < 0.0 || h > ils_crossing_limit_m || w < 0.0 || w > ils_crossing_limit_m) continue;
    // A later pair replaces the best only if it is no worse in both height and offset: 10 m high
    // and 3 m aside does not displace 15 m and 2 m.
    if (best_loc < 0 || (h <= best_h && w <= best_w)) {
      best_loc = i;
      best_gs = g;
      best_h = h;
      best_w = w;
    }
  }
  if (loc_out != nullptr) *loc_out = best_loc;
  if (gs_out != nullptr) *gs_out = best_gs;
  return best_loc >= 0;
}

// Asks first for the controller covering a point 1 nm from the runway end and 500 m above the
// field, then falls back on the airport's own list. A null runway uses the airport's reference
// point, and 0 means no frequency was found.
std::uint16_t ATCUtilsGetDepFreq(const vec_apt_struct& airport, const ATCRunwayEnd& end)
{
  Point2 p = ATCUtilsAptRefPoint(airport);
  if (end.first != nullptr) {
    const vec_rwy_struct& r = *end.first;
    const Point2 start = end.second ? Point2{r.end2_lon, r.end2_lat} : Point2{r.end1_lon, r.end1_lat};
    float h = end.second ? r.heading : r.heading + 180.0f;
    if (h > 360.0f) h -= 360.0f;
    p = ATCUtilsFindPoint(start, static_cast<int>(h), dep_freq_point_nm);
  }
  if (gControllerDb != nullptr)
    if (const ATCController* c =
            gControllerDb->FindControllerForGeoPt({p.x, p.y, airport.elevation_mtr + dep_freq_above_mtr}))
      return c->GetPrimaryFreq();
  // No radar above the airport: its own departure frequency, if it has one.
  for (std::size_t i = 0; i < airport.freqs.size() && i < airport.freq_codes.size(); ++i)
    if (airport.freq_codes[i] == departure_freq_row) return airport.freqs[i];
  return 0;
}
