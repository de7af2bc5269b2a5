/*
 * Steps along a view ray through a spherical shell of air and, at each midpoint, steps along a
 * second ray toward the sun to find how much light arrives there. Positions are in metres from the
 * planet's centre, with y pointing up at the observer. Nothing is kept between calls, and both
 * public functions use the same eye position, light march and extinction.
 */
#include "sky_model.h"

#include <cmath>

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr int view_steps = 16;
constexpr int light_steps = 8;

struct vec {
  double x, y, z;
};
vec operator+(vec a, vec b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
vec operator*(vec a, double s) { return {a.x * s, a.y * s, a.z * s}; }
double dot(vec a, vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double length(vec a) { return std::sqrt(dot(a, a)); }

// Elevation 0 and azimuth 0 give (0, 0, -1). The result has unit length, which the sphere tests
// rely on because they leave out the quadratic's leading coefficient.
vec direction(double elev_deg, double az_deg)
{
  const double e = elev_deg * pi / 180.0, h = az_deg * pi / 180.0;
  return {std::cos(e) * std::sin(h), std::sin(e), -std::cos(e) * std::cos(h)};
}

// Distance along dir from p to the sphere of radius r (p inside it), and
// whether the ray meets the sphere of radius inner first.
double to_sphere(vec p, vec dir, double r)
{
  const double b = dot(p, dir), c = dot(p, p) - r * r;
  const double d = b * b - c;
  return d < 0.0 ? 0.0 : -b + std::sqrt(d);
}

// The ray must head toward the centre (b below zero) and cut the sphere; a grazing ray misses.
// From 2 m up, the sun is hidden once it is about 0.045 degrees below the horizontal.
bool hits_sphere(vec p, vec dir, double r)
{
  const double b = dot(p, dir), c = dot(p, p) - r * r;
  return b < 0.0 && b * b - c > 0.0;
}

// Optical depths (Rayleigh, Mie in metres of sea-level air) from p to the
// top of the atmosphere along dir; false when the planet is in the way.
bool light_depth(const atmosphere& a, vec p, vec dir, double& rd, double& md)
{
  if (hits_sphere(p, dir, a.planet_radius)) return false;
  const double len = to_sphere(p, dir, a.top_radius);
  const double ds = len / light_steps;
  rd = md = 0.0;
  for (int i = 0; i < light_steps; ++i) {
    const double h = length(p + dir * ((i + 0.5) * ds)) - a.planet_radius;
    rd += std::exp(-h / a.rayleigh_height) * ds;
    md += std::exp(-h / a.mie_height) * ds;
  }
  return true;
}

rgb3 extinction(const atmosphere& a, double rd, double md)
{
  rgb3 t{};
  for (int c = 0; c < 3; ++c) t[c] = std::exp(-(a.rayleigh[c] * rd + (a.mie[c] * a.mie_absorb + a.dust_absorb[c]) * md));
  return t;
}

}  // namespace

rgb3 sky_radiance(const atmosphere& a, double view_deg, double az_deg, double sun_deg)
{
  const vec eye{0.0, a.planet_radius + a.observer_height, 0.0};
  const vec view = direction(view_deg, az_deg), sun = direction(sun_deg, 0.0);
  double len = to_sphere(eye, view, a.top_radius);
  // Rays that leave through the ground stop at it.
  if (hits_sphere(eye, view, a.planet_radius)) {
    const double b = dot(eye, view), c = dot(eye, eye) - a.planet_radius * a.planet_radius;
    // The near root, where the ray enters the ground; to_sphere returns the far one.
    len = -b - std::sqrt(std::max(0.0, b * b - c));
  }
  const double mu = dot(view, sun);
  const double phase_r = 3.0 / (16.0 * pi) * (1.0 + mu * mu);
  const double g = a.mie_g;
  // With g at 0 this equals phase_r. At g = 1 the denominator would reach zero looking straight at
  // the sun.
  const double phase_m = 3.0 / (8.0 * pi) * ((1.0 - g * g) * (1.0 + mu * mu)) /
                         ((2.0 + g * g) * std::pow(1.0 + g * g - 2.0 * g * mu, 1.5));
  const double ds = len / view_steps;
  double rd_view = 0.0, md_view = 0.0;
  rgb3 sum_r{}, sum_m{};
  for (int i = 0; i < view_steps; ++i) {
    const vec p = eye + view * ((i + 0.5) * ds);
    const double h = length(p) - a.planet_radius;
    const double dr = std::exp(-h / a.rayleigh_height) * ds, dm = std::exp(-h / a.mie_height) * ds;
    // Half of the step's depth goes in before the sample and half after, so light is dimmed only
    // by the air between eye and midpoint. Shadowed samples add no light but still add depth.
    rd_view += dr * 0.5;
    md_view += dm * 0.5;
    double rd_sun = 0.0, md_sun = 0.0;
    if (light_depth(a, p, sun, rd_sun, md_sun)) {
      const rgb3 t = extinction(a, rd_view + rd_sun, md_view + md_sun);
      for (int c = 0; c < 3; ++c) {
        sum_r[c] += t[c] * dr;
        sum_m[c] += t[c] * dm;
      }
    }
    rd_view += dr * 0.5;
    md_view += dm * 0.5;
  }
  rgb3 out{};
  for (int c = 0; c < 3; ++c) out[c] = sum_r[c] * a.rayleigh[c] * phase_r + sum_m[c] * a.mie[c] * phase_m;
  return out;
}

rgb3 sun_transmittance(const atmosphere& a, double sun_deg)
{
  const vec eye{0.0, a.planet_radius + a.observer_height, 0.0};
  double rd = 0.0, md = 0.0;
  if (!light_depth(a, eye, direction(sun_deg, 0.0), rd, md)) return {0.0, 0.0, 0.0};
  return extinction(a, rd, md);
}
