#include "apt/apt_tables.h"

#include <algorithm>
#include <cstring>

std::vector<vec_apt_struct> vec_apt;
std::vector<std::int32_t> apt_lcl_to_wrl;
std::unordered_map<std::int32_t, int> apt_icao_hash;
std::multimap<float, int> apt_long_hash;

std::int32_t apt_icao_key(std::string_view id)
{
  std::uint32_t key = 0;
  for (std::size_t i = 0; i < 4 && i < id.size() && id[i] != 0; ++i)
    key |= static_cast<std::uint32_t>(static_cast<unsigned char>(id[i])) << (8 * i);
  std::int32_t signed_key;
  std::memcpy(&signed_key, &key, sizeof key);
  return signed_key;
}

void vec_apt_struct::add_to_bounds(double lat, double lon)
{
  lat_min = std::min(lat_min, static_cast<float>(lat));
  lat_max = std::max(lat_max, static_cast<float>(lat));
  lon_min = std::min(lon_min, static_cast<float>(lon));
  lon_max = std::max(lon_max, static_cast<float>(lon));
}
