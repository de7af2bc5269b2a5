#pragma once
// Shared by the files that name the columns of the data groups: how a
// column refers to its variable, and the group families kept apart by
// subject.
#include "net/dout_columns.h"

inline dout_column dout_ref(float& v, float factor = 1.0f) { return {&v, nullptr, factor}; }
inline dout_column dout_ref(int& v) { return {nullptr, &v, dout_int_factor}; }

// The columns of the per-engine, per-part and per-item array groups; false
// when the group is not one of them.
bool dout_columns_parts(int group, dout_row& r);
// The columns of the radio, switch, annunciator, autopilot and systems
// status groups (96 and on); false when the group is not one of them.
bool dout_columns_panel(int group, dout_row& r);
