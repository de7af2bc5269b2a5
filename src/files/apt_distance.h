#pragma once
// The closeness measure of the airport and identifier lookups: squared
// degrees in single precision, with no correction for the convergence of
// meridians. It only ranks candidates near one point.
#include "apt/apt_tables.h"

inline float apt_sq_dist(float lat1, float lon1, float lat2, float lon2)
{
  const float dlon = lon1 - lon2;
  const float dlat = lat1 - lat2;
  return dlon * dlon + dlat * dlat;
}

// From the airport's position, the centre of its first runway.
inline float apt_sq_dist(const vec_apt_struct& apt, float lat, float lon)
{
  const vec_rwy_struct& rwy = apt.runways.front();
  return apt_sq_dist(static_cast<float>(rwy.ctr_lat), static_cast<float>(rwy.ctr_lon), lat, lon);
}
