/*
 * Collects points, lines, labels, spheres and circles from its callers and draws them together
 * when plot runs. Temporary marks last until the next plot, which empties their lists; final marks
 * stay until clear_final. Vertices are kept as flat float lists that the adding and drawing
 * helpers must lay out alike, and one lock guards all the lists. REN_debug_init must run before
 * g_ren_debug is used, and plot needs the scene's matrices and viewport to be current.
 */
#include "tiles/ren_debug.h"

#include <GL/gl.h>

#include <cmath>

#include "ogl/gl_state.h"
#include "ogl/ogl_point_projection.h"
#include "ogl/ogl_string.h"
#include "shaders/ogl_shader.h"
#include "utl/critical_section.h"
#include "utl/remote_cmd.h"
#include "utl/stats.h"

REN_debug* g_ren_debug = nullptr;

UTL_stat kill_debug_lines("debug/kill_debug_lines", stat_control, 0.0f);
UTL_stat debug_line_width("debug/debug_line_width", stat_control, 1.0f);
UTL_stat debug_point_size("debug/debug_point_size", stat_control, 3.0f);
// This static object exists before REN_debug_init has run, which is why reset_debug_marks tests
// the pointer for null.
static UTL_remote_cmd reset_debug_marks_cmd("Reset debug marks", reset_debug_marks);

static constexpr float deg_to_rad = 0.017453294f;
static constexpr int final_label_color = 70;
static constexpr int temp_label_color = 2;

void REN_debug_init() { g_ren_debug = new REN_debug; }

void reset_debug_marks()
{
  if (g_ren_debug != nullptr) g_ren_debug->clear_final();
}

REN_debug::REN_debug() { UTL_critical_section_create(&lock); }

REN_debug::~REN_debug() { UTL_critical_section_destroy(&lock); }

static void add_point(std::vector<float>& to, float x, float y, float z, float r, float g, float b)
{
  // Six floats a vertex, position before colour; draw_vertices steps through the list by the same
  // layout.
  to.insert(to.end(), {x, y, z, r, g, b});
}

static void add_line(std::vector<float>& to, float x1, float y1, float z1, float r1, float g1, float b1, float x2,
                     float y2, float z2, float r2, float g2, float b2)
{
  // Both ends go in together as 12 floats, so GL_LINES always pairs the right vertices.
  to.insert(to.end(), {x1, y1, z1, r1, g1, b1, x2, y2, z2, r2, g2, b2});
}

// From 0 to 340 degrees in steps of 20: the line to the half step and the
// line back from the next whole step to it, 36 lines in all.
static void add_circle(std::vector<float>& to, float x, float y, float z, float radius, float r, float g, float b)
{
  // The circle lies flat at height y, with the angle counted from +z towards +x: 0 degrees gives
  // (x, z + radius), 90 degrees gives (x + radius, z).
  auto at = [&](int deg, float& px, float& pz) {
    const float a = static_cast<float>(deg) * deg_to_rad;
    px = x + radius * std::sin(a);
    pz = z + radius * std::cos(a);
  };
  for (int a = 0; a < 360; a += 20) {
    float x0, z0, xm, zm, x1, z1;
    at(a, x0, z0);
    at(a + 10, xm, zm);
    at(a + 20, x1, z1);
    // For a = 0 the lines run from 0 to 10 degrees and from 20 back to 10. The last step, a = 340,
    // ends at 360 and closes the circle.
    add_line(to, x0, y, z0, r, g, b, xm, y, zm, r, g, b);
    add_line(to, x1, y, z1, r, g, b, xm, y, zm, r, g, b);
  }
}

void REN_debug::point_temp(float x, float y, float z, float r, float g, float b)
{
  const UTL_critical_section_guard hold(&lock);
  add_point(temp_points, x, y, z, r, g, b);
}

