// Rockets: thrust over air density between the vacuum, optimum and
// sea-level figures, the throttle-to-N1 law, and a rocket that is not lit.
#include <gtest/gtest.h>

#include "engines_rig.h"
#include "sim/isa_density.h"
#include "veh/veh_part_enums.h"

namespace {

// A rocket whose three thrust ratings differ, so that a result shows which of them the law used.
struct rocket_rig : engines_rig {
  rocket_rig() : engines_rig(ROC)
  {
    v->acf_rock_max_sl = 8000.0f;
    v->acf_rock_max_opt = 10000.0f;
    v->acf_rock_max_vac = 11000.0f;
    v->acf_rock_h_opt = 10000.0f;
    v->acf_SFC_ROC = 0.0005f;
  }
  // Zero seconds still makes one step in steps(), with the force sums cleared first.
  void burn() { steps(0.0f, [this] { f->engn[0].do_a_fix_rocket(*f, 0); }); }
};

}  // namespace

TEST(engines_rocket, full_thrust_between_vacuum_optimum_and_sea_level)
{
  // Taken from the same atmosphere function as the design altitude, so that the first row meets
  // the optimum exactly.
  const float rho_opt = get_ISA_rho_kgmmm(10000.0f);
  ASSERT_GT(rho_opt, 0.1f);
  struct density_case {
    // Half the optimum density lies midway between vacuum and optimum: (11000 + 10000) / 2 =
    // 10500.
    float rho, thrust;
  } cases[] = {{rho_opt, 10000.0f}, {0.0f, 11000.0f}, {1.225f, 8000.0f}, {0.5f * rho_opt, 10500.0f}};
  for (const density_case& c : cases) {
    rocket_rig r;
    r.f->rho = c.rho;
    r.burn();
    EXPECT_NEAR(r.f->engn[0].point_thrust, c.thrust, 1.0f) << c.rho;
    EXPECT_NEAR(r.f->faxil_prop, -c.thrust, 1.0f) << c.rho;
    // The exhaust speed is the inverse of the fuel consumption, 1 / 0.0005 = 2000, and power is
    // thrust times that speed.
    EXPECT_NEAR(r.f->engn[0].DVinc, 2000.0f, 1e-2f);
    EXPECT_NEAR(r.f->engn[0].ENGN_power, c.thrust * 2000.0f, 2000.0f);
  }
}

TEST(engines_rocket, optimum_above_the_atmosphere_uses_the_sea_level_branch)
{
  rocket_rig r;
  // Up there the standard density is practically zero, so even this thin air counts as denser than
  // the optimum and gives 10000, not the vacuum's 11000.
  r.v->acf_rock_h_opt = 1.0e7f;
  r.f->rho = 1.0e-6f;
  r.burn();
  EXPECT_NEAR(r.f->engn[0].point_thrust, 10000.0f, 1.0f);
}

TEST(engines_rocket, half_throttle_gives_half_thrust_and_an_unlit_rocket_nothing)
{
  rocket_rig r;
  r.f->rho = 1.225f;
  r.f->engn[0].thro_use = 0.5f;
  r.burn();
  // N1 goes with the square root of the throttle, 100 * sqrt(0.5), while thrust goes with the
  // throttle itself, 0.5 * 8000.
  EXPECT_NEAR(r.f->engn[0].N1, 70.71f, 0.01f);
  EXPECT_NEAR(r.f->engn[0].point_thrust, 4000.0f, 1.0f);

  r.f->engn[0].running = 0.0f;
  r.burn();
  const flt_engn_class& e = r.f->engn[0];
  EXPECT_EQ(e.point_thrust, 0.0f);
  EXPECT_EQ(e.DVinc, 0.0f);
  EXPECT_EQ(e.ENGN_power, 0.0f);
  EXPECT_EQ(e.N1, 0.0f);
  EXPECT_EQ(r.f->faxil_prop, 0.0f);
}

TEST(engines_rocket, tip_rocket_sets_its_burn_and_leaves_the_thrust_to_the_blades)
{
  rocket_rig r;
  r.f->engn[0].thro_use = 0.25f;
  r.f->engn[0].do_a_tip_rocket(*r.f, 0);
  EXPECT_NEAR(r.f->engn[0].N1, 50.0f, 1e-3f);
  EXPECT_EQ(r.f->engn[0].TRQ, 0.0f);
  EXPECT_EQ(r.f->faxil_prop, 0.0f);
}
