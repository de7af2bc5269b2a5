/*
 * Defines the atmosphere tunables, each under its "planet/" name with a starting value; the three
 * wavelength terms weigh blue about 3.5 times as heavily as red (19.64 against 5.60).
 */
#include "shaders/ogl_deferred_tunables.h"

UTL_stat planet_sky_inscatter("planet/sky_inscatter", stat_control, 0.0003f);
UTL_stat planet_land_inscatter("planet/land_inscatter", stat_control, 0.0003f);
UTL_stat planet_ambience_offset("planet/ambience_offset", stat_control, 0.0f);
UTL_stat planet_ambience_gain("planet/ambience_gain", stat_control, 1.0f);
UTL_stat planet_ambience_tint("planet/ambience_tint", stat_control, 1.0f);
UTL_stat planet_exposure("planet/exposure", stat_control, 1.0f);
UTL_stat planet_r_red("planet/r_red", stat_control, 5.6020446f);
UTL_stat planet_r_green("planet/r_green", stat_control, 9.473285f);
UTL_stat planet_r_blue("planet/r_blue", stat_control, 19.643803f);
