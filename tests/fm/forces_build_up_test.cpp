// The build-up as a whole: overrides, masses, the report and the probe.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "forces_rig.h"
#include "support/captured_report.h"

namespace {

constexpr float g0 = 9.79828f;

std::size_t count(const std::string& text, const std::string& what)
{
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
  return n;
}

TEST(ForcesBuildUp, OverrideForcesKeepsThePlugInTotals)
{
  forces_rig rig(1000.0f);
  flt_class& f = *rig.f;
  rig.place(3000.0, 100.0f);
  geoid.planet = 7;  // no air
  inet.override_forces = 1;
  f.faxil_total = -5000.0f;  // as a plug-in wrote it
  f.update_flight();
  EXPECT_EQ(f.faxil_total, -5000.0f);
  EXPECT_NEAR(f.g_axil, -5000.0f / 1000.0f / g0, 1e-6f);
  EXPECT_NEAR(f.local_vz, -100.0f - 5.0f * forces_dt, 1e-4f);

  // The centre-of-gravity shift acts on the motion but does not pile up in
  // the plug-in's moment step after step.
  f.M_total = 100.0f;
  f.fnrml_total = 1000.0f * g0;  // 1 g of lift, 1 m ahead of the centre of gravity
  f.cgz_ref_to_default = 1.0f;
  f.update_flight();
  const float q_dot = f.Q_dot;
  f.update_flight();
  EXPECT_EQ(f.M_total, 100.0f);
  EXPECT_NEAR(q_dot, (100.0f + 1000.0f * g0) / 4000.0f, 1e-3f);
  f.cgz_ref_to_default = 0.0f;
  f.fnrml_total = 0.0f;

  // Handed back, the totals come from the columns again.
  inet.override_forces = 0;
  f.update_flight();
  EXPECT_EQ(f.faxil_total, 0.0f);
}

TEST(ForcesBuildUp, OverrideEnginesStartsThePropColumnFromThePlugInValues)
{
  forces_rig rig(1000.0f);
  flt_class& f = *rig.f;
  geoid.planet = 7;
  inet.override_engines = 1;
  inet.faxil_prop = -3000.0f;
  inet.M_prop = 250.0f;
  f.update_flight();
  EXPECT_EQ(f.faxil_prop, -3000.0f);
  EXPECT_EQ(f.M_prop, 250.0f);
  EXPECT_EQ(f.faxil_total, -3000.0f);
  EXPECT_EQ(f.M_total, 250.0f);
}

TEST(ForcesBuildUp, MassesOfIceFuelJatoAndASeparatedEngine)
{
  forces_rig rig(1000.0f);
  flt_class& f = *rig.f;
  veh_class& v = *rig.v;
  geoid.planet = 7;
  v.acf_Jxx_unitmass = v.acf_Jyy_unitmass = v.acf_Jzz_unitmass = 1.0f;
  // Full ice on both sides doubles the empty mass.
  f.dice.wing_ice[0] = f.dice.wing_ice[1] = 1.0f;
  // A slung load hangs on its rope, not in the mass.
  v.acf_jett_is_slung = 1;
  f.m_jettison = 500.0f;
  f.m_fixed = 80.0f;
  f.jato_left = 10.0f;
  v.acf_jato_thrust = 1000.0f;
  v.acf_jato_sfc = 0.36f;
  f.m_fuel[2] = 100.0f;
  v.acf_tank_xyz[2][0] = 2.0f;
  v.acf_num_engn = 1;
  v.engn[0].engn_mass = 200.0f;
  v.part[0].part_z = -3.0f;
  f.fail.state[270] = fail_state_failed;
  float jx = 0.0f, jy = 0.0f, jz = 0.0f;
  f.add_masses(&jx, &jy, &jz);
  const float jato_kg = 10.0f * 1000.0f * 0.36f / 3600.0f / g0;
  const float base = 80.0f + 2000.0f + jato_kg;
  EXPECT_NEAR(f.m_total, base + 100.0f - 200.0f, 1e-3f);
  // Inertia: the base mass times its unit inertia, the tank 2 m out
  // sideways, the engine's mass taken away 3 m ahead.
  EXPECT_NEAR(jx, base - 200.0f * 9.0f, 1e-2f);
  EXPECT_NEAR(jy, base + 100.0f * 4.0f - 200.0f * 9.0f, 1e-2f);
  EXPECT_NEAR(jz, base + 100.0f * 4.0f, 1e-2f);
}

TEST(ForcesBuildUp, ReportWritesEveryMassBlockAndTheTotalsOncePerStep)
{
  captured_report report;
  forces_rig rig(1000.0f);
  flt_class& f = *rig.f;
  f.update_flight();
  EXPECT_TRUE(report.text().empty());

  f.cycle_dump_now = 1;
  f.update_flight();
  f.update_flight();
  const std::string text = report.text();
  for (const char* label : {"After shifted mass forces:", "After fuel mass forces:", "After engine sep mass forces:",
                            "After weapon mass forces:", "AT TIME=", "GRAND TOTALS AT END OF FORCE AND MOMENT BUILD-UP",
                            "MASSES TO GET FROM FORCES TO ACCELERATIONS", "mass      =   1000.00 kg"}) {
    SCOPED_TRACE(label);
    EXPECT_EQ(count(text, label), 2u);
  }
  // The stages follow one another in the build-up's order.
  const std::size_t header = text.find("AT TIME=");
  const std::size_t fuel = text.find("After fuel mass forces:");
  const std::size_t weapons = text.find("After weapon mass forces:");
  const std::size_t totals = text.find("GRAND TOTALS");
  EXPECT_LT(header, fuel);
  EXPECT_LT(fuel, weapons);
  EXPECT_LT(weapons, totals);
  // The header and totals decorate with the separator byte.
  EXPECT_NE(text.find(std::string(100, static_cast<char>(0xA5)) + "\n"), std::string::npos);
  EXPECT_NE(text.find("h       =3000.00 meters.\n"), std::string::npos);
}

TEST(ForcesBuildUp, ReportFollowsTheStageOrder)
{
  captured_report report;
  forces_rig rig(1000.0f);
  flt_class& f = *rig.f;
  f.slot = 0;
  f.is_user_acf = 1;
  f.update_type = 1;
  f.cycle_dump_now = 1;
  f.update_flight();
  const std::string text = report.text();
  // The blocks of stages that always report (thrusters report only while
  // they fire, elements and bodies only when the design has them).
  const char* const order[] = {
      "AT TIME=",
      "After gear aero forces:",
      "After weapon forces:",
      "After speedbrake and chute forces:",
      "After cable forces:",
      "After gear ground forces:",
      "After arrest-gear forces:",
      "After water skimming forces:",
      "After shifted mass forces:",
      "After fuel mass forces:",
      "After engine sep mass forces:",
      "After weapon mass forces:",
      "GRAND TOTALS AT END OF FORCE AND MOMENT BUILD-UP",
  };
  std::size_t at = 0;
  for (const char* label : order) {
    SCOPED_TRACE(label);
    EXPECT_EQ(count(text, label), 1u);
    const std::size_t found = text.find(label);
    ASSERT_NE(found, std::string::npos);
    EXPECT_GE(found, at);
    at = found;
  }
}

TEST(ForcesBuildUp, PitchAndHeadingProbesDisplaceOnceAndReportTogether)
{
  captured_report report;
  forces_rig rig(1000.0f);
  flt_class& f = *rig.f;
  f.slot = 0;
  f.is_user_acf = 1;
  f.update_type = 1;
  rig.place(3000.0, 100.0f);
  stg.stab_ptch_test = 2;
  stg.stab_hdng_test = 2;
  f.update_flight();
  EXPECT_EQ(stg.stab_ptch_test, 1);
  EXPECT_EQ(stg.stab_hdng_test, 1);
  EXPECT_NEAR(f.theta, 1.0f, 1e-2f);
  EXPECT_NEAR(f.psi, 359.0f, 1e-2f);
  EXPECT_TRUE(report.text().empty());

  f.update_flight();
  EXPECT_EQ(stg.stab_ptch_test, 0);
  EXPECT_EQ(stg.stab_hdng_test, 0);
  const std::string text = report.text();
  EXPECT_EQ(count(text, "OK I have offset the  pitch  by exactly 1 degree  up  (at "), 1u);
  EXPECT_EQ(count(text, "OK I have offset the heading by exactly 1 degree left (at "), 1u);
  EXPECT_EQ(count(text, "so Cm ="), 1u);
  EXPECT_EQ(count(text, "so Cn ="), 1u);
  EXPECT_NE(text.find("\tSref=     10.00 m*m."), std::string::npos);
  // The aircraft flies on from the displaced attitude.
  EXPECT_NEAR(f.theta, 1.0f, 5e-2f);
}

TEST(ForcesBuildUp, ProbeRequestsAreLeftToTheUsersAircraft)
{
  forces_rig rig(1000.0f);
  stg.stab_ptch_test = 2;
  rig.f->update_flight();
  EXPECT_EQ(stg.stab_ptch_test, 2);
  EXPECT_NEAR(rig.f->theta, 0.0f, 1e-3f);
}

TEST(ForcesBuildUp, ShortLabelIsTheSlotOrTheMachinesAddress)
{
  forces_rig rig(1000.0f);
  rig.f->slot = 7;
  rig.f->update_flight();
  EXPECT_STREQ(rig.f->short_label, "7");
  inet.is_external_visual[3] = 1;
  inet.own_ip_host = (192u << 24) | (168u << 16) | (1u << 8) | 42u;
  rig.f->update_flight();
  EXPECT_STREQ(rig.f->short_label, "42");
}

}  // namespace
