/*
 * Turns the weather's wave settings into four bands of scale, drift and amplitude, and gives the
 * same bands to drawing and to physics. Start-up builds the lookup textures and publishes a first
 * sample state. Each frame then steps the FFT fields if needed, derives the bands from the
 * tunables, replaces them with FFT values when FFT water is on, and publishes a copy. The getters
 * read the live bands, while REN_water_h reads only the published copy, so publishing has to
 * remain the last step of a frame.
 */
#include "render/ren_water.h"

#include <GL/gl.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>

#include "fm/flt.h"
#include "ogl/gl_ext.h"
#include "render/ren_switches.h"
#include "render/water_fft.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "tex/image_desc.h"
#include "tex/pixel_ops.h"
#include "tex/tman.h"

// Overwritten each frame from the weather unless water/hack_edit is nonzero, so these starting
// values last only until the first frame.
UTL_stat g_water_wave_amp[water_wave_bands] = {
    {"water/perlin_wave1_amp", stat_control, 0.06125f}, {"water/perlin_wave2_amp", stat_control, 0.06125f},
    {"water/perlin_wave3_amp", stat_control, 0.06125f}, {"water/perlin_wave4_amp", stat_control, 0.06125f}};
UTL_stat g_water_wave_hdg[water_wave_bands] = {
    {"water/perlin_wave1_hdg", stat_control, 10.0f}, {"water/perlin_wave2_hdg", stat_control, -30.0f},
    {"water/perlin_wave3_hdg", stat_control, 50.0f}, {"water/perlin_wave4_hdg", stat_control, 0.0f}};
// Bands 0 and 1 are recomputed each frame unless water/hack_edit is set; bands 2 and 3 keep what
// is entered here.
UTL_stat g_water_wave_rat[water_wave_bands] = {
    {"water/perlin_wave1_rat", stat_control, 1.0f}, {"water/perlin_wave2_rat", stat_control, 1.0f},
    {"water/perlin_wave3_rat", stat_control, 1.0f}, {"water/perlin_wave4_rat", stat_control, 1.0f}};
UTL_stat g_water_hack_edit("water/hack_edit", stat_control, 0.0f);
// Multiplies the drift speed of the noise waves; 0 freezes them. FFT bands do not drift, so it has
// no effect on them.
UTL_stat g_water_hack_speed("water/hack_speed", stat_control, 1.0f);
UTL_stat g_water_fresnel_size("water/fresnel_tex_size", stat_control, 128.0f);
UTL_stat g_water_proj_x_dim("water/proj_x_dim", stat_control, 256.0f);
UTL_stat g_water_proj_y_dim("water/proj_y_dim", stat_control, 256.0f);

float* perlin_noise_data = nullptr;

