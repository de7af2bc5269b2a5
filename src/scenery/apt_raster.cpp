/*
 * Turns an airport's runways and pavements into triangles and draws them from above into a
 * one-byte-per-pixel mask. REN_tris_for_apt builds the airport in the given frame, drapes curved
 * pavement on a flat ground, adds the rest as quads and hands back what its sink collected.
 * REN_rasterize_airport centres the frame on the first runway, draws those triangles in white to
 * an offscreen target and copies the red channel out. fill_raster_acne is a separate pass over a
 * finished raster that closes small gaps.
 */
#include "scenery/apt_raster.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>

#include "apt/apt_layout.h"
#include "apt/apt_tables.h"
#include "ogl/gl_state.h"
#include "scenery/apt_airport.h"
#include "scenery/apt_draped_poly.h"
#include "scenery/ren_extrude_sinks.h"
#include "shaders/ogl_framebuffer.h"
#include "shaders/ogl_shader.h"
#include "tiles/ren_ytest.h"
#include "utl/geoid.h"
#include "utl/lazy_mempool.h"

namespace {

// The flat ground the curved pavement drapes onto: a square this far out
// from the frame's centre in every direction, at height 0.
constexpr float ground_half = 100000.0f;
constexpr int ground_levels = 10;
constexpr int ground_priority = 5;
constexpr int ground_surface = 3;
constexpr int pavement_layer = 60;
constexpr float pavement_tex_scale = 5.0f;
// Probe tag of the airport triangles; it matters only with a tile.
constexpr int apt_tris_probe_tag = 2753;

constexpr int raster_tex_slot = 1062;
constexpr std::uint32_t raster_tex_flags = 2;  // 8-bit RGBA
constexpr float depth_margin = 1000.0f;

void add_quad(REN_extrude_patch& sink, const float* a, const float* b, const float* c, const float* d)
{
  float q[12];
  for (int i = 0; i < 3; ++i) q[i] = a[i], q[3 + i] = b[i], q[6 + i] = c[i], q[9 + i] = d[i];
  sink.extrude_patch(patch_quads, 4, q, nullptr, nullptr, nullptr, nullptr, 0, 0.0f, -1.0f);
}

// a + f (a - b)
void push_out(const float* a, const float* b, float f, float* out)
{
  for (int i = 0; i < 3; ++i) out[i] = a[i] + f * (a[i] - b[i]);
}

// A later call with another size gets the same target, so the caller asks it for its real size and
// copy_red scales the result.
OGL_framebuffer& raster_target(int width, int height)
{
  // Made once at the first caller's size and kept for the whole run.
  static OGL_framebuffer* fb = new OGL_framebuffer(raster_tex_slot, raster_tex_flags, 0, width, height, 0, 0,
                                                   "airport_rip");
  return *fb;
}

// Copies the red channel of a w x h RGBA picture into the raster, scaled to
// width x height when the target came out smaller (drawn through the
// window's back buffer).
void copy_red(const std::vector<std::uint8_t>& rgba, int w, int h, int width, int height, std::uint8_t* raster)
{
  for (int r = 0; r < height; ++r) {
    // The product is formed in 64 bits to avoid overflow. With h = 512 and height = 1024, rows 0
    // and 1 read source row 0 and row 1023 reads row 511.
    const int sr = static_cast<int>(static_cast<long long>(r) * h / height);
    for (int c = 0; c < width; ++c) {
      const int sc = static_cast<int>(static_cast<long long>(c) * w / width);
      raster[static_cast<std::size_t>(r) * width + c] = rgba[(static_cast<std::size_t>(sr) * w + sc) * 4];
    }
  }
}

}  // namespace

