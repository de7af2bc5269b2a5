// Rendering start-up on Mesa: the named pass targets sized by the window,
// the art-asset locks, and the conditions handed to the object library.
#include "support/gl_test_context.h"

#include <GL/glext.h>

#include "obj/obj_conditionals.h"
#include "ogl/gl_ext.h"
#include "render/ren_pass_targets.h"
#include "render/ren_startup.h"
#include "render/ren_switches.h"
#include "render/reno.h"
#include "shaders/ogl_framebuffer.h"
#include "shell/shell_globals.h"
#include "sky/sky_colors.h"
#include "render/ren_settings.h"
#include "support/ren_settings_fixture.h"
#include "support/temp_dir.h"
#include "tex/tman.h"
#include "support/alert_catcher.h"
#include "tiles/ren_debug.h"
#include "ui/wins.h"

namespace {

// Gives each test a temporary install folder with a complete settings file and a window of 1366 by
// 768, from which the expected target sizes below follow.
class ren_startup_test : public gl_probed_test {
 protected:
  void SetUp() override
  {
    gl_probed_test::SetUp();
    // The skip returns from SetUp before app_path is saved. TearDown tests gl for the same reason:
    // without that check it would overwrite app_path with the still empty saved_path_.
    if (!gl) GTEST_SKIP();
    // Every setting, with no effect rows to reach.
    std::string body;
    // The reader refuses a file with a missing key or a setting without a name, so every key gets
    // both a SETTING line and a name.
    for (const char* key : g_setting_names) body += std::string("SETTING DRAW CHECK ") + key + " 1\nSETTING_NAME n\n";
    dir_.write("Resources/settings.txt", settings_file_text(body));
    saved_path_ = app_path;
    app_path = dir_.str();
    wins.draw_dx = 1366;
    wins.draw_dy = 768;
  }
  void TearDown() override
  {
    if (gl) {
      // The targets are freed while the base fixture is still set up, so this has to come before
      // its TearDown.
      REN_free_pass_targets();
      app_path = saved_path_;
    }
    gl_probed_test::TearDown();
  }

  struct expected_target {
    OGL_framebuffer* target;
    int slot, width, height;
  };
  // Copies the global target pointers as they are at the time of the call, so call it after the
  // targets have been made. The eight shadow maps take slots 286 to 293. The G-buffer and first
  // HDR target have the full window size, and the last three have half of it: 1366 / 2 = 683 and
  // 768 / 2 = 384.
  static std::vector<expected_target> expected_targets()
  {
    std::vector<expected_target> all;
    for (int i = 0; i < shadow_map_targets; ++i) all.push_back({fbuf_shadow_map[i], 286 + i, 2048, 2048});
    all.push_back({fbuf_skydome, 294, 512, 512});
    all.push_back({fbuf_planet, 295, 1024, 1024});
    all.push_back({fbuf_gbuf, 296, 1366, 768});
    all.push_back({fbuf_hdr1, 300, 1366, 768});
    all.push_back({fbuf_hdr2, 301, 683, 384});
    all.push_back({fbuf_hdr3, 302, 683, 384});
    all.push_back({fbuf_ssao, 303, 683, 384});
    return all;
  }

 private:
  temp_dir dir_;
  std::string saved_path_;
};

}  // namespace

TEST_F(ren_startup_test, MakesEveryNamedTargetSizedByTheWindow)
{
  ASSERT_TRUE(glExt.framebuf_avail);
  REN_init_pre_prefs();
  const auto targets = expected_targets();
  // Eight shadow maps and seven other targets.
  ASSERT_EQ(targets.size(), 15u);
  for (const expected_target& t : targets) {
    SCOPED_TRACE(t.slot);
    ASSERT_NE(t.target, nullptr);
    EXPECT_EQ(t.target->tex_slot(), t.slot);
    EXPECT_EQ(t.target->render_width(), t.width);
    EXPECT_EQ(t.target->render_height(), t.height);
    EXPECT_NE(t.target->fbo(), 0u);
  }
  // The HDR scene draws against the G-buffer's depth and stencil.
  EXPECT_NE(fbuf_gbuf->depth_stencil_rb(), 0u);
  // The check before this one matters: without it, two targets that both lacked a depth-stencil
  // buffer would compare equal at 0.
  EXPECT_EQ(fbuf_hdr1->depth_stencil_rb(), fbuf_gbuf->depth_stencil_rb());
  for (std::mutex* lock : {REN_autogen_point_lock, REN_autogen_block_lock, REN_autogen_string_lock, REN_facade_lock})
    EXPECT_NE(lock, nullptr);
  EXPECT_NE(g_ren_debug, nullptr);

  // A made-up start: the scene's target renders complete on Mesa.
  fbuf_hdr1->set_render_size(64, 64);
  fbuf_hdr1->begin_render(1);
  EXPECT_EQ(glExt.glCheckFramebufferStatusEXT(GL_FRAMEBUFFER_EXT), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE_EXT));
  fbuf_hdr1->end_render();
}