namespace {

constexpr int tex_flags_fresnel = 0x80623;
constexpr int tex_flags_noise = 0x802A1;
constexpr float deg_to_rad = 0.017453294f;
constexpr float noise_proj_scale = 0.005f;  // 200 m per repeat without FFT
constexpr float index_of_refraction = 1.33f;

// The live bands, rewritten in place during the frame step. Other threads must go through the
// published copies instead.
water_wave_params params[water_wave_bands];

// What REN_water_h reads, published once per frame: the frame's bands,
// fields, projection and clock. Two copies, so the one being filled is never
// the one the index names; readers of a frame are done before the next
// frame's step fills the copy they might still hold.
struct water_sample_state {
  bool on = false;
  water_wave_params band[water_wave_bands];
  // Not owned. A null field drops its band from the height sum.
  const float* data[water_wave_bands] = {};
  float s = noise_proj_scale;
  float theta = 0.0f;  // radians
  float time = 0.0f;
};
water_sample_state published[2];
// Stays -1 until the first publish, which makes REN_water_h return false.
std::atomic<int> published_index{-1};

// The first aircraft, or null when the list is empty; callers then fall back to zero wave
// direction and amplitude.
const flt_class* user_flt() { return flt.empty() ? nullptr : &flt[0]; }

struct fft_tunables {
  UTL_stat amp[water_wave_bands] = {{"water/fft_amp1", stat_control, 1.0f}, {"water/fft_amp2", stat_control, 1.0f},
                                    {"water/fft_amp3", stat_control, 1.0f}, {"water/fft_amp4", stat_control, 1.0f}};
  UTL_stat scale[water_wave_bands] = {
      {"water/fft_scale1", stat_control, 1.0f}, {"water/fft_scale2", stat_control, 8.0f},
      {"water/fft_scale3", stat_control, 64.0f}, {"water/fft_scale4", stat_control, 256.0f}};
};

// Made on the first frame that draws FFT water, so they are published only
// when they mean something.
fft_tunables& fft_stats()
{
  static fft_tunables t;
  return t;
}

void publish_sample_state()
{
  // Picks the copy the index does not name: -1 and 1 lead to 0, and 0 leads to 1. A relaxed load
  // is enough because the index is stored only in this function.
  const int next = published_index.load(std::memory_order_relaxed) == 0 ? 1 : 0;
  water_sample_state& s = published[next];
  s.on = REN_use_3d_water(-1);
  const bool fft = REN_use_fft_water();
  const flt_class* f = user_flt();
  const float dir = f ? static_cast<float>(f->wxr.wave_dir) : 0.0f;
  // One FFT patch size serves all four bands; their own scales set them apart.
  s.s = fft ? 1.0f / my_fft1.patch_size : noise_proj_scale;
  s.theta = (dir + (fft ? 0.0f : 180.0f)) * deg_to_rad;
  s.time = xtim.total_running_time;
  for (int i = 0; i < water_wave_bands; ++i) {
    s.band[i] = params[i];
    s.data[i] = fft ? water_fft_band(i)->front() : perlin_noise_data;
  }
  // Pairs with the acquire load in REN_water_h: a reader that sees the new index also sees
  // everything written to that copy.
  published_index.store(next, std::memory_order_release);
}

// Bilinear sample of an n x n field at texel coordinates (fu, fv), wrapping.
float sample_wrapped(const float* d, int n, double fu, double fv)
{
  // Flooring before the wrap keeps negative coordinates continuous. For fu = -0.25 and n = 256,
  // the floor is -1 and a is 0.75, so the columns are 255 and 0 with weights 0.25 and 0.75.
  const double fl_u = std::floor(fu), fl_v = std::floor(fv);
  const double a = fu - fl_u, b = fv - fl_v;
  const auto wrap = [n](double i) {
    const long long k = static_cast<long long>(std::fmod(i, static_cast<double>(n)));
    return static_cast<int>(k < 0 ? k + n : k);
  };
  const int i0 = wrap(fl_u), i1 = (i0 + 1) % n, j0 = wrap(fl_v), j1 = (j0 + 1) % n;
  const auto at = [d, n](int j, int i) { return static_cast<double>(d[static_cast<size_t>(j) * n + i]); };
  return static_cast<float>((1 - a) * (1 - b) * at(j0, i0) + a * (1 - b) * at(j0, i1) + (1 - a) * b * at(j1, i0) +
                            a * b * at(j1, i1));
}

}  // namespace

float cos_sin_swap(float c) { return std::sqrt(std::clamp(1.0f - c * c, 0.0f, 1.0f)); }

