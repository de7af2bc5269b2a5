// Whether the software GL of the test machines offers what loader threads
// need: a second context sharing objects with the main one, current on
// another thread on its own pixel buffer made through the SGIX entry points.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "ogl/gl_ext.h"
#include "ogl/gl_ext_probe.h"
#include "shell/shell_globals.h"
#include "support/gl_full_quad.h"
#include "support/gl_test_context.h"
#include "support/temp_dir.h"
#include "utl/cmdline.h"

namespace {

using create_context_fn = GLXContext (*)(Display*, GLXFBConfigSGIX, int, GLXContext, Bool);
using create_pbuffer_fn = GLXPbufferSGIX (*)(Display*, GLXFBConfigSGIX, unsigned int, unsigned int, int*);
using destroy_pbuffer_fn = void (*)(Display*, GLXPbufferSGIX);

template <typename F>
F glx_proc(const char* name)
{
  return reinterpret_cast<F>(glXGetProcAddressARB(reinterpret_cast<const GLubyte*>(name)));
}

constexpr int loader_pbuffer_size = 64;

// On a worker thread: a context of the main context's configuration sharing
// with `main`, current on its own 64 × 64 pixel buffer, makes a 2 × 2 texture of four colours.
struct loader_result {
  bool current = false;
  GLuint texture = 0;
};

loader_result make_texture_on_loader(Display* dpy, GLXFBConfigSGIX config, GLXContext main)
{
  loader_result r;
  auto create_context = glx_proc<create_context_fn>("glXCreateContextWithConfigSGIX");
  auto create_pbuffer = glx_proc<create_pbuffer_fn>("glXCreateGLXPbufferSGIX");
  auto destroy_pbuffer = glx_proc<destroy_pbuffer_fn>("glXDestroyGLXPbufferSGIX");
  if (!create_context || !create_pbuffer || !destroy_pbuffer) return r;

  int pbuffer_attributes[] = {None};
  GLXPbufferSGIX pbuffer = create_pbuffer(dpy, config, loader_pbuffer_size, loader_pbuffer_size, pbuffer_attributes);
  GLXContext ctx = create_context(dpy, config, GLX_RGBA_TYPE_SGIX, main, True);
  if (pbuffer && ctx && glXMakeCurrent(dpy, pbuffer, ctx)) {
    r.current = true;
    const unsigned char texels[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    glGenTextures(1, &r.texture);
    glBindTexture(GL_TEXTURE_2D, r.texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
    glFinish();  // the main context may use it as soon as this thread ends
    glXMakeCurrent(dpy, None, nullptr);
  }
  if (ctx) glXDestroyContext(dpy, ctx);
  if (pbuffer) destroy_pbuffer(dpy, pbuffer);
  return r;
}

TEST_F(gl_test, TextureFromLoaderContextDrawsInMainContext)
{
  Display* dpy = gl->display();
  const char* glx = glXGetClientString(dpy, GLX_EXTENSIONS);
  if (!OGL_has_extension(glx, "GLX_SGIX_fbconfig") || !OGL_has_extension(glx, "GLX_SGIX_pbuffer")) {
    // The fallback: the probe turns threaded loading off and says why.
    temp_dir dir;
    xer.open(dir.path() / "Log.txt", std::ios::trunc);
    cmdline.clear();
    OGL_extensions e;
    e.init_extensions();
    xer.close();
    std::ifstream in(dir.path() / "Log.txt");
    std::stringstream log;
    log << in.rdbuf();
    EXPECT_EQ(e.threaded_avail, 0);
    EXPECT_NE(log.str().find("Disabling threaded OGL - we need pbuffer support for this.\n"), std::string::npos);
    return;
  }

  loader_result r;
  std::thread worker([&] { r = make_texture_on_loader(dpy, gl->config(), gl->context()); });
  worker.join();
  ASSERT_TRUE(r.current) << "no shared loader context";
  ASSERT_NE(r.texture, 0u);

  // Draw the shared texture over the whole buffer in the main context.
  EXPECT_TRUE(glIsTexture(r.texture));
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  draw_texture_over_viewport(r.texture);
  glDeleteTextures(1, &r.texture);

  const int w = gl->width(), h = gl->height();
  using rgba = std::array<unsigned char, 4>;
  EXPECT_EQ(gl->pixel(w / 4, h / 4), (rgba{255, 0, 0, 255}));
  EXPECT_EQ(gl->pixel(3 * w / 4, h / 4), (rgba{0, 255, 0, 255}));
  EXPECT_EQ(gl->pixel(w / 4, 3 * h / 4), (rgba{0, 0, 255, 255}));
  EXPECT_EQ(gl->pixel(3 * w / 4, 3 * h / 4), (rgba{255, 255, 255, 255}));
}

}  // namespace
