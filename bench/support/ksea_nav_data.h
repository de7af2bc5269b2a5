#pragma once
// The install's navaids, fixes and airports, loaded into the local tables
// with the world centred on KSEA: what the map benchmarks draw over.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "apt/apt_reader.h"
#include "apt/apt_tables.h"
#include "files/fix_file.h"
#include "files/nav_data.h"
#include "files/navaid_file.h"
#include "utl/geoid.h"

inline bool load_ksea_nav_data(const std::string& install)
{
  geoid.planet = 0;
  std::set<std::int32_t> keys;
  if (IO_nav(0) != 1 || IO_fix(0) != 1 ||
      IO_apt(install + "Resources/default scenery/default apt dat/Earth nav data/apt.dat", keys) != 1)
    return false;
  geoid.radius = 6378145.0;
  geoid.set_center(-122.31f, 47.45f);
  for (std::size_t i = 0; i < vec_nav.size(); ++i) nav_lcl_to_wrl.push_back(static_cast<std::int32_t>(i));
  for (std::size_t i = 0; i < vec_fix.size(); ++i) fix_lcl_to_wrl.push_back(static_cast<std::int32_t>(i));
  for (std::size_t i = 0; i < vec_apt.size(); ++i) apt_lcl_to_wrl.push_back(static_cast<std::int32_t>(i));
  return true;
}
