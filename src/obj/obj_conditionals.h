#pragma once
// The named conditions object files test, and whether objects draw for
// the deferred (HDR) renderer; installed by the rendering start-up and
// again when the rendering options change. Main thread.
#include <string>

// One condition; a record with a null name ends a table.
struct conditional_t {
  const char* name;
  int value;
};

// Copies the table (up to its null-named record) and the HDR flag.
void obs_set_conditionals(const conditional_t* table, bool hdr);
// The value of a named condition; 0 for one not installed.
int obs_conditional(const std::string& name);
bool obs_conditionals_hdr();
