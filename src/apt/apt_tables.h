#pragma once
// The airport table of the current planet and its lookups. An airport's
// index in vec_apt is its identity for every subsystem until the next
// planet load rebuilds the table.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

inline constexpr std::size_t apt_icao_size = 5;  // 4 characters and a NUL

// Header row codes of the airport file, kept in vec_apt_struct::apt_type.
inline constexpr std::uint8_t apt_type_land = 1;
inline constexpr std::uint8_t apt_type_seaplane = 16;
inline constexpr std::uint8_t apt_type_heliport = 17;

// One runway, helipad or sea lane.
struct vec_rwy_struct {
  double ctr_lon = 0.0;  // the mean of the two end longitudes
  double ctr_lat = 0.0;  // the mean of the two end latitudes
};

// One airport. Every airport of a loaded table has at least one runway; the
// first one's centre stands for the airport's position.
struct vec_apt_struct {
  std::uint8_t apt_type = 0;
  char icao[apt_icao_size] = {};
  std::string file_path;
  std::int32_t file_version = 0;
  float elevation_mtr = 0.0f;
  std::string name;
  std::vector<vec_rwy_struct> runways;
  std::uint16_t atis_freq = 0;  // in the units of the COM frequencies; 0 none
};

extern std::vector<vec_apt_struct> vec_apt;

// The airports of the scenery region loaded at present; the region loader
// refills it whenever a region starts. Positions are local airport numbers.
extern std::vector<std::int32_t> apt_lcl_to_wrl;

// The first four characters of an identifier as one integer, first character
// in the lowest byte, a missing character as 0: two identifiers that share
// their first four characters are the same airport.
std::int32_t apt_icao_key(std::string_view id);

// Airport key -> index of the first airport in table order with that key.
extern std::unordered_map<std::int32_t, int> apt_icao_hash;

// Longitude of the first runway's centre -> airport index; equal keys keep
// table order.
extern std::multimap<float, int> apt_long_hash;
