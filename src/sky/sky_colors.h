#pragma once
// The sky state of the current frame: fog, clip and visibility distances,
// the sky, fog and light colours blended from the ten condition sets, and
// the sun and moon positions. Recomputed once per frame before any pass is
// drawn and read unchanged by every pass. Main thread only.

// The condition sets, always in this order in every per-set table.
enum sky_set_index {
  sky_set_socked = 0,
  sky_set_foggy = 1,
  sky_set_hazy = 2,
  sky_set_clean = 3,
  sky_set_mount = 4,
  sky_set_hialt = 5,
  sky_set_orbit = 6,
  sky_set_ocast = 7,
  sky_set_stratus = 8,
  sky_set_snowy = 9,
};
inline constexpr int sky_set_count = 10;

// The picture family the sets were last loaded from.
inline constexpr int sky_set_earth = 0;
inline constexpr int sky_set_mars = 1;

// Bodies of the per-body fields.
inline constexpr int sky_sun = 0;
inline constexpr int sky_moon = 1;

class skyc_class {
 public:
  skyc_class();

  // Loads the ten condition-set pictures of the planet flown on into the
  // colour tables, and the sky, sun-glow and reflection textures. Main
  // thread; the textures wait for the next frame when no GL context is
  // current.
  void conditions_init();
  // This frame's sky state from the weather, the camera and the time.
  void conditions_update_per_frame();
  // Adds a colour to every colour of the state; fade (statute miles) sets
  // how much reaches the fog (0: half).
  void colors_inc(float r, float g, float b, float fade);

  // The fixed clear-sky colour of the map windows, 0 to 1.
  float raw_sky_r() const;
  float raw_sky_g() const;
  float raw_sky_b() const;

  float near_fog_unlit = 0.0f, far_fog_unlit = 0.0f;  // m
  float near_fog_lit = 0.0f, far_fog_lit = 0.0f;
  float near_fog_cld = 0.0f, far_fog_cld = 0.0f;
  float near_dis_clip = 0.0f, far_dis_clip = 0.0f;
  float near_dis_dsf = 0.0f, far_dis_dsf = 0.0f;
  float sun_amb[4] = {}, mon_amb[4] = {};
  float sun_dir[4] = {}, mon_dir[4] = {};
  float sun_glare[4] = {}, mon_glare[4] = {};
  float fog_col[4] = {};
  float wat_col[4] = {};
  float sun_amb_disp[3] = {}, sun_dir_disp[3] = {};
  float light_attenuation = 1.0f;  // "sim/graphics/misc/light_attenuation"
  float set_weight[sky_set_count] = {};
  int forced_set = -1;  // a set forced to weight 1, -1 for none
  float view_sigma = 0.0f;
  float air_ratio = 0.0f;
  float fog_open_ratio = 0.0f;
  float haze_scale = 0.0f;
  float tone_map = 0.0f;
  float ral_scat = 0.0f, mie_scat = 0.0f;
  float dis_to_limb = 0.0f;
  float ground_vis_mtr = 0.0f;
  float planet_vis_with_sigma_mtr = 0.0f;
  float final_dist_mtr = 0.0f;
  float total_cloud_coverage_rat = 0.0f;
  float moon_bright = 0.0f;
  float star_rot_deg = 0.0f;
  float glare_rat[2] = {};
  float disc_vis_rat[2] = {1.0f, 1.0f};  // from the occlusion queries, one frame late
  float lat_deg[2] = {}, hour_ang_deg[2] = {}, decl_deg[2] = {};
  float heading_deg[2] = {};  // "sim/graphics/scenery/sun_heading_degrees", moon_...
  float pitch_deg[2] = {};    // "sim/graphics/scenery/sun_pitch_degrees", moon_...
  float shadow_rat = 0.0f, dusk_rat = 0.0f;
  float lights_on = 0.0f, night_tex_on = 0.0f;
  int car_lights_on = 0, plane_lights_on = 0, airport_lights_on = 0, cockpit_lights_on = 0;

  // The same state under the names the world frame reads; the frame update
  // copies them from the fields above.
  int image_set = -1;  // sky_set_earth or sky_set_mars, -1 before the first load
  float sun_pitch_degrees = 0.0f;
  float sun_heading_degrees = 0.0f;
  float fog_dist2 = 0.0f;  // the lit fog's end
  float near_clip = 0.5f;
  float far_clip = 0.0f;
  float fog_rgb[3] = {0.70f, 0.77f, 0.86f};
  float fog_start = 0.0f, fog_end = 0.0f;
  float scenery_fade_start = 0.0f, scenery_vis_limit = 0.0f;
  float sun_ambient_rgb[3] = {};
  float sun_diffuse_rgb[3] = {};
  float use_cockpit_lights = 0.0f;
  float tone_ratio = 1.0f;
  float shadow_ratio = 0.0f;
  float light_billboard_level = 0.0f;
  float raleigh_scattering = 1.0f;
  float mie_scattering = 1.0f;

 private:
  void copy_to_frame_names();
};

extern skyc_class skyc;
