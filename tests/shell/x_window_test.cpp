/*
 * Opens real console windows and compares what the window code leaves in the X server and in
 * OpenGL with the shared wins and cons state. The fixture provides the first console; the tests
 * then rebuild it, resize it, take it to full screen, add a second one or use a loader context on
 * another thread. The visual attribute test stands apart, as it only looks at a filled array.
 */
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "shell/cons.h"
#include "shell/full_screen.h"
#include "shell/glx_context.h"
#include "shell/screen_modes.h"
#include "shell/shell_globals.h"
#include "support/captured_log.h"
#include "support/temp_dir.h"
#include "support/x_console_fixture.h"
#include "utl/monitors.h"

namespace {

using ConsoleWindow = x_console_fixture;

void monitor_size(int& mw, int& mh)
{
  int bpp = 0, hz = 0;
  MACIBM_get_res_now(mw, mh, bpp, hz);
}

}  // namespace

TEST(VisualAttributes, SampleRequestPerAntiAliasingLevel)
{
  struct row {
    int level, sample_buffers, samples;
  };
  // Levels 1 to 4 ask for two to the power of the level, so 3 gives 8 samples. Higher levels still
  // ask for a sample buffer, but with a count of 0.
  const row table[] = {{0, 0, 0}, {1, 1, 2}, {2, 1, 4}, {3, 1, 8}, {4, 1, 16}, {5, 1, 0}, {9, 1, 0}};
  for (const row& r : table) {
    int a[visual_attribute_count];
    MACIBM_visual_attributes(r.level, a);
    SCOPED_TRACE(r.level);
    EXPECT_EQ(a[0], GLX_SAMPLE_BUFFERS);
    EXPECT_EQ(a[1], r.sample_buffers);
    EXPECT_EQ(a[2], GLX_SAMPLES);
    EXPECT_EQ(a[3], r.samples);
    EXPECT_EQ(a[4], GLX_RGBA);
    EXPECT_EQ(a[5], GLX_DOUBLEBUFFER);
    // GLX reads the list until a 0 stands where an attribute name is due; without it the reading
    // would run past the end.
    EXPECT_EQ(a[14], 0);
  }
}

TEST_F(ConsoleWindow, OpensAtTheAskedSizeWithACurrentContext)
{
  ASSERT_NE(cons.window[0], 0u);
  ASSERT_NE(cons.context[0], nullptr);
  EXPECT_EQ(glXGetCurrentContext(), cons.context[0]);
  const XWindowAttributes a = geometry(0);
  EXPECT_EQ(a.width, window_dx);
  EXPECT_EQ(a.height, window_dy);
  EXPECT_EQ(wins.draw_dx, window_dx);
  EXPECT_EQ(wins.draw_dy, window_dy);
  EXPECT_EQ(reno.alias_got, 0);

  GLint viewport[4] = {};
  glGetIntegerv(GL_VIEWPORT, viewport);
  EXPECT_EQ(viewport[2], window_dx);
  EXPECT_EQ(viewport[3], window_dy);
  // A little of the initial state: depth writes off, culling on.
  GLboolean depth_writes = GL_TRUE;
  glGetBooleanv(GL_DEPTH_WRITEMASK, &depth_writes);
  EXPECT_EQ(depth_writes, GL_FALSE);
  EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
}

TEST_F(ConsoleWindow, WindowLargerThanTheMonitorFallsBackTo1024By768)
{
  int mw = 0, mh = 0;
  monitor_size(mw, mh);
  captured_log log;
  // The size is checked against the monitor while a window is being made, so the first one has to
  // go before the new size is set.
  cons.cons_nuke(0);
  wins.win_dx = mw + 320;
  wins.win_dy = mh + 176;
  cons.cons_make(0);
  EXPECT_EQ(wins.win_dx, 1024);
  EXPECT_EQ(wins.win_dy, 768);
  EXPECT_EQ(geometry(0).width, 1024);
  const std::string expected = "The window was last: " + std::to_string(mw + 320) + "," + std::to_string(mh + 176) +
                               " and my monitor is " + std::to_string(mw) + "," + std::to_string(mh) +
                               ".  Setting window to 1024x768 it fits on screen.\n";
  EXPECT_EQ(log.text(), expected);
}

