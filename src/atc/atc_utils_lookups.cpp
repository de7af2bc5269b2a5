// Airports, runways, navaids, fixes and positions for ATC: linear scans in
// table order, the first record found winning ties.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <strings.h>

#include "apt/apt_tables.h"
#include "atc/atc_aircraft.h"
#include "atc/atc_utils.h"
#include "files/airway_graph_types.h"
#include "files/nav_data.h"
#include "weather/wxr_envelope.h"
#include "weather/wxr_region.h"

namespace {

constexpr std::size_t icao_cmp_len = 5;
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
  wxr_region_master_reference.get_env_in_region(static_cast<float>(lonlat.x), static_cast<float>(lonlat.y), &env);
}

// Whole cloud type, halves away from zero.
int whole_cloud_type(float t) { return static_cast<int>(std::lround(t)); }

bool same_id(const std::string& a, const char* b, std::size_t n) { return strncasecmp(a.c_str(), b, n) == 0; }

template <class Rec, class Match>
int nearest_match(std::vector<Rec>& table, const Point2& near, Match match, Rec** out)
{
  int best = -1;
  float best_nm = 0.0f;
  int found = 0;
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (!match(table[i])) continue;
    const float nm = std::trunc(ATCGeomDistBetweenLonLatPts({table[i].lon, table[i].lat}, near));
    if (found++ == 0 || nm < best_nm) {
      best = static_cast<int>(i);
      best_nm = nm;
    }
  }
  if (out != nullptr) *out = best >= 0 ? &table[static_cast<std::size_t>(best)] : nullptr;
  return best;
}

}  // namespace

void ATCUtilsGreatCircleLeg(const Point2& a, const Point2& b, float* dist_nm, float* course_deg)
{
  constexpr float k = 0.017453294f;
  const double p1 = a.y * k, p2 = b.y * k, l1 = -a.x * k, l2 = -b.x * k;
  const float s1 = static_cast<float>(std::sin((p1 - p2) / 2.0));
  const float s2 = static_cast<float>(std::sin((l1 - l2) / 2.0));
  const double d = 2.0 * std::asin(std::sqrt(s1 * s1 + std::cos(p1) * std::cos(p2) * (s2 * s2)));
  float course = 0.0f;
  if (d != 0.0) {
    if (std::cos(p1) < 0.01) {
      course = p1 > 0.0 ? 179.99998f : 359.99997f;
    } else {
      double t = (std::sin(p2) - std::sin(p1) * std::cos(d)) / (std::sin(d) * std::cos(p1));
      t = std::fmax(-1.0, std::fmin(1.0, t));
      const double c = std::sin(l2 - l1) < 0.0 ? std::acos(t) : 6.28318530717958 - std::acos(t);
      course = static_cast<float>(c * 57.2957764);
      while (course < 0.0f) course += 360.0f;
      while (course > 360.0f) course -= 360.0f;
    }
  }
  if (dist_nm != nullptr) *dist_nm = static_cast<float>(d * 57.2957764 * 60.0);
  if (course_deg != nullptr) *course_deg = course;
}

int ATCUtilsEstKIAS(int speed, int, int, bool, bool, int) { return speed; }
int ATCUtilsKIASToGS(int kias, wxr_envelope_class*) { return kias; }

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
        const bool type_ok = type == -1 ? (n.type == nav_type_ndb || n.type == nav_type_vor) : n.type == type;
        return type_ok && same_id(id, n.id, nav_cmp_len);
      },
      out);
}

vec_nav_struct* ATCUtilsNavaidFromAirwayNode(const awy_node_struct* node)
{
  vec_nav_struct* nav = nullptr;
  ATCUtilsGetNavByName(std::string(node->name), -1, {node->lon, node->lat}, &nav);
  return nav;
}

int ATCUtilsGetFixByName(const std::string& name, const Point2& near, vec_fix_struct** out)
{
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

int ATCUtilsGetGlsFromLoc(const vec_nav_struct& loc, const std::vector<int>& navs)
{
  for (int i : navs) {
    const vec_nav_struct& n = vec_nav[static_cast<std::size_t>(i)];
    if (n.type == nav_type_gs && n.freq == loc.freq && std::string(n.id) == loc.id) return i;
  }
  return -1;
}

std::string ATCUtilsLatLonToString(float lat, float lon)
{
  const char ns = lat < 0.0f ? 'S' : 'N';
  const char ew = lon < 0.0f ? 'W' : 'E';
  auto parts = [](float v, int& deg, int& min) {
    v = std::fabs(v);
    deg = static_cast<int>(v);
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
  if (std::sscanf(text.c_str(), "%02d%02d%c%03d%02d%c", &la, &lam, &ns, &lo, &lom, &ew) < 6) return false;
  lat = static_cast<float>(la + lam / 60.0);
  lon = static_cast<float>(lo + lom / 60.0);
  if (ns == 'S') lat = -lat;
  if (ew == 'W') lon = -lon;
  return true;
}

Point2 ATCUtilsFindPoint(const Point2& lonlat, int true_hdg, float dist_nm)
{
  UTL_geoid frame = geoid;
  frame.listeners.clear();
  frame.set_center(static_cast<float>(lonlat.x), static_cast<float>(lonlat.y));
  const Point2 p = ATCGeomLonLatToXZPt(frame, lonlat);
  const double h = true_hdg * 0.017453292519943278;
  const double m = dist_nm * 1852.0;
  if (m == 0.0) return lonlat;
  return ATCGeomXZToLonLat(frame, Point2{p.x + std::sin(h) * m, p.y + std::cos(h) * m});
}

void ATCUtilsGetWxrNearApt(const std::string& icao, wxr_envelope_class& env)
{
  vec_apt_struct* apt = nullptr;
  if (ATCUtilsGetAptByIcao(icao, &apt) < 0) return;
  weather_at(ATCUtilsAptRefPoint(*apt), env);
}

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
  return c == -1 || c >= vfr_min_ceiling_ft;
}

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
  altim = static_cast<int>(env.barometer_sealevel_pa * inhg_per_pa * 100.0f);
}
