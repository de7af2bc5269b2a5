#include "weather/wxr_display.h"

#include <cmath>

#include "fm/flt.h"
#include "weather/wxr_region.h"

wxr_display_class wxr_display;

namespace {

// More puffs make smaller weather features.
void set_noise_tables(wxr_region_class& r)
{
  const float n = r.cloud_pref_number;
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

void wxr_display_class::wxr_display_math_per_frame()
{
  wxr_region_class& r = wxr_region_master_reference;
  r.wxr_region_per_frame();
  set_noise_tables(r);
  if (!flt.empty()) {
    int now[3];
    wxr_region_coarse_index(flt[0].lon_deg, flt[0].lat_deg, flt[0].ele_mtr, now);
    wxr_region_upkeep(r, now, coarse_last);
    for (int k = 0; k < 3; ++k) coarse_last[k] = now[k];
  }
  wxr_region_publish();
  // The cloud grids would rebuild here on wxr_changed.
  if (r.wxr_changed) r.wxr_changed_net = 1;
  r.wxr_regen_all = r.wxr_changed = 0;
}
