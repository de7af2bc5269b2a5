#pragma once
// What the press actions of the operation, general, view, map and replay
// commands share; each family registers from its own file.
#include <cstddef>

#include "cmnd/plane_focus.h"
#include "fm/flt.h"

void CMND_register_press_general();  // general, action, contact ATC
void CMND_register_press_view_map();
void CMND_register_press_replay();  // replay modes and markers

// The flight state of the focused slot, or null when the focus names none.
inline flt_class* focused_flt()
{
  return fp >= 0 && static_cast<std::size_t>(fp) < flt.size() ? &flt[static_cast<std::size_t>(fp)] : nullptr;
}

// An integer switch toggles: 0 becomes 1, anything else 0.
inline void toggle_switch(int& v) { v = v == 0 ? 1 : 0; }
