/*
 * Loads interface images by name, keeps each one cached, and draws them as stretched nine-slice
 * boxes, plain stretched quads or strips of unstretched tiles. The drawing calls that take a name
 * get their texture through fetch_resource, set the GL state and then emit vertices, so they need
 * a current GL context. Palette colours take a second path: the first request samples palette.png
 * into a float table that later requests read. The texture cache and the colour table are
 * separate, and releasing the images leaves the colours in place.
 */
#include "panel_editor/zav_panel_resources.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <vector>

#include "ogl/gl_state.h"
#include "shell/shell_globals.h"
#include "tex/image_load.h"
#include "tex/tex_obj.h"
#include "tex/tman.h"
#include "world/colr.h"

namespace {

constexpr int k_resource_flags = 0x90042;
const char* const k_folder = "Resources/bitmaps/interface/";

// Used when "palette.png" cannot be read: the editor stays legible.
constexpr float k_fallback_palette[pnl_palette_size * 3] = {
    0.25f, 0.35f, 0.55f,  // selection fill
    1.0f,  0.85f, 0.3f,   // text of a toggle that is on
    1.0f,  1.0f,  1.0f,   // highlighted text
    0.85f, 0.85f, 0.85f,  // ordinary text
    0.5f,  0.5f,  0.5f,   //
    0.3f,  0.6f,  1.0f,   // selected instruments
    1.0f,  0.6f,  0.1f,   // the edited instrument
    0.5f,  0.5f,  0.5f,   // text that cannot be edited
};

// Maps file name to texture; a null entry records a load that gave nothing, so the name is not
// tried again until the map is cleared.
std::map<std::string, TEX_obj*>& s_tex_map()
{
  static std::map<std::string, TEX_obj*> m;
  return m;
}

// An empty table means the palette has not been loaded yet; pnl_palette_rgb relies on that.
std::vector<float>& rgb()
{
  static std::vector<float> table;
  return table;
}

// Halves go away from zero, so 2.5 gives 3 and -2.5 gives -3.
float round_away(float v) { return std::round(v); }

// Must run before glBegin, since binding a texture is not allowed inside a begin/end pair. White
// under GL_MODULATE leaves the texels' own colours unchanged.
void common_setup(TEX_obj* t)
{
  OGL_setstate(1, 1, 1, 1, 1, 1);
  if (t != nullptr) t->bind(0, GL_MODULATE);
  glColor3f(1.0f, 1.0f, 1.0f);
}

// The share of the texture that the visible image fills: 100 visible texels in a 128-texel texture
// give 0.78125. Drawing up to 1.0 instead would show the unused remainder.
float tex_u(const TEX_obj* t) { return t->dx_tot > 0 ? static_cast<float>(t->dx_vis) / t->dx_tot : 1.0f; }
float tex_v(const TEX_obj* t) { return t->dy_tot > 0 ? static_cast<float>(t->dy_vis) / t->dy_tot : 1.0f; }

// Texture range of cell c out of n: with c = 1, n = 2 and full = 0.75 it is 0.375 to 0.75. A count
// of zero gives a range of no length at the middle of the image, so one colour is spread over the
// whole box.
void cell_window(int c, int n, float full, float& s, float& e)
{
  if (n == 0) {
    s = e = full / 2.0f;
    return;
  }
  s = std::clamp(c * full / n, 0.0f, full);
  e = std::clamp((c + 1) * full / n, 0.0f, full);
}

void load_palette()
{
  std::vector<float>& t = rgb();
  // Filling in the fixed colours first leaves the table usable, and not empty, when the read
  // fails, so the file is not tried again.
  t.assign(k_fallback_palette, k_fallback_palette + pnl_palette_size * 3);
  unsigned char* px = nullptr;
  TEX_image_desc d;
  if (!TEX_load_any(app_path + k_folder + "palette.png", px, GL_RGB, 0, png_alpha_keep, 0, d) || px == nullptr) {
    xer_write("The panel editor's palette.png could not be read; it uses fixed colours.\n");
    return;
  }
  // One sample is taken from the middle of each of eight equal bands: an image 128 high has bands
  // of 16 and is read at rows 8, 24 and so on to 120. The column is the last but one, held at 0
  // for very narrow images.
  const int band = d.height / pnl_palette_size;
  const int col = std::max(0, d.width - 2);
  for (int k = 0; k < pnl_palette_size; ++k) {
    const int row = std::min(d.height - 1, band / 2 + k * band);
    const unsigned char* p = px + (static_cast<size_t>(row) * d.width + col) * 3;
    for (int c = 0; c < 3; ++c) t[k * 3 + c] = p[c] / 255.0f;
  }
  std::free(px);
}

}  // namespace

