// The background picture: where it goes, and its tiles drawn for real.
#include "support/gl_2d_fixture.h"

#include <string>

#include "support/alert_catcher.h"
#include "support/temp_dir.h"
#include "support/test_images.h"
#include "ogl/ogl_back_tex.h"
#include "shell/shell_globals.h"

namespace {

// The placement is tested first as pure arithmetic, one row of numbers per case, and then by
// drawing. The drawing tests write a small two-colour picture where the start-up picture is
// expected, build the tiles with OGL_make_back_tex, plot them and read single pixels on both sides
// of each edge. The picture must be on disk before the tiles are built, and the tiles built before
// they are plotted. A missing picture has to end in an exit alert instead.
struct rect_case {
  std::string name;
  int win;
  float w, h, x0, pan_x, pan_y;
  int dx, dy;
  float l, r, b, t;
  bool fill;
};

class BackTexRect : public ::testing::TestWithParam<rect_case> {};

TEST_P(BackTexRect, PlacesThePicture)
{
  const rect_case& c = GetParam();
  const back_tex_rect rc = OGL_back_tex_rect(c.win, c.w, c.h, c.x0, c.pan_x, c.pan_y, c.dx, c.dy);
  EXPECT_FLOAT_EQ(rc.left, c.l);
  EXPECT_FLOAT_EQ(rc.right, c.r);
  EXPECT_FLOAT_EQ(rc.bottom, c.b);
  EXPECT_FLOAT_EQ(rc.top, c.t);
  EXPECT_EQ(rc.fill_first, c.fill);
}

// The big picture keeps its right edge at 1920, so its left is 1920 - 2048 = -128. The small one
// sits at the top left with its bottom at 1080 - 768 = 312, and is the one case that needs the
// background filled first. The panel starts at x0 less the pan, 200 - 100 = 100, and at 0 - 50 =
// -50; window 5 ignores the pan and stays at 200 and 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, BackTexRect,
    ::testing::Values(rect_case{"big_start_up_picture", -1, 1920, 1080, 0, 0, 0, 2048, 2048, -128, 1920, -456, 1592, false},
                      rect_case{"small_start_up_picture", -1, 1920, 1080, 0, 0, 0, 1024, 768, 0, 1024, 312, 1080, true},
                      rect_case{"scrolled_panel", 0, 1920, 1080, 200, 100, 50, 2048, 2048, 100, 2148, -50, 1998, false},
                      rect_case{"window_up", 5, 1920, 1080, 200, 100, 50, 2048, 2048, 200, 2248, 0, 2048, false}),
    [](const auto& info) { return info.param.name; });

// The palette entry that fills the screen behind the picture. The fixture makes it blue, a colour
// the test pictures do not contain.
constexpr int background_col = 43;

class BackTex : public gl_2d_test {
 protected:
  void SetUp() override
  {
    open(64, 64);
    if (!gl) return;
    // The path is joined by plain concatenation, so str() has to end with a separator.
    app_path = folder.str();
    // Window -1 selects the start-up picture instead of a panel.
    wins.cur_win = -1;
    colr.col_assign(0, 1, 1, 1);  // the picture's untinted colour
    colr.col_assign(background_col, 0, 0, 1);
  }
  void TearDown() override
  {
    app_path.clear();
    gl_2d_test::TearDown();
  }
  // A picture whose columns from split on are green, red before.
  void write_intro(int width, int height, int split) const
  {
    test_image img(width, height, 4);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        uint8_t* p = img.at(x, y);
        // Each column has one colour from top to bottom, so a horizontal check does not depend on
        // the picture's vertical placement. The caller must have created the folder.
        p[x < split ? 0 : 1] = 255;
        p[3] = 255;
      }
    write_test_png(folder.path() / "Resources/bitmaps/intro.png", img);
  }
  temp_dir folder;
};

TEST_F(BackTex, SmallStartUpPictureKeepsItsSizeOverTheBackground)
{
  std::filesystem::create_directories(folder.path() / "Resources/bitmaps");
  // In the 64 x 64 window the picture covers x 0 to 39 and y 64 - 24 = 40 to 63, with red turning
  // green at x 20. The pixels read below lie directly on either side of these edges.
  write_intro(40, 24, 20);
  OGL_make_back_tex();
  EXPECT_EQ(back_dx, 40);
  EXPECT_EQ(back_dy, 24);
  OGL_plot_back_tex(0);
  // At the top left, one texel per pixel, over the blue background.
  EXPECT_EQ(gl->pixel(19, 50)[0], 255);
  EXPECT_EQ(gl->pixel(20, 50)[1], 255);
  EXPECT_EQ(gl->pixel(20, 50)[0], 0);
  EXPECT_EQ(gl->pixel(39, 63)[1], 255);
  EXPECT_EQ(gl->pixel(40, 50)[2], 255);  // right of the picture
  EXPECT_EQ(gl->pixel(10, 39)[2], 255);  // below it
  EXPECT_EQ(gl->pixel(10, 40)[0], 255);
}

TEST_F(BackTex, WidePictureShowsItsRightEndFromTheSecondTile)
{
  std::filesystem::create_directories(folder.path() / "Resources/bitmaps");
  // The picture is wider than one tile. Aligned right, it loses 600 - 64 = 536 columns, so the
  // change at 560 appears at screen x 560 - 536 = 24.
  write_intro(600, 64, 560);
  OGL_make_back_tex();
  OGL_plot_back_tex(0);
  // Screen x 0 is picture x 536 (cut off on the left), in tile column 1.
  EXPECT_EQ(gl->pixel(23, 10)[0], 255);
  EXPECT_EQ(gl->pixel(24, 10)[1], 255);
  EXPECT_EQ(gl->pixel(63, 63)[1], 255);
}

TEST_F(BackTex, MissingStartUpPictureIsAnExitAlert)
{
  // The catcher must be in place before the call: it turns the exit alert into an exception, so
  // the test can go on and read the message.
  alert_catcher alerts;
  EXPECT_THROW(OGL_make_back_tex(), alert_catcher::fatal);
  ASSERT_EQ(alerts.alerts().size(), 1u);
  const alert_message& m = alerts.alerts()[0];
  EXPECT_EQ(m.kind, t_exit);
  EXPECT_EQ(m.lines[0], "Trying to load a texture that you do not have!");
  EXPECT_EQ(m.lines[1], "This smacks of a mis-installed copy of Zarvex!");
  EXPECT_EQ(m.lines[3], folder.str() + "Resources/bitmaps/intro.png");
}

TEST_F(BackTex, PlainBackgroundCoversTheScreenWhateverTheOrigin)
{
  // A shifted origin would leave a strip at one edge bare if the fill started from it; the two
  // opposite corners show that it does not.
  wins.org_x = 20;
  wins.org_y = 10;
  OGL_plot_back_col();
  EXPECT_EQ(gl->pixel(0, 0)[2], 255);
  EXPECT_EQ(gl->pixel(63, 63)[2], 255);
}

}  // namespace
