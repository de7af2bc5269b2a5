// Light volumes drawn for real into a float target that shares the
// G-buffer's depth and stencil, as the frame's scene target does: a point
// light lights the wall only inside its sphere, whichever way the frame
// combines the stencil passes, and the passes leave culling and its cache
// in agreement.
#include "deferred_fixture.h"

#include "obj/obj_light_spill.h"
#include "obj/obj_light_streams.h"
#include "obj/obj_lights.h"
#include "render/reno.h"
#include "shaders/terrain_shader.h"

namespace {

constexpr int hdr_slot = 300;
constexpr float light_z = -4.5f;  // half a metre in front of the wall
constexpr float light_radius = 1.5f;

// A closed sphere around the light, a little larger than its reach so the
// flat facets hold all of it, faces wound outwards; each vertex carries the
// light (centre and radius, white).
void light_volume()
{
  constexpr int slices = 24, stacks = 12;
  constexpr float pi = 3.14159265f;
  const float r = light_radius * 1.1f;
  glColor3f(1, 1, 1);
  glMultiTexCoord4f(GL_TEXTURE0, 0, 0, light_z, light_radius);
  glMultiTexCoord4f(GL_TEXTURE1, 0, 0, 0, 0);
  glBegin(GL_QUADS);
  auto vertex = [&](int i, int j) {
    const float t = pi * static_cast<float>(i) / stacks, p = 2 * pi * static_cast<float>(j) / slices;
    glVertex3f(r * std::sin(t) * std::cos(p), r * std::cos(t), light_z + r * std::sin(t) * std::sin(p));
  };
  for (int i = 0; i < stacks; ++i)
    for (int j = 0; j < slices; ++j) vertex(i, j), vertex(i, j + 1), vertex(i + 1, j + 1), vertex(i + 1, j);
  glEnd();
}

void expect_culling_cache_agrees()
{
  EXPECT_EQ(old_two_sided != 0, glIsEnabled(GL_CULL_FACE) == GL_FALSE);
}

}  // namespace

class deferred_lights_test : public deferred_test {
 protected:
  void SetUp() override
  {
    deferred_test::SetUp();
    if (!gl) return;
    hdr_ = std::make_unique<OGL_framebuffer>(hdr_slot, rgba_code | 0x1000, 0, gl->width(), gl->height(), 0,
                                             depth_stencil_, "hdr 1");
    // The first begin gives the shared buffer its storage: before the fill.
    hdr_->begin_render(1);
    hdr_->end_render();
    fill([] { wall(-10, 10, -5, 1, 1, 1); });
    old_two_sided = 0;
    glEnable(GL_CULL_FACE);
  }
  void TearDown() override
  {
    hdr_.reset();
    deferred_test::TearDown();
  }