// The cache keeps the reference, so callers must not release the pointer, nor keep it past
// pnl_release_resources.
TEX_obj* fetch_resource(const std::string& name)
{
  auto& m = s_tex_map();
  auto it = m.find(name);
  if (it != m.end()) return it->second;
  TEX_obj* t = tman.load_texture_obj(tex_fail_fatal, k_resource_flags, tex_load_now, app_path + k_folder + name);
  m[name] = t;
  return t;
}

void pnl_release_resources()
{
  for (auto& [name, t] : s_tex_map())
    if (t != nullptr) t->release_suspend();
  // Clearing the map makes a later fetch load the image again instead of returning a pointer that
  // was let go.
  s_tex_map().clear();
}

// Size of the whole visible image, not of one cell; a caller using a grid divides it by the cell
// count. A missing image counts as 0.
float pnl_resource_x(const std::string& name)
{
  TEX_obj* t = fetch_resource(name);
  return t != nullptr ? static_cast<float>(t->dx_vis) : 0.0f;
}

float pnl_resource_y(const std::string& name)
{
  TEX_obj* t = fetch_resource(name);
  return t != nullptr ? static_cast<float>(t->dy_vis) : 0.0f;
}

// The border is a third of the rounded cell, and only pos_fill stretches the middle. With lo = 0,
// hi = 100 and cell = 32 the border is 11: pos_fill gives 0, 11, 89, 100 and pos_center gives 34,
// 45, 55, 66. A span shorter than two borders makes the middle negative under pos_fill, so the
// edges cross.
void pnl_nine_slice_edges(float lo, float hi, float cell, pos_t p, float* e)
{
  const float cw = round_away(cell);
  const float bw = round_away(cw / 3.0f);
  float start = lo, middle = cw - 2 * bw;
  switch (p) {
    case pos_fill: middle = (hi - lo) - 2 * bw; break;
    case pos_center: start = lo + round_away(((hi - lo) - cell) / 2.0f); break;
    case pos_max: start = lo + ((hi - lo) - cell); break;
    case pos_min: break;
  }
  e[0] = start;
  e[1] = start + bw;
  e[2] = start + bw + middle;
  e[3] = start + 2 * bw + middle;
}

