#pragma once
// A clear mid-morning sky for drawing tests of other modules: the
// generated condition sets of the assembled install folder loaded (so the
// dome has its textures; a GL context must be current), the ground-level
// clear-air set alone, and the fog, clip and light values of a day with
// 40 km of visibility and the sun high in the south-east.
#include <string>

#include "shell/fixed_tables.h"
#include "shell/shell_globals.h"
#include "sky/sky_colors.h"
#include "utl/geoid.h"

inline void clear_day_sky()
{
  MACIBM_fill_trig_tables();
  const std::string saved = app_path;
  app_path = std::string(ZV_INSTALL_DIR) + "/";
  if (geoid.radius <= 0.0) geoid.radius = 6378145.0;
  if (geoid.cos_lat == 0.0 && geoid.sin_lat == 0.0) geoid.cos_lat = 1.0;
  skyc.conditions_init();
  app_path = saved;

  constexpr float vis = 40000.0f;
  for (float& w : skyc.set_weight) w = 0.0f;
  skyc.set_weight[sky_set_mount] = 1.0f;
  skyc.heading_deg[sky_sun] = skyc.sun_heading_degrees = 135.0f;
  skyc.pitch_deg[sky_sun] = skyc.sun_pitch_degrees = 40.0f;
  skyc.near_fog_unlit = skyc.fog_start = 0.2f * vis;
  skyc.far_fog_unlit = skyc.fog_end = skyc.fog_dist2 = skyc.far_fog_lit = vis;
  skyc.near_dis_dsf = skyc.scenery_fade_start = 0.75f * vis;
  skyc.far_dis_dsf = skyc.scenery_vis_limit = vis;
  skyc.far_dis_clip = skyc.far_clip = 2.0f * vis;
  skyc.near_dis_clip = skyc.near_clip = 0.5f;
  skyc.air_ratio = skyc.fog_open_ratio = skyc.view_sigma = 1.0f;
  constexpr float fog[3] = {0.70f, 0.77f, 0.86f};
  constexpr float sun[3] = {0.95f, 0.92f, 0.85f};
  constexpr float sky[3] = {0.35f, 0.38f, 0.45f};
  for (int c = 0; c < 3; ++c) {
    skyc.fog_col[c] = skyc.fog_rgb[c] = fog[c];
    skyc.sun_dir[c] = skyc.sun_diffuse_rgb[c] = sun[c];
    skyc.sun_amb[c] = skyc.sun_ambient_rgb[c] = sky[c];
  }
}
