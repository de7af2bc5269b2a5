/*
 * Records which blocks of the canvas are wholly opaque and turns that into the one pixel box where
 * the world can still show. Uploads set or clear the flags a tile at a time, and the box function
 * reads the whole grid, gathering uncovered screen strips and see-through blocks into a point_box
 * before converting to pixels. Rounding and margins lean towards a larger box, because one that is
 * too small would leave the world missing behind see-through texels. There is no locking here, so
 * callers that share a cover must guard it.
 */
#include "ogl/ogl_back_tex_cover.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int blocks_per_tile = back_tile_px / back_block_px;
constexpr unsigned char opaque_alpha = 255;
// The linear filter of a scaled picture mixes a texel into the pixels up
// to about a texel away: a see-through texel thins the opaque ones around
// it that much.
constexpr float filter_margin_pt = 2.0f;

// Maps a block within a tile to the canvas-wide grid, 32 blocks per tile: tile (1, 2) with by 3
// and bx 4 is row 35, column 68, index 35 * 128 + 68 = 4548.
std::uint8_t& block(back_tex_cover& cover, int r, int c, int by, int bx)
{
  const int row = r * blocks_per_tile + by, col = c * blocks_per_tile + bx;
  return cover.opaque[static_cast<std::size_t>(row) * back_blocks_across + col];
}

// A single texel with alpha below 255 makes the whole block count as see-through.
bool block_is_opaque(const unsigned char* rgba, int by, int bx)
{
  for (int y = by * back_block_px; y < (by + 1) * back_block_px; ++y) {
    const unsigned char* row = rgba + (static_cast<std::size_t>(y) * back_tile_px + bx * back_block_px) * 4;
    for (int x = 0; x < back_block_px; ++x)
      if (row[4 * x + 3] != opaque_alpha) return false;
  }
  return true;
}

// A growing bounding box in points, clipped to the screen.
struct point_box {
  float sw, sh;
  float l = 0.0f, b = 0.0f, r = 0.0f, t = 0.0f;
  bool any = false;

  void add(float left, float bottom, float right, float top)
  {
    left = std::max(left, 0.0f);
    bottom = std::max(bottom, 0.0f);
    right = std::min(right, sw);
    top = std::min(top, sh);
    // An empty or fully clipped rectangle must not set any, or the box would start from a
    // meaningless corner.
    if (!(right > left && top > bottom)) return;
    if (!any) {
      l = left, b = bottom, r = right, t = top;
      any = true;
      return;
    }
    l = std::min(l, left);
    b = std::min(b, bottom);
    r = std::max(r, right);
    t = std::max(t, top);
  }
};

int pixel_at(float points, float scale, int limit) { return std::clamp(static_cast<int>(points * scale), 0, limit); }

}  // namespace

void back_tex_cover::mark_tile(int r, int c, const std::uint32_t* texels)
{
  // Reading bytes rather than words keeps alpha at byte 3 of each texel on any byte order.
  const auto* rgba = reinterpret_cast<const unsigned char*>(texels);
  for (int by = 0; by < blocks_per_tile; ++by)
    for (int bx = 0; bx < blocks_per_tile; ++bx) block(*this, r, c, by, bx) = block_is_opaque(rgba, by, bx) ? 1 : 0;
}

void back_tex_cover::clear_tile(int r, int c)
{
  for (int by = 0; by < blocks_per_tile; ++by)
    for (int bx = 0; bx < blocks_per_tile; ++bx) block(*this, r, c, by, bx) = 0;
}

ogl_scissor_box OGL_back_tex_see_through_box(const back_tex_cover& cover, const back_tex_rect& rc, float screen_w,
                                             float screen_h, float scale)
{
  point_box box{screen_w, screen_h};
  // The picture is drawn from its lower left, one texel per point, and
  // cut where the rectangle ends (as the tiles are drawn).
  const float dl = rc.left, db = rc.bottom;
  const float dr = std::min(rc.left + static_cast<float>(back_canvas_px), rc.right);
  const float dt = std::min(rc.bottom + static_cast<float>(back_canvas_px), rc.top);
  // With no drawn area the picture hides nothing, so the whole screen is the answer.
  if (!(dr > dl && dt > db)) {
    box.add(0.0f, 0.0f, screen_w, screen_h);
  } else {
    // The strips left, right, below and above the picture; add drops those that are empty.
    box.add(0.0f, 0.0f, dl, screen_h);
    box.add(dr, 0.0f, screen_w, screen_h);
    box.add(0.0f, 0.0f, screen_w, db);
    box.add(0.0f, dt, screen_w, screen_h);
    constexpr auto side = static_cast<float>(back_block_px);
    for (int row = 0; row < back_blocks_across; ++row) {
      const float b = db + side * static_cast<float>(row);
      // Rows off the screen or above the drawn part are skipped; off-screen columns are left to
      // the clipping in add.
      if (b >= std::min(dt, screen_h) || b + side <= 0.0f) continue;
      for (int col = 0; col < back_blocks_across; ++col) {
        if (cover.opaque[static_cast<std::size_t>(row) * back_blocks_across + col]) continue;
        const float l = dl + side * static_cast<float>(col);
        box.add(l, b, std::min(l + side, dr), std::min(b + side, dt));
      }
    }
  }
  if (!box.any) return {0, 0, 0, 0};
  const int wide = static_cast<int>(std::ceil(screen_w * scale)), high = static_cast<int>(std::ceil(screen_h * scale));
  // Low edges round down and high edges round up, so part-covered pixels are included. At scale
  // 1.5 a box from 101 to 201 becomes 99 * 1.5 = 148.5, so 148, and 203 * 1.5 = 304.5, so 305: a
  // width of 157.
  const int l = pixel_at(box.l - filter_margin_pt, scale, wide);
  const int b = pixel_at(box.b - filter_margin_pt, scale, high);
  const int r = std::clamp(static_cast<int>(std::ceil((box.r + filter_margin_pt) * scale)), 0, wide);
  const int t = std::clamp(static_cast<int>(std::ceil((box.t + filter_margin_pt) * scale)), 0, high);
  return {l, b, r - l, t - b};
}
