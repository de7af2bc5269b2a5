/*
 * Checks the drag and lift of fuselages and nacelles, both through add_body_forces and through
 * body_supersonic_wave_drag, which works on the skin grid alone. Round bodies are built point by
 * point, given areas and a drag coefficient, and placed in the part slots of the rig's aircraft.
 * Forces add to the running sums, so a sum is zeroed before it is measured again.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "bodies_rig.h"
#include "fm/fm_body.h"
#include "veh/veh_part_enums.h"

namespace {

// A body of radius r(i) at each station i, z = i metres, on a ring of eight
// points round a circle (points 3 and 7 are the seams).
veh_part_class round_body(const std::vector<float>& radii)
{
  veh_part_class p;
  p.part_specs_eq = 1;
  p.s_dim = static_cast<int>(radii.size());
  p.r_dim = 8;
  for (int i = 0; i < p.s_dim; ++i)
    for (int j = 0; j < 8; ++j) {
      // Points lie 45 degrees apart, starting at the top and going round by the right side.
      const float a = 0.7853982f * static_cast<float>(j);
      p.geo_xyz[i][j][0] = radii[static_cast<std::size_t>(i)] * std::sin(a);
      p.geo_xyz[i][j][1] = radii[static_cast<std::size_t>(i)] * std::cos(a);
      p.geo_xyz[i][j][2] = static_cast<float>(i);
    }
  return p;
}

void set_areas(veh_part_class& p)
{
  p.area_frnt = 2.0f;
  p.area_side = 10.0f;
  p.area_vert = 8.0f;
  p.part_cd = 0.1f;
}

}  // namespace

TEST(bodies_body, supersonic_panels_give_friction_on_a_cylinder_and_pressure_on_a_flare)
{
  const float q = 1000.0f, k = 2.0f / std::sqrt(1.25f);
  // Panel half-widths of the unit ring, seams passed over: four of 0.9239
  // and two of 0.7071.
  const float ring_width = 4.0f * 0.9238795f + 2.0f * 0.7071068f;
  // The panels of a cylinder lie along the flow, so only friction is left: 0.0023 x 1000 x 5.11 x
  // 4 m, about 47 N.
  EXPECT_NEAR(body_supersonic_wave_drag(round_body({1, 1, 1, 1, 1}), k, q), 0.0023f * q * ring_width * 4.0f, 1e-2);
  EXPECT_GT(body_supersonic_wave_drag(round_body({0.5f, 1, 1.5f, 2, 2.5f}), k, q),
            body_supersonic_wave_drag(round_body({1, 1, 1, 1, 1}), k, q) * 2.0f);
  // A single station has no length and a ring of one point or none has no width, so there is no
  // panel and the drag is zero.
  EXPECT_EQ(body_supersonic_wave_drag(round_body({1}), k, q), 0.0f);
  veh_part_class thin = round_body({1, 1, 1});
  thin.r_dim = 1;
  EXPECT_EQ(body_supersonic_wave_drag(thin, k, q), 0.0f);
  thin.r_dim = 0;
  EXPECT_EQ(body_supersonic_wave_drag(thin, k, q), 0.0f);
}

TEST(bodies_body, fuselage_in_axial_flow_drags_aft)
{
  bodies_rig r;
  veh_part_class& p = r.v->part[56];
  // The assignment replaces the whole part, so the areas must be set after it or they would be
  // lost.
  p = round_body({1, 1, 1});
  set_areas(p);
  r.fly_north(50.0f);
  r.f->add_body_forces();
  const float q = 0.5f * 1.225f * 2500.0f;
  // Frontal area times coefficient is 0.2, and q is 1531 N per square metre, which gives about 306
  // N.
  EXPECT_NEAR(r.f->faxil_aero, q * 2.0f * 0.1f, 1e-2);
  EXPECT_NEAR(r.f->fnrml_aero, 0.0f, 1e-3);
  // Sinking, the air comes from below: lift.
  r.f->faxil_aero = 0.0f;
  r.f->local_vy = -5.0f;
  r.f->add_body_forces();
  EXPECT_GT(r.f->fnrml_aero, 0.0f);
}

TEST(bodies_body, supersonic_branch_from_the_speed_of_sound)
{
  bodies_rig r;
  veh_part_class& p = r.v->part[56];
  p = round_body({1, 1, 1});
  set_areas(p);
  r.fly_north(340.0f);  // exactly Mach 1: m = 1.25
  r.f->add_body_forces();
  const float q = 0.5f * 1.225f * 340.0f * 340.0f;
  // The supersonic branch gives about 1664 N here, while area times coefficient would give 14161
  // N, so a tolerance of 1 N clearly tells which branch ran.
  EXPECT_NEAR(r.f->faxil_aero, body_supersonic_wave_drag(p, 2.0f / std::sqrt(1.25f), q), 1.0f);
}

TEST(bodies_body, jet_nacelles_keep_lift_but_no_drag_and_separated_ones_drop_out)
{
  bodies_rig r;
  r.v->acf_num_engn = 2;
  r.v->engn[0].type = JET_HIB;
  r.v->engn[1].type = RCP_INJ;
  // Parts 77 and 78 are the nacelles of engines 0 and 1, in that order.
  for (int n : {77, 78}) {
    veh_part_class& p = r.v->part[static_cast<std::size_t>(n)];
    p = round_body({1, 1, 1});
    set_areas(p);
  }
  r.fly_north(50.0f);
  r.f->add_body_forces();
  const float q = 0.5f * 1.225f * 2500.0f;
  EXPECT_NEAR(r.f->faxil_aero, q * 2.0f * 0.1f, 1e-2);  // the piston engine's nacelle only
  r.f->faxil_aero = 0.0f;
  // Failure 270 plus the engine number separates that engine. Losing engine 1 removes the one
  // nacelle that still had drag, so the sum must stay at zero.
  r.f->fail.state[270 + 1] = fail_state_failed;
  r.f->add_body_forces();
  EXPECT_NEAR(r.f->faxil_aero, 0.0f, 1e-3);
}