void pnl_plot_resource(const std::string& name, float x1, float y1, float x2, float y2, int col, int row, int cols,
                       int rows, pos_t h, pos_t v)
{
  TEX_obj* t = fetch_resource(name);
  if (t == nullptr) return;
  float us, ue, vs, ve;
  cell_window(col, cols, tex_u(t), us, ue);
  cell_window(row, rows, tex_v(t), vs, ve);
  float xe[4], ye[4], ue4[4], ve4[4];
  pnl_nine_slice_edges(x1, x2, cols != 0 ? static_cast<float>(t->dx_vis) / cols : 0.0f, h, xe);
  pnl_nine_slice_edges(y1, y2, rows != 0 ? static_cast<float>(t->dy_vis) / rows : 0.0f, v, ye);
  for (int k = 0; k < 4; ++k) {
    // The clamp keeps rounding from carrying a coordinate past the cell into its neighbour;
    // std::clamp needs its limits in order, hence the min and max.
    ue4[k] = std::clamp(us + k * (ue - us) / 3.0f, std::min(us, ue), std::max(us, ue));
    ve4[k] = std::clamp(vs + k * (ve - vs) / 3.0f, std::min(vs, ve), std::max(vs, ve));
  }
  common_setup(t);
  // Three strips of three quads each share the edge coordinates, so neighbouring slices meet
  // without a gap.
  for (int r = 0; r < 3; ++r) {
    glBegin(GL_QUAD_STRIP);
    for (int k = 0; k < 4; ++k) {
      glTexCoord2f(ue4[k], ve4[r]);
      glVertex2f(xe[k], ye[r]);
      glTexCoord2f(ue4[k], ve4[r + 1]);
      glVertex2f(xe[k], ye[r + 1]);
    }
    glEnd();
  }
}

void pnl_plot_bkgnd(const std::string& name, bkgnd_mode_t mode, float x1, float y1, float x2, float y2)
{
  if (name.empty()) return;
  // The horizontal and vertical modes stretch along one axis and centre the image at its own size
  // on the other; the frame mode keeps its borders unstretched on both, while the flood mode
  // stretches everything.
  switch (mode) {
    case bkgnd_horizontal: pnl_plot_resource(name, x1, y1, x2, y2, 0, 0, 1, 1, pos_fill, pos_center); break;
    case bkgnd_vertical: pnl_plot_resource(name, x1, y1, x2, y2, 0, 0, 1, 1, pos_center, pos_fill); break;
    case bkgnd_frame: pnl_plot_resource(name, x1, y1, x2, y2, 0, 0, 1, 1, pos_fill, pos_fill); break;
    case bkgnd_flood: pnl_plot_flood(name, x1, y1, x2, y2); break;
  }
}

void pnl_plot_flood(const std::string& name, float x1, float y1, float x2, float y2)
{
  TEX_obj* t = fetch_resource(name);
  if (t == nullptr) return;
  const float u = tex_u(t), v = tex_v(t);
  common_setup(t);
  glBegin(GL_QUADS);
  glTexCoord2f(0, 0);
  glVertex2f(x1, y1);
  glTexCoord2f(0, v);
  glVertex2f(x1, y2);
  glTexCoord2f(u, v);
  glVertex2f(x2, y2);
  glTexCoord2f(u, 0);
  glVertex2f(x2, y1);
  glEnd();
}

// The last cap takes whatever the division leaves, so the three parts add up to image_len. For
// image_len = 32 and len = 100 the parts are 11, 10 and 11, and 7 tiles fit, covering 92 of the
// 100 pixels. When len is shorter than the caps there are no tiles, but the caps keep their full
// length.
pnl_tile_plan pnl_plan_tiles(int image_len, float len)
{
  pnl_tile_plan p{};
  p.tile = image_len / 3;
  p.first_cap = (image_len - p.tile) / 2;
  p.last_cap = image_len - p.tile - p.first_cap;
  p.tiles = p.tile > 0 ? std::max(0, static_cast<int>((len - p.first_cap - p.last_cap) / p.tile)) : 0;
  return p;
}

