// Where the panel picture hides the world: the blocks of the uploaded tiles
// that are wholly opaque, the window box left to see through, and the
// default aircraft's panel drawn over a world clipped to that box.
#include "support/gl_2d_fixture.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "ogl/ogl_back_tex.h"
#include "ogl/ogl_back_tex_cover.h"
#include "panel/panel_build.h"
#include "shell/shell_globals.h"
#include "support/test_images.h"
#include "veh/veh.h"
#include "views/zoom.h"

namespace {

// These tests check that the world can be drawn clipped to the box the panel picture leaves open,
// without changing a pixel of the result. The first two work on hand-made covers, grids with one
// flag per block of the canvas, and compare the computed box or the marked block with known
// numbers. The others build a real panel, ask for its box, and read back frames drawn with the
// world clipped to it. The helpers here build the covers: one wholly opaque, and one opened from a
// given row upwards.
back_tex_cover all_opaque()
{
  back_tex_cover c;
  c.opaque.fill(1);
  return c;
}

// Marks the blocks of canvas rows from_row (texels, from the bottom) up as
// see-through.
back_tex_cover clear_above(int from_row)
{
  back_tex_cover c = all_opaque();
  // The division rounds down, so a from_row inside a block opens that whole block. Rows count from
  // the bottom, and the flags are stored row after row.
  for (int row = from_row / back_block_px; row < back_blocks_across; ++row)
    for (int col = 0; col < back_blocks_across; ++col)
      c.opaque[static_cast<std::size_t>(row) * back_blocks_across + col] = 0;
  return c;
}

back_tex_rect canvas_at(float left, float bottom)
{
  // The order is left, right, bottom, top, fill_first; the rectangle has the canvas's full size,
  // so one texel covers one point.
  return {left, left + back_canvas_px, bottom, bottom + back_canvas_px, false};
}

TEST(BackTexCover, SeeThroughBoxOfTheScreen)
{
  struct box_case {
    const char* what;
    back_tex_cover cover;
    back_tex_rect rc;
    // w and h are in points and scale is pixels per point, while the expected box is in pixels.
    float w, h, scale;
    // The margin is two points. Row 336 opens the box at 334, which leaves 768 - 334 = 434 rows.
    // At scale 2 the edge is 336 * 2 - 4 = 668, leaving 100. A picture moved right by 100 leaves
    // 100 + 2 = 102 columns, and one that ends at 700 leaves 70 rows from 698.
    ogl_scissor_box want;
  } cases[] = {
      {"an opaque picture over the screen hides it all", all_opaque(), canvas_at(0, 0), 1024, 768, 1, {0, 0, 0, 0}},
      {"the see-through rows above a glare shield, grown by the filter margin", clear_above(336), canvas_at(0, 0),
       1024, 768, 1, {0, 334, 1024, 434}},
      {"the same scrolled down 100 points", clear_above(336), canvas_at(0, -100), 1024, 768, 1, {0, 234, 1024, 534}},
      {"at two pixels per point", clear_above(336), canvas_at(0, 0), 512, 384, 2, {0, 668, 1024, 100}},
      {"a picture moved right leaves the screen on its left uncovered", all_opaque(), canvas_at(100, 0), 1024, 768,
       1, {0, 0, 102, 768}},
      {"a picture cut short at its rectangle's top leaves the screen above it",
       all_opaque(),
       {0, 2048, 0, 700, false},
       1024,
       768,
       1,
       {0, 698, 1024, 70}},
      {"a picture wholly off the screen covers none of it", all_opaque(), canvas_at(3000, 0), 1024, 768, 1,
       {0, 0, 1024, 768}},
  };
  for (const box_case& c : cases) {
    const ogl_scissor_box b = OGL_back_tex_see_through_box(c.cover, c.rc, c.w, c.h, c.scale);
    // A wanted width of 0 stands for an empty box. Either side may then be 0, and the corner is
    // not compared because it has no meaning.
    if (c.want.width == 0) {
      EXPECT_TRUE(b.width == 0 || b.height == 0) << c.what;
      continue;
    }
    EXPECT_EQ(b.left, c.want.left) << c.what;
    EXPECT_EQ(b.bottom, c.want.bottom) << c.what;
    EXPECT_EQ(b.width, c.want.width) << c.what;
    EXPECT_EQ(b.height, c.want.height) << c.what;
  }
}

TEST(BackTexCover, OneThinTexelMakesItsBlockSeeThrough)
{
  std::vector<std::uint32_t> tile(static_cast<std::size_t>(back_tile_px) * back_tile_px, 0xFF808080u);
  // Alpha is the top byte, so 0xFE is one step short of opaque. The tile is otherwise fully
  // opaque, which makes this texel the only reason for a block to open.
  tile[static_cast<std::size_t>(40) * back_tile_px + 300] = 0xFE808080u;  // alpha 254 at x 300, y 40
  back_tex_cover c = all_opaque();
  // The first argument is the tile's row and the second its column. They differ, as do the texel's
  // x and y, so that swapped axes would mark a different block.
  c.mark_tile(1, 2, tile.data());
  int see_through = 0;
  for (std::uint8_t o : c.opaque) see_through += o ? 0 : 1;
  // Counting over the whole canvas shows that no neighbouring block or tile was touched.
  EXPECT_EQ(see_through, 1);
  const int row = (back_tile_px + 40) / back_block_px, col = (2 * back_tile_px + 300) / back_block_px;
  EXPECT_EQ(c.opaque[static_cast<std::size_t>(row) * back_blocks_across + col], 0);
}

// The default aircraft's panel built as a load builds it, its lit picture
// on the tiles, in a window of the panel's size.
class DefaultPanelOverWorld : public gl_2d_test {
 protected:
  void SetUp() override
  {
    open(1024, 768);
    if (!gl) return;
    app_path = std::string(ZV_INSTALL_DIR) + "/";
    zoom = zoom_class{};
    veh.assign(1, veh_class{});
    veh[0].acf_path_rel = "Aircraft/Heavy Metal/B747-400 Ostrel/747-400 Ostrel.acf";
    // init_panel has to run before OGL_make_back_tex, which builds the tiles from the pictures it
    // loads.
    veh[0].init_panel();
    wins.cur_win = 0;
    // The picture is drawn tinted by a palette colour, 0 or 61 depending on how it was built;
    // white in both leaves its own colours unchanged.
    colr.col_assign(0, 1, 1, 1);
    colr.col_assign(61, 1, 1, 1);
    OGL_make_back_tex(back_tex_lighting{});
  }
  void TearDown() override
  {
    panel_free_views();
    veh.clear();
    glDisable(GL_SCISSOR_TEST);
    gl_2d_test::TearDown();
  }

