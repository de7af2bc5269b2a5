// Point masses, line forces and the running-total reports.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "forces_rig.h"
#include "support/captured_report.h"

namespace {

constexpr float g_loads = 9.79828f;

struct mass_case {
  float x, y, z, m;
  float g_side, g_nrml, g_axil;
  float L, M, N;  // expected mass moments
};

// A weight right of the centre rolls right, one aft pitches up, and a
// side load on a mass aft yaws the nose right.
const mass_case mass_cases[] = {
    {1.0f, 0.0f, 0.0f, 100.0f, 0.0f, 1.0f, 0.0f, 100.0f * g_loads, 0.0f, 0.0f},
    {0.0f, 0.0f, 3.0f, 100.0f, 0.0f, 1.0f, 0.0f, 0.0f, 300.0f * g_loads, 0.0f},
    {0.0f, 0.0f, 2.0f, 50.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 100.0f * g_loads},
    {0.0f, 2.0f, 0.0f, 50.0f, 1.0f, 0.0f, 0.0f, -100.0f * g_loads, 0.0f, 0.0f},
    {1.0f, 2.0f, 0.0f, 10.0f, 0.0f, 0.0f, 1.0f, 0.0f, -20.0f * g_loads, -10.0f * g_loads},
    // A mass taken away moves everything the other way.
    {1.0f, 0.0f, 0.0f, -100.0f, 0.0f, 1.0f, 0.0f, -100.0f * g_loads, 0.0f, 0.0f},
};

TEST(ForcesHelpers, PointMassAddsMassInertiaAndWeightMoments)
{
  for (const mass_case& c : mass_cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y << "," << c.z << " m=" << c.m);
    forces_rig rig;
    flt_class& f = *rig.f;
    f.m_total = 1000.0f;
    f.g_side = c.g_side;
    f.g_nrml = c.g_nrml;
    f.g_axil = c.g_axil;
    float jx = 1.0f, jy = 2.0f, jz = 3.0f;
    f.inc_mass_mi(&jx, &jy, &jz, c.x, c.y, c.z, c.m, "test");
    EXPECT_FLOAT_EQ(f.m_total, 1000.0f + c.m);
    EXPECT_FLOAT_EQ(jx, 1.0f + c.m * (c.y * c.y + c.z * c.z));
    EXPECT_FLOAT_EQ(jy, 2.0f + c.m * (c.x * c.x + c.z * c.z));
    EXPECT_FLOAT_EQ(jz, 3.0f + c.m * (c.x * c.x + c.y * c.y));
    EXPECT_NEAR(f.L_mass, c.L, 1e-2f);
    EXPECT_NEAR(f.M_mass, c.M, 1e-2f);
    EXPECT_NEAR(f.N_mass, c.N, 1e-2f);
  }
}

struct line_case {
  float psi;
  float x, y, z;     // point of application, body axes
  float dx, dy, dz;  // direction, local axes
  float side, nrml, axil, L, M, N;
};

