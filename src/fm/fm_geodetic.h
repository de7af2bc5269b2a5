#pragma once
// Latitude, longitude and elevation of a point of the local frame.

struct fm_geodetic {
  float lat_deg = 0.0f;
  float lon_deg = 0.0f;  // -180 to 180
  float ele_mtr = 0.0f;  // above the planet's sphere
};

// Through the sphere of the local frame (x east, y up, z south, centre
// below the reference point), in double precision.
fm_geodetic fm_local_to_geodetic(double x, double y, double z);
