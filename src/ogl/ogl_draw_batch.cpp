#include "ogl/ogl_draw_batch.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <vector>

#include "ogl/gl_state.h"
#include "ogl/ogl_colors.h"
#include "ogl/ogl_font.h"
#include "tex/tex_flags.h"
#include "tex/tex_obj.h"
#include "tex/tman.h"

namespace {

// The kinds of shape, each drawn in one draw per layer. Fonts follow, one
// kind each, in the order they are first met.
enum shape_kind : int { kind_line = 0, kind_fill = 1, kind_frame = 2, kind_first_font = 3 };

struct shape {
  int kind;
  TT_font_info* font;
  float rgb[3];
  float alpha;
  float v[4];  // the rectangle (x0, y0, x1, y1) or the line's two ends
  glyph_quad quad;  // a text run's box
  int first = 0, count = 0;  // a text run's glyphs in g_glyphs
  int atlas_x = -1, atlas_y = 0;  // where the run's picture was put; -1: nowhere
};

bool g_open = false;
std::vector<shape> g_shapes;
std::vector<glyph_quad> g_glyphs;

// The text runs of one draw, each composed from its glyphs into one
// picture of the run atlas, so a run is one quad instead of one per
// glyph: the software renderer pays per triangle. Rebuilt every draw.
// Its corner holds a block at full cover, which lines, fills and outlines
// sample, so that they and the runs draw in one state in their queued
// order: the software renderer pays for every change of state, and
// overlapping tags otherwise need one per layer.
constexpr int atlas_width = font_tex_width, atlas_max_rows = 2048;
constexpr int atlas_flags = 0x80203;  // one byte (alpha) per texel, as the fonts
constexpr int solid_size = 4;         // texels; sampled at its middle, the filter reads only full cover
TEX_obj* g_atlas = nullptr;
int g_atlas_slot = 0;
int g_atlas_rows = 1;

int run_width(const shape& s) { return static_cast<int>(s.quad.right - s.quad.left); }
int run_height(const shape& s) { return static_cast<int>(s.quad.top - s.quad.bottom); }

// Shelves of runs, left to right, top to bottom, after the solid block;
// runs that do not fit keep their glyphs.
int place_runs(std::vector<shape>& shapes)
{
  int x = solid_size, y = 0, shelf = solid_size;
  for (shape& s : shapes) {
    if (s.kind < kind_first_font) continue;
    // A run at no number or beyond any window (bad data) keeps its glyphs.
    const float fw = s.quad.right - s.quad.left, fh = s.quad.top - s.quad.bottom;
    if (!(fw > 0.0f && fw <= atlas_width && fh > 0.0f && fh <= atlas_max_rows)) continue;
    const int w = run_width(s), h = run_height(s);
    if (x + w > atlas_width) {
      x = 0;
      y += shelf;
      shelf = 0;
    }
    if (y + h > atlas_max_rows) continue;
    s.atlas_x = x;
    s.atlas_y = y;
    x += w;
    shelf = std::max(shelf, h);
  }
  return y + shelf;
}

// Overlapping glyphs add up as blending them one after the other would.
void compose_run(const shape& s, unsigned char* atlas)
{
  const int left = static_cast<int>(s.quad.left), top = static_cast<int>(s.quad.top);
  for (int g = s.first; g < s.first + s.count; ++g) {
    const glyph_quad& q = g_glyphs[static_cast<std::size_t>(g)];
    if (!std::isfinite(q.left) || !std::isfinite(q.top)) continue;
    const int dx = s.atlas_x + static_cast<int>(q.left) - left;
    const int dy = s.atlas_y + top - static_cast<int>(q.top);
    const int rows_end = std::min(q.tex_bottom, s.font->tex_rows), w = q.tex_right - q.tex_left;
    for (int r = q.tex_top; r < rows_end; ++r) {
      const unsigned char* src = s.font->pixels + static_cast<std::size_t>(r) * font_tex_width + q.tex_left;
      unsigned char* dst = atlas + static_cast<std::size_t>(dy + r - q.tex_top) * atlas_width + dx;
      for (int c = 0; c < w; ++c) {
        // Most texels meet no other glyph's ink, or have none of their own.
        const unsigned a = dst[c], b = src[c];
        if (a == 0 || b == 0)
          dst[c] = static_cast<unsigned char>(a | b);
        else
          dst[c] = static_cast<unsigned char>(a + b - (a * b + 127) / 255);
      }
    }
  }
}

// Whether one point of the current matrices is one pixel, on whole
// pixels and unturned.
bool pixel_exact()
{
  GLfloat m[16], p[16];
  GLint vp[4];
  glGetFloatv(GL_MODELVIEW_MATRIX, m);
  glGetFloatv(GL_PROJECTION_MATRIX, p);
  glGetIntegerv(GL_VIEWPORT, vp);
  const auto window = [&](float x, float y, float& wx, float& wy) {
    float eye[4], clip[4];
    for (int r = 0; r < 4; ++r) eye[r] = m[r] * x + m[4 + r] * y + m[12 + r];
    for (int r = 0; r < 4; ++r) clip[r] = p[r] * eye[0] + p[4 + r] * eye[1] + p[8 + r] * eye[2] + p[12 + r] * eye[3];
    if (clip[3] == 0.0f) return false;
    wx = static_cast<float>(vp[0]) + (clip[0] / clip[3] + 1.0f) * 0.5f * static_cast<float>(vp[2]);
    wy = static_cast<float>(vp[1]) + (clip[1] / clip[3] + 1.0f) * 0.5f * static_cast<float>(vp[3]);
    return true;
  };
  constexpr float eps = 1e-3f;
  const auto near = [](float a, float b) { return std::fabs(a - b) < eps; };
  float x0, y0, x1, y1, x2, y2;
  if (!window(0, 0, x0, y0) || !window(1, 0, x1, y1) || !window(0, 1, x2, y2)) return false;
  return near(x1 - x0, 1.0f) && near(y1, y0) && near(x2, x0) && near(y2 - y0, 1.0f) &&
         near(x0, std::round(x0)) && near(y0, std::round(y0));
}

// Composes the solid block and the runs that have a place into the atlas
// texture; false when it cannot be had. The runs lie on whole points; when
// they are whole pixels too, each pixel centre meets one texel's centre,
// where the nearest texel is what filtering would read, for less work.
bool build_atlas(std::vector<shape>& shapes)
{
  const int used = place_runs(shapes);
  // Whole powers of two high, as the texture manager keeps them.
  int rows = 1;
  while (rows < used) rows *= 2;
  auto* px = static_cast<unsigned char*>(std::calloc(static_cast<std::size_t>(rows) * atlas_width, 1));
  if (!px) return false;
  for (int r = 0; r < solid_size; ++r) std::fill_n(px + static_cast<std::size_t>(r) * atlas_width, solid_size, 255);
  for (const shape& s : shapes)
    if (s.kind >= kind_first_font && s.atlas_x >= 0 && s.font->pixels) compose_run(s, px);
  const int flags = atlas_flags | (pixel_exact() ? flag_nearest : 0);
  const bool ours = g_atlas && static_cast<std::size_t>(g_atlas_slot) < tman.slots.size() &&
                    tman.slots[static_cast<std::size_t>(g_atlas_slot)] == g_atlas;
  if (ours) {
    g_atlas->change_mem(px, atlas_width, rows);
    g_atlas->tex_flags = flags;
    g_atlas->load();
  } else {
    g_atlas = tman.load_texture_mem_obj(flags, px, atlas_width, rows, "text runs");
    g_atlas_slot = g_atlas ? g_atlas->slot : 0;
  }
  g_atlas_rows = rows;
  return g_atlas && tman.tex_loaded(g_atlas_slot);
}

// Rasterising reaches about a pixel past the shape's outline.
constexpr float reach = 2.0f;
constexpr float cell_size = 16.0f;
constexpr int max_cells_across = 128;
constexpr float max_extent = 1e6f;  // points; far past any window

struct box {
  float l, b, r, t;
};

box box_of(const shape& s)
{
  if (s.kind >= kind_first_font)
    return {s.quad.left - reach, s.quad.bottom - reach, s.quad.right + reach, s.quad.top + reach};
  return {std::min(s.v[0], s.v[2]) - reach, std::min(s.v[1], s.v[3]) - reach, std::max(s.v[0], s.v[2]) + reach,
          std::max(s.v[1], s.v[3]) + reach};
}

void push(int kind, TT_font_info* font, const float rgb[3], float alpha, float a, float b, float c, float d)
{
  shape s{kind, font, {rgb[0], rgb[1], rgb[2]}, alpha, {a, b, c, d}, {}};
  g_shapes.push_back(s);
}

// The fonts get kinds from kind_first_font on.
int assign_font_kinds(std::vector<shape>& shapes)
{
  std::vector<TT_font_info*> fonts;
  for (shape& s : shapes) {
    if (s.font == nullptr) continue;
    auto it = std::find(fonts.begin(), fonts.end(), s.font);
    if (it == fonts.end()) it = fonts.insert(fonts.end(), s.font);
    s.kind = kind_first_font + static_cast<int>(it - fonts.begin());
  }
  return kind_first_font + static_cast<int>(fonts.size());
}

// Each shape's layer: the lowest at which it is drawn after every earlier
// shape it may overlap. Within a layer the kinds are drawn in their order,
// so a shape can share the layer of an earlier overlapping one of the same
// or a lower kind. Overlap is judged on a grid of cells, which only ever
// keeps more of the queued order than needed.
std::vector<int> layers_of(const std::vector<shape>& shapes, const std::vector<int>& kind, int kinds)
{
  std::vector<box> boxes;
  boxes.reserve(shapes.size());
  box all{max_extent, max_extent, -max_extent, -max_extent};
  for (const shape& s : shapes) {
    box b = box_of(s);
    // A shape beyond any window or at no number at all (bad data) is
    // taken to reach everywhere: it keeps its place in the order.
    if (!(b.l >= -max_extent && b.r <= max_extent && b.b >= -max_extent && b.t <= max_extent))
      b = {-max_extent, -max_extent, max_extent, max_extent};
    else
      all = {std::min(all.l, b.l), std::min(all.b, b.b), std::max(all.r, b.r), std::max(all.t, b.t)};
    boxes.push_back(b);
  }
  if (all.l > all.r) all = {0.0f, 0.0f, 1.0f, 1.0f};
  const float size = std::max({cell_size, (all.r - all.l) / max_cells_across, (all.t - all.b) / max_cells_across});
  const int nx = static_cast<int>((all.r - all.l) / size) + 1, ny = static_cast<int>((all.t - all.b) / size) + 1;
  // The highest layer of each kind reaching each cell; -1 for none.
  std::vector<int> top(static_cast<std::size_t>(nx * ny * kinds), -1);
  auto cell = [&](float v, float from, int n) {
    return static_cast<int>(std::clamp((v - from) / size, 0.0f, static_cast<float>(n - 1)));
  };
  std::vector<int> layers(shapes.size(), 0);
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    const box& b = boxes[i];
    const int c = kind[i];
    const int x0 = cell(b.l, all.l, nx), x1 = cell(b.r, all.l, nx);
    const int y0 = cell(b.b, all.b, ny), y1 = cell(b.t, all.b, ny);
    int layer = 0;
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        const int* t = &top[static_cast<std::size_t>((y * nx + x) * kinds)];
        for (int k = 0; k < kinds; ++k)
          if (t[k] >= 0) layer = std::max(layer, k <= c ? t[k] : t[k] + 1);
      }
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        int& t = top[static_cast<std::size_t>((y * nx + x) * kinds + c)];
        t = std::max(t, layer);
      }
    layers[i] = layer;
  }
  return layers;
}

