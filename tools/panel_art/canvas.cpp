/*
 * Paints shapes by coverage: the shape methods hand cover a bounding box and an inside test, cover
 * samples the pixels of that box, and blend lays the colour over the stored pixel by the fraction
 * hit. Text takes another route, with FreeType's grey bitmaps going straight to blend. Filling and
 * clearing overwrite pixels instead of blending. Colours are kept as floats with alpha not
 * multiplied in, and become bytes only in rgba8, whose result write_png_rows sends to libpng row
 * by row.
 */
#include "canvas.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <png.h>

#include <cmath>
#include <cstdio>
#include <memory>

namespace panel_art {

namespace {

constexpr float pi = 3.14159265358979f;

// Dial angle (degrees clockwise from up) of the point seen from the centre.
float dial_angle(point centre, float x, float y)
{
  // Passing the x offset first and the upward y offset second turns atan2 into a clockwise angle
  // from up: a point to the right gives 90, and one to the left gives -90, returned as 270.
  float a = std::atan2(x - centre.x, centre.y - y) * 180.0f / pi;
  return a < 0.0f ? a + 360.0f : a;
}

// The range may run past 360 but a1 must not be below a0. With a0 350 and a1 370, an angle of 5
// gives d = -345, then 15, which is within the span of 20.
bool angle_between(float a, float a0, float a1)
{
  // Brings a into [a0, a0 + 360) and compares.
  float d = std::fmod(a - a0, 360.0f);
  if (d < 0.0f) d += 360.0f;
  return d <= a1 - a0;
}

float distance_to_segment(point a, point b, float x, float y)
{
  const float dx = b.x - a.x, dy = b.y - a.y;
  const float len2 = dx * dx + dy * dy;
  // A segment of no length takes t = 0 and so measures to point a, avoiding a division by zero.
  // The clamp below makes distances beyond an end run to that end, which gives lines round caps.
  float t = len2 > 0.0f ? ((x - a.x) * dx + (y - a.y) * dy) / len2 : 0.0f;
  t = std::clamp(t, 0.0f, 1.0f);
  const float px = a.x + t * dx - x, py = a.y + t * dy - y;
  return std::sqrt(px * px + py * py);
}

}  // namespace

canvas::canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, colour{0, 0, 0, 0})
{
}

void canvas::blend(int x, int y, colour c, float coverage)
{
  // Clipping happens here, so callers may draw partly or wholly off the canvas.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  colour& d = pixels_[static_cast<std::size_t>(y) * width_ + x];
  const float a = c.a * coverage;
  const float out_a = a + d.a * (1.0f - a);
  // Both the new and the old colour are transparent here, and the divisions below would be by
  // zero.
  if (out_a <= 0.0f) return;
  // Dividing by the resulting alpha keeps the colour unmultiplied: opaque white at coverage 0.5
  // over a clear pixel stores white with alpha 0.5, not grey.
  d.r = (c.r * a + d.r * d.a * (1.0f - a)) / out_a;
  d.g = (c.g * a + d.g * d.a * (1.0f - a)) / out_a;
  d.b = (c.b * a + d.b * d.a * (1.0f - a)) / out_a;
  d.a = out_a;
}

void canvas::fill(colour c)
{
  for (colour& p : pixels_) p = c;
}

void canvas::rect(float x0, float y0, float x1, float y1, colour c)
{
  // The right and bottom edges are excluded, so two boxes sharing an edge never both claim a
  // sample on it.
  cover(x0, y0, x1, y1, [&](float x, float y) { return x >= x0 && x < x1 && y >= y0 && y < y1; }, c);
}

void canvas::rounded_rect(float x0, float y0, float x1, float y1, float radius, colour c)
{
  cover(x0, y0, x1, y1,
        [&](float x, float y) {
          if (x < x0 || x >= x1 || y < y0 || y >= y1) return false;
          // Pulls the sample to the nearest point of the box shrunk by radius. Only samples near a
          // corner end up away from it on both axes, so only corners are rounded. The radius must
          // not exceed half the shorter side, because clamp needs its limits in order.
          const float cx = std::clamp(x, x0 + radius, x1 - radius);
          const float cy = std::clamp(y, y0 + radius, y1 - radius);
          return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
        },
        c);
}

void canvas::disc(point o, float r, colour c)
{
  cover(o.x - r, o.y - r, o.x + r, o.y + r,
        [&](float x, float y) { return (x - o.x) * (x - o.x) + (y - o.y) * (y - o.y) <= r * r; }, c);
}

