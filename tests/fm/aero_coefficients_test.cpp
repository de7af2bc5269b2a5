#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "fm/aero_rig.h"
#include "fm/fm_afl_lookup.h"
#include "sim/xtim.h"

namespace {

struct coeffs {
  float cl, cd, cm, cdi;
};

coeffs subsonic(aero_rig& r, int slot, float alpha, float mach, float dcl = 0, float dcd = 0, float dcm = 0)
{
  r.set_element(slot, 0, alpha, 50.0f);
  coeffs c{};
  r.f->get_co_subsonic(slot, 0, 0, 0.0f, mach, dcl, dcd, dcm, &c.cl, &c.cd, &c.cm, &c.cdi);
  return c;
}

coeffs supersonic(aero_rig& r, float alpha, float mach, float dcl = 0, float dcd = 0, float dcm = 0)
{
  coeffs c{};
  r.f->get_co_supersonic(aero_rig::right, 0, alpha, mach, dcl, dcd, dcm, &c.cl, &c.cd, &c.cm, &c.cdi);
  return c;
}

}  // namespace

TEST(aero_airfoil_rows, angles_map_to_rows_and_weights)
{
  struct row_case {
    float angle;
    int row;
    float weight;
  } cases[] = {
      {-20.0f, 160, 1.0f}, {0.0f, 360, 1.0f},   {20.0f, 560, 1.0f},  {179.5f, 719, 1.0f},
      {-180.0f, 0, 1.0f},  {-200.0f, 0, 1.0f},  {-19.95f, 160, 0.5f}, {25.25f, 565, 0.75f},
      {std::numeric_limits<float>::quiet_NaN(), 719, 1.0f},
  };
  for (const row_case& c : cases) {
    int row;
    float w;
    afl_row_for(c.angle, &row, &w);
    EXPECT_EQ(row, c.row) << c.angle;
    EXPECT_NEAR(w, c.weight, 1e-3) << c.angle;
  }
}

// With the rig's aspect ratio the finite-span lift slope is half the
// section's: 0.05 per degree, and induced drag cl^2/(pi e A) on top of the
// section drag read at the reduced angle.
TEST(aero_subsonic, finite_wing_lift_and_drag_by_angle_of_attack)
{
  aero_rig r;
  struct lift_case {
    float alpha, cl, cd;
  } cases[] = {
      {0.0f, 0.0f, 0.01f},
      {5.0f, 0.25f, 0.0109549f + 0.0166664f},
      {10.0f, 0.5f, 0.0138197f + 0.0666656f},
      {-10.0f, -0.5f, 0.0138197f + 0.0666656f},
  };
  for (const lift_case& c : cases) {
    const coeffs k = subsonic(r, aero_rig::right, c.alpha, 0.0f);
    EXPECT_NEAR(k.cl, c.cl, 1e-4) << c.alpha;
    EXPECT_NEAR(k.cd, c.cd, 1e-4) << c.alpha;
    EXPECT_EQ(r.fw(aero_rig::right).stalled, 0);
  }
}

TEST(aero_subsonic, stall_flag_and_buffet_past_the_stall_angle)
{
  aero_rig r;
  for (int i = 0; i < randrat_size; ++i) randrat[i] = static_cast<float>((i * 7919) % 10000) / 10000.0f;
  subsonic(r, aero_rig::right, 30.0f, 0.0f);
  EXPECT_EQ(r.fw(aero_rig::right).stalled, 0);

  // The section lift is held at 1.5 past 15 degrees: 1.5 x F unbuffeted,
  // shaken by a factor 0.75 to 1.25 that changes with time.
  const float held = 1.5f * 0.809017f;
  xtim.total_running_time = 10.0f;
  const float a = subsonic(r, aero_rig::right, 45.0f, 0.0f).cl;
  EXPECT_EQ(r.fw(aero_rig::right).stalled, 1);
  xtim.total_running_time = 10.3f;
  const float b = subsonic(r, aero_rig::right, 45.0f, 0.0f).cl;
  for (float cl : {a, b}) {
    EXPECT_GE(cl, 0.75f * held - 1e-4f);
    EXPECT_LE(cl, 1.25f * held + 1e-4f);
  }
  EXPECT_NE(a, b);
}

