#include "render/set_proj_tex.h"

#include <GL/gl.h>

#include <cmath>

float clou_proj_s[4] = {};
float clou_proj_t[4] = {};

namespace {

constexpr int proj_units = 16;
constexpr float deg_to_rad = 0.017453293f;
// Whether generation is known to be off on each unit.
bool unit_off[proj_units] = {};

void select_unit(int unit)
{
  glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
}

void set_planes(const float s[4], const float t[4])
{
  glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_EYE_LINEAR);
  glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_EYE_LINEAR);
  glTexGenfv(GL_S, GL_OBJECT_PLANE, s);
  glTexGenfv(GL_T, GL_OBJECT_PLANE, t);
  glTexGenfv(GL_S, GL_EYE_PLANE, s);
  glTexGenfv(GL_T, GL_EYE_PLANE, t);
  glEnable(GL_TEXTURE_GEN_S);
  glEnable(GL_TEXTURE_GEN_T);
}

// World x and z to texture repeats, turned by the heading and moved by the
// offset; sizes of 0 mean one repeat per metre.
void world_planes(const ogl_proj_struct* p, float s[4], float t[4])
{
  const float ss = p && p->size_s != 0.0f ? 1.0f / p->size_s : 1.0f;
  const float st = p && p->size_t != 0.0f ? 1.0f / p->size_t : 1.0f;
  const float h = p ? p->heading * deg_to_rad : 0.0f;
  const float ox = p ? p->offset_x : 0.0f;
  const float oz = p ? p->offset_z : 0.0f;
  const float c = std::cos(h), n = std::sin(h);
  s[0] = c * ss, s[1] = 0.0f, s[2] = -n * ss, s[3] = -(c * ox - n * oz) * ss;
  t[0] = n * st, t[1] = 0.0f, t[2] = c * st, t[3] = -(n * ox + c * oz) * st;
}

}  // namespace

bool set_proj_tex(int type, int unit, const ogl_proj_struct* params, int, int)
{
  if (unit < 0 || unit >= proj_units) return false;
  if (type == proj_none) {
    if (unit_off[unit]) return false;
    select_unit(unit);
    glDisable(GL_TEXTURE_GEN_S);
    glDisable(GL_TEXTURE_GEN_T);
    glDisable(GL_TEXTURE_GEN_R);
    glDisable(GL_TEXTURE_GEN_Q);
    select_unit(0);
    unit_off[unit] = true;
    return false;
  }
  select_unit(unit);
  if (type == proj_cloud_shadow) {
    set_planes(clou_proj_s, clou_proj_t);
  } else {
    float s[4], t[4];
    world_planes(params, s, t);
    set_planes(s, t);
  }
  select_unit(0);
  unit_off[unit] = false;
  return true;
}

void set_proj_tex_reset()
{
  for (bool& off : unit_off) off = false;
}