void REN_tris_for_apt(int apt, const UTL_geoid& frame, std::vector<float>& tris, float min[3], float max[3])
{
  vec_apt_more layout;
  REN_airport_t airport;
  REN_build_airport(apt, layout, airport, flatten_default, &frame);
  REN_extrude_collect sink;

  // The buckets are given the pool's address, so the pool is declared first and destroyed after
  // them.
  UTL_lazy_mempool pool(lazy_mempool_chunk_size);
  REN_ytest_buckets ground(&pool, nullptr);
  ground.reset(ground_levels, -ground_half, 0.0f, -ground_half, ground_half, 0.0f, ground_half);
  const float g = ground_half;
  // Two triangles that share the diagonal from (-g, g) to (g, -g) in x and z and wind the same
  // way.
  const float ground_tris[2][9] = {{-g, 0, g, -g, 0, -g, g, 0, -g}, {-g, 0, g, g, 0, -g, g, 0, g}};
  for (const float* t : ground_tris) ground.add_tri(t, ground_surface, ground_priority);

  REN_draped_poly_def def;
  def.layer = pavement_layer;
  def.surface = ground_surface;
  def.scale_s = def.scale_t = pavement_tex_scale;
  for (const REN_curved_pavement_t& p : airport.curved_pavements)
    REN_build_draped_poly(def, p, &sink, &ground, nullptr, 0, nullptr, &frame, apt_tris_probe_tag);

  for (const REN_runway_t& r : airport.runways) {
    // The shoulders widen the quad on both sides: a ratio of 0.25 on a width of 40 adds 10 at each
    // side, 60 in all. Without a runway record the ratio is 0 and the corners stay put.
    const float f = r.rwy != nullptr ? r.rwy->shoulder_ratio : 0.0f;
    const float(&c)[4][3] = r.corners;
    float q[4][3];
    push_out(c[0], c[1], f, q[0]);
    push_out(c[2], c[3], f, q[1]);
    push_out(c[3], c[2], f, q[2]);
    push_out(c[1], c[0], f, q[3]);
    add_quad(sink, q[0], q[1], q[2], q[3]);
  }
  // The order 0, 2, 3, 1 walks round the outline, as for the runways above; 0, 1, 2, 3 would cross
  // over itself.
  for (const REN_pavement_t& p : airport.pavements)
    add_quad(sink, p.corners[0], p.corners[2], p.corners[3], p.corners[1]);

  tris = std::move(sink.triangles);
  std::copy(sink.bounds_min, sink.bounds_min + 3, min);
  std::copy(sink.bounds_max, sink.bounds_max + 3, max);
}

void REN_rasterize_airport(int apt, int width, int height, std::uint8_t* raster, UTL_geoid& frame, float bounds[4])
{
  const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  // Cleared before the checks, so a bad index or an airport without runways yields a blank raster
  // and zero bounds.
  std::memset(raster, 0, bytes);
  std::fill(bounds, bounds + 4, 0.0f);
  if (apt < 0 || static_cast<std::size_t>(apt) >= vec_apt.size() || vec_apt[static_cast<std::size_t>(apt)].runways.empty())
    return;
  const vec_rwy_struct& first = vec_apt[static_cast<std::size_t>(apt)].runways.front();
  // Must come before REN_tris_for_apt, whose coordinates are relative to this centre.
  frame.set_center(static_cast<float>(first.ctr_lon), static_cast<float>(first.ctr_lat));

  std::vector<float> tris;
  float mn[3], mx[3];
  REN_tris_for_apt(apt, frame, tris, mn, mx);
  // The picture's upward axis is -z, so the z limits swap places as well as sign: z from -300 to
  // 500 gives bounds[1] = -500 and bounds[3] = 300.
  bounds[0] = mn[0], bounds[1] = -mx[2], bounds[2] = mx[0], bounds[3] = -mn[2];
  if (tris.empty()) return;

  OGL_framebuffer& fb = raster_target(width, height);
  fb.begin_render(1);
  OGL_shader::push();
  OGL_shader::unbind_shaders();
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  // The sides are the same limits as in bounds, so the picture covers exactly that area. Height
  // becomes depth, and the margin keeps flat ground from giving an empty range: heights of 0 give
  // near -1000 and far 1000.
  glOrtho(mn[0], mx[0], -mx[2], -mn[2], -mx[1] - depth_margin, depth_margin - mn[1]);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  glPushAttrib(GL_VIEWPORT_BIT);
  const int w = fb.render_width(), h = fb.render_height();
  glViewport(0, 0, w, h);
  glClearColor(0, 0, 0, 0);
  OGL_setstate(1, 0, 1, 0, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glColor3f(1, 1, 1);
  glBegin(GL_TRIANGLES);
  // The triangles share one colour, so overlaps need no drawing order.
  for (std::size_t i = 0; i + 2 < tris.size(); i += 3) glVertex3f(tris[i], -tris[i + 2], tris[i + 1]);
  glEnd();
  glPopAttrib();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();

  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // Read back before end_render, while the target is still in use. OpenGL returns the bottom row
  // first, so raster row 0 lies at the bounds[1] edge.
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  OGL_shader::pop();
  fb.end_render();
  copy_red(rgba, w, h, width, height, raster);
}

void fill_raster_acne(int width, int height, std::uint8_t* raster)
{
  if (width < 3 || height < 3) return;
  // The outermost pixels are left alone, as they lack a neighbour on one side.
  for (int r = 1; r < height - 1; ++r)
    for (int c = 1; c < width - 1; ++c) {
      std::uint8_t* p = raster + static_cast<std::size_t>(r) * width + c;
      if (*p != 0) continue;
      // Set pixels are needed on two opposite sides, so a straight outer edge does not grow. The
      // raster changes in place, and a pixel filled here counts as set for those scanned later.
      if ((p[-width] != 0 && p[width] != 0) || (p[-1] != 0 && p[1] != 0)) *p = 255;
    }
}
