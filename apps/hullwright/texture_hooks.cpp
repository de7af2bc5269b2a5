#include "tex/tex_app_hooks.h"

// The editor shows one aircraft at a time and wants its textures complete
// and unfiltered by the moment it draws.
bool APP_tex_loads_at_once() { return true; }
bool APP_tex_plain_anisotropy() { return true; }