// Makes the targets once with red-green textures available and once without, then asks OpenGL what
// the ambient occlusion texture really holds.
TEST_F(ren_startup_test, AmbientOcclusionIsOneChannelExactlyWithRedGreenTextures)
{
  for (int rg : {1, 0}) {
    SCOPED_TRACE(rg);
    glExt.texture_rg = rg;
    REN_make_pass_targets(64, 64);
    fbuf_ssao->begin_render(1);
    fbuf_ssao->end_render();
    GLint format = 0;
    glBindTexture(GL_TEXTURE_2D, tman.gl_name(fbuf_ssao_slot));
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &format);
    GLint green = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_GREEN_SIZE, &green);
    glBindTexture(GL_TEXTURE_2D, 0);
    // A green size of 0 bits means the texture has no green channel, which must be so exactly when
    // texture_rg is 1. The internal format is read just to be printed in hex on failure.
    EXPECT_EQ(green == 0, rg == 1) << std::hex << format;
    REN_free_pass_targets();
    // The texture is unloaded as well as the targets freed, so the second round does not query
    // what the first one left in the slot.
    tman.unload_texture(fbuf_ssao_slot);
  }
}

// Without framebuffer objects the targets must still be non-null, so code can reach them through
// their pointers, but each reports framebuffer 0. Sizes are not compared here.
TEST_F(ren_startup_test, WithoutFramebufferObjectsEveryTargetStillExists)
{
  glExt.framebuf_avail = 0;
  REN_init_pre_prefs();
  const auto targets = expected_targets();
  for (const expected_target& t : targets) {
    SCOPED_TRACE(t.slot);
    ASSERT_NE(t.target, nullptr);
    EXPECT_EQ(t.target->fbo(), 0u);
  }
}

TEST_F(ren_startup_test, AfterThePreferencesObjectsGetTheConditionsAndTheRenderer)
{
  // Sets the capabilities by hand so that HDR depends on reno.draw_HDR alone, whatever the Mesa in
  // use reports.
  glExt.glsl_avail = glExt.framebuf_avail = glExt.stencil_separate_avail = glExt.packed_stencil = 1;
  skyc.shadow_ratio = 1.0f;
  // The second round must turn GLOBAL_LIGHTING from 1 to 0, which shows that the conditions are
  // handed over again on each call. GLOBAL_SHADOWS stays 1 because both renderers draw shadows.
  for (int hdr : {1, 0}) {
    SCOPED_TRACE(hdr);
    reno.draw_HDR = hdr;
    // This install has no scenery library: the objects get their conditions
    // first, then the airport light objects are missing, which ends start-up.
    const alert_catcher alerts;
    EXPECT_THROW(REN_init_post_prefs(), alert_catcher::fatal);
    ASSERT_EQ(alerts.alerts().size(), 1u);
    EXPECT_EQ(alerts.alerts()[0].lines[0], "Unable to load a light object file.");
    EXPECT_EQ(alerts.alerts()[0].lines[2], "lib/airport/lights/slow/taxi_edge.obj");
    EXPECT_EQ(obs_conditionals_hdr(), hdr == 1);
    EXPECT_EQ(obs_conditional("GLOBAL_LIGHTING"), hdr);
    EXPECT_EQ(obs_conditional("GLOBAL_SHADOWS"), 1);
    EXPECT_EQ(obs_conditional("VERSION10"), 1);
  }
  // reno is a global that outlives the fixture, so the option is switched off again.
  reno.draw_HDR = 0;
}
