/*
 * Finds the one beam that lights the terrain in this pass and passes it on in local coordinates.
 * It depends on the current brightness ratios and aircraft attitude, so it runs anew for each
 * pass.
 */
#include "world/world_pass_landing_light.h"

#include "fm/flt.h"
#include "render/ren_light_params.h"
#include "shell/shell_globals.h"
#include "veh/veh.h"
#include "veh/veh_euler.h"
#include "world/scene_content_cull.h"

namespace {

bool switched_on(const veh_lite_class& l, const flt_class& f)
{
  // Landing and generic lights have a brightness per index, and an index out of range counts as
  // off; taxi and spot lights share one ratio per type.
  const int i = l.index;
  switch (l.lite_type) {
    case veh_lite_type::landing:
      return i >= 0 && i < 16 && f.landing_lights_brightness_ratio[i] > 0.0f;
    case veh_lite_type::taxi:
      return f.taxi_lights_brightness_ratio > 0.0f;
    case veh_lite_type::spot:
      return f.spot_lights_brightness_ratio > 0.0f;
    case veh_lite_type::generic:
      return i >= 0 && i < 64 && f.generic_lights_brightness_ratio[i] > 0.0f;
    default:
      return false;
  }
}

}  // namespace

void world_pass_landing_light(const xcam_class* cam)
{
  ren.landing_light_on = 0;
  if (veh.empty() || flt.empty()) return;
  const flt_class& f = flt[0];
  for (const veh_lite_class& l : veh[0].lite) {
    if (!l.has_dist_width() || !switched_on(l, f)) continue;
    if (l.dist <= 0.0f || l.width <= 0.0f) return;
    ren.landing_light_on = 1;
    const float body[3] = {l.v10_att_x_acf_prt_now, l.v10_att_y_acf_prt_now, l.v10_att_z_acf_prt_now};
    const auto local = scene_body_to_local(0, body);
    const float position[3] = {static_cast<float>(local[0]), static_cast<float>(local[1]),
                               static_cast<float>(local[2])};
    float psi = 0.0f, the = 0.0f, phi = 0.0f;
    // Turns the light's mounting angles by the aircraft's attitude. The resulting roll is not
    // passed on.
    back_euler_with_eulers(l.v10_att_psi_now, f.psi, 0.0f, &psi, l.v10_att_the_now, f.theta, 0.0f, &the,
                           l.v10_att_phi_now, f.phi, 0.0f, &phi);
    set_lite_params(position, psi, the, l.width, l.dist, cam);
    return;
  }
}
