/*
 * Checks the forces that add_drag_device_forces adds in one call: buoyancy, drag chutes, fuselage
 * speedbrakes and landing gear. Each test gives its aircraft only the device it is about, so the
 * sums hold that device alone. Chute deployment advances with every call, while the sums keep
 * growing until they are cleared.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "bodies_rig.h"

namespace {

void clear_columns(flt_class& f)
{
  f.faxil_aero = f.fside_aero = f.fnrml_aero = f.L_aero = f.M_aero = f.N_aero = 0.0f;
  f.faxil_prop = f.fside_prop = f.fnrml_prop = f.L_prop = f.M_prop = f.N_prop = 0.0f;
}

}  // namespace

// The lift is whole down to a density ratio of 0.01 and then shrinks in proportion: 0.005 / 0.01 =
// 0.5, or about 4899 N of 9798 N.
TEST(bodies_drag, buoyancy_fades_out_near_vacuum)
{
  struct lift_case {
    float sigma, share;
  } cases[] = {{1.0f, 1.0f}, {0.01f, 1.0f}, {0.005f, 0.5f}, {0.0f, 0.0f}};
  for (const lift_case& c : cases) {
    bodies_rig r;
    r.v->acf_m_displaced = 1000.0f;
    r.v->acf_m_displaced_Y = 2.0f;
    r.f->sigma = c.sigma;
    r.f->add_drag_device_forces();
    EXPECT_NEAR(r.f->fnrml_prop, c.share * 1000.0f * 9.79828f, 1e-2) << c.sigma;
  }
  // Pitched up 30 degrees the lift tilts aft in aircraft axes.
  bodies_rig r;
  r.v->acf_m_displaced = 1000.0f;
  r.v->acf_m_displaced_Y = 2.0f;
  // The sine and cosine of pitch are set by hand and must describe the same angle, here 30
  // degrees.
  r.f->sp = 0.5f;
  r.f->cp = std::sqrt(0.75f);
  r.f->add_drag_device_forces();
  EXPECT_NEAR(r.f->faxil_prop, -0.5f * 9798.28f, 1e-2);
  // The lift acts 2 m from the reference point, so its axial part of 4899 N gives a moment of 9798
  // N m.
  EXPECT_NEAR(r.f->M_prop, 2.0f * r.f->faxil_prop, 1e-2);
}

TEST(bodies_drag, chutes_deploy_over_two_seconds_and_pull_aft)
{
  bodies_rig r;
  r.v->acf_chute_s[0] = 20.0f;
  r.v->acf_chute_z[0] = 15.0f;
  r.fly_north(50.0f);
  r.f->parachute_on = 1;
  for (int k = 0; k < 50; ++k) {  // 1 s
    // Cleared at every step, so that the sums hold the last step's force and not the total of
    // fifty.
    clear_columns(*r.f);
    r.f->add_drag_device_forces();
  }
  EXPECT_NEAR(r.f->chute_deploy_ratio, 0.5f, 1e-4);
  // Fully open, the chute pulls 20 x 1.2 x 1531 = 36750 N; half deployed it pulls 18375 N.
  const float D = 20.0f * 1.2f * 0.5f * 1.225f * 50.0f * 50.0f * 0.5f;
  EXPECT_NEAR(r.f->faxil_aero, D, 1e-3f * D);
  EXPECT_NEAR(r.f->M_aero, 0.0f, 1e-2f);  // on the axis: no pitch
  EXPECT_GT(r.f->chute_dir[0][2], 0.0f);  // streams aft
  // Another 2 s is more than the rest of the deployment needs, so the ratio must stop at 1. The
  // forces pile up here, but only the ratio is read.
  for (int k = 0; k < 100; ++k) r.f->add_drag_device_forces();
  EXPECT_EQ(r.f->chute_deploy_ratio, 1.0f);
  r.f->parachute_on = 0;
  clear_columns(*r.f);
  r.f->add_drag_device_forces();
  // Switching off takes effect in a single step, unlike the gradual opening.
  EXPECT_EQ(r.f->chute_deploy_ratio, 0.0f);
  EXPECT_EQ(r.f->faxil_aero, 0.0f);
}

// The share is the ratio times the sine of the angle: 30 degrees gives half of 2411 N. At -10 and
// 200 degrees the sine is negative, and the drag is held at zero so that a brake cannot push
// forward.
TEST(bodies_drag, fuselage_speedbrakes_by_ratio_and_angle)
{
  struct brake_case {
    float ratio, angle, share;
  } cases[] = {{0.0f, 90.0f, 0.0f}, {1.0f, 90.0f, 1.0f}, {1.0f, 30.0f, 0.5f}, {1.0f, -10.0f, 0.0f},
               {1.0f, 200.0f, 0.0f}};
  for (const brake_case& c : cases) {
    bodies_rig r;
    r.v->sbrk[0].type = 1;
    r.v->sbrk[0].area = 2.0f;
    r.v->sbrk[0].ang_now = c.angle;
    r.fly_north(40.0f);
    r.f->sbrkrat = c.ratio;
    r.f->add_drag_device_forces();
    const float D = c.share * 2.0f * 1.23f * 40.0f * 40.0f * 1.225f * 0.5f;
    // The fixed part of the tolerance serves the rows where the expected drag is zero.
    EXPECT_NEAR(r.f->faxil_aero, D, 1e-3f * D + 1e-3f) << c.angle;
  }
}

TEST(bodies_drag, extended_gear_drag_and_flat_plate)
{
  // The rig comes back by unique_ptr and lives to the end of the statement that reads its force.
  auto gear_rig = [](float deploy, bool fairing) {
    auto r = std::make_unique<bodies_rig>();
    veh_gear_class& g = r->v->gear[0];
    g.gear_type = 2;
    g.dep_rat = deploy;
    g.leg_len = 2.0f;
    g.tire_radius = 0.5f;
    g.tire_swidth = 0.2f;
    r->v->acf_additonal_gear_flatplate = 0.5f;
    r->v->part[85].part_specs_eq = fairing ? 1 : 0;
    r->f->Qstatic = 1000.0f;
    r->f->add_drag_device_forces();
    return r;
  };
  // At 1% extension the gear counts as retracted, and even the extra flat plate adds nothing.
  EXPECT_EQ(gear_rig(0.01f, false)->f->faxil_aero, 0.0f);
  const float strut = 2.0f * 0.5f * 0.4f * 0.05f * 1000.0f;
  const float tire = 0.5f * 2.0f * 0.2f * 1.8f * 0.25f * 1000.0f;
  const float plate = 1000.0f * 0.5f;
  // Strut 20 N, tire 90 N and plate 500 N make 610 N.
  EXPECT_NEAR(gear_rig(1.0f, false)->f->faxil_aero, strut + tire + plate, 1e-2);
  // Part 85 is the fairing of gear 0. It cuts the tire's share to 9 N and leaves strut and plate
  // alone, giving 529 N.
  EXPECT_NEAR(gear_rig(1.0f, true)->f->faxil_aero, strut + 0.1f * tire + plate, 1e-2);
}
