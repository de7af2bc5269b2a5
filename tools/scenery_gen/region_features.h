#pragma once
// The hand-placed shape of the land around the default airport: the ocean
// coast, the sounds and rivers, a lake, the mountain masses and volcanoes,
// and the towns. The height field adds noise to these; everything here is
// fixed data so every build makes the same world.
#include <vector>

namespace scenery_gen {

// A position in degrees.
struct geo_point {
  double lat = 0.0;
  double lon = 0.0;
};

// Kilometres east and north of a fixed origin, on a plane that is good to a
// few per cent over the generated area: plenty for shaping a landscape.
struct km_point {
  double x = 0.0;
  double y = 0.0;
};
km_point to_km(double lat, double lon);

// Distance from p to the segment a-b; t gets the position along it (0 at a, 1 at b).
double distance_to_segment(km_point p, km_point a, km_point b, double& t);

// A water course: its centre line (kilometres) and half width at each point.
struct channel {
  std::vector<km_point> line;
  std::vector<double> half_width_km;
  double level_m = 0.0;  // surface elevation: 0 for the sea, above for a lake
};

// A round mountain mass: height falls off with distance as exp(-(r / radius)^power).
struct mountain {
  km_point centre;
  double peak_m = 0.0;
  double radius_km = 0.0;
  double power = 2.0;
};

struct town {
  km_point centre;
  double radius_km = 0.0;
};

struct region_features {
  // The ocean coast as longitudes by latitude, south to north: west of it is sea.
  std::vector<geo_point> coast;
  std::vector<channel> channels;
  std::vector<mountain> masses;     // ranges and hills, roughened by noise
  std::vector<mountain> volcanoes;  // single cones, kept smooth
  std::vector<town> towns;
};

const region_features& pacific_northwest();

}  // namespace scenery_gen