// Slats stretch the angle scale: the same lift slope, a later stall and a
// higher maximum lift, fading out by 90 degrees.
TEST(aero_subsonic, deployed_slats_raise_maximum_lift_only)
{
  aero_rig plain;
  aero_rig slatted;
  slatted.vw(aero_rig::right).slat1[0] = 1;
  slatted.vw(aero_rig::right).sla1_effect = 1.3f;
  slatted.f->slatrat = 1.0f;
  EXPECT_NEAR(subsonic(slatted, aero_rig::right, 10.0f, 0.0f).cl, subsonic(plain, aero_rig::right, 10.0f, 0.0f).cl, 1e-4);
  EXPECT_GT(subsonic(slatted, aero_rig::right, 30.0f, 0.0f).cl, 1.2f * subsonic(plain, aero_rig::right, 30.0f, 0.0f).cl);
  EXPECT_NEAR(subsonic(slatted, aero_rig::right, 90.0f, 0.0f).cl, subsonic(plain, aero_rig::right, 90.0f, 0.0f).cl, 1e-4);
}

TEST(aero_subsonic, compressibility_is_frozen_above_mach_085)
{
  aero_rig r;
  EXPECT_NEAR(subsonic(r, aero_rig::right, 5.0f, 0.5f).cl, 0.25f / std::sqrt(0.75f), 1e-4);
  const float at_085 = subsonic(r, aero_rig::right, 5.0f, 0.85f).cl;
  EXPECT_NEAR(at_085, 0.25f / std::sqrt(0.27749997f), 1e-4);
  EXPECT_FLOAT_EQ(subsonic(r, aero_rig::right, 5.0f, 2.0f).cl, at_085);
}

TEST(aero_subsonic, ground_effect_raises_up_lift_and_lowers_down_lift)
{
  aero_rig r;
  r.fw(aero_rig::right).CL_grndeffect = 1.2f;
  EXPECT_NEAR(subsonic(r, aero_rig::right, 5.0f, 0.0f).cl, 0.3f, 1e-4);
  EXPECT_NEAR(subsonic(r, aero_rig::right, -5.0f, 0.0f).cl, -0.25f / 1.2f, 1e-4);
}

TEST(aero_subsonic, ice_on_the_left_wing_only_touches_left_surfaces)
{
  aero_rig r;
  const coeffs clean = subsonic(r, aero_rig::left, 5.0f, 0.0f);
  r.f->dice.wing_ice[0] = 0.5f;
  const coeffs iced = subsonic(r, aero_rig::left, 5.0f, 0.0f);
  EXPECT_NEAR(iced.cl, 0.8f * clean.cl, 1e-5);
  EXPECT_NEAR(iced.cd, 3.0f * clean.cd, 1e-5);
  const coeffs other = subsonic(r, aero_rig::right, 5.0f, 0.0f);
  EXPECT_FLOAT_EQ(other.cl, clean.cl);
}

// Low-Reynolds foils give lift 0.05 per degree, high-Reynolds ones 0.2 more
// at every angle; between the two Reynolds numbers the lift is interpolated.
TEST(aero_subsonic, reynolds_number_interpolates_between_the_two_foils)
{
  aero_rig r;
  aifl_one_class high;
  aero_linear_foil(high, 0.2f, 3.0f);
  const float low_cl = subsonic(r, aero_rig::right, 5.0f, 0.0f).cl;
  veh_wing_class& w = r.vw(aero_rig::right);
  w.afl_R0 = w.afl_R1 = w.afl_T0 = w.afl_T1 = &high;
  const float high_cl = subsonic(r, aero_rig::right, 5.0f, 0.0f).cl;
  w.afl_R0 = w.afl_T0 = r.foil.get();

  // Re = rho V MAC 0.05588 with a 2 m chord: pick rho for 0.5, 2 and 5 million.
  const float per_rho = 50.0f * 2.0f * 0.05588f;
  struct re_case {
    float re, cl;
  } cases[] = {{0.5f, low_cl}, {2.0f, 0.5f * (low_cl + high_cl)}, {5.0f, high_cl}};
  for (const re_case& c : cases) {
    r.f->rho = c.re / per_rho;
    EXPECT_NEAR(subsonic(r, aero_rig::right, 5.0f, 0.0f).cl, c.cl, 1e-4) << c.re;
  }
}

