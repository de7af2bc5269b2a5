#include "systems/warn.h"

// The warning items come with the systems; until then the step only counts
// its runs.
void warn_class::warn_per_frame() { ++per_frame_runs; }
