#pragma once
// The world's pass targets made for real in a small window, with the
// install's deferred and HDR shaders, a G-buffer filler and a camera that
// looks down -z (frustum half-width 0.5 at distance 1, near 1, far 100) in
// both OpenGL and xcam, eye space being world space.
#include "shaders/deferred_fixture.h"

#include <cmath>
#include <vector>

#include "ogl/ogl_camera.h"
#include "plugins/zvpm_render_phase.h"
#include "render/ren_pass_targets.h"
#include "render/reno.h"
#include "render/ren_switches.h"
#include "shaders/ogl_deferred_shadow.h"
#include "shaders/ogl_hdr.h"
#include "shaders/ogl_ssao.h"
#include "shaders/shader_state.h"
#include "shell/shell_globals.h"
#include "sky/sky_colors.h"
#include "tex/tex_flags.h"
#include "utl/geoid.h"
#include "views/zoom.h"

class pass_targets_test : public deferred_test {
 protected:
  void SetUp() override
  {
    deferred_test::SetUp();
    if (!gl) return;
    write_shader("hdr.glsl", read_install_shader("hdr.glsl"));
    REN_make_pass_targets(gl->width(), gl->height());
    ASSERT_NE(fbuf_gbuf, nullptr);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, std::array<float, 4>{0.5f, 0.5f, 0.5f, 1}.data());
    glLightfv(GL_LIGHT0, GL_AMBIENT, std::array<float, 4>{0.1f, 0.1f, 0.1f, 1}.data());
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, std::array<float, 4>{0.1f, 0.1f, 0.1f, 1}.data());
    saved_cam_ = xcam;
    xcam.SetupFrustum(-0.5f, 0.5f, -0.5f, 0.5f, 1.0f, 100.0f);
    xcam.Identity();
    xcam.modelview_stale = false;
    skyc = skyc_class{};
    skyc.sun_heading_degrees = 180.0f;  // straight behind the camera: (0, 0, 1)
    skyc.fog_start = skyc.scenery_fade_start = 1000.0f;
    skyc.fog_end = skyc.scenery_vis_limit = 5000.0f;
    ren.cloud_shadow_tex = 0;
    g_use_ssao.value = 0;
    zoom.cam_agl = 0;
    g_override_geoid_vis_limit.value = 10000.0f;
    reno.draw_HDR = 1;
    // The noise the heat shimmer reads, flat so it shifts nothing.
    std::vector<unsigned char> grey(16 * 16 * 3, 128);
    tman.load_texture_mem_idx(hdr_noise_slot, 1 | flag_no_compress, nullptr, 16, 16, "noise");
    glBindTexture(GL_TEXTURE_2D, tman.gl_name(hdr_noise_slot));
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 16, 16, GL_RGB, GL_UNSIGNED_BYTE, grey.data());
    TEX_reset_bind();
  }
  void TearDown() override
  {
    if (gl) {
      REN_free_pass_targets();
      tman.unload_texture(hdr_noise_slot);
      xcam = saved_cam_;
    }
    reno.draw_HDR = 0;
    deferred_test::TearDown();
  }

  // Fills the world's G-buffer with what draw draws in eye coordinates.
  void fill_world_gbuffer(const std::function<void()>& draw)
  {
    OGL_shader writer("gbuffer_fill.glsl", nullptr, "gbuffer_fill.glsl", "#define LIT vec4(0.0, 0.0, 0.0, 1.0)\n",
                      nullptr, nullptr);
    fbuf_gbuf->begin_render(1);
    glViewport(0, 0, wins.draw_dx, wins.draw_dy);
    OGL_gbuffer_clear();
    writer.bind();
    draw();
    OGL_shader::unbind_shaders();
    fbuf_gbuf->end_render();
  }

  // The float texels (RGBA) of a slot's texture.
  static std::vector<float> texels(int slot)
  {
    int w = 0, h = 0;
    glBindTexture(GL_TEXTURE_2D, tman.gl_name(slot));
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
    std::vector<float> px(static_cast<size_t>(w) * h * 4);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_FLOAT, px.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    TEX_reset_bind();
    return px;
  }

 private:
  xcam_class saved_cam_;
};
