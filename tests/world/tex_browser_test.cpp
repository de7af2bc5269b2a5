// The texture browser: its list of slots, its rows of thumbnails drawn for
// real and read back, and the command that toggles it.
#include "world/tex_browser.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "ogl/ogl_font.h"
#include "shell/interface_textures.h"
#include "shell/shell_globals.h"
#include "support/alert_catcher.h"
#include "support/gl_2d_fixture.h"
#include "tex/tex_obj.h"
#include "utl/stats.h"

namespace {

constexpr int rgba_flags = 0x100202;  // RGBA, never compressed, no gamma

class tex_browser_draw : public gl_2d_test {
 protected:
  void SetUp() override
  {
    open(512, 512);
    if (!gl) return;
    app_path = std::string(ZV_INSTALL_DIR) + "/";
    TT_reset_font(tt_both);
    MACIBM_load_interface_textures();
    mnw = mnw_record{};
    glExt.combine_avail = 1;  // the probe's finding on this driver: the modes are combiner set-ups
  }
  void TearDown() override
  {
    glExt.combine_avail = 0;
    mnw = mnw_record{};
    app_path.clear();
    gl_2d_test::TearDown();
  }
  // An 8 x 8 texture of one colour in a numbered slot.
  static void solid(int slot, const std::string& name, unsigned char r, unsigned char g, unsigned char b,
                    unsigned char a)
  {
    constexpr int side = 8;
    auto* px = static_cast<unsigned char*>(std::malloc(side * side * 4));
    for (int i = 0; i < side * side; ++i) {
      const unsigned char p[4] = {r, g, b, a};
      std::memcpy(px + 4 * i, p, 4);
    }
    ASSERT_EQ(tman.load_texture_mem_idx(slot, rgba_flags, px, side, side, name), slot);
  }
  // The middle of row k's thumbnail.
  std::array<unsigned char, 4> thumb(int k) const { return gl->pixel(52, 112 + 128 * k); }
  void frame(tex_browser& b)
  {
    glClear(GL_COLOR_BUFFER_BIT);
    b.draw();
    glFinish();
  }

  alert_catcher alerts;
};

TEST_F(tex_browser_draw, RowsShowThumbnailsOfTheLoadedSlotsThatMatch)
{
  if (!gl) return;
  solid(10, "browser_red", 255, 0, 0, 255);
  solid(11, "browser_green", 0, 255, 0, 255);
  tman.load_texture_idx(tex_fail_quiet, 12, 2, tex_load_later, "browser_later.png");  // not loaded yet
  solid(13, "other_blue", 0, 0, 255, 255);
  tex_browser b;
  b.filter_str = "browser_";
  frame(b);
  EXPECT_EQ(thumb(0)[0], 255);
  EXPECT_EQ(thumb(1)[1], 255);
  const auto skipped = thumb(2);
  EXPECT_EQ(skipped[0] + skipped[1] + skipped[2], 0) << "a slot still loading draws no row";

  // Scrolled by one: the green slot comes first.
  b.scroll = 1;
  frame(b);
  EXPECT_EQ(thumb(0)[1], 255);
  EXPECT_EQ(thumb(0)[0], 0);

  // A filter that matches nothing leaves no rows.
  b.scroll = 0;
  b.filter_str = "no such texture";
  frame(b);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(thumb(k)[0] + thumb(k)[1] + thumb(k)[2], 0) << k;
}

TEST_F(tex_browser_draw, PointerOverAThumbnailShowsThePreviewInTheMiddle)
{
  if (!gl) return;
  solid(10, "browser_red", 255, 0, 0, 255);
  tex_browser b;
  b.filter_str = "browser_";
  mnw.mouse_x = 50;
  mnw.mouse_y = 100;
  frame(b);
  // 8 x 8 from x = 100 + (512 - 8 - 100) / 2 and y = (512 - 8) / 2.
  EXPECT_EQ(gl->pixel(305, 255)[0], 255);
  EXPECT_EQ(gl->pixel(300, 255)[0], 0);
  EXPECT_EQ(gl->pixel(311, 255)[0], 0);
}

TEST_F(tex_browser_draw, ModesShowColourBlendAndAlpha)
{
  if (!gl) return;
  solid(10, "browser_half", 0, 255, 0, 128);
  struct mode_case {
    int mode;
    int rgb[3];
  } cases[] = {
      {0, {0, 255, 0}},      // colour with alpha forced to 1
      {1, {0, 128, 0}},      // blended over the black frame
      {2, {128, 128, 128}},  // alpha as grey
  };
  for (const mode_case& c : cases) {
    tex_browser b;
    b.filter_str = "browser_";
    b.mode = c.mode;
    frame(b);
    const auto px = thumb(0);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(px[i], c.rgb[i], 2) << "mode " << c.mode << " channel " << i;
  }
}

TEST_F(tex_browser_draw, SlotsSharingAGlTextureAreReportedWhateverTheFilter)
{
  if (!gl) return;
  solid(10, "browser_a", 255, 0, 0, 255);
  solid(11, "browser_b", 0, 255, 0, 255);
  TEX_obj* b = tman.get_known_obj(11);
  const unsigned own = b->gl_id.exchange(tman.gl_name(10));
  testing::internal::CaptureStdout();
  const std::vector<int> list = tex_browser_list("nothing matches this");
  const std::string out = testing::internal::GetCapturedStdout();
  b->gl_id = own;
  EXPECT_TRUE(list.empty());
  EXPECT_NE(out.find("GL num share between: browser_b and browser_a\n"), std::string::npos) << out;
}

TEST(tex_browser_toggle, TurnsOnFromExactlyZeroAndOffOtherwise)
{
  const float cases[][2] = {{0.0f, 1.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {-2.0f, 0.0f}};
  for (const auto& c : cases) {
    g_texture_browser.value = c[0];
    do_toggle_tbrowser();
    EXPECT_EQ(g_texture_browser.value, c[1]) << c[0];
  }
  g_texture_browser.value = 0.0f;
}

}  // namespace
