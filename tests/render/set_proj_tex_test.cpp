// Projected texture coordinates programmed for real on Mesa: the planes
// each projection type hands to GL, the per-unit cache, and the drifts.
#include "support/gl_test_context.h"

#include <GL/glext.h>

#include <array>
#include <cmath>

#include "fm/flt.h"
#include "ogl/ogl_camera.h"
#include "render/ren_cloud_shadows.h"
#include "render/ren_switches.h"
#include "render/reno.h"
#include "render/set_proj_tex.h"
#include "sim/xtim.h"
#include "utl/geoid.h"
#include "weather/wxr_shadow_map.h"

namespace {

using plane = std::array<float, 4>;

// Every test starts from the same state: projection state reset, one flt entry, a 0.05 s frame and
// the camera at the origin. The helpers that read or disturb a texture unit put unit 0 back
// afterwards, because several tests check that set_proj_tex itself leaves unit 0 active.
class set_proj_tex_test : public gl_probed_test {
 protected:
  void SetUp() override
  {
    gl_probed_test::SetUp();
    // The skip returns from here, so nothing below runs without a GL context. TearDown still runs,
    // which is why it only does work that is harmless after a partial set-up.
    if (!gl) GTEST_SKIP();
    ASSERT_GE(reno.num_tex_units, 4);
    set_proj_tex_reset();
    flt.resize(1);
    xtim.total_running_time = 1.0f;
    xtim.frame_period = 0.05f;
    geoid.radius = 6378145.0;
    camera_at(0, 0, 0);
  }
  void TearDown() override
  {
    flt.clear();
    gl_probed_test::TearDown();
  }

  // The world seen from (x, y, z), looking down -z; both GL and xcam.
  static void camera_at(float x, float y, float z)
  {
    // The matrix is column-major, so elements 12 to 14 hold the translation. It is the negated eye
    // position, since the world moves opposite to the camera: an eye at x = 1260 gives -1260. GL
    // and xcam are loaded from the same array so that the two cannot disagree.
    for (float& v : xcam.modelview) v = 0.0f;
    xcam.modelview[0] = xcam.modelview[5] = xcam.modelview[10] = xcam.modelview[15] = 1.0f;
    xcam.modelview[12] = -x, xcam.modelview[13] = -y, xcam.modelview[14] = -z;
    xcam.modelview_stale = false;
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(xcam.modelview);
  }

  static plane get_plane(int unit, GLenum coord, GLenum which)
  {
    plane p{};
    glActiveTexture(GL_TEXTURE0 + unit);
    glGetTexGenfv(coord, which, p.data());
    glActiveTexture(GL_TEXTURE0);
    return p;
  }
  static bool gen_on(int unit, GLenum cap)
  {
    glActiveTexture(GL_TEXTURE0 + unit);
    const bool on = glIsEnabled(cap);
    glActiveTexture(GL_TEXTURE0);
    return on;
  }
  // Changes GL without telling set_proj_tex, so its cache still believes the unit is programmed.
  // If S is on again after the next call, that call reached GL.
  static void gen_s_off(int unit)
  {
    glActiveTexture(GL_TEXTURE0 + unit);
    glDisable(GL_TEXTURE_GEN_S);
    glActiveTexture(GL_TEXTURE0);
  }
  static int active_unit()
  {
    // GL reports the active unit as an enum counted from GL_TEXTURE0, hence the subtraction.
    GLint u = 0;
    glGetIntegerv(GL_ACTIVE_TEXTURE, &u);
    return u - GL_TEXTURE0;
  }
};

void expect_plane(const plane& got, const plane& want, float tol, const char* what)
{
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], want[i], tol) << what << " element " << i;
}

}  // namespace

TEST_F(set_proj_tex_test, AUnitIsProgrammedOnceUnlessTheTypeTakesArguments)
{
  g_tex_proj_hit.value = g_tex_proj_miss.value = 0;
  set_proj_tex(proj_wave, 3);
  EXPECT_EQ(active_unit(), 0);
  ASSERT_TRUE(gen_on(3, GL_TEXTURE_GEN_S));
  gen_s_off(3);  // behind the cache: shows whether the next call reaches GL
  set_proj_tex(proj_wave, 3);
  EXPECT_FALSE(gen_on(3, GL_TEXTURE_GEN_S)) << "the same type again makes no GL call";
  // The hit counter rises on every call for a valid unit, including the ones that program it, so
  // two calls give 2 hits and 1 miss.
  EXPECT_EQ(g_tex_proj_hit.value, 2);
  EXPECT_EQ(g_tex_proj_miss.value, 1);

  ogl_proj_struct p;
  p.size_s = p.size_t = 10.0f;
  p.normal_y = 1.0f;
  set_proj_tex(proj_custom, 3, &p);
  gen_s_off(3);
  set_proj_tex(proj_custom, 3, &p);
  EXPECT_TRUE(gen_on(3, GL_TEXTURE_GEN_S)) << "a custom projection is programmed every time";
  // One miss from the wave and two from the custom calls, though both passed the same structure.
  EXPECT_EQ(g_tex_proj_miss.value, 3);

  // A unit past the texture units is not touched, nor counted.
  set_proj_tex(proj_wave, reno.num_tex_units);
  // Two wave and two custom calls make 4. Valid units end at num_tex_units - 1, so the fifth call
  // adds nothing.
  EXPECT_EQ(g_tex_proj_hit.value, 4);
  EXPECT_EQ(active_unit(), 0);
}

