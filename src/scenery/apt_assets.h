#pragma once
// The fixed library every airport is lit and painted with, loaded once at
// start-up: light objects by light slot and taxiway light strings by string
// slot, each in a slow and a fast set, and line paints by line slot (the
// line type of the airport's line chains).
#include <string>
#include <vector>

#include "scenery/draped_defs.h"

struct obj_mod_struct;

inline constexpr int airport_light_slots = 63;
inline constexpr int airport_string_slots = 6;
inline constexpr int airport_line_slots = 21;

// Light slots the extruders name.
inline constexpr int light_taxi_edge = 0, light_helipad_edge = 1;
inline constexpr int light_mirl_ww = 2, light_mirl_rw = 3, light_mirl_yw = 4, light_mirl_ry = 6;
inline constexpr int light_rcls_ww = 14, light_rcls_rw = 15, light_rcls_rr = 16;
inline constexpr int light_thr_g = 17, light_thr_gr = 18, light_thr_rr = 20;
inline constexpr int light_thr_g_inset = 25, light_thr_gr_inset = 26, light_thr_rr_inset = 28;
inline constexpr int light_thr_g_hi = 21, light_thr_gr_hi = 22, light_thr_rr_hi = 24;
inline constexpr int light_reil_uni = 29, light_reil_omni = 30, light_odal_rabbit = 31, light_rail_rabbit = 32;
inline constexpr int light_tdzl = 33;
inline constexpr int light_faa_5c = 34, light_faa_5c_3r = 35, light_faa_5c_4_3r = 36, light_faa_5c_5 = 37;
inline constexpr int light_faa_5c_8 = 38, light_faa_5c_rabbit = 39, light_faa_5c_rabbit_5 = 40;
inline constexpr int light_faa_5c_rabbit_8 = 41, light_faa_5r = 42, light_faa_5cr_3r = 43;
inline constexpr int light_calvert_1c = 44, light_calvert_1c_4 = 45, light_calvert_1c_5 = 46;
inline constexpr int light_calvert_2c = 47, light_calvert_2c_6 = 48, light_calvert_3c = 49;
inline constexpr int light_calvert_3c_7 = 50, light_calvert_3c_8 = 51, light_calvert_5c_5 = 53;
inline constexpr int light_calvert_5c_3r = 54, light_calvert_5c_4_3r = 55;
inline constexpr int light_papi = 60, light_vasi3 = 61, light_rway_guard = 62;

extern const char* const kLightStems[airport_light_slots];
extern obj_mod_struct* kLightModelsSlow[airport_light_slots];
extern obj_mod_struct* kLightModelsFast[airport_light_slots];
extern const char* const kStringStems[airport_string_slots];
extern REN_obj_string_def kStringModelsSlow[airport_string_slots];
extern REN_obj_string_def kStringModelsFast[airport_string_slots];

extern const char* const kLineNames[airport_line_slots];
extern REN_line_paint_def kLineModels[airport_line_slots];

// Flush fixtures that stand in for an approach bar on pavement: the first
// replaces the bar, the others go beside it; offsets in metres to the
// right across the bar's heading. Empty for all but the bar slots.
struct light_sub_t {
  int light;
  float offset;
};
extern const std::vector<light_sub_t> kLightSubs[airport_light_slots];

// The slow set at airport detail 1 and above, else the fast one.
obj_mod_struct* airport_light_model(int slot);
const REN_obj_string_def& airport_light_string(int slot);

// Loads the light objects, light strings and line paints from the
// library; a missing or unreadable one ends the program (start-up, main
// thread).
void REN_airport_load_lights();