bool drawn_from_atlas(const shape& s, bool atlas)
{
  return atlas && (s.kind < kind_first_font || s.atlas_x >= 0);
}

// The kind a shape is layered by: everything the atlas draws is one kind.
int layer_kind(const shape& s, bool atlas) { return drawn_from_atlas(s, atlas) ? 0 : s.kind; }

// What one glBegin can hold: lines and outlines are both segments. Shapes
// of one state (the same texture, or none) need no change of state
// between them, only a new glBegin when the primitive changes.
struct draw_class {
  GLenum mode;
  TT_font_info* font;  // glyphs from the font's own texture
  bool from_atlas;
  bool same_state(const draw_class& o) const { return font == o.font && from_atlas == o.from_atlas; }
};

draw_class class_of(const shape& s, bool atlas)
{
  const GLenum mode = s.kind == kind_line || s.kind == kind_frame ? GL_LINES : GL_QUADS;
  if (drawn_from_atlas(s, atlas)) return {mode, nullptr, true};
  return {mode, s.kind >= kind_first_font ? s.font : nullptr, false};
}

// Sets the state for a run of one state; false when it draws nothing (a
// font whose glyphs so far are all blank has no texture).
bool begin_state(const draw_class& d)
{
  if (d.from_atlas || d.font != nullptr) {
    if (d.font != nullptr) {
      d.font->sync_tex();
      if (!tman.tex_loaded(d.font->tex_ref)) return false;
    }
    // Fog off, one texture unit, lighting off, blending, no depth test or writes.
    OGL_setstate(1, 1, 1, 1, 1, 1);
    tman.bind_ref(d.from_atlas ? g_atlas_slot : d.font->tex_ref, 0, 0);
  } else {
    OGL_setstate(1, 0, 1, 1, 1, 1);
  }
  return true;
}

