/*
 * Turns the text of an airport file into runway areas in a single pass. A header row sets the
 * current airport and elevation, and the runway and helipad rows after it inherit both until the
 * next header. Each area keeps its ends in degrees and in kilometres, and distance_to_area later
 * measures against the kilometre ones.
 */
#include "airport_areas.h"

#include <algorithm>
#include <fstream>
#include <locale>
#include <sstream>

namespace scenery_gen {

namespace {

constexpr double metres_per_foot = 0.3048;

// Row codes of the airport file this reader understands.
constexpr int row_land_airport = 1;
constexpr int row_seaplane_base = 16;
constexpr int row_heliport = 17;
constexpr int row_land_runway = 100;
constexpr int row_water_runway = 101;
constexpr int row_helipad = 102;

std::vector<std::string> words_of(const std::string& line)
{
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// False when the word is missing or does not start with a number, so short rows need no length
// check of their own.
bool number_at(const std::vector<std::string>& words, size_t i, double& out)
{
  if (i >= words.size()) return false;
  std::istringstream in(words[i]);
  // The file writes decimals with a point, whatever the global locale is.
  in.imbue(std::locale::classic());
  return static_cast<bool>(in >> out);
}

}  // namespace

std::vector<runway_area> parse_runway_areas(const std::string& apt_dat_text)
{
  std::vector<runway_area> areas;
  std::istringstream in(apt_dat_text);
  std::string airport;
  double elevation_m = 0.0;
  bool in_airport = false;
  for (std::string line; std::getline(in, line);) {
    const std::vector<std::string> w = words_of(line);
    double code = 0.0;
    if (!number_at(w, 0, code)) continue;
    const int row = static_cast<int>(code);
    if (row == row_land_airport || row == row_seaplane_base || row == row_heliport) {
      double feet = 0.0;
      // A header without an elevation or a fifth word clears in_airport, so the rows below it are
      // skipped rather than credited to the previous airport.
      in_airport = number_at(w, 1, feet) && w.size() > 4;
      elevation_m = feet * metres_per_foot;
      airport = in_airport ? w[4] : std::string();
      continue;
    }
    if (!in_airport) continue;
    runway_area a;
    a.airport = airport;
    a.elevation_m = elevation_m;
    double width = 0.0, lat1 = 0.0, lon1 = 0.0, lat2 = 0.0, lon2 = 0.0;
    if (row == row_land_runway) {
      // Word positions count from 0, with the row code at 0. The second end's latitude and
      // longitude sit nine words after the first's.
      if (!number_at(w, 1, width) || !number_at(w, 9, lat1) || !number_at(w, 10, lon1) || !number_at(w, 18, lat2) ||
          !number_at(w, 19, lon2))
        continue;
    } else if (row == row_water_runway) {
      if (!number_at(w, 1, width) || !number_at(w, 4, lat1) || !number_at(w, 5, lon1) || !number_at(w, 7, lat2) ||
          !number_at(w, 8, lon2))
        continue;
      a.water = true;
    } else if (row == row_helipad) {
      double length = 0.0;
      if (!number_at(w, 2, lat1) || !number_at(w, 3, lon1) || !number_at(w, 5, length) || !number_at(w, 6, width))
        continue;
      // Both ends are the same point, so the pad becomes a circle whose diameter is its longer
      // side: 20 by 30 m gives a radius of 0.015 km.
      width = std::max(width, length);
      lat2 = lat1;
      lon2 = lon1;
    } else {
      continue;
    }
    a.geo1 = {lat1, lon1};
    a.geo2 = {lat2, lon2};
    a.end1 = to_km(lat1, lon1);
    a.end2 = to_km(lat2, lon2);
    // Metres of full width to kilometres of half width: 45 m becomes 0.0225.
    a.half_width_km = width * 0.5 / 1000.0;
    areas.push_back(a);
  }
  return areas;
}

std::vector<runway_area> read_runway_areas(const std::string& apt_dat_path)
{
  std::ifstream in(apt_dat_path, std::ios::binary);
  if (!in) return {};
  std::ostringstream text;
  text << in.rdbuf();
  return parse_runway_areas(text.str());
}

double distance_to_area(const runway_area& area, km_point p)
{
  double t = 0.0;
  // The segment function also reports the position along the line in t, which is not needed here.
  return std::max(0.0, distance_to_segment(p, area.end1, area.end2, t) - area.half_width_km);
}

}  // namespace scenery_gen