void REN_debug::point_final(float x, float y, float z, float r, float g, float b)
{
  const UTL_critical_section_guard hold(&lock);
  add_point(final_points, x, y, z, r, g, b);
}

void REN_debug::line_temp(float x1, float y1, float z1, float r1, float g1, float b1, float x2, float y2, float z2,
                          float r2, float g2, float b2)
{
  const UTL_critical_section_guard hold(&lock);
  add_line(temp_lines, x1, y1, z1, r1, g1, b1, x2, y2, z2, r2, g2, b2);
}

void REN_debug::line_final(float x1, float y1, float z1, float r1, float g1, float b1, float x2, float y2, float z2,
                           float r2, float g2, float b2)
{
  const UTL_critical_section_guard hold(&lock);
  add_line(final_lines, x1, y1, z1, r1, g1, b1, x2, y2, z2, r2, g2, b2);
}

void REN_debug::label_temp(float x, float y, float z, const char* text)
{
  const UTL_critical_section_guard hold(&lock);
  temp_label_pos.insert(temp_label_pos.end(), {x, y, z});
  // Null text is stored as an empty string, so that label i still has its position at floats 3i to
  // 3i + 2.
  temp_label_text.emplace_back(text != nullptr ? text : "");
}

void REN_debug::label_final(float x, float y, float z, const char* text)
{
  const UTL_critical_section_guard hold(&lock);
  final_label_pos.insert(final_label_pos.end(), {x, y, z});
  final_label_text.emplace_back(text != nullptr ? text : "");
}

void REN_debug::sphere_temp(float x, float y, float z, float radius)
{
  const UTL_critical_section_guard hold(&lock);
  // Four floats a sphere: centre, then radius. There is no colour, as plot draws them all in one.
  temp_spheres.insert(temp_spheres.end(), {x, y, z, radius});
}

void REN_debug::circle_temp(float x, float y, float z, float radius, float r, float g, float b)
{
  const UTL_critical_section_guard hold(&lock);
  // The helper appends straight to the list because the lock is already held here. The circle
  // becomes ordinary temporary lines and is drawn and cleared with them.
  add_circle(temp_lines, x, y, z, radius, r, g, b);
}

void REN_debug::circle_final(float x, float y, float z, float radius, float r, float g, float b)
{
  const UTL_critical_section_guard hold(&lock);
  add_circle(final_lines, x, y, z, radius, r, g, b);
}

void REN_debug::clear_final()
{
  // Positions and texts of the labels must be emptied in the same hold of the lock, or plot could
  // pair a text with the wrong position.
  const UTL_critical_section_guard hold(&lock);
  final_points.clear();
  final_lines.clear();
  final_label_pos.clear();
  final_label_text.clear();
}

static void draw_vertices(GLenum mode, const std::vector<float>& v)
{
  if (v.empty()) return;
  glBegin(mode);
  for (std::size_t i = 0; i + 6 <= v.size(); i += 6) {
    // The colour goes first because glVertex3f takes whatever colour is current.
    glColor3f(v[i + 3], v[i + 4], v[i + 5]);
    glVertex3f(v[i], v[i + 1], v[i + 2]);
  }
  glEnd();
}

static void set_debug_state()
{
  OGL_setstate(1, 0, 1, 1, 0, 1);
  glPointSize(debug_point_size.value);
  glLineWidth(debug_line_width.value);
}

