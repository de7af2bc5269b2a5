#pragma once
// The fixed library of painted lines every airport draws with, loaded once
// at start-up by line slot (the line type of the airport's line chains).
#include <string>

#include "scenery/draped_defs.h"

inline constexpr int airport_line_slots = 21;

extern const char* const kLineNames[airport_line_slots];
extern REN_line_paint_def kLineModels[airport_line_slots];

// Loads the airport line paints from the library; a missing or unreadable
// one ends the program (start-up, main thread).
void REN_airport_load_lights();
