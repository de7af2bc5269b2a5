// Ambient occlusion drawn for real from a filled G-buffer: a fold whose
// faces meet in a valley darkens along the valley, while a flat surface,
// even one seen at a slant, stays open.
#include "deferred_fixture.h"

#include "shaders/ogl_ssao.h"

namespace {

// A surface z = -depth + slope_left * x left of x = 0 and -depth + slope_right
// * x right of it, with its normals.
void fold(float depth, float slope_left, float slope_right)
{
  glColor3f(1, 1, 1);
  const float xs[3] = {-10.0f, 0.0f, 10.0f};
  const float slopes[2] = {slope_left, slope_right};
  glBegin(GL_QUADS);
  for (int i = 0; i < 2; ++i) {
    const float k = slopes[i];
    const float n = std::sqrt(1.0f + k * k);
    glNormal3f(-k / n, 0, 1 / n);
    const float z0 = -depth + k * xs[i], z1 = -depth + k * xs[i + 1];
    glVertex3f(xs[i], -10, z0), glVertex3f(xs[i + 1], -10, z1), glVertex3f(xs[i + 1], 10, z1),
        glVertex3f(xs[i], 10, z0);
  }
  glEnd();
}

}  // namespace

class ssao_test : public deferred_test {
 protected:
  // The occlusion term along the middle row, one value per column, in a
  // target of the surface's size divided by scale.
  std::vector<int> occlusion_row(int scale = 1)
  {
    OGL_framebuffer target(ssao_tex_slot, rgba_code, 0, gl->width() / scale, gl->height() / scale, 0, 0, "ssao");
    OGL_render_ssao(gbuf_slot, &target);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    return middle_row_red(ssao_tex_slot);
  }
};

TEST_F(ssao_test, FlatSurfacesStayOpenAtAnySlant)
{
  if (!gl) GTEST_SKIP();
  for (float slope : {0.0f, 0.5f, -1.0f}) {
    fill([&] { fold(6.0f, slope, slope); });
    const std::vector<int> row = occlusion_row();
    for (int x = 2; x + 2 < static_cast<int>(row.size()); ++x)
      EXPECT_GE(row[x], 245) << "slope " << slope << " x " << x;
  }
  EXPECT_TRUE(alerts.alerts().empty());
  EXPECT_EQ(log_text().find("====="), std::string::npos);
}

TEST_F(ssao_test, AValleyDarkensAlongItsFoldOnly)
{
  if (!gl) GTEST_SKIP();
  // The fold is farthest at x = 0: each face comes nearer the camera
  // away from it.
  fill([&] { fold(6.0f, -1.0f, 1.0f); });
  const std::vector<int> row = occlusion_row();
  const int mid = gl->width() / 2;
  EXPECT_LT(row[mid], 190);
  EXPECT_LT(row[mid - 1], 190);
  // A metre and a half along either face the neighbourhood is flat again.
  EXPECT_GE(row[column_of(-1.5f, -4.5f)], 245);
  EXPECT_GE(row[column_of(1.5f, -4.5f)], 245);

  // At half the size the target still sees the whole G-buffer.
  const std::vector<int> half = occlusion_row(2);
  ASSERT_EQ(half.size(), row.size() / 2);
  EXPECT_LT(half[mid / 2], 190);
  EXPECT_GE(half[column_of(-1.5f, -4.5f) / 2], 245);
  EXPECT_GE(half[column_of(1.5f, -4.5f) / 2], 245);

  // The same fold turned inside out (a ridge) hides nothing.
  fill([&] { fold(6.0f, 1.0f, -1.0f); });
  EXPECT_GE(occlusion_row()[mid], 245);
}

// The pass draws into the current target when it is given none, and
// covers all of it.
TEST_F(ssao_test, WithoutATargetItDrawsIntoTheCurrentOne)
{
  if (!gl) GTEST_SKIP();
  fill([&] { fold(6.0f, -1.0f, 1.0f); });
  glClearColor(0, 0, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glViewport(0, 0, 8, 8);  // the pass sets the viewport to the whole surface itself
  OGL_render_ssao(gbuf_slot, nullptr);
  GLint vp[4];
  glGetIntegerv(GL_VIEWPORT, vp);
  EXPECT_EQ(vp[2], 8);  // and puts it back
  EXPECT_EQ(OGL_framebuffer::mObjNow, nullptr);
  EXPECT_GE(gl->pixel(1, 1)[0], 245);
  EXPECT_LT(gl->pixel(gl->width() / 2, gl->height() / 2)[0], 190);
  EXPECT_GE(gl->pixel(gl->width() - 2, gl->height() - 2)[0], 245);
}

// The scale is a tunable anyone may set: the target stays at least a pixel
// and never grows past the surface.
TEST(ssao_size, TheScaleIsKeptWithinBounds)
{
  struct row {
    float scale;
    int w, h;
  };
  const row rows[] = {{1.0f, 1280, 1024}, {2.0f, 640, 512},   {3.0f, 426, 341},  {0.0f, 1280, 1024},
                      {-2.0f, 1280, 1024}, {0.25f, 1280, 1024}, {1e9f, 80, 64},    {NAN, 1280, 1024},
                      {INFINITY, 80, 64}};
  for (const row& r : rows) {
    ssao_scale.value = r.scale;
    int w = 0, h = 0;
    OGL_ssao_target_size(1280, 1024, &w, &h);
    EXPECT_EQ(w, r.w) << r.scale;
    EXPECT_EQ(h, r.h) << r.scale;
  }
  ssao_scale.value = 1e9f;
  int w = 0, h = 0;
  OGL_ssao_target_size(5, 3, &w, &h);
  EXPECT_EQ(w, 1);
  EXPECT_EQ(h, 1);
  ssao_scale.value = 1.0f;
}
