#pragma once
// The fixed table from instrument type to the family that draws and
// operates it, and the cursors by which successive copies of one kind of
// instrument on a panel show successive engines, batteries or units.
#include <array>

#include "panel/ins_enum.h"

// One panel draw's cursors, fresh for every draw so that the k-th copy of
// a gauge shows the same part every frame.
struct panel_cursors {
  // Indexed by the type that owns the cursor (the first of a shared range).
  std::array<int, ins_enum_count> at;
  int fuel_single = 0;
  int fuel_multi = 0;
};

// The start values: -1 for the engine and handle cursors, 0 for the rest.
void panel_cursors_reset(panel_cursors& c);

// The steps of the cycling cursors, each returning the cursor's value
// before the step: on to k + 1 wrapped into 0 .. n - 1 (0 when n is 0);
// for the gear lights on to the next of the ten gear slots that holds a
// gear; for the radio heads on to unit 1 and staying there.
int panel_cursor_take(int& k, int n);
int panel_cursor_take_gear(int& k);
int panel_cursor_take_unit(int& k);

// Hands the current instrument (inst) of the given type to its family;
// false, doing nothing, for a type the table has no entry for.
bool panel_dispatch(int type, panel_cursors& c);

// The table has an entry for the type; the group type, which the panel
// draw handles itself, has none.
bool panel_dispatch_has_entry(int type);

// The table hands the type to the switch dispatcher (update_dashbool).
bool panel_dispatch_is_switch(int type);

// The first type the table fills twice, -1 when none does.
int panel_dispatch_first_overlap();
