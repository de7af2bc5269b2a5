// Rotor inflow factors and cyclic: ground effect, translational-lift
// buffet, vortex-ring state and the cyclic authority of a tilting rotor.
#include <gtest/gtest.h>

#include "props_rig.h"
#include "systems/rotor_cyclic.h"

namespace {

TEST(PropsRotor, GroundEffect)
{
  struct row {
    float h;
    bool up;
    float kts, G;
  };
  const row rows[] = {
      {0.5f, true, 0.0f, 1.0f},    // half a blade length up
      {0.0f, true, 0.0f, 1.2f},    // on or below the ground counts as free air
      {0.01f, true, 0.0f, 0.804f}, // just off the ground
      {1.0f, true, 10.0f, 1.2f},
      {2.0f, true, 15.0f, 1.2f},   // above one blade length
      {0.25f, true, 20.0f, 0.95f}, // halfway to 25 kt
      {0.25f, true, 25.0f, 1.0f},  // gone from 25 kt
      {0.25f, true, 60.0f, 1.0f},
      {0.25f, false, 0.0f, 1.2f},  // a disc not pointing up
  };
  for (const row& c : rows)
    EXPECT_NEAR(rotor_ground_effect(c.h, c.up, c.kts), c.G, 1e-4f) << c.h << " " << c.kts;
}

TEST(PropsRotor, BuffetAroundTranslationalLift)
{
  EXPECT_NEAR(rotor_turbulence_share(15.0f), 0.2f, 1e-6f);
  EXPECT_NEAR(rotor_turbulence_share(16.0f), 0.1f, 1e-6f);
  EXPECT_EQ(rotor_turbulence_share(17.5f), 0.0f);
  EXPECT_EQ(rotor_turbulence_share(0.0f), 0.0f);
}

TEST(PropsRotor, VortexRingState)
{
  const float dv = 20.0f, w = 0.7071f * dv;
  struct row {
    float va, vp, f;
  };
  const row rows[] = {
      {-w, 0.0f, 1.0f},          // descending at the wake speed: full
      {-0.75f * w, 0.0f, 0.5f},  // on the way in
      {-1.25f * w, 0.0f, 0.5f},  // on the way out
      {-0.5f * w, 0.0f, 0.0f},
      {-w, 2.0f * w, 0.0f},      // flying out of the wake sideways
      {w, 0.0f, 0.0f},           // climbing
  };
  for (const row& c : rows) EXPECT_NEAR(rotor_vortex_ring(dv, c.va, c.vp), c.f, 1e-3f) << c.va << " " << c.vp;
  EXPECT_EQ(rotor_vortex_ring(1.0f, -0.7071f, 0.0f), 0.0f);  // too little wash to matter
}

TEST(PropsRotor, CyclicCommandsScaleWithAuthority)
{
  props_rig r;
  veh_class& v = *r.v;
  v.acf_num_prop = 1;
  v.prop[0].prop_type = 3;
  v.acf_cyclic_def_elev = 12.0f;
  v.acf_cyclic_def_ailn = 10.0f;
  EXPECT_TRUE(rotor_is_cyclic(v, 0));
  r.f->FC_ptch = 0.5f;
  r.f->FC_roll = -1.0f;
  flt_engn_class& e = r.f->engn[0];
  rotor_cyclic_angles(*r.f, v, e, 0, 1.0f, 0.0f);
  EXPECT_NEAR(e.cyclic_elev_command, 6.0f, 1e-5f);
  EXPECT_NEAR(e.cyclic_ailn_command, -10.0f, 1e-5f);
  // Without delta-3 and with the disc untilted the blades follow the commands.
  EXPECT_NEAR(e.cyclic_elev_blad_alph, 6.0f, 1e-4f);
  EXPECT_NEAR(e.cyclic_ailn_blad_alph, -10.0f, 1e-4f);
  // A rotor pointing forward on a tilting mount has no cyclic at all.
  rotor_cyclic_angles(*r.f, v, e, 0, 0.0f, 0.0f);
  EXPECT_EQ(e.cyclic_elev_command, 0.0f);
  EXPECT_EQ(e.cyclic_ailn_command, 0.0f);

  v.acf_cyclic_def_elev = v.acf_cyclic_def_ailn = 0.0f;
  EXPECT_FALSE(rotor_is_cyclic(v, 0));  // handled as a plain propeller
}

}  // namespace
