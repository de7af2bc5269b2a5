// Bodies stop an aircraft at the ground whatever its attitude: each install
// aircraft, dropped upside down onto the runway, comes to rest on its body
// and tail with no point of them more than a few centimetres into the
// ground.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "fm/fm_contact_frame.h"
#include "fm/fm_quat.h"
#include "flight_test_rig.h"
#include "shell/shared_constants.h"

namespace {

// Upside down and at rest where it is.
void turn_over(flt_class& f)
{
  f.local_vx = f.local_vy = f.local_vz = 0.0f;
  f.Prad = f.Qrad = f.Rrad = 0.0f;
  f.psi = f.theta = 0.0f;
  f.phi = 180.0f;
  fm_quat_from_euler(f.psi, f.theta, f.phi, f.q);
  f.sh = f.sp = 0.0f;
  f.ch = f.cp = 1.0f;
  f.sr = std::sin(f.phi * fm_deg_to_rad);
  f.cr = std::cos(f.phi * fm_deg_to_rad);
}

// Height above the ground under the aircraft of the lowest point of its
// bodies (every point of their shape) and wing tips.
double lowest_point(const flt_class& f, const veh_class& v)
{
  const double ground = f.local_y - v.acf_h_eqlbm - f.y_agl;
  double lowest = 1e9;
  auto at = [&](float bx, float by, float bz) {
    lowest = std::min(lowest, f.local_y + fm_body_to_local(f, bx, by, bz).y - ground);
  };
  for (int p = 56; p <= 84 && p < static_cast<int>(v.part.size()); ++p) {
    if (!f.has_this_wing_now(p)) continue;
    const veh_part_class& pr = v.part[static_cast<std::size_t>(p)];
    for (int s = 0; s < std::min(pr.s_dim, part_sections); ++s)
      for (int j = 0; j < std::min(pr.r_dim, part_points); ++j) {
        float ps, pt, pp, bx, by, bz;
        pr.get_part_attach(f.slot, p, static_cast<float>(s), j, &ps, &pt, &pp, &bx, &by, &bz);
        at(bx, by, bz);
      }
  }
  for (int i = 8; i <= 55 && i < static_cast<int>(v.wing.size()); ++i) {
    if (!f.has_this_wing_now(i)) continue;
    const veh_wing_class& w = v.wing[static_cast<std::size_t>(i)];
    const int rib = std::clamp(w.els, 0, wing_ribs - 1);
    at(w.crib_x_arm[rib], w.crib_y_arm[rib], w.crib_z_arm[rib]);
  }
  return lowest;
}

TEST(GroundBodyContact, AnInvertedAircraftDroppedOnTheRunwayRestsOnItsBody)
{
  for (const std::string& acf : {acf_path + "Helicopters/Wren 5T/Wren 5T.acf",
                                 acf_path + "General Aviation/Pipit 4/Pipit 4.acf", acf_path_def}) {
    SCOPED_TRACE(acf);
    flight_test_rig r(acf);
    ASSERT_TRUE(r.loaded);
    r.engines_running = 0.0f;
    r.set_fuel(0.0f);
    r.release(50.0, 0.0f, 0.0f, 0.0f);
    turn_over(r.f);
    // Half a metre clear.
    r.f.local_y -= lowest_point(r.f, *r.v) - 0.5;
    double lowest = 1e9;
    for (int i = 0; i < 15 * 60; ++i) {
      r.step();
      ASSERT_TRUE(std::isfinite(r.f.local_y)) << i;
      lowest = std::min(lowest, lowest_point(r.f, *r.v));
    }
    EXPECT_GT(lowest_point(r.f, *r.v), -0.08);
    EXPECT_GT(lowest, -0.5);  // in the impact
    EXPECT_LT(std::fabs(r.f.local_vy), 0.05f);
    EXPECT_GT(std::fabs(r.f.phi), 90.0f);  // still upside down
  }
}

}  // namespace
