/*
 * Collects the weather the sky needs into one plain record, taken from the envelope of plane 0.
 * With no plane, or an envelope not yet filled, the record's own defaults are returned.
 */
#include "sky/sky_weather.h"

#include <algorithm>

#include "fm/flt.h"
#include "views/zoom.h"
#include "weather/wxr_envelope.h"

sky_weather sky_weather_at_camera()
{
  sky_weather w;
  if (flt.empty()) return w;
  const wxr_envelope_class& e = flt[0].wxr;
  // An envelope the weather has not filled yet has no sea-level pressure.
  if (!(e.barometer_sealevel_pa > 0.0f)) return w;
  w.visibility_sm = e.visibility_sm;
  for (int i = 0; i < 3; ++i) {
    w.cloud_type[i] = e.cloud_type[i];
    w.cloud_base_msl_m[i] = e.cloud_base_msl_m[i];
    w.cloud_tops_msl_m[i] = e.cloud_tops_msl_m[i];
  }
  w.temperature_c = e.temperature_sealevel_c;
  w.dewpoint_c = e.dewpoi_sealevel_c;
  w.pressure_pa = e.barometer_sealevel_pa;
  float in_cloud = 0, turb = 0, precip = 0, rain = 0, snow = 0, hail = 0;
  // The position is that of plane 0 but the height is the camera's; the last height is the ground,
  // so 1500 m up and 300 m above ground passes 1200.
  e.get_wxr_rats(static_cast<float>(flt[0].lon_deg), static_cast<float>(flt[0].lat_deg),
                 static_cast<float>(zoom.cam_ele), static_cast<float>(zoom.cam_ele - zoom.cam_agl),
                 &in_cloud, &turb, &precip, &rain, &snow, &hail);
  w.in_cloud = std::clamp(in_cloud, 0.0f, 1.0f);
  w.precipitation = std::clamp(precip, 0.0f, 1.0f);
  return w;
}