// One texture repeat covers 128 wavelengths, and projected units are 200 m. An amplitude of 1
// gives lambda 13 m, k about 0.12 and a speed near 4.5 m/s at hack_speed 1. A larger amplitude
// makes longer, faster waves.
void CalcWaveParams(float amp, float hdg, float aspect, water_wave_params& out)
{
  // A band without height has no wavelength; zeros keep the shader finite.
  if (!(amp > 0.0f) || !(aspect != 0.0f)) {
    out = water_wave_params{};
    return;
  }
  const float lambda = 13.0f * amp;
  const float k = 200.0f / (128.0f * lambda);
  const float speed = std::sqrt(lambda * 3.28084f) * 1.34f * 0.5144445f * g_water_hack_speed.value;
  // Metres per second become repeats per second. The minus sign makes the pattern travel towards
  // positive s and t at heading 0 to 90, because the offset is added to the coordinate.
  const float v = -speed * k / 200.0f;
  out.scale_t = k;
  out.scale_s = k / aspect;
  out.speed_s = std::sin(hdg * deg_to_rad) * v;
  out.speed_t = std::cos(hdg * deg_to_rad) * v;
  // The slope factor comes out the same for every amplitude, about 0.12, since k falls as the
  // amplitude grows.
  out.amp = amp * k;
  out.amp3d = amp;
}

void REN_get_water_wave_params(int band, water_wave_params& out)
{
  out = band >= 0 && band < water_wave_bands ? params[band] : water_wave_params{};
}

TEX_obj* REN_get_water_noise_tex(int band)
{
  if (REN_use_fft_water()) {
    // A negative band also takes the last band's field.
    const int b = band >= 0 && band < water_wave_bands ? band : water_wave_bands - 1;
    return tman.fetch_ref(water_fft_band(b)->tex_slot_front);
  }
  return tman.fetch_ref(water_slot_noise);
}

unsigned char REN_fresnel_texel(int i, int w)
{
  // The index runs over the cosine of the view angle, so w must be at least 1. Texel 0 is the
  // grazing view and gives 255; with w = 128 the last texel is nearly straight down and gives 5.
  const float c = static_cast<float>(i) / static_cast<float>(w);
  const float s = cos_sin_swap(c);
  const float ct = cos_sin_swap(s / index_of_refraction);
  const float rs = (c - index_of_refraction * ct) / (index_of_refraction * ct + c);
  const float rp = (ct - index_of_refraction * c) / (ct + index_of_refraction * c);
  // Unpolarised light reflects the mean of the two polarisations.
  const float v = (rs * rs + rp * rp) / 2.0f * 255.0f;
  return static_cast<unsigned char>(std::clamp(v, 0.0f, 255.0f));
}

void REN_init_fresnel()
{
  // Within the scratch buffer and at least one texel.
  const int w = std::clamp(static_cast<int>(g_water_fresnel_size.value), 1, 4096);
  for (int i = 0; i < w; ++i) scratch_array[i] = REN_fresnel_texel(i, w);
  scratch_dx = w;
  scratch_dy = 1;
  tman.load_texture(tex_fail_fatal, water_slot_fresnel, tex_flags_fresnel, tex_load_now, "scratch_array-t_fresnel");
}

void REN_init_perlin_noise()
{
  constexpr int n = water_noise_size;
  // Allocated once and refilled in place, so pointers already published stay valid when this runs
  // again.
  if (!perlin_noise_data) perlin_noise_data = new float[n * n];
  for (int i = 0; i < n * n; ++i) perlin_noise_data[i] = static_cast<float>(std::rand()) * 4.656612873e-10f;
  // The values above are needed for wave heights even without a GL context; only the texture is
  // skipped.
  if (!water_gl_current()) return;
  for (int i = 0; i < n * n; ++i) {
    unsigned char* p = scratch_array + static_cast<size_t>(i) * 3;
    // The height goes into the third byte of each RGB texel before the gradient step runs over the
    // buffer.
    p[2] = static_cast<unsigned char>(std::clamp(perlin_noise_data[i] * 255.0f, 0.0f, 255.0f));
  }
  TEX_image_desc desc;
  desc.format = GL_RGB;
  desc.width = desc.height = n;
  TEX_make_gradient(scratch_array, desc, 1.0f);
  scratch_dx = scratch_dy = n;
  tman.load_texture(tex_fail_fatal, water_slot_noise, tex_flags_noise, tex_load_now, "scratch_array-t_perlin_noise");
}

