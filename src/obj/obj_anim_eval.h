#pragma once
// The value that drives an object animation and the key tables it feeds:
// shared by drawing, clicks, probes and triangle extraction, so an object
// is posed the same way wherever it is looked at.
#include <vector>

#include "obj/obj_anim.h"

// A key table at value: one key gives its output; otherwise the line
// through the two keys around the value, extended past both ends (no
// clamping); keys with equal inputs give the mean of their outputs. An
// empty table gives 0.
double obj_anim_key_eval(const std::vector<obj_key_frame>& keys, double value);

// The animation's input: 1 or 0 for a command reference (held or not), the
// data reference's value otherwise, 0 without either; wrapped by the loop
// period when there is one. Main thread (command hold counts, plug-in
// accessors).
double obj_anim_value(const obj_animation_struct& anim);
