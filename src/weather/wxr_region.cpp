/*
 * Keeps a grid of weather envelopes around the viewer and hands it to other threads as frozen
 * copies. Upkeep works on a region in place: when the window moves by one coarse cell it shifts
 * the grid and refills only the uncovered edge, otherwise it refills everything. Publishing copies
 * the master into the frozen slot that is not current and then swaps the pointer readers load.
 * Lookups blend the four grid points around a position. The slot index and the shared snapshot are
 * plain variables, so creating, publishing and taking snapshots belong on one thread.
 */
#include "weather/wxr_region.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

#include "utl/random_int.h"

// Publishing uses memcpy, so a member that owns memory, such as a string or vector, must not be
// added to the region.
static_assert(std::is_trivially_copyable_v<wxr_region_class>, "the region is published by a plain copy");

namespace {

// The region's grid spans the coarsest cloud grid's window: four of its
// cells across, four grid points each.
constexpr int points_per_coarse = 4;
constexpr int last_point = wxr_grid_size - 1;

// Two frozen copies taken in turn, so a worker handed one keeps it whole
// until the publication after next.
wxr_region_class frozen[2];
// Slot the next publication writes; it must differ from the one the published pointer names.
int frozen_next = 0;
// The last publication as a shared copy, made when first asked for.
std::shared_ptr<const wxr_region_class> snapshot;

float clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }

// The short way round between two directions, brought into 0..360.
float blend_dir(float a, float b, float t)
{
  // From 350 to 20 the difference of -330 becomes 30, so halfway is 365, brought back to 5.
  float d = b - a;
  // An infinite difference would never leave the loops below.
  if (!std::isfinite(d)) return a;
  while (d < -180.0f) d += 360.0f;
  while (d > 180.0f) d -= 360.0f;
  float r = a + d * t;
  while (r < 0.0f) r += 360.0f;
  while (r > 360.0f) r -= 360.0f;
  return r;
}

// Gives the position on a 0 to 16 scale and the lower of its two neighbouring points. An axis
// without extent, or a position that is not finite, lands in the middle at 8.
void grid_axis(float v, float lo, float hi, float& f, int& i0)
{
  f = hi == lo ? 8.0f : 16.0f * (v - lo) / (hi - lo);
  // Has to precede the clamp, which lets NaN through to the integer conversion.
  if (!std::isfinite(f)) f = 8.0f;
  f = std::clamp(f, 0.0f, 16.0f);
  // At the far edge f is 16 but i0 stays one short of the last point, so i0 + 1 is still in the
  // grid and the fraction becomes 1.
  i0 = std::min(static_cast<int>(f), last_point - 1);
}

}  // namespace

// The frozen copies above are built with this during static initialisation, so wxr_start_env(0)
// has to work that early.
wxr_region_class::wxr_region_class() { fill_all(wxr_start_env(0)); }

wxr_region_class::wxr_region_class(std::int32_t planet) : wxr_seed(int_rand(0, wxr_seed_max))
{
  fill_all(wxr_start_env(planet));
}

void wxr_region_class::fill_all(const wxr_envelope_class& env)
{
  for (auto& column : wxr_grid) std::fill(std::begin(column), std::end(column), env);
  uniform_env = env;
}

void wxr_region_create(std::int32_t planet)
{
  wxr_region_master_reference = wxr_region_class(planet);
  frozen[0] = wxr_region_class(planet);
  frozen[1] = frozen[0];
  // The pointer is about to name slot 0, so the first publication must write slot 1.
  frozen_next = 1;
  wxr_region_threaded_access.store(&frozen[0], std::memory_order_release);
  snapshot.reset();
}

void wxr_region_class::grid_coords(float lon, float lat, float& fx, int& i0, float& fz, int& j0) const
{
  grid_axis(lon, lon_min, lon_max, fx, i0);
  grid_axis(lat, lat_min, lat_max, fz, j0);
}

