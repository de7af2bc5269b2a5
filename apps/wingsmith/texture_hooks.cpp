/*
 * Answers no to loading textures at once and to plain anisotropy.
 */
#include "tex/tex_app_hooks.h"

bool APP_tex_loads_at_once() { return false; }
bool APP_tex_plain_anisotropy() { return false; }
