#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <vector>

#include "fm/flt.h"
#include "ogl/gl_state.h"
#include "ogl/ogl_xdl.h"
#include "render/ren_switches.h"
#include "render/ren_water.h"
#include "render/reno.h"
#include "render/water_grid.h"
#include "shaders/ogl_framebuffer.h"
#include "shaders/ogl_shader.h"
#include "shaders/shader_matrices.h"
#include "shaders/terrain_fixture.h"
#include "tex/tman.h"
#include "ui/wins.h"

namespace {

constexpr float eye_height = 10.0f;

// A 90-degree view from 10 m above the sea, level, looking north (-z):
// the horizon is the middle row.
void level_view()
{
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glFrustum(-1.0, 1.0, -1.0, 1.0, 1.0, 10000.0);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glTranslatef(0.0f, -eye_height, 0.0f);
}

// The reflection camera as the reflection pass leaves it: eye space to the
// reflection image's texture coordinates (here the view itself).
void reflection_camera_is_the_view()
{
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  glTranslatef(0.5f, 0.5f, 0.5f);
  glScalef(0.5f, 0.5f, 0.5f);
  glFrustum(-1.0, 1.0, -1.0, 1.0, 1.0, 10000.0);
  glGetFloatv(GL_MODELVIEW_MATRIX, gWaterCam);
  glPopMatrix();
  // The sea's tangent frame in eye space: level view, up is up.
  const float x[3] = {1, 0, 0}, y[3] = {0, 1, 0}, z[3] = {0, 0, 1};
  std::copy(x, x + 3, gWaterX);
  std::copy(y, y + 3, gWaterY);
  std::copy(z, z + 3, gWaterZ);
}

// A horizontal rectangle at height y from x0 to x1, z from -1 m to 9 km ahead.
void flat_quad(float x0, float x1, float y)
{
  glBegin(GL_QUADS);
  glVertex3f(x0, y, -1.0f);
  glVertex3f(x1, y, -1.0f);
  glVertex3f(x1, y, -9000.0f);
  glVertex3f(x0, y, -9000.0f);
  glEnd();
}

class water_grid_test : public terrain_test {
 protected:
  void SetUp() override
  {
    terrain_test::SetUp();
    if (!gl) return;
    wins.draw_dx = gl->width();
    wins.draw_dy = gl->height();
    glEnableClientState(GL_VERTEX_ARRAY);  // as the window's start-up leaves it
    flt.assign(1, flt_class{});
  }
  void TearDown() override
  {
    if (gl) {
      if (water_grid.dl) xdl_destroy(water_grid.dl);
      water_grid = REN_water_grid_list{};
    }
    flt.clear();
    terrain_test::TearDown();
  }

  // The record's texels, RGBA floats, rows bottom first.
  std::vector<float> record_texels() const
  {
    std::vector<float> t(static_cast<size_t>(gl->width()) * gl->height() * 4);
    glBindTexture(GL_TEXTURE_2D, tman.gl_name(water_slot_record));
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_FLOAT, t.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    TEX_reset_bind();
    return t;
  }
  const float* texel(const std::vector<float>& t, int x, int y) const
  {
    return &t[(static_cast<size_t>(y) * gl->width() + x) * 4];
  }

  // Records water on the left half of the sea (x < 0) at sea level.
  void record_left_sea()
  {
    level_view();
    REN_water_setup_record();
    flat_quad(-20000.0f, 0.0f, 0.0f);
    ASSERT_TRUE(REN_water_done_record());
  }
};

}  // namespace

TEST(water_grid_geometry, UnitSquareOfQuads)
{
  const int X = 256, Y = 256;
  std::vector<float> v(static_cast<size_t>(X + 1) * (Y + 1) * 3);
  std::vector<int> q(static_cast<size_t>(4) * X * Y);
  REN_water_grid_geometry(X, Y, v.data(), q.data());
  EXPECT_EQ(v.size() / 3, 66049u);
  EXPECT_EQ(q.size(), 262144u);
  EXPECT_EQ(*std::max_element(q.begin(), q.end()), 66048);
  EXPECT_EQ(std::vector<int>(q.begin(), q.begin() + 4), (std::vector<int>{0, 257, 258, 1}));
  EXPECT_EQ(v[3 * 66048], 1.0f);
  EXPECT_EQ(v[3 * 66048 + 1], 1.0f);

  // No rows of cells: one row of vertices across the middle.
  std::vector<float> one(3 * 5);
  REN_water_grid_geometry(0, 4, one.data(), nullptr);
  for (int j = 0; j <= 4; ++j) {
    EXPECT_FLOAT_EQ(one[3 * j], j / 4.0f);
    EXPECT_EQ(one[3 * j + 1], 0.5f);
  }
}

