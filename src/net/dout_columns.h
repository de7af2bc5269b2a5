#pragma once
// What each column of a data group reads and writes: a simulator variable
// and the factor that converts it for output (input divides by it).
#include <array>

#include "net/dout.h"

inline constexpr float dout_val_empty = -999.0f;  // a spare column; on input, "leave it alone"
inline constexpr float dout_int_factor = -998.0f;  // the variable is a 32-bit integer

struct dout_column {
  float* f = nullptr;  // the float variable, or
  int* i = nullptr;    // the integer one (factor dout_int_factor)
  float factor = 1.0f;
  bool spare() const { return !f && !i; }
};

using dout_row = std::array<dout_column, dout_values_per_record>;

// The columns of a group of the user's aircraft. Computed columns point at
// temporaries that live until the next call; groups whose sources are not
// wired yet come back spare.
dout_row dout_columns(int group);

// After DATA input to group 128 has stored its columns: writes the received
// type (as the entry's second type word), latitude and longitude into the
// flight-plan entry of the received leg number; a column sent as -999
// leaves its field alone.
void dout_plan_leg_write_back(const float received[dout_values_per_record]);
