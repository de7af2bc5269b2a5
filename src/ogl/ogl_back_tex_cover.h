#pragma once
// Where the picture behind the 2-D screens hides what was drawn before it.
#include <array>
#include <cstdint>

#include "ogl/ogl_back_tex.h"
#include "ogl/ogl_scissors.h"

// Which 16 x 16 texel blocks of the canvas are wholly opaque in the tiles
// as they were last uploaded (block row 0 at the bottom). Drawn over the
// world, such a block hides it completely, so the world need not be drawn
// there.
inline constexpr int back_block_px = 16;
inline constexpr int back_blocks_across = back_canvas_px / back_block_px;
struct back_tex_cover {
  std::array<std::uint8_t, back_blocks_across * back_blocks_across> opaque{};
  // From the decoded texels of tile (row r, column c): 512 x 512 RGBA
  // bytes, row 0 at the bottom.
  void mark_tile(int r, int c, const std::uint32_t* texels);
  void clear_tile(int r, int c);
};

// The window pixels in which something drawn before the picture can still
// show once the picture is drawn at rc, on a screen of screen_w x screen_h
// points at scale pixels per point: the bounding box of the screen the
// picture leaves uncovered and of its blocks that are not wholly opaque,
// grown for the texture filter. Width or height 0 when the picture hides
// the whole screen.
ogl_scissor_box OGL_back_tex_see_through_box(const back_tex_cover& cover, const back_tex_rect& rc, float screen_w,
                                             float screen_h, float scale);
