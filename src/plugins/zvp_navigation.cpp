/*
 * Gives plug-ins one numbering over three separate tables of navaids, airports and fixes, and uses
 * it to fill and read flight-plan entries. The high byte of a reference picks the table and the
 * low 24 bits the record. Internally a record has a small kind number, while plug-ins see
 * single-bit types that can be combined into a search mask; the two switches convert between them.
 * Plan entries store the kind and the bare index, so the table base is removed on writing and
 * added back on reading.
 */
#include "plugins/zvp_navigation.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "apt/apt_tables.h"
#include "files/nav_data.h"
#include "fm/flt.h"
#include "sim/fms_plan.h"
#include "systems/xgps.h"
#include "utl/geoid.h"

namespace {

constexpr int apt_base = 0x1000000, fix_base = 0x2000000, nothing = -1;
constexpr int type_airport = 1, type_fix = 512, type_latlon = 2048;
constexpr int kind_airport = 1, kind_ndb = 2, kind_vor = 3, kind_fix = 11, kind_latlon = 28;
constexpr int kind_runs = 29;
constexpr float in_region_margin = 0.05f;

// First and last navaid index of each kind, -1 where a kind is absent. They are valid only for the
// table they were built from, so a changed table needs ZVP_forget_nav_kind_runs.
int gNavStarts[kind_runs];
int gNavEnds[kind_runs];
bool gNavigationSearched = false;

// Each known kind maps to its own bit, so types can be combined in a mask. An unknown kind gives
// 0, which no mask matches.
int type_of_kind(int kind)
{
  switch (kind) {
    case 1: return 1;
    case 2: return 2;
    case 3: return 4;
    case 4: return 8;
    case 5: return 16;
    case 6: return 32;
    case 7: return 64;
    case 8: return 128;
    case 9: return 256;
    case 11: return 512;
    case 12: return 1024;
    case 28: return 2048;
    default: return 0;
  }
}

// The reverse mapping for a single type bit. Airport and fix are absent because kind_run answers
// them from their own tables; a mask of several bits gives 0.
int kind_of_nav_type(int type)
{
  switch (type) {
    case 2: return 2;
    case 4: return 3;
    case 8: return 4;
    case 16: return 5;
    case 32: return 6;
    case 64: return 7;
    case 128: return 8;
    case 256: return 9;
    case 1024: return 12;
    case 2048: return 28;
    default: return 0;
  }
}

// Reference 0x1000005 splits into table 1 and index 5. A negative reference gives a negative table
// number, which matches none of the three.
int table_of(int ref) { return ref >> 24; }
int index_of(int ref) { return ref & 0xFFFFFF; }
int count(const auto& table) { return static_cast<int>(table.size()); }

void copy_text(char* to, const char* from)
{
  if (!to) return;
  // strncpy pads with zeros, so all 256 bytes are written even for a short text. The plug-in's
  // buffer must really be that large.
  std::strncpy(to, from, plugin_text_buffer - 1);
  to[plugin_text_buffer - 1] = '\0';
}

// A null fragment places no condition, and an empty one matches everything. The match is
// case-sensitive.
bool occurs(const char* fragment, const char* text) { return !fragment || std::strstr(text, fragment); }

// Finds the runs in one pass, noting where the kind changes, so it depends on the table being
// grouped by kind. Kinds 2, 2, 3, 3, 3 give kind 2 the run 0 to 1 and kind 3 the run 2 to 4.
void build_kind_runs()
{
  gNavigationSearched = true;
  std::fill(gNavStarts, gNavStarts + kind_runs, -1);
  std::fill(gNavEnds, gNavEnds + kind_runs, -1);
  int previous = -1;
  for (int n = 0; n < count(vec_nav); ++n) {
    const int k = vec_nav[static_cast<std::size_t>(n)].type;
    if (k == previous) continue;
    if (k >= 0 && k < kind_runs) gNavStarts[k] = n;
    if (previous >= 0 && previous < kind_runs) gNavEnds[previous] = n - 1;
    previous = k;
  }
  // No change of kind follows the last run, so its end is set here.
  if (!vec_nav.empty() && previous >= 0 && previous < kind_runs) gNavEnds[previous] = count(vec_nav) - 1;
}

int kind_run(int type, bool last)
{
  if (type == type_airport) return vec_apt.empty() ? nothing : apt_base + (last ? count(vec_apt) - 1 : 0);
  if (type == type_fix) return vec_fix.empty() ? nothing : fix_base + (last ? count(vec_fix) - 1 : 0);
  // Built on the first request that needs it, then reused.
  if (!gNavigationSearched) build_kind_runs();
  const int kind = kind_of_nav_type(type);
  return last ? gNavEnds[kind] : gNavStarts[kind];
}

// The flat-earth distance in nautical miles.
float distance_nm(float lat_c, float lon_c, float lat, float lon)
{
  // One degree of latitude counts as 60 miles, and longitude shrinks with the cosine of the middle
  // latitude: at 60 degrees one degree of longitude is about 30 miles.
  const float dy = 60.0f * (lat_c - lat);
  const float k = static_cast<float>(std::cos((lat + lat_c) / 2.0 * 3.141592 / 180.0));
  const float dx = 60.0f * k * (lon_c - lon);
  return std::sqrt(dy * dy + dx * dx);
}

// Flight-plan entries from plug-ins must name one of the unit's entries.
bool entry_ok(int entry) { return entry >= 0 && entry < fms_entry_count; }

void set_destination_after_first(xfms_class& u, int entry)
{
  // Filling entry 1 while the destination is still entry 0 moves the destination there, so a plan
  // built from scratch gets a leg to fly. A destination already set further on is kept.
  if (entry == 1 && u.dest_entry == 0) u.dest_entry = 1;
}

// A found type of 0 is what marks an entry as unused. The displayed and destination entry numbers
// are not touched.
void clear_entry(xfms_class& u, int i)
{
  u.fms_alt[i] = 0.0f;
  std::memset(u.fms_id[i], 0, fms_text_size);
  std::memset(u.fms_name[i], 0, fms_text_size);
  u.fms_type[i] = u.fms_found_type[i] = u.fms_ref[i] = 0;
  u.fms_lat[i] = u.fms_lon[i] = u.fms_ele[i] = 0.0f;
}

}  // namespace

