#include "height_field.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "sphere_noise.h"

namespace scenery_gen {

namespace {

constexpr double earth_radius_km = 6371.0;

// Noise frequency on the unit sphere for features of about this size.
constexpr double frequency_for(double size_km) { return earth_radius_km / size_km; }

double smoothstep(double lo, double hi, double x)
{
  const double t = std::clamp((x - lo) / (hi - lo), 0.0, 1.0);
  return t * t * (3.0 - 2.0 * t);
}

double falloff(const mountain& m, km_point p)
{
  const double r = std::hypot(p.x - m.centre.x, p.y - m.centre.y);
  return m.peak_m * std::exp(-std::pow(r / m.radius_km, m.power));
}

double coast_lon_at(const std::vector<geo_point>& coast, double lat)
{
  if (coast.empty()) return -180.0;
  if (lat <= coast.front().lat) return coast.front().lon;
  for (size_t i = 1; i < coast.size(); ++i)
    if (lat <= coast[i].lat) {
      const double t = (lat - coast[i - 1].lat) / (coast[i].lat - coast[i - 1].lat);
      return coast[i - 1].lon + t * (coast[i].lon - coast[i - 1].lon);
    }
  return coast.back().lon;
}

// The nearest water: how far its shore is (negative inside it) and its level.
struct nearest_water {
  double shore_km = std::numeric_limits<double>::max();
  double level_m = 0.0;
};

nearest_water find_water(const region_features& f, double lat, km_point p, double wobble)
{
  nearest_water w;
  // Shores wander by a few kilometres, and channels widen and narrow by up
  // to half, so no coast is a ruled line.
  w.shore_km = p.x - to_km(lat, coast_lon_at(f.coast, lat)).x - wobble * 6.0;
  for (const channel& c : f.channels)
    for (size_t i = 1; i < c.line.size(); ++i) {
      double t = 0.0;
      const double d = distance_to_segment(p, c.line[i - 1], c.line[i], t);
      const double half = c.half_width_km[i - 1] + t * (c.half_width_km[i] - c.half_width_km[i - 1]);
      const double shore = d - half * (1.0 + 1.6 * wobble);
      if (shore < w.shore_km) w = {shore, c.level_m};
    }
  return w;
}

}  // namespace

height_field::height_field(const region_features& features, std::vector<runway_area> airports)
    : features_(features), airports_(std::move(airports))
{
}

ground_sample height_field::at(double lat, double lon) const
{
  using planet_maps::fractal_noise;
  const km_point p = to_km(lat, lon);
  const planet_maps::sphere_point s = planet_maps::on_sphere(lon, lat);
  const double wobble = fractal_noise(s, frequency_for(6.0), 4, 11) - 0.5;
  const double rolling = fractal_noise(s, frequency_for(12.0), 4, 23) - 0.5;
  const double ridges = 1.0 - std::abs(2.0 * fractal_noise(s, frequency_for(9.0), 4, 37) - 1.0);

  ground_sample g;
  g.variety = fractal_noise(s, frequency_for(20.0), 3, 53);
  const nearest_water water = find_water(features_, lat, p, wobble);
  g.water = water.shore_km < 0.0;
  const double inland = std::max(0.0, water.shore_km);

  // Lowland: a glacial plain rising from the shore to about 150 m, rolling.
  double h = water.level_m + 150.0 * (1.0 - std::exp(-inland / 3.0)) +
             140.0 * rolling * (1.0 - std::exp(-inland / 1.5));
  double mass = 0.0;
  for (const mountain& m : features_.masses) mass = std::max(mass, falloff(m, p));
  h += mass * (0.45 + 0.9 * ridges) * (1.0 - std::exp(-inland / 4.0));
  for (const mountain& v : features_.volcanoes) h = std::max(h, falloff(v, p));
  h = std::max(h, water.level_m + 1.0);
  g.elevation_m = g.water ? water.level_m : h;

  for (const town& t : features_.towns) {
    const double r = std::hypot(p.x - t.centre.x, p.y - t.centre.y) / t.radius_km;
    g.urban = std::max(g.urban, 1.0 - r + 0.3 * wobble);
  }
  g.urban = std::clamp(g.urban, 0.0, 1.0);

  // The nearest runway area decides: its elevation exactly on and close to
  // it, a smooth blend back to the natural ground further out.
  const runway_area* nearest = nullptr;
  double nearest_km = std::numeric_limits<double>::max();
  for (const runway_area& a : airports_) {
    const double d = distance_to_area(a, p);
    if (d < nearest_km) {
      nearest_km = d;
      nearest = &a;
    }
  }
  if (nearest && nearest_km < flat_margin_km + blend_km) {
    g.airport = 1.0 - smoothstep(flat_margin_km, flat_margin_km + blend_km, nearest_km);
    if (nearest->water) {
      if (nearest_km <= flat_margin_km) {
        g.water = true;
        g.elevation_m = nearest->elevation_m;
      }
    } else {
      g.water = false;
      g.elevation_m = g.airport >= 1.0 ? nearest->elevation_m : h + (nearest->elevation_m - h) * g.airport;
    }
  }
  return g;
}

}  // namespace scenery_gen
