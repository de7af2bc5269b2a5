// Vertex streams drawn for real under Xvfb and read back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ogl/gl_ext.h"
#include "ogl/gl_state.h"
#include "ogl/ogl_vertex_stream.h"
#include "support/gl_test_context.h"

namespace {

// Serves both TEST_P, which runs once per storage option, and TEST_F, which has no parameter; a
// TEST_F body must therefore name its storage itself and not call GetParam.
class VertexStream : public gl_probed_test, public ::testing::WithParamInterface<stream_storage_option> {
 protected:
  void SetUp() override
  {
    gl_probed_test::SetUp();
    // The base SetUp can leave gl null, and then no GL call may be made; TearDown has the same
    // check.
    if (!gl) return;
    glViewport(0, 0, gl->width(), gl->height());
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // One unit equals one pixel with the origin at the bottom left, so vertex coordinates can be
    // used directly as pixel positions. glOrtho multiplies the current matrix, hence the identity
    // loaded first.
    glOrtho(0, gl->width(), 0, gl->height(), -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  void TearDown() override
  {
    if (gl) {
      // The tests enable client arrays themselves, so these are switched off here, before the base
      // class tears down.
      OGL_setclientstate(0, 0, 0);
      glDisableClientState(GL_VERTEX_ARRAY);
    }
    gl_probed_test::TearDown();
  }

  // x, y, red, green, blue, alpha: the rain-drop layout without texture.
  static void layout(OGL_vertex_stream& s)
  {
    // Offsets count floats from the start of a vertex: position in 0 and 1, colour in 2 to 5. This
    // must match the six values written by quad and the size 6 given to the stream.
    s.vert_comps = 2;
    s.vert_offset = 0;
    s.color_offset = 2;
  }
  static void quad(OGL_vertex_stream& s, float x0, float y0, float size, float r, float g, float b)
  {
    const float corners[4][2] = {{x0, y0}, {x0 + size, y0}, {x0 + size, y0 + size}, {x0, y0 + size}};
    for (const auto& c : corners) {
      // Each fill call hands out room for one vertex and counts it, so it is called per corner and
      // the pointer is used for that corner only.
      float* v = s.fill();
      const float vert[6] = {c[0], c[1], r, g, b, 1.0f};
      std::copy(vert, vert + 6, v);
    }
  }
  // Compares exactly, which suits the colours used here because 0 and 1 convert to 0 and 255
  // without rounding.
  void expect_pixel(int x, int y, unsigned char r, unsigned char g, unsigned char b)
  {
    const auto p = gl->pixel(x, y);
    EXPECT_EQ(p[0], r) << x << "," << y;
    EXPECT_EQ(p[1], g) << x << "," << y;
    EXPECT_EQ(p[2], b) << x << "," << y;
  }

};

// Three quads in batches of four vertices, one more vertex than fits in
// two: every batch is drawn, then the stream refills from recycled batches.
TEST_P(VertexStream, PlotAllDrawsEveryBatchAndReusesThem)
{
  glEnableClientState(GL_VERTEX_ARRAY);
  OGL_vertex_stream s(6, 4, GetParam());
  layout(s);
  quad(s, 0, 0, 10, 1, 0, 0);
  quad(s, 20, 0, 10, 0, 1, 0);
  quad(s, 40, 0, 10, 0, 0, 1);
  EXPECT_EQ(s.count(), 12);
  s.plot_all(GL_QUADS);
  expect_pixel(5, 5, 255, 0, 0);
  expect_pixel(25, 5, 0, 255, 0);
  expect_pixel(45, 5, 0, 0, 255);
  // Lies in the gap between the first two quads, so it would be lit if vertices were joined across
  // batches.
  expect_pixel(15, 5, 0, 0, 0);
  EXPECT_EQ(s.storage_option(), GetParam());  // mapping worked: no fall-back

  s.reset();
  EXPECT_EQ(s.count(), 0);
  // Wipes the first frame, so a coloured pixel at the old places could only come from leftover
  // vertices.
  glClear(GL_COLOR_BUFFER_BIT);
  quad(s, 0, 30, 10, 1, 1, 0);
  s.plot_all(GL_QUADS);
  expect_pixel(5, 35, 255, 255, 0);
  expect_pixel(5, 5, 0, 0, 0);  // last frame's vertices are gone
}

INSTANTIATE_TEST_SUITE_P(Storage, VertexStream,
                         ::testing::Values(stream_storage_sys, stream_storage_agp, stream_storage_vram),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param)); });

