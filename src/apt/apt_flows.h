#pragma once
// ATC traffic flows of one airport, read on demand from its rows of the
// airport file.
#include <cstdint>
#include <string>
#include <vector>

#include "apt/apt_tables.h"

// Operation and aircraft-type bits of a runway-use rule.
inline constexpr std::int32_t rule_departures = 0x1;
inline constexpr std::int32_t rule_arrivals = 0x2;
inline constexpr std::int32_t rule_heavy = 0x4;
inline constexpr std::int32_t rule_jets = 0x8;
inline constexpr std::int32_t rule_turboprops = 0x10;
inline constexpr std::int32_t rule_props = 0x20;
inline constexpr std::int32_t rule_helos = 0x40;

struct vec_runway_use_rule {
  vec_rwy_struct* runway = nullptr;
  bool end = false;  // false: end 1
  std::int32_t frequency = 0;
  std::int32_t flags = 0;
  // Range a: departure headings the rule serves (both 0: any). Range b low:
  // the heading after take-off, when not 0.
  std::int32_t range_a_lo = 0, range_a_hi = 0, range_b_lo = 0, range_b_hi = 0;
};

struct vec_apt_more_atc_wind {
  std::string station;
  std::int32_t heading_from = 0, heading_to = 0, max_speed_kts = 0;
};

struct vec_apt_more_atc_time {
  std::int32_t start_zulu = 0, end_zulu = 0;  // hhmm
};

struct vec_apt_more_atc {
  std::string name;
  bool pattern_right = false;
  vec_rwy_struct* pattern_runway = nullptr;
  bool pattern_end = false;
  std::vector<vec_runway_use_rule> runway_rules;
  std::vector<vec_apt_more_atc_wind> wind_rules;
  std::vector<vec_apt_more_atc_time> time_rules;
  std::string ceiling_station;  // empty: no ceiling rule
  std::int32_t ceiling_feet = 0;
  std::string visibility_station;  // empty: no visibility rule
  std::int32_t visibility_sm = 0;
};

// Replaces flows with the flows of airport apt; true when there is one.
bool IO_apt_more_atc(int apt, std::vector<vec_apt_more_atc>& flows);
