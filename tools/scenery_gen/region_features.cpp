#include "region_features.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

namespace scenery_gen {

namespace {

constexpr double origin_lat = 47.0;
constexpr double origin_lon = -123.0;
constexpr double km_per_deg_lat = 111.2;
const double km_per_deg_lon = 111.32 * std::cos(origin_lat * std::numbers::pi / 180.0);

struct course_point {
  double lat, lon, half_width_km;
};

channel make_channel(std::initializer_list<course_point> points, double level_m = 0.0)
{
  channel c;
  c.level_m = level_m;
  for (const course_point& p : points) {
    c.line.push_back(to_km(p.lat, p.lon));
    c.half_width_km.push_back(p.half_width_km);
  }
  return c;
}

mountain make_mountain(double lat, double lon, double peak_m, double radius_km, double power)
{
  return {to_km(lat, lon), peak_m, radius_km, power};
}

region_features build()
{
  region_features f;
  // The open coast, a little east of the true one so that the westernmost
  // tiles show the ocean; the two big bays are cut in by channels.
  f.coast = {{45.5, -123.92}, {46.25, -123.93}, {46.70, -123.90}, {47.00, -123.93},
             {47.50, -124.02}, {48.00, -124.30}, {48.50, -124.60}};

  // Puget Sound: from the southern inlets by Olympia past the Tacoma Narrows
  // and both sides of Vashon Island, by Elliott Bay to Everett.
  f.channels.push_back(make_channel({{47.05, -122.90, 0.8}, {47.12, -122.86, 1.5}, {47.17, -122.78, 2.0},
                                     {47.20, -122.66, 2.5}, {47.27, -122.56, 1.2}, {47.31, -122.53, 2.5},
                                     {47.33, -122.46, 3.0}, {47.38, -122.385, 2.2}, {47.45, -122.385, 2.0},
                                     {47.52, -122.40, 2.6}, {47.58, -122.42, 3.0}, {47.61, -122.36, 1.6},
                                     {47.66, -122.43, 3.5}, {47.78, -122.44, 4.5}, {47.90, -122.37, 4.5},
                                     {47.98, -122.24, 2.5}, {48.10, -122.22, 3.0}}));
  // Colvos Passage, west of Vashon, and Commencement Bay at Tacoma.
  f.channels.push_back(
      make_channel({{47.31, -122.53, 1.5}, {47.40, -122.525, 1.0}, {47.48, -122.51, 1.2}, {47.55, -122.47, 2.5}}));
  f.channels.push_back(make_channel({{47.33, -122.46, 1.5}, {47.27, -122.43, 1.6}}));
  // Rich Passage and the water behind Bainbridge Island.
  f.channels.push_back(make_channel({{47.55, -122.47, 1.0}, {47.58, -122.58, 1.2}, {47.65, -122.62, 1.5},
                                     {47.72, -122.58, 1.5}, {47.78, -122.50, 2.0}}));
  // The southern inlets: Carr, Case, Totten and Eld.
  f.channels.push_back(make_channel({{47.25, -122.60, 1.2}, {47.33, -122.70, 1.0}, {47.39, -122.72, 0.6}}));
  f.channels.push_back(make_channel({{47.19, -122.82, 1.0}, {47.30, -122.85, 0.9}, {47.40, -122.82, 0.5}}));
  f.channels.push_back(make_channel({{47.12, -122.90, 0.6}, {47.08, -123.02, 0.4}}));
  f.channels.push_back(make_channel({{47.10, -122.92, 0.5}, {47.05, -122.96, 0.3}}));
  // Sinclair and Dyes Inlets behind Bremerton.
  f.channels.push_back(make_channel({{47.58, -122.58, 1.0}, {47.54, -122.66, 0.7}}));
  f.channels.push_back(make_channel({{47.60, -122.62, 0.6}, {47.65, -122.70, 0.8}}));
  // Hood Canal, and Admiralty Inlet joining it to the open sound.
  f.channels.push_back(make_channel({{47.35, -123.10, 1.0}, {47.42, -123.12, 1.5}, {47.55, -123.02, 2.0},
                                     {47.68, -122.84, 2.0}, {47.80, -122.73, 2.0}, {47.92, -122.63, 2.5},
                                     {48.05, -122.60, 3.5}, {48.20, -122.70, 5.0}}));
  f.channels.push_back(make_channel({{47.90, -122.37, 3.0}, {48.02, -122.55, 3.5}}));
  // Grays Harbor, Willapa Bay and the Columbia River.
  f.channels.push_back(make_channel({{46.92, -124.20, 3.0}, {46.95, -124.05, 5.0}, {46.96, -123.90, 3.0},
                                     {46.97, -123.80, 0.8}}));
  f.channels.push_back(make_channel({{46.68, -124.10, 3.0}, {46.58, -124.00, 4.0}, {46.45, -123.95, 3.0}}));
  f.channels.push_back(make_channel({{46.25, -124.15, 4.0}, {46.24, -123.90, 3.0}, {46.20, -123.50, 2.0},
                                     {46.16, -123.20, 1.2}, {46.10, -123.00, 1.0}, {46.00, -122.88, 1.0},
                                     {45.80, -122.78, 1.0}}));
  // Lake Washington, east of the city: a lake above sea level, long enough
  // to hold the seaplane base at its south end.
  f.channels.push_back(make_channel(
      {{47.495, -122.215, 1.0}, {47.54, -122.228, 1.6}, {47.62, -122.255, 1.7}, {47.76, -122.27, 1.2}}, 4.27));
  f.channels.push_back(make_channel({{47.55, -122.06, 0.7}, {47.60, -122.085, 1.0}, {47.65, -122.10, 0.6}}, 9.0));

  // The Olympic Mountains, the hills of the south-west, and the Cascades as
  // a chain of masses along their crest east of the lowland.
  f.masses.push_back(make_mountain(47.78, -123.55, 1900.0, 42.0, 2.0));
  f.masses.push_back(make_mountain(47.00, -123.20, 450.0, 12.0, 2.0));
  f.masses.push_back(make_mountain(46.55, -123.50, 700.0, 30.0, 2.0));
  f.masses.push_back(make_mountain(46.60, -122.45, 600.0, 20.0, 2.0));
  for (double lat = 45.8; lat <= 48.6; lat += 0.2)
    f.masses.push_back(make_mountain(lat, -121.30 - 0.05 * std::sin(lat * 7.0), 1700.0, 32.0, 2.0));

  // Mount Rainier, Mount St. Helens and Mount Adams.
  f.volcanoes.push_back(make_mountain(46.853, -121.760, 4392.0, 7.5, 1.1));
  f.volcanoes.push_back(make_mountain(46.191, -122.195, 2549.0, 5.5, 1.1));
  f.volcanoes.push_back(make_mountain(46.202, -121.490, 3743.0, 7.0, 1.1));

  f.towns = {{to_km(47.61, -122.32), 11.0},  {to_km(47.45, -122.27), 7.0}, {to_km(47.25, -122.45), 7.0},
             {to_km(47.98, -122.20), 5.0},  {to_km(47.04, -122.90), 4.0}, {to_km(47.61, -122.17), 5.0},
             {to_km(47.57, -122.63), 2.5}};
  return f;
}

}  // namespace

km_point to_km(double lat, double lon)
{
  return {(lon - origin_lon) * km_per_deg_lon, (lat - origin_lat) * km_per_deg_lat};
}

double distance_to_segment(km_point p, km_point a, km_point b, double& t)
{
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double len2 = dx * dx + dy * dy;
  t = len2 > 0.0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0.0;
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

const region_features& pacific_northwest()
{
  static const region_features features = build();
  return features;
}

}  // namespace scenery_gen
