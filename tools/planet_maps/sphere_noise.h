#pragma once
// Smooth noise on the unit sphere, so maps made from it have no seam at the
// date line and no streaks at the poles. Fixed hashes: the same at every build.
namespace planet_maps {

struct sphere_point {
  double x, y, z;
};

sphere_point on_sphere(double lon_deg, double lat_deg);

// Value noise in 0..1 at a point scaled by frequency.
double value_noise(const sphere_point& p, double frequency, unsigned seed);
// Octaves of value noise, each at twice the frequency and half the weight,
// normalised to 0..1.
double fractal_noise(const sphere_point& p, double frequency, int octaves, unsigned seed);

}  // namespace planet_maps