TEST_F(VertexStream, WithoutBufferObjectsStreamsFromMemory)
{
  glEnableClientState(GL_VERTEX_ARRAY);
  // With the flag at 0, a stream that was asked for agp reports sys once it has been filled, and
  // still draws its quad.
  glExt.vbo_avail = 0;
  OGL_vertex_stream s(6, 4, stream_storage_agp);
  layout(s);
  quad(s, 0, 0, 10, 1, 0, 0);
  EXPECT_EQ(s.storage_option(), stream_storage_sys);
  s.plot_all(GL_QUADS);
  expect_pixel(5, 5, 255, 0, 0);
}

TEST_F(VertexStream, EmptyStreamDrawsNothing)
{
  OGL_vertex_stream s(6, 4, stream_storage_agp);
  layout(s);
  s.plot_all(GL_QUADS);
  s.bind_first_batch();
  s.plot_instances(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr, nullptr);
  EXPECT_EQ(s.count(), 0);
  // GL keeps an error until it is read, so this one query covers all the calls above, including
  // the instanced one with null indices.
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// Fixed-function instancing: each vertex's rows move one copy of the mesh.
TEST_F(VertexStream, InstancesWithoutAttributesUseEachTransform)
{
  // An 8 by 8 square at the origin, drawn as two triangles that share the diagonal from corner 0
  // to corner 2.
  const float mesh[] = {0, 0, 0, 8, 0, 0, 8, 8, 0, 0, 8, 0};
  const GLuint indices[] = {0, 1, 2, 0, 2, 3};
  glEnableClientState(GL_VERTEX_ARRAY);
  // With no buffer bound, glVertexPointer takes mesh as a memory address; otherwise it would be
  // read as an offset into the buffer.
  OGL_bind_vbo(0);
  glVertexPointer(3, GL_FLOAT, 0, mesh);
  glColor3f(1, 1, 1);
  OGL_vertex_stream s(12, 4, stream_storage_sys);
  const float at[2][2] = {{4, 4}, {30, 40}};
  for (const auto& t : at) {
    float* v = s.fill();
    // Three rows of four floats, with the shift in the last column. The copies cover 4 to 12 on
    // both axes, and 30 to 38 by 40 to 48, so the pixels checked at (8, 8) and (34, 44) are their
    // centres.
    const float rows[12] = {1, 0, 0, t[0], 0, 1, 0, t[1], 0, 0, 1, 0};
    std::copy(rows, rows + 12, v);
  }
  s.plot_instances(GL_TRIANGLES, 6, GL_UNSIGNED_INT, indices, nullptr);
  expect_pixel(8, 8, 255, 255, 255);
  expect_pixel(34, 44, 255, 255, 255);
  expect_pixel(20, 20, 0, 0, 0);
}

TEST_F(VertexStream, InstancesWithAttributesLeaveIdentityRows)
{
  if (!glExt.vprog_avail) GTEST_SKIP() << "no generic vertex attributes";
  const GLuint indices[] = {0};
  OGL_vertex_stream s(12, 4, stream_storage_sys);
  float* v = s.fill();
  // Filled with 7 so that the identity rows read back below cannot be the instance's own values.
  for (int i = 0; i < 12; ++i) v[i] = 7.0f;
  const int attributes[3] = {1, 2, 3};
  // An index count of 0 draws no points, which leaves the attribute state afterwards as the only
  // thing tested.
  s.plot_instances(GL_POINTS, 0, GL_UNSIGNED_INT, indices, attributes);
  for (int k = 0; k < 3; ++k) {
    float row[4];
    glExt.glGetVertexAttribfvARB(attributes[k], GL_CURRENT_VERTEX_ATTRIB_ARB, row);
    // Row k must hold 1 in column k and 0 elsewhere, so a later draw that reads these attributes
    // is not moved by the last instance.
    for (int c = 0; c < 4; ++c) EXPECT_EQ(row[c], c == k ? 1.0f : 0.0f) << k << "," << c;
  }
}

}  // namespace