namespace {

// One screen rectangle onto the same size of texels, one texel per pixel.
void plot_one_quad(float x, float y, float w, float h, float s, float t, float tw, float th)
{
  glTexCoord2f(s / tw, t / th);
  glVertex2f(x, y);
  glTexCoord2f(s / tw, (t + h) / th);
  glVertex2f(x, y + h);
  glTexCoord2f((s + w) / tw, (t + h) / th);
  glVertex2f(x + w, y + h);
  glTexCoord2f((s + w) / tw, t / th);
  glVertex2f(x + w, y);
}

// Each middle tile repeats the same texels, and the last cap follows directly after the last tile,
// not at the far edge of the rectangle. Across the strip, as many texels are read as the rectangle
// has pixels, so a rectangle wider than the cell would show texels from beyond it.
void tile_strip(const std::string& name, float x1, float y1, float x2, float y2, int col, int row, int cols,
                int rows, bool vertical)
{
  TEX_obj* t = fetch_resource(name);
  if (t == nullptr || cols == 0 || rows == 0) return;
  const float tw = static_cast<float>(std::max(1, t->dx_tot)), th = static_cast<float>(std::max(1, t->dy_tot));
  const float s0 = static_cast<float>(t->dx_vis * col / cols), t0 = static_cast<float>(t->dy_vis * row / rows);
  const pnl_tile_plan p = pnl_plan_tiles(vertical ? t->dy_vis : t->dx_vis, vertical ? y2 - y1 : x2 - x1);
  common_setup(t);
  glBegin(GL_QUADS);
  if (!vertical) {
    const float h = y2 - y1;
    plot_one_quad(x1, y1, p.first_cap, h, s0, t0, tw, th);
    for (int i = 0; i < p.tiles; ++i)
      plot_one_quad(x1 + p.first_cap + i * p.tile, y1, p.tile, h, s0 + p.first_cap, t0, tw, th);
    plot_one_quad(x1 + p.first_cap + p.tiles * p.tile, y1, p.last_cap, h, s0 + p.first_cap + p.tile, t0, tw, th);
  } else {
    const float w = x2 - x1;
    plot_one_quad(x1, y1, w, p.first_cap, s0, t0, tw, th);
    for (int i = 0; i < p.tiles; ++i)
      plot_one_quad(x1, y1 + p.first_cap + i * p.tile, w, p.tile, s0, t0 + p.first_cap, tw, th);
    plot_one_quad(x1, y1 + p.first_cap + p.tiles * p.tile, w, p.last_cap, s0, t0 + p.first_cap + p.tile, tw, th);
  }
  glEnd();
}

}  // namespace

void pnl_horizontal_tile(const std::string& name, float x1, float y1, float x2, float y2, int col, int row, int cols,
                         int rows)
{
  tile_strip(name, x1, y1, x2, y2, col, row, cols, rows, false);
}

void pnl_vertical_tile(const std::string& name, float x1, float y1, float x2, float y2, int col, int row, int cols,
                       int rows)
{
  tile_strip(name, x1, y1, x2, y2, col, row, cols, rows, true);
}

// Loads the table on first use. The index is clamped, so 9 reads entry 7, and the pointer stays
// usable because the table is not resized after loading.
const float* pnl_palette_rgb(int index)
{
  if (rgb().empty()) load_palette();
  return &rgb()[std::clamp(index, 0, pnl_palette_size - 1) * 3];
}

// There is a single slot for text, so this has to be called before the text it should colour, and
// each call replaces the colour set before.
void pnl_set_color(int index)
{
  const float* c = pnl_palette_rgb(index);
  colr.col_assign(pnl_text_slot, c[0], c[1], c[2]);
}

// Stretches one band of the right-hand quarter of the palette image over the rectangle: index 2
// uses v from 0.25 to 0.375. The 8.0f has to agree with pnl_palette_size.
void pnl_color_rect(int index, float x1, float y1, float x2, float y2)
{
  TEX_obj* t = fetch_resource("palette.png");
  const float v0 = std::clamp(index / 8.0f, 0.0f, 1.0f), v1 = std::clamp((index + 1) / 8.0f, 0.0f, 1.0f);
  common_setup(t);
  glBegin(GL_QUADS);
  glTexCoord2f(0.75f, v0);
  glVertex2f(x1, y1);
  glTexCoord2f(0.75f, v1);
  glVertex2f(x1, y2);
  glTexCoord2f(1.0f, v1);
  glVertex2f(x2, y2);
  glTexCoord2f(1.0f, v0);
  glVertex2f(x2, y1);
  glEnd();
}
