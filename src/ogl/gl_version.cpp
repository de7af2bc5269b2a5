/*
 * Turns OpenGL and GLSL version strings into plain integers, with 100 as the fallback, and looks
 * up names in an extension string.
 */
#include <cstdio>
#include <cstring>

#include "ogl/gl_ext_probe.h"

int OGL_parse_gl_version(const char* text)
{
  if (!text) return 100;
  int major = 0, minor = 0;
  // Trailing text is ignored, so "2.1.2" gives 2 * 100 + 1 * 10 = 210.
  if (std::sscanf(text, "%d.%d", &major, &minor) == 2) return major * 100 + minor * 10;
  struct known { const char* prefix; int number; };
  static constexpr known table[] = {{"1.1", 110}, {"1.2", 120}, {"1.3", 130}, {"1.4", 140},
                                    {"1.5", 150}, {"2.0", 200}, {"2.1", 210}};
  int version = 100;
  for (const known& k : table)
    if (std::strncmp(text, k.prefix, 3) == 0) version = k.number;
  return version;
}

int OGL_parse_glsl_version(const char* text)
{
  // Only the first four characters count; null or a different prefix ends at 100.
  if (text && std::strncmp(text, "1.10", 4) == 0) return 110;
  if (text && std::strncmp(text, "1.20", 4) == 0) return 120;
  return 100;
}

bool OGL_has_extension(const char* extensions, const char* name)
{
  return extensions && std::strstr(extensions, name) != nullptr;
}
