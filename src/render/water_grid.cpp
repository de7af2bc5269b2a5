/*
 * Draws the sea as a flat grid of quads in 0 to 1 coordinates, using the terrain shader's
 * projected-grid mode, and runs the recording pass for 3-D water. REN_water_setup_record binds the
 * recording shader, hands it the view's corners and up direction, and opens fbuf_water;
 * REN_water_done_record closes it and restores the state. The grid list is kept between frames and
 * rebuilt when its dimensions change. REN_get_water_proj supplies the texture projection, scaled
 * to match the FFT waves when they are in use.
 */
#include "render/water_grid.h"

#include <GL/gl.h>

#include <algorithm>
#include <vector>

#include "fm/flt.h"
#include "ogl/gl_state.h"
#include "ogl/ogl_current_projection.h"
#include "ogl/ogl_render_switches.h"
#include "ogl/ogl_xdl.h"
#include "render/ren_switches.h"
#include "render/ren_water.h"
#include "render/set_proj_tex.h"
#include "render/water_fft.h"
#include "shaders/ogl_framebuffer.h"
#include "shaders/ogl_shader.h"
#include "shaders/terrain_setup.h"
#include "shaders/terrain_switch.h"
#include "shell/x_input.h"
#include "tex/tman.h"
#include "ui/wins.h"

REN_water_grid_list water_grid;
OGL_framebuffer* fbuf_water = nullptr;

namespace {

constexpr unsigned record_tex_flags = 0x9402;
constexpr float noise_patch = 200.0f;  // metres per repeat without FFT
constexpr int geom_projected_grid = 3;
constexpr int tex_reflective_water = 15;
constexpr int proj_from_struct = 7;
constexpr int prim_quads = 7;

// The enum below indexes this null-ended list, so both must keep the same order.
const char* const record_uniforms[] = {"corner_bl", "corner_br", "corner_tl", "corner_tr", "eye_up", nullptr};
enum { u_corner_bl, u_corner_br, u_corner_tl, u_corner_tr, u_eye_up };

// Made on the first record and kept for the rest of the run: every pass
// that draws 3-D water records again. Never deleted, since the GL context
// they belong to is gone by the time static objects are destroyed.
OGL_shader* water_shader = nullptr;
// The framebuffer being recorded into: set when a pass opens and null again once it is closed.
OGL_framebuffer* me = nullptr;

// The inverse of a column-major affine matrix (rotation and translation;
// a modelview of the world camera).
void invert_affine(const float m[16], float out[16])
{
  // The transpose of the 3 x 3 part is its inverse only without scaling; the
  // general inverse keeps a scaled modelview right.
  const float a = m[0], b = m[4], c = m[8], d = m[1], e = m[5], f = m[9], g = m[2], h = m[6], i = m[10];
  const float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
  // A singular matrix gives a zero 3 x 3 part instead of infinities.
  const float r = det != 0.0f ? 1.0f / det : 0.0f;
  const float inv[9] = {(e * i - f * h) * r, (c * h - b * i) * r, (b * f - c * e) * r,
                        (f * g - d * i) * r, (a * i - c * g) * r, (c * d - a * f) * r,
                        (d * h - e * g) * r, (b * g - a * h) * r, (a * e - b * d) * r};
  // inv is row-major; out is column-major.
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) out[col * 4 + row] = inv[row * 3 + col];
  // Uses the inverse 3 x 3 part, so it must follow the loop above. With no rotation, a translation
  // of -10 along x becomes +10, the eye's own position.
  for (int row = 0; row < 3; ++row)
    out[12 + row] = -(out[row] * m[12] + out[4 + row] * m[13] + out[8 + row] * m[14]);
  out[3] = out[7] = out[11] = 0.0f;
  out[15] = 1.0f;
}

// Replaces water_grid.dl without freeing it, so the caller destroys an old list first. A 2 x 2
// grid has 9 vertices and 16 indices.
void build_grid(int X, int Y)
{
  const size_t nverts = static_cast<size_t>(X + 1) * (Y + 1);
  const size_t nidx = static_cast<size_t>(4) * X * Y;
  std::vector<float> verts(nverts * 3);
  std::vector<int> indices(nidx);
  REN_water_grid_geometry(X, Y, verts.data(), indices.data());
  xdl_group* group = xdl_allocate_group(xdl_storage_vram);
  xdl* dl = xdl_allocate(group, prim_quads, 0, 0, 0, 0, 0);
  xdl_add_command_indexed(dl, prim_quads, static_cast<int>(nverts), static_cast<int>(nidx), verts.data(), nullptr,
                          nullptr, nullptr, nullptr, indices.data(), 3);
  xdl_finish(dl, nullptr);
  xdl_finalize_group(group);
  water_grid.dl = dl;
}

}  // namespace

// The caller provides room for (X + 1)(Y + 1) x 3 floats and 4 X Y indices. X counts the steps
// along the vertical coordinate and Y those along the horizontal one.
void REN_water_grid_geometry(int X, int Y, float* verts, int* indices)
{
  // With no steps there is nothing to divide by, so the single line of vertices sits in the
  // middle. With n = 4, k = 1 gives 0.25.
  const auto coord = [](int k, int n) { return n == 0 ? 0.5f : std::clamp(static_cast<float>(k) / n, 0.0f, 1.0f); };
  for (int i = 0; i <= X; ++i)
    for (int j = 0; j <= Y; ++j) {
      float* v = verts + (static_cast<size_t>(i) * (Y + 1) + j) * 3;
      v[0] = coord(j, Y);
      v[1] = coord(i, X);
      v[2] = 0.0f;
    }
  for (int i = 0; i < X; ++i)
    for (int j = 0; j < Y; ++j) {
      int* q = indices + (static_cast<size_t>(i) * Y + j) * 4;
      // Corners run around the quad: in a 2 x 2 grid the first one is 0, 3, 4, 1.
      q[0] = i * (Y + 1) + j;
      q[1] = (i + 1) * (Y + 1) + j;
      q[2] = (i + 1) * (Y + 1) + j + 1;
      q[3] = i * (Y + 1) + j + 1;
    }
}

