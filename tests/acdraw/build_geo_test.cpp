// What loading builds for the drawing: the enclosing sphere and the sizes.
#include <gtest/gtest.h>

#include <cmath>

#include "fm/flt.h"
#include "veh/veh.h"

namespace {

class acdraw_build : public testing::Test {
 protected:
  void SetUp() override
  {
    veh.assign(veh_slots, veh_class{});
    flt.assign(veh_slots, flt_class{});
    veh[0].veh_clear(0);
    flt[0].veh_link = &veh[0];
    veh[0].flt_link = &flt[0];
  }
  void TearDown() override
  {
    flt.clear();
    veh.clear();
  }
  // A box-like body of two stations at part position (x, y, z): a ring of
  // four points of half width w, from z to z + len.
  static void body(int index, float x, float y, float z, float w, float len)
  {
    veh_part_class& p = veh[0].part[static_cast<std::size_t>(index)];
    p.part_specs_eq = 1;
    p.part_x = x;
    p.part_y = y;
    p.part_z = z;
    p.s_dim = 2;
    p.r_dim = 4;
    const float ring[4][2] = {{-w, -w}, {w, -w}, {w, w}, {-w, w}};
    for (int s = 0; s < 2; ++s)
      for (int k = 0; k < 4; ++k) {
        p.geo_xyz[s][k][0] = ring[k][0];
        p.geo_xyz[s][k][1] = ring[k][1];
        p.geo_xyz[s][k][2] = s * len;
      }
  }
};

TEST_F(acdraw_build, NoGeometryGivesTheLeastSphereAndSizes)
{
  veh_class& v = veh[0];
  v.build_veh_geo(0, 0, 0);
  EXPECT_FLOAT_EQ(v.bound_sphere[0], 0.0f);
  EXPECT_FLOAT_EQ(v.bound_sphere[3], 0.01f);
  EXPECT_FLOAT_EQ(v.acf_size_x, 0.01f);
  EXPECT_FLOAT_EQ(v.acf_size_z, 0.01f);
  EXPECT_NEAR(v.acf_size_tot, 0.01f * std::sqrt(3.0f), 1e-6f);
}

TEST_F(acdraw_build, SphereAndSizesEncloseTheBodies)
{
  veh_class& v = veh[0];
  body(56, 0.0f, 0.0f, -5.0f, 1.0f, 10.0f);
  v.build_veh_geo(0, 0, 0);
  // A 2 x 2 x 10 box: its corners lie on a sphere of radius sqrt(27).
  EXPECT_NEAR(v.bound_sphere[2], 0.0f, 0.2f);
  EXPECT_LE(v.bound_sphere[3], std::sqrt(27.0f) * 1.08f);
  EXPECT_GE(v.bound_sphere[3], 5.0f);
  EXPECT_FLOAT_EQ(v.acf_size_x, 1.0f);
  EXPECT_FLOAT_EQ(v.acf_size_y, 1.0f);
  EXPECT_FLOAT_EQ(v.acf_size_z, 5.0f);
  for (float x : {-1.0f, 1.0f})
    for (float z : {-5.0f, 5.0f}) {
      const float d = std::hypot(x - v.bound_sphere[0], 1.0f - v.bound_sphere[1], z - v.bound_sphere[2]);
      EXPECT_LE(d, v.bound_sphere[3] + 1e-4f);
    }
}

TEST_F(acdraw_build, PropellersNeverCountAndNacellesTurnWithTheirPropeller)
{
  veh_class& v = veh[0];
  v.acf_num_prop = 1;
  v.part[0].part_psi = 90.0f;  // propeller 1 points along x
  body(77, 0.0f, 0.0f, 0.0f, 0.5f, 4.0f);
  v.build_veh_geo(0, 0, 0);
  // The nacelle's 4 m run along x, not z.
  EXPECT_NEAR(v.acf_size_x, 4.0f, 1e-4f);
  EXPECT_NEAR(v.acf_size_z, 0.5f, 1e-4f);
}

}  // namespace
