#pragma once
// A PNG file of the install or a fixture as a texture of the current GL
// context, for tests that draw scenery with its real pictures.
#include "support/gl_test_context.h"

#include <cstdlib>
#include <string>

#include "tex/image_load.h"

// The texture's name, or 0 when the file does not load.
inline GLuint upload_png_texture(const std::string& png)
{
  unsigned char* px = nullptr;
  TEX_image_desc d;
  if (TEX_load_any(png, px, GL_RGBA, 0, png_alpha_keep, 0, d) == 0) return 0;
  GLuint tex = 0;
  glGenTextures(1, &tex);
  glBindTexture(GL_TEXTURE_2D, tex);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, d.width, d.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
  std::free(px);
  return tex;
}
