#include <gtest/gtest.h>

#include <cmath>

#include "bodies_rig.h"
#include "veh/veh_part_enums.h"

namespace {

void clear_prop(flt_class& f)
{
  f.faxil_prop = f.fside_prop = f.fnrml_prop = 0.0f;
  f.L_prop = f.M_prop = f.N_prop = 0.0f;
}

struct engine_rig : bodies_rig {
  explicit engine_rig(int type, int engines = 1)
  {
    v->acf_num_engn = engines;
    for (auto& e : v->engn) e.type = type;
    for (auto& e : f->engn) {
      // Lit and turning, as the systems step and a running start leave them.
      e.thro_use = e.thro = 1.0f;
      e.running = 1.0f;
      e.N2 = 60.0f;
    }
  }
  // Runs the engine stage for the given simulated time; the prop column
  // holds the last step's forces.
  void run(float seconds)
  {
    const int steps = static_cast<int>(seconds / xtim.frame_period + 0.5f);
    for (int k = 0; k < steps; ++k) {
      clear_prop(*f);
      f->add_engine_forces();
    }
  }
};

}  // namespace

TEST(bodies_engine, jet_reaches_full_thrust_falling_with_density)
{
  // The static thrust's density lapse, within what the thinner air takes
  // off the top of the spool.
  struct jet_case {
    float sigma, lapse;
  } cases[] = {{1.0f, 1.0f}, {0.5f, 0.48885f}, {0.25f, 0.23327f}};
  for (const jet_case& c : cases) {
    engine_rig r(JET_HIB);
    r.v->acf_thrust_max_thermo = 200000.0f;
    r.v->acf_spool_time_jet = 2.0f;
    r.f->engn[0].location_y_mtr = -2.0f;  // under the wing, below the reference point
    r.f->sigma = c.sigma;
    r.run(0.02f);
    EXPECT_LT(r.f->engn[0].point_thrust, 0.8f * 200000.0f * c.lapse) << "spools up, not at once";
    r.run(20.0f);
    const float T = r.f->engn[0].point_thrust;
    EXPECT_NEAR(T, 200000.0f * c.lapse, 0.025f * 200000.0f * c.lapse);
    EXPECT_NEAR(r.f->faxil_prop, -T, 1e-3f * T);  // forward
    EXPECT_NEAR(r.f->M_prop, 2.0f * T, 2e-3f * T);  // thrust below the reference pitches nose up
    EXPECT_GT(r.f->engn[0].N1, 97.0f);
  }
}

TEST(bodies_engine, separated_engine_gives_no_thrust)
{
  engine_rig r(JET_LOB, 2);
  r.v->acf_thrust_max_thermo = 1000.0f;
  r.v->acf_spool_time_jet = 2.0f;
  r.f->fail.state[270 + 1] = fail_state_failed;
  r.run(20.0f);
  EXPECT_GT(r.f->engn[0].point_thrust, 990.0f);
  EXPECT_EQ(r.f->engn[1].point_thrust, 0.0f);
  EXPECT_NEAR(r.f->faxil_prop, -r.f->engn[0].point_thrust, 1e-3);
}

TEST(bodies_engine, shaft_engines_give_torque_to_the_transmissions)
{
  // A lit piston at its red line turns the throttle into shaft torque; the
  // propeller's thrust is the transmissions' and blade forces' business.
  engine_rig r(RCP_INJ);
  r.v->acf_RSC_redline_ENGN = 250.0f;
  r.v->acf_trq_max_eng_nm_thermo = 400.0f;
  r.v->acf_engine_pwr_rat_from_crit_alt = 1.0f;
  r.f->engn[0].tacrad = 250.0f;
  r.f->engn[0].mixt = 0.9f;
  r.f->engn[0].ignition_on = 3;
  r.run(0.02f);
  EXPECT_GT(r.f->engn[0].TRQ, 0.9f * 400.0f);
  r.f->engn[0].running = 0.0f;
  r.run(0.02f);
  EXPECT_LT(r.f->engn[0].TRQ, 0.0f);  // no power, only friction
}

TEST(bodies_engine, plug_in_forces_stand_in_for_the_engines)
{
  engine_rig r(JET_HIB);
  r.v->acf_thrust_max_limit = 1000.0f;
  inet.override_engines = 1;
  inet.faxil_prop = -7.0f;
  inet.N_prop = 3.0f;
  r.f->faxil_prop = -999.0f;
  r.f->add_engine_forces();
  EXPECT_EQ(r.f->faxil_prop, -7.0f);
  EXPECT_EQ(r.f->N_prop, 3.0f);
  EXPECT_EQ(r.f->engn[0].point_thrust, 0.0f);  // no engine ran
}

TEST(bodies_engine, rockets_jato_and_puffers)
{
  engine_rig r(JET_HIB, 0);
  r.v->acf_puff_xyz[2] = 500.0f;
  r.f->rocket_mode = 496;
  r.f->rocket_timeout = 1.0f;
  r.f->add_thruster_forces();
  EXPECT_EQ(r.f->faxil_prop, 500.0f);  // aft
  xtim.total_running_time = 2.0f;      // timed out
  clear_prop(*r.f);
  r.f->add_thruster_forces();
  EXPECT_EQ(r.f->faxil_prop, 0.0f);

  r.v->acf_jato_thrust = 4000.0f;
  r.v->acf_jato_Y = -1.0f;
  r.v->acf_jato_Z = 3.0f;
  r.f->jato_on = 1;
  r.f->jato_left = 0.03f;
  r.f->add_thruster_forces();
  EXPECT_NEAR(r.f->faxil_prop, -4000.0f, 1e-2);
  EXPECT_NEAR(r.f->fnrml_prop, 0.0f, 1e-3);
  EXPECT_NEAR(r.f->M_prop, 4000.0f, 1e-2);  // Y * A only
  EXPECT_EQ(r.f->jato_on, 1);
  r.f->add_thruster_forces();
  EXPECT_EQ(r.f->jato_on, 0);  // burnt out

  clear_prop(*r.f);
  r.v->acf_puff_LMN[1] = 300.0f;
  r.f->puffers_on = 1;
  r.f->FC_ptch = -0.5f;
  r.f->add_thruster_forces();
  EXPECT_EQ(r.f->M_prop, -150.0f);
}

TEST(bodies_engine, blown_flaps_engage_with_the_flap_handle_and_jet_power)
{
  engine_rig r(JET_HIB, 2);
  r.f->flap_handle_deploy_ratio = 0.6f;
  r.v->acf_blown_flap_min_engag = 0.0f;
  r.f->set_blown_flap_engage();
  EXPECT_NEAR(r.f->blown_flap_engage_rat, 0.6f, 1e-6);
  r.v->acf_blown_flap_min_engag = 1.0f;
  r.f->set_blown_flap_engage();
  EXPECT_EQ(r.f->blown_flap_engage_rat, 0.5f);
  r.v->acf_blown_flap_min_engag = 0.5f;
  r.f->set_blown_flap_engage();
  EXPECT_NEAR(r.f->blown_flap_engage_rat, 0.2f, 1e-6);

  r.v->acf_blown_flap_cl_inc = 2.0f;
  r.f->engn[0].N1 = 100.0f;
  r.f->engn[1].N1 = 50.0f;
  EXPECT_NEAR(r.f->blown_flap_lift_increment(), (1.0f + 0.25f) / 2.0f * 0.2f * 2.0f, 1e-5);
  r.f->engn[0].propmode = 3;  // reverse
  EXPECT_EQ(r.f->blown_flap_lift_increment(), 0.0f);
}