void canvas::ring(point o, float inner, float outer, colour c)
{
  cover(o.x - outer, o.y - outer, o.x + outer, o.y + outer,
        [&](float x, float y) {
          const float d2 = (x - o.x) * (x - o.x) + (y - o.y) * (y - o.y);
          return d2 <= outer * outer && d2 >= inner * inner;
        },
        c);
}

void canvas::arc(point o, float inner, float outer, float a0, float a1, colour c)
{
  cover(o.x - outer, o.y - outer, o.x + outer, o.y + outer,
        [&](float x, float y) {
          const float d2 = (x - o.x) * (x - o.x) + (y - o.y) * (y - o.y);
          return d2 <= outer * outer && d2 >= inner * inner && angle_between(dial_angle(o, x, y), a0, a1);
        },
        c);
}

void canvas::tick(point o, float angle, float inner, float outer, float width, colour c)
{
  // The cosine is negated because y runs down: angle 0 gives (0, -1), which is up, and 90 gives
  // (1, 0), which is right.
  const float s = std::sin(angle * pi / 180.0f), k = -std::cos(angle * pi / 180.0f);
  line({o.x + s * inner, o.y + k * inner}, {o.x + s * outer, o.y + k * outer}, width, c);
}

void canvas::line(point a, point b, float width, colour c)
{
  const float h = width / 2.0f;
  // The box is widened by half the width on each side, since the thickness and round caps reach
  // past the end points.
  cover(std::min(a.x, b.x) - h, std::min(a.y, b.y) - h, std::max(a.x, b.x) + h, std::max(a.y, b.y) + h,
        [&](float x, float y) { return distance_to_segment(a, b, x, y) <= h; }, c);
}

void canvas::polygon(const std::vector<point>& p, colour c)
{
  if (p.size() < 3) return;
  float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (const point& q : p) {
    x0 = std::min(x0, q.x);
    x1 = std::max(x1, q.x);
    y0 = std::min(y0, q.y);
    y1 = std::max(y1, q.y);
  }
  cover(x0, y0, x1, y1,
        [&](float x, float y) {
          bool in = false;
          // Counts the edges crossed by a ray running right from the sample; an odd count means
          // inside. The first test skips horizontal edges, so the division never has a zero
          // divisor.
          for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
            if ((p[i].y > y) != (p[j].y > y) && x < (p[j].x - p[i].x) * (y - p[i].y) / (p[j].y - p[i].y) + p[i].x)
              in = !in;
          return in;
        },
        c);
}

void canvas::clear_disc(point o, float r)
{
  // Writes the pixels directly, since blending a transparent colour would change nothing. A pixel
  // goes entirely or not at all, by its centre, so the cut edge is not smoothed.
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      const float dx = static_cast<float>(x) + 0.5f - o.x, dy = static_cast<float>(y) + 0.5f - o.y;
      if (dx * dx + dy * dy <= r * r) pixels_[static_cast<std::size_t>(y) * width_ + x] = {0, 0, 0, 0};
    }
}

void canvas::clear_rect(float x0, float y0, float x1, float y1)
{
  for (int y = std::max(0, static_cast<int>(y0)); y < std::min(height_, static_cast<int>(y1)); ++y)
    for (int x = std::max(0, static_cast<int>(x0)); x < std::min(width_, static_cast<int>(x1)); ++x)
      pixels_[static_cast<std::size_t>(y) * width_ + x] = {0, 0, 0, 0};
}

void canvas::paste(const canvas& picture, int x, int y)
{
  for (int py = 0; py < picture.height_; ++py)
    for (int px = 0; px < picture.width_; ++px) {
      const colour c = picture.pixels_[static_cast<std::size_t>(py) * picture.width_ + px];
      if (c.a > 0.0f) blend(x + px, y + py, c, 1.0f);
    }
}

colour canvas::at(int x, int y) const
{
  // Unlike blend, this does no range check, so x and y must lie on the canvas.
  return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

std::vector<std::uint8_t> canvas::rgba8() const
{
  std::vector<std::uint8_t> out;
  out.reserve(pixels_.size() * 4);
  // Clamps before scaling so that out-of-range values cannot wrap; 0.5 becomes 127.5 and rounds to
  // 128.
  const auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  for (const colour& c : pixels_) {
    out.push_back(byte(c.r));
    out.push_back(byte(c.g));
    out.push_back(byte(c.b));
    out.push_back(byte(c.a));
  }
  return out;
}

font::font(const std::string& path)
{
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) return;
  // Stored before the face is opened, so the destructor still frees the library when the font
  // cannot be read; face_ then stays null and ok() is false.
  library_ = library;
  FT_Face face = nullptr;
  if (FT_New_Face(library, path.c_str(), 0, &face) != 0) {
    std::fprintf(stderr, "cannot read the font %s\n", path.c_str());
    return;
  }
  face_ = face;
}

