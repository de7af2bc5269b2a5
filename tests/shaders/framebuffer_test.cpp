// Render targets drawn for real on Mesa: the picture must reach the slot's
// texture in framebuffer mode, in copy mode and after a framebuffer fails,
// and every end must put back what its begin found.
#include "shader_fixture.h"

#include <vector>

#include "shaders/ogl_framebuffer.h"
#include "support/repo_install.h"
#include "tex/tex_bind.h"
#include "tex/tman.h"
#include "ui/wins.h"

namespace {
constexpr int rgba = 2;  // colour code of an 8-bit RGBA texture

struct tex_pixels {
  int w = 0, h = 0;
  std::vector<unsigned char> px;
  std::array<unsigned char, 3> at(int x, int y) const
  {
    const size_t i = (static_cast<size_t>(y) * w + x) * 4;
    return {px[i], px[i + 1], px[i + 2]};
  }
};

tex_pixels read_tex(int slot)
{
  tex_pixels t;
  glBindTexture(GL_TEXTURE_2D, tman.gl_name(slot));
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &t.w);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &t.h);
  t.px.resize(static_cast<size_t>(t.w) * t.h * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, t.px.data());
  glBindTexture(GL_TEXTURE_2D, 0);
  return t;
}

GLint bound_fbo()
{
  GLint f = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING_EXT, &f);
  return f;
}