void REN_get_water_proj(ogl_proj_struct& out)
{
  const bool fft = REN_use_fft_water();
  const float size = fft ? my_fft1.patch_size : noise_patch;
  const int dir = flt.empty() ? 0 : flt[0].wxr.wave_dir;
  out = ogl_proj_struct{};
  out.size_s = out.size_t = size;
  // An upright normal keeps custom_planes from tilting the projection.
  out.normal_y = 1.0f;
  // The plain noise is turned half round: a wave direction of 30 gives a heading of 210 without
  // FFT and 30 with it.
  out.heading = static_cast<float>(dir + (fft ? 0 : 180));
}

void REN_water_shader_setup()
{
  if (!fbuf_water) {
    fbuf_water =
        new OGL_framebuffer(water_slot_record, record_tex_flags, 0, wins.draw_dx, wins.draw_dy, 0u, 0u, "water_msl");
    water_shader = new OGL_shader("water_3d.glsl", nullptr, "water_3d.glsl", nullptr, record_uniforms, nullptr);
  }
  float bl[3] = {}, br[3] = {}, tl[3] = {}, tr[3] = {};
  OGL_get_frustum_corners(bl, br, tl, tr);
  float mv[16], inv[16];
  glGetFloatv(GL_MODELVIEW_MATRIX, mv);
  invert_affine(mv, inv);
  // Bound before the uniforms are set, because they go to the program in use.
  water_shader->bind();
  water_shader->uniform3f(u_corner_bl, bl[0], bl[1], bl[2]);
  water_shader->uniform3f(u_corner_br, br[0], br[1], br[2]);
  water_shader->uniform3f(u_corner_tl, tl[0], tl[1], tl[2]);
  water_shader->uniform3f(u_corner_tr, tr[0], tr[1], tr[2]);
  // The second row of the inverse, which is world up seen from the eye when the modelview has no
  // scaling. The added terms are zero, as invert_affine clears them.
  water_shader->uniform3f(u_eye_up, inv[1] + inv[3], inv[5] + inv[7], inv[9] + inv[11]);
  OGL_setstate(1, 0, 1, 0, 0, 0);
  me = fbuf_water;
  me->begin_render(1);
}

void REN_water_setup_record()
{
  REN_water_shader_setup();
  // Cleared after the framebuffer is opened, so that the clear reaches the recording and not the
  // screen.
  glClearColor(0.0f, 0.0f, 1.0f, 0.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void REN_water_do_base(REN_degree*) {}

bool REN_water_done_record()
{
  // A call with no pass open changes no state and reports false.
  if (!me) return false;
  me->end_render();
  set_proj_tex(proj_none, 0);
  OGL_shader::unbind_shaders();
  me = nullptr;
  return true;
}

void REN_water_draw_proj_grid(rendering_pass)
{
  OGL_terrain_shader s;
  s.geom_mode = geom_projected_grid;
  s.tex_mode = tex_reflective_water;
  s.base_tex = tman.fetch_ref(water_slot_reflection);
  s.comp_tex = tman.fetch_ref(water_slot_sun_reflection);
  s.comp2_tex = tman.fetch_ref(water_slot_fresnel);
  s.alpha.alpha_mode = 1;
  s.specular = -1.0f;
  s.proj_type = proj_from_struct;
  // Filled in before the optimise and setup calls, which are handed the whole struct.
  REN_get_water_proj(s.proj);
  s.tex_scale = 0;
  s.night_level = 1.0f;
  s.blend_mode = 1;
  // The grid's quads wind clockwise on screen; culling would drop them all.
  s.two_sided = 1;
  OGL_terrain_shader_optimize(s, 0);
  OGL_terrain_shader_setup(s, nullptr);

  const int X = static_cast<int>(g_water_proj_x_dim.value);
  const int Y = static_cast<int>(g_water_proj_y_dim.value);
  REN_water_grid_list& g = water_grid;
  // last_xdim holds Y and last_ydim holds X, both in this test and in the store below, so change
  // the two together.
  if (!g.dl || Y != g.last_xdim || X != g.last_ydim) {
    g.last_xdim = Y;
    g.last_ydim = X;
    if (g.dl) xdl_destroy(g.dl);
    // Cleared at once, so a negative size leaves no pointer to the destroyed list and the drawing
    // below is skipped.
    g.dl = nullptr;
    // A negative size has no grid to draw.
    if (X >= 0 && Y >= 0) build_grid(X, Y);
  }
  if (g.dl) {
    xdl_texmap(0, 0, 0);
    // Holding shift shows the grid as lines; the fill mode is put back afterwards because it is
    // global GL state.
    const bool lines = has_shiftkey() != 0;
    if (lines) glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    xdl_draw(g.dl, 0.0f);
    if (lines) glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  }
  // Runs even when no grid was drawn, since the shader was set up either way.
  OGL_terrain_shader_reset(s, 1);
}
