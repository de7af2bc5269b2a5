// Worker threads started with a loading context share textures with the
// main window's context.
#include "support/gl_full_quad.h"
#include "support/x_console_fixture.h"

#include <array>

#include "ogl/gl_ext.h"
#include "shell/thread_wrapper.h"
#include "utl/thread.h"

namespace {

// Filled in by the worker and read by the test after the join, so it needs no lock. A null current
// means that the worker had no context and made no texture.
struct upload {
  GLXContext current = nullptr;
  GLuint texture = 0;
};

// Uploads a 1 x 1 green texture on whatever context the thread has.
void* upload_green(void* arg)
{
  auto* u = static_cast<upload*>(arg);
  u->current = glXGetCurrentContext();
  if (!u->current) return nullptr;
  const unsigned char green[] = {0, 255, 0, 255};
  glGenTextures(1, &u->texture);
  glBindTexture(GL_TEXTURE_2D, u->texture);
  // The default minifying filter expects mipmaps. With level 0 alone the texture would be
  // incomplete and would not sample as green.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, green);
  glFinish();  // the main context draws it as soon as this thread has ended
  // Releases the context while its thread still exists.
  glXMakeCurrent(cons.display, None, nullptr);
  return nullptr;
}

void run_wrapped(upload& u, int wants_gl)
{
  unsigned long id = 0, copy1 = 0, copy2 = 0;
  THREAD_create(upload_green, &u, &id, &copy1, &copy2, wants_gl);
  // The join must come before the return, because the worker writes to the caller's upload.
  UTL_thread_join(&id, nullptr);
}

class LoaderThread : public x_console_fixture {
 protected:
  void TearDown() override
  {
    // The flag is global and one test clears it, so it is set again for whatever runs next.
    glExt.threaded_avail = 1;
    x_console_fixture::TearDown();
  }
};

TEST_F(LoaderThread, TextureUploadedByAWorkerDrawsInTheMainWindow)
{
  glExt.threaded_avail = 1;
  upload u;
  run_wrapped(u, 1);
  ASSERT_NE(u.current, nullptr);
  EXPECT_EQ(glExt.threaded_avail, 1);
  ASSERT_TRUE(glIsTexture(u.texture));

  glViewport(0, 0, window_dx, window_dy);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  draw_texture_over_viewport(u.texture);
  glFinish();
  std::array<unsigned char, 4> px{};
  // No buffer swap has happened, so the picture is still in the back buffer. The clear left it
  // black; green at 255 with red at 0 shows the worker's texel.
  glReadBuffer(GL_BACK);
  glReadPixels(window_dx / 2, window_dy / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
  EXPECT_EQ(px[0], 0);
  EXPECT_EQ(px[1], 255);
  EXPECT_EQ(px[2], 0);
  glDeleteTextures(1, &u.texture);
}

TEST_F(LoaderThread, NoContextWhenThreadedOpenGLIsOff)
{
  glExt.threaded_avail = 0;
  upload u;
  run_wrapped(u, 1);
  EXPECT_EQ(u.current, nullptr);
}

}  // namespace
