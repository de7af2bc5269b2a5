#pragma once
// A small anti-aliased painting surface for the panel art: x right, y down
// from the top-left corner, pixel centres at half-pixel positions, colours
// laid over what is there by their alpha. Angles are degrees clockwise from
// straight up, as a dial reads.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace panel_art {

struct colour {
  float r, g, b, a;
};
// 0xRRGGBB with an alpha of 0 to 1.
constexpr colour rgb(unsigned hex, float a = 1.0f)
{
  return {static_cast<float>((hex >> 16) & 0xff) / 255.0f, static_cast<float>((hex >> 8) & 0xff) / 255.0f,
          static_cast<float>(hex & 0xff) / 255.0f, a};
}

struct point {
  float x, y;
};

class font;

class canvas {
 public:
  canvas(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }

  void fill(colour c);  // every pixel, replacing
  void rect(float x0, float y0, float x1, float y1, colour c);
  void rounded_rect(float x0, float y0, float x1, float y1, float radius, colour c);
  void disc(point centre, float radius, colour c);
  void ring(point centre, float inner, float outer, colour c);
  // The part of a ring between two dial angles, a0 < a1.
  void arc(point centre, float inner, float outer, float a0, float a1, colour c);
  // A radial mark at a dial angle, from radius inner to outer.
  void tick(point centre, float angle, float inner, float outer, float width, colour c);
  void line(point a, point b, float width, colour c);
  void polygon(const std::vector<point>& corners, colour c);  // even-odd filled
  // Text centred on a point, cap height about size pixels.
  void text(const font& f, const std::string& s, point centre, float size, colour c);
  // Clears (makes fully transparent) the pixels inside a disc or a box.
  void clear_disc(point centre, float radius);
  void clear_rect(float x0, float y0, float x1, float y1);

  void paste(const canvas& picture, int x, int y);  // laid over, top-left corner at x, y
  colour at(int x, int y) const;

  // 8-bit RGBA, top row first.
  std::vector<std::uint8_t> rgba8() const;

  // Coverage of an arbitrary shape over the box, sampled 4 x 4 per pixel.
  template <class Inside>
  void cover(float x0, float y0, float x1, float y1, const Inside& inside, colour c);
  void blend(int x, int y, colour c, float coverage);

 private:
  int width_, height_;
  std::vector<colour> pixels_;
};

// A FreeType face used for every label.
class font {
 public:
  explicit font(const std::string& path);
  ~font();
  font(const font&) = delete;
  font& operator=(const font&) = delete;
  bool ok() const { return face_ != nullptr; }
  float measure(const std::string& s, float size) const;

 private:
  void* library_ = nullptr;
  void* face_ = nullptr;
  struct glyph {
    int left, top, width, rows;
    float advance;
    std::vector<std::uint8_t> bitmap;
  };
  glyph load(char ch, int pixel_size) const;
  friend class canvas;
};

bool write_rgba_png(const std::string& path, const canvas& picture);
// A single-channel picture, top row first.
bool write_gray_png(const std::string& path, int width, int height, const std::vector<std::uint8_t>& values);

template <class Inside>
void canvas::cover(float x0, float y0, float x1, float y1, const Inside& inside, colour c)
{
  const int ix0 = std::max(0, static_cast<int>(x0) - 1);
  const int iy0 = std::max(0, static_cast<int>(y0) - 1);
  const int ix1 = std::min(width_, static_cast<int>(x1) + 2);
  const int iy1 = std::min(height_, static_cast<int>(y1) + 2);
  for (int y = iy0; y < iy1; ++y)
    for (int x = ix0; x < ix1; ++x) {
      int hits = 0;
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx)
          if (inside(static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / 4.0f,
                     static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / 4.0f))
            ++hits;
      if (hits > 0) blend(x, y, c, static_cast<float>(hits) / 16.0f);
    }
}

}  // namespace panel_art
