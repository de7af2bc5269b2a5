#pragma once
// A texture-manager slot's picture read back from OpenGL, for tests that
// check what a pass or a table put there.
#include <GL/gl.h>

#include <cstddef>
#include <type_traits>
#include <vector>

#include "tex/tex_bind.h"
#include "tex/tman.h"

template <typename T>
struct slot_texels {
  int w = 0, h = 0;
  std::vector<T> v;  // RGBA, rows from the bottom
  const T* at(int x, int y) const { return &v[(static_cast<size_t>(y) * w + x) * 4]; }
};

// Level 0 of the slot's texture as RGBA floats or bytes (unsigned char).
template <typename T>
slot_texels<T> read_slot_texels(int slot)
{
  static_assert(std::is_same_v<T, float> || std::is_same_v<T, unsigned char>);
  slot_texels<T> t;
  glBindTexture(GL_TEXTURE_2D, tman.gl_name(slot));
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &t.w);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &t.h);
  t.v.resize(static_cast<size_t>(t.w) * t.h * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, std::is_same_v<T, float> ? GL_FLOAT : GL_UNSIGNED_BYTE, t.v.data());
  glBindTexture(GL_TEXTURE_2D, 0);
  TEX_reset_bind();  // the bindings above went around the bind cache
  return t;
}
