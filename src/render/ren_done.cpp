#include "render/ren_done.h"

// Rendering holds nothing that outlives the context.
void REN_done() {}
