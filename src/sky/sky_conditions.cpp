// The per-frame sky update: set weights from the weather and the air,
// every colour of the frame blended from the condition sets, the light
// levels, glare, tone and scattering, and the cloud-puff colour textures.
#include <GL/glx.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "ogl/gl_state.h"
#include "render/ren_switches.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "sky/ligt.h"
#include "sky/sky_frame.h"
#include "sky/sky_tables.h"
#include "tex/tman.h"
#include "utl/stats.h"
#include "views/zoom.h"
#include "world/colr.h"

namespace {

// Statute miles in one metre; the visibility limits in set_weights and the fade distance of
// colors_inc are in miles, while the distances in skyc are in metres.
constexpr float sm_per_mtr = 0.0006213712f;
constexpr float flash_range_mtr = 37040.0f;

// At 0 the lights use the display gamma; another value replaces it only where the light colours
// are raised to a power, not in the 2-D light levels.
UTL_stat g_lighting_gamma("skyc/ogl_light_gamma", stat_control, 0.0f);
UTL_stat g_2d_light_scale("skyc/scale_light_2d", stat_control, 0.5f);
UTL_stat hdr_scaling("hdr/attenuation_scale", stat_control, 1.5f);
// Sun elevations, in degrees, between which the tone ratio moves from 1 to the blended ratio of
// the sets.
UTL_stat min_ton_ang("skyc/min_tone_angle", stat_control, 3.0f);
UTL_stat max_ton_ang("skyc/max_tone_angle", stat_control, 10.0f);

UTL_stat d_sun_amb_r(&skyc.sun_amb[0], "skyc/sun_amb_r", stat_total);
UTL_stat d_sun_amb_g(&skyc.sun_amb[1], "skyc/sun_amb_g", stat_total);
UTL_stat d_sun_amb_b(&skyc.sun_amb[2], "skyc/sun_amb_b", stat_total);
UTL_stat d_mon_amb_r(&skyc.mon_amb[0], "skyc/mon_amb_r", stat_total);
UTL_stat d_mon_amb_g(&skyc.mon_amb[1], "skyc/mon_amb_g", stat_total);
UTL_stat d_mon_amb_b(&skyc.mon_amb[2], "skyc/mon_amb_b", stat_total);
UTL_stat d_sun_dir_r(&skyc.sun_dir[0], "skyc/sun_dir_r", stat_total);
UTL_stat d_sun_dir_g(&skyc.sun_dir[1], "skyc/sun_dir_g", stat_total);
UTL_stat d_sun_dir_b(&skyc.sun_dir[2], "skyc/sun_dir_b", stat_total);
UTL_stat d_mon_dir_r(&skyc.mon_dir[0], "skyc/mon_dir_r", stat_total);
UTL_stat d_mon_dir_g(&skyc.mon_dir[1], "skyc/mon_dir_g", stat_total);
UTL_stat d_mon_dir_b(&skyc.mon_dir[2], "skyc/mon_dir_b", stat_total);
UTL_stat d_tone(&skyc.tone_map, "skyc/vis/tone_map", stat_total);
UTL_stat d_haze(&skyc.haze_scale, "skyc/vis/haze_scale", stat_total);

// Running sums of the weighted puff pictures, rebuilt from zero on each update.
std::uint8_t now_puff_amb_256[sky_puff_side][sky_puff_side][3];
std::uint8_t now_puff_dir_256[sky_puff_side][sky_puff_side][3];

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Brings an angle difference into -180 to 180, both ends included, so a heading of 350 against 0
// counts as -10 and not as a wide turn.
float wrap180(float v)
{
  while (v < -180.0f) v += 360.0f;
  while (v > 180.0f) v -= 360.0f;
  return v;
}

// A power that keeps the sign of a negative base, and 0 at 0.
float signed_pow(float v, float e)
{
  if (v == 0.0f) return 0.0f;
  return v < 0.0f ? -std::pow(-v, e) : std::pow(v, e);
}

// Two neighbouring samples and their shares, which add up to 1; the default puts everything on
// index 0.
struct axis_pair {
  int lo = 0, hi = 0;
  float w_lo = 1.0f, w_hi = 0.0f;
};

// A table sample at the pair; an index past the end carries no weight.
float time_lookup(const float (*table)[3], const axis_pair& a, int c, int size)
{
  float v = a.w_lo * table[std::min(a.lo, size - 1)][c];
  // At the evening end the position is exactly 511, giving the pair 511 and 512 with w_hi 0, so
  // dropping an index past the table loses no light.
  if (a.hi < size) v += a.w_hi * table[a.hi][c];
  return v;
}

// The ten raw weights of one pass, then the priority blend.
void set_weights(skyc_class& s, int pass, const sky_weather& w)
{
  const float vis_sm = s.final_dist_mtr * sm_per_mtr;
  const float sh = s.view_sigma, c = s.total_cloud_coverage_rat;
  float raw[sky_set_count] = {};
  // Each visibility set fades out linearly: socked from 0 to 2 miles, foggy from 4 to 6, hazy from
  // 8 to 20, clean from 40 to 80. At 5 miles foggy is 0.5 and hazy is 1.
  raw[sky_set_socked] = clamp01(1.0f - vis_sm / 2.0f);
  raw[sky_set_foggy] = clamp01(1.0f - (vis_sm - 4.0f) / 2.0f);
  raw[sky_set_hazy] = clamp01(1.0f - (vis_sm - 8.0f) / 12.0f);
  raw[sky_set_clean] = clamp01(1.0f - (vis_sm - 40.0f) * 0.025f);
  if (pass == 0) {
    // The first pass leaves out cloud and altitude: mount takes whatever the visibility sets
    // leave.
    raw[sky_set_mount] = 1.0f;
  } else if (REN_use_HDR(-1)) {
    // With HDR, mount takes the share view_sigma and hialt all the rest; orbit stays at 0.
    raw[sky_set_mount] = sh;
    raw[sky_set_hialt] = 1.0f;
  } else {
    // Without HDR three sets share the altitude range. At view_sigma 0.75 mount is 0.5 and hialt
    // takes the other half; at 0.25 mount is 0 and hialt and orbit get half each.
    raw[sky_set_mount] = clamp01(2.0f * sh - 1.0f);
    raw[sky_set_hialt] = clamp01(2.0f * sh);
    raw[sky_set_orbit] = 1.0f;
  }
  if (pass == 1) {
    // Full cold at -5 degrees and below, none at +5 and above. At 0 degrees with precipitation
    // 0.25, cold is 0.5 and snow is 0.5 * 0.5 = 0.25.
    const float cold = clamp01(1.0f - (w.temperature_c + 5.0f) / 10.0f);
    const float snow = std::sqrt(std::max(0.0f, w.precipitation)) * cold;
    // Overcast starts only above half coverage, where stratus is already at its full factor. At
    // 0.75 without snow, ocast is 0.375 and stratus 0.75 of what ocast leaves.
    const float a = clamp01(2.0f * c - 1.0f), b = clamp01(2.0f * c);
    raw[sky_set_ocast] = a * c * (1.0f - snow);
    raw[sky_set_stratus] = b * c * (1.0f - snow);
    raw[sky_set_snowy] = b * c * snow;
  }
  static constexpr int priority[sky_set_count] = {sky_set_socked, sky_set_snowy, sky_set_ocast, sky_set_stratus,
                                                  sky_set_foggy,  sky_set_hazy,  sky_set_clean, sky_set_mount,
                                                  sky_set_hialt,  sky_set_orbit};
  // The share not yet claimed. Each set takes its raw weight of it, so 5 miles in the first pass
  // gives foggy 0.5, hazy 0.5 and nothing to mount. The last set in use has raw weight 1 and takes
  // the remainder, which is what makes the weights add up to 1.
  float left = 1.0f;
  for (int k : priority) {
    s.set_weight[k] = raw[k] * left;
    left *= 1.0f - raw[k];
  }
  // A valid forced set replaces the whole blend in both passes; an index out of range leaves the
  // blend alone.
  if (s.forced_set >= 0 && s.forced_set < sky_set_count)
    for (int k = 0; k < sky_set_count; ++k) s.set_weight[k] = k == s.forced_set ? 1.0f : 0.0f;
}

// The sun and moon column pairs index the time tables, while sun_frames counts dome frames, a much
// coarser axis; they cannot be exchanged.
struct time_axes {
  axis_pair sun_cols, sun_frames, moon_cols;
};

// Sums the tables over the weighted sets, so set_weights must have run for the same pass.
void colour_sums(skyc_class& s, const time_axes& t)
{
  const float d = wrap180(static_cast<float>(zoom.cam_psi) - s.heading_deg[0]);
  // Facing the sun gives the middle dome column; facing away gives either end, which the wrap
  // below joins into one.
  float x = (d / 360.0f + 0.5f) * sky_dome_cols;
  x = std::fmod(x, static_cast<float>(sky_dome_cols));
  if (x < 0.0f) x += sky_dome_cols;
  // The last column blends into the first, so the fog colour has no seam. The min covers an x that
  // rounds up to the column count after the wrap.
  const int c0 = std::min(static_cast<int>(std::floor(x)), sky_dome_cols - 1), c1 = (c0 + 1) % sky_dome_cols;
  const float f = x - static_cast<float>(c0);
  float* colours[] = {s.fog_col, s.wat_col, s.sun_amb, s.sun_dir, s.sun_glare, s.mon_amb, s.mon_dir, s.mon_glare};
  // The loop below adds to the colours, so they restart from black in each pass, with alpha 1.
  for (float* col : colours) col[0] = col[1] = col[2] = 0.0f, col[3] = 1.0f;
  const axis_pair& F = t.sun_frames;
  for (int k = 0; k < sky_set_count; ++k) {
    const float w = s.set_weight[k];
    if (w <= 0.0f) continue;
    for (int c = 0; c < 3; ++c) {
      auto dome = [&](int frame) {
        // Fog takes its colour from row 0 of the dome picture, so it follows the camera's heading
        // relative to the sun.
        const std::uint8_t* row = &raw_dome_sky_256[k][std::min(frame, sky_dome_frames - 1)][0][0][0];
        return row[c0 * 3 + c] + (row[c1 * 3 + c] - row[c0 * 3 + c]) * f;
      };
      float fog = F.w_lo * dome(F.lo);
      if (F.hi < sky_dome_frames) fog += F.w_hi * dome(F.hi);
      s.fog_col[c] += w * fog / 255.0f;
      s.wat_col[c] += w * time_lookup(raw_wat_col[k], t.sun_cols, c, sky_time_columns);
      s.sun_amb[c] += w * time_lookup(raw_sun_amb[k], t.sun_cols, c, sky_time_columns);
      s.sun_dir[c] += w * time_lookup(raw_sun_dir[k], t.sun_cols, c, sky_time_columns);
      s.sun_glare[c] += w * time_lookup(raw_sun_glare[k], t.sun_cols, c, sky_time_columns);
      s.mon_amb[c] += w * s.moon_bright * time_lookup(raw_mon_amb[k], t.moon_cols, c, sky_time_columns);
      s.mon_dir[c] += w * s.moon_bright * time_lookup(raw_mon_dir[k], t.moon_cols, c, sky_time_columns);
      s.mon_glare[c] += w * s.moon_bright * time_lookup(raw_mon_glare[k], t.moon_cols, c, sky_time_columns);
    }
  }
  // These ratios scale only the sun's light; the moon's was scaled by its brightness above. Each
  // blend also stores its result for the statistics, so the second pass's value is the one that
  // stays.
  const float A = g_amb_rat.blend(s.set_weight), B = g_dir_rat.blend(s.set_weight);
  for (int c = 0; c < 3; ++c) {
    s.sun_amb[c] *= A;
    s.sun_dir[c] *= B;
  }
}

// Pulls the fog colour toward the mean of the sun's ambient and direct display colours. The first
// pass must have set those before the first call; the second pass reuses them unchanged.
void dense_fog(skyc_class& s)
{
  // 0 at 1000 m of fog distance, 0.5 at 505 m and 1 at 10 m. Outside that range t leaves 0 to 1,
  // and the clamp below holds the result at the fog colour or the target.
  const float t = (s.far_fog_unlit - 1000.0f) / -990.0f;
  for (int c = 0; c < 3; ++c) {
    const float target = (s.sun_amb_disp[c] + s.sun_dir_disp[c]) * 0.5f;
    const float lo = std::min(s.fog_col[c], target), hi = std::max(s.fog_col[c], target);
    s.fog_col[c] = std::clamp(s.fog_col[c] + t * (target - s.fog_col[c]), lo, hi);
  }
}

float light_sum(const skyc_class& s)
{
  float S = 0.0f;
  for (int c = 0; c < 3; ++c) S += s.sun_amb[c] + s.sun_dir[c];
  return S;
}

// Index 0 is the sun and 1 the moon, in the colour lists here as in the skyc angle arrays; both
// orders must agree.
void glare_strength(skyc_class& s)
{
  const float* amb[2] = {s.sun_amb, s.mon_amb};
  const float* dir[2] = {s.sun_dir, s.mon_dir};
  for (int i = 0; i < 2; ++i) {
    const float dp = wrap180(static_cast<float>(zoom.cam_the) - s.pitch_deg[i]);
    const float dh = wrap180(static_cast<float>(zoom.cam_psi) - s.heading_deg[i]);
    float light = 0.0f;
    for (int c = 0; c < 3; ++c) light += amb[i][c] + dir[i][c];
    light = clamp01(light);
    // Pitch and heading differences are combined as on a flat plane. Glare ends 20 degrees off the
    // disc: with light 1 it is 0.75 at 10 degrees and saturates within about 6.7.
    float g = clamp01(1.5f * light * (1.0f - 0.05f * std::sqrt(dp * dp + dh * dh)));
    // Set before the next factors on purpose of order: fog and a hidden disc still reduce the
    // glare under night vision.
    if (colr.night_vision_on) g = 1.0f;
    // Fog removes the glare entirely at 10000 m or less and leaves it whole from 20000 m.
    g *= clamp01(1.0f + (s.far_fog_lit - 20000.0f) * 0.0001f) * s.disc_vis_rat[i];
    if (colr.sunglasses_on) g *= 0.5f;
    s.glare_rat[i] = g;
  }
}

void tone_and_scattering(skyc_class& s)
{
  s.air_ratio = clamp01(1.0f + 20.0f * (s.view_sigma - 0.05f));
  s.fog_open_ratio = clamp01(1.0f + (s.far_fog_unlit - 1000.0f) / 990.0f);
  // A blended ratio of 0 or less passes through untouched by the sun's elevation.
  const float blended = g_ton_rat.blend(s.set_weight);
  float tone = blended;
  if (tone > 0.0f) {
    const float lo = min_ton_ang.value, hi = max_ton_ang.value;
    if (lo != hi) {
      // With the limits at 3 and 10 degrees and a blended ratio of 2, a sun at 6.5 degrees gives
      // 1.5. The clamp holds 1 below the range and the blended ratio above it.
      tone = 1.0f + (tone - 1.0f) * (s.pitch_deg[0] - lo) / (hi - lo);
      tone = std::clamp(tone, std::min(1.0f, blended), std::max(1.0f, blended));
    } else {
      // Equal limits would divide by zero, so the midpoint is used.
      tone = (tone + 1.0f) * 0.5f;
    }
  }
  s.tone_map = tone;
  s.ral_scat = g_ral_scat.blend(s.set_weight);
  s.mie_scat = g_mie_scat.blend(s.set_weight);
}

// The cloud-puff colours of the blend and the ambient stripe of the
// terrain shader, uploaded through the decode buffer.
void puff_textures(const skyc_class& s)
{
  std::memset(now_puff_amb_256, 0, sizeof now_puff_amb_256);
  std::memset(now_puff_dir_256, 0, sizeof now_puff_dir_256);
  for (int k = 0; k < sky_set_count; ++k) {
    // Integer weight of at most 255 for weights up to 1. Truncation here and in the shift keeps
    // the byte sums from overflowing when the weights add up to 1; a set below 1/255 is skipped.
    const int W = static_cast<int>(255.0f * s.set_weight[k]);
    if (W == 0) continue;
    const std::uint8_t* da = &raw_puff_drk_256[k][0][0][0];
    const std::uint8_t* dl = &raw_puff_lgt_256[k][0][0][0];
    std::uint8_t* oa = &now_puff_amb_256[0][0][0];
    std::uint8_t* ol = &now_puff_dir_256[0][0][0];
    for (std::size_t i = 0; i < sizeof now_puff_amb_256; ++i) {
      oa[i] = static_cast<std::uint8_t>(oa[i] + ((da[i] * W) >> 8));
      ol[i] = static_cast<std::uint8_t>(ol[i] + ((dl[i] * W) >> 8));
    }
  }
  // Without a context the blended arrays are still current, but nothing is uploaded.
  if (!glXGetCurrentContext()) return;
  OGL_setstate(1, 1, 1, 0, 1, 1);
  constexpr int flags = 1 | 0x400 | 0x200 | 0x80000 | 0x100000;  // RGB, clamped, uncompressed, full size, no gamma
  scratch_dx = scratch_dy = sky_puff_side;
  // Both pictures pass through the same buffer, so the ambient load is issued before the direct
  // picture overwrites it.
  std::memcpy(scratch_array, now_puff_amb_256, sizeof now_puff_amb_256);
  tman.load_texture(tex_fail_quiet, sky_puff_amb_slot, flags, tex_load_now, "scratch_array-puff_ambient");
  std::memcpy(scratch_array, now_puff_dir_256, sizeof now_puff_dir_256);
  tman.load_texture(tex_fail_quiet, sky_puff_dir_slot, flags, tex_load_now, "scratch_array-puff_direct");
  unsigned char* stripe = scratch_array;
  // Texel 0 is black; texel k reads column 8 + 16k of the morning half, a sun elevation of k - 7.5
  // degrees. Texel 1 is thus column 24 at -6.5 degrees and texel 15 is column 248 at 7.5.
  for (int k = 0; k < 16; ++k)
    for (int c = 0; c < 3; ++c)
      stripe[k * 3 + c] = k == 0 ? 0 : static_cast<unsigned char>(255.0f * clamp01(raw_sun_amb[sky_set_hialt][8 + 16 * k][c]));
  tman.load_texture_mem_idx(sky_amb_stripe_slot, flags, scratch_array, 16, 1, "ambient_stripe");
}

}  // namespace

