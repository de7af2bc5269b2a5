#pragma once
// The ground the default airports need: each runway and helipad as an
// area at its airport's elevation, read from the airport file the
// simulator itself reads, so the two can never disagree.
#include <string>
#include <vector>

#include "region_features.h"

namespace scenery_gen {

struct runway_area {
  std::string airport;  // ICAO code
  geo_point geo1, geo2;  // centre line ends
  km_point end1, end2;   // the same in kilometres
  double half_width_km = 0.0;
  double elevation_m = 0.0;
  bool water = false;  // a seaplane lane: open water at the airport's elevation
};

// Land runways (row 100), water runways (101) and helipads (102) of every
// airport whose header (1, 16, 17) comes before them. Rows it cannot parse
// are skipped; other rows are ignored.
std::vector<runway_area> parse_runway_areas(const std::string& apt_dat_text);

// Reads the file; an empty list when it cannot be opened.
std::vector<runway_area> read_runway_areas(const std::string& apt_dat_path);

// Distance in km from p to the area: the points within half its width of
// the centre line (0 inside it).
double distance_to_area(const runway_area& area, km_point p);

}  // namespace scenery_gen
