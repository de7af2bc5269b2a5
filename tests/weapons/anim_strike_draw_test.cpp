// The windshield splat of a bird strike drawn for real with its picture
// from the install folder, on a sky-blue frame.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "shell/shell_globals.h"
#include "support/gl_2d_fixture.h"
#include "support/test_images.h"
#include "tex/tex_bind.h"
#include "tex/tman.h"
#include "weapons/anim.h"

namespace {

// Opens a 320 by 240 frame, loads the splat picture and starts with no marks, so a test only has
// to fill one bird's mark fields and call strike_plot.
class StrikeMarks : public gl_2d_test {
 protected:
  static constexpr int w = 320, h = 240;
  void SetUp() override
  {
    open(w, h);
    if (!gl) return;
    MACIBM_fill_randrat();
    app_path = std::string(ZV_INSTALL_DIR) + "/";
    TEX_reset_bind();
    glEnableClientState(GL_VERTEX_ARRAY);
    // The picture has to land in the very slot asked for. A failed assertion in SetUp also keeps
    // the test body from running.
    ASSERT_EQ(tman.load_texture(tex_fail_quiet, 1015, 0x2, tex_load_now, bmp_path + "world/overlays/bird_strike.png"),
              1015);
    glClearColor(0.45f, 0.65f, 0.9f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    std::memset(static_cast<void*>(&anim), 0, sizeof anim);
  }
  void TearDown() override
  {
    app_path.clear();
    gl_2d_test::TearDown();
  }
};

}  // namespace

TEST_F(StrikeMarks, AMarkCoversItsPlaceOnTheGlassUntilReset)
{
  if (!gl) GTEST_SKIP() << "no display";
  // Marks are stored by bird slot. This one is centred at (100, 120) with size 60, so the point at
  // x = 260, 160 further right, must stay clear.
  anim.struck[7] = 1;
  anim.mark_size[7] = 60.0f;
  anim.mark_x[7] = 100.0f;
  anim.mark_y[7] = 120.0f;
  anim.strike_plot();
  const auto px = gl->read_pixels(0, 0, w, h);
  write_gl_pixels_png(std::filesystem::path(testing::TempDir()) / "bird_strike.png", px, w, h);
  const auto at = [&](int x, int y) { return gl->pixel(x, y); };
  const auto centre = at(100, 120);
  // The background has about twice as much blue as red, so more red than blue can only be the
  // splat.
  EXPECT_GT(centre[0], centre[2]) << "the splat's dark red core";
  EXPECT_LT(centre[1], 100);
  const auto clear_glass = at(260, 120);
  EXPECT_GT(clear_glass[2], 200) << "away from the mark";

  anim.strike_reset();
  // The frame is cleared because the first mark would otherwise still be in the picture.
  glClear(GL_COLOR_BUFFER_BIT);
  anim.strike_plot();
  gl->read_pixels(0, 0, w, h);
  EXPECT_GT(at(100, 120)[2], 200) << "no mark after the reset";
}
