/*
 * Debug shapes are gathered into four global float lists and drawn together with immediate-mode
 * OpenGL. The OGL_show functions append coordinates without any GL call, so they can be used
 * before the drawing state is set up. OGL_draw_and_purge_physics then walks the lists, and empties
 * them when asked.
 */
#include "ogl/ogl_physics_debug.h"

#include <GL/gl.h>

#include <cstddef>

#include "ogl/gl_state.h"

std::vector<float> d_forces;
std::vector<float> d_tris;
std::vector<float> d_cg;
std::vector<float> d_probe;

namespace {

constexpr float cg_point_size = 4.0f;

void append(std::vector<float>& list, const float p[3]) { list.insert(list.end(), p, p + 3); }

void points(const std::vector<float>& list)
{
  // Stepping with i + 3 <= size leaves an incomplete tail undrawn and never indexes an empty list.
  glBegin(GL_POINTS);
  for (std::size_t i = 0; i + 3 <= list.size(); i += 3) glVertex3fv(&list[i]);
  glEnd();
}

}  // namespace

void OGL_show_cg(const float p[3]) { append(d_cg, p); }
void OGL_show_probe(const float p[3]) { append(d_probe, p); }

void OGL_show_tri(const float a[3], const float b[3], const float c[3])
{
  append(d_tris, a);
  append(d_tris, b);
  append(d_tris, c);
}

void OGL_show_force(const float p[3], const float f[3])
{
  const float end[3] = {p[0] + f[0], p[1] + f[1], p[2] + f[2]};
  append(d_forces, p);
  append(d_forces, end);
}

void OGL_draw_and_purge_physics(bool purge)
{
  // Depth test and writes off, so the items show through everything.
  OGL_setstate(1, 0, 1, 1, 1, 1);

  glBegin(GL_LINES);
  // A colour is set before each end, so a force runs from green at its point of action to red at
  // its tip.
  for (std::size_t i = 0; i + 6 <= d_forces.size(); i += 6) {
    glColor3f(0.0f, 1.0f, 0.0f);
    glVertex3fv(&d_forces[i]);
    glColor3f(1.0f, 0.0f, 0.0f);
    glVertex3fv(&d_forces[i + 3]);
  }
  glColor3f(0.4f, 0.4f, 1.0f);
  // GL_LINES takes separate pairs, so each triangle's nine floats become six vertices: ab, bc, ca.
  for (std::size_t i = 0; i + 9 <= d_tris.size(); i += 9) {
    const float* a = &d_tris[i];
    const float* b = a + 3;
    const float* c = a + 6;
    glVertex3fv(a);
    glVertex3fv(b);
    glVertex3fv(b);
    glVertex3fv(c);
    glVertex3fv(c);
    glVertex3fv(a);
  }
  glEnd();

  glColor4f(0.5f, 0.5f, 0.5f, 0.2f);
  glBegin(GL_TRIANGLES);
  for (std::size_t i = 0; i + 3 <= d_tris.size(); i += 3) glVertex3fv(&d_tris[i]);
  glEnd();

  glPointSize(cg_point_size);
  glColor3f(1.0f, 0.8f, 0.0f);
  points(d_cg);

  // Also leaves the point size at 1 for whatever is drawn next.
  glPointSize(1.0f);
  glColor4f(1.0f, 1.0f, 1.0f, 0.9f);
  points(d_probe);

  // Without a purge, items collected later add to the old ones and the lists keep growing.
  if (purge) {
    d_forces.clear();
    d_tris.clear();
    d_cg.clear();
    d_probe.clear();
  }
}
