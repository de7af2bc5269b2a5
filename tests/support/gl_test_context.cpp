#include "support/gl_test_context.h"

#include "ogl/gl_ext.h"
#include "ogl/gl_state.h"
#include "tex/tman.h"

namespace {

// One connection for the whole process, as the program has, never closed:
// closing the last one unloads Mesa's driver, and what the driver still
// holds would then read as leaks.
Display* process_display()
{
  static Display* const dpy = [] {
    // Loader-context tests use the connection from a second thread.
    XInitThreads();
    return XOpenDisplay(nullptr);
  }();
  return dpy;
}

}  // namespace

gl_test_context::gl_test_context(int width, int height) : width_(width), height_(height)
{
  dpy_ = process_display();
  if (!dpy_) return;
  // No alpha channel: Mesa's software renderer flushes a pixel buffer of a
  // 32-bit configuration into a 24-bit pixmap, which the X server refuses
  // (BadMatch from XShmPutImage) and which ends the process.
  const int attributes[] = {GLX_DRAWABLE_TYPE, GLX_PBUFFER_BIT, GLX_RENDER_TYPE, GLX_RGBA_BIT,
                            GLX_RED_SIZE, 8, GLX_GREEN_SIZE, 8, GLX_BLUE_SIZE, 8,
                            GLX_DEPTH_SIZE, 24, GLX_STENCIL_SIZE, 8, None};
  int count = 0;
  GLXFBConfig* configs = glXChooseFBConfig(dpy_, DefaultScreen(dpy_), attributes, &count);
  if (!configs || count == 0) return;
  config_ = configs[0];
  XFree(configs);
  const int size[] = {GLX_PBUFFER_WIDTH, width, GLX_PBUFFER_HEIGHT, height, None};
  pbuffer_ = glXCreatePbuffer(dpy_, config_, size);
  GLXContext ctx = glXCreateNewContext(dpy_, config_, GLX_RGBA_TYPE, nullptr, True);
  if (!pbuffer_ || !ctx) {
    if (ctx) glXDestroyContext(dpy_, ctx);
    return;
  }
  if (!glXMakeContextCurrent(dpy_, pbuffer_, pbuffer_, ctx)) {
    glXDestroyContext(dpy_, ctx);
    return;
  }
  context_ = ctx;
  glViewport(0, 0, width, height);
}

gl_test_context::~gl_test_context()
{
  if (!dpy_) return;
  if (context_) {
    // The test's numbered textures go with its context, as the program's
    // go at shut-down.
    make_current();
    tman.unload_numbered_textures();
    glXMakeContextCurrent(dpy_, None, None, nullptr);
    glXDestroyContext(dpy_, context_);
  }
  if (pbuffer_) glXDestroyPbuffer(dpy_, pbuffer_);
  XSync(dpy_, False);
}

void gl_test_context::make_current() const { glXMakeContextCurrent(dpy_, pbuffer_, pbuffer_, context_); }

std::vector<unsigned char> gl_test_context::read_pixels(int x, int y, int w, int h) const
{
  std::vector<unsigned char> rgba(static_cast<size_t>(w) * h * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  return rgba;
}

std::array<unsigned char, 4> gl_test_context::pixel(int x, int y) const
{
  const auto p = read_pixels(x, y, 1, 1);
  return {p[0], p[1], p[2], p[3]};
}

void gl_test::SetUp()
{
  gl = std::make_unique<gl_test_context>();
  if (!gl->ok()) {
    gl.reset();
    GTEST_SKIP() << "no X display with GLX (run under xvfb-run -a)";
  }
}

namespace {
// What glExt held before a probed test; tests run one per process.
OGL_extensions probed_test_saved_ext;
}  // namespace

void gl_probed_test::SetUp()
{
  gl_test::SetUp();
  if (!gl) return;
  probed_test_saved_ext = glExt;
  glExt.init_extensions();
  OGL_state_reset_for_tests();
}

void gl_probed_test::TearDown()
{
  if (gl) {
    OGL_state_reset_for_tests();
    glExt = probed_test_saved_ext;
  }
  gl_test::TearDown();
}
