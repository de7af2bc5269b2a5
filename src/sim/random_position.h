#pragma once
// A random place to fly from inside the scenery area the local frame
// covers: 0.5 degrees in from its edges, 2000 to 4000 m up, any heading.
#include <functional>

struct random_position {
  double lat = 0.0;  // degrees, -90 to 90
  double lon = 0.0;  // degrees, -180 to 180
  double ele_mtr = 0.0;
  float psi_true = 0.0f;
};

// r gives uniform numbers in [0, 1), drawn for the latitude, longitude,
// elevation and heading in that order.
random_position random_position_in(double south, double north, double west, double east,
                                   const std::function<double()>& r);

// Uniform in [0, 1) from the C library's generator.
double random_unit();

// Starts a new flight of the user's aircraft at a random position, at 1.5
// times its estimated stall speed.
void place_user_at_random_position();