// Labels at their projected window positions, drawn in pixel coordinates;
// one behind the viewer (depth outside [-1, 1]) is skipped.
static void draw_labels(const std::vector<float>& pos, const std::vector<std::string>& text, int color)
{
  if (text.empty()) return;
  float mv[16], proj[16];
  int vp[4];
  // Read before the matrices are replaced below, since the labels must be projected with the
  // scene's own view.
  glGetFloatv(GL_MODELVIEW_MATRIX, mv);
  glGetFloatv(GL_PROJECTION_MATRIX, proj);
  glGetIntegerv(GL_VIEWPORT, vp);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  // One unit becomes one pixel, with the viewport's origin kept, so projected positions can be
  // used directly. In a viewport of 1920 x 1080 at (0, 0), a point at the centre of the view is
  // drawn at (960, 540).
  glOrtho(vp[0], vp[0] + vp[2], vp[1], vp[1] + vp[3], -1.0, 1.0);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  for (std::size_t i = 0; i < text.size(); ++i) {
    float wx, wy, wz;
    // A point that cannot be projected has no window position, so its label is left out.
    if (!gluProjectf(pos[3 * i], pos[3 * i + 1], pos[3 * i + 2], mv, proj, vp, &wx, &wy, &wz)) continue;
    if (wz < -1.0f || wz > 1.0f) continue;
    OGL_string(color, wx, wy, text[i], 9999.0f, charset_prop, just_left);
  }
  // Both stacks must be popped to give the caller its matrices back; the modelview stack is left
  // selected.
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
}

// A wire sphere of 10 slices and 10 stacks: the stack rings and the slice
// meridians, as a line-style quadric sphere shows them.
static void draw_wire_sphere(const float* s)
{
  constexpr int slices = 10, stacks = 10;
  constexpr float pi = 3.14159265f;
  auto vertex = [s](int slice, int stack) {
    // Theta turns around the vertical axis and phi runs from pole to pole: stack 0 is the top at y
    // + radius, stack 5 the equator, stack 10 the bottom.
    const float theta = 2.0f * pi * static_cast<float>(slice) / slices;
    const float phi = pi * static_cast<float>(stack) / stacks;
    glVertex3f(s[0] + s[3] * std::sin(phi) * std::sin(theta), s[1] + s[3] * std::cos(phi),
               s[2] + s[3] * std::sin(phi) * std::cos(theta));
  };
  // Stacks 0 and 10 shrink to points, so 9 rings are drawn. The meridians below include both poles
  // and have 11 vertices each.
  for (int j = 1; j < stacks; ++j) {
    glBegin(GL_LINE_LOOP);
    for (int i = 0; i < slices; ++i) vertex(i, j);
    glEnd();
  }
  for (int i = 0; i < slices; ++i) {
    glBegin(GL_LINE_STRIP);
    for (int j = 0; j <= stacks; ++j) vertex(i, j);
    glEnd();
  }
}

void REN_debug::plot()
{
  // The marks use immediate mode and the fixed pipeline, which a bound shader would override.
  OGL_shader::unbind_shaders();
  // Held through drawing and clearing, so a temporary mark added by another thread cannot slip in
  // between and be cleared undrawn.
  const UTL_critical_section_guard hold(&lock);
  if (!(kill_debug_lines.value > 0.0f)) {
    set_debug_state();
    draw_vertices(GL_POINTS, final_points);
    draw_vertices(GL_LINES, final_lines);
    draw_vertices(GL_LINES, temp_lines);
    draw_vertices(GL_POINTS, temp_points);
    // Point size and line width are global OpenGL state, so they go back to 1, the default, for
    // whatever draws next. The spheres below are drawn at that width too.
    glPointSize(1.0f);
    glLineWidth(1.0f);
    if (!temp_spheres.empty()) {
      OGL_setstate(1, 0, 1, 1, 0, 1);
      glColor4f(1.0f, 1.0f, 1.0f, 0.5f);
      for (std::size_t i = 0; i + 4 <= temp_spheres.size(); i += 4)
        draw_wire_sphere(&temp_spheres[i]);
    }
    draw_labels(final_label_pos, final_label_text, final_label_color);
    draw_labels(temp_label_pos, temp_label_text, temp_label_color);
  }
  // Cleared even when drawing is switched off, or the lists would grow with every frame.
  temp_points.clear();
  temp_spheres.clear();
  temp_lines.clear();
  temp_label_pos.clear();
  temp_label_text.clear();
}