TEST(aero_subsonic, drag_is_never_negative_but_induced_drag_is_kept)
{
  aero_rig r;
  const coeffs c = subsonic(r, aero_rig::right, 5.0f, 0.0f, 0.0f, -1.0f, 0.0f);
  EXPECT_EQ(c.cd, 0.0f);
  EXPECT_NEAR(c.cdi, 0.0166664f, 1e-4);
}

// A swept element meets only the share of the air's speed that crosses its
// span line, and its coefficients are on that speed; but induced drag
// belongs to the lift and the span alone. So for the same lift force on the
// same span, a swept and a straight wing pay the same induced drag force:
// D_i / L^2 is the same. Propeller blades keep their own speeds.
TEST(aero_subsonic, swept_element_pays_the_induced_drag_of_its_lift_only)
{
  aero_rig r;
  const float speed = 50.0f, alpha = 5.0f;
  // D_i / L^2 per unit dynamic pressure of the air, for an element at a
  // sweep (the rig's wing has no delta factor, so it meets speed cos sweep).
  auto induced_per_lift_squared = [&](int slot, float sweep_deg) {
    const float v_el = speed * std::cos(sweep_deg * 3.1415927f / 180.0f);
    r.set_element(slot, 0, alpha, v_el);
    coeffs c{};
    r.f->get_co_subsonic(slot, 0, 0, sweep_deg, 0.0f, 0.0f, 0.0f, 0.0f, &c.cl, &c.cd, &c.cm, &c.cdi);
    const float q_el = v_el * v_el;  // the common factors cancel
    return c.cdi * q_el / (c.cl * q_el * c.cl * q_el) * speed * speed;
  };
  const float straight = induced_per_lift_squared(aero_rig::right, 0.0f);
  ASSERT_GT(straight, 0.0f);
  for (float sweep : {20.0f, 37.5f, 55.0f})
    EXPECT_NEAR(induced_per_lift_squared(aero_rig::right, sweep) / straight, 1.0f, 1e-4) << sweep;

  // A blade (slot 0) is not turned back to the air's speed.
  r.vw(0) = r.vw(aero_rig::right);
  const coeffs blade_straight = subsonic(r, 0, alpha, 0.0f);
  coeffs blade{};
  r.f->get_co_subsonic(0, 0, 0, 37.5f, 0.0f, 0.0f, 0.0f, 0.0f, &blade.cl, &blade.cd, &blade.cm, &blade.cdi);
  EXPECT_FLOAT_EQ(blade.cdi, blade_straight.cdi);
}

TEST(aero_subsonic, design_without_aspect_ratio_gives_no_lift_and_no_nan)
{
  aero_rig r;
  r.vw(aero_rig::right).AR_geo = 0.0f;
  r.vw(aero_rig::right).oswalds_e = 0.0f;
  r.vw(aero_rig::right).chord_for_RIB[0] = r.vw(aero_rig::right).chord_for_RIB[1] = 0.0f;
  const coeffs c = subsonic(r, aero_rig::right, 5.0f, 0.0f);
  EXPECT_NEAR(c.cl, 0.0f, 1e-6);
  EXPECT_TRUE(std::isfinite(c.cd) && std::isfinite(c.cm) && std::isfinite(c.cdi));
}

