#include "ogl/ogl_draw_batch.h"

#include <GL/gl.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "ogl/gl_state.h"
#include "ogl/ogl_colors.h"
#include "ogl/ogl_font.h"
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
  glyph_quad quad;
};

bool g_open = false;
std::vector<shape> g_shapes;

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
std::vector<int> layers_of(const std::vector<shape>& shapes, int kinds)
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
    const int c = shapes[i].kind;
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

// What one glBegin can hold: lines and outlines are both segments.
struct draw_class {
  GLenum mode;
  TT_font_info* font;
  bool operator==(const draw_class&) const = default;
};

draw_class class_of(const shape& s)
{
  if (s.kind >= kind_first_font) return {GL_QUADS, s.font};
  return {s.kind == kind_fill ? static_cast<GLenum>(GL_QUADS) : static_cast<GLenum>(GL_LINES), nullptr};
}

// Sets the state for a run of one class; false when it draws nothing (a
// font whose glyphs so far are all blank has no texture).
bool begin_class(const draw_class& d)
{
  if (d.font != nullptr) {
    d.font->sync_tex();
    if (!tman.tex_loaded(d.font->tex_ref)) return false;
    // Fog off, one texture unit, lighting off, blending, no depth test or writes.
    OGL_setstate(1, 1, 1, 1, 1, 1);
    tman.bind_ref(d.font->tex_ref, 0, 0);
  } else {
    OGL_setstate(1, 0, 1, 1, 1, 1);
  }
  glBegin(d.mode);
  return true;
}

void emit(const shape& s)
{
  OGL_set_rgb(s.rgb, s.alpha);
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
    default: s.font->emit_quad(s.quad);
  }
}

}  // namespace

bool OGL_batch_open() { return g_open; }
void OGL_batch_set_open(bool open) { g_open = open; }

void OGL_batch_glyph(TT_font_info& font, const float rgb[3], const glyph_quad& q)
{
  shape s{kind_first_font, &font, {rgb[0], rgb[1], rgb[2]}, 1.0f, {}, q};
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
  const std::vector<int> layers = layers_of(shapes, kinds);
  // Counted into buckets by layer, then kind; within a bucket the queued
  // order holds.
  std::vector<std::size_t> start;
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    const std::size_t key = static_cast<std::size_t>(layers[i] * kinds + shapes[i].kind);
    if (key + 2 > start.size()) start.resize(key + 2, 0);
    ++start[key + 1];
  }
  std::partial_sum(start.begin(), start.end(), start.begin());
  std::vector<std::size_t> order(shapes.size());
  for (std::size_t i = 0; i < shapes.size(); ++i)
    order[start[static_cast<std::size_t>(layers[i] * kinds + shapes[i].kind)]++] = i;
  bool drawing = false, skipping = false;
  draw_class current{GL_QUADS, nullptr};
  for (std::size_t i : order) {
    const draw_class d = class_of(shapes[i]);
    if (!(drawing || skipping) || !(d == current)) {
      if (drawing) glEnd();
      current = d;
      drawing = begin_class(d);
      skipping = !drawing;
    }
    if (drawing) emit(shapes[i]);
  }
  if (drawing) glEnd();

  shapes.clear();
  g_shapes.swap(shapes);  // keeps the capacity for the next batch
  g_open = was_open;
}
