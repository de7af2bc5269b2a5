#pragma once
// The install's default airport file read into the airport table, for
// tests of what is built from an airport's layout.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "apt/apt_reader.h"
#include "apt/apt_tables.h"
#include "atc/atc_init.h"
#include "scenery/apt_layers.h"
#include "support/repo_install.h"
#include "utl/geoid.h"
#include "utl/xmap.h"
#include "world/yter_sphere.h"

// Empties the table, ATC first dropping what it built over it, and reads
// the default airports into it; true when the file read. The pavement
// definitions are set up as at start-up (without textures), since an
// airport's pavement polygons are built only for surfaces that have one.
inline bool load_default_airports()
{
  REN_airport_load_curved_defs();
  xmap_class::set_granularity(static_cast<int>(sysconf(_SC_PAGESIZE)));
  const std::string file =
      (repo_install() / "Resources/default scenery/default apt dat/Earth nav data/apt.dat").string();
  // As the planet's navigation load does: ATC lets go of the old records.
  ATCForgetAirportTable();
  vec_apt.clear();
  std::set<std::int32_t> keys;
  return IO_apt(file, keys) == 1;
}

// The table index of the airport with identifier icao, or -1.
inline int default_airport(const std::string& icao)
{
  for (std::size_t i = 0; i < vec_apt.size(); ++i)
    if (icao == vec_apt[i].icao) return static_cast<int>(i);
  return -1;
}

// The global local frame on Earth's sphere, one degree across.
inline void set_earth_frame(float lon, float lat)
{
  geoid.radius = yter_sphere_radius();
  geoid.width = geoid.height = 1;
  geoid.set_center(lon, lat);
}