// F = 1000 N throughout.
const line_case line_cases[] = {
    // Pulling north on a north-facing aircraft is thrust: axial negative.
    {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, -1.0f, 0.0f, 0.0f, -1000.0f, 0.0f, 0.0f, 0.0f},
    // The same pull facing east is a push to the left.
    {90.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, -1.0f, -1000.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
    // East at the nose yaws the nose right.
    {0.0f, 0.0f, 0.0f, -10.0f, 1.0f, 0.0f, 0.0f, 1000.0f, 0.0f, 0.0f, 0.0f, 0.0f, 10000.0f},
    // Up at the right wing rolls left; up at the tail pitches down.
    {0.0f, 5.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 1000.0f, 0.0f, -5000.0f, 0.0f, 0.0f},
    {0.0f, 0.0f, 0.0f, 8.0f, 0.0f, 1.0f, 0.0f, 0.0f, 1000.0f, 0.0f, 0.0f, -8000.0f, 0.0f},
    // Aft below the centre (like gear drag) pitches down.
    {0.0f, 0.0f, -2.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 1000.0f, 0.0f, -2000.0f, 0.0f},
    // A direction shorter than 1 scales the force down; a longer one does not scale it up.
    {0.0f, 0.0f, 0.0f, 0.0f, 0.5f, 0.0f, 0.0f, 500.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
    {0.0f, 0.0f, 0.0f, 0.0f, 3.0f, 0.0f, 0.0f, 1000.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
};

TEST(ForcesHelpers, LineForceTurnsIntoBodyAxesWithItsMoment)
{
  for (const line_case& c : line_cases) {
    SCOPED_TRACE(testing::Message() << "psi " << c.psi << " at " << c.x << "," << c.y << "," << c.z << " dir "
                                    << c.dx << "," << c.dy << "," << c.dz);
    forces_rig rig;
    rig.attitude(c.psi, 0.0f, 0.0f);
    flt_class& f = *rig.f;
    f.line_build_forces(1000.0f, c.x, c.y, c.z, c.dx, c.dy, c.dz);
    EXPECT_NEAR(f.fside_prop, c.side, 0.05f);
    EXPECT_NEAR(f.fnrml_prop, c.nrml, 0.05f);
    EXPECT_NEAR(f.faxil_prop, c.axil, 0.05f);
    EXPECT_NEAR(f.L_prop, c.L, 0.5f);
    EXPECT_NEAR(f.M_prop, c.M, 0.5f);
    EXPECT_NEAR(f.N_prop, c.N, 0.5f);
    EXPECT_EQ(f.faxil_aero, 0.0f);
  }
}

TEST(ForcesHelpers, LineForceFollowsPitchAndRoll)
{
  forces_rig rig;
  // Nose 30 degrees up: a pull straight up has an aft and an up part.
  rig.attitude(0.0f, 30.0f, 0.0f);
  rig.f->line_build_forces(1000.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f);
  EXPECT_NEAR(rig.f->fnrml_prop, 866.03f, 0.05f);
  EXPECT_NEAR(rig.f->faxil_prop, -500.0f, 0.05f);
  // Right wing 90 degrees down: up is to the left.
  forces_rig rolled;
  rolled.attitude(0.0f, 0.0f, 90.0f);
  rolled.f->line_build_forces(1000.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f);
  EXPECT_NEAR(rolled.f->fside_prop, -1000.0f, 0.05f);
  EXPECT_NEAR(rolled.f->fnrml_prop, 0.0f, 0.05f);
}

TEST(ForcesHelpers, LineAnglesAreTheDifferenceAndItsLength)
{
  float dx, dy, dz, len;
  flt_class::line_get_angles(1.0f, 4.0f, 2.0f, 6.0f, -1.0f, -1.0f, &dx, &dy, &dz, &len);
  EXPECT_FLOAT_EQ(dx, 3.0f);
  EXPECT_FLOAT_EQ(dy, 4.0f);
  EXPECT_FLOAT_EQ(dz, 0.0f);
  EXPECT_FLOAT_EQ(len, 5.0f);
}

TEST(ForcesHelpers, ForceReportLayout)
{
  captured_report dump;
  forces_rig rig;
  rig.f->faxil_aero = 1234.5f;
  rig.f->L_aero = -2.0f;
  rig.f->fside_gear = 7.0f;
  rig.f->aero_forcerep("After element:");
  rig.f->gear_forcerep("gear");
  rig.f->prop_forcerep("prop");
  const std::string rule(100, '-');
  const std::string expected_aero =
      rule + "\n---RUNNING AERODYNAMIC FORCE AND TOTAL MOMENT TOTALS, AIRCRAFT AXIS SYSTEM" + std::string(26, '-') +
      "\n" + rule + "\nAfter element:\n" +
      "\tf_axil=   1234.50 N, pos aft,    L=     -2.00 N-m, pos right.\n"
      "\tf_side=      0.00 N, pos right,  M=      0.00 N-m, pos up.\n"
      "\tf_nrml=      0.00 N, pos up,     N=      0.00 N-m, pos right.\n" +
      rule + "\n\n";
  const std::string text = dump.text();
  EXPECT_EQ(text.substr(0, expected_aero.size()), expected_aero);
  EXPECT_NE(text.find("---RUNNING GEAR FORCE AND TOTAL MOMENT TOTALS, AIRCRAFT AXIS SYSTEM---"), std::string::npos);
  EXPECT_NE(text.find("\tf_side=      7.00 N, pos right,"), std::string::npos);
  EXPECT_NE(text.find("---RUNNING PROPULSIVE FORCE AND TOTAL MOMENT TOTALS, AIRCRAFT AXIS SYSTEM---"),
            std::string::npos);
}

TEST(ForcesHelpers, LookAheadOverFlatGroundBelow)
{
  forces_rig rig;
  flt_class& f = *rig.f;
  f.local_y = 100.0;  // flat ground at 0: 100 m below
  f.groundspeed = 100.0f;
  f.true_psi = 0.0f;
  f.vpath = 0.0f;
  float x_hit = -1.0f, z_hit = -1.0f;
  // 10 s ahead: D = 1000 m. All angles are down; the largest (least
  // steep) is that of the farthest sample (the ground curves away by 8 cm).
  const float ang = f.max_vpath_ahead(10.0f, 10.0f, 0.0f, &x_hit, &z_hit);
  EXPECT_NEAR(ang, std::atan2(-100.078f, 1000.0f) * 57.2957764f, 1e-3f);
  // Nothing rose above the level path.
  EXPECT_EQ(x_hit, -1.0f);
  EXPECT_EQ(z_hit, -1.0f);

  // Standing still the look-ahead is 1 m; a clearance above the path is hit
  // at the nearest sample straight ahead of the first heading probed.
  f.groundspeed = 0.0f;
  const float up = f.max_vpath_ahead(10.0f, 10.0f, 200.0f, &x_hit, &z_hit);
  EXPECT_NEAR(up, std::atan2(100.0f, 0.05f) * 57.2957764f, 1e-3f);
  EXPECT_NEAR(z_hit, -0.05f * std::cos(-10.0f * 0.017453294f), 1e-4f);
}

}  // namespace
