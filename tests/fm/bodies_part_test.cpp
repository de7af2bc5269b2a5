#include <gtest/gtest.h>

#include <cmath>

#include "veh/veh_part.h"

namespace {

// A square tube 2 m wide and high and 3 m long, stored as its right half:
// ring points from the top centre round the side to the bottom centre.
veh_part_class square_tube()
{
  veh_part_class p;
  p.part_specs_eq = 1;
  p.s_dim = 2;
  p.r_dim = 8;
  const float ring[4][2] = {{0, 1}, {1, 1}, {1, -1}, {0, -1}};
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 4; ++j) {
      p.geo_xyz[i][j][0] = ring[j][0];
      p.geo_xyz[i][j][1] = ring[j][1];
      p.geo_xyz[i][j][2] = 3.0f * static_cast<float>(i);
    }
  return p;
}

veh_part_class body_with_areas(float front, float side, float top, float cd)
{
  veh_part_class p;
  p.area_frnt = front;
  p.area_side = side;
  p.area_vert = top;
  p.part_cd = cd;
  return p;
}

}  // namespace

TEST(bodies_part, areas_centroid_and_shell_inertia_of_a_square_tube)
{
  veh_part_class p = square_tube();
  float area = 0, Jx = 0, Jy = 0, Jz = 0;
  p.get_part_mi_s(0, 0, 0, &area, &Jx, &Jy, &Jz);
  EXPECT_NEAR(p.area_frnt, 4.0f, 1e-5);  // 2 x 2 section
  EXPECT_NEAR(p.area_side, 6.0f, 1e-5);  // 2 high x 3 long
  EXPECT_NEAR(p.area_vert, 6.0f, 1e-5);  // 2 wide x 3 long
  EXPECT_NEAR(area, 24.0f, 1e-4);        // four faces of 2 x 3, both halves
  // Triangle centroids: per half, top and bottom faces carry 3 + 3 at
  // x = 2/3 and 1/3, the side face 6 + 6 at y = -1/3 and 1/3.
  EXPECT_NEAR(Jz, 28.6667f, 1e-3);
  EXPECT_NEAR(Jx, 73.3333f, 1e-3);
  EXPECT_NEAR(Jy, 75.3333f, 1e-3);
  EXPECT_NEAR(p.aero_x_os, 0.0f, 1e-6);
  EXPECT_NEAR(p.aero_y_os, 0.0f, 1e-6);
  EXPECT_NEAR(p.aero_z_os, 1.5f, 1e-5);
}

TEST(bodies_part, offset_moves_centroid_and_adds_to_the_callers_sums)
{
  veh_part_class p = square_tube();
  float area = 1, Jx = 0, Jy = 0, Jz = 5;  // the sums are added to, not set
  p.get_part_mi_s(0.5f, 2.0f, -1.0f, &area, &Jx, &Jy, &Jz);
  EXPECT_NEAR(area, 25.0f, 1e-4);
  // Parallel axes: y shifted by 2 over a skin whose mean y is 0; x by 0.5
  // over a half whose area-weighted x sum is 3*(2/3+1/3)*2 + 12 = 18.
  EXPECT_NEAR(Jz, 5.0f + 28.6667f + 2.0f * 0.5f * 18.0f + 24.0f * (0.25f + 4.0f), 1e-2);
  EXPECT_NEAR(p.aero_x_os, 0.5f, 1e-6);
  EXPECT_NEAR(p.aero_y_os, 2.0f, 1e-5);
  EXPECT_NEAR(p.aero_z_os, 0.5f, 1e-5);
}

TEST(bodies_part, a_part_without_skin_adds_nothing_and_acts_where_it_sits)
{
  veh_part_class p = square_tube();
  p.s_dim = 1;
  float area = 0, Jx = 0, Jy = 0, Jz = 0;
  p.get_part_mi_s(1, 2, 3, &area, &Jx, &Jy, &Jz);
  EXPECT_EQ(area, 0.0f);
  EXPECT_EQ(Jx + Jy + Jz, 0.0f);
  EXPECT_EQ(p.area_frnt + p.area_side + p.area_vert, 0.0f);
  EXPECT_EQ(p.aero_y_os, 2.0f);
  EXPECT_EQ(p.aero_z_os, 3.0f);
}

