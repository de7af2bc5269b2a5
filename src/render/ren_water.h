#pragma once
// The animated sea surface: four wave bands that the terrain shader reads
// as uniforms and textures, and the wave height physics reads so that
// floats ride the waves that are drawn. The bands come from the FFT ocean
// fields when FFT water is on, else from one scrolled noise texture.
#include "utl/stats.h"

class TEX_obj;

// One wave band as the shader takes it: "water_wavesN" is (scale_s,
// scale_t, speed_s, speed_t), "water_amp" and "water_amp3d" take one
// component per band.
struct water_wave_params {
  float scale_s = 0.0f;  // texture repeats per unit of projected s
  float scale_t = 0.0f;
  float speed_s = 0.0f;  // drift, texture units per second
  float speed_t = 0.0f;
  float amp = 0.0f;      // slope factor: amplitude times repeats per unit
  float amp3d = 0.0f;    // vertical displacement, metres
};
static_assert(sizeof(water_wave_params) == 6 * sizeof(float));
inline constexpr int water_wave_bands = 4;

// Fixed texture-manager slots of the water.
inline constexpr int water_slot_sun_reflection = 274;
inline constexpr int water_slot_reflection = 275;
inline constexpr int water_slot_fresnel = 276;
inline constexpr int water_slot_noise = 277;
inline constexpr int water_slot_fft_first = 278;  // front and back of each band, to 285
inline constexpr int water_slot_record = 304;

inline constexpr int water_noise_size = 256;

// Start-up, once the texture manager exists: the Fresnel table, the noise
// texture and, with GLSL, two FFT steps so every band shows a finished
// field and has its next one in flight. Main thread.
void REN_init_water();
// Once per frame while the world is drawn, before the flight model: the
// FFT step and the four bands of the frame. Main thread.
void REN_do_water_per_frame();

// Fills a band from an amplitude (metres), a heading (degrees) and an
// aspect (s scale divided by it).
void CalcWaveParams(float amp, float hdg, float aspect, water_wave_params& out);
// Band 0 to 3 of the frame; any other band is all zeros.
void REN_get_water_wave_params(int band, water_wave_params& out);
// The texture the shader samples for a band: the band's FFT field with FFT
// water on (bands past 3 take band 3's), else the noise texture.
TEX_obj* REN_get_water_noise_tex(int band);

// With 3-D water on, adds the four bands' displacement at local (x, z) to
// the still-water level y and returns true; otherwise leaves y and returns
// false. Any thread: it reads only what the last REN_do_water_per_frame
// published.
bool REN_water_h(float x, float z, float& y);

// The noise field (256 x 256 values in [0, 1)) and its texture.
void REN_init_perlin_noise();
// The Fresnel reflectance table of water, "water/fresnel_tex_size" wide.
void REN_init_fresnel();
// Byte i of the Fresnel table of width w.
unsigned char REN_fresnel_texel(int i, int w);
// sqrt(1 - c * c), clamped so rounding never takes the root of a negative.
float cos_sin_swap(float c);

// The noise values, row-major; null before REN_init_perlin_noise.
extern float* perlin_noise_data;

extern UTL_stat g_water_hack_edit;  // "water/hack_edit"
extern UTL_stat g_water_wave_amp[water_wave_bands];  // "water/perlin_waveN_amp"
extern UTL_stat g_water_wave_hdg[water_wave_bands];  // "water/perlin_waveN_hdg"
extern UTL_stat g_water_wave_rat[water_wave_bands];  // "water/perlin_waveN_rat"
extern UTL_stat g_water_fresnel_size;  // "water/fresnel_tex_size"
extern UTL_stat g_water_proj_x_dim, g_water_proj_y_dim;  // "water/proj_x_dim", "water/proj_y_dim"
