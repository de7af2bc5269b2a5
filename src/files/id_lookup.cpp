/*
 * Turns a typed identifier into a table index, position, elevation and name. Airports come first
 * through a hash, then fixes and navaids by a walk over their whole tables. One best distance runs
 * through these stages, so a later stage replaces an earlier hit only when it is strictly nearer.
 * A latitude and longitude identifier uses no table: it is read from fixed character positions.
 */
#include "files/id_lookup.h"

#include <cstring>

#include "apt/apt_tables.h"
#include "files/apt_distance.h"
#include "files/nav_data.h"
#include "utl/check_len.h"

namespace {

// Nothing is this far away: the distance to beat when no airport was found.
constexpr float no_match_dist = 9.9e9f;

// Where the parts of a latitude and longitude identifier stand.
constexpr int lat_sign_pos = 0;
constexpr int lon_sign_pos = 8;
struct digit_place {
  int pos;
  double value;
};
// Positions 3 and 12 hold the decimal points and position 7 the blank, so they are left out.
constexpr digit_place lat_digits[] = {{1, 10.0}, {2, 1.0}, {4, 0.1}, {5, 0.01}, {6, 0.001}};
constexpr digit_place lon_digits[] = {{9, 100.0}, {10, 10.0}, {11, 1.0}, {13, 0.1}, {14, 0.01}, {15, 0.001}};

// A character's worth at a place: its digit, or +1 / -1 for a sign; any
// other character, and a position past the end, count nothing.
double place_worth(const std::string& id, const digit_place& d)
{
  if (d.pos >= static_cast<int>(id.size())) return 0.0;
  const char c = id[d.pos];
  if (c >= '0' && c <= '9') return (c - '0') * d.value;
  if (c == '+') return d.value;
  if (c == '-') return -d.value;
  return 0.0;
}

// For "+47.449 -122.309" the longitude sums 100 + 20 + 2 + 0.3 + 0 + 0.009 = 122.309, and the '-'
// at position 8 then negates it. Digits missing from a short text count as zero.
template <std::size_t N>
float read_coordinate(const std::string& id, int sign_pos, const digit_place (&digits)[N])
{
  double sum = 0.0;
  for (const digit_place& d : digits) sum += place_worth(id, d);
  if (sign_pos < static_cast<int>(id.size()) && id[sign_pos] == '-') sum = -sum;
  return static_cast<float>(sum);
}

void put_name(char* out_name, const char* text)
{
  if (out_name == nullptr) return;
  check_len(text);
  std::strcpy(out_name, text);
}

void put(float* out, float value)
{
  if (out != nullptr) *out = value;
}

// "SEA VOR" as typed names the navaid SEA.
void cut_navaid_id(std::string& id)
{
  // The second cut also works on the result of the first: "AB  X" becomes "AB " and then "AB".
  if (id.size() >= 4 && id[3] == ' ') id.resize(3);
  if (id.size() >= 3 && id[2] == ' ') id.resize(2);
}

}  // namespace

int get_index_from_id(std::string id, int kind, int* index, float lat, float lon, float* out_lat,
                      float* out_lon, float* out_elev, char* out_name)
{
  // Cleared first, so that a miss leaves zeros here. Index 0 is also a real record, so only the
  // return value tells a miss from a hit.
  put(out_lat, 0.0f);
  put(out_lon, 0.0f);
  put(out_elev, 0.0f);
  while (!id.empty() && (id.back() == ' ' || id.back() == '_')) id.pop_back();

  if (kind == id_kind_lat_lon) {
    *index = 0;
    put(out_lat, read_coordinate(id, lat_sign_pos, lat_digits));
    put(out_lon, read_coordinate(id, lon_sign_pos, lon_digits));
    put_name(out_name, id.c_str());
    return id_kind_lat_lon;
  }

  int result = id_kind_none;
  float best = no_match_dist;
  if (kind == id_kind_airport || kind == id_kind_any) {
    const auto found = apt_icao_hash.find(apt_icao_key(id));
    // An index outside the table counts as not found, the same as an unknown identifier.
    if (found == apt_icao_hash.end() || found->second < 0 || found->second >= static_cast<int>(vec_apt.size())) {
      *index = 0;
    } else {
      const vec_apt_struct& apt = vec_apt[found->second];
      *index = found->second;
      // The position given out is the centre of the first runway, so the record must have one.
      put(out_lat, static_cast<float>(apt.runways.front().ctr_lat));
      put(out_lon, static_cast<float>(apt.runways.front().ctr_lon));
      put(out_elev, apt.elevation_mtr);
      put_name(out_name, apt.name.c_str());
      result = id_kind_airport;
      best = apt_sq_dist(apt, lat, lon);
    }
  }

  if (kind == id_kind_fix || kind == id_kind_any) {
    for (int i = 0; i < static_cast<int>(vec_fix.size()); ++i) {
      const vec_fix_struct& fix = vec_fix[i];
      if (id != fix.id) continue;
      const float d = apt_sq_dist(fix.lat, fix.lon, lat, lon);
      // An equal distance fails this test, which keeps the earlier find; so does a NaN distance.
      if (!(d < best)) continue;
      *index = i;
      put(out_lat, fix.lat);
      put(out_lon, fix.lon);
      put(out_elev, 0.0f);
      put_name(out_name, fix.id);
      best = d;
      result = id_kind_fix;
    }
  }

  // From here on the kind is either id_kind_any or a navaid type.
  if (kind == id_kind_airport || kind == id_kind_fix) return result;

  // Cut only now, because airports and fixes are compared with the full text.
  cut_navaid_id(id);
  for (int i = 0; i < static_cast<int>(vec_nav.size()); ++i) {
    const vec_nav_struct& nav = vec_nav[i];
    if ((kind != id_kind_any && nav.type != kind) || id != nav.id) continue;
    const float d = apt_sq_dist(nav.lat, nav.lon, lat, lon);
    if (!(d < best)) continue;
    *index = i;
    put(out_lat, nav.lat);
    put(out_lon, nav.lon);
    put(out_elev, nav.elev_mtr);
    put_name(out_name, nav.name.c_str());
    best = d;
    result = nav.type;
  }
  return result;
}
