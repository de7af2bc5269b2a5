// Spill lights into volumes: the vertex counts, the cube's three passes,
// the pyramid's apex and base, the reference axes of its basis, placement
// by a matrix, the colour, the phase of omnidirectional lights, and cones
// of 90 degrees or more.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "obj/obj_light_spill.h"

namespace {

// Turns spill records into the triangles of their volumes and checks shape, placement and the
// values carried by the vertices. Each test builds records with spill, passes them through
// volumes, which asks for the vertex count before filling a buffer of that size, and reads single
// vertices with vertex. A cone of 1 selects the omnidirectional cube, for which slot 7 holds a
// packed phase; other cones select the pyramid, for which slots 6 to 8 are the direction.
OBJ_lightinfo spill(float cone, float size, float d0, float d1, float d2)
{
  OBJ_lightinfo l;
  l.kind = 3;
  l.slot(0) = 1.0f, l.slot(1) = 0.5f, l.slot(2) = 0.25f, l.slot(3) = 0.5f;
  l.slot(4) = size;
  l.slot(5) = cone;
  l.slot(6) = d0, l.slot(7) = d1, l.slot(8) = d2;
  return l;
}

std::vector<float> volumes(const std::vector<OBJ_lightinfo>& lights, const float* matrix = nullptr, float phase = 0)
{
  const OBJ_lightinfo *first = lights.data(), *last = first + lights.size();
  std::vector<float> out(static_cast<size_t>(OBJ_calc_spill_lights_storage(first, last)) * light_vertex_floats);
  OBJ_transform_spill_lights(first, last, out.data(), static_cast<int>(out.size()), const_cast<float*>(matrix), phase);
  return out;
}

// The pointer reaches into the vector, so the vector must outlive it and keep its size.
const float* vertex(const std::vector<float>& v, int i) { return &v[static_cast<size_t>(i) * light_vertex_floats]; }

TEST(obj_lights_spill, StorageIsThirtySixForOmniAndEighteenForDirectional)
{
  // An omnidirectional light on either side of a directional one: 36 + 18 + 36 = 90, so the count
  // has to be made light by light.
  const std::vector<OBJ_lightinfo> lights = {spill(1.0f, 2, 0, 0, 0), spill(0.9f, 2, 0, 0, 1), spill(1.0f, 2, 0, 0, 0)};
  EXPECT_EQ(OBJ_calc_spill_lights_storage(lights.data(), lights.data() + 3), 90);
  // An empty range needs no storage.
  EXPECT_EQ(OBJ_calc_spill_lights_storage(lights.data(), lights.data()), 0);
  EXPECT_EQ(volumes(lights).size(), 90u * light_vertex_floats);
}

TEST(obj_lights_spill, OmniCubeIsThreePassesOfTheSameTwoFaces)
{
  // The size is negative on purpose: its magnitude sets the corners while the sign must survive in
  // the vertex.
  const std::vector<float> v = volumes({spill(1.0f, -2.0f, 0.0f, 2.25f, 0.0f)});
  ASSERT_EQ(v.size(), 36u * light_vertex_floats);
  for (int i = 0; i < 12; ++i) {
    // Each pass is 12 vertices, two faces of two triangles, and the same index in each pass names
    // the matching corner.
    const float *z = vertex(v, i), *y = vertex(v, 12 + i), *x = vertex(v, 24 + i);
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(std::fabs(z[k]), 2.0f);
      // The second pass rotates the axes once, the third twice.
      EXPECT_EQ(y[k], z[(k + 1) % 3]) << i;
      EXPECT_EQ(x[k], z[(k + 2) % 3]) << i;
    }
    EXPECT_EQ(z[10], -2.0f) << "the signed size is passed on";
    EXPECT_EQ(z[11], 1.0f);
    // Float 4 is slot 7, the packed phase, unchanged since the shift is zero.
    EXPECT_EQ(z[4], 2.25f);
  }
  // The first pass holds the faces perpendicular to z.
  for (int i = 0; i < 12; ++i) EXPECT_EQ(std::fabs(vertex(v, i)[2]), 2.0f);
}

TEST(obj_lights_spill, DirectionalPyramidHasItsApexAtTheLightAndItsBaseAlongTheBeam)
{
  // The half side of the base is the length times the tangent of the cone angle. For a cosine of
  // 0.8 the sine is 0.6, so 10 * 0.6 / 0.8 = 7.5.
  const std::vector<float> v = volumes({spill(0.8f, 10.0f, 0.0f, 0.0f, 5.0f)});
  ASSERT_EQ(v.size(), 18u * light_vertex_floats);
  int apexes = 0;
  for (int i = 0; i < 18; ++i) {
    const float* p = vertex(v, i);
    if (p[0] == 0.0f && p[1] == 0.0f && p[2] == 0.0f) {
      ++apexes;
    } else {
      EXPECT_NEAR(std::fabs(p[0]), 7.5f, 1e-4f) << i;
      EXPECT_NEAR(std::fabs(p[1]), 7.5f, 1e-4f) << i;
      // The base lies 10 along the beam, not 50: the direction of length 5 is normalised for the
      // shape although the vertex keeps it as given.
      EXPECT_NEAR(p[2], 10.0f, 1e-4f) << i;
    }
    EXPECT_EQ(p[3], 0.0f);
    EXPECT_EQ(p[5], 5.0f) << "the direction is not normalised";
    // The colour is multiplied by the alpha in slot 3: 1, 0.5 and 0.25 times 0.5.
    EXPECT_FLOAT_EQ(p[6], 0.5f);
    EXPECT_FLOAT_EQ(p[7], 0.25f);
    EXPECT_FLOAT_EQ(p[8], 0.125f);
  }
  // Four side triangles touch the apex once each, and the two base triangles not at all: 4 * 3 + 2
  // * 3 = 18.
  EXPECT_EQ(apexes, 4);
}

