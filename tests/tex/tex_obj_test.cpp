// Texture objects without a GL context: the resolution they load at and
// their load as a task of the worker pool.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "ogl/gl_ext.h"
#include "render/reno.h"
#include "shell/shell_globals.h"
#include "shell/thread_wrapper.h"
#include "support/temp_dir.h"
#include "support/test_images.h"
#include "tex/tex_obj.h"
#include "tex/tman.h"
#include "utl/threadpool.h"

namespace {

// One row of the table: tex_res and max_size go into the globals, flags and wanted to the texture
// and the call, and the last three fields are the results expected for a w by h image.
struct scale_case {
  int tex_res;
  int max_size;
  int flags;
  float wanted;
  int w, h;
  float scale;
  int dx_vis, dy_vis;
};

TEST(tex_obj_scale, follows_setting_flags_and_hardware)
{
  // At setting 3 the factor is 0.25, so 1024 becomes 256, while flag 0x20000 gives 0.5 and 0x80000
  // keeps the full size. In the third row the limit of 1024 halves 2048x512 to 1024x256. A limit
  // of 0 does not shrink anything.
  const scale_case cases[] = {
      {0, 0, 1, 1.0f, 4, 2, 0.5f, 2, 1},            // never below one texel either way
      {5, 0, 0x40001, 0.5f, 64, 64, 0.5f, 32, 32},  // half the setting, then the wanted scale
      {5, 1024, 1, 1.0f, 2048, 512, 0.5f, 1024, 256},
      {3, 0, 1, 1.0f, 1024, 1024, 0.25f, 256, 256},
      {3, 0, 0x80001, 1.0f, 1024, 1024, 1.0f, 1024, 1024},
      {3, 0, 0x20001, 1.0f, 1024, 1024, 0.5f, 512, 512},
  };
  const int saved_res = reno.tex_res, saved_max = glExt.max_texture_size;
  for (const scale_case& c : cases) {
    reno.tex_res = c.tex_res;
    glExt.max_texture_size = c.max_size;
    TEX_obj t(0, 0, "t.png", c.flags, tex_fail_quiet);
    EXPECT_FLOAT_EQ(t.get_scale(c.wanted, c.w, c.h), c.scale) << c.w << "x" << c.h << " flags " << c.flags;
    // The image size reaches the object through get_scale alone, so the visible size has to be
    // read after that call.
    EXPECT_EQ(t.dx_vis, c.dx_vis);
    EXPECT_EQ(t.dy_vis, c.dy_vis);
  }
  reno.tex_res = saved_res;
  glExt.max_texture_size = saved_max;
}

class tex_obj_file_test : public ::testing::Test {
 protected:
  void SetUp() override
  {
    saved_app_path = app_path;
    // Texture names in these tests are relative, so app_path must point at the temporary directory
    // before a texture is loaded.
    app_path = dir.str();
    saved_res = reno.tex_res;
    xer.open(dir.path() / "Log.txt", std::ios::trunc);
  }
  void TearDown() override
  {
    xer.close();
    reno.tex_res = saved_res;
    app_path = saved_app_path;
  }
  temp_dir dir;
  std::string saved_app_path;
  int saved_res = 5;
};

TEST_F(tex_obj_file_test, stored_size_follows_setting_and_pads_to_powers_of_two)
{
  write_test_png(dir.path() / "big.png", test_image(16, 16, 3));
  write_test_png(dir.path() / "odd.png", test_image(10, 6, 3));
  reno.tex_res = 3;
  const std::pair<int, int> cases[] = {{1, 4}, {0x80001, 16}, {0x20001, 8}};
  for (const auto& [flags, side] : cases) {
    TEX_obj t(0, 0, "big.png", flags, tex_fail_quiet);
    EXPECT_EQ(t.load(), 1);
    EXPECT_EQ(t.dx_tot, side) << flags;
    EXPECT_EQ(t.dy_tot, side) << flags;
  }
  reno.tex_res = 5;
  TEX_obj odd(0, 0, "odd.png", 1, tex_fail_quiet);
  EXPECT_EQ(odd.load(), 1);
  EXPECT_EQ(odd.dx_tot, 16);
  EXPECT_EQ(odd.dy_tot, 8);
  EXPECT_EQ(odd.dx_vis, 10);
  EXPECT_EQ(odd.dy_vis, 6);
  // The log is read through a second stream while xer is still open, so buffered text has to reach
  // the file first.
  xer.flush();
  std::ifstream in(dir.path() / "Log.txt");
  std::stringstream log;
  log << in.rdbuf();
  EXPECT_NE(log.str().find("WARNING: texture odd.png has a size that is not a power of 2"), std::string::npos);
}

TEST_F(tex_obj_file_test, queued_load_runs_once_on_a_worker_and_gives_back_its_reference)
{
  THREAD_init();
  UTL_threadpool pool(2);
  TEX_obj* t = tman.load_texture_obj(tex_fail_quiet, 1, tex_load_later, "gone.png");
  t->queue_load(&pool);
  t->queue_load(&pool);  // already queued: no second task, no second reference
  // The queued task holds one reference beside the caller's. The worker may already have given it
  // back, so both 1 and 2 are right here, while 3 would mean a second reference was taken.
  EXPECT_LE(t->ref_count.load(), 2);
  while (!pool.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // No gone.png exists, so a load that failed also counts as loaded and is not left queued.
  EXPECT_EQ(t->loaded.load(), 1);
  EXPECT_EQ(t->queued.load(), 0);
  EXPECT_EQ(t->ref_count.load(), 1);
  t->release_kill();
}

}  // namespace
