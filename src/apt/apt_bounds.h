#pragma once
// The latitude and longitude box of an airport: its runway ends and start
// locations.
#include <algorithm>

#include "apt/apt_tables.h"

struct lat_lon_bounds {
  double west = 180.0, south = 90.0, east = -180.0, north = -90.0;
  void add(double lon, double lat)
  {
    west = std::min(west, lon), east = std::max(east, lon);
    south = std::min(south, lat), north = std::max(north, lat);
  }
};

inline lat_lon_bounds bounds_of(const vec_apt_struct& apt)
{
  lat_lon_bounds b;
  for (const vec_rwy_struct& r : apt.runways) {
    b.add(r.end1_lon, r.end1_lat);
    b.add(r.end2_lon, r.end2_lat);
  }
  for (const vec_sta_struct& s : apt.starts) b.add(s.lon, s.lat);
  return b;
}