  // A world stand-in that differs at every pixel: colour bands across and
  // up the whole window.
  static void draw_world()
  {
    OGL_setstate(1, 0, 1, 0, 1, 1);
    glBegin(GL_QUADS);
    glColor3f(1, 0, 0);
    glVertex2f(0, 0);
    glColor3f(0, 1, 0);
    glVertex2f(1024, 0);
    glColor3f(0, 0, 1);
    glVertex2f(1024, 768);
    glColor3f(1, 1, 0);
    glVertex2f(0, 768);
    glEnd();
  }

  std::vector<unsigned char> frame(bool clipped, const ogl_scissor_box& b)
  {
    // Magenta cannot come from draw_world: blending its red, green, blue and yellow corners never
    // gives full red and full blue together. Whatever is still magenta was not drawn. The clear
    // comes before the scissor test is enabled, because glClear obeys it too.
    glClearColor(1, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (clipped) {
      glScissor(b.left, b.bottom, b.width, b.height);
      glEnable(GL_SCISSOR_TEST);
    }
    draw_world();
    // The panel must be drawn unclipped, since it covers the very part that the box leaves out.
    glDisable(GL_SCISSOR_TEST);
    OGL_plot_back_tex(0);
    return gl->read_pixels(0, 0, 1024, 768);
  }
};

TEST_F(DefaultPanelOverWorld, ClippedWorldLeavesThePictureUnchanged)
{
  ASSERT_NE(cockpit_array[0], nullptr) << "the default panel picture did not load";
  const ogl_scissor_box b = OGL_back_tex_see_through(OGL_pix_layout_for(1.0f, 1024, 1024, 768, 0));
  // Only the windscreen above the glare shield shows the world.
  EXPECT_EQ(b.left, 0);
  // The box spans the full width and reaches the top edge, so only its lower edge depends on the
  // artwork; the height is therefore held to a range, not to one value.
  EXPECT_EQ(b.width, 1024);
  EXPECT_EQ(b.bottom + b.height, 768);
  EXPECT_GT(b.height, 300);
  EXPECT_LT(b.height, 500);

  // Both frames are drawn the same way except for the scissor box, so a differing byte means the
  // box cut away world that the panel lets through.
  const std::vector<unsigned char> full = frame(false, b);
  const std::vector<unsigned char> clipped = frame(true, b);
  if (const char* shots = std::getenv("ZV_PANEL_SHOT_DIR"))
    write_gl_pixels_png(std::string(shots) + "/default_panel_over_clipped_world.png", clipped, 1024, 768);
  int differing = 0;
  for (std::size_t i = 0; i < full.size(); ++i) differing += full[i] != clipped[i] ? 1 : 0;
  EXPECT_EQ(differing, 0);
  // The sky through the windscreen is the world's, the panel its own grey.
  const auto top = gl->pixel(512, 760);
  // Two equal frames would also result if the world were missing from both. This pixel, near the
  // top and inside the box, rules that out.
  EXPECT_FALSE(top[0] == 255 && top[1] == 0 && top[2] == 255) << "the world shows through the windscreen";
}

TEST_F(DefaultPanelOverWorld, TheHiddenPartOfTheWorldIsNotDrawn)
{
  const ogl_scissor_box b = OGL_back_tex_see_through(OGL_pix_layout_for(1.0f, 1024, 1024, 768, 0));
  glClearColor(1, 0, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glScissor(b.left, b.bottom, b.width, b.height);
  glEnable(GL_SCISSOR_TEST);
  draw_world();
  glDisable(GL_SCISSOR_TEST);
  const std::vector<unsigned char> px = gl->read_pixels(0, 0, 1024, 768);
  int drawn_outside = 0, drawn_inside = 0;
  for (int y = 0; y < 768; ++y)
    for (int x = 0; x < 1024; x += 7) {
      const unsigned char* p = &px[(static_cast<std::size_t>(y) * 1024 + x) * 4];
      const bool untouched = p[0] == 255 && p[1] == 0 && p[2] == 255;
      // Only y decides, because the box is as wide as the window.
      const bool inside = y >= b.bottom && y < b.bottom + b.height;
      (inside ? drawn_inside : drawn_outside) += untouched ? 0 : 1;
    }
  EXPECT_EQ(drawn_outside, 0);
  // Without this check a box that clips away everything would pass too.
  EXPECT_GT(drawn_inside, 0);
}

}  // namespace
