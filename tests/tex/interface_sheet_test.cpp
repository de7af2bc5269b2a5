// The interface sheet as the programs load it: built by the art tool into
// the assembled install folder and decoded bottom row first.
#include <GL/gl.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../tools/interface_art/cursor_layout.h"
#include "../../tools/interface_art/map_layout.h"
#include "../../tools/interface_art/swatch_layout.h"
#include "../../tools/interface_art/widget_layout.h"
#include "shell/mouse_help_layout.h"
#include "tex/image_load.h"

namespace {

using namespace interface_sheet;

struct owned_rect {
  std::string name;
  texel_rect box;
};

// Joins the widget, cursor, map and swatch tables into one list, so that the overlap and stray-art
// tests compare rectangles across tables. The names serve the failure messages.
std::vector<owned_rect> all_owned()
{
  std::vector<owned_rect> out;
  for (const auto& i : widget_items) out.push_back({i.name, i.box});
  for (const auto& i : cursor_items) out.push_back({i.name, i.box});
  for (const auto& i : map_items) out.push_back({i.name, i.box});
  for (const auto& s : swatches) out.push_back({"swatch " + std::to_string(s.index), swatch_box(s)});
  return out;
}

class interface_sheet_file : public ::testing::Test {
 protected:
  void SetUp() override
  {
    const std::string path = std::string(ZV_INSTALL_DIR) + "/Resources/bitmaps/interface.png";
    // A fatal failure in SetUp keeps the test body from running, so the tests can use pixels
    // without checking for null.
    ASSERT_NE(TEX_load_any(path, pixels, GL_RGBA, 0, png_alpha_keep, 0, desc), 0)
        << path << " (build the interface_art target first)";
  }
  ~interface_sheet_file() override { std::free(pixels); }

  // Row 0 is the bottom of the picture, because the loader delivers it that way up. The step is 4
  // bytes a texel with no row padding, and u and v are not range-checked.
  const unsigned char* texel(int u, int v) const { return pixels + (static_cast<std::size_t>(v) * desc.width + u) * 4; }
  // One texel with alpha above zero is enough. The right and top edges are exclusive, as in the
  // layout rectangles.
  bool painted_inside(const texel_rect& r) const
  {
    for (int v = r.v; v < r.v + r.h; ++v)
      for (int u = r.u; u < r.u + r.w; ++u)
        if (texel(u, v)[3] != 0) return true;
    return false;
  }

  unsigned char* pixels = nullptr;
  TEX_image_desc desc;
};

TEST_F(interface_sheet_file, is_512_square_rgba)
{
  EXPECT_EQ(desc.width, 512);
  EXPECT_EQ(desc.height, 512);
  EXPECT_EQ(desc.format, static_cast<std::uint32_t>(GL_RGBA));
}

TEST_F(interface_sheet_file, swatches_hold_their_colours_at_the_offsets_start_up_reads)
{
  for (const colour_swatch& s : swatches) {
    const unsigned char* p = pixels + s.byte_offset;
    // Joining the bytes with red on top makes the comparison independent of the machine's byte
    // order.
    const std::uint32_t got =
        (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
    EXPECT_EQ(got, s.rgba) << "colour slot " << s.index;
  }
  // Slot 43 is the pixel at column 319, row 155 of the loaded image.
  EXPECT_EQ(swatch_u(swatches[0]), 319);
  EXPECT_EQ(swatch_v(swatches[0]), 155);
}

TEST_F(interface_sheet_file, every_pointer_sprite_shows_art_inside_one_picture)
{
  for (int kind = first_sprite_kind; kind <= last_sprite_kind; ++kind)
    for (bool held : {false, true}) {
      const cursor_sprite s = MOUSE_cursor_sprite(kind, held);
      const texel_rect r{s.s1, s.t1, s.s2 - s.s1, s.t2 - s.t1};
      SCOPED_TRACE("kind " + std::to_string(kind) + (held ? " held" : ""));
      // Must stop the test on failure, because painted_inside would otherwise read texels outside
      // the buffer.
      ASSERT_TRUE(inside_sheet(r));
      EXPECT_TRUE(painted_inside(r));
      // The sprite has to fit whole into a single cursor picture; shared edges are allowed, but
      // lying across two neighbours is not.
      bool in_a_picture = false;
      for (const auto& i : cursor_items)
        in_a_picture |= r.u >= i.box.u && r.v >= i.box.v && r.u + r.w <= i.box.u + i.box.w &&
                        r.v + r.h <= i.box.v + i.box.h;
      EXPECT_TRUE(in_a_picture);
    }
}

TEST(interface_sheet_layout, owned_rectangles_lie_on_the_sheet_and_never_overlap)
{
  const std::vector<owned_rect> owned = all_owned();
  for (std::size_t a = 0; a < owned.size(); ++a) {
    EXPECT_TRUE(inside_sheet(owned[a].box)) << owned[a].name;
    // Starting at a + 1 visits each pair once and skips comparing a rectangle with itself. That is
    // enough because overlaps gives the same answer in both orders, which the next test checks.
    for (std::size_t b = a + 1; b < owned.size(); ++b)
      EXPECT_FALSE(overlaps(owned[a].box, owned[b].box)) << owned[a].name << " overlaps " << owned[b].name;
  }
}

TEST(interface_sheet_layout, overlap_test_tells_touching_from_overlapping)
{
  struct overlap_case {
    texel_rect a, b;
    bool overlap;
  };
  // Edges are half-open: a box at 0 with width 10 ends before texel 10, so a neighbour starting at
  // 10 merely touches it, while one starting at 9 shares a texel.
  const overlap_case cases[] = {
      {{0, 0, 10, 10}, {10, 0, 5, 5}, false},  // side by side
      {{0, 0, 10, 10}, {0, 10, 5, 5}, false},  // one on the other
      {{0, 0, 10, 10}, {9, 9, 5, 5}, true},    // one shared texel
      {{0, 0, 10, 10}, {2, 2, 3, 3}, true},    // nested
  };
  for (const overlap_case& c : cases) {
    EXPECT_EQ(overlaps(c.a, c.b), c.overlap);
    EXPECT_EQ(overlaps(c.b, c.a), c.overlap);
  }
}

TEST_F(interface_sheet_file, art_stays_inside_its_rectangles_and_fills_each_one)
{
  const std::vector<owned_rect> owned = all_owned();
  // Catches a rectangle that is in the layout but was left undrawn; the scan below looks for the
  // reverse, art that no rectangle covers.
  for (const owned_rect& o : owned) EXPECT_TRUE(painted_inside(o.box)) << o.name << " is empty";
  int stray = 0;
  for (int v = 0; v < desc.height; ++v)
    for (int u = 0; u < desc.width; ++u) {
      if (texel(u, v)[3] == 0) continue;
      bool owned_texel = false;
      for (const owned_rect& o : owned)
        owned_texel |= u >= o.box.u && v >= o.box.v && u < o.box.u + o.box.w && v < o.box.v + o.box.h;
      // The count rises for each stray texel, but just the first is reported with its place, which
      // keeps a shifted picture from flooding the log. The final check gives the total.
      if (!owned_texel && stray++ == 0) ADD_FAILURE() << "art outside every rectangle at u " << u << ", v " << v;
    }
  EXPECT_EQ(stray, 0);
}

}  // namespace
