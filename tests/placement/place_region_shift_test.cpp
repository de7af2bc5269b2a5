// Re-centring the local frame moves every holder of local coordinates by
// the frame-change rotation: the aircraft keeps its place on the planet,
// its heading over the ground and its speed, and is not dropped again.
#include <gtest/gtest.h>

#include <cmath>

#include "fm/fm_quat.h"
#include "placement/load_region.h"
#include "place_world.h"
#include "views/zoom.h"

namespace {

// The nose direction in the local frame from the Euler angles.
void nose(const flt_class& f, float out[3])
{
  const float p = f.psi * fm_deg_to_rad, t = f.theta * fm_deg_to_rad;
  out[0] = std::sin(p) * std::cos(t);
  out[1] = std::sin(t);
  out[2] = -std::cos(p) * std::cos(t);
}

TEST(RegionShift, AircraftKeepsItsPlaceAttitudeAndSpeedAcrossARecentre)
{
  place_world world;
  const zoom_class zoom_was = zoom;
  flt_class& f = flt[0];
  f.update_type = 1;
  float x = 0, y = 0, z = 0;
  geoid.lle_to_xyz(-121.6, 48.2, 3000.0, x, y, z);
  f.local_x = x;
  f.local_y = y;
  f.local_z = z;
  f.good_x = x;
  f.good_y = y;
  f.good_z = z;
  f.local_vx = 120.0f;
  f.local_vy = -3.0f;
  f.local_vz = -40.0f;
  f.psi = 71.0f;
  f.theta = 4.0f;
  f.phi = -12.0f;
  fm_quat_from_euler(f.psi, f.theta, f.phi, f.q);
  float nose_before[3];
  nose(f, nose_before);
  const float speed = std::sqrt(f.local_vx * f.local_vx + f.local_vy * f.local_vy + f.local_vz * f.local_vz);

  // One degree east and one north: the corner moves and the region shifts.
  geoid.exec_shift(geoid.west_i + 1, geoid.south_i + 1, scenery_shift_auto);

  double lon = 0, lat = 0, ele = 0;
  geoid.xyz_to_lle(f.local_x, f.local_y, f.local_z, lon, lat, ele);
  // Single-precision rotation of a point 6,400 km from the planet's centre.
  EXPECT_NEAR(lat, 48.2, 2e-5);
  EXPECT_NEAR(lon, -121.6, 2e-5);
  EXPECT_NEAR(ele, 3000.0, 2.0);
  EXPECT_NEAR(f.good_x, f.local_x, 1e-6);
  EXPECT_NEAR(f.good_z, f.local_z, 1e-6);
  EXPECT_NEAR(std::sqrt(f.local_vx * f.local_vx + f.local_vy * f.local_vy + f.local_vz * f.local_vz), speed, 1e-3);
  // The attitude turned with the frame: the nose points where the old nose,
  // turned as a direction, points.
  float turned[3];
  nose(f, turned);
  // The rotation of a move of one degree east and one north.
  float q[4];
  float expect[3] = {nose_before[0], nose_before[1], nose_before[2]};
  const double h1 = 1.0 * 3.14159265358979 / 360.0;
  const double po = (geoid.lat_ctr - 1.0) * 3.14159265358979 / 360.0, pn = geoid.lat_ctr * 3.14159265358979 / 360.0;
  q[0] = static_cast<float>(std::cos(h1) * std::cos(pn - po));
  q[1] = static_cast<float>(-std::sin(h1) * std::cos(pn + po));
  q[2] = static_cast<float>(std::cos(h1) * std::sin(pn - po));
  q[3] = static_cast<float>(std::sin(h1) * std::sin(pn + po));
  geoid.shift_xyz_quat(q, &expect[0], &expect[1], &expect[2], 1);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(turned[i], expect[i], 1e-4) << i;
  zoom = zoom_was;
}

TEST(RegionShift, RotationRules)
{
  place_world world;
  const float q[4] = {0.99f, 0.01f, -0.02f, 0.03f};
  const float n = std::sqrt(q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3]);
  const float u[4] = {q[0] / n, q[1] / n, q[2] / n, q[3] / n};
  const float conj[4] = {u[0], -u[1], -u[2], -u[3]};
  const float identity[4] = {1.0f, 0.0f, 0.0f, 0.0f};
  for (int direction : {0, 1}) {
    float x = 1500.0f, y = 250.0f, z = -800.0f;
    geoid.shift_xyz_quat(identity, &x, &y, &z, direction);
    EXPECT_NEAR(x, 1500.0f, 0.5f);
    EXPECT_NEAR(y, 250.0f, 0.5f);
    geoid.shift_xyz_quat(u, &x, &y, &z, direction);
    geoid.shift_xyz_quat(conj, &x, &y, &z, direction);
    // u is a unit only to float's rounding, and a quaternion is used as
    // given: each turn scales the distance from the centre by |u|^2, which
    // for a point taken about the planet's centre is a metre or so. The
    // round trip comes home to that scale, within float's own rounding.
    const double n2 = static_cast<double>(u[0]) * u[0] + static_cast<double>(u[1]) * u[1] +
                      static_cast<double>(u[2]) * u[2] + static_cast<double>(u[3]) * u[3];
    const double scale = n2 * n2;
    const double r = direction ? 0.0 : static_cast<float>(geoid.radius);
    EXPECT_NEAR(x, 1500.0 * scale, 1.0) << direction;
    EXPECT_NEAR(y, (250.0 + r) * scale - r, 1.0) << direction;
    EXPECT_NEAR(z, -800.0 * scale, 1.0) << direction;
  }
  EXPECT_TRUE(full_reset(2.0f, 0.0f, scenery_shift_auto));
  EXPECT_FALSE(full_reset(1.0f, -1.0f, scenery_shift_auto));
  EXPECT_TRUE(full_reset(0.0f, 0.0f, scenery_shift_explicit));
}

TEST(RegionShift, AShortAttitudeQuaternionIsScaledNotNormalised)
{
  place_world world;
  const zoom_class zoom_was = zoom;
  flt_class& f = flt[0];
  f.update_type = 1;
  f.q[0] = 0.2f;
  f.q[1] = f.q[2] = f.q[3] = 0.0f;
  // No move: the identity rotation leaves only the scaling.
  shift_region(nullptr, 0.0f, 0.0f, scenery_shift_auto);
  EXPECT_NEAR(f.q[0], 0.2f * std::sqrt(10.0f), 1e-5);
  zoom = zoom_was;
}

}  // namespace
