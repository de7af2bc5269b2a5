#include "fm/fm_mag_var.h"

#include <cmath>

namespace {

// A centred dipole with its north pole where the geomagnetic pole lies:
// plain physics, close enough to the real field for a compass that is
// read to a few degrees.
constexpr double pole_lat_deg = 80.7;
constexpr double pole_lon_deg = -72.7;
constexpr double deg = 3.14159265358979323846 / 180.0;

struct mag_var_table {
  float v[mag_var_rows][mag_var_cols];
  mag_var_table()
  {
    const double pl = pole_lat_deg * deg;
    for (int r = 0; r < mag_var_rows; ++r) {
      const double lat = (-90.0 + 5.0 * r) * deg;
      for (int c = 0; c < mag_var_cols; ++c) {
        const double dlon = (pole_lon_deg - (-180.0 + 5.0 * c)) * deg;
        // Bearing of the magnetic pole, east of true north: the declination.
        const double east =
            std::atan2(std::sin(dlon) * std::cos(pl), std::cos(lat) * std::sin(pl) - std::sin(lat) * std::cos(pl) * std::cos(dlon));
        v[r][c] = static_cast<float>(-east / deg);
      }
    }
  }
};

const mag_var_table table;

}  // namespace

const float (&raw_mag_var)[mag_var_rows][mag_var_cols] = table.v;

float fm_mag_var_at(float lat_deg, float lon_deg)
{
  if (!std::isfinite(lat_deg) || !std::isfinite(lon_deg)) return 0.0f;
  float lat0 = std::floor(lat_deg / 5.0f) * 5.0f;
  float lon0 = std::floor(lon_deg / 5.0f) * 5.0f;
  lat0 = lat0 < -90.0f ? -90.0f : (lat0 > 85.0f ? 85.0f : lat0);
  lon0 = lon0 < -180.0f ? -180.0f : (lon0 > 175.0f ? 175.0f : lon0);
  const int r = static_cast<int>((lat0 + 90.0f) / 5.0f);
  const int c = static_cast<int>((lon0 + 180.0f) / 5.0f);
  const float wl = (lat_deg - lat0) / 5.0f;
  const float wo = (lon_deg - lon0) / 5.0f;
  const float west = raw_mag_var[r][c] + (raw_mag_var[r + 1][c] - raw_mag_var[r][c]) * wl;
  const float east = raw_mag_var[r][c + 1] + (raw_mag_var[r + 1][c + 1] - raw_mag_var[r][c + 1]) * wl;
  return west + (east - west) * wo;
}