void emit(const shape& s, bool from_atlas)
{
  OGL_set_rgb(s.rgb, s.alpha);
  // Full cover, so the colour is the shape's own as without a texture.
  if (from_atlas && s.kind < kind_first_font)
    glTexCoord2f(0.5f * solid_size / atlas_width, 0.5f * solid_size / static_cast<float>(g_atlas_rows));
  const float* v = s.v;
  switch (s.kind) {
    case kind_line:
      glVertex2f(v[0], v[1]);
      glVertex2f(v[2], v[3]);
      break;
    case kind_fill:
      glVertex2f(v[0], v[1]);
      glVertex2f(v[0], v[3]);
      glVertex2f(v[2], v[3]);
      glVertex2f(v[2], v[1]);
      break;
    case kind_frame: {
      // The outline's four sides as separate segments, as a line loop
      // draws them.
      const float c[8] = {v[0], v[1], v[0], v[3], v[2], v[3], v[2], v[1]};
      for (int k = 0; k < 4; ++k) {
        glVertex2f(c[2 * k], c[2 * k + 1]);
        glVertex2f(c[(2 * k + 2) % 8], c[(2 * k + 3) % 8]);
      }
      break;
    }
    default:
      if (s.atlas_x < 0) {
        for (int g = s.first; g < s.first + s.count; ++g) s.font->emit_quad(g_glyphs[static_cast<std::size_t>(g)]);
        break;
      }
      const float s0 = static_cast<float>(s.atlas_x) / atlas_width;
      const float s1 = static_cast<float>(s.atlas_x + run_width(s)) / atlas_width;
      const float t0 = static_cast<float>(s.atlas_y) / static_cast<float>(g_atlas_rows);
      const float t1 = static_cast<float>(s.atlas_y + run_height(s)) / static_cast<float>(g_atlas_rows);
      glTexCoord2f(s0, t1);
      glVertex2f(s.quad.left, s.quad.bottom);
      glTexCoord2f(s0, t0);
      glVertex2f(s.quad.left, s.quad.top);
      glTexCoord2f(s1, t0);
      glVertex2f(s.quad.right, s.quad.top);
      glTexCoord2f(s1, t1);
      glVertex2f(s.quad.right, s.quad.bottom);
  }
}

}  // namespace

