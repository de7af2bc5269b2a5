#pragma once
// The install's default airports read into the airport table, with the
// lookups by identifier and position that the planet loader builds.
#include <cstdint>
#include <set>

#include "apt/apt_reader.h"
#include "apt/apt_tables.h"
#include "shell/shell_globals.h"

inline void load_install_airports()
{
  vec_apt.clear();
  std::set<std::int32_t> keys;
  IO_apt(app_path + "Resources/default scenery/default apt dat/Earth nav data/apt.dat", keys);
  IO_apt_fix_broken();
  apt_icao_hash.clear();
  apt_long_hash.clear();
  for (int i = 0; i < static_cast<int>(vec_apt.size()); ++i) {
    apt_icao_hash.emplace(apt_icao_key(vec_apt[static_cast<std::size_t>(i)].icao), i);
    apt_long_hash.emplace(static_cast<float>(vec_apt[static_cast<std::size_t>(i)].runways.front().ctr_lon), i);
  }
}
