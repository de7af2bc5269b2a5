#pragma once
// The shader files from the repository's install folder in a
// test's own install folder, solid-colour textures, and every cache the
// terrain set-up goes through reset before each test.
#include <GL/gl.h>
#include <GL/glext.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "ogl/gl_state.h"
#include "render/reno.h"
#include "render/set_proj_tex.h"
#include "shader_fixture.h"
#include "shaders/shader_state.h"
#include "shaders/terrain_shader.h"
#include "support/repo_install.h"
#include "tex/tex_bind.h"
#include "tex/tex_obj.h"
#include "tex/tman.h"
#include "weapons/ogl_poly_offset.h"
#include "world/colr.h"

// A loaded texture of one colour, width x height.
struct solid_tex : TEX_obj {
  solid_tex(const unsigned char rgba[4], int width = 2, int height = 2, unsigned format = GL_RGBA)
      : TEX_obj(0, 0, "", 1, tex_fail_quiet)
  {
    std::vector<unsigned char> texels(4 * width * height);
    for (size_t i = 0; i < texels.size(); ++i) texels[i] = rgba[i % 4];
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    gl_id = name;
    loaded = 1;
    vram = 4 * width * height;
    dx_vis = dx_tot = width;
    dy_vis = dy_tot = height;
    mode = format;
    target = GL_TEXTURE_2D;
  }
};

class terrain_test : public shader_test {
 protected:
  void SetUp() override
  {
    shader_test::SetUp();
    if (!gl) return;
    for (const auto& e : std::filesystem::directory_iterator(repo_install() / "Resources/shaders")) {
      // Every file: the terrain program includes the G-buffer layout too.
      if (e.path().extension() != ".glsl") continue;
      std::ifstream in(e.path(), std::ios::binary);
      std::stringstream s;
      s << in.rdbuf();
      write_shader(e.path().filename().string(), s.str());
    }
    reset_caches();
    colr = colr_class{};
    g_shader_state = OGL_shader_state{};
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDepthFunc(GL_LEQUAL);
    // As the window code leaves them, which the state caches take for given.
    glDepthMask(GL_FALSE);
    glEnable(GL_CULL_FACE);
  }
  void TearDown() override
  {
    if (gl) {
      for (int slot : filled_slots_) tman.unload_texture(slot);
      textures_.clear();
      reset_caches();
      g_shader_state = OGL_shader_state{};
    }
    shader_test::TearDown();
  }

  static void reset_caches()
  {
    OGL_state_reset_for_tests();
    TEX_reset_bind();
    set_proj_tex_reset();
    OGL_poly_offset_amount = 0;
    old_two_sided = 0;
  }

  TEX_obj* tex(unsigned char r, unsigned char g, unsigned char b, unsigned char a = 255, int w = 2, int h = 2,
               unsigned format = GL_RGBA)
  {
    const unsigned char rgba[4] = {r, g, b, a};
    textures_.push_back(std::make_unique<solid_tex>(rgba, w, h, format));
    return textures_.back().get();
  }

  // A numbered texture-manager slot of one colour.
  void fill_slot(int slot, unsigned char r, unsigned char g, unsigned char b)
  {
    auto* pixels = static_cast<unsigned char*>(std::malloc(16));
    for (int i = 0; i < 16; i += 4) pixels[i] = r, pixels[i + 1] = g, pixels[i + 2] = b, pixels[i + 3] = 255;
    ASSERT_EQ(tman.load_texture_mem_idx(slot, 2, pixels, 2, 2, "test slot"), slot);
    filled_slots_.push_back(slot);
  }

  // A state drawing the base texture alone, opaque.
  static OGL_terrain_shader plain(TEX_obj* base)
  {
    OGL_terrain_shader s;
    s.base_tex = base;
    return s;
  }

  // The full-viewport quad at depth 0, sent on the units of the first mask.
  std::array<unsigned char, 4> paint_quad()
  {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    draw_full_viewport_quad();
    return gl->pixel(gl->width() / 2, gl->height() / 2);
  }

  static bool enabled(GLenum cap) { return glIsEnabled(cap) == GL_TRUE; }
  static float get_float(GLenum what)
  {
    float v[16] = {};
    glGetFloatv(what, v);
    return v[0];
  }

 private:
  std::vector<std::unique_ptr<solid_tex>> textures_;
  std::vector<int> filled_slots_;
};
