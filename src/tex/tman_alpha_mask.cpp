// Turning a texture whose red channel holds a mask into an alpha mask.
#include <GL/gl.h>

#include <vector>

#include "ogl/gl_state.h"
#include "shell/shell_globals.h"
#include "tex/tman.h"

void TEX_make_alpha_mask(int slot, int blur)
{
  OGL_setstate(1, 1, 1, 1, 1, 1);
  tman.bind_ref(slot, 0, 0);
  const int w = static_cast<int>(tman.tex_dx_tot(slot));
  const int h = static_cast<int>(tman.tex_dy_tot(slot));
  // The read-back lands in the scratch buffer; a texture too large for it
  // would be written past its end.
  if (w <= 0 || h <= 0 || static_cast<size_t>(w) * h * 4 > scratch_array_size) return;
  unsigned char* px = scratch_array;
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
  const size_t count = static_cast<size_t>(w) * h;
  for (size_t i = 0; i < count; ++i) {
    unsigned char* p = px + i * 4;
    p[3] = static_cast<unsigned char>(255 - p[0]);
    p[0] = p[1] = p[2] = 0;
  }
  if (blur && w >= 3 && h >= 3) {
    // In place, in memory order: the neighbours above and to the left are
    // already blurred when a pixel is.
    for (int y = 1; y <= h - 2; ++y)
      for (int x = 1; x <= w - 2; ++x) {
        int sum = 0;
        for (int j = -1; j <= 1; ++j)
          for (int i = -1; i <= 1; ++i) sum += px[(static_cast<size_t>(y + j) * w + (x + i)) * 4 + 3];
        px[(static_cast<size_t>(y) * w + x) * 4 + 3] = static_cast<unsigned char>(sum / 9);
      }
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, px);
}
