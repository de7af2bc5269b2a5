#pragma once
// The fixed library every airport is lit and painted with, loaded once at
// start-up: light objects by light slot and taxiway light strings by string
// slot, each in a slow and a fast set, and line paints by line slot (the
// line type of the airport's line chains).
#include <string>

#include "scenery/draped_defs.h"

struct obj_mod_struct;

inline constexpr int airport_light_slots = 63;
inline constexpr int airport_string_slots = 6;
inline constexpr int airport_line_slots = 21;

// Light slots the extruders name.
inline constexpr int light_mirl_ww = 2, light_mirl_rw = 3, light_mirl_yw = 4, light_mirl_ry = 6;

extern const char* const kLightStems[airport_light_slots];
extern obj_mod_struct* kLightModelsSlow[airport_light_slots];
extern obj_mod_struct* kLightModelsFast[airport_light_slots];
extern const char* const kStringStems[airport_string_slots];
extern REN_obj_string_def kStringModelsSlow[airport_string_slots];
extern REN_obj_string_def kStringModelsFast[airport_string_slots];

extern const char* const kLineNames[airport_line_slots];
extern REN_line_paint_def kLineModels[airport_line_slots];

// The slow set at airport detail 1 and above, else the fast one.
obj_mod_struct* airport_light_model(int slot);
const REN_obj_string_def& airport_light_string(int slot);

// Loads the light objects, light strings and line paints from the
// library; a missing or unreadable one ends the program (start-up, main
// thread).
void REN_airport_load_lights();
