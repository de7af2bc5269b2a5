#include "shaders/std_shader.h"

#include <cstring>
#include <ostream>

#include "tex/tex_obj.h"

namespace {

// The bytes the order reads: every field, but not the trailing padding,
// whose contents a copy need not keep.
constexpr std::size_t std_shader_bytes = offsetof(OGL_std_shader, specular) + sizeof(float);
// With no padding between fields, equal fields mean equal bytes.
static_assert(std_shader_bytes == 2 * sizeof(TEX_obj*) + 3 * 4 + sizeof(OGL_alpha_params) +
                                      2 * sizeof(OGL_decal_params) + sizeof(TEX_obj*) + 3 * 4);
static_assert(sizeof(OGL_decal_params) == sizeof(TEX_obj*) + 16 * 4);

void print_tex(std::ostream& os, const TEX_obj* tex)
{
  if (tex)
    os << tex->path;
  else
    os << "null";
}

void release(TEX_obj* tex)
{
  if (tex) tex->release_kill();
}

}  // namespace

void OGL_std_shader::release_texes()
{
  release(base_tex);
  release(lit_tex);
  release(normal_tex);
  release(decal1.tex);
  release(decal2.tex);
}

bool operator<(const OGL_std_shader& a, const OGL_std_shader& b)
{
  return std::memcmp(&a, &b, std_shader_bytes) < 0;
}

std::ostream& operator<<(std::ostream& os, const OGL_std_shader& s)
{
  print_tex(os, s.base_tex);
  os << '/';
  print_tex(os, s.lit_tex);
  os << '/';
  print_tex(os, s.normal_tex);
  return os;
}