TEST_F(set_proj_tex_test, OffDisablesAllFourGeneratorsAndLeavesUnitZeroActive)
{
  // R and Q are switched on by hand so that the test also proves they are cleared, not only S and
  // T.
  for (GLenum g : {GL_TEXTURE_GEN_S, GL_TEXTURE_GEN_T, GL_TEXTURE_GEN_R, GL_TEXTURE_GEN_Q}) glEnable(g);
  set_proj_tex(proj_grid_25m, 0);
  set_proj_tex(proj_none, 0);
  for (GLenum g : {GL_TEXTURE_GEN_S, GL_TEXTURE_GEN_T, GL_TEXTURE_GEN_R, GL_TEXTURE_GEN_Q})
    EXPECT_FALSE(glIsEnabled(g)) << g;
  EXPECT_EQ(active_unit(), 0);
}

TEST_F(set_proj_tex_test, PlanesOfEachObjectLinearType)
{
  ogl_proj_struct custom;
  custom.size_s = 100.0f, custom.size_t = 50.0f, custom.normal_y = 1.0f;
  ogl_proj_struct shifted = custom;
  shifted.offset_x = 10.0f;
  ogl_proj_struct zero_size;  // read as one metre, never an infinite plane
  zero_size.normal_y = 1.0f;
  geoid.south = -0.5f;
  geoid.mtr_per_deg = 111120.0f;
  // Custom planes are the inverse sizes: 100 m gives 0.01 along x, and 50 m gives -0.02 along z,
  // as t grows towards -z. Moving the projection by 10 m adds 10 / 100 = 0.1 to the s constant.
  const struct {
    const char* what;
    int type;
    const ogl_proj_struct* proj;
    int a, b;
    plane s, t;
  } rows[] = {
      // 1260 / 25 + 0.5 = 50.9: fifty whole repeats of 25 m.
      {"grid", proj_grid_25m, nullptr, 0, 0, {0.04f, 0, 0, 50.0f}, {0, 0, 0.04f, 0}},
      {"custom", proj_custom, &custom, 0, 0, {0.01f, 0, 0, 0}, {0, 0, -0.02f, 0}},
      {"custom moved", proj_custom, &shifted, 0, 0, {0.01f, 0, 0, 0.1f}, {0, 0, -0.02f, 0}},
      {"custom without sizes", proj_custom, &zero_size, 0, 0, {1, 0, 0, 0}, {0, 0, -1, 0}},
      // Latitude -0.5 + 0 + 0.5 = 0: k is the metres per degree.
      {"map, west and north", proj_map_altitude, nullptr, 0, 0,
       {-1.9138233e-06f, 0.00010936133f, 9.569117e-07f, -1.9138233e-06f * 111120.0f * 0.5f}, {0, 0, 0, 0}},
      {"map, middle", proj_map_altitude, nullptr, 1, 2, {0, 0.00010936133f, 0, 0}, {0, 0, 0, 0}},
      // The camera 1260 m east: distance ahead of the eye over 5000 m.
      {"distance", proj_eye_distance, nullptr, 0, 0, {0, 0, -0.0002f, 0}, {0, 0, 0, 0}},
  };
  camera_at(1260, 0, 0);
  for (const auto& r : rows) {
    // All rows share unit 1, and the two map rows follow each other with the same type. The second
    // gets its own planes only because a and b make the call program again.
    set_proj_tex(r.type, 1, r.proj, r.a, r.b);
    EXPECT_TRUE(gen_on(1, GL_TEXTURE_GEN_S)) << r.what;
    // Float error grows with the constant, so the tolerance does too: the grid's 50 allows about
    // 0.0005, a zero constant only 0.000001.
    expect_plane(get_plane(1, GL_S, GL_OBJECT_PLANE), r.s, 1e-6f + std::fabs(r.s[3]) * 1e-5f, r.what);
    expect_plane(get_plane(1, GL_T, GL_OBJECT_PLANE), r.t, 1e-6f, r.what);
    GLint mode = 0;
    glActiveTexture(GL_TEXTURE1);
    glGetTexGeniv(GL_S, GL_TEXTURE_GEN_MODE, &mode);
    glActiveTexture(GL_TEXTURE0);
    EXPECT_EQ(mode, GL_OBJECT_LINEAR) << r.what;
  }
}