  // One light-volume phase of the frame, by its stencil setting.
  void light_pass(int uses_stencil)
  {
    hdr_->begin_render(1);
    glViewport(0, 0, wins.draw_dx, wins.draw_dy);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    if (uses_stencil != 0) {
      const stencil_mode m = uses_stencil == 2 ? stencil_mark_and_lit : stencil_mark;
      OGL_gbuffer_light_stencil_setup(m, gbuf_slot, 1.0f, 1000.0f, 5000.0f);
      light_volume();
      OGL_gbuffer_light_stencil_done(m);
      expect_culling_cache_agrees();
    }
    if (uses_stencil != 2) {
      OGL_gbuffer_light_stencil_setup(stencil_lit, gbuf_slot, 1.0f, 1000.0f, 5000.0f);
      light_volume();
      OGL_gbuffer_light_stencil_done(stencil_lit);
      expect_culling_cache_agrees();
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    hdr_->end_render();
  }
  std::unique_ptr<OGL_framebuffer> hdr_;
};

TEST_F(deferred_lights_test, APointLightLightsOnlyItsSphere)
{
  if (!gl) GTEST_SKIP();
  int centre = -1;
  for (int uses_stencil : {0, 1, 2}) {
    light_pass(uses_stencil);
    const std::vector<int> row = middle_row_red(hdr_slot);
    const int w = static_cast<int>(row.size());
    for (int c = 0; c < w; ++c) {
      // The wall point of the column, and its distance from the light.
      const float x = ((static_cast<float>(c) + 0.5f) / static_cast<float>(w) - 0.5f) * 5.0f;
      const float d = std::sqrt(x * x + (light_z + 5.0f) * (light_z + 5.0f));
      if (d < light_radius * 0.85f) {
        EXPECT_GT(row[c], 0) << "stencil " << uses_stencil << " column " << c;
      } else if (d > light_radius) {
        EXPECT_EQ(row[c], 0) << "stencil " << uses_stencil << " column " << c;
      }
    }
    // Lit once whichever way: (1 - 0.5 / 1.5)^2 of white under the light.
    EXPECT_NEAR(row[w / 2], 113, 4) << "stencil " << uses_stencil;
    if (centre >= 0) {
      EXPECT_EQ(row[w / 2], centre);
    }
    centre = row[w / 2];
  }
  EXPECT_TRUE(alerts.alerts().empty());
  EXPECT_EQ(log_text().find("====="), std::string::npos);
}

// Object lights' spill volumes go through the same lighting with their
// own vertex: an omnidirectional one lights what the point light above
// lights, a directional one only the spot its cone reaches.
TEST_F(deferred_lights_test, SpillVolumesOfObjectLightsLightTheirReach)
{
  if (!gl) GTEST_SKIP();
  // As the window leaves them: vertex arrays on, the units the light
  // vertex's second texture coordinate needs.
  glEnableClientState(GL_VERTEX_ARRAY);
  reno.num_tex_units = 4;
  struct spill_case {
    float x, cone, dir_z;
    float lit_x, dark_x;
  };
  for (const spill_case& c : {spill_case{0.8f, 1.0f, 0.0f, 1.8f, -0.9f}, spill_case{0.0f, 0.8f, -1.0f, 0.2f, 0.7f}}) {
    OBJ_lightinfo l;
    l.kind = 3;
    l.params[0] = c.x;
    l.params[2] = light_z;
    for (int i = 0; i < 4; ++i) l.slot(i) = 1.0f;
    l.slot(4) = light_radius;
    l.slot(5) = c.cone;
    l.slot(8) = c.dir_z;
    transform_spill_lights(&l, &l + 1, spill_dynamic, nullptr, 0.0f);
    hdr_->begin_render(1);
    glViewport(0, 0, wins.draw_dx, wins.draw_dy);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    OGL_gbuffer_light_stencil_setup(stencil_lit, gbuf_slot, 1.0f, 1000.0f, 5000.0f);
    OBJ_lights_draw_spill();
    OGL_gbuffer_light_stencil_done(stencil_lit);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    hdr_->end_render();
    OBJ_lights_kill_spill();
    const std::vector<int> row = middle_row_red(hdr_slot);
    EXPECT_NEAR(row[static_cast<size_t>(column_of(c.x, -5.0f))], 113, 4) << "cone " << c.cone;
    EXPECT_GT(row[static_cast<size_t>(column_of(c.lit_x, -5.0f))], 0) << "cone " << c.cone;
    EXPECT_EQ(row[static_cast<size_t>(column_of(c.dark_x, -5.0f))], 0) << "cone " << c.cone;
  }
}

// The marking pass leaves a non-zero count exactly where the wall lies
// inside the volume, and the stencil test on for the lighting that follows.
TEST_F(deferred_lights_test, MarkingCountsTheSurfacesInsideTheVolume)
{
  if (!gl) GTEST_SKIP();
  hdr_->begin_render(1);
  glViewport(0, 0, wins.draw_dx, wins.draw_dy);
  OGL_gbuffer_light_stencil_setup(stencil_mark, gbuf_slot, 1.0f, 1000.0f, 5000.0f);
  GLboolean mask[4];
  glGetBooleanv(GL_COLOR_WRITEMASK, mask);
  EXPECT_EQ(mask[0], GL_FALSE);
  light_volume();
  OGL_gbuffer_light_stencil_done(stencil_mark);
  glGetBooleanv(GL_COLOR_WRITEMASK, mask);
  EXPECT_EQ(mask[0], GL_TRUE);
  EXPECT_EQ(glIsEnabled(GL_STENCIL_TEST), GL_TRUE);
  GLint func = 0;
  glGetIntegerv(GL_STENCIL_FUNC, &func);
  EXPECT_EQ(func, GL_LESS);

  std::vector<unsigned char> stencil(static_cast<size_t>(gl->width()));
  glReadPixels(0, gl->height() / 2, gl->width(), 1, GL_STENCIL_INDEX, GL_UNSIGNED_BYTE, stencil.data());
  hdr_->end_render();
  glDisable(GL_STENCIL_TEST);
  EXPECT_NE(stencil[column_of(0.0f, -5.0f)], 0);
  EXPECT_NE(stencil[column_of(1.2f, -5.0f)], 0);
  // Inside the volume's outline, but the wall there lies behind the sphere.
  EXPECT_EQ(stencil[column_of(1.6f, -5.0f)], 0);
  EXPECT_EQ(stencil[column_of(2.4f, -5.0f)], 0);
}

// What each set-up does to depth test and culling, and that done puts
// back culling, the cache and the stencil test; unknown modes do nothing.
TEST_F(deferred_lights_test, SetUpAndDoneStatesPerMode)
{
  if (!gl) GTEST_SKIP();
  hdr_->begin_render(1);
  // Lighting with nothing open: mode 1 without the depth test, back faces.
  OGL_gbuffer_light_stencil_setup(stencil_lit, gbuf_slot, 1.0f, 1000.0f, 5000.0f);
  EXPECT_EQ(glIsEnabled(GL_DEPTH_TEST), GL_FALSE);
  GLint face = 0;
  glGetIntegerv(GL_CULL_FACE_MODE, &face);
  EXPECT_EQ(face, GL_FRONT);
  EXPECT_EQ(old_two_sided, 0);
  expect_culling_cache_agrees();
  OGL_gbuffer_light_stencil_done(stencil_lit);
  glGetIntegerv(GL_CULL_FACE_MODE, &face);
  EXPECT_EQ(face, GL_BACK);
  EXPECT_EQ(glIsEnabled(GL_STENCIL_TEST), GL_FALSE);
  EXPECT_EQ(OGL_shader::current_shader, nullptr);

  // Marking and lighting at once: two-sided, depth-tested.
  OGL_gbuffer_light_stencil_setup(stencil_mark_and_lit, gbuf_slot, 1.0f, 1000.0f, 5000.0f);
  EXPECT_EQ(old_two_sided, 1);
  expect_culling_cache_agrees();
  EXPECT_EQ(glIsEnabled(GL_DEPTH_TEST), GL_TRUE);
  OGL_gbuffer_light_stencil_done(stencil_mark_and_lit);
  EXPECT_EQ(old_two_sided, 0);
  expect_culling_cache_agrees();

  // A marking pass left open turns the lighting into mode 2: depth-tested.
  OGL_gbuffer_light_stencil_setup(stencil_mark, gbuf_slot, 1.0f, 1000.0f, 5000.0f);
  OGL_gbuffer_light_stencil_setup(stencil_lit, gbuf_slot, 1.0f, 1000.0f, 5000.0f);
  EXPECT_EQ(glIsEnabled(GL_DEPTH_TEST), GL_TRUE);
  OGL_gbuffer_light_stencil_done(stencil_mark);
  OGL_gbuffer_light_stencil_done(stencil_lit);

  // A driver without separate stencil operations marks nothing.
  glExt.stencil_separate_avail = 0;
  OGL_gbuffer_light_stencil_setup(stencil_mark, gbuf_slot, 1.0f, 1000.0f, 5000.0f);
  OGL_gbuffer_light_stencil_done(stencil_mark);
  EXPECT_EQ(glIsEnabled(GL_STENCIL_TEST), GL_FALSE);
  OGL_gbuffer_light_stencil_setup(stencil_lit, gbuf_slot, 1.0f, 1000.0f, 5000.0f);
  OGL_gbuffer_light_stencil_done(stencil_lit);

  OGL_shader::unbind_shaders();
  OGL_gbuffer_light_stencil_setup(static_cast<stencil_mode>(7), gbuf_slot, 1.0f, 1000.0f, 5000.0f);
  OGL_gbuffer_light_stencil_done(static_cast<stencil_mode>(-1));
  EXPECT_EQ(OGL_shader::current_shader, nullptr);
  EXPECT_EQ(old_two_sided, 0);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  hdr_->end_render();
}