// Adds to the colours in place; negative amounts darken. Only the fog is scaled by distance,
// because fade is a range in miles: fog 2.5 miles away with a fade of 5 takes half the change, and
// at 5 miles or more none. A fade of 0 means a fixed half. Direct light may reach 2, the other
// colours 1.
void skyc_class::colors_inc(float r, float g, float b, float fade)
{
  const float add[3] = {r, g, b};
  const float k = fade == 0.0f ? 0.5f : clamp01(1.0f - far_fog_lit * sm_per_mtr / fade);
  for (int c = 0; c < 3; ++c) {
    fog_col[c] = clamp01(fog_col[c] + k * add[c]);
    for (float* col : {wat_col, sun_amb, mon_amb, sun_glare, mon_glare}) col[c] = clamp01(col[c] + add[c]);
    for (float* col : {sun_dir, mon_dir}) col[c] = std::clamp(col[c] + add[c], 0.0f, 2.0f);
  }
}

// The order of steps matters: visibility and sun positions feed the weights and time pairs, these
// feed the colours, and the later steps read the finished colours.
void skyc_class::conditions_update_per_frame()
{
  sky_make_due_textures();
  ligt.ligt_build();
  const sky_weather w = sky_weather_at_camera();
  sky_visibility(*this, w);
  sky_sun_and_moon(*this);

  // The hour only chooses the morning or evening half of the time axis; the elevation gives the
  // place in it. The moon uses its own elevation with the same hour.
  const float local_hour = xtim.local_time_sec / 3600.0f;
  time_axes t;
  get_time_pixels(t.sun_cols.lo, t.sun_cols.hi, t.sun_cols.w_lo, t.sun_cols.w_hi, pitch_deg[sky_sun], local_hour);
  get_time_frames(t.sun_frames.lo, t.sun_frames.hi, t.sun_frames.w_lo, t.sun_frames.w_hi, pitch_deg[sky_sun],
                  local_hour);
  get_time_pixels(t.moon_cols.lo, t.moon_cols.hi, t.moon_cols.w_lo, t.moon_cols.w_hi, pitch_deg[sky_moon], local_hour);

  const float gamma = colr.gamma > 0.0f ? colr.gamma : 2.5f;
  // Pass 0 exists to get the sun's display colours without cloud or altitude, for dense_fog; pass
  // 1 then replaces every colour and weight.
  for (int pass = 0; pass < 2; ++pass) {
    set_weights(*this, pass, w);
    colour_sums(*this, t);
    if (pass == 0)
      for (int c = 0; c < 3; ++c) {
        sun_amb_disp[c] = signed_pow(sun_amb[c], 1.0f / gamma);
        sun_dir_disp[c] = signed_pow(sun_dir[c], 1.0f / gamma);
      }
    dense_fog(*this);
  }

  // Raises the four light colours to the gamma power, so 0.5 becomes about 0.18 at 2.5. Fog, water
  // and glare colours stay as blended, and everything below reads the raised lights.
  const float g = g_lighting_gamma.value != 0.0f ? g_lighting_gamma.value : gamma;
  for (float* col : {sun_amb, mon_amb, sun_dir, mon_dir})
    for (int c = 0; c < 3; ++c) col[c] = signed_pow(col[c], g);

  const float L = ligt.flash_level, D = ligt.strike_distance;
  // Falls linearly to 0 at the flash range: level 1 at 18520 m gives 0.5. The clamp keeps it
  // between 0 and L at greater distances.
  float flash = std::clamp(L * (1.0f - D / flash_range_mtr), std::min(0.0f, L), std::max(0.0f, L));
  flash = clamp01(flash * set_weight[sky_set_socked]);
  const float S = light_sum(*this);
  // The flash counts fully up to a light sum of 0.5 and not at all above 1; a sum of 0.75 halves
  // it.
  const float dark = S <= 0.5f ? 1.0f : S > 1.0f ? 0.0f : 1.0f - 2.0f * (S - 0.5f);
  flash *= dark;
  if (flash > 0.0f) colors_inc(flash, flash, flash, 5.0f);
  // Red tint takes precedence over night vision. The large steps drive channels to their limits: a
  // tint of 0.1 already adds 1 to red and takes 1 from green and blue.
  if (colr.red_tint > 0.0f)
    colors_inc(10.0f * colr.red_tint, -10.0f * colr.red_tint, -10.0f * colr.red_tint, 100.0f);
  else if (colr.night_vision_on)
    colors_inc(-10.0f, 10.0f, -10.0f, 5.0f);

  const float s2d = g_2d_light_scale.value;
  float level_sum = 0.0f;
  for (int c = 0; c < 3; ++c) {
    const float level =
        std::clamp(signed_pow(s2d * sun_dir[c] + sun_amb[c] + mon_amb[c] + s2d * mon_dir[c], 1.0f / gamma), 0.0f, 1.0f);
    colr.outside_light_level[c] = colr.cockpit_light_level[c] = level;
    level_sum += level;
  }
  // 1 in darkness, falling to about 0.22 at full light with the default scale of 1.5.
  light_attenuation = std::exp(-level_sum / 3.0f * hdr_scaling.value);

  glare_strength(*this);
  tone_and_scattering(*this);
  puff_textures(*this);
  sky_reflection_texture(*this, w);
  sky_light_switches(*this, w);
  // Must come last, since it copies the shadow, light switch and tone values set by the calls
  // above.
  copy_to_frame_names();
}

// Duplicates the working fields under a second set of names; a value changed after this call shows
// there only after the next update.
void skyc_class::copy_to_frame_names()
{
  sun_pitch_degrees = pitch_deg[sky_sun];
  sun_heading_degrees = heading_deg[sky_sun];
  near_clip = near_dis_clip;
  far_clip = far_dis_clip;
  fog_start = near_fog_unlit;
  fog_end = far_fog_unlit;
  fog_dist2 = far_fog_lit;
  scenery_fade_start = near_dis_dsf;
  scenery_vis_limit = far_dis_dsf;
  for (int c = 0; c < 3; ++c) {
    fog_rgb[c] = fog_col[c];
    sun_ambient_rgb[c] = sun_amb[c];
    sun_diffuse_rgb[c] = sun_dir[c];
  }
  use_cockpit_lights = static_cast<float>(cockpit_lights_on);
  tone_ratio = tone_map;
  shadow_ratio = shadow_rat;
  light_billboard_level = lights_on;
  raleigh_scattering = ral_scat;
  mie_scattering = mie_scat;
}