bool OGL_batch_open() { return g_open; }
void OGL_batch_set_open(bool open) { g_open = open; }

void OGL_batch_run(TT_font_info& font, const float rgb[3], const glyph_quad* glyphs, int count)
{
  if (count <= 0) return;
  glyph_quad box = glyphs[0];
  for (int i = 1; i < count; ++i) {
    box.left = std::min(box.left, glyphs[i].left);
    box.bottom = std::min(box.bottom, glyphs[i].bottom);
    box.right = std::max(box.right, glyphs[i].right);
    box.top = std::max(box.top, glyphs[i].top);
  }
  shape s{kind_first_font, &font, {rgb[0], rgb[1], rgb[2]}, 1.0f, {}, box};
  s.first = static_cast<int>(g_glyphs.size());
  s.count = count;
  g_glyphs.insert(g_glyphs.end(), glyphs, glyphs + count);
  g_shapes.push_back(s);
}

void OGL_batch_fill(const float rgb[3], float alpha, float x0, float y0, float x1, float y1)
{
  push(kind_fill, nullptr, rgb, alpha, x0, y0, x1, y1);
}

void OGL_batch_frame(const float rgb[3], float alpha, float x0, float y0, float x1, float y1)
{
  push(kind_frame, nullptr, rgb, alpha, x0, y0, x1, y1);
}

