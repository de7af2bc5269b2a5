/*
 * Runs the weather's frame in a fixed order: the region's own step, the noise tables, the upkeep
 * of the region's cells, publication, then the cloud grids. The coarsest grid supplies the
 * longitude and latitude limits that the upkeep works in, so its bounds are found before it.
 * Change flags raised during the frame stay up until the very end.
 */
#include "weather/wxr_display.h"

#include <cmath>

#include "weather/wxr_region.h"

wxr_display_class wxr_display;

namespace {

constexpr int coarsest = wxr_levels - 1;

// More puffs make smaller weather features.
void set_noise_tables(wxr_region_class& r)
{
  const float n = r.cloud_pref_number;
  // The scale runs from 0.5 at n = 0 to 1.5 at n = 1; each octave doubles the frequency and keeps
  // 0.75 of the amplitude.
  const float s = (1.0f - n) * 0.5f + n * 1.5f;
  for (int k = 0; k < wxr_octaves; ++k) {
    const float p = std::ldexp(1.0f, k);
    r.octave_lon_freq[k] = p * 4.0f * s;
    r.octave_alt_freq[k] = p * 0.0001f * s;
    r.octave_lat_freq[k] = p * 4.0f * s;
    r.octave_amp[k] = std::pow(0.75f, static_cast<float>(k));
  }
}

}  // namespace

wxr_display_class::wxr_display_class()
{
  for (int k = 0; k < wxr_levels; ++k) {
    wxr_res[k].res_level = k;
    wxr_res[k].puff_tex_slot = wxr_puff_tex_first_slot + k;
    wxr_res[k].puff_tex_cols = wxr_res[k].puff_tex_rows = wxr_grid_cells;
  }
}

void wxr_display_class::wxr_display_math_per_frame()
{
  wxr_region_class& r = wxr_region_master_reference;
  r.wxr_region_per_frame();
  set_noise_tables(r);
  // The region's grid follows the coarsest cloud grid's window.
  wxr_resolution_class& coarse = wxr_res[coarsest];
  int now[3];
  coarse.wxr_resolution_find_res_bound(&now[0], &now[1], &now[2], &r.lon_min, &r.lon_max, &r.lat_min, &r.lat_max);
  const int last[3] = {coarse.last_x, coarse.last_y, coarse.last_z};
  wxr_region_upkeep(r, now, last);
  wxr_region_publish();
  for (int k = coarsest; k >= 0; --k) wxr_res[k].wxr_resolution_math_per_frame();
  // Kept in a second flag because wxr_changed itself is cleared on the next line.
  if (r.wxr_changed) r.wxr_changed_net = 1;
  r.wxr_regen_all = r.wxr_changed = 0;
}
