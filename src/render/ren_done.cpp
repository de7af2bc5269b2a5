#include "render/ren_done.h"

// The render targets and registries live until the process ends.
void REN_done() {}
