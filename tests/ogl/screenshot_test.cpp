/*
 * Checks how screenshot files are named and numbered, and which pixels a screenshot holds. A guard
 * object points the install path at a temporary folder and sets the user aircraft for the length
 * of a test. The name tests put files in that folder and ask which name comes next. The drawing
 * tests paint known colours, call OGL_screenshot and compare the written PNG, or the pixels left
 * in scratch_array, with what was painted.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "ogl/ogl_screenshot.h"
#include "shell/shell_globals.h"
#include "support/gl_test_context.h"
#include "support/temp_dir.h"
#include "tex/image_load.h"
#include "ui/wins.h"
#include "veh/veh.h"

namespace {

// Screenshots land in a fresh install folder, for a known user aircraft.
class ScreenshotFolder {
 public:
  // The initialisers save the globals before the body overwrites them. The user aircraft is
  // element 0.
  explicit ScreenshotFolder(const std::string& acf)
      : saved_app_path(app_path), saved_veh(veh), saved_wins(wins)
  {
    app_path = dir.str();
    veh.assign(1, veh_class{});
    veh[0].acf_path_rel = acf;
  }
  // The body runs before the members are destroyed, so app_path no longer names the temporary
  // folder by the time dir goes.
  ~ScreenshotFolder()
  {
    app_path = saved_app_path;
    veh = saved_veh;
    wins = saved_wins;
  }
  // The content is irrelevant, as only the existence of the file decides whether a number is
  // taken.
  void touch(const std::string& name) const { dir.write(name, "x"); }
  bool has(const std::string& name) const { return std::filesystem::exists(dir.path() / name); }

  temp_dir dir;

 private:
  std::string saved_app_path;
  std::vector<veh_class> saved_veh;
  wins_class saved_wins;
};

// Asking for a name creates no file, so the answer stays the same until a file of that name
// appears.
std::string next_name()
{
  std::string name;
  gimme_png_mov_paths("shot ", ".png", name);
  return name;
}

// The folders are dropped, the prefix and file name together are cut to 25 characters, and only
// then is a trailing ".acf" removed and the number added. The last row pins that order: before the
// cut its name does not end in ".acf", so removing the extension first would leave it in.
TEST(ScreenshotName, IsMadeFromTheUserAircraftFileName)
{
  const struct {
    const char* acf;
    const char* first;
  } cases[] = {
      {"Aircraft/Trainers/Trainer_172/Trainer_172.acf", "shot Trainer_172_1.png"},
      {"Trainer.acf", "shot Trainer_1.png"},
      {"Aircraft/Gliders/Sailplane", "shot Sailplane_1.png"},
      // 30 characters: cut to 25 with "shot ", so no extension is left to drop.
      {"Aircraft/x/ABCDEFGHIJKLMNOPQRSTUVWXYZ.acf", "shot ABCDEFGHIJKLMNOPQRST_1.png"},
      // The cut leaves a whole ".acf" at the end: it goes.
      {"Aircraft/x/ABCDEFGHIJKLMNOP.acfacf", "shot ABCDEFGHIJKLMNOP_1.png"},
  };
  for (const auto& k : cases) {
    ScreenshotFolder folder(k.acf);
    EXPECT_EQ(next_name(), k.first) << k.acf;
  }
}

// The search takes the lowest free number, not one past the highest: with 1 and 3 present it gives
// 2, and once 2 is there it gives 4.
TEST(ScreenshotName, TakesTheFirstNumberNotInUse)
{
  ScreenshotFolder folder("Aircraft/Trainers/Trainer_172/Trainer_172.acf");
  folder.touch("shot Trainer_172_1.png");
  EXPECT_EQ(next_name(), "shot Trainer_172_2.png");
  // A deleted screenshot's number is used again.
  folder.touch("shot Trainer_172_3.png");
  EXPECT_EQ(next_name(), "shot Trainer_172_2.png");
  folder.touch("shot Trainer_172_2.png");
  EXPECT_EQ(next_name(), "shot Trainer_172_4.png");
}

// An empty aircraft list must not be indexed; the name is then the prefix and the number alone.
TEST(ScreenshotName, WithoutAnAircraftTheNameHasNoAircraftPart)
{
  ScreenshotFolder folder("");
  veh.clear();
  EXPECT_EQ(next_name(), "shot _1.png");
}

// A width whose rows are not a multiple of 4 bytes, a picture whose
// orientation shows: a red block at the bottom left on blue.
TEST(Screenshot, WritesNumberedPngsEqualToTheFramePixels)
{
  // A row of 50 RGB pixels is 150 bytes, which a pack alignment of 4 would pad to 152.
  constexpr int w = 50, h = 30;
  gl_test_context gl(w, h);
  if (!gl.ok()) GTEST_SKIP() << "no X display with GLX (run under xvfb-run -a)";
  ScreenshotFolder folder("Aircraft/Trainer.acf");
  // Set after the guard has saved wins, so the test's size is undone with the rest.
  wins.draw_dx = w;
  wins.draw_dy = h;
  glPixelStorei(GL_PACK_ALIGNMENT, 1);  // as the program's window context
  glClearColor(0, 0, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 0, 7, 4);
  glClearColor(1, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);

  OGL_screenshot(1);
  // The second call finds the first file in place and must move on to number 2 rather than
  // overwrite it.
  OGL_screenshot(1);
  ASSERT_TRUE(folder.has("shot Trainer_1.png"));
  ASSERT_TRUE(folder.has("shot Trainer_2.png"));

  const std::vector<unsigned char> rgba = gl.read_pixels(0, 0, w, h);
  unsigned char* pixels = nullptr;
  TEX_image_desc desc;
  ASSERT_NE(TEX_load_any(folder.dir.str() + "shot Trainer_1.png", pixels, GL_RGB, 0, png_alpha_keep, 0, desc), 0);
  ASSERT_EQ(desc.width, w);
  ASSERT_EQ(desc.height, h);
  int mismatches = 0;
  // One index serves both pictures, so the loaded rows must run from the bottom up as the OpenGL
  // ones do. Only the step differs: 3 bytes a pixel against 4.
  for (int i = 0; i < w * h; ++i) {
    for (int c = 0; c < 3; ++c) mismatches += pixels[i * 3 + c] != rgba[i * 4 + c];
  }
  EXPECT_EQ(mismatches, 0);
  EXPECT_EQ(pixels[0], 255);                      // bottom left red
  EXPECT_EQ(pixels[((h - 1) * w) * 3 + 2], 255);  // top left blue
  // The loader leaves the pixel buffer to the caller.
  std::free(pixels);
}

// 2560 columns less the 2048 kept leaves 512, so 256 go on each side and columns 256 to 2303
// remain. The outermost kept columns are painted green and their neighbours just outside red, so a
// shift by one column shows.
TEST(Screenshot, AWindowWiderThanTheLimitIsCroppedAroundItsCentre)
{
  constexpr int w = 2560, h = 1600;
  gl_test_context gl(w, h);
  if (!gl.ok()) GTEST_SKIP() << "no 2560 x 1600 pixel buffer";
  ScreenshotFolder folder("Trainer.acf");
  wins.draw_dx = w;
  wins.draw_dy = h;
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  const auto paint_column = [](int x, float r, float g) {
    glScissor(x, 0, 1, 1600);
    glClearColor(r, g, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  };
  glEnable(GL_SCISSOR_TEST);
  paint_column(255, 1, 0);
  paint_column(256, 0, 1);
  paint_column(2303, 0, 1);
  paint_column(2304, 1, 0);
  glDisable(GL_SCISSOR_TEST);

  // Clears the first row of 2048 RGB pixels, so that bytes left by earlier work cannot satisfy the
  // checks.
  std::memset(scratch_array, 0, 3 * 2048);
  OGL_screenshot(0);
  EXPECT_EQ(scratch_array[1], 255);             // column 256 first
  EXPECT_EQ(scratch_array[2047 * 3 + 1], 255);  // column 2303 last
  // Red here would mean that the crop began at column 255.
  EXPECT_EQ(scratch_array[0], 0);
  EXPECT_TRUE(std::filesystem::is_empty(folder.dir.path()));  // read only
}

}  // namespace
