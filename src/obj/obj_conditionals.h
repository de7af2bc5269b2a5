#pragma once
// The named conditions object files test, and whether objects draw for
// the deferred (HDR) renderer; installed by the rendering start-up and
// again when the rendering options change.
#include <string>

#include "utl/conditional_scanner.h"

// Copies the table (up to its null-named record) and the HDR flag. Takes
// the registry lock, so a table is never swapped under a file being read.
void obs_set_conditionals(const conditional_t* table, bool hdr);
// The value of a named condition; 0 for one not installed.
int obs_conditional(const std::string& name);
bool obs_conditionals_hdr();
// The installed table, ended by a null-named record. Only while holding the
// registry lock; valid until the next obs_set_conditionals.
const conditional_t* obs_conditionals_table();
