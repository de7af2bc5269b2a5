// Light records into vertices: the billboard vertex with its corner codes,
// size randomness and phase shift, placement by a matrix, ground squares,
// and the queuing of instanced objects' lights by kind and path.
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include "obj/obj_light_geometry.h"
#include "obj/obj_light_streams.h"
#include "obj/obj_light_table.h"
#include "obj/obj_lights.h"
#include "ogl/gl_ext.h"
#include "ogl/ogl_camera.h"
#include "utl/stats.h"
#include "ogl/ogl_vertex_stream.h"

namespace {

// Checks how light records turn into vertices, first by running the transforms on plain arrays,
// then by queuing objects' lights and counting what lands in the streams. A record from billboard
// goes through transformed, which sizes a buffer, fills it and hands back the floats, so that
// slots can be compared with vertex floats: three of position, then slots 0 to 10. The two queuing
// tests work on shared state, the glExt flags and the global streams. They save and restore the
// flags, and empty the streams with the kill calls, because leftover vertices would add to the
// next count.
OBJ_lightinfo billboard(float x, float y, float z, float phase_value = 0.5f, float size = 2.0f)
{
  OBJ_lightinfo l;
  l.kind = 1;
  l.params[0] = x, l.params[1] = y, l.params[2] = z;
  l.slot(0) = 1.0f, l.slot(1) = 0.5f, l.slot(2) = 0.25f;
  l.slot(3) = 0.0f, l.slot(4) = 0.0f, l.slot(5) = -1.0f;
  l.slot(6) = 0.25f, l.slot(7) = 2.0f, l.slot(8) = phase_value, l.slot(9) = size, l.slot(10) = 2086.0f;
  return l;
}

// The storage call counts vertices while the buffer and the size handed on count floats, hence the
// factor light_vertex_floats. The last two arguments are the size randomness and the phase shift.
// A null matrix leaves positions as the record has them; the const_cast is needed because the
// transform takes a non-const pointer.
std::vector<float> transformed(const std::vector<OBJ_lightinfo>& lights, const float* matrix, float a, float b)
{
  std::vector<float> out(static_cast<size_t>(OBJ_calc_billboard_storage(lights.data(), lights.data() + lights.size())) *
                         light_vertex_floats);
  OBJ_transform_billboard_lights(lights.data(), lights.data() + lights.size(), out.data(), static_cast<int>(out.size()),
                                 const_cast<float*>(matrix), a, b);
  return out;
}

TEST(obj_lights_geometry, EachBillboardIsFourVerticesWithItsCornerCodes)
{
  // Three different positions let the test look at the middle light, where a wrong stride or start
  // would show.
  const std::vector<OBJ_lightinfo> lights = {billboard(1, 2, 3), billboard(4, 5, 6), billboard(7, 8, 9)};
  const std::vector<float> v = transformed(lights, nullptr, 0.0f, 0.0f);
  ASSERT_EQ(v.size(), 12u * light_vertex_floats);
  // The order of the codes matters as well as their values: it ties each of the four vertices to
  // its corner.
  const float corners[4] = {0.0f, 512.0f, 768.0f, 256.0f};
  for (int i = 0; i < 4; ++i) {
    // Vertices 4 to 7 belong to the second light; with 14 floats a vertex, i = 2 starts at float 6
    // * 14 = 84.
    const float* p = &v[static_cast<size_t>(4 + i) * light_vertex_floats];
    const std::vector<float> got(p, p + light_vertex_floats);
    // The corner code is added to slot 10, so one float carries both: the second vertex has 2086 +
    // 512 = 2598. As 2086 is 2 * 1024 + 38 and the largest code is 768, the sum never carries into
    // the next multiple of 1024.
    const std::vector<float> want = {4, 5, 6, 1, 0.5f, 0.25f, 0, 0, -1, 0.25f, 2, 0.5f, 2, 2086 + corners[i]};
    EXPECT_EQ(got, want) << "vertex " << i;
  }
}

TEST(obj_lights_geometry, SizeRandomnessIsOneDrawPerLightWithinItsRange)
{
  // A fixed seed keeps the std::rand sequence the same from run to run.
  std::srand(3);
  std::vector<OBJ_lightinfo> lights(50, billboard(0, 0, 0));
  const std::vector<float> v = transformed(lights, nullptr, 0.1f, 0.0f);
  for (size_t l = 0; l < lights.size(); ++l) {
    // Float 12 is slot 9, the size. With a randomness of 0.1, a size of 2 may fall from 1.8 up to,
    // but not including, 2.2.
    const float size = v[(l * 4) * light_vertex_floats + 12];
    EXPECT_GE(size, 0.9f * 2.0f);
    EXPECT_LT(size, 1.1f * 2.0f);
    // The corners must share one draw; a draw for each vertex would pull the square out of shape.
    for (int i = 1; i < 4; ++i) EXPECT_EQ(v[(l * 4 + static_cast<size_t>(i)) * light_vertex_floats + 12], size);
  }
}

TEST(obj_lights_geometry, ThePhaseMovesTheFractionAndKeepsTheWholeNumberAndSign)
{
  struct phase_case {
    float packed, phase, want;
  };
  // The shift wraps within the fraction: 3.75 + 0.5 gives 0.25 after the wrap, so 3.25, and 1.25 -
  // 0.5 wraps upwards to 1.75. For a negative value the fraction grows away from zero, from -2.5
  // to -2.75. Where whole number and fraction would both be zero the result is 0.5, since a plain
  // zero could not carry the sign.
  const phase_case cases[] = {{3.25f, 0.5f, 3.75f}, {3.75f, 0.5f, 3.25f}, {-2.5f, 0.25f, -2.75f},
                              {0.0f, 1.0f, 0.5f},   {-7.3f, 0.0f, -7.3f}, {1.25f, -0.5f, 1.75f}};
  for (const phase_case& c : cases) {
    const std::vector<float> v = transformed({billboard(0, 0, 0, c.packed)}, nullptr, 0.0f, c.phase);
    EXPECT_FLOAT_EQ(v[11], c.want) << c.packed << " + " << c.phase;
  }
}

TEST(obj_lights_geometry, AMatrixPlacesPointsAndTurnsDirectionsWithoutTranslatingThem)
{
  const std::vector<OBJ_lightinfo> lights = {billboard(1, 2, 3)};
  const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  // Compared with plain equality, so the matrix path may not add even a rounding error here.
  EXPECT_EQ(transformed(lights, identity, 0, 0), transformed(lights, nullptr, 0, 0));
  // A quarter turn about y (x to -z) then a move by (10, 20, 30).
  const float turn_move[16] = {0, 0, -1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 10, 20, 30, 1};
  const std::vector<float> v = transformed(lights, turn_move, 0, 0);
  // The matrix is stored by columns: x = 1 * 3 + 10 = 13, y = 2 + 20 = 22 and z = -1 * 1 + 30 =
  // 29.
  EXPECT_FLOAT_EQ(v[0], 13.0f);
  EXPECT_FLOAT_EQ(v[1], 22.0f);
  EXPECT_FLOAT_EQ(v[2], 29.0f);
  EXPECT_FLOAT_EQ(v[6], -1.0f);  // direction (0, 0, -1) turned to (-1, 0, 0), not moved
  EXPECT_FLOAT_EQ(v[7], 0.0f);
  EXPECT_FLOAT_EQ(v[8], 0.0f);
}

TEST(obj_lights_geometry, GroundSquaresLieAtTheLightsHeightAndReversedOnesTurnAround)
{
  OBJ_lightinfo g;
  g.kind = 2;
  g.params[0] = 10, g.params[1] = 5, g.params[2] = 20;
  // Slot 0 is half the side of the square. Slots 1 and 2 are where its texture cell starts, slots
  // 3 and 4 how far it extends.
  g.slot(0) = 2, g.slot(1) = 0.25f, g.slot(2) = 0.5f, g.slot(3) = 0.25f, g.slot(4) = 0.5f;
  OBJ_lightinfo rev = g;
  // A value of 1 in slot 5 marks the square as reversed.
  rev.slot(5) = 1.0f;
  const OBJ_lightinfo lights[2] = {g, rev};
  ASSERT_EQ(OBJ_calc_ground_storage(lights, lights + 2), 8);
  float out[40];
  OBJ_transform_ground_lights(lights, lights + 2, out, 40, nullptr, 0.0f, 1.0f);
  // Five floats a vertex: position, then two texture coordinates. Corners are 10 - 2 = 8 and 10 +
  // 2 = 12 in x, 18 and 22 in z. The first coordinate runs along z from 0.25 to 0.25 + 0.25, the
  // second along x from 0.5 to 0.5 + 0.5.
  const float normal[4][5] = {
      {8, 5, 22, 0.5f, 0.5f}, {8, 5, 18, 0.25f, 0.5f}, {12, 5, 18, 0.25f, 1.0f}, {12, 5, 22, 0.5f, 1.0f}};
  // Each corner is the one opposite its counterpart in the normal square, a half turn about the
  // centre: (8, 22) becomes (12, 18).
  const float reversed[4][3] = {{12, 5, 18}, {12, 5, 22}, {8, 5, 22}, {8, 5, 18}};
  for (int i = 0; i < 4; ++i) {
    for (int k = 0; k < 5; ++k) EXPECT_FLOAT_EQ(out[i * 5 + k], normal[i][k]) << i << "," << k;
    for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(out[20 + i * 5 + k], reversed[i][k]) << i << "," << k;
    // The texture coordinates keep their vertex order while the corners move, which is what turns
    // the picture.
    EXPECT_FLOAT_EQ(out[20 + i * 5 + 3], normal[i][3]);
  }
}

// Instanced lights go to the stream of the path in use; spill lights go to
// the spill stream, and have no software path, so are dropped there.
TEST(obj_lights_geometry, DetachableLightsQueueByKindOnEitherPath)
{
  OBJ_lightinfo spill;
  spill.kind = 3;
  spill.slot(4) = 5.0f;
  // The spill light sits between billboards, so the queue must carry on after it rather than stop
  // at the first change of kind.
  const OBJ_lightinfo lights[4] = {billboard(0, 0, 0), billboard(1, 0, 0), spill, billboard(2, 0, 0)};
  const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  const int saved[3] = {glExt.sprites_avail, glExt.glsl_avail, glExt.vbo_avail};
  // Clearing the sprite flag alone is enough to select the software path, even with shaders
  // present.
  glExt.sprites_avail = 0;
  glExt.glsl_avail = 1;
  ASSERT_EQ(OBJ_lights_can_accelerate(), 0);
  OBJ_lights_push_detachable(4, lights, identity, 0.0f);
  // Three billboards of four vertices each.
  EXPECT_EQ(dir_dynamic_sw.count(), 12);
  EXPECT_EQ(dir_dynamic.count(), 0);
  EXPECT_EQ(spill_dynamic.count(), 0);
  EXPECT_FLOAT_EQ(dir_dynamic_sw.data[8 * light_vertex_floats], 2.0f);  // the last light's x
  // Emptied before the flags change, so that the zero expected of this stream on the other path
  // really shows that nothing was queued there.
  OBJ_lights_kill_billboards();
  EXPECT_EQ(dir_dynamic_sw.count(), 0);

  glExt.sprites_avail = 1;
  glExt.vbo_avail = 0;  // system-memory batches: no context needed
  ASSERT_NE(OBJ_lights_can_accelerate(), 0);
  OBJ_lights_push_detachable(4, lights, identity, 0.0f);
  EXPECT_EQ(dir_dynamic.count(), 12);
  EXPECT_EQ(dir_dynamic_sw.count(), 0);
  EXPECT_EQ(spill_dynamic.count(), 18) << "the directional spill light's pyramid";
  OBJ_lights_kill_billboards();
  OBJ_lights_kill_spill();
  EXPECT_EQ(dir_dynamic.count(), 0);
  glExt.sprites_avail = saved[0], glExt.glsl_avail = saved[1], glExt.vbo_avail = saved[2];
}

// One object's lights in runs of equal kind: billboards and software
// billboards to the billboard stream, spill and software spill lights to
// the spill stream, a software light with no alpha nowhere; the spill
// override lights every software spill light.
TEST(obj_lights_geometry, AnObjectsLightsQueueByRunsOfKind)
{
  OBJ_lightinfo spill, sw_board, sw_spill, dark_spill;
  spill.kind = 3;
  spill.slot(3) = 1.0f, spill.slot(4) = 5.0f, spill.slot(5) = 0.5f, spill.slot(7) = -1.0f;
  sw_board.kind = 5;
  sw_board.slot(3) = 1.0f, sw_board.slot(4) = 1.0f;
  sw_spill = spill;
  sw_spill.kind = 6;
  dark_spill = sw_spill;
  // Slot 3 is the alpha; at zero this light should add nothing to the spill stream.
  dark_spill.slot(3) = 0.0f;
  const OBJ_lightinfo lights[6] = {billboard(0, 0, 0), billboard(1, 0, 0), spill, sw_board, sw_spill, dark_spill};
  xcam_class cam;
  cam.Identity();
  cam.modelview_stale = false;
  const int saved[3] = {glExt.sprites_avail, glExt.glsl_avail, glExt.vbo_avail};
  glExt.sprites_avail = glExt.glsl_avail = 1;
  glExt.vbo_avail = 0;
  OBJ_lights_draw_lights(6, lights, 1.0f, 0.0f, &cam);
  EXPECT_EQ(dir_dynamic.count(), 12);
  // Two pyramids of 18 vertices, from the hardware spill light and the lit software one.
  EXPECT_EQ(spill_dynamic.count(), 36);
  OBJ_lights_kill_spill();
  // The override is a global tunable, so it is set back to zero below before the software path is
  // tried.
  light_tunables::override_sw_spill.value = 1.0f;
  OBJ_lights_draw_lights(6, lights, 1.0f, 0.0f, &cam);
  // The hardware light still gives 18 and both software lights now give 18 each, the dark one
  // included.
  EXPECT_EQ(spill_dynamic.count(), 18 + 36) << "the override's direction (0, -1, 0) and alpha 1";
  light_tunables::override_sw_spill.value = 0.0f;
  OBJ_lights_kill_billboards();
  OBJ_lights_kill_spill();

  glExt.sprites_avail = 0;
  OBJ_lights_draw_lights(6, lights, 1.0f, 0.0f, &cam);
  // The software billboard joins the two others here too, so the count is again 3 * 4.
  EXPECT_EQ(dir_dynamic_sw.count(), 12);
  EXPECT_EQ(spill_dynamic.count(), 0) << "no spill on the software path";
  OBJ_lights_kill_billboards();
  glExt.sprites_avail = saved[0], glExt.glsl_avail = saved[1], glExt.vbo_avail = saved[2];
}

}  // namespace