TEST_F(set_proj_tex_test, HorizonWaterSpansTheDiscUpToTheLimb)
{
  // The limb is close to sqrt(2 x radius x height): about 112943 m from 1000 m up and 11294 m from
  // 10 m. From 1 m that would be 3572 m, where the expected 10000 shows a lower bound.
  const struct {
    float height, limb;
  } rows[] = {{1000.0f, 112930.0f}, {10.0f, 11294.0f}, {1.0f, 10000.0f}};
  for (const auto& r : rows) {
    camera_at(0, r.height, 0);
    set_proj_tex(proj_far_water, 2);
    set_proj_tex(proj_none, 2);  // so the next height programs again
    EXPECT_NEAR(g_water_limbo.value, r.limb, r.limb * 0.001f) << r.height;
    EXPECT_NEAR(g_water_dist.value, 2.0f * r.limb, r.limb * 0.002f) << r.height;
  }
  // One repeat per twice the limb, stretched by the ratio, centred under the eye.
  camera_at(500, 1000, -300);
  set_proj_tex(proj_far_water, 2);
  // At the eye's own x = 500 the s plane gives 500k - 500k + 0.5 = 0.5, and at z = -300 the t
  // plane gives 0.5 as well: the middle of the texture.
  const float k = 1.0f / (2.0f * g_water_limbo.value) / g_water_stretch_ratio.value;
  expect_plane(get_plane(2, GL_S, GL_OBJECT_PLANE), {k, 0, 0, -500 * k + 0.5f}, 1e-6f, "s");
  expect_plane(get_plane(2, GL_T, GL_OBJECT_PLANE), {0, 0, -k, -300 * k + 0.5f}, 1e-6f, "t");
}

TEST_F(set_proj_tex_test, CloudShadowsStayOnTheWorldWhateverTheCamera)
{
  // Every element is different, so a mixed-up row and column would show. The s row is elements 0,
  // 4, 8 and 12 of a column-major matrix; reading straight along would give 0.001, 0.002, 0.003,
  // 0.004.
  for (int i = 0; i < 16; ++i) wxr_shadow_matrix[i] = 0.001f * static_cast<float>(i + 1);
  setup_cloud_shadows();
  expect_plane({clou_proj_s[0], clou_proj_s[1], clou_proj_s[2], clou_proj_s[3]}, {0.001f, 0.005f, 0.009f, 0.013f},
               1e-7f, "s row");
  expect_plane({clou_proj_t[0], clou_proj_t[1], clou_proj_t[2], clou_proj_t[3]}, {0.002f, 0.006f, 0.010f, 0.014f},
               1e-7f, "t row");
  // GL keeps an eye plane in eye space; carried through the modelview it
  // comes back as the world row, wherever the camera is.
  camera_at(300, 200, -100);
  set_proj_tex(proj_cloud_shadow, 4);
  EXPECT_TRUE(gen_on(4, GL_TEXTURE_GEN_T));
  expect_plane(get_plane(4, GL_S, GL_EYE_PLANE), {0.001f, 0.005f, 0.009f, 0.013f}, 1e-6f, "s");
  expect_plane(get_plane(4, GL_T, GL_EYE_PLANE), {0.002f, 0.006f, 0.010f, 0.014f}, 1e-6f, "t");
  // The matrix is global, so it is cleared for the tests that follow.
  for (float& v : wxr_shadow_matrix) v = 0.0f;
}

TEST_F(set_proj_tex_test, WavesDriftOncePerFrameAndWrapAt200Metres)
{
  flt[0].wxr.wave_dir = 120;  // the pattern's own axes: t's offset is 0.005 x drift
  flt[0].wxr.wave_speed = 10.0f;
  auto drift = [this](int unit) { return get_plane(unit, GL_T, GL_OBJECT_PLANE)[3] / 0.005f; };
  // A new running time marks a new frame. At 10 m/s for 0.05 s the drift becomes 0.5 m; advancing
  // once per unit would give 1.0 on unit 1.
  xtim.total_running_time = 2.0f;
  set_proj_tex(proj_wave, 0);
  set_proj_tex(proj_wave, 1);  // another unit in the same frame
  EXPECT_NEAR(drift(1), 0.5f, 1e-4f);
  // Going through none makes the unit forget the wave type, so the next call programs it again
  // instead of stopping at the cache.
  set_proj_tex(proj_none, 0);
  set_proj_tex(proj_wave, 0);
  EXPECT_NEAR(drift(0), 0.5f, 1e-4f) << "programmed again in the same frame, no further drift";

  // A speed picked to land just short of the limit: 0.5 m plus 199.3 m in one frame is 199.8 m.
  flt[0].wxr.wave_speed = (199.8f - 0.5f) / 0.05f;
  xtim.total_running_time = 3.0f;
  set_proj_tex(proj_none, 0);
  set_proj_tex(proj_wave, 0);
  EXPECT_NEAR(drift(0), 199.8f, 1e-3f);
  flt[0].wxr.wave_speed = 10.0f;
  xtim.total_running_time = 4.0f;
  set_proj_tex(proj_none, 0);
  set_proj_tex(proj_wave, 0);
  // Another 0.5 m makes 200.3, which is past 200, so 400 is taken off. That is two whole 200 m
  // repeats: the t offset goes from 1.0015 to -0.9985 and the pattern does not jump.
  EXPECT_NEAR(drift(0), -199.7f, 1e-3f);
}
