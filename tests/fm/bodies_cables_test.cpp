/*
 * Checks the forces of the slung load, the water scoop and the arresting wire, together with the
 * state they carry from step to step. The load and the wire live in the global ren record, so
 * those tests save it and put it back. The scoop works on the flight model's own water mass, one
 * fixed time step per call, so its tests count steps.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "bodies_rig.h"
#include "support/test_ground.h"
#include "world/yter.h"

namespace {

// The user's aircraft with a slung load of mass m on a 10 m rope, the load
// hanging high above flat ground.
struct sling_rig : bodies_rig {
  // Copied as the member is initialised, before the constructor body changes ren; the destructor
  // restores it.
  ren_record saved_ren = ren;
  explicit sling_rig(float m, float distance) : bodies_rig(0)
  {
    f->is_user_acf = 1;
    f->gravity_mss = 9.8f;
    v->acf_jett_is_slung = 1;
    v->acf_slung_len = 10.0f;
    f->m_jettison = m;
    for (int i = 0; i < 3; ++i) ren.slung_hook_xyz[i] = ren.slung_load_xyz[i] = ren.slung_load_vxyz[i] = 0.0f;
    ren.slung_hook_xyz[1] = 1000.0f;
    ren.slung_load_xyz[1] = 1000.0f - distance;
    // The rope's previous length equals the present one, so it is neither paying out nor
    // shortening at the first step.
    ren.slung_len_was = distance;
  }
  ~sling_rig() { ren = saved_ren; }
};

}  // namespace

// The rope pulls eight load weights per metre of stretch: 0.5 m gives four weights, about 3919 N.
// At 20 m the 10 m of stretch would give eighty, and the cap holds it at eight, about 7839 N.
TEST(bodies_cables, slung_rope_pulls_by_its_stretch_up_to_eight_weights)
{
  struct rope_case {
    float distance, pull;
  } cases[] = {
      {5.0f, 1.0f},                          // slack: 1 N
      {10.5f, 0.5f * 8.0f * 100.0f * 9.79828f},  // half a metre of stretch
      {20.0f, 8.0f * 100.0f * 9.79828f},      // capped
  };
  for (const rope_case& c : cases) {
    sling_rig r(100.0f, c.distance);
    r.f->add_cable_forces();
    // The load hangs straight below: the pull is down in aircraft axes.
    EXPECT_NEAR(r.f->fnrml_prop, -c.pull, 1e-3f * c.pull) << c.distance;
    EXPECT_NEAR(r.f->ett_size, std::sqrt(100.0f * 0.0016534665f), 1e-6);
  }
}

TEST(bodies_cables, slung_load_on_the_ground_rests_on_it)
{
  sling_rig r(100.0f, 5.0f);
  r.f->local_y = 0.0;
  ren.slung_load_xyz[1] = -3.0f;  // below the flat ground at 0
  ren.slung_load_vxyz[1] = -2.0f;
  r.f->add_cable_forces();
  // The load is lifted until its centre is half its size above the ground; 100 kg gives a size of
  // 0.407 m, so 0.203 m.
  EXPECT_NEAR(ren.slung_load_xyz[1], yter.ret_ter_y_hs(0.0, 0.0, yter_checker_look_ahead + r.f->slot) + 0.5f * r.f->ett_size, 1e-4);
  EXPECT_NEAR(ren.slung_load_vxyz[1], 0.0f, 1e-3);
}

TEST(bodies_cables, water_scoop_fills_in_twelve_seconds_and_dumps_in_four)
{
  bodies_rig r;
  r.v->acf_jett_is_water = 1;
  r.v->acf_m_jett = 1200.0f;
  r.f->onground_any = 1;
  r.f->water_scoop_req = 1;
  r.f->groundspeed = 30.0f;
  test_ground_set_surface(yter_water);
  r.f->local_y = 0.0;
  // This probe fills the record that wheels_are_wet reads, so it must come first and use the same
  // checker number.
  yter.ret_ter_y_full(r.f->local_x, r.f->local_y, r.f->local_z, yter_checker_acf + r.f->slot);
  if (yter.wheels_are_wet(yter_checker_acf + r.f->slot) == 0) GTEST_SKIP() << "the probe has no wet surface";
  r.f->add_water_scoop_forces();
  // Filling takes 1200 / 12 = 100 kg/s, and bringing that water up to 30 m/s costs 3000 N. One
  // step of 0.02 s adds 2 kg.
  EXPECT_NEAR(r.f->faxil_aero, 100.0f * 30.0f, 1e-2);
  EXPECT_NEAR(r.f->m_jettison, 100.0f * 0.02f, 1e-4);
  // Filling needs 600 steps, so 700 run well past the capacity.
  for (int k = 0; k < 700; ++k) r.f->add_water_scoop_forces();
  EXPECT_EQ(r.f->m_jettison, 1200.0f);  // held at the capacity
  r.f->faxil_aero = 0.0f;
  r.f->add_water_scoop_forces();
  EXPECT_EQ(r.f->faxil_aero, 0.0f);  // full: no more drag

  r.f->water_scoop_req = 0;
  r.f->dump_water = 1;
  // Dumping removes 300 kg/s, or 6 kg a step, so 199 steps leave 6 kg and the switch still on. The
  // next two calls empty the tank and clear it.
  for (int k = 0; k < 199; ++k) r.f->add_water_scoop_forces();
  EXPECT_EQ(r.f->dump_water, 1);
  r.f->add_water_scoop_forces();
  r.f->add_water_scoop_forces();
  EXPECT_EQ(r.f->m_jettison, 0.0f);
  EXPECT_EQ(r.f->dump_water, 0);
}

TEST(bodies_cables, dump_switch_clears_without_a_tank)
{
  bodies_rig r;
  // So small a capacity counts as no tank, and the switch must not stay on waiting for water to
  // run out.
  r.v->acf_m_jett = 0.01f;
  r.v->acf_jett_is_water = 1;
  r.f->dump_water = 1;
  r.f->add_water_scoop_forces();
  EXPECT_EQ(r.f->dump_water, 0);
}

TEST(bodies_cables, arresting_wire_sets_the_deceleration)
{
  bodies_rig r(0);
  ren_record saved = ren;
  r.f->is_user_acf = 1;
  r.f->m_total = 10000.0f;
  r.f->faxil_aero = -123.0f;
  r.f->alpha = 30.0f;
  ren.arresting_engaged = 1;
  ren.arresting_decel = 20.0f;
  ren.cat_launching = 0;
  r.f->add_arrest_and_catapult_forces();
  // The wire replaces the axial sum instead of adding to it: 20 x 10000 kg, with no trace of the
  // -123.
  EXPECT_EQ(r.f->faxil_aero, 200000.0f);
  // The factor 0.5 is the sine of the 30 degree angle of attack.
  EXPECT_NEAR(r.f->M_gear, -3.0f * 200000.0f * 0.5f, 1.0f);
  // EXPECT checks carry on after a failure, so this line is reached; an ASSERT above it would
  // leave ren changed for later tests.
  ren = saved;
}
