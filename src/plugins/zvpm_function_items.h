#pragma once
// Rows of the simulator's own data references: a name, its type and
// whether it can be written, then the accessors in the order the manager's
// registration takes them. Subsystems keep their rows in tables of their
// own and publish them through here.
#include "plugins/zvpm_types.h"

struct zvpm_function_item {
  const char* name;
  int type;
  int writable;
  zvpm_get_int_f get_int;
  zvpm_set_int_f set_int;
  zvpm_get_float_f get_float;
  zvpm_set_float_f set_float;
  zvpm_get_double_f get_double;
  zvpm_set_double_f set_double;
  zvpm_get_int_array_f get_int_array;
  zvpm_set_int_array_f set_int_array;
  zvpm_get_float_array_f get_float_array;
  zvpm_set_float_array_f set_float_array;
  zvpm_get_bytes_f get_bytes;
  zvpm_set_bytes_f set_bytes;
  void* read_ref;
  void* write_ref;
};

// Registers every row with the plug-in manager; without a manager nothing
// is registered. Returns the number of rows the manager took.
int ZVP_register_function_items(const zvpm_function_item* first, int count);
