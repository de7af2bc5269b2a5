#include "tex/tex_bind.h"

// No binding is cached yet: every bind reaches OpenGL, so there is nothing
// to forget.
void TEX_reset_bind() {}