TEST(obj_lights_spill, BasisTakesItsReferenceAxisFromTheDirection)
{
  struct axis_case {
    float d[3];
    float u[3], v[3];
  };
  // Both rows fit u = d x reference and v = d x u, with y as the reference for a beam along x, and
  // x for a beam along z. A reference parallel to the beam would make the cross product zero and
  // flatten the base.
  const axis_case cases[] = {{{3, 0, 0}, {0, 0, 1}, {0, -1, 0}}, {{0, 0, 1}, {0, 1, 0}, {-1, 0, 0}}};
  for (const axis_case& c : cases) {
    // Cone cosine sqrt(0.5): the base half side equals the length, 1.
    const std::vector<float> v = volumes({spill(std::sqrt(0.5f), 1.0f, c.d[0], c.d[1], c.d[2])});
    // Vertex 0 is the template corner (-1, -1, 1): d - u - v.
    const float* p = vertex(v, 0);
    const float len = std::sqrt(c.d[0] * c.d[0] + c.d[1] * c.d[1] + c.d[2] * c.d[2]);
    // For the first row this gives (1, 0, 0) - (0, 0, 1) - (0, -1, 0) = (1, 1, -1).
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(p[k], c.d[k] / len - c.u[k] - c.v[k], 1e-5f) << k;
  }
}

TEST(obj_lights_spill, MatrixMovesTheCentreButNotTheDirection)
{
  const float translate[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 100, 0, 0, 1};
  OBJ_lightinfo l = spill(0.8f, 10.0f, 0.0f, 0.0f, 5.0f);
  l.params[0] = 1, l.params[1] = 2, l.params[2] = 3;
  const std::vector<float> v = volumes({l}, translate);
  for (int i = 0; i < 18; ++i) {
    const float* p = vertex(v, i);
    // The centre is split up within the vertex: x and y are floats 12 and 13, z is float 9.
    EXPECT_EQ(p[12], 101.0f);
    EXPECT_EQ(p[13], 2.0f);
    EXPECT_EQ(p[9], 3.0f);
    EXPECT_EQ(p[3], 0.0f);
    EXPECT_EQ(p[4], 0.0f);
    EXPECT_EQ(p[5], 5.0f);
  }
  EXPECT_EQ(vertex(v, 1)[0], 101.0f) << "the apex sits on the placed light";
  // The same light without a matrix, shifted, gives the same corners.
  const std::vector<float> plain = volumes({l});
  for (int i = 0; i < 18; ++i) EXPECT_FLOAT_EQ(vertex(v, i)[0], vertex(plain, i)[0] + 100.0f);
}

TEST(obj_lights_spill, PhaseMovesOnlyOmnidirectionalLights)
{
  const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  // The null matrix and the identity are both tried, as the phase has to be applied with and
  // without a matrix.
  for (const float* m : {static_cast<const float*>(nullptr), identity}) {
    const std::vector<float> omni = volumes({spill(1.0f, 2.0f, 0.0f, 2.25f, 0.0f)}, m, 0.5f);
    EXPECT_EQ(vertex(omni, 0)[4], 2.75f);
    // The first and the last vertex are read, so the shift must reach the whole cube.
    EXPECT_EQ(vertex(omni, 35)[4], 2.75f);
    const std::vector<float> dir = volumes({spill(0.9f, 2.0f, 0.0f, 2.25f, 0.0f)}, m, 0.5f);
    // Here slot 7 is the y of the direction, and adding a phase would tilt the beam.
    EXPECT_EQ(vertex(dir, 0)[4], 2.25f);
  }
}

TEST(obj_lights_spill, WideAndBackwardConesStillGiveAFiniteVolume)
{
  // A cosine of 0 makes the tangent infinite, a negative one would put the base behind the light,
  // and NaN fails every ordered comparison, so a limit has to be written to catch it.
  for (float cone : {0.0f, -0.5f, NAN}) {
    const std::vector<float> v = volumes({spill(cone, 4.0f, 0.0f, -1.0f, 0.0f)});
    ASSERT_EQ(v.size(), 18u * light_vertex_floats);
    for (int i = 0; i < 18; ++i) {
      const float* p = vertex(v, i);
      for (int k = 0; k < 3; ++k) EXPECT_TRUE(std::isfinite(p[k])) << cone;
      EXPECT_LE(p[1], 0.0f) << "the base stays on the beam's side, cone " << cone;
    }
  }
}

TEST(obj_lights_spill, ZeroDirectionCollapsesOntoTheLight)
{
  // Normalising a zero direction would divide by zero. The exact comparisons below also fail on
  // NaN, so they show that no such value reaches a corner.
  OBJ_lightinfo l = spill(0.8f, 3.0f, 0.0f, 0.0f, 0.0f);
  l.params[0] = 4, l.params[1] = 5, l.params[2] = 6;
  const std::vector<float> v = volumes({l});
  for (int i = 0; i < 18; ++i) {
    EXPECT_EQ(vertex(v, i)[0], 4.0f);
    EXPECT_EQ(vertex(v, i)[1], 5.0f);
    EXPECT_EQ(vertex(v, i)[2], 6.0f);
  }
}

}  // namespace