void REN_init_water()
{
  if (water_gl_current()) REN_init_fresnel();
  REN_init_perlin_noise();
  if (glExt.glsl_avail) {
    REN_make_fft_water();
    REN_make_fft_water();
  }
  // Lets height queries work before the first frame. The bands are still zero then, so they add
  // nothing to the water level.
  publish_sample_state();
}

void REN_do_water_per_frame()
{
  // Also steps when FFT water is off but no front field exists yet, so that switching it on finds
  // one.
  if (glExt.glsl_avail && (REN_use_fft_water() || !my_fft1.front())) REN_make_fft_water();

  const flt_class* f = user_flt();
  const float wave_amp = f ? f->wxr.wave_amplitude : 0.0f;
  // Calm weather, or no aircraft, still leaves waves of amplitude 0.1.
  const float a = wave_amp > 0.1f ? wave_amp : 0.1f;
  if (g_water_hack_edit.value == 0.0f) {
    g_water_wave_amp[0].value = a;
    g_water_wave_amp[1].value = 0.85f * a;
    g_water_wave_amp[2].value = 0.1f * a;
    g_water_wave_amp[3].value = 0.075f;
    // Higher waves stretch the first two bands: an amplitude of 1 gives ratios 1.8 and 1.2, while
    // 0.5 or less gives 1 for both.
    g_water_wave_rat[0].value = std::clamp((a - 0.5f) * 1.6f + 1.0f, 1.0f, 5.0f);
    g_water_wave_rat[1].value = std::clamp((a - 0.5f) * 0.4f + 1.0f, 1.0f, 2.0f);
  }
  for (int i = 0; i < water_wave_bands; ++i)
    CalcWaveParams(g_water_wave_amp[i].value, g_water_wave_hdg[i].value, g_water_wave_rat[i].value, params[i]);

  if (REN_use_fft_water()) {
    fft_tunables& t = fft_stats();
    const float patch1 = my_fft1.patch_size;
    for (int i = 0; i < water_wave_bands; ++i) {
      water_wave_params& p = params[i];
      p.scale_s = p.scale_t = t.scale[i].value;
      // The fields themselves are animated by the FFT step, so scrolling them as well would move
      // the waves twice.
      p.speed_s = p.speed_t = 0.0f;
      p.amp = t.scale[i].value * t.amp[i].value * static_cast<float>(water_fft_band(i)->size) / patch1;
      p.amp3d = t.amp[i].value;
    }
  }
  publish_sample_state();
}

bool REN_water_h(float x, float z, float& y)
{
  const int idx = published_index.load(std::memory_order_acquire);
  if (idx < 0) return false;
  const water_sample_state& s = published[idx];
  if (!s.on) return false;
  // Rejected before the wrap, where a NaN or infinity could not be converted to an integer texel
  // index.
  if (!std::isfinite(x) || !std::isfinite(z)) return false;
  const double c = std::cos(s.theta), sn = std::sin(s.theta);
  // Rotates the position into the wave direction; u and v are perpendicular. At theta 0, u follows
  // x and v follows negative z.
  const double u = s.s * (x * c + z * sn);
  const double v = s.s * (x * sn - z * c);
  constexpr int n = water_noise_size;
  double sum = 0.0;
  for (int i = 0; i < water_wave_bands; ++i) {
    const water_wave_params& p = s.band[i];
    if (!s.data[i] || p.amp3d == 0.0f) continue;
    // The half texel puts samples at texel centres, as GL linear filtering does, so heights line
    // up with the drawn texture.
    const double fu = n * (s.time * p.speed_s + u * p.scale_s) - 0.5;
    const double fv = n * (s.time * p.speed_t + v * p.scale_t) - 0.5;
    if (!std::isfinite(fu) || !std::isfinite(fv)) continue;
    // Noise values from 0 to 1 are centred first, so a band moves the surface by at most half its
    // amp3d either way.
    sum += (sample_wrapped(s.data[i], n, fu, fv) - 0.5) * p.amp3d;
  }
  y += static_cast<float>(sum);
  return true;
}
