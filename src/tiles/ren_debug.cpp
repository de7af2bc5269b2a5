#include "tiles/ren_debug.h"

#include <GL/gl.h>

#include "utl/critical_section.h"

REN_debug* g_ren_debug = nullptr;

REN_debug::REN_debug() { UTL_critical_section_create(&lock); }

REN_debug::~REN_debug() { UTL_critical_section_destroy(&lock); }

void REN_debug::line_final(float x1, float y1, float z1, float r1, float g1, float b1, float x2, float y2,
                           float z2, float r2, float g2, float b2)
{
  const UTL_critical_section_guard hold(&lock);
  final_lines.insert(final_lines.end(), {x1, y1, z1, r1, g1, b1, x2, y2, z2, r2, g2, b2});
}

void REN_debug::plot()
{
  const UTL_critical_section_guard hold(&lock);
  if (final_lines.empty()) return;
  glBegin(GL_LINES);
  for (std::size_t i = 0; i + 6 <= final_lines.size(); i += 6) {
    const float* p = &final_lines[i];
    glColor3f(p[3], p[4], p[5]);
    glVertex3f(p[0], p[1], p[2]);
  }
  glEnd();
}