void ZVP_forget_nav_kind_runs() { gNavigationSearched = false; }

int ZVGetFirstNavAid() { return 0; }

// Walks the navaids, then the airports, then the fixes, and ends with -1. With three navaids,
// reference 2 is followed by 0x1000000.
int ZVGetNextNavAid(int ref)
{
  if (ref == nothing) return nothing;
  const int i = index_of(ref);
  switch (table_of(ref)) {
    case 0: return i + 1 < count(vec_nav) ? ref + 1 : apt_base;
    case 1: return i + 1 < count(vec_apt) ? ref + 1 : fix_base;
    case 2: return i + 1 < count(vec_fix) ? ref + 1 : nothing;
    default: return ref + 1;
  }
}

int ZVFindFirstNavAidOfType(int type) { return kind_run(type, false); }
int ZVFindLastNavAidOfType(int type) { return kind_run(type, true); }

// Searches the tables named in the mask for records that contain both fragments. With a position
// the nearest match wins, and the first found wins a tie. Without one the last match wins, so the
// order fixes, navaids, airports matters: a matching airport replaces any earlier find. lat and
// lon are only read, and both are needed to count as a position.
int ZVFindNavAid(const char* name, const char* id, float* lat, float* lon, int* frequency, int type_mask)
{
  int r = nothing;
  float best = -1.0f;
  const bool positioned = lat && lon;
  const auto consider = [&](int ref, float lat_c, float lon_c) {
    if (!positioned) {
      r = ref;
      return;
    }
    const float d = distance_nm(lat_c, lon_c, *lat, *lon);
    // A best of -1 means no candidate yet, so the first match is always taken.
    if (best != -1.0f && best <= d) return;
    r = ref;
    best = d;
  };
  if ((type_mask & type_fix) && !vec_fix.empty())
    for (int i = 0; i < count(vec_fix); ++i) {
      const vec_fix_struct& f = vec_fix[static_cast<std::size_t>(i)];
      // A fix has no separate name, so both fragments are tested against its identifier. The
      // frequency is not considered for fixes or airports.
      if (occurs(name, f.id) && occurs(id, f.id)) consider(fix_base + i, f.lat, f.lon);
    }
  if ((type_mask & ~(type_airport | type_fix)) && !vec_nav.empty())
    for (int i = 0; i < count(vec_nav); ++i) {
      const vec_nav_struct& n = vec_nav[static_cast<std::size_t>(i)];
      const int t = type_of_kind(n.type);
      if (t == 0 || !(type_mask & t)) continue;
      if (occurs(name, n.name.c_str()) && occurs(id, n.id) && (!frequency || *frequency == n.freq))
        consider(i, n.lat, n.lon);
    }
  if ((type_mask & type_airport) && !vec_apt.empty())
    for (int i = 0; i < count(vec_apt); ++i) {
      const vec_apt_struct& a = vec_apt[static_cast<std::size_t>(i)];
      // An airport's position is the centre of its first runway, so one without runways cannot be
      // placed.
      if (a.runways.empty()) continue;
      if (occurs(name, a.name.c_str()) && occurs(id, a.icao))
        consider(apt_base + i, static_cast<float>(a.runways[0].ctr_lat), static_cast<float>(a.runways[0].ctr_lon));
    }
  return r;
}

