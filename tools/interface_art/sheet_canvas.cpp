/*
 * Draws simple shapes into a picture, with v counted upwards and everything limited to the current
 * clip box. Most shapes are a yes-or-no test that cover runs for the middle of each texel in the
 * clip; put then flips v and stores the colour. Colours replace what was there, without blending
 * or smoothing, so later shapes win.
 */
#include "sheet_canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace interface_sheet {

namespace {

// Twice the signed area of the triangle o, a, b: positive when the corners run anticlockwise.
float cross(point o, point a, point b) { return (a.u - o.u) * (b.v - o.v) - (a.v - o.v) * (b.u - o.u); }

bool in_rounded(const texel_rect& r, float radius, float u, float v)
{
  // (cu, cv) is the nearest point of the box shrunk by radius; being within radius of it rounds
  // the corners. The radius may be at most half the shorter side, since clamp needs its bounds in
  // order.
  const float cu = std::clamp(u, r.u + radius, r.u + r.w - radius);
  const float cv = std::clamp(v, r.v + radius, r.v + r.h - radius);
  if (u < r.u || u > r.u + r.w || v < r.v || v > r.v + r.h) return false;
  return (u - cu) * (u - cu) + (v - cv) * (v - cv) <= radius * radius;
}

}  // namespace

// The canvas draws into the caller's picture, which has to outlive it.
sheet_canvas::sheet_canvas(rgba_picture& picture) : picture_(picture), clip_{0, 0, picture.width, picture.height} {}

void sheet_canvas::clip(const texel_rect& box) { clip_ = box; }

point sheet_canvas::centre() const { return {clip_.u + clip_.w / 2.0f, clip_.v + clip_.h / 2.0f}; }

void sheet_canvas::put(int u, int v, std::uint32_t rgba)
{
  if (u < clip_.u || v < clip_.v || u >= clip_.u + clip_.w || v >= clip_.v + clip_.h) return;
  picture_.set(u, picture_.height - 1 - v, rgba);  // the picture stores its top row first
}

bool sheet_canvas::painted(int u, int v) const
{
  // Texels outside the clip count as unpainted, so outline takes no notice of neighbouring cells.
  if (u < clip_.u || v < clip_.v || u >= clip_.u + clip_.w || v >= clip_.v + clip_.h) return false;
  // This reads the pixel array directly, without the range check that set makes.
  if (u < 0 || v < 0 || u >= picture_.width || v >= picture_.height) return false;
  const std::size_t at = (static_cast<std::size_t>(picture_.height - 1 - v) * picture_.width + u) * 4;
  return picture_.pixels[at + 3] != 0;
}

template <class Inside>
void sheet_canvas::cover(const Inside& inside, std::uint32_t rgba)
{
  // The cost follows the size of the clip, not of the shape, so a tight clip also saves time.
  for (int v = clip_.v; v < clip_.v + clip_.h; ++v)
    for (int u = clip_.u; u < clip_.u + clip_.w; ++u)
      if (inside(u + 0.5f, v + 0.5f)) put(u, v, rgba);
}

void sheet_canvas::fill(const texel_rect& r, std::uint32_t rgba)
{
  cover([&](float u, float v) { return u > r.u && u < r.u + r.w && v > r.v && v < r.v + r.h; }, rgba);
}

void sheet_canvas::rounded(const texel_rect& r, float radius, std::uint32_t rgba)
{
  cover([&](float u, float v) { return in_rounded(r, radius, u, v); }, rgba);
}

void sheet_canvas::bevel(const texel_rect& r, float radius, std::uint32_t fill, std::uint32_t lit,
                         std::uint32_t shade)
{
  rounded(r, radius, fill);
  for (int v = r.v; v < r.v + r.h; ++v)
    for (int u = r.u; u < r.u + r.w; ++u) {
      const float cu = u + 0.5f, cv = v + 0.5f;
      if (!in_rounded(r, radius, cu, cv)) continue;
      // A side is open when the point one texel that way lies outside the shape, which picks out
      // just the rim.
      const bool open_left = !in_rounded(r, radius, cu - 1, cv), open_up = !in_rounded(r, radius, cu, cv + 1);
      const bool open_right = !in_rounded(r, radius, cu + 1, cv), open_down = !in_rounded(r, radius, cu, cv - 1);
      // Shade is tested first, so it wins where a texel is open on both a shaded and a lit side.
      if (open_down || open_right) put(u, v, shade);
      else if (open_left || open_up) put(u, v, lit);
    }
}

