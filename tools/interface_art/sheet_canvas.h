#pragma once
// Drawing on the interface sheet in texel coordinates (u right, v up from
// the bottom row; see sheet_geometry.h). Every picture is drawn with the
// canvas clipped to its own rectangle, so no picture can spill into a
// neighbour's texels. Shapes cover the texels whose centres lie inside them.
#include <cstdint>

#include "png_write.h"
#include "sheet_geometry.h"

namespace interface_sheet {

struct point {
  float u, v;
};

class sheet_canvas {
 public:
  explicit sheet_canvas(rgba_picture& picture);

  void clip(const texel_rect& box);  // later drawing stays inside box
  const texel_rect& box() const { return clip_; }
  point centre() const;

  void put(int u, int v, std::uint32_t rgba);
  bool painted(int u, int v) const;  // inside the clip box and not clear

  void fill(const texel_rect& r, std::uint32_t rgba);
  void rounded(const texel_rect& r, float radius, std::uint32_t rgba);
  // A rounded box with a one-texel rim: lit colour along its top and left
  // edges, shade along the bottom and right (swap them for a sunken look).
  void bevel(const texel_rect& r, float radius, std::uint32_t fill, std::uint32_t lit, std::uint32_t shade);
  void disc(point c, float r, std::uint32_t rgba);
  void ring(point c, float r, float width, std::uint32_t rgba);
  // Degrees anticlockwise from +u, from a0 to a1 (a0 < a1).
  void arc(point c, float r, float width, float a0, float a1, std::uint32_t rgba);
  void triangle(point a, point b, point c, std::uint32_t rgba);
  void line(point a, point b, float width, std::uint32_t rgba);
  // An arrow whose head ends at tip, pointing along the unit vector dir,
  // length long in all with a head head_long long and 2 * head_half wide.
  void arrow(point tip, point dir, float length, float head_long, float head_half, float shaft,
             std::uint32_t rgba);
  // Rings everything painted inside the clip box with one texel of rgba, so
  // light art stays readable over any background.
  void outline(std::uint32_t rgba);

 private:
  template <class Inside>
  void cover(const Inside& inside, std::uint32_t rgba);

  rgba_picture& picture_;
  texel_rect clip_;
};

}  // namespace interface_sheet