// Every output pointer may be null. Only the values a record has are written: an airport leaves
// frequency and heading alone, and a fix also leaves height and in_region. A reference outside the
// tables writes nothing at all, so callers should set their variables beforehand.
void ZVGetNavAidInfo(int ref, int* type, float* lat, float* lon, float* height, int* frequency, float* heading,
                     char* id, char* name, char* in_region)
{
  const auto put = [](auto* out, auto value) {
    if (out) *out = value;
  };
  if (ref == nothing) {
    put(type, 0);
    copy_text(id, "NTFND");
    copy_text(name, "NOT FOUND");
    return;
  }
  const int i = index_of(ref);
  const int table = table_of(ref);
  if (table == 1 && i < count(vec_apt) && !vec_apt[static_cast<std::size_t>(i)].runways.empty()) {
    const vec_apt_struct& a = vec_apt[static_cast<std::size_t>(i)];
    put(type, type_airport);
    put(lat, static_cast<float>(a.runways[0].ctr_lat));
    put(lon, static_cast<float>(a.runways[0].ctr_lon));
    put(height, a.elevation_mtr);
    copy_text(id, a.icao);
    copy_text(name, a.name.c_str());
    // The whole airport must lie within the loaded bounds, widened by 0.05 degrees on each side.
    put(in_region, static_cast<char>(geoid.south - in_region_margin <= a.lat_min &&
                                     a.lat_max <= geoid.north + in_region_margin &&
                                     geoid.west - in_region_margin <= a.lon_min &&
                                     a.lon_max <= geoid.east + in_region_margin));
  } else if (table == 2 && i < count(vec_fix)) {
    const vec_fix_struct& f = vec_fix[static_cast<std::size_t>(i)];
    put(type, type_fix);
    put(lat, f.lat);
    put(lon, f.lon);
    copy_text(id, f.id);
    copy_text(name, f.id);
  } else if (table == 0 && i < count(vec_nav)) {
    const vec_nav_struct& n = vec_nav[static_cast<std::size_t>(i)];
    put(type, type_of_kind(n.type));
    put(lat, n.lat);
    put(lon, n.lon);
    put(height, n.elev_mtr);
    put(frequency, n.freq);
    // For kind 6 the glide slope angle is packed above the heading: 3.00 degrees with heading 123
    // becomes 300 * 1000 + 123 = 300123.
    put(heading, n.type == 6 ? static_cast<float>(std::lround(n.gs_angle * 100.0f)) * 1000.0f + n.hdg : n.hdg);
    copy_text(id, n.id);
    copy_text(name, n.name.c_str());
    put(in_region, static_cast<char>(geoid.south <= n.lat && n.lat <= geoid.north && geoid.west <= n.lon &&
                                     n.lon <= geoid.east));
  }
}

int ZVCountFMSEntries()
{
  int used = 0;
  // Counts used entries, not the last used position: with only entries 0 and 3 filled the result
  // is 2.
  for (int i = 0; i < fms_entry_count; ++i)
    if (xfms[0].fms_found_type[i] != 0) ++used;
  return used;
}

int ZVGetDisplayedFMSEntry() { return xfms[0].disp_entry; }
int ZVGetDestinationFMSEntry() { return xfms[0].dest_entry; }

void ZVSetDisplayedFMSEntry(int entry)
{
  // The FMS head indexes its arrays with it, so it stays an entry.
  if (entry_ok(entry)) xfms[0].disp_entry = entry;
}

void ZVSetDestinationFMSEntry(int entry)
{
  // Entry 0 is refused as a destination, though it may be displayed.
  if (entry >= 1 && entry < fms_entry_count) xfms[0].dest_entry = entry;
}

