#include "fm/fm_mag_var.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float cell_deg = 5.0f;

// The cell's lower corner: 5 times the whole number nearest to v/5 - 0.5,
// halves away from zero, so an exact grid latitude or longitude in the
// northern or eastern half reads its own row or column with weight 0 and
// the top edge (90 N) reads the last row with weight 1.
float cell_corner(float v, float lo, float hi)
{
  return std::clamp(std::round(v / cell_deg - 0.5f) * cell_deg, lo, hi);
}

}  // namespace

float fm_mag_var_at(float lat_deg, float lon_deg)
{
  if (!std::isfinite(lat_deg) || !std::isfinite(lon_deg)) return 0.0f;
  const float lat0 = cell_corner(lat_deg, -90.0f, 90.0f - cell_deg);
  const float lon0 = cell_corner(lon_deg, -180.0f, 180.0f - cell_deg);
  const int r = std::clamp(static_cast<int>(std::lround((lat0 + 90.0f) / cell_deg)), 0, mag_var_rows - 2);
  const int c = std::clamp(static_cast<int>(std::lround((lon0 + 180.0f) / cell_deg)), 0, mag_var_cols - 2);
  const float wl = (lat_deg - lat0) / cell_deg;
  const float wo = (lon_deg - lon0) / cell_deg;
  const float west = raw_mag_var[r][c] + (raw_mag_var[r + 1][c] - raw_mag_var[r][c]) * wl;
  const float east = raw_mag_var[r][c + 1] + (raw_mag_var[r + 1][c + 1] - raw_mag_var[r][c + 1]) * wl;
  return west + (east - west) * wo;
}