TEST_F(ConsoleWindow, FullScreenAndBack)
{
  int mw = 0, mh = 0;
  monitor_size(mw, mh);
  // A picked mode smaller than the monitor: the window takes its size at
  // the corner (the desktop's mode itself is left to the window manager).
  wins.pick_dx = 1024;
  wins.pick_dy = 768;
  MACIBM_go_full_screen(1);
  EXPECT_EQ(wins.full_screen, 1);
  XWindowAttributes a = geometry(0);
  EXPECT_EQ(a.x, 0);
  EXPECT_EQ(a.y, 0);
  EXPECT_EQ(a.width, 1024);
  EXPECT_EQ(a.height, 768);

  MACIBM_go_full_screen(0);
  EXPECT_EQ(wins.full_screen, 0);
  a = geometry(0);
  EXPECT_EQ(a.width, window_dx);
  EXPECT_EQ(a.height, window_dy);
  // Back from full screen the window is centred: one 1024 wide on a 1920 wide monitor would start
  // at (1920 - 1024) / 2 = 448.
  EXPECT_EQ(a.x, (mw - window_dx) / 2);
  EXPECT_EQ(a.y, (mh - window_dy) / 2);
  // A count left above zero would make the handler ignore later resize events.
  EXPECT_EQ(resize_recurse, 0);
}

TEST_F(ConsoleWindow, SecondConsoleIsMadeOnceAndSitsToTheRight)
{
  EXPECT_EQ(cons.num_cons(-1), 1);
  cons.num_cons(1);  // one console already: nothing to destroy
  EXPECT_NE(cons.window[0], 0u);

  cons.num_cons(2);
  const Window second = cons.window[1];
  ASSERT_NE(second, 0u);
  cons.num_cons(2);
  EXPECT_EQ(cons.window[1], second);
  EXPECT_EQ(cons.num_cons(-1), 2);
  EXPECT_EQ(geometry(1).x, window_dx);
  // Making the second console must hand the current context back to the first, or later drawing
  // would go to the wrong window.
  EXPECT_EQ(glXGetCurrentContext(), cons.context[0]);

  cons.num_cons(1);
  EXPECT_EQ(cons.window[1], 0u);
  EXPECT_EQ(cons.num_cons(-1), 1);
}

TEST_F(ConsoleWindow, LoaderContextWorksOnAWorkerThread)
{
  GLXContext loader = cons.cons_make_loader();
  ASSERT_NE(loader, nullptr);
  int made_current = -1;
  const GLubyte* renderer = nullptr;
  std::thread worker([&] {
    made_current = MACIBM_set_context_loader(loader);
    // Without a current context glGetString returns null, so a name here proves that the context
    // works on this thread.
    if (made_current) renderer = glGetString(GL_RENDERER);
    // A context can be current in one thread only, so the worker lets go of it before the main
    // thread destroys it.
    glXMakeCurrent(cons.display, None, nullptr);
  });
  worker.join();
  EXPECT_EQ(made_current, 1);
  EXPECT_NE(renderer, nullptr);
  glXDestroyContext(cons.display, loader);
}

TEST_F(ConsoleWindow, ModeListStartsWithTheDesktopAndHoldsOnlyUsableModes)
{
  add_mode_if_needed(1024, 768, 32, 60);  // left over from a previous scan
  MACIBM_find_monitor_modes();
  ASSERT_FALSE(g_res_vec.empty());
  EXPECT_EQ(g_res_vec[0].label, "Default Monitor Settings");
  EXPECT_EQ(g_res_vec[0].width, 0);
  std::set<std::string> labels;
  // Starts at 1 because the desktop entry has a width of 0 and would fail the size limits.
  for (size_t i = 1; i < g_res_vec.size(); ++i) {
    const monitor_res_struct& m = g_res_vec[i];
    EXPECT_GE(m.width, 1024);
    EXPECT_GE(m.height, 768);
    EXPECT_EQ(m.bpp, 32);
    // The insert reports false for a label already in the set, so two modes with the same text
    // fail here.
    EXPECT_TRUE(labels.insert(m.label).second) << m.label;
  }
  // Rebuilding gives the same list.
  const size_t count = g_res_vec.size();
  MACIBM_find_monitor_modes();
  EXPECT_EQ(g_res_vec.size(), count);
}

TEST_F(ConsoleWindow, LiveResizeTakesTheNewDrawable)
{
  wins.cur_win = -1;  // layout only
  app_path = std::string(ZV_INSTALL_DIR) + "/";  // the start-up picture redrawn at the new size
  // A width of 0 is no usable size, and the drawable must stay as it was.
  MACIBM_live_resize(0, 300);
  EXPECT_EQ(wins.draw_dx, window_dx);
  MACIBM_live_resize(800, 600);
  EXPECT_EQ(wins.draw_dx, 800);
  EXPECT_EQ(wins.win_dy, 600);  // windowed: kept for the preferences
  EXPECT_EQ(wins.log_r, 800.0f);
  app_path.clear();
}
