/*
 * Checks how a control surface's deflection becomes changes in angle, lift, drag and moment on a
 * wing element. Tests set chord ratios and design values on the rig, then call set_con_eff through
 * con_eff, or control_crat directly for the local chord ratio. Expected values are worked out from
 * the geometry, and bad design values must end in a fatal alert.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "fm/aero_rig.h"
#include "support/alert_catcher.h"

namespace {

// Starts at zero, so an output that the call leaves untouched reads as no effect.
struct effect {
  float angle = 0, cl = 0, cd = 0, cm = 0;
};

effect con_eff(aero_rig& r, int slot, int b, int kind, float deflection)
{
  effect e;
  r.v->set_con_eff(slot, b, kind, deflection, &e.angle, &e.cl, &e.cd, &e.cm, "TEST");
  return e;
}

// Every control over the rig's whole span, at the given chord ratio.
void set_all_crats(aero_rig& r, float ratio)
{
  veh_class& v = *r.v;
  for (float* f : {&v.acf_ailn1_cratR, &v.acf_ailn1_cratT, &v.acf_elev1_cratR, &v.acf_elev1_cratT, &v.acf_spoi1_cratR,
                   &v.acf_spoi1_cratT, &v.acf_yawbr_cratR, &v.acf_yawbr_cratT, &v.acf_flap1_cratR, &v.acf_flap1_cratT,
                   &v.acf_sbrk1_cratR, &v.acf_sbrk1_cratT})
    *f = ratio;
  for (int s : {aero_rig::left, aero_rig::right, 18}) {
    veh_wing_class& w = r.vw(s);
    for (wing_el_span* span : {&w.ailn1_span, &w.elev1_span, &w.spoi1_span, &w.yawbr_span, &w.flap1_span, &w.sbrk1_span})
      *span = {0.0f, 4.0f};
  }
  veh_wing_class& fin = r.vw(18);
  // Gives slot 18 a constant chord, so the ratio set above holds along its whole span.
  fin.els = 4;
  fin.Croot = fin.Ctip = 2.0f;
}

}  // namespace

TEST(aero_control_crat, ratio_of_control_chord_to_local_wing_chord)
{
  aero_rig r;
  set_all_crats(r, 0.25f);
  for (float pos : {0.0f, 1.5f, 4.0f}) EXPECT_NEAR(r.v->control_crat(aero_rig::right, pos, 11), 0.25f, 1e-6) << pos;

  // Tapered wing 2 m to 1 m: ratio 0.2 at the root and 0.4 at the tip make
  // a control of constant 0.4 m chord, so the ratio grows outboard.
  veh_wing_class& w = r.vw(aero_rig::right);
  w.Ctip = 1.0f;
  r.v->acf_ailn1_cratR = 0.2f;
  r.v->acf_ailn1_cratT = 0.4f;
  EXPECT_NEAR(r.v->control_crat(aero_rig::right, 0.0f, 11), 0.2f, 1e-6);
  // Halfway out the wing chord is 1.5 m, so the ratio is 0.4 / 1.5 = 0.267. Blending the two end
  // ratios directly would give 0.3.
  EXPECT_NEAR(r.v->control_crat(aero_rig::right, 2.0f, 11), 0.4f / 1.5f, 1e-6);
  EXPECT_NEAR(r.v->control_crat(aero_rig::right, 4.0f, 11), 0.4f, 1e-6);
}

TEST(aero_con_eff, effect_per_control_kind)
{
  aero_rig r;
  set_all_crats(r, 0.25f);
  r.v->acf_flap_detents = 2;
  r.v->acf_flap1_dn[1] = 20.0f;
  r.v->acf_flap1_dn[2] = 40.0f;
  r.v->acf_flap1_cl = 1.0f;
  r.v->acf_flap1_cd = 0.05f;
  r.v->acf_flap1_cm = -0.2f;
  // Half the angle to the deflected trailing edge of a quarter-chord
  // control at 20 and 30 degrees.
  const float h20 = 2.48082f, h30 = 3.68463f;
  // The elevator's lift matches 0.1 x 20 x sqrt(0.25) less the 0.1 x 2.48 that the turned chord
  // already gives, or 0.752. Its moment is that lift times 0.625, the distance from quarter chord
  // to the middle of the control. A spoiler's drag stays positive for either sign of deflection,
  // while a drag rudder's changes sign. Speedbrakes act like spoilers on the wing and like drag
  // rudders on slot 18. At half flap, lift and moment share one factor, but drag goes by sin 20 /
  // sin 40.
  struct kind_case {
    const char* what;
    int slot, kind;
    float deflection;
    effect want;
  } cases[] = {
      {"elevator down", aero_rig::right, 16, -20.0f, {-h20, -0.751918f, 0.0015f, 0.469949f}},
      {"spoiler up", aero_rig::right, 13, 30.0f, {-h30, 0.0f, 0.15375f, 0.0f}},
      {"spoiler negative", aero_rig::right, 13, -30.0f, {h30, 0.0f, 0.15375f, 0.0f}},
      {"drag rudder", aero_rig::right, 15, 30.0f, {0.0f, 0.0f, 0.3075f, 0.0f}},
      {"drag rudder negative", aero_rig::right, 15, -30.0f, {0.0f, 0.0f, -0.3075f, 0.0f}},
      {"speedbrake on a wing", aero_rig::right, 22, 30.0f, {-h30, 0.0f, 0.15375f, 0.0f}},
      {"speedbrake on fin 1", 18, 22, 30.0f, {0.0f, 0.0f, 0.3075f, 0.0f}},
      {"speedbrake on fin 1 negative", 18, 22, -30.0f, {0.0f, 0.0f, -0.3075f, 0.0f}},
      {"full flap", aero_rig::right, 20, 40.0f, {4.84295f, 1.0f, 0.05f, -0.2f}},
      {"half flap", aero_rig::right, 20, 20.0f, {h20, 0.7f / 0.78f, 0.05f * 0.342020f / 0.642788f, -0.2f * 0.7f / 0.78f}},
  };
  for (const kind_case& c : cases) {
    const effect e = con_eff(r, c.slot, 1, c.kind, c.deflection);
    EXPECT_NEAR(e.angle, c.want.angle, 1e-4) << c.what;
    EXPECT_NEAR(e.cl, c.want.cl, 1e-4) << c.what;
    EXPECT_NEAR(e.cd, c.want.cd, 1e-4) << c.what;
    EXPECT_NEAR(e.cm, c.want.cm, 1e-4) << c.what;
  }
}

TEST(aero_con_eff, full_chord_control_turns_the_chord_by_half_its_deflection)
{
  aero_rig r;
  set_all_crats(r, 1.0f);
  const effect e = con_eff(r, aero_rig::right, 0, 11, 10.0f);
  EXPECT_NEAR(e.angle, 5.0f, 1e-4);
  // The full deflection would give 1.0 of lift, but the chord turned by 5 degrees already accounts
  // for 0.5, so only the rest is added.
  EXPECT_NEAR(e.cl, 0.1f * 10.0f - 0.5f, 1e-4);
  EXPECT_NEAR(e.cd, 1.5e-5f * 100.0f, 1e-6);
  EXPECT_NEAR(e.cm, -0.25f * e.cl, 1e-5);
}

TEST(aero_con_eff, nothing_without_deflection_or_chord)
{
  aero_rig r;
  set_all_crats(r, 0.25f);
  // With the left flap failed as well, a removed flap must still add nothing while its deflection
  // is zero.
  r.f->fail.state[84] = fail_state_failed;
  for (int kind = 11; kind <= 23; ++kind) {
    const effect e = con_eff(r, aero_rig::left, 1, kind, 0.0f);
    EXPECT_EQ(e.angle + e.cl + e.cd + e.cm, 0.0f) << kind;
  }
  set_all_crats(r, 0.0f);
  for (int kind : {11, 13, 15, 16, 22}) {
    const effect e = con_eff(r, aero_rig::right, 1, kind, 25.0f);
    EXPECT_EQ(e.angle, 0.0f) << kind;
    EXPECT_EQ(e.cd, 0.0f) << kind;
  }
}

TEST(aero_con_eff, removed_flap_only_on_its_own_side)
{
  aero_rig r;
  set_all_crats(r, 0.25f);
  r.v->acf_flap_detents = 1;
  r.v->acf_flap1_dn[1] = 30.0f;
  r.v->acf_flap1_cl = 1.0f;
  r.f->fail.state[84] = fail_state_failed;  // left flap remove
  // The loss is taken from the element's angle of attack, so it needs a value other than zero
  // here.
  r.fw(aero_rig::left).alpha_el[1][0] = 5.0f;
  const effect gone = con_eff(r, aero_rig::left, 1, 20, 30.0f);
  EXPECT_EQ(gone.angle, 0.0f);
  EXPECT_NEAR(gone.cl, -0.25f, 1e-6);
  EXPECT_NEAR(gone.cd, 0.1f, 1e-6);
  EXPECT_NEAR(gone.cm, 0.625f * 0.25f, 1e-6);
  // The same failure is still set, yet the right flap at full deflection gives its whole design
  // lift of 1.0.
  EXPECT_NEAR(con_eff(r, aero_rig::right, 1, 20, 30.0f).cl, 1.0f, 1e-5);
}

TEST(aero_con_eff, zero_full_flap_deflection_does_not_divide_by_zero)
{
  aero_rig r;
  set_all_crats(r, 0.25f);
  // No detent angle is set, so the full deflection that the flap's fraction is taken of is zero.
  r.v->acf_flap_detents = 3;
  r.v->acf_flap1_cl = 1.0f;
  r.v->acf_flap1_cd = 0.05f;
  const effect e = con_eff(r, aero_rig::right, 1, 20, 10.0f);
  EXPECT_TRUE(std::isfinite(e.cl) && std::isfinite(e.cd) && std::isfinite(e.cm));
}

TEST(aero_con_eff, bad_design_values_are_fatal)
{
  aero_rig r;
  set_all_crats(r, 0.25f);
  alert_catcher catcher;
  r.v->acf_con_smooth = 4;
  EXPECT_THROW(con_eff(r, aero_rig::right, 1, 11, 5.0f), alert_catcher::fatal);
  ASSERT_FALSE(catcher.alerts().empty());
  EXPECT_EQ(catcher.alerts().back().lines[0], "Bad control surface multiplier!");
  // Put back to a valid value, so that the next alert can come only from the control kind.
  r.v->acf_con_smooth = 0;
  EXPECT_THROW(r.v->control_crat(aero_rig::right, 1.0f, 10), alert_catcher::fatal);
  EXPECT_EQ(catcher.alerts().back().lines[0], "Bad control surface type!");
}