void OGL_batch_line(const float rgb[3], float alpha, float x1, float y1, float x2, float y2)
{
  push(kind_line, nullptr, rgb, alpha, x1, y1, x2, y2);
}

void OGL_batch_draw()
{
  if (g_shapes.empty()) return;
  // Taken first: setting the state below comes back here.
  std::vector<shape> shapes;
  shapes.swap(g_shapes);
  const bool was_open = g_open;
  g_open = false;

  const int kinds = assign_font_kinds(shapes);
  const bool atlas = build_atlas(shapes);
  if (!atlas)
    for (shape& s : shapes) s.atlas_x = -1;
  std::vector<int> kind(shapes.size());
  for (std::size_t i = 0; i < shapes.size(); ++i) kind[i] = layer_kind(shapes[i], atlas);
  const std::vector<int> layers = layers_of(shapes, kind, kinds);
  // Counted into buckets by layer, then kind; within a bucket the queued
  // order holds.
  std::vector<std::size_t> start;
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    const std::size_t key = static_cast<std::size_t>(layers[i] * kinds + kind[i]);
    if (key + 2 > start.size()) start.resize(key + 2, 0);
    ++start[key + 1];
  }
  std::partial_sum(start.begin(), start.end(), start.begin());
  std::vector<std::size_t> order(shapes.size());
  for (std::size_t i = 0; i < shapes.size(); ++i)
    order[start[static_cast<std::size_t>(layers[i] * kinds + kind[i])]++] = i;
  bool started = false, drawing = false;
  draw_class current{GL_QUADS, nullptr, false};
  for (std::size_t i : order) {
    const draw_class d = class_of(shapes[i], atlas);
    if (!started || !d.same_state(current)) {
      if (drawing) glEnd();
      current = d;
      started = true;
      drawing = begin_state(d);
      if (drawing) glBegin(d.mode);
    } else if (drawing && d.mode != current.mode) {
      glEnd();
      current.mode = d.mode;
      glBegin(d.mode);
    }
    if (drawing) emit(shapes[i], d.from_atlas);
  }
  if (drawing) glEnd();

  shapes.clear();
  g_shapes.swap(shapes);  // keeps the capacity for the next batch
  g_glyphs.clear();
  g_open = was_open;
}
