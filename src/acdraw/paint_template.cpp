/*
 * Draws a picture of where an aircraft's parts lie on its paint sheet and writes it as a PNG.
 * make_paint_template readies a sheet in the shared work buffer, either from an existing paint or
 * filled with red, then paints the top and bottom rectangle of each part that uses it. Wings and
 * bodies have their own painters, which blacken the pixels outside the skin. There is one work
 * buffer, so a template must be written out before the next is begun.
 */
#include "acdraw/paint_template.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "shell/shell_globals.h"
#include "tex/image_load.h"
#include "tex/png_write.h"
#include "veh/veh.h"

namespace {

constexpr int first_wing = 8, last_wing = 55, first_body = 56, last_part = 94;
constexpr unsigned char black = 0, white = 255, grid = 200, surface = 200, hinge = 50;

struct image {
  int w = 0, h = 0;
  unsigned char* px = nullptr;  // the shared work buffer, RGB
  // Does no range check: the callers keep x and y inside the sheet by clamping their rectangles
  // first.
  void set(int x, int y, unsigned char v) const
  {
    unsigned char* p = px + (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 3;
    p[0] = p[1] = p[2] = v;
  }
};

// Reads an image into the work buffer when it fits there.
bool load_into_scratch(const std::string& path, image& img)
{
  unsigned char* pixels = nullptr;
  TEX_image_desc desc;
  if (!TEX_load_any(path, pixels, GL_RGB, 0, png_alpha_keep, 0, desc) || !pixels) return false;
  const std::size_t bytes = static_cast<std::size_t>(desc.width) * static_cast<std::size_t>(desc.height) * 3;
  const bool fits = desc.width > 0 && desc.height > 0 && bytes <= scratch_array_size;
  // img is changed only when the load succeeds, so a failed second load leaves the first picture
  // and its size in place.
  if (fits) {
    std::memcpy(scratch_array, pixels, bytes);
    img.w = desc.width;
    img.h = desc.height;
    img.px = scratch_array;
  }
  std::free(pixels);
  return fits;
}

// Red is what remains visible where no part's rectangle covers the sheet.
void fill_red(const image& img)
{
  for (int i = 0; i < img.w * img.h; ++i) {
    img.px[3 * i] = 255;
    img.px[3 * i + 1] = 0;
    img.px[3 * i + 2] = 0;
  }
}

int clampi(int v, int lo, int hi) { return std::max(lo, std::min(v, hi)); }

bool carries_surface(const veh_wing_class& w, int e)
{
  return w.ailn1[e] || w.ailn2[e] || w.elev1[e] || w.elev2[e] || w.rudd1[e] || w.rudd2[e] || w.spoi1[e] || w.spoi2[e] ||
         w.yawbr[e] || w.flap1[e] || w.flap2[e];
}

// The hinged surfaces whose spanwise ends get a line.
int surface_bits(const veh_wing_class& w, int e)
{
  return (w.ailn1[e] ? 1 : 0) | (w.ailn2[e] ? 2 : 0) | (w.elev1[e] ? 4 : 0) | (w.elev2[e] ? 8 : 0) |
         (w.rudd1[e] ? 16 : 0) | (w.rudd2[e] ? 32 : 0) | (w.flap1[e] ? 64 : 0) | (w.flap2[e] ? 128 : 0);
}

// The column where the skin line of ring point k between stations a and b
// crosses row y.
int edge_column(const veh_part_class& p, int a, int b, int k, int y, const image& img)
{
  const float sA = p.st[a][k][0], sB = p.st[b][k][0];
  const int tA = static_cast<int>(p.st[a][k][1] * static_cast<float>(img.h));
  const int tB = static_cast<int>(p.st[b][k][1] * static_cast<float>(img.h));
  // Both ends fall on one row, so there is no slope to divide by; the midpoint is used.
  if (tA == tB) return static_cast<int>((sA + sB) / 2.0f * static_cast<float>(img.w));
  // Straight interpolation in s, scaled to pixels: s from 0.2 at row 100 to 0.4 at row 200 gives
  // 0.3 at row 150, which is column 300 on a sheet 1000 wide.
  return static_cast<int>((sA + (sB - sA) / static_cast<float>(tB - tA) * static_cast<float>(y - tA)) * static_cast<float>(img.w));
}

struct rect {
  int x0, x1, y0, y1;
};

void wing_side(const veh_class& v, int part, bool top, const rect& r, const image& img, bool outline)
{
  const veh_part_class& p = v.part[static_cast<std::size_t>(part)];
  const veh_wing_class& w = v.wing[static_cast<std::size_t>(part)];
  const int n = std::clamp(w.els, 0, wing_els);
  // Ring points run from the leading edge over the top to the trailing edge and back underneath,
  // so each side has its own index for the edge, the hinge and the trail.
  const int lead = top ? 0 : 13, hinge_pt = top ? 5 : 8, trail = top ? 6 : 7;
  // Maps a row to a wing element: with 10 elements over rows 100 to 300, row 150 gives 2.5, so
  // element 2. The clamp lets the rows just outside the rectangle be asked for as neighbours.
  auto element = [&](int y) {
    if (n == 0) return 0;
    if (r.y1 == r.y0) return clampi(static_cast<int>(n * 0.5f), 0, n - 1);
    return clampi(static_cast<int>(static_cast<float>(n) / static_cast<float>(r.y1 - r.y0) * static_cast<float>(y - r.y0)), 0, n - 1);
  };
  for (int y = r.y0; y < r.y1; ++y) {
    if (n == 0) {
      for (int x = r.x0; x < r.x1; ++x) img.set(x, y, black);
      continue;
    }
    const int e = element(y), ep = element(y - 1), en = element(y + 1);
    // Element e is skinned between stations 2e and 2e + 1; one whose second station lies past the
    // array is skipped.
    if (2 * e + 1 >= part_sections) continue;
    const int le = edge_column(p, 2 * e, 2 * e + 1, lead, y, img);
    const int hl = edge_column(p, 2 * e, 2 * e + 1, hinge_pt, y, img);
    const int te = edge_column(p, 2 * e, 2 * e + 1, trail, y, img);
    const int lo = std::min(le, te), hi = std::max(le, te);
    const bool moving = carries_surface(w, e);
    // Keeps the surfaces that this row's element has and a neighbouring row's element lacks. With
    // bits 65 here, 65 above and 1 below, 65 & ~1 leaves 64, so that surface ends here. Inside an
    // element both neighbours are the same element and nothing is left.
    const int ends = surface_bits(w, e) & ~(surface_bits(w, ep) & surface_bits(w, en));
    const bool span_end = (ep != e || en != e) && ends != 0;
    const int h0 = std::min(hl, te), h1 = std::max(hl, te);
    for (int x = r.x0; x < r.x1; ++x) {
      // One extra column on either side of the skin escapes the black, which allows for rounding
      // at the edges.
      if (x < lo - 1 || x > hi + 1) {
        img.set(x, y, black);
        continue;
      }
      if (outline) img.set(x, y, white);
      if (outline && moving && x >= h0 + 1 && x <= h1 + 1) img.set(x, y, surface);
      // Later tests overwrite earlier ones, so hinge and end lines sit on top of the white and
      // grey. They are not tied to outline, so a touch-up draws them as well.
      if (moving && x == hl) img.set(x, y, hinge);
      if (span_end && x >= h0 && x <= h1 + 1) img.set(x, y, hinge);
    }
  }
}

void body_side(const veh_part_class& p, bool top, const rect& r, const image& img, bool outline)
{
  const int R = std::min(p.r_dim, part_points), S = std::min(p.s_dim, part_sections);
  // The ring is split into halves, the first for the top and the second for the bottom: 18 points
  // give 0 to 8 and 9 to 17.
  const int k0 = top ? 0 : R / 2, k1 = top ? R / 2 - 1 : R - 1;
  auto col = [&](int j, int k) { return static_cast<int>(p.st[j][k][0] * static_cast<float>(img.w)); };
  auto row = [&](int j, int k) { return static_cast<int>(p.st[j][k][1] * static_cast<float>(img.h)); };
  for (int y = r.y0; y < r.y1; ++y)
    for (int x = r.x0; x < r.x1; ++x) {
      bool covered = false, on_line = false;
      for (int j = 1; j < S && !covered; ++j) {
        const int xa = col(j - 1, k0), xb = col(j, k0);
        // Looks for the pair of neighbouring stations whose columns enclose x, judged by the first
        // ring point of this half.
        if (x < std::min(xa, xb) || x > std::max(xa, xb)) continue;
        for (int k = k0 + 1; k <= k1; ++k) {
          auto ring_row = [&](int kk) {
            const int ca = col(j - 1, kk), cb = col(j, kk), ra = row(j - 1, kk), rb = row(j, kk);
            if (ca == cb) return (ra + rb) / 2;
            // Multiplies before dividing, since these are whole numbers: rows 10 and 20 at columns
            // 100 and 150 give 10 + 10 * 25 / 50 = 15 at column 125. Dividing first would give 0
            // for the fraction.
            return ra + (rb - ra) * (x - ca) / (cb - ca);
          };
          const int ya = ring_row(k - 1), yb = ring_row(k);
          if (y >= std::min(ya, yb) && y <= std::max(ya, yb)) {
            covered = true;
            // A pixel on a station or ring line is drawn as grid. In a touch-up this goes unused
            // and covered pixels keep the existing paint.
            on_line = y == ya || y == yb || x == xa || x == xb;
            break;
          }
        }
      }
      if (!covered)
        img.set(x, y, black);
      else if (outline)
        img.set(x, y, on_line ? grid : white);
    }
}

bool part_present(const veh_class& v, int i) { return v.part[static_cast<std::size_t>(i)].part_specs_eq != 0; }

}  // namespace

std::string make_paint_template(const veh_class& v, const std::string& base, int paint, bool outline)
{
  const std::string bmp = base + (paint == 0 ? "_paint.bmp" : "_paint2.bmp");
  const std::string target = base + (paint == 0 ? "_paint.png" : "_paint2.png");
  image img;
  bool loaded = load_into_scratch(bmp, img);
  // The PNG is loaded second so that it wins over a BMP. The call stands before the || so that it
  // runs even when the BMP was found.
  loaded = load_into_scratch(target, img) || loaded;
  std::string out = target;
  if (!loaded) {
    img.w = 1024;
    img.h = paint == 0 ? 1024 : 256;
    img.px = scratch_array;
    fill_red(img);
  } else {
    // An existing paint is the user's work: the template goes beside it.
    out = target.substr(0, target.size() - 4) + "_new.png";
    // An outline wipes the old picture but keeps its size, so the template matches the paint it
    // stands beside.
    if (outline) fill_red(img);
  }
  for (int i = first_wing; i <= last_part; ++i) {
    const veh_part_class& p = v.part[static_cast<std::size_t>(i)];
    if (!part_present(v, i) || p.part_tex != paint) continue;
    for (const bool top : {true, false}) {
      const float s1 = top ? p.top_s1 : p.bot_s1, s2 = top ? p.top_s2 : p.bot_s2;
      const float t1 = top ? p.top_t1 : p.bot_t1, t2 = top ? p.top_t2 : p.bot_t2;
      // The far edges are clamped to the last column and row and then treated as exclusive by the
      // painters, so s2 = 1 on a 1024 sheet gives 1023 and drawing stops at 1022.
      const rect r{clampi(static_cast<int>(s1 * static_cast<float>(img.w)), 0, img.w - 1),
                   clampi(static_cast<int>(s2 * static_cast<float>(img.w)), 0, img.w - 1),
                   clampi(static_cast<int>(t1 * static_cast<float>(img.h)), 0, img.h - 1),
                   clampi(static_cast<int>(t2 * static_cast<float>(img.h)), 0, img.h - 1)};
      if (i <= last_wing)
        wing_side(v, i, top, r, img, outline);
      else if (p.s_dim < 2)
        for (int y = r.y0; y < r.y1; ++y)
          for (int x = r.x0; x < r.x1; ++x) img.set(x, y, black);
      else if (i >= first_body)
        body_side(p, top, r, img, outline);
    }
  }
  return write_png_to_disk(out, img.w, img.h, 3) ? out : std::string();
}
