#pragma once
// The navigation data of the current planet: navaid and fix records and the
// process-wide tables that hold them. An index into vec_nav or vec_fix is
// the identity of a navaid or fix for every subsystem. The tables change
// only on the main thread (planet load, write-back at exit) and are read
// without locks from anywhere else.
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

// Row codes of the navaid file, stored in vec_nav_struct::type.
inline constexpr std::int32_t nav_type_deleted = 0;  // not to be written
inline constexpr std::int32_t nav_type_ndb = 2;
inline constexpr std::int32_t nav_type_vor = 3;
inline constexpr std::int32_t nav_type_ils_loc = 4;
inline constexpr std::int32_t nav_type_loc = 5;
inline constexpr std::int32_t nav_type_gs = 6;
inline constexpr std::int32_t nav_type_outer_marker = 7;
inline constexpr std::int32_t nav_type_middle_marker = 8;
inline constexpr std::int32_t nav_type_inner_marker = 9;
inline constexpr std::int32_t nav_type_dme_paired = 12;
inline constexpr std::int32_t nav_type_dme_alone = 13;

// vec_nav[0..7] are the navaids of the two moving ships; the file's
// navaids follow.
inline constexpr int ship_nav_count = 8;

inline constexpr std::size_t nav_id_size = 5;    // 4 characters and a NUL
inline constexpr std::size_t nav_name_max = 39;  // characters
inline constexpr std::size_t fix_id_size = 8;    // 7 characters and a NUL

struct vec_nav_struct {
  std::int32_t type = 0;     // row code of the navaid file
  std::int32_t freq = 0;     // VHF in units of 10 kHz; 0 for markers
  float lat = 0.0f;          // degrees north
  float lon = 0.0f;          // degrees east
  float elev_mtr = 0.0f;
  float range_mtr = 0.0f;
  float hdg = 0.0f;          // course (0..360) for all but DMEs; a DME's bias
  float gs_angle = 0.0f;     // glide slope angle in degrees, else 0
  char id[nav_id_size] = {};
  std::string name;          // at most nav_name_max characters
  bool failed = false;       // failed by the user: does not broadcast
};

struct vec_fix_struct {
  float lat = 0.0f;  // degrees north
  float lon = 0.0f;  // degrees east
  char id[fix_id_size] = {};
};

extern std::vector<vec_nav_struct> vec_nav;
extern std::vector<vec_fix_struct> vec_fix;

// Frequency to navaid index, for every navaid including the ship records;
// all markers sit under frequency 0.
extern std::unordered_multimap<std::int32_t, int> nav_freq_hash;

// The navaids and fixes inside the scenery region loaded at present; the
// scenery region code empties and refills them when it finishes a region.
extern std::vector<std::int32_t> nav_lcl_to_wrl;
extern std::vector<std::int32_t> fix_lcl_to_wrl;
