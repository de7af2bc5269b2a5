#pragma once
// What the command actions ask of the panel's switches, buttons and trim
// wheels: the same as a click or a hold on the instrument would do.
// The instrument types the command actions operate are the inst_<name>
// constants of the type table.
#include "panel/ins_enum.h"

// Operates the two-state switch of instrument type for element (an engine
// index, or 0) as a click on it would, as held this frame.
void update_dashbool(int type, int element);

// Moves the trim that the trim command names by one frame's worth.
void update_trim_act(int cmnd_index);

// Fires the reaction rocket of the rocket button type on the aircraft in
// slot with the amount given.
void update_rockets(int slot, int type, float amount);

// Sets the autopilot's ALT/VVI selector display to what the selector
// command names.
void update_otto_altvvi_sel_disp(int cmnd_index);
