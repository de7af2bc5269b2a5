#pragma once
// Single-scattering model of a planet's atmosphere: Rayleigh scattering by
// the air's molecules and Mie scattering by haze, dust and droplets, both
// thinning exponentially with height, lit by a sun at a given elevation.
#include <array>

using rgb3 = std::array<double, 3>;

struct atmosphere {
  double planet_radius = 6360e3;  // m
  double top_radius = 6420e3;     // m
  rgb3 rayleigh = {5.8e-6, 13.5e-6, 33.1e-6};  // scattering at sea level, 1/m
  double rayleigh_height = 8000.0;             // scale height, m
  rgb3 mie = {21e-6, 21e-6, 21e-6};            // scattering at sea level, 1/m
  double mie_height = 1200.0;
  double mie_absorb = 1.1;  // extinction over scattering
  double mie_g = 0.76;      // forward lobe of the haze
  rgb3 dust_absorb = {0.0, 0.0, 0.0};  // absorption by the haze beyond its scattering, 1/m
  double observer_height = 2.0;  // m above the ground
};

// The light reaching the observer along a view ray at elevation view_deg
// and azimuth az_deg from the sun, with the sun at sun_deg; in units of the
// sun's irradiance.
rgb3 sky_radiance(const atmosphere& a, double view_deg, double az_deg, double sun_deg);

// The fraction of the sun's light left after its way through the air to
// the observer (0 while the planet hides it).
rgb3 sun_transmittance(const atmosphere& a, double sun_deg);
