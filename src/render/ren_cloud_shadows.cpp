#include "render/ren_cloud_shadows.h"

#include "render/ren_app_hooks.h"
#include "weather/wxr_shadow_map.h"

float clou_proj_s[4] = {};
float clou_proj_t[4] = {};

void setup_cloud_shadows()
{
  // The editors have no weather to cast shadows; the rows stay zero.
  if (!APP_render_features()) return;
  float m[16];
  wxr_get_shadow_map(m);
  for (int i = 0; i < 4; ++i) {
    clou_proj_s[i] = m[4 * i];
    clou_proj_t[i] = m[4 * i + 1];
  }
}