TEST(aero_supersonic, double_wedge_coefficients)
{
  aero_rig r;
  aifl_one_class thin;
  aero_linear_foil(thin);
  thin.t_rat = 0.0f;
  veh_wing_class& w = r.vw(aero_rig::right);
  w.afl_R0 = w.afl_T0 = &thin;
  const coeffs flat = supersonic(r, 5.0f, 2.0f);
  EXPECT_NEAR(flat.cl, 0.2008f, 1e-4);
  EXPECT_NEAR(flat.cd, 0.0176f + 0.0046f, 1e-4);
  EXPECT_NEAR(flat.cm, -0.24f * flat.cl, 1e-6);
  EXPECT_EQ(flat.cdi, 0.0f);

  w.afl_R0 = w.afl_T0 = r.foil.get();
  const float theta = std::atan(0.12f);
  const coeffs zero = supersonic(r, 0.0f, 2.0f);
  EXPECT_NEAR(zero.cl, 0.0f, 1e-6);
  EXPECT_NEAR(zero.cd, 4.0f * theta * std::sin(theta) / std::sqrt(3.0f) + 0.0046f, 1e-5);

  const coeffs m3 = supersonic(r, 4.0f, 3.0f);
  const coeffs m5 = supersonic(r, 4.0f, 5.0f);
  EXPECT_FLOAT_EQ(m3.cl, m5.cl);
  EXPECT_FLOAT_EQ(m3.cd, m5.cd);

  // Increments go on after the moment is taken from the wedge's own lift.
  const coeffs inc = supersonic(r, 4.0f, 3.0f, 0.1f, 0.02f, 0.03f);
  EXPECT_NEAR(inc.cl, m3.cl + 0.1f, 1e-6);
  EXPECT_NEAR(inc.cd, m3.cd + 0.02f, 1e-6);
  EXPECT_NEAR(inc.cm, -0.24f * m3.cl + 0.03f, 1e-6);
}

// The element force stores the blended lift coefficient: subsonic up to
// Mach 0.9, supersonic from 1.1, halfway at 1.0, and never outside the two.
TEST(aero_el_force, transonic_blend_is_continuous_at_both_ends)
{
  aero_rig r;
  const int s = aero_rig::right;
  struct blend_case {
    float mach, sub_weight;
  } cases[] = {{0.5f, 1.0f}, {0.9f, 1.0f}, {1.0f, 0.5f}, {1.1f, 0.0f}, {2.5f, 0.0f}};
  for (const blend_case& c : cases) {
    const float v = c.mach * r.f->speed_sound_ms;
    r.set_element(s, 1, 6.0f, v);
    coeffs sub{}, sup{};
    r.f->get_co_subsonic(s, 1, 0, 0.0f, c.mach, 0, 0, 0, &sub.cl, &sub.cd, &sub.cm, &sub.cdi);
    r.f->get_co_supersonic(s, 1, 6.0f, c.mach, 0, 0, 0, &sup.cl, &sup.cd, &sup.cm, &sup.cdi);
    float lift, drag, moment;
    r.f->get_el_force(s, 1, 0, 0.0f, 0, 0, 0, &lift, &drag, &moment, 0, 0, 0);
    const float expect = c.sub_weight * sub.cl + (1.0f - c.sub_weight) * sup.cl;
    EXPECT_NEAR(r.fw(s).cl_el_raw[1][0], expect, 1e-4) << c.mach;
    // Element area 2 m x 8 m / 4 = 4 m2, element chord 2 m.
    const float q = 0.5f * r.f->rho * v * v;
    EXPECT_NEAR(lift, 4.0f * r.fw(s).cl_el_raw[1][0] * q, std::fabs(lift) * 1e-5f + 1e-3f) << c.mach;
    const float cm = c.sub_weight * sub.cm + (1.0f - c.sub_weight) * sup.cm;
    EXPECT_NEAR(moment, 2.0f * 4.0f * cm * q, std::fabs(moment) * 1e-4f + 1e-2f) << c.mach;
  }
}

TEST(aero_el_force, still_air_gives_no_force)
{
  aero_rig r;
  r.set_element(aero_rig::right, 0, 8.0f, 0.0f);
  float lift = 1, drag = 1, moment = 1;
  r.f->get_el_force(aero_rig::right, 0, 0, 0.0f, 0.3f, 0.1f, 0.1f, &lift, &drag, &moment, 0, 0, 0);
  EXPECT_EQ(lift, 0.0f);
  EXPECT_EQ(drag, 0.0f);
  EXPECT_EQ(moment, 0.0f);
}