// What drawing code does inside a target: viewport from the window record, clear.
void fill(float r, float g, float b)
{
  glViewport(0, 0, wins.draw_dx, wins.draw_dy);
  glClearColor(r, g, b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

GLenum APIENTRY incomplete_status(GLenum) { return GL_FRAMEBUFFER_INCOMPLETE_ATTACHMENT_EXT; }
}  // namespace

class framebuffer_test : public shader_test {
 protected:
  void SetUp() override
  {
    shader_test::SetUp();
    if (!gl) return;
    saved_ = wins;
    wins.draw_dx = gl->width();
    wins.draw_dy = gl->height();
    wins.log_r = 40;  // a window record value a target must put back
    // The quad path of blit_to draws with the install's emulation shader.
    std::ifstream in(repo_install() / "Resources/shaders/legacy.glsl", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    write_shader("legacy.glsl", s.str());
  }
  void TearDown() override
  {
    if (gl) {
      wins = saved_;
      OGL_framebuffer::mTypeNow = 0;
      OGL_framebuffer::mObjNow = nullptr;
      TEX_reset_bind();  // the next test's textures may reuse these GL names
    }
    shader_test::TearDown();
  }
  wins_class saved_;
};

TEST_F(framebuffer_test, NestedTargetsRenderIntoTheirTexturesAndRestoreWhatTheyFound)
{
  if (!gl) GTEST_SKIP();
  ASSERT_TRUE(glExt.framebuf_avail);
  OGL_framebuffer a(100, rgba, OGL_framebuffer::attach_depth, 32, 16, 0, 0, "a");
  OGL_framebuffer b(101, rgba | 0x1000, OGL_framebuffer::attach_depth_stencil, 8, 8, 0, 0, "b");
  ASSERT_NE(a.fbo(), 0u);

  a.begin_render(1);
  EXPECT_EQ(bound_fbo(), static_cast<GLint>(a.fbo()));
  EXPECT_EQ(wins.draw_dx, 32);
  EXPECT_EQ(wins.log_r, 32.0f);
  EXPECT_EQ(OGL_framebuffer::mObjNow, &a);
  fill(1, 0, 0);
  b.begin_render(1);
  EXPECT_EQ(OGL_framebuffer::mTypeNow, 1);  // a float target
  EXPECT_EQ(wins.draw_dx, 8);
  fill(0, 0, 1);
  b.end_render();
  EXPECT_EQ(bound_fbo(), static_cast<GLint>(a.fbo()));
  EXPECT_EQ(wins.draw_dx, 32);
  EXPECT_EQ(OGL_framebuffer::mTypeNow, 0);
  EXPECT_EQ(OGL_framebuffer::mObjNow, &a);
  a.end_render();

  EXPECT_EQ(bound_fbo(), 0);
  EXPECT_EQ(wins.draw_dx, gl->width());
  EXPECT_EQ(wins.log_r, 40.0f);
  EXPECT_EQ(OGL_framebuffer::mObjNow, nullptr);
  const tex_pixels ta = read_tex(100);
  EXPECT_EQ(ta.w, 32);
  EXPECT_EQ(ta.h, 16);
  EXPECT_EQ(ta.at(31, 15), (std::array<unsigned char, 3>{255, 0, 0}));
  EXPECT_EQ(read_tex(101).at(4, 4), (std::array<unsigned char, 3>{0, 0, 255}));
  // The window itself was never drawn into.
  EXPECT_EQ(gl->pixel(1, 1)[0], 0);

  // A new size re-creates the texture at the next begin.
  a.set_render_size(16, 16);
  a.begin_render(1);
  fill(0, 1, 0);
  a.end_render();
  const tex_pixels resized = read_tex(100);
  EXPECT_EQ(resized.w, 16);
  EXPECT_EQ(resized.at(15, 15), (std::array<unsigned char, 3>{0, 255, 0}));
}

TEST_F(framebuffer_test, WithoutFramebufferObjectsTheBackBufferIsCopiedAtAFittingSize)
{
  if (!gl) GTEST_SKIP();
  glExt.framebuf_avail = glExt.frameblit_avail = 0;
  // Larger than the window: halved until it fits.
  OGL_framebuffer t(102, rgba, OGL_framebuffer::attach_depth, gl->width() * 4, gl->height() * 2, 0, 0, "copy");
  EXPECT_EQ(t.fbo(), 0u);
  t.begin_render(1);
  EXPECT_EQ(t.render_width(), gl->width());
  EXPECT_EQ(t.render_height(), gl->height());
  EXPECT_EQ(wins.draw_dx, gl->width());
  fill(0, 1, 0);
  t.end_render();
  const tex_pixels p = read_tex(102);
  EXPECT_EQ(p.w, gl->width());
  EXPECT_EQ(p.h, gl->height());
  EXPECT_EQ(p.at(p.w - 1, p.h - 1), (std::array<unsigned char, 3>{0, 255, 0}));
  EXPECT_TRUE(alerts.alerts().empty());
}

TEST_F(framebuffer_test, AnIncompleteFramebufferIsLoggedAndTheTargetFallsBackToCopying)
{
  if (!gl) GTEST_SKIP();
  auto real = std::exchange(glExt.glCheckFramebufferStatusEXT, incomplete_status);
  OGL_framebuffer t(103, rgba, OGL_framebuffer::attach_depth, 16, 16, 0, 0, "broken");
  t.begin_render(1);
  glExt.glCheckFramebufferStatusEXT = real;
  EXPECT_EQ(bound_fbo(), 0);
  EXPECT_EQ(t.fbo(), 0u);
  EXPECT_EQ(glExt.framebuf_avail, 0);
  EXPECT_EQ(glExt.frameblit_avail, 0);
  fill(0, 0, 1);
  t.end_render();
  EXPECT_EQ(read_tex(103).at(15, 15), (std::array<unsigned char, 3>{0, 0, 255}));
  EXPECT_EQ(alerts.alerts().size(), 1u);

  const std::string log = log_text();
  EXPECT_NE(log.find("(broken)\n"), std::string::npos) << log;
  EXPECT_NE(log.find("   Attachment GL_COLOR_ATTACHMENT0_EXT: GL_TEXTURE "), std::string::npos) << log;
  EXPECT_NE(log.find("       Mip level 0: 16 x 16 format = "), std::string::npos) << log;
  EXPECT_NE(log.find("   Attachment GL_DEPTH_ATTACHMENT_EXT: GL_RENDERBUFFER "), std::string::npos) << log;
  EXPECT_NE(log.find("   Attachment GL_STENCIL_ATTACHMENT_EXT: 0\n"), std::string::npos) << log;
  EXPECT_NE(log.find("Failed with: GL_FRAMEBUFFER_INCOMPLETE_ATTACHMENT"), std::string::npos) << log;

  // Off for good: a second target copies from the start.
  OGL_framebuffer later(104, rgba, 0, 8, 8, 0, 0, "later");
  EXPECT_EQ(later.fbo(), 0u);
  EXPECT_EQ(alerts.alerts().size(), 1u);
}

TEST_F(framebuffer_test, BlitCopiesColourBetweenTargetsOfOneKind)
{
  if (!gl) GTEST_SKIP();
  ASSERT_TRUE(glExt.frameblit_avail);
  OGL_framebuffer src(105, rgba, 0, 16, 16, 0, 0, "src");
  OGL_framebuffer dst(106, rgba, 0, 8, 8, 0, 0, "dst");
  src.begin_render(1);
  fill(1, 1, 0);
  src.end_render();
  src.blit_to(&dst, 1, 0, 0);  // dst has no storage yet: made on the way
  EXPECT_EQ(bound_fbo(), 0);
  EXPECT_EQ(read_tex(106).at(3, 3), (std::array<unsigned char, 3>{255, 255, 0}));
}

TEST_F(framebuffer_test, BlitToAnotherKindOrTheWindowShowsTheSourcePicture)
{
  if (!gl) GTEST_SKIP();
  OGL_framebuffer src(107, rgba | 0x1000, 0, 16, 16, 0, 0, "hdr");
  OGL_framebuffer dst(108, rgba, 0, 8, 8, 0, 0, "ldr");
  src.begin_render(1);
  fill(0, 1, 1);
  src.end_render();
  // Float to 8-bit cannot be blitted: a textured quad is drawn into dst.
  src.blit_to(&dst, 1, 0, 0);
  EXPECT_EQ(bound_fbo(), 0);
  EXPECT_EQ(OGL_framebuffer::mObjNow, nullptr);
  EXPECT_EQ(read_tex(108).at(4, 4), (std::array<unsigned char, 3>{0, 255, 255}));

  // 8-bit to the (8-bit, single-sampled) window: blitted over the whole window.
  dst.blit_to(nullptr, 1, 0, 0);
  EXPECT_EQ(gl->pixel(gl->width() - 1, gl->height() - 1), (std::array<unsigned char, 4>{0, 255, 255, 255}));
  EXPECT_EQ(gl->pixel(0, 0), (std::array<unsigned char, 4>{0, 255, 255, 255}));
}
