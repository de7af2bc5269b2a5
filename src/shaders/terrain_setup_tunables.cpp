/*
 * Registers the adjustable values that the terrain set-up reads as it fills uniforms, and packs
 * the atmosphere ones together with the sky's numbers into two vectors. The decal and water colour
 * values are private to this file and reach other code through tables of references and pointers.
 * Since the tables hold addresses and readers fetch the value at each set-up, a changed value
 * takes effect at the next draw that is set up.
 */
#include "shaders/terrain_setup_tunables.h"

#include "sky/sky_colors.h"

UTL_stat gFadedLod("shaders/faded_lod", stat_control, 0.0f);
UTL_stat gDecalOverride("decal/override", stat_control, 0.0f);

namespace {

// With these starting values the colour key is (0, 0, 0, 1) with m and k at 1, while the alpha
// key, its m and its k are 0.
UTL_stat d1_scale("decal1/scale", stat_control, 1.0f);
UTL_stat d1_dither("decal1/dither", stat_control, 0.0f);
UTL_stat d1_rgb_r("decal1/rgb_r", stat_control, 0.0f);
UTL_stat d1_rgb_g("decal1/rgb_g", stat_control, 0.0f);
UTL_stat d1_rgb_b("decal1/rgb_b", stat_control, 0.0f);
UTL_stat d1_rgb_a("decal1/rgb_a", stat_control, 1.0f);
UTL_stat d1_rgb_m("decal1/rgb_m", stat_control, 1.0f);
UTL_stat d1_rgb_k("decal1/rgb_k", stat_control, 1.0f);
UTL_stat d1_a_r("decal1/a_r", stat_control, 0.0f);
UTL_stat d1_a_g("decal1/a_g", stat_control, 0.0f);
UTL_stat d1_a_b("decal1/a_b", stat_control, 0.0f);
UTL_stat d1_a_a("decal1/a_a", stat_control, 0.0f);
UTL_stat d1_a_m("decal1/a_m", stat_control, 0.0f);
UTL_stat d1_a_k("decal1/a_k", stat_control, 0.0f);

// Registered for plug-ins that set it; both decals follow "decal/override".
UTL_stat d2_override("decal2/override", stat_control, 0.0f);
UTL_stat d2_scale("decal2/scale", stat_control, 1.0f);
UTL_stat d2_dither("decal2/dither", stat_control, 0.0f);
UTL_stat d2_rgb_r("decal2/rgb_r", stat_control, 0.0f);
UTL_stat d2_rgb_g("decal2/rgb_g", stat_control, 0.0f);
UTL_stat d2_rgb_b("decal2/rgb_b", stat_control, 0.0f);
UTL_stat d2_rgb_a("decal2/rgb_a", stat_control, 0.0f);
UTL_stat d2_rgb_m("decal2/rgb_m", stat_control, 0.0f);
UTL_stat d2_rgb_k("decal2/rgb_k", stat_control, 0.0f);
UTL_stat d2_a_r("decal2/a_r", stat_control, 0.0f);
UTL_stat d2_a_g("decal2/a_g", stat_control, 0.0f);
UTL_stat d2_a_b("decal2/a_b", stat_control, 0.0f);
UTL_stat d2_a_a("decal2/a_a", stat_control, 0.0f);
UTL_stat d2_a_m("decal2/a_m", stat_control, 0.0f);
UTL_stat d2_a_k("decal2/a_k", stat_control, 0.0f);

UTL_stat deep1_r("water/deep1_r", stat_control, 0.02f);
UTL_stat deep1_g("water/deep1_g", stat_control, 0.04f);
UTL_stat deep1_b("water/deep1_b", stat_control, 0.01f);
UTL_stat deep2_r("water/deep2_r", stat_control, 0.09f);
UTL_stat deep2_g("water/deep2_g", stat_control, 0.113f);
UTL_stat deep2_b("water/deep2_b", stat_control, 0.05f);

}  // namespace

// Slots 0 to 3 of each array fill a key vector and slots 4 and 5 its m and k, so the order here
// must stay r, g, b, a, m, k. The extern declaration in the header is what gives these const
// objects external linkage.
const terrain_decal_tunables gDecal1Tunables{
    d1_scale, d1_dither, {&d1_rgb_r, &d1_rgb_g, &d1_rgb_b, &d1_rgb_a, &d1_rgb_m, &d1_rgb_k},
    {&d1_a_r, &d1_a_g, &d1_a_b, &d1_a_a, &d1_a_m, &d1_a_k}};
const terrain_decal_tunables gDecal2Tunables{
    d2_scale, d2_dither, {&d2_rgb_r, &d2_rgb_g, &d2_rgb_b, &d2_rgb_a, &d2_rgb_m, &d2_rgb_k},
    {&d2_a_r, &d2_a_g, &d2_a_b, &d2_a_a, &d2_a_m, &d2_a_k}};

UTL_stat gAtmoScaleRaleigh("atmo/atmo_scale_raleigh", stat_control, 13.0f);
UTL_stat gScatterRaleighR("atmo/scatter_raleigh_r", stat_control, 5.602f);
UTL_stat gScatterRaleighG("atmo/scatter_raleigh_g", stat_control, 9.4732f);
UTL_stat gScatterRaleighB("atmo/scatter_raleigh_b", stat_control, 19.6438f);
UTL_stat gInscatterGainRaleigh("atmo/inscatter_gain_raleigh", stat_control, 1.0f);
UTL_stat gInscatterGainMie("atmo/inscatter_gain_mie", stat_control, 1.0f);

UTL_stat gAlphaColorSpaceRatio("shader/alpha_color_space_ratio", stat_control, 0.5f);

UTL_stat gWaterColorStart("water/color_start", stat_control, 30000.0f);
UTL_stat gWaterColorEnd("water/color_end", stat_control, 40233.0f);
UTL_stat* const gWaterDeep1[3] = {&deep1_r, &deep1_g, &deep1_b};
UTL_stat* const gWaterDeep2[3] = {&deep2_r, &deep2_g, &deep2_b};

UTL_stat gShadowBiasSlope("shadow/bias_slope", stat_control, 10.0f);
UTL_stat gShadowBiasConst("shadow/bias_const", stat_control, 1.0f);

void OGL_atmosphere_uniforms(float od_scale[4], float scatter_gain[4])
{
  // One factor scales all three colours, so their ratio stays that of the tunables; the Mie term
  // in slot 3 is not multiplied by it.
  const float k = skyc.raleigh_scattering;
  od_scale[0] = k * gScatterRaleighR.value;
  od_scale[1] = k * gScatterRaleighG.value;
  od_scale[2] = k * gScatterRaleighB.value;
  od_scale[3] = skyc.mie_scattering;
  scatter_gain[0] = gInscatterGainRaleigh.value;
  scatter_gain[1] = gInscatterGainMie.value;
  scatter_gain[2] = gAtmoScaleRaleigh.value;
  scatter_gain[3] = skyc.haze_scale;
}