void sheet_canvas::disc(point c, float r, std::uint32_t rgba)
{
  cover([&](float u, float v) { return (u - c.u) * (u - c.u) + (v - c.v) * (v - c.v) <= r * r; }, rgba);
}

void sheet_canvas::ring(point c, float r, float width, std::uint32_t rgba) { arc(c, r, width, 0, 360, rgba); }

void sheet_canvas::arc(point c, float r, float width, float a0, float a1, std::uint32_t rgba)
{
  cover(
      [&](float u, float v) {
        const float d = std::hypot(u - c.u, v - c.v);
        if (std::abs(d - r) > width / 2) return false;
        float a = std::atan2(v - c.v, u - c.u) * 180.0f / std::numbers::pi_v<float>;
        // atan2 gives -180 to 180. Adding 360 brings an angle into a sweep that starts at a0: with
        // 60 to 300, straight down is -90 and becomes 270, which is inside.
        if (a < a0) a += 360;
        return a >= a0 && a <= a1;
      },
      rgba);
}

void sheet_canvas::triangle(point a, point b, point c, std::uint32_t rgba)
{
  // Multiplying by turn lets the corners come in either order. They must not lie on one line, as
  // turn is then 0 and each test passes.
  const float turn = cross(a, b, c);
  cover(
      [&](float u, float v) {
        const point p{u, v};
        const float s1 = cross(a, b, p) * turn, s2 = cross(b, c, p) * turn, s3 = cross(c, a, p) * turn;
        return s1 >= 0 && s2 >= 0 && s3 >= 0;
      },
      rgba);
}

void sheet_canvas::line(point a, point b, float width, std::uint32_t rgba)
{
  const float du = b.u - a.u, dv = b.v - a.v, len2 = du * du + dv * dv;
  cover(
      [&](float u, float v) {
        // t is the nearest place on the segment, held between its ends, which rounds the caps.
        // When a and b coincide, t is 0 and a disc is drawn.
        const float t = len2 > 0 ? std::clamp(((u - a.u) * du + (v - a.v) * dv) / len2, 0.0f, 1.0f) : 0.0f;
        return std::hypot(u - (a.u + t * du), v - (a.v + t * dv)) <= width / 2;
      },
      rgba);
}

void sheet_canvas::arrow(point tip, point dir, float length, float head_long, float head_half, float shaft,
                         std::uint32_t rgba)
{
  // dir has to be of length 1, or the head and shaft are scaled with it.
  const point base{tip.u - dir.u * head_long, tip.v - dir.v * head_long};
  const point side{-dir.v * head_half, dir.u * head_half};
  triangle(tip, {base.u + side.u, base.v + side.v}, {base.u - side.u, base.v - side.v}, rgba);
  if (length > head_long) line({tip.u - dir.u * length, tip.v - dir.v * length}, base, shaft, rgba);
}

void sheet_canvas::outline(std::uint32_t rgba)
{
  // The rim is collected first and painted afterwards; painting during the scan would make new rim
  // texels count as painted and the outline would spread.
  std::vector<std::pair<int, int>> rim;
  for (int v = clip_.v; v < clip_.v + clip_.h; ++v)
    for (int u = clip_.u; u < clip_.u + clip_.w; ++u)
      if (!painted(u, v) && (painted(u - 1, v) || painted(u + 1, v) || painted(u, v - 1) || painted(u, v + 1)))
        rim.emplace_back(u, v);
  for (const auto& [u, v] : rim) put(u, v, rgba);
}

}  // namespace interface_sheet
