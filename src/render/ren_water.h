#pragma once
// The water surface's per-frame work.

// Advances the water waves of the frame; nothing is drawn with water yet.
void REN_do_water_per_frame();

// With the animated 3-D water in use, adds its wave height at local (x, z)
// to h and returns true; otherwise leaves h alone and returns false. There
// is no animated water yet.
bool REN_water_h(float x, float z, float& h);

class TEX_obj;

// Six floats per water wave band: scroll s, t; scale s, t; amplitude; 3-D
// amplitude.
struct water_wave_params {
  float w[6] = {};
};
inline constexpr int water_wave_bands = 4;
extern water_wave_params g_water_waves[water_wave_bands];
extern TEX_obj* g_water_noise_tex[water_wave_bands];
// Band i of 0 to 3; other bands give zeros and null.
TEX_obj* REN_get_water_noise_tex(int i);
void REN_get_water_wave_params(int i, water_wave_params& out);
