// The HDR chain drawn for real on Mesa: float pictures with known values go
// through the programs of "hdr.glsl" and the screen's bytes are read back.
#include "shader_fixture.h"

#include <cmath>
#include <vector>

#include "ogl/gl_state.h"
#include "shaders/ogl_framebuffer.h"
#include "shaders/ogl_hdr.h"
#include "sky/sky_colors.h"
#include "support/repo_install.h"
#include "support/slot_texels.h"
#include "tex/tex_bind.h"
#include "tex/tex_flags.h"
#include "tex/tman.h"
#include "ui/wins.h"
#include "world/colr.h"

namespace {

constexpr int float_rgba = flag_float16 | 2;
constexpr int scene_slot = 300, tmp_slot = 301, blurred_slot = 302, gbuffer_slot = 296;
constexpr int spot_x = 20, spot_y = 30;
constexpr float spot = 8.0f;

// A w x h picture of one colour with an optional bright pixel.
struct picture {
  int w, h;
  std::vector<float> rgba;
  picture(int w_, int h_, float r, float g, float b) : w(w_), h(h_), rgba(static_cast<size_t>(w_) * h_ * 4)
  {
    for (size_t i = 0; i < rgba.size(); i += 4) rgba[i] = r, rgba[i + 1] = g, rgba[i + 2] = b, rgba[i + 3] = 1;
  }
  void set(int x, int y, float v)
  {
    float* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
    p[0] = p[1] = p[2] = v;
  }
};

// Puts the picture into the slot's texture (made at its size when missing).
void upload(int slot, const picture& p)
{
  if (!tman.tex_loaded(slot)) tman.load_texture_mem_idx(slot, float_rgba | flag_no_compress, nullptr, p.w, p.h, "test");
  glBindTexture(GL_TEXTURE_2D, tman.gl_name(slot));
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, p.w, p.h, GL_RGBA, GL_FLOAT, p.rgba.data());
  glBindTexture(GL_TEXTURE_2D, 0);
  TEX_reset_bind();
}

// The byte the screen shows for linear light v at gain 1 and gamma 2.
int screen_byte(double v) { return static_cast<int>(std::lround(255.0 * std::sqrt(std::min(v, 1.0)))); }

// Tap |k| of the 15-tap kernel whose outermost tap weighs e before normalising.
double kernel_tap(double e, int k)
{
  double sum = 1.0;
  for (int i = 1; i <= 7; ++i) sum += 2.0 * std::pow(e, i / 7.0);
  return std::abs(k) > 7 ? 0.0 : std::pow(e, std::abs(k) / 7.0) / sum;
}

class hdr_test : public shader_test {
 protected:
  void SetUp() override
  {
    shader_test::SetUp();
    if (!gl) return;
    std::ifstream in(repo_install() / "Resources/shaders/hdr.glsl", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    ASSERT_FALSE(s.str().empty());
    write_shader("hdr.glsl", s.str());
    OGL_state_reset_for_tests();
    saved_wins_ = wins;
    wins.draw_dx = gl->width();
    wins.draw_dy = gl->height();
    colr = colr_class{};
    colr.gamma = 2.0f;
    skyc.tone_ratio = 1.0f;
    hdr_use_bloom.value = 0.0f;
    hdr_use_post_aa.value = 0.0f;
    hdr_blur_exp.value = 0.5f;
    glViewport(0, 0, gl->width(), gl->height());
  }
  void TearDown() override
  {
    if (gl) {
      wins = saved_wins_;
      OGL_framebuffer::mTypeNow = 0;
      OGL_framebuffer::mObjNow = nullptr;
      TEX_reset_bind();
    }
    shader_test::TearDown();
  }

  // The frame's targets: the scene at the window's size, the blur targets
  // at half of it, as the render set-up makes them.
  void make_targets()
  {
    const int w = gl->width(), h = gl->height();
    scene = std::make_unique<OGL_framebuffer>(scene_slot, float_rgba, 0, w, h, 0, 0, "hdr 1");
    tmp = std::make_unique<OGL_framebuffer>(tmp_slot, float_rgba, 0, w / 2, h / 2, 0, 0, "hdr 2");
    blurred = std::make_unique<OGL_framebuffer>(blurred_slot, float_rgba, 0, w / 2, h / 2, 0, 0, "hdr 3");
    scene->begin_render(1);
    scene->end_render();
  }
  // The targets, with a scene of one colour and a bright spot.
  void make_scene_with_spot(float r, float g, float b)
  {
    make_targets();
    picture p(gl->width(), gl->height(), r, g, b);
    p.set(spot_x, spot_y, spot);
    upload(scene_slot, p);
  }
  int red_at(int x, int y) const { return gl->pixel(x, y)[0]; }

  std::unique_ptr<OGL_framebuffer> scene, tmp, blurred;

 private:
  wins_class saved_wins_;
};

}  // namespace

