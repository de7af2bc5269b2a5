#pragma once
// The deferred lighting's tunables of the atmosphere ("planet/..."); the two
// scale heights are the optical-depth table's (ogl_optical_depth.h).
#include "utl/stats.h"

extern UTL_stat planet_sky_inscatter;
extern UTL_stat planet_land_inscatter;
extern UTL_stat planet_ambience_offset;
extern UTL_stat planet_ambience_gain;
extern UTL_stat planet_ambience_tint;
extern UTL_stat planet_exposure;
// 1 / wavelength^4 of red (0.650), green (0.570) and blue (0.475).
extern UTL_stat planet_r_red;
extern UTL_stat planet_r_green;
extern UTL_stat planet_r_blue;
