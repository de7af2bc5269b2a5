// The builder's recording calls: how primitives are cut into triangles in
// either winding, how its matrix shapes positions and normals, and the
// command text of pushes, pops and animations.
#include <GL/gl.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "obj/obj_write_v8.h"

namespace {

// A recording builder that writes nowhere: its output path is never used
// because the test empties it before the builder goes.
struct recorder {
  OBJ_create b{"unused.obj", nullptr, nullptr, 1.0f};
  ~recorder() { b.has_output = 0; }
};

// The vertex numbers recorded, read back from their x coordinates.
std::vector<int> order(const OBJ_create& b)
{
  std::vector<int> out;
  for (std::size_t i = 0; i < b.verts.size(); i += 8) out.push_back(static_cast<int>(b.verts[i]));
  return out;
}

TEST(ObjCreateCalls, PrimitivesAreCutIntoTrianglesInEitherWinding)
{
  const struct {
    unsigned mode;
    int count;
    unsigned face;
    std::vector<int> expected;
  } cases[] = {
      {GL_TRIANGLES, 7, GL_CW, {0, 1, 2, 3, 4, 5}},
      {GL_TRIANGLE_STRIP, 5, GL_CW, {0, 1, 2, 1, 3, 2, 2, 3, 4}},
      {GL_TRIANGLE_STRIP, 4, GL_CCW, {2, 1, 0, 2, 3, 1}},
      {GL_QUAD_STRIP, 4, GL_CW, {0, 1, 2, 1, 3, 2}},
      {GL_TRIANGLE_FAN, 4, GL_CW, {0, 1, 2, 0, 2, 3}},
      {GL_TRIANGLE_FAN, 4, GL_CCW, {2, 1, 0, 3, 2, 0}},
      {GL_QUADS, 6, GL_CW, {0, 1, 2, 0, 2, 3}},
      {GL_QUADS, 4, GL_CCW, {2, 1, 0, 3, 2, 0}},
      {GL_TRIANGLE_STRIP, 2, GL_CW, {}},
      {GL_LINES, 4, GL_CW, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " face " << c.face << " count " << c.count);
    recorder r;
    r.b.glFrontFace(c.face);
    r.b.glBegin(c.mode);
    for (int i = 0; i < c.count; ++i) r.b.glVertex3f(static_cast<float>(i), 0.0f, 0.0f);
    r.b.glEnd();
    EXPECT_EQ(order(r.b), c.expected);
    EXPECT_EQ(r.b.prim_mode, -1);
    EXPECT_TRUE(r.b.prim_buffer.empty());
  }
}

TEST(ObjCreateCalls, VerticesTakeTheScaleTheMatrixAndTheCurrentNormalAndCoordinates)
{
  recorder r;
  r.b.scale = 0.5f;
  r.b.glTranslatef(2.0f, 0.0f, 0.0f);  // one unit after the scale
  r.b.glRotatef(90.0f, 0.0f, 1.0f, 0.0f);
  r.b.glNormal3f(1.0f, 0.0f, 0.0f);
  r.b.glTexCoord2f(0.25f, 0.75f);
  r.b.glBegin(GL_TRIANGLES);
  for (int i = 0; i < 3; ++i) r.b.glVertex3f(1.0f, 0.0f, 0.0f);
  r.b.glEnd();
  ASSERT_EQ(r.b.verts.size(), 24u);
  const float expected[8] = {1.0f, 0.0f, -0.5f, 0.0f, 0.0f, -1.0f, 0.25f, 0.75f};
  for (int k = 0; k < 8; ++k) EXPECT_NEAR(r.b.verts[static_cast<std::size_t>(k)], expected[k], 1e-5f) << k;
}

TEST(ObjCreateCalls, PushesPopsAndAnimationsWriteTheirCommandsInOrder)
{
  recorder r;
  auto triangle = [&] {
    r.b.glBegin(GL_TRIANGLES);
    for (int i = 0; i < 3; ++i) r.b.glVertex3f(static_cast<float>(i), 0.0f, 0.0f);
    r.b.glEnd();
  };
  triangle();
  triangle();  // the same batch: one TRIS line for both
  r.b.glPushMatrix();
  r.b.glTranslatef(1.0f, 0.0f, 0.0f);
  r.b.glTranslatef(0.0f, 2.0f, 0.0f);
  r.b.glTranslatef(0.0f, 0.0f, 3.0f);
  r.b.glRotatef_animation(45.0f, 1.0f, 0.0f, 0.0f, "sim/a");
  triangle();
  r.b.glPopMatrix();
  r.b.glPushMatrix();  // a level with no animation closes none
  triangle();
  r.b.glPopMatrix();
  r.b.glTranslatef_animation(1.0f, 2.0f, 3.0f, nullptr, nullptr, "sim/z");
  EXPECT_EQ(r.b.cmd_text,
            "TRIS 0 6\n"
            "ANIM_begin\n"
            "ANIM_trans 1.000000 2.000000 3.000000 1.000000 2.000000 3.000000 0 0 none\n"
            "ANIM_rotate 1.000000 0.000000 0.000000  0 90 0 90 sim/a\n"
            "TRIS 6 3\n"
            "ANIM_end\n"
            "TRIS 9 3\n"
            "ANIM_begin\n"
            "ANIM_trans 1.000000 2.000000 0.000000 1.000000 2.000000 0.000000 0 0 none\n"
            "ANIM_trans 0 0 0 0 0 1   0 1 sim/z\n");
  // The animated level's translations were written, not baked in.
  EXPECT_FLOAT_EQ(r.b.verts[6 * 8 + 0], 0.0f);
}

TEST(ObjCreateCalls, NamedLightsAreScaledAndUntransformed)
{
  recorder r;
  r.b.scale = 0.5f;
  r.b.glTranslatef(10.0f, 0.0f, 0.0f);
  r.b.add_named_light(2.0f, 4.0f, 6.0f, "airplane_beacon");
  r.b.add_named_light(0.0f, 0.0f, 2.0f, "airplane_beacon");
  ASSERT_EQ(r.b.named_lights.count("airplane_beacon"), 1u);
  EXPECT_EQ(r.b.named_lights["airplane_beacon"], (std::vector<float>{1, 2, 3, 0, 0, 1}));
}

}  // namespace
