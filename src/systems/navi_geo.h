#pragma once
// Positions and great circles for the receivers and the GPS.

struct navi_course {
  float course_deg = 0.0f;  // true, 0 to 360
  float dist_nm = 0.0f;
};

// The great-circle course (true) and distance from point 1 to point 2,
// degrees north and east; 0 and 0 for the same point.
navi_course navi_great_circle(double lat1, double lon1, double lat2, double lon2);

// The local position (x east, y up, z south, metres) of a point at latitude,
// longitude (degrees) and elevation (metres) in the present local frame.
void navi_local_xyz(double lat, double lon, double elev, double* x, double* y, double* z);