void ZVGetFMSEntryInfo(int entry, int* type, char* id, int* ref, int* altitude, float* lat, float* lon)
{
  if (!entry_ok(entry)) return;
  const xfms_class& u = xfms[0];
  const int t = type_of_kind(u.fms_found_type[entry]);
  if (type) *type = t;
  if (id) copy_text(id, u.fms_id[entry]);
  // An unused entry yields reference 0, which is also the first navaid, so the type has to be read
  // along with it.
  if (ref)
    *ref = t == type_airport ? u.fms_ref[entry] + apt_base
           : t == type_fix   ? u.fms_ref[entry] + fix_base
           : t == type_latlon ? nothing
                              : u.fms_ref[entry];
  if (altitude) *altitude = static_cast<int>(u.fms_alt[entry]);
  if (lat) *lat = u.fms_lat[entry];
  if (lon) *lon = u.fms_lon[entry];
}

void ZVSetFMSEntryInfo(int entry, int ref, int altitude)
{
  if (!entry_ok(entry)) return;
  int type = 0;
  float lat = 0.0f, lon = 0.0f, height = 0.0f;
  char id[plugin_text_buffer] = {}, name[plugin_text_buffer] = {};
  // type starts at 0 and stays so for an invalid reference, which makes the kind test below reject
  // it.
  ZVGetNavAidInfo(ref, &type, &lat, &lon, &height, nullptr, nullptr, id, name, nullptr);
  const int kind = type == type_airport ? kind_airport
                   : type == 2          ? kind_ndb
                   : type == 4          ? kind_vor
                   : type == type_fix   ? kind_fix
                                        : 0;
  // Only airports, NDBs, VORs and fixes are accepted. Returning before the first write leaves the
  // old entry intact for anything else.
  if (kind == 0) return;
  xfms_class& u = xfms[0];
  std::snprintf(u.fms_id[entry], fms_text_size, "%s", id);
  std::snprintf(u.fms_name[entry], fms_text_size, "%s", name);
  u.fms_type[entry] = u.fms_found_type[entry] = kind;
  u.fms_ref[entry] = index_of(ref);
  u.fms_lat[entry] = lat;
  u.fms_lon[entry] = lon;
  u.fms_ele[entry] = kind == kind_fix ? 0.0f : height;
  u.fms_alt[entry] = static_cast<float>(altitude);
  set_destination_after_first(u, entry);
}

void ZVSetFMSEntryLatLon(int entry, float lat, float lon, int altitude)
{
  if (!entry_ok(entry)) return;
  xfms_class& u = xfms[0];
  // Clearing first removes the previous record's index, which a bare position does not have.
  clear_entry(u, entry);
  u.fms_type[entry] = u.fms_found_type[entry] = kind_latlon;
  // Signs and zero padding keep the columns steady: 47.5 and -122.25 become "+47.500 -122.250".
  std::snprintf(u.fms_id[entry], fms_text_size, "%+06.3f %+08.3f", lat, lon);
  u.fms_alt[entry] = static_cast<float>(altitude);
  u.fms_lat[entry] = lat;
  u.fms_lon[entry] = lon;
  // The ground height is taken from the first aircraft, not from the entered position.
  u.fms_ele[entry] = flt.empty() ? 0.0f : flt[0].ele_mtr;
  std::memcpy(u.fms_name[entry], u.fms_id[entry], fms_text_size);
  set_destination_after_first(u, entry);
}

void ZVClearFMSEntry(int entry)
{
  if (entry_ok(entry)) clear_entry(xfms[0], entry);
}

namespace {

// Finds the plan the first GPS receiver follows, which need not be the first unit's, and sets
// entry to its destination. Returns null if either index is out of range, so callers must test it
// before using entry.
const xfms_class* gps_unit(int& entry)
{
  const int u = xgps[0].fms_index;
  if (u < 0 || u >= fms_plan_count) return nullptr;
  entry = xfms[u].dest_entry;
  return entry_ok(entry) ? &xfms[u] : nullptr;
}

}  // namespace

int ZVGetGPSDestinationType()
{
  int e = 0;
  const xfms_class* u = gps_unit(e);
  return u ? type_of_kind(u->fms_found_type[e]) : 0;
}

int ZVGetGPSDestination()
{
  int e = 0;
  const xfms_class* u = gps_unit(e);
  if (!u) return nothing;
  const int kind = u->fms_found_type[e];
  return u->fms_ref[e] + (kind == kind_airport ? apt_base : kind == kind_fix ? fix_base : 0);
}
