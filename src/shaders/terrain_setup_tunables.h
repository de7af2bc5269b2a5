#pragma once
// The developer tunables of the terrain shader set-up. The six "atmo/" ones
// also feed the deferred lighting's scattering.
#include "utl/stats.h"

// Above 0: faded levels of detail blend, with the alpha cut in the shader.
extern UTL_stat gFadedLod;

// Nonzero: both decals take the tunables below instead of the state's.
extern UTL_stat gDecalOverride;

// The overriding parameters of one decal.
struct terrain_decal_tunables {
  UTL_stat& scale;
  UTL_stat& dither;
  UTL_stat* rgb[6];  // r, g, b, a, m, k
  UTL_stat* a[6];    // r, g, b, a, m, k
};
extern const terrain_decal_tunables gDecal1Tunables;
extern const terrain_decal_tunables gDecal2Tunables;

extern UTL_stat gAtmoScaleRaleigh;
extern UTL_stat gScatterRaleighR;
extern UTL_stat gScatterRaleighG;
extern UTL_stat gScatterRaleighB;
extern UTL_stat gInscatterGainRaleigh;
extern UTL_stat gInscatterGainMie;

// The atmosphere uniforms both the terrain and the deferred programs take:
// "u_od_scale" (Rayleigh per colour times the sky's Rayleigh scattering, then
// its Mie scattering) and "u_scatter_gain" (the in-scatter gains, the Rayleigh
// scale height and the haze scale), from the sky of this frame.
void OGL_atmosphere_uniforms(float od_scale[4], float scatter_gain[4]);

extern UTL_stat gAlphaColorSpaceRatio;

extern UTL_stat gWaterColorStart;
extern UTL_stat gWaterColorEnd;
extern UTL_stat* const gWaterDeep1[3];
extern UTL_stat* const gWaterDeep2[3];

// Polygon offset of everything drawn into shadow maps.
extern UTL_stat gShadowBiasSlope;
extern UTL_stat gShadowBiasConst;
