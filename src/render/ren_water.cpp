#include "render/ren_water.h"

// There is no water surface yet, so no wave moves.
void REN_do_water_per_frame() {}

bool REN_water_h(float, float, float&) { return false; }

water_wave_params g_water_waves[water_wave_bands];
TEX_obj* g_water_noise_tex[water_wave_bands] = {};

TEX_obj* REN_get_water_noise_tex(int i)
{
  return i >= 0 && i < water_wave_bands ? g_water_noise_tex[i] : nullptr;
}

void REN_get_water_wave_params(int i, water_wave_params& out)
{
  out = i >= 0 && i < water_wave_bands ? g_water_waves[i] : water_wave_params{};
}
