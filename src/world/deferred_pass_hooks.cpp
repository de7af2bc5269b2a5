#include "world/deferred_pass_hooks.h"

// Weak, so that the terrain grid's own definition takes its place when it
// has marks to draw.
__attribute__((weak)) void OGL_debug_plot() {}