TEST(bodies_part, counts_beyond_the_stored_grid_are_bounded)
{
  veh_part_class p = square_tube();
  p.s_dim = 500;
  p.r_dim = -4;
  float area = 0, Jx = 0, Jy = 0, Jz = 0;
  p.get_part_mi_s(0, 0, 0, &area, &Jx, &Jy, &Jz);
  EXPECT_TRUE(std::isfinite(area));
  p.r_dim = 400;
  p.get_part_mi_s(0, 0, 0, &area, &Jx, &Jy, &Jz);
  EXPECT_TRUE(std::isfinite(Jx));
}

TEST(bodies_part, attach_interpolates_stations_and_turns_with_the_part)
{
  veh_part_class p = square_tube();
  for (int i = 0; i < 4; ++i) {
    p.geo_xyz[i][1][0] = 1.0f;
    p.geo_xyz[i][1][1] = 1.0f;
    p.geo_xyz[i][1][2] = 2.0f * static_cast<float>(i);
  }
  p.part_x = 10.0f;
  p.part_y = 1.0f;
  p.part_z = -5.0f;
  float psi, the, phi, x, y, z;
  p.get_part_attach(0, 60, 2.0f, 1, &psi, &the, &phi, &x, &y, &z);
  EXPECT_NEAR(x, 11.0f, 1e-5);
  EXPECT_NEAR(y, 2.0f, 1e-5);
  EXPECT_NEAR(z, -1.0f, 1e-5);
  p.get_part_attach(0, 60, 2.5f, 1, &psi, &the, &phi, &x, &y, &z);
  EXPECT_NEAR(z, 0.0f, 1e-5);
  // Turned 90 degrees nose right, the part's aft axis points left.
  p.part_psi = 90.0f;
  p.get_part_attach(0, 60, 2.0f, 1, &psi, &the, &phi, &x, &y, &z);
  EXPECT_NEAR(psi, 90.0f, 1e-3);
  EXPECT_NEAR(x, 10.0f - 4.0f, 1e-4);
  EXPECT_NEAR(z, -5.0f + 1.0f, 1e-4);
}

TEST(bodies_part, forces_by_flow_direction)
{
  const veh_part_class p = body_with_areas(2.0f, 10.0f, 8.0f, 0.1f);
  const float rho = 1.2f, a = 340.0f;
  struct flow_case {
    const char* name;
    float u, v, w, Fn, Fs, Fd;
  };
  const float q = 0.5f * rho * 10.0f * 10.0f;  // 60 Pa at 10 m/s, far below compressibility
  // 45 degrees up in the part's vertical plane: alpha 45, gamma 45.
  const float s = 10.0f / std::sqrt(2.0f);
  const float c45 = std::sqrt(0.5f);
  const flow_case cases[] = {
      {"axial", 0, 0, 10, 0, 0, q * 2.0f * 0.1f},
      {"across", 10, 0, 0, 0, 0, q * 9.0f * (0.27f + 0.1f)},
      {"up at 45", 0, s, s, 0.01f * 45.0f * c45 * 0.5f * 8.0f * q, 0,
       q * (2.0f + c45 * 7.0f) * (0.27f * c45 + 0.1f)},
  };
  for (const flow_case& fc : cases) {
    float Fn = -1, Fs = -1, Fd = -1;
    p.get_part_forces(rho, a, fc.u, &Fn, fc.v, &Fs, fc.w, &Fd);
    EXPECT_NEAR(Fn, fc.Fn, 1e-3f * q) << fc.name;
    EXPECT_NEAR(Fs, fc.Fs, 1e-3f * q) << fc.name;
    EXPECT_NEAR(Fd, fc.Fd, 1e-3f * fc.Fd) << fc.name;  // Mach 0.03 adds 0.04% to the cross-flow term
  }
}

TEST(bodies_part, compressibility_raises_cross_flow_drag_past_mach_point_eight)
{
  const veh_part_class p = body_with_areas(1.0f, 1.0f, 1.0f, 0.0f);
  const float a = 300.0f, V = 270.0f;  // Mach 0.9, straight across
  float Fn, Fs, Fd;
  p.get_part_forces(1.0f, a, V, &Fn, 0, &Fs, 0, &Fd);
  const float q = 0.5f * V * V;
  EXPECT_NEAR(Fd / (q * 0.27f), 1.0f / 0.6f + 2.5f * 0.01f, 1e-4);
}