font::~font()
{
  // The face goes first, because closing the library also destroys the faces that belong to it.
  if (face_) FT_Done_Face(static_cast<FT_Face>(face_));
  if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

font::glyph font::load(char ch, int pixel_size) const
{
  // A character that fails to load returns this zeroed glyph, which draws nothing and does not
  // advance the text.
  glyph g{};
  FT_Face face = static_cast<FT_Face>(face_);
  FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixel_size));
  // The cast stops characters above 127 from becoming negative and then huge character codes.
  if (FT_Load_Char(face, static_cast<unsigned char>(ch), FT_LOAD_RENDER) != 0) return g;
  const FT_GlyphSlot slot = face->glyph;
  g.left = slot->bitmap_left;
  g.top = slot->bitmap_top;
  g.width = static_cast<int>(slot->bitmap.width);
  g.rows = static_cast<int>(slot->bitmap.rows);
  // FreeType gives advances in 64ths of a pixel.
  g.advance = static_cast<float>(slot->advance.x) / 64.0f;
  // Copied out because the next load reuses the face's glyph slot. Source rows are pitch bytes
  // apart, but the copy is packed to width, as canvas::text indexes it.
  for (int r = 0; r < g.rows; ++r)
    for (int col = 0; col < g.width; ++col)
      g.bitmap.push_back(slot->bitmap.buffer[r * slot->bitmap.pitch + col]);
  return g;
}

namespace {
// The em size that gives a cap height of about size pixels in this face.
int pixel_size_for(float cap_height)
{
  // A cap height of 8 gives 8 / 0.73 = 10.96, so 11 pixels; tiny sizes stop at 4.
  return std::max(4, static_cast<int>(std::lround(cap_height / 0.73f)));
}
}  // namespace

float font::measure(const std::string& s, float size) const
{
  float w = 0.0f;
  // Uses the same pixel size as canvas::text, so the sum matches the advances used when drawing.
  for (char ch : s) w += load(ch, pixel_size_for(size)).advance;
  return w;
}

void canvas::text(const font& f, const std::string& s, point centre, float size, colour c)
{
  if (!f.ok()) return;
  float x = std::round(centre.x - f.measure(s, size) / 2.0f);
  // Placing the baseline half a cap height below the centre centres capitals vertically.
  const float baseline = std::round(centre.y + size / 2.0f);
  for (char ch : s) {
    const font::glyph g = f.load(ch, pixel_size_for(size));
    for (int r = 0; r < g.rows; ++r)
      for (int col = 0; col < g.width; ++col) {
        const std::uint8_t v = g.bitmap[static_cast<std::size_t>(r) * g.width + col];
        if (v > 0)
          blend(static_cast<int>(x) + g.left + col, static_cast<int>(baseline) - g.top + r, c,
                static_cast<float>(v) / 255.0f);
      }
    x += g.advance;
  }
}

namespace {

bool write_png_rows(const std::string& path, int width, int height, int colour_type, int channels,
                    const std::vector<std::uint8_t>& bytes)
{
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!file) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // libpng reports errors by jumping back to this setjmp, which then returns nonzero and enters
  // the cleanup. When png is null, info is null too, so the jump buffer is not touched.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fprintf(stderr, "PNG error writing %s\n", path.c_str());
    return false;
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, colour_type,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  // The buffer must hold height rows of width * channels bytes with no padding between them.
  for (int y = 0; y < height; ++y)
    png_write_row(png, &bytes[static_cast<std::size_t>(y) * static_cast<std::size_t>(width * channels)]);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool write_rgba_png(const std::string& path, const canvas& picture)
{
  return write_png_rows(path, picture.width(), picture.height(), PNG_COLOR_TYPE_RGBA, 4, picture.rgba8());
}

bool write_gray_png(const std::string& path, int width, int height, const std::vector<std::uint8_t>& values)
{
  return write_png_rows(path, width, height, PNG_COLOR_TYPE_GRAY, 1, values);
}

}  // namespace panel_art
