/*
 * Rings are only stored while the object lives; the destructor hands them to the GLU tessellator,
 * whose callbacks unroll lists, strips and fans into loose triangles in output, and send passes
 * those to drape_tris with a grid or to optimize_tris without one. The sink, grid and level must
 * therefore outlive the extruder. The callbacks keep bare pointers into the stored rings, so these
 * must not change during tessellation.
 */
#include "scenery/polygon_extruder.h"

#include <GL/glu.h>

#include "scenery/ren_extrude_utils.h"

namespace {

constexpr int textured_floats = 8;
constexpr int untextured_floats = 6;

}  // namespace

polygon_extruder::polygon_extruder(REN_extrude_patch* sink_, const REN_ytest_buckets* grid_, const float* level_,
                                   int untextured_, float near_, float far_, int surface_, int two_sided_)
    : sink(sink_),
      grid(grid_),
      level(level_),
      untextured(untextured_),
      near_dist(near_),
      far_dist(far_),
      surface(surface_),
      two_sided(two_sided_),
      fpv(untextured_ ? untextured_floats : textured_floats)
{
}

void polygon_extruder::begin_contour() { contours.emplace_back(); }

void polygon_extruder::reserve(int n)
{
  if (!contours.empty() && n > 0) contours.back().reserve(contours.back().size() + static_cast<std::size_t>(n * fpv));
}

void polygon_extruder::vertex(const float* v)
{
  if (contours.empty()) begin_contour();
  // Reads fpv floats from v: 6 when untextured, otherwise 8.
  contours.back().insert(contours.back().end(), v, v + fpv);
}

void polygon_extruder::Begin(unsigned type, void* self)
{
  auto* e = static_cast<polygon_extruder*>(self);
  e->prim = type;
  e->seen = 0;
}

void polygon_extruder::Vertex(void* vertex, void* self)
{
  auto* e = static_cast<polygon_extruder*>(self);
  const float* q = static_cast<const float*>(vertex);
  auto tri = [e](const float* a, const float* b, const float* c) {
    for (const float* v : {a, b, c}) e->output.insert(e->output.end(), v, v + e->fpv);
  };
  const int n = e->seen;
  switch (e->prim) {
    case GL_TRIANGLES:
      if (n == 0) e->first = q;
      if (n == 1) e->prev = q;
      if (n == 2) {
        // Corners are written last to first, so the winding is the reverse of the tessellator's;
        // strips and fans do the same.
        tri(q, e->prev, e->first);
        // With the increment at the end, 2 - 3 + 1 gives 0 and the next vertex opens a new
        // triangle.
        e->seen -= 3;
      }
      break;
    case GL_TRIANGLE_STRIP:
      if (n == 0) e->first = q;
      if (n == 1) e->prev = q;
      if (n >= 2) {
        // A strip's winding alternates, so odd vertices swap the two older corners to keep the
        // triangles facing alike.
        if (n % 2 == 0)
          tri(q, e->prev, e->first);
        else
          tri(q, e->first, e->prev);
        e->first = e->prev;
        e->prev = q;
      }
      break;
    case GL_TRIANGLE_FAN:
      if (n == 0) e->first = q;
      if (n == 1) e->prev = q;
      if (n >= 2) {
        tri(q, e->prev, e->first);
        e->prev = q;
      }
      break;
    default:
      break;
  }
  ++e->seen;
}

void polygon_extruder::End(void*) {}

void polygon_extruder::send(int code)
{
  // Counts vertices, not triangles: 48 floats at 8 each give 6.
  const int n = static_cast<int>(output.size()) / fpv;
  if (grid != nullptr)
    drape_tris(output.data(), n, fpv, 3, 6, fpv, grid, level, sink, near_dist, far_dist, nullptr, 0, code);
  else
    optimize_tris(output.data(), n, fpv, -1, 6, fpv, sink, near_dist, far_dist, nullptr, 0, code);
}

polygon_extruder::~polygon_extruder()
{
  if (!contours.empty() && sink != nullptr) {
    GLUtesselator* tess = gluNewTess();
    if (tess != nullptr) {
      gluTessCallback(tess, GLU_TESS_BEGIN_DATA, reinterpret_cast<_GLUfuncptr>(&polygon_extruder::Begin));
      gluTessCallback(tess, GLU_TESS_VERTEX_DATA, reinterpret_cast<_GLUfuncptr>(&polygon_extruder::Vertex));
      gluTessCallback(tess, GLU_TESS_END_DATA, reinterpret_cast<_GLUfuncptr>(&polygon_extruder::End));
      // Seen from above whatever way the rings run, so the triangles all
      // face up and none is dropped as a back face by the drape.
      gluTessNormal(tess, 0.0, 1.0, 0.0);
      gluTessBeginPolygon(tess, this);
      for (std::vector<float>& c : contours) {
        gluTessBeginContour(tess);
        for (std::size_t i = 0; i + static_cast<std::size_t>(fpv) <= c.size(); i += static_cast<std::size_t>(fpv)) {
          GLdouble xyz[3] = {c[i], c[i + 1], c[i + 2]};
          // The pointer into the ring is what Vertex gets back, which carries the normal and
          // texture coordinates along with the position.
          gluTessVertex(tess, xyz, c.data() + i);
        }
        gluTessEndContour(tess);
      }
      gluTessEndPolygon(tess);
      gluDeleteTess(tess);
    }
  }
  if (!output.empty()) {
    send(surface);
    // output is turned round in place, so the front has to be sent before this. Swapping the first
    // and third vertex reverses a triangle; with 8 floats a vertex, floats 0 to 7 change places
    // with 16 to 23.
    if (two_sided) {
      // The back face: every triangle wound the other way, normals turned.
      for (std::size_t t = 0; t + 3 * static_cast<std::size_t>(fpv) <= output.size();
           t += 3 * static_cast<std::size_t>(fpv))
        for (int k = 0; k < fpv; ++k) std::swap(output[t + k], output[t + 2 * fpv + k]);
      for (std::size_t v = 0; v < output.size(); v += static_cast<std::size_t>(fpv))
        for (int k = 3; k < 6; ++k) output[v + k] = -output[v + k];
      send(0);
    }
  }
}