// Each program of the family compiles and draws, logging nothing, with and
// without the version line.
class hdr_modes_test : public hdr_test, public testing::WithParamInterface<int> {};

TEST_P(hdr_modes_test, EveryModeBuildsAndDrawsQuietly)
{
  if (!gl) return;
  glExt.glsl_version = GetParam();
  for (int mode = 0; mode < hdr_mode_count; ++mode) {
    SCOPED_TRACE(mode);
    OGL_hdr_setup_shader(mode, 1.0f / 64, 1.0f / 64);
    ASSERT_NE(OGL_shader::current_shader, nullptr);
    draw_full_viewport_quad();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  }
  OGL_shader::unbind_shaders();
  EXPECT_TRUE(alerts.alerts().empty());
  EXPECT_EQ(log_text(), "");
}
INSTANTIATE_TEST_SUITE_P(GlslVersions, hdr_modes_test, testing::Values(100, 120));

// Plain tone mapping: the scene's linear light times the gain, clamped, in
// display colours through the gamma; pixel for pixel.
TEST_F(hdr_test, ToneMappingGivesTheExpectedScreenValues)
{
  if (!gl) return;
  make_scene_with_spot(0.25f, 0.04f, 0.0f);

  struct tone_case {
    float gain, gamma;
    int background_r, background_g, spot;
  };
  const tone_case cases[] = {
      {1.0f, 2.0f, 128, 51, 255},  // sqrt(0.25), sqrt(0.04)
      {2.0f, 2.0f, 180, 72, 255},  // sqrt(0.5), sqrt(0.08)
      {0.1f, 1.0f, 6, 1, 204},     // 0.025, 0.004, 0.8
  };
  for (const tone_case& c : cases) {
    SCOPED_TRACE(testing::Message() << "gain " << c.gain << " gamma " << c.gamma);
    skyc.tone_ratio = c.gain;
    colr.gamma = c.gamma;
    OGL_hdr_to_screen(scene.get(), blurred.get(), gbuffer_slot);
    EXPECT_EQ(OGL_shader::current_shader, nullptr);
    EXPECT_NEAR(red_at(spot_x, spot_y), c.spot, 2);
    for (auto [x, y] : {std::pair{spot_x + 1, spot_y}, std::pair{spot_x, spot_y - 1}, std::pair{0, 0},
                        std::pair{63, 63}}) {
      EXPECT_NEAR(red_at(x, y), c.background_r, 2) << x << "," << y;
      EXPECT_NEAR(gl->pixel(x, y)[1], c.background_g, 2) << x << "," << y;
      EXPECT_EQ(gl->pixel(x, y)[2], 0);
    }
  }
}

// Bloom: the blurred copy of a bright spot on black spreads over the
// 15 x 15 pixels of the separable kernel and nowhere else.
TEST_F(hdr_test, BloomSpreadsOnlyTheBrightSpot)
{
  if (!gl) return;
  make_scene_with_spot(0.0f, 0.0f, 0.0f);
  hdr_use_bloom.value = 1.0f;
  hdr_use_post_aa.value = 1.0f;  // bloom wins; no G-buffer is there to bind

  for (float e : {0.5f, 1.0f}) {
    SCOPED_TRACE(testing::Message() << "blur_exp " << e);
    hdr_blur_exp.value = e;
    OGL_hdr_prepare_blur(scene.get(), tmp.get(), blurred.get());
    EXPECT_EQ(blurred->render_width(), 64);
    OGL_hdr_to_screen(scene.get(), blurred.get(), gbuffer_slot);
    for (int dy = -9; dy <= 9; ++dy)
      for (int dx = -9; dx <= 9; ++dx) {
        const double v = spot * kernel_tap(e, dx) * kernel_tap(e, dy) + (dx == 0 && dy == 0 ? spot : 0.0);
        EXPECT_NEAR(red_at(spot_x + dx, spot_y + dy), screen_byte(v), 3) << dx << "," << dy;
      }
    EXPECT_EQ(red_at(0, 0), 0);
    EXPECT_EQ(red_at(63, 63), 0);
  }
  EXPECT_TRUE(alerts.alerts().empty());
}