TEST(water_projection, FftSeaIsLargeAndFacesTheWaves)
{
  flt.assign(1, flt_class{});
  flt[0].wxr.wave_dir = 30;
  glExt = OGL_extensions{};
  glExt.glsl_avail = 1;
  gUseWater.value = 1.0f;
  struct row {
    int fft;
    float size, heading;
  } rows[] = {{0, 200.0f, 210.0f}, {1, 20000.0f, 30.0f}};
  for (const row& r : rows) {
    reno.draw_fft_water = r.fft;
    ogl_proj_struct p;
    REN_get_water_proj(p);
    EXPECT_EQ(p.size_s, r.size);
    EXPECT_EQ(p.size_t, r.size);
    EXPECT_EQ(p.heading, r.heading);
    EXPECT_EQ(p.normal_y, 1.0f);
    EXPECT_EQ(p.normal_x + p.normal_z + p.offset_x + p.offset_z, 0.0f);
  }
  flt.clear();
}

// Where water was drawn the record holds its height below the eye and how
// far along the view it lies; elsewhere the clear value says "no water".
TEST_F(water_grid_test, RecordHoldsWhereTheWaterIs)
{
  if (!gl) return;
  EXPECT_FALSE(REN_water_done_record());
  record_left_sea();
  EXPECT_FALSE(REN_water_done_record());
  EXPECT_EQ(OGL_shader::current_shader, nullptr);

  const std::vector<float> t = record_texels();
  const float* sea = texel(t, 16, 8);
  EXPECT_NEAR(sea[0], -eye_height, 0.05f);
  // Row 8 looks down at 23.5/32 of the half height: the sea 13.6 m ahead.
  EXPECT_NEAR(sea[2], (eye_height * 32.0f / 23.5f) / 10000.0f, 1e-5f);
  EXPECT_EQ(sea[3], 1.0f);
  for (const auto& xy : {std::pair{48, 8}, std::pair{16, 56}}) {
    const float* none = texel(t, xy.first, xy.second);
    EXPECT_EQ(none[2], 1.0f);
    EXPECT_EQ(none[3], 0.0f);
  }
}

// The grid draws the sea where the record has water, in front of the sea
// floor, and leaves the sky and the dry half alone.
TEST_F(water_grid_test, GridDrawsTheRecordedSea)
{
  if (!gl) return;
  fill_slot(water_slot_reflection, 0, 0, 255);
  fill_slot(water_slot_sun_reflection, 0, 0, 255);
  fill_slot(water_slot_fresnel, 255, 255, 255);
  reflection_camera_is_the_view();
  record_left_sea();

  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  OGL_setstate(1, 0, 1, 0, 0, 0);
  glColor3f(1.0f, 0.0f, 0.0f);
  flat_quad(-20000.0f, 20000.0f, -3.0f);  // the sea floor, red
  REN_water_draw_proj_grid(0);
  ASSERT_NE(water_grid.dl, nullptr);

  // The grazing view of the sea shows mostly the (blue) reflection.
  const auto sea = gl->pixel(16, 8);
  EXPECT_GT(sea[2], 100) << int(sea[0]) << " " << int(sea[1]) << " " << int(sea[2]);
  EXPECT_GT(sea[2], sea[0] + 50);
  const auto dry = gl->pixel(48, 8);
  EXPECT_GT(dry[0], 200);
  EXPECT_LT(dry[1] + dry[2], 20);
  const auto sky = gl->pixel(16, 56);
  EXPECT_EQ(int(sky[0]) + sky[1] + sky[2], 0);
}

TEST_F(water_grid_test, GridIsRebuiltOnlyWhenItsSizeChanges)
{
  if (!gl) return;
  record_left_sea();
  REN_water_draw_proj_grid(0);
  xdl* first = water_grid.dl;
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(water_grid.last_xdim, 256);
  REN_water_draw_proj_grid(0);
  EXPECT_EQ(water_grid.dl, first);
  g_water_proj_x_dim.value = 32;
  REN_water_draw_proj_grid(0);
  EXPECT_EQ(water_grid.last_ydim, 32);
  EXPECT_EQ(water_grid.last_xdim, 256);
  g_water_proj_x_dim.value = 256;
}
