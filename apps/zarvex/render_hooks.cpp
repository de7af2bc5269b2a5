/*
 * Answers the render features hook with a constant yes.
 */
#include "render/ren_app_hooks.h"

bool APP_render_features() { return true; }
