#include "files/nav_hash.h"

#include <algorithm>
#include <cmath>
#include <numbers>

geo_hash_map nav_geo_hash;
geo_hash_map fix_geo_hash;

namespace {

constexpr float nm_per_degree = 60.0f;  // one degree of latitude
constexpr float max_reach_deg = 180.0f;
constexpr float deg_to_rad_f = 0.017453294f;
constexpr double deg_to_rad = std::numbers::pi / 180.0;
constexpr double rad_to_deg = 180.0 / std::numbers::pi;

// Coordinates far beyond the planet land in the edge rows and columns all
// the same; holding them inside this bound keeps the integer conversions
// defined (a NaN lands at the low bound).
constexpr double coord_limit = 1.0e6;

long long floor_index(double v)
{
  if (!(v >= -coord_limit))
    return static_cast<long long>(-coord_limit);
  if (v > coord_limit)
    return static_cast<long long>(coord_limit);
  return static_cast<long long>(std::floor(v));
}

int key_of(long long row, long long col)
{
  const auto r = std::clamp<long long>(row + 90, 0, geo_hash_rows - 1);
  const auto c = std::clamp<long long>(col + 180, 0, geo_hash_cols - 1);
  return static_cast<int>(r * geo_hash_cols + c);
}

float clamp_reach(float v)
{
  return v > 0.0f ? std::min(v, max_reach_deg) : 0.0f;  // NaN -> 0
}

// Longitude half-width, in degrees, that a band of one-degree cells needs
// so that every point of it within range of the centre is covered. The
// flat estimate (reach over the cosine of the band's poleward edge) falls
// short when the centre lies poleward of the band, because the great
// circle between the two bulges towards the pole. The haversine bound does
// not: hav(c) = hav(dlat) + cos(lat1) cos(lat2) hav(dlon), taken with the
// band's least latitude gap to the centre and its poleward edge. The wider
// of the two is used, so no cell of the flat estimate is ever dropped.
double band_half_width(long long band, double centre_lat, float range_nm)
{
  const long long edge = band >= 0 ? band + 1 : band;
  const float flat = clamp_reach(range_nm / (nm_per_degree * std::cos(static_cast<float>(edge) * deg_to_rad_f)));

  const double lat = std::clamp(centre_lat, -90.0, 90.0);
  const double reach = std::clamp(static_cast<double>(range_nm) / nm_per_degree, 0.0, 180.0);
  const double gap = std::max({0.0, static_cast<double>(band) - lat, lat - static_cast<double>(band + 1)});
  const auto hav = [](double deg) {
    const double s = std::sin(deg * 0.5 * deg_to_rad);
    return s * s;
  };
  const double numer = hav(reach) - hav(gap);
  const double denom = std::cos(static_cast<double>(edge) * deg_to_rad) * std::cos(lat * deg_to_rad);
  double sphere = 0.0;
  if (!(denom > 0.0) || numer >= denom)
    sphere = max_reach_deg;
  else if (numer > 0.0)
    sphere = 2.0 * std::asin(std::sqrt(numer / denom)) * rad_to_deg;
  return std::min(std::max(static_cast<double>(flat), sphere), static_cast<double>(max_reach_deg));
}

void gather(const geo_hash_map& hash, double lat, double lon, float range_nm, std::vector<int>& out)
{
  std::set<int> keys;
  get_bucket_keys_in_geo_range(lat, lon, range_nm, keys);
  for (const int key : keys) {
    const auto [first, last] = hash.equal_range(key);
    for (auto it = first; it != last; ++it)
      out.push_back(it->second);
  }
}

}  // namespace

int form_geo_hash_key(double lat, double lon)
{
  return key_of(floor_index(lat), floor_index(lon));
}

void get_bucket_keys_in_geo_range(double lat, double lon, float range_nm, std::set<int>& keys)
{
  const float d = clamp_reach(range_nm / nm_per_degree);
  const long long south = floor_index(lat - d);
  const long long north = floor_index(lat + d);
  for (long long y = south; y <= north; ++y) {
    long long row = y;
    double w = max_reach_deg;
    long long shift = 0;
    if (y < -90) {
      row = -181 - y;  // mirrored across the south pole
      shift = 180;
    } else if (y > 89) {
      row = 179 - y;   // mirrored across the north pole
      shift = 180;
    } else if (y != -90 && y != 89) {
      w = band_half_width(y, lat, range_nm);
    }
    const long long east = floor_index(lon + w);
    const long long west = floor_index(lon - w);
    for (long long x = east; x >= west; --x) {
      long long col = x + shift;
      if (col > 179)
        col -= 360;
      else if (col < -180)
        col += 360;
      keys.insert(key_of(row, col));
    }
  }
}

void get_fixs_in_geo_range(double lat, double lon, float range_nm, std::vector<int>& out)
{
  gather(fix_geo_hash, lat, lon, range_nm, out);
}

void get_navs_in_geo_range(double lat, double lon, float range_nm, std::vector<int>& out)
{
  gather(nav_geo_hash, lat, lon, range_nm, out);
}