// The result must not point into this grid, as the corners are read by reference while it is being
// written.
void wxr_region_class::get_env_in_region(float lon, float lat, wxr_envelope_class* out) const
{
  float fx, fz;
  int i0, j0;
  grid_coords(lon, lat, fx, i0, fz, j0);
  const int i1 = i0 + 1, j1 = j0 + 1;
  const float tx = clamp01(fx - static_cast<float>(i0)), tz = clamp01(fz - static_cast<float>(j0));
  // The nearest point, copied whole, supplies the fields that are not blended below, such as cloud
  // types and runway state. For fx = 3.6 that is point 4.
  const int ni = std::clamp(static_cast<int>(std::floor(fx + 0.5f)), 0, last_point);
  const int nj = std::clamp(static_cast<int>(std::floor(fz + 0.5f)), 0, last_point);
  *out = wxr_grid[ni][nj];

  const wxr_envelope_class &a = wxr_grid[i0][j0], &b = wxr_grid[i1][j0], &c = wxr_grid[i0][j1], &d = wxr_grid[i1][j1];
  // The weights add up to 1: tx = 0.25 and tz = 0.5 give 0.375, 0.125, 0.375 and 0.125.
  const float wa = (1.0f - tx) * (1.0f - tz), wb = tx * (1.0f - tz), wc = (1.0f - tx) * tz, wd = tx * tz;
  auto blend = [&](float wxr_envelope_class::*f) { out->*f = wa * a.*f + wb * b.*f + wc * c.*f + wd * d.*f; };
  auto blend3 = [&](float (wxr_envelope_class::*f)[wxr_layers]) {
    for (int k = 0; k < wxr_layers; ++k)
      (out->*f)[k] = wa * (a.*f)[k] + wb * (b.*f)[k] + wc * (c.*f)[k] + wd * (d.*f)[k];
  };
  blend(&wxr_envelope_class::visibility_sm);
  blend(&wxr_envelope_class::wind_turbulence_percent);
  blend3(&wxr_envelope_class::wind_altitude_msl_m);
  blend3(&wxr_envelope_class::wind_speed_kt);
  blend3(&wxr_envelope_class::shear_speed_kt);
  blend3(&wxr_envelope_class::shear_direction_degt);
  blend3(&wxr_envelope_class::turbulence);
  blend(&wxr_envelope_class::dewpoi_sealevel_c);
  blend(&wxr_envelope_class::temperature_sealevel_c);
  blend(&wxr_envelope_class::barometer_sealevel_pa);
  blend(&wxr_envelope_class::rho_sealevel);
  blend(&wxr_envelope_class::rain_percent);
  blend(&wxr_envelope_class::thunderstorm_percent);
  // Directions need the short way round, since a plain average of 350 and 10 would point to 180.
  for (int k = 0; k < wxr_layers; ++k) {
    const float south = blend_dir(a.wind_direction_degt[k], b.wind_direction_degt[k], tx);
    const float north = blend_dir(c.wind_direction_degt[k], d.wind_direction_degt[k], tx);
    out->wind_direction_degt[k] = blend_dir(south, north, tz);
  }
}

// The region's limits must already be those of the new window, because refill positions are
// clamped to them. This sets wxr_regen_all when needed but does not clear it.
void wxr_region_upkeep(wxr_region_class& r, const int now[3], const int last[3])
{
  int step[3];
  for (int k = 0; k < 3; ++k) {
    // The first upkeep compares with the largest integer and refills all.
    const long long d = static_cast<long long>(now[k]) - last[k];
    // The shift below covers a single cell, so a larger jump on any of the three axes refills the
    // grid.
    if (d > 1 || d < -1) r.wxr_regen_all = 1;
    step[k] = static_cast<int>(std::clamp(d, -1LL, 1LL));
  }
  const int dx = step[0], dz = step[2];
  constexpr int shift = points_per_coarse;
  if (!r.wxr_regen_all) {
    // Copies upwards from the low end, and the opposite move from the high end, so no column is
    // overwritten before it has been read.
    if (dx == 1)
      for (int i = 0; i <= last_point - shift; ++i) std::copy_n(r.wxr_grid[i + shift], wxr_grid_size, r.wxr_grid[i]);
    if (dx == -1)
      for (int i = last_point; i >= shift; --i) std::copy_n(r.wxr_grid[i - shift], wxr_grid_size, r.wxr_grid[i]);
    for (auto& column : r.wxr_grid) {
      if (dz == 1)
        for (int j = 0; j <= last_point - shift; ++j) column[j] = column[j + shift];
      if (dz == -1)
        for (int j = last_point; j >= shift; --j) column[j] = column[j - shift];
    }
  }
  // In this order: a fill may draw random numbers.
  for (int i = 0; i < wxr_grid_size; ++i)
    for (int j = 0; j < wxr_grid_size; ++j) {
      // Covers the band the shift left stale, four points wide. A diagonal move fills the shared
      // corner once.
      const bool refill = r.wxr_regen_all || (i < shift && dx == -1) || (i > last_point - shift && dx == 1) ||
                          (j < shift && dz == -1) || (j > last_point - shift && dz == 1);
      if (!refill) continue;
      // Holds back rounding past the edge. The min and max are there because std::clamp needs
      // ordered limits.
      const float lon = std::clamp(r.grid_lon(i), std::min(r.lon_min, r.lon_max), std::max(r.lon_min, r.lon_max));
      const float lat = std::clamp(r.grid_lat(j), std::min(r.lat_min, r.lat_max), std::max(r.lat_min, r.lat_max));
      r.wxr_grid[i][j].wxr_env_fill_env(lon, lat);
    }
}

void wxr_region_publish()
{
  wxr_region_class& target = frozen[frozen_next];
  std::memcpy(static_cast<void*>(&target), &wxr_region_master_reference, sizeof target);
  // The release store follows the copy, so a reader that loads the pointer with acquire sees the
  // whole region.
  wxr_region_threaded_access.store(&target, std::memory_order_release);
  frozen_next ^= 1;
  // Holders of the old snapshot keep it; only the next request makes a new one.
  snapshot.reset();
}

std::shared_ptr<const wxr_region_class> wxr_region_snapshot()
{
  // Copied at most once per publication, and it outlives the reuse of the frozen slots. The master
  // stands in while no copy has been published.
  if (!snapshot) {
    const wxr_region_class* frozen_now = wxr_region_threaded_access.load(std::memory_order_acquire);
    snapshot = std::make_shared<const wxr_region_class>(frozen_now ? *frozen_now : wxr_region_master_reference);
  }
  return snapshot;
}
