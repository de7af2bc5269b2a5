/*
 * Holds the airport table and answers lookups on it. apt_refilter scans the table and writes the
 * matching indices to a list, and the two fetch functions turn a row of that list back into an
 * airport through listed_airport. The list stores positions, not airports, so it has to be
 * refilled after the table is reordered or rebuilt.
 */
#include "apt/apt_tables.h"

#include <algorithm>
#include <cctype>
#include <cstring>

std::vector<vec_apt_struct> vec_apt;
std::vector<std::int32_t> apt_lcl_to_wrl;
std::unordered_map<std::int32_t, int> apt_icao_hash;
std::multimap<float, int> apt_long_hash;

std::int32_t apt_icao_key(std::string_view id)
{
  // "KSEA" gives 0x4145534B; a shorter name or an early NUL leaves the upper bytes 0.
  std::uint32_t key = 0;
  for (std::size_t i = 0; i < 4 && i < id.size() && id[i] != 0; ++i)
    key |= static_cast<std::uint32_t>(static_cast<unsigned char>(id[i])) << (8 * i);
  std::int32_t signed_key;
  std::memcpy(&signed_key, &key, sizeof key);
  return signed_key;
}

void vec_apt_struct::add_to_bounds(double lat, double lon)
{
  // The bounds start inverted, so the first point sets both minimum and maximum.
  lat_min = std::min(lat_min, static_cast<float>(lat));
  lat_max = std::max(lat_max, static_cast<float>(lat));
  lon_min = std::min(lon_min, static_cast<float>(lon));
  lon_max = std::max(lon_max, static_cast<float>(lon));
}

namespace {

bool holds_ignoring_case(std::string_view text, std::string_view filter)
{
  if (filter.size() > text.size()) return false;
  for (std::size_t at = 0; at + filter.size() <= text.size(); ++at) {
    std::size_t i = 0;
    // tolower is undefined for negative values other than EOF, hence the casts to unsigned char.
    while (i < filter.size() && std::tolower(static_cast<unsigned char>(text[at + i])) ==
                                    std::tolower(static_cast<unsigned char>(filter[i])))
      ++i;
    if (i == filter.size()) return true;
  }
  return false;
}

const vec_apt_struct* listed_airport(int row, void* list)
{
  const auto* indices = static_cast<const std::vector<int>*>(list);
  // Both the row and the index it holds are range-checked, so a list filled from a larger table
  // yields null instead of a read past the end.
  if (indices == nullptr || row < 0 || static_cast<std::size_t>(row) >= indices->size()) return nullptr;
  const int apt = (*indices)[static_cast<std::size_t>(row)];
  if (apt < 0 || static_cast<std::size_t>(apt) >= vec_apt.size()) return nullptr;
  return &vec_apt[static_cast<std::size_t>(apt)];
}

}  // namespace

void apt_refilter(const std::string& filter, std::vector<int>& out, int search_names)
{
  out.clear();
  for (std::size_t i = 0; i < vec_apt.size(); ++i) {
    const vec_apt_struct& a = vec_apt[i];
    const std::string_view icao(a.icao, strnlen(a.icao, apt_icao_size));
    const bool match = filter.empty() || (!icao.empty() && holds_ignoring_case(icao, filter)) ||
                       (search_names != 0 && holds_ignoring_case(a.name, filter));
    if (match) out.push_back(static_cast<int>(i));
  }
}

std::string apt_fetch_icao(int row, void* list)
{
  const vec_apt_struct* a = listed_airport(row, list);
  return a == nullptr ? std::string() : std::string(a->icao, strnlen(a->icao, apt_icao_size));
}

std::string apt_fetch_name(int row, void* list)
{
  const vec_apt_struct* a = listed_airport(row, list);
  return a == nullptr ? std::string() : a->name;
}
