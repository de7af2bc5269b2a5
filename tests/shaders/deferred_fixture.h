#pragma once
// A G-buffer filled for real: the install's deferred shaders are copied into
// the test's install folder, a small program writes surfaces into a G-buffer
// target in the layout of "deferred_gbuffer.glsl", and the passes under test
// read it back. The camera looks down -z through a frustum of half-width
// 0.5 at distance 1 (near 1, far 100), so at eye depth d a pixel spans
// d / width metres.
#include "shader_fixture.h"

#include <GL/glext.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "ogl/gl_state.h"
#include "shaders/ogl_deferred.h"
#include "shaders/ogl_framebuffer.h"
#include "support/repo_install.h"
#include "tex/tex_bind.h"
#include "tex/tman.h"
#include "ui/wins.h"
#include "world/colr.h"

// Writes gl_Color as albedo, the eye point and normal, and LIT (a define of
// the program's prefix) as the lit colour.
inline const char* const gbuffer_fill_glsl =
    "#include \"deferred_gbuffer.glsl\"\n"
    "varying vec3 v_eye;\n"
    "varying vec3 v_n;\n"
    "#if VSHADER\n"
    "void main() {\n"
    "  vec4 e = gl_ModelViewMatrix * gl_Vertex;\n"
    "  v_eye = e.xyz;\n"
    "  v_n = gl_NormalMatrix * gl_Normal;\n"
    "  gl_FrontColor = gl_Color;\n"
    "  gl_Position = gl_ProjectionMatrix * e;\n"
    "}\n"
    "#endif\n"
    "#if FSHADER\n"
    "void main() {\n"
    "  gl_FragData[0] = vec4(gl_Color.rgb, 1.0);\n"
    "  gl_FragData[1] = gbuffer_encode_position(v_eye);\n"
    "  gl_FragData[2] = vec4(gbuffer_encode_normal(normalize(v_n)), 0.0, 1.0);\n"
    "  gl_FragData[3] = LIT;\n"
    "}\n"
    "#endif\n";

inline constexpr int gbuf_slot = 296;
inline constexpr int rgba_code = 2;  // colour code of an 8-bit RGBA texture

class deferred_test : public shader_test {
 protected:
  void SetUp() override
  {
    shader_test::SetUp();
    if (!gl) return;
    ASSERT_TRUE(glExt.framebuf_avail);
    for (const char* name : {"deferred_gbuffer.glsl", "deferred_ssao.glsl", "deferred_vert.glsl", "deferred_frag.glsl",
                             "deferred_varyings.glsl", "deferred_shadows.glsl", "deferred_scatter.glsl",
                             "cloud_puffs.glsl"})
      write_shader(name, read_install_shader(name));
    write_shader("gbuffer_fill.glsl", gbuffer_fill_glsl);
    saved_wins_ = wins;
    wins.draw_dx = gl->width();
    wins.draw_dy = gl->height();
    OGL_state_reset_for_tests();
    OGL_framebuffer::mTypeNow = 0;
    colr = colr_class{};
    colr.gamma = 1.0f;
    glExt.glGenRenderbuffersEXT(1, &depth_stencil_);
    gbuf_ = std::make_unique<OGL_framebuffer>(gbuf_slot, rgba_code, OGL_framebuffer::attach_gbuffer, gl->width(),
                                              gl->height(), 0, depth_stencil_, "gbuffer");
    look_down_z();
  }
  void TearDown() override
  {
    if (gl) {
      OGL_shader::unbind_shaders();
      gbuf_.reset();
      glExt.glDeleteRenderbuffersEXT(1, &depth_stencil_);
      wins = saved_wins_;
      OGL_framebuffer::mTypeNow = 0;
      OGL_framebuffer::mObjNow = nullptr;
      TEX_reset_bind();
    }
    shader_test::TearDown();
  }

  static std::string read_install_shader(const char* name)
  {
    std::ifstream in(repo_install() / "Resources/shaders" / name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    EXPECT_FALSE(s.str().empty()) << name;
    return s.str();
  }

  static void look_down_z()
  {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glFrustum(-0.5, 0.5, -0.5, 0.5, 1.0, 100.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
  }

  // Fills the G-buffer with what draw draws (eye coordinates, with normals
  // and colours); lit is the lit colour every surface writes.
  void fill(const std::function<void()>& draw, const char* lit = "vec4(0.0, 0.0, 0.0, 1.0)")
  {
    const std::string prefix = std::string("#define LIT ") + lit + "\n";
    OGL_shader writer("gbuffer_fill.glsl", nullptr, "gbuffer_fill.glsl", prefix.c_str(), nullptr, nullptr);
    gbuf_->begin_render(1);
    glViewport(0, 0, wins.draw_dx, wins.draw_dy);
    OGL_gbuffer_clear();
    writer.bind();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    draw();
    glPopMatrix();
    OGL_shader::unbind_shaders();
    gbuf_->end_render();
  }

  // An upright quad at eye depth z from x0 to x1 (y from -5 to 5) facing
  // the camera.
  static void wall(float x0, float x1, float z, float r, float g, float b)
  {
    glColor3f(r, g, b);
    glNormal3f(0, 0, 1);
    glBegin(GL_QUADS);
    glVertex3f(x0, -5, z), glVertex3f(x1, -5, z), glVertex3f(x1, 5, z), glVertex3f(x0, 5, z);
    glEnd();
  }

  // Red along the middle row of a slot's texture, one value per column.
  static std::vector<int> middle_row_red(int slot)
  {
    int w = 0, h = 0;
    glBindTexture(GL_TEXTURE_2D, tman.gl_name(slot));
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
    std::vector<unsigned char> px(static_cast<size_t>(w) * h * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    TEX_reset_bind();
    std::vector<int> row;
    const size_t y = static_cast<size_t>(h / 2);
    for (int x = 0; x < w; ++x) row.push_back(px[(y * w + x) * 4]);
    return row;
  }

  // The pixel column where eye point (x, 0, z) shows.
  int column_of(float x, float z) const
  {
    return static_cast<int>(std::floor((x / -z / 1.0f + 0.5f) * static_cast<float>(gl->width())));
  }

  std::unique_ptr<OGL_framebuffer> gbuf_;
  GLuint depth_stencil_ = 0;

 private:
  wins_class saved_wins_;
};
