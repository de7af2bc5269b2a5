#pragma once
// OpenGL for tests: a GLX context made current on the calling thread,
// drawing into a small pixel buffer on the X display named by $DISPLAY
// (tests run under Xvfb with Mesa's software renderer, on a 24-bit screen:
// xvfb-run -a -s "-screen 0 1280x1024x24").
//
//   TEST_F(gl_test, DrawsRed) {       // skipped when no display opens
//     glClearColor(1, 0, 0, 1);
//     glClear(GL_COLOR_BUFFER_BIT);
//     EXPECT_EQ(gl->pixel(0, 0)[0], 255);
//   }
// gtest comes before the X11 headers, whose macros (None, Bool) break it.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include <GL/gl.h>
#include <GL/glx.h>

class gl_test_context {
 public:
  // Opens the display and makes a compatibility-profile RGB8 context (no
  // alpha channel: alpha reads back as 255) with depth and stencil current on a width × height pixel buffer. ok() tells
  // whether that worked.
  explicit gl_test_context(int width = 64, int height = 64);
  // Deletes the numbered textures (made in this context) and the context;
  // the display connection stays open for the rest of the process.
  ~gl_test_context();
  gl_test_context(const gl_test_context&) = delete;
  gl_test_context& operator=(const gl_test_context&) = delete;

  bool ok() const { return context_ != nullptr; }

  Display* display() const { return dpy_; }
  // The frame-buffer configuration of the context, for contexts that share
  // objects with it (loader contexts).
  GLXFBConfig config() const { return config_; }
  GLXContext context() const { return context_; }
  int width() const { return width_; }
  int height() const { return height_; }

  // Makes the context current again on the calling thread.
  void make_current() const;

  // RGBA bytes of a block of the buffer, rows bottom first (glReadPixels).
  std::vector<unsigned char> read_pixels(int x, int y, int w, int h) const;
  std::array<unsigned char, 4> pixel(int x, int y) const;

 private:
  Display* dpy_ = nullptr;
  GLXFBConfig config_ = nullptr;
  GLXPbuffer pbuffer_ = 0;
  GLXContext context_ = nullptr;
  int width_, height_;
};

// Fixture: each test gets a fresh current context in `gl`, or is skipped
// when no display can be opened.
class gl_test : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override { gl.reset(); }

  std::unique_ptr<gl_test_context> gl;
};

// Fixture: as gl_test, with the capability probe run on the context and the
// cached GL state starting empty; both are put back after the test.
class gl_probed_test : public gl_test {
 protected:
  void SetUp() override;
  void TearDown() override;
};
