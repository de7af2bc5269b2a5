#include "shaders/terrain_shader.h"

#include "ogl/gl_state.h"

int old_two_sided = 0;

void OGL_set_twosided(int two_sided)
{
  const int want = two_sided != 0 ? 1 : 0;
  if (want == old_two_sided) return;
  old_two_sided = want;
  // Through the fixed-function cache, so that it stays true as well.
  OGL_set_two_sided(want);
}