// Without bloom, the post filter: 0 none, 2 the simple filter over the
// four neighbours, 1 the edge-aware filter, which smooths only where the
// G-buffer's depth jumps (here between columns 31 and 32).
TEST_F(hdr_test, PostFiltersSmoothWhereTheyShould)
{
  if (!gl) return;
  make_targets();
  picture p(64, 64, 0.0f, 0.0f, 0.0f);
  p.set(spot_x, spot_y, spot);
  p.set(32, spot_y, spot);
  upload(scene_slot, p);
  picture depth(64, 64, 10.0f, 0.0f, 0.0f);
  for (int y = 0; y < 64; ++y)
    for (int x = 32; x < 64; ++x) depth.set(x, y, 20.0f);
  upload(gbuffer_slot + 1, depth);
  upload(gbuffer_slot + 2, picture(64, 64, 0.5f, 0.5f, 0.0f));

  struct filter_case {
    float post_aa;
    int beside_spot, diagonal_to_spot, diagonal_across_edge;
  };
  const filter_case cases[] = {
      {0.0f, 0, 0, 0},
      {2.0f, 255, 0, 0},  // 0.125 x 8 beside; diagonals untouched
      {1.0f, 0, 0, 255},  // half of the diagonal mean: 0.5 x 8 / 4
  };
  for (const filter_case& c : cases) {
    SCOPED_TRACE(testing::Message() << "use_post_aa " << c.post_aa);
    hdr_use_post_aa.value = c.post_aa;
    OGL_hdr_to_screen(scene.get(), blurred.get(), gbuffer_slot);
    EXPECT_EQ(red_at(spot_x, spot_y), 255);
    EXPECT_NEAR(red_at(spot_x + 1, spot_y), c.beside_spot, 2);
    EXPECT_NEAR(red_at(spot_x + 1, spot_y + 1), c.diagonal_to_spot, 2);
    EXPECT_NEAR(red_at(31, spot_y - 1), c.diagonal_across_edge, 2);
  }
  EXPECT_TRUE(alerts.alerts().empty());
}

// Heat shimmer: geometry drawn between begin and end shows the blurred
// picture over the scene (flat noise: no shift), and the state is put back.
TEST_F(hdr_test, HeatGeometryShowsTheBlurredPictureInTheScene)
{
  if (!gl) return;
  make_targets();
  upload(scene_slot, picture(64, 64, 0.25f, 0.25f, 0.25f));
  upload(blurred_slot, picture(64, 64, 2.0f, 0.0f, 0.0f));
  std::vector<unsigned char> grey(16 * 16 * 3, 128);
  tman.load_texture_mem_idx(hdr_noise_slot, 1 | flag_no_compress, nullptr, 16, 16, "noise");
  glBindTexture(GL_TEXTURE_2D, tman.gl_name(hdr_noise_slot));
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 16, 16, GL_RGB, GL_UNSIGNED_BYTE, grey.data());
  TEX_reset_bind();
  OGL_set_two_sided(0);

  OGL_hdr_begin_heat(scene.get(), blurred.get());
  EXPECT_EQ(OGL_framebuffer::mObjNow, scene.get());
  EXPECT_EQ(glIsEnabled(GL_CULL_FACE), GL_FALSE);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glColor4f(1, 1, 1, 1);
  glBegin(GL_QUADS);  // the left half, back-facing: culling must be off
  glTexCoord2f(0, 0);
  glVertex2f(-1, -1);
  glTexCoord2f(0, 1);
  glVertex2f(-1, 1);
  glTexCoord2f(1, 1);
  glVertex2f(0, 1);
  glTexCoord2f(1, 0);
  glVertex2f(0, -1);
  glEnd();
  OGL_hdr_end_heat(scene.get(), nullptr);
  EXPECT_EQ(OGL_framebuffer::mObjNow, nullptr);
  EXPECT_EQ(OGL_shader::current_shader, nullptr);
  EXPECT_EQ(glIsEnabled(GL_CULL_FACE), GL_TRUE);

  const slot_texels<float> px = read_slot_texels<float>(scene_slot);
  const float* left = px.at(10, 32);
  const float* right = px.at(50, 32);
  EXPECT_NEAR(left[0], 2.0f, 0.01f);
  EXPECT_NEAR(left[1], 0.0f, 0.01f);
  EXPECT_NEAR(right[0], 0.25f, 0.01f);
  EXPECT_NEAR(right[1], 0.25f, 0.01f);
  EXPECT_TRUE(alerts.alerts().empty());
}
