// The values a design derives from its entries after every load.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "fm/flt.h"
#include "input/joys.h"
#include "veh/veh.h"
#include "veh/veh_derived_steps.h"

namespace {

// An unordered value shows which way a limit is written: acf_flap_deftime turns it into its
// minimum of 0.01, while acf_roll_co lets it through unchanged.
constexpr float nan_f = std::numeric_limits<float>::quiet_NaN();

veh_wing_class& wing(veh_class& v, int i)
{
  return v.wing[static_cast<std::size_t>(i)];
}

veh_part_class& part(veh_class& v, int i)
{
  return v.part[static_cast<std::size_t>(i)];
}

veh_gear_class& gear(veh_class& v, int i)
{
  return v.gear[static_cast<std::size_t>(i)];
}

// One index p serves both lists, since a wing and its part share a number. The chords taper from 2
// to 1 over a length of 3, so a test can spoil one dimension and leave the others valid.
void make_real_wing(veh_class& v, int p, int els)
{
  veh_wing_class& w = wing(v, p);
  w.semilen_SEG = 3.0f;
  w.Croot = 2.0f;
  w.Ctip = 1.0f;
  w.els = els;
  part(v, p).part_specs_eq = 1;
}

// The default size of 1 keeps an instrument in use; derive_panel_equipment switches off entries of
// size 0 or NaN, apart from types that may have no size. Do not hold the returned reference across
// another add, because growing the list may move its entries.
veh_panl_class& add_instrument(veh_class& v, int type, float x = 0.0f, float size = 1.0f)
{
  veh_panl_class& r = v.panl.emplace_back();
  r.ins_type = type;
  r.ins_x = x;
  r.ins_size = size;
  return r;
}

// setup is a plain function pointer, so the lambdas passed here cannot capture. The whole load
// step runs on the design, so an expected value may depend on what one derivation hands to the
// next.
std::unique_ptr<veh_class> derived(void (*setup)(veh_class&))
{
  auto v = std::make_unique<veh_class>();
  setup(*v);
  v->acft_HWR_frame_HWR_SIM_load();
  return v;
}

// Types 3 and 5 act as main and tail rotor. With a count of 3, the main rotors are entries 0 and
// 2, so the collective goes to 2; reading past the count would give 3.
TEST(derived_values, HelicopterAndRotorFlags)
{
  auto v = derived([](veh_class& d) {
    d.acf_num_engn = 1;
    d.engn[0].type = TRB_FRE;
    d.acf_num_prop = 3;
    d.prop[0].prop_type = 3;
    d.prop[1].prop_type = 5;
    d.prop[2].prop_type = 3;
    d.prop[3].prop_type = 3;  // beyond the propeller count
  });
  EXPECT_EQ(v->acf_fly_like_a_helo, 1);
  EXPECT_EQ(v->acf_autoland_dis_req_mtr, 3704.0f);
  EXPECT_EQ(v->acf_tailrotor_EQ, 1);
  EXPECT_EQ(v->acf_collective_EQ, 1);
  EXPECT_EQ(v->acf_collective_en, 2);  // the last main rotor
}

TEST(derived_values, AutolandDistanceFromStallSpeed)
{
  const struct {
    float vs;
    float distance;
  } cases[] = {{10.0f, 1852.0f}, {60.0f, 4500.0f}, {200.0f, 9074.8f}};
  for (const auto& c : cases) {
    veh_class v;
    v.acf_Vs_kts = c.vs;
    derive_autoland_distance(v);
    EXPECT_EQ(v.acf_autoland_dis_req_mtr, c.distance) << c.vs;
  }
  veh_class v;
  // A NaN stall speed has to stay visible in the distance instead of being turned into one of the
  // limits. It is tested with isnan because NaN compares unequal even to itself.
  v.acf_Vs_kts = nan_f;
  derive_autoland_distance(v);
  EXPECT_TRUE(std::isnan(v.acf_autoland_dis_req_mtr));
}

// Jets and rockets lose their propellers, a design without engines loses them too, and tip engines
// keep the count they came with. A piston or electric design with none is given one, even when the
// engine count of 30 is out of range.
TEST(derived_values, PropellerCountFollowsTheEngines)
{
  const struct {
    int engines;
    int type;
    int props_in;
    int props_out;
  } cases[] = {
      {2, JET_HIB, 2, 0}, {1, RCP_CRB, 0, 1}, {0, RCP_CRB, 3, 0}, {2, TIP, 4, 4}, {1, ROC, 1, 0}, {30, ELE, 0, 1},
  };
  for (const auto& c : cases) {
    veh_class v;
    v.acf_num_engn = c.engines;
    // Each engine record gets the type, so the result does not depend on which engine the
    // derivation looks at.
    for (veh_engn_class& e : v.engn) e.type = c.type;
    v.acf_num_prop = c.props_in;
    derive_prop_count(v);
    EXPECT_EQ(v.acf_num_prop, c.props_out) << c.engines << " " << c.type << " " << c.props_in;
  }
}

TEST(derived_values, PartsExistByTheirShapeAndOwners)
{
  auto v = derived([](veh_class& d) {
    d.acf_num_engn = 1;
    d.acf_num_prop = 1;
    part(d, 0).part_specs_eq = 1;
    make_real_wing(d, 20, 2);
    wing(d, 20).semilen_SEG = 0.04f;  // too short, though marked present
    make_real_wing(d, 21, 2);
    wing(d, 21).Croot = 0.0f;
    wing(d, 21).Ctip = 0.5f;
    part(d, 21).part_specs_eq = 0;  // real, though marked absent
    make_real_wing(d, 40, 1);       // engine 1 exists
    make_real_wing(d, 41, 1);       // engine 2 does not
    part(d, 78).part_specs_eq = 1;  // nacelle of engine 2
    part(d, 87).part_specs_eq = 1;  // fairing of gear 2, which has no gear
    part(d, 85).part_specs_eq = 1;
    gear(d, 0).gear_type = 2;
    part(d, 60).part_specs_eq = 1;  // bodies stay as read
  });
  // Parts 77 and 61 were not marked present by the setup and stay absent, while body 60 keeps its
  // mark. Part 0 was marked, but the setup gives its wing no dimensions, so it drops out. The flag
  // of a wing is thus decided by its shape, and that of a nacelle or fairing also by its owner.
  const struct {
    int p;
    int exists;
  } cases[] = {{0, 0}, {20, 0}, {21, 1}, {40, 1}, {41, 0}, {77, 0}, {78, 0}, {85, 1}, {87, 0}, {60, 1}, {61, 0}};
  for (const auto& c : cases) EXPECT_EQ(part(*v, c.p).part_specs_eq, c.exists) << c.p;
}

TEST(derived_values, LeftWingCopiedButAbsentGetsNoSpans)
{
  auto v = derived([](veh_class& d) {
    make_real_wing(d, 9, 4);
    wing(d, 9).flap1[1] = 1;
    wing(d, 8).semilen_SEG = 0.0f;
  });
  // Existence is settled before the copy from the right wing. In the other order the copied length
  // of 3 would make this part count as real.
  EXPECT_EQ(part(*v, 8).part_specs_eq, 0);
  EXPECT_EQ(wing(*v, 8).semilen_SEG, 3.0f);  // copied from the right wing
  // Zero means the span was skipped. A wing that exists but has no marked element gets a start of
  // 10, as ailn2 does in SurfaceSpansAndRibChords.
  EXPECT_EQ(wing(*v, 8).flap1_span.el_start, 0.0f);
  EXPECT_EQ(wing(*v, 9).flap1_span.el_start, 1.0f);
}

TEST(derived_values, BodyDragDefaultsToTheFuselage)
{
  auto owned_design = std::make_unique<veh_class>();
  auto owned_state = std::make_unique<flt_class>();
  veh_class& d = *owned_design;
  flt_class& f = *owned_state;
  // The two objects hold raw pointers to each other, so both owners must live until the last
  // derive call.
  d.flt_link = &f;
  f.veh_link = &d;
  // Restores the starting drags, because derive_body_drag writes its defaults into the same fields
  // it reads. Without a second call, the next run would see values left by the first.
  auto setup = [&] {
    part(d, 56).part_cd = 0.1f;
    for (int p : {57, 77, 78, 79}) {
      part(d, p).part_specs_eq = 1;
      part(d, p).part_cd = 0.0f;
    }
    part(d, 58).part_specs_eq = 0;
    part(d, 58).part_cd = 0.0f;
    d.engn[0].type = RCP_CRB;
    d.engn[1].type = RCP_CRB;  // separated below
    d.engn[2].type = JET_HIB;
  };
  // With failures honoured, this entry marks the second engine as gone, so its nacelle 78 keeps a
  // drag of 0 although it is present and not a jet.
  f.fail.state[271] = fail_state_failed;
  setup();
  derive_body_drag(d, true);
  EXPECT_EQ(part(d, 57).part_cd, 0.1f);
  EXPECT_EQ(part(d, 58).part_cd, 0.0f);
  EXPECT_EQ(part(d, 77).part_cd, 0.1f);
  EXPECT_EQ(part(d, 78).part_cd, 0.0f);
  EXPECT_EQ(part(d, 79).part_cd, 0.0f);

  setup();
  derive_body_drag(d, false);  // the editor knows no failures
  EXPECT_EQ(part(d, 78).part_cd, 0.1f);

  // Nacelle numbers are 77 plus the engine index: 79 belongs to engn[2] and 84 to engn[7]. Both
  // start at 0.3 so that a zero afterwards can come only from the jet rule.
  part(d, 79).part_cd = 0.3f;
  part(d, 84).part_cd = 0.3f;
  d.engn[7].type = JET_LOB;  // beyond the engine count, still a jet
  zero_jet_nacelle_drag(d);
  EXPECT_EQ(part(d, 79).part_cd, 0.0f);
  EXPECT_EQ(part(d, 84).part_cd, 0.0f);
}

// The spanwise size is twice the element count as read, held between 0 and 20: 4 gives 8, and -3
// gives 0. The count itself is then raised to at least 1, but a huge one is kept, so code that
// loops over els needs its own bound.
TEST(derived_values, WingSizes)
{
  const struct {
    int els_in;
    int els_out;
    int s_dim;
  } cases[] = {{0, 1, 0}, {4, 4, 8}, {-3, 1, 0}, {1000000000, 1000000000, 20}};
  for (const auto& c : cases) {
    veh_class v;
    wing(v, 30).els = c.els_in;
    derive_wing_sizes(v);
    EXPECT_EQ(wing(v, 30).els, c.els_out) << c.els_in;
    EXPECT_EQ(part(v, 30).s_dim, c.s_dim) << c.els_in;
    EXPECT_EQ(part(v, 30).r_dim, 14) << c.els_in;
  }
}

// A span runs from the first marked element to one past the last, so elements 1 and 2 give 1 to 3.
// With nothing marked inside the count it stays inverted, 10 to 0, which readers can recognise as
// empty.
TEST(derived_values, SurfaceSpansAndRibChords)
{
  auto v = derived([](veh_class& d) {
    make_real_wing(d, 20, 4);
    for (float& r : wing(d, 20).c_rat_for_RIB) r = 1.0f;
    wing(d, 20).c_rat_for_RIB[2] = 0.5f;
    wing(d, 20).flap1[1] = wing(d, 20).flap1[2] = 1;
    wing(d, 20).ailn2[5] = 1;  // beyond the element count
    make_real_wing(d, 21, 20);  // a damaged count: the ribs stop at the last one
    for (float& r : wing(d, 21).c_rat_for_RIB) r = 1.0f;
  });
  const veh_wing_class& w = wing(*v, 20);
  EXPECT_EQ(w.flap1_span.el_start, 1.0f);
  EXPECT_EQ(w.flap1_span.el_end, 3.0f);
  EXPECT_EQ(w.ailn2_span.el_start, 10.0f);
  EXPECT_EQ(w.ailn2_span.el_end, 0.0f);
  // Rib i of 4 elements has the chord 2 - i/4, times its own ratio. Rib 2 would be 1.5, and its
  // ratio of 0.5 makes it 0.75.
  const float chords[] = {2.0f, 1.75f, 0.75f, 1.25f, 1.0f};
  for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(w.chord_for_RIB[i], chords[i]) << i;
  EXPECT_EQ(w.chord_for_RIB[5], 0.0f);
  // The taper still uses the count of 20, so the last stored rib lies halfway along: 2 - 10/20 =
  // 1.5.
  EXPECT_FLOAT_EQ(wing(*v, 21).chord_for_RIB[10], 1.5f);
}

// Pylon 40 sits at (-0.5, -0.5, +1) from engine 1. Pylon 41 takes the same offset from engine 2
// with x mirrored: 3 + 0.5, 1.5 - 0.5 and -1 + 1.
TEST(derived_values, PylonsAndNacellesFollowTheirEngines)
{
  auto v = derived([](veh_class& d) {
    d.acf_num_engn = 2;
    d.engn[0].type = d.engn[1].type = RCP_INJ;
    d.acf_num_prop = 2;
    part(d, 0).part_x = -3.0f;
    part(d, 0).part_y = 1.0f;
    part(d, 0).part_z = -2.0f;
    part(d, 1).part_x = 3.0f;
    part(d, 1).part_y = 1.5f;
    part(d, 1).part_z = -1.0f;
    make_real_wing(d, 40, 1);
    part(d, 40).part_x = -3.5f;
    part(d, 40).part_y = 0.5f;
    part(d, 40).part_z = -1.0f;
    make_real_wing(d, 41, 1);
    part(d, 48).part_y = 5.0f;  // pylon 2b does not exist: it keeps what the copy gave it
  });
  EXPECT_FLOAT_EQ(part(*v, 41).part_x, 3.5f);
  EXPECT_FLOAT_EQ(part(*v, 41).part_y, 1.0f);
  EXPECT_FLOAT_EQ(part(*v, 41).part_z, 0.0f);
  // This copy runs from the lower number to the higher, the opposite of wings 8 and 9.
  EXPECT_EQ(part(*v, 49).part_y, 5.0f);
  EXPECT_EQ(part(*v, 78).part_x, 3.0f);
  EXPECT_EQ(part(*v, 78).part_z, -1.0f);
  EXPECT_EQ(part(*v, 77).part_x, -3.0f);
}

TEST(derived_values, WheelFairingsHangFromTheLeg)
{
  veh_class v;
  // A reference into v, so the checks on down below see what place_gear_fairings writes.
  veh_gear_class& down = gear(v, 0);
  down.gear_x = 1.0f;
  down.gear_y = 2.0f;
  down.gear_z = 3.0f;
  down.leg_len = 2.0f;
  down.stat_def = 0.25f;
  down.dep_rat = 0.0f;
  // Copied before the run, so the second leg also starts with a dep_rat of 0.
  gear(v, 1) = down;
  gear(v, 1).lonE = 90.0f;

  place_gear_fairings(v, false);
  EXPECT_EQ(down.dep_rat, 1.0f);
  // The leg hangs straight down by its length: y = 2 - 2 = 0, with x and z unchanged.
  EXPECT_FLOAT_EQ(part(v, 85).part_x, 1.0f);
  EXPECT_FLOAT_EQ(part(v, 85).part_y, 0.0f);
  EXPECT_FLOAT_EQ(part(v, 85).part_z, 3.0f);
  EXPECT_EQ(gear(v, 1).lonN, 90.0f);
  // At 90 degrees the leg points along -z, so z = 3 - 2 = 1 and y stays at the pivot. The
  // tolerance is there because the cosine of 90 degrees is not exactly zero in floating point.
  EXPECT_NEAR(part(v, 86).part_y, 2.0f, 1e-5);
  EXPECT_FLOAT_EQ(part(v, 86).part_z, 1.0f);

  place_gear_fairings(v, true);  // the editor adds the whole static deflection
  EXPECT_FLOAT_EQ(part(v, 85).part_y, 0.25f);
}

// Distance counts without its sign, and a tie keeps the earlier gear: 4 against 4 leaves gear 0, 5
// moves to gear 1. Either steering angle makes a gear steerable, but type 1 is passed over even at
// 9.
TEST(derived_values, SteeringGearIsTheFarthestSteerable)
{
  const struct {
    float z0, z1;
    int type1;
    int steer;
  } cases[] = {{-4.0f, 4.0f, 2, 0}, {-4.0f, 5.0f, 2, 1}, {-4.0f, 9.0f, 1, 0}};
  for (const auto& c : cases) {
    veh_class v;
    gear(v, 0).gear_type = 2;
    gear(v, 0).gear_z = c.z0;
    gear(v, 0).steerdeg_lospeed = 30.0f;
    gear(v, 1).gear_type = c.type1;
    gear(v, 1).gear_z = c.z1;
    gear(v, 1).steerdeg_hispeed = 10.0f;
    gear(v, 2).gear_type = 2;  // not steerable
    gear(v, 2).gear_z = 20.0f;
    derive_gear_flags(v);
    EXPECT_EQ(v.acf_gear_EQ, 1);
    EXPECT_EQ(v.acf_gear_steer_EN, c.steer) << c.z1 << " " << c.type1;
  }
}

TEST(derived_values, HighLiftFlagsAndReversedControl)
{
  auto v = derived([](veh_class& d) {
    d.acf_ailn1_flaps = 0.02f;
    make_real_wing(d, 20, 2);
    wing(d, 20).ailn1[1] = 1;
    part(d, 20).part_z = -2.0f;
    // The point lies a quarter of the root chord behind the part: -2 + 4 * 0.25 = -1. A delta_fac
    // of 1 moves it to half the chord, -2 + 4 * 0.5 = 0, which is level with the cg and no longer
    // reversed.
    wing(d, 20).Croot = 4.0f;  // point at z = -1: behind it lies the cg at 0
    make_real_wing(d, 21, 2);
    wing(d, 21).slat2[0] = 1;
    part(d, 21).part_z = -2.0f;
    wing(d, 21).Croot = 4.0f;
    wing(d, 21).delta_fac = 1.0f;  // point at z = 0
    d.sbrk[3].type = 1;
  });
  EXPECT_EQ(v->acf_flap_EQ, 1);
  EXPECT_EQ(v->acf_slat_EQ, 1);
  EXPECT_EQ(v->acf_sbrk_EQ, 1);
  EXPECT_EQ(wing(*v, 20).rev_con, 1);
  EXPECT_EQ(wing(*v, 21).rev_con, 0);

  // The second run must also clear flags that the first one set, so a removed flap or speedbrake
  // does not linger.
  v->acf_ailn1_flaps = 0.005f;  // droop too small to count as a flap
  v->sbrk[3].type = 0;
  derive_high_lift_flags(*v);
  EXPECT_EQ(v->acf_flap_EQ, 0);
  EXPECT_EQ(v->acf_sbrk_EQ, 0);
}

TEST(derived_values, PanelEquipment)
{
  veh_class v;
  // Starting from an empty panel makes the indices checked below follow the order of the add
  // calls.
  v.panl.clear();
  v.acf_has_GLASS_hsi = 1;  // kept as read
  v.acf_has_APU_switch = 1;  // cleared: no APU switch on the panel
  add_instrument(v, 164, 100.0f);  // han_thrott_lin
  add_instrument(v, 163, 200.0f);  // han_thrott_vern
  add_instrument(v, 165, 50.0f, 0.0f);  // size 0: no instrument
  add_instrument(v, 889, 0.0f, 0.0f);   // a group may have size 0
  add_instrument(v, 16, 0.0f, nan_f);   // switched off
  add_instrument(v, 676);               // an HSI
  add_instrument(v, 736);
  add_instrument(v, 735);
  add_instrument(v, 77);                // a fuel selector with an all-tanks position
  add_instrument(v, 175);

  // joys is shared by the whole test program, so the option is set back to 0 once the yoke checks
  // are done.
  joys.eq_pfc_yoke = 1;
  derive_panel_equipment(v, true);
  // The mean of the levers at 100 and 200. The one at 50 has size 0 and is switched off first;
  // counted, it would pull the centre to about 117.
  EXPECT_EQ(v.acf_thro_x_ctr, 150.0f);
  EXPECT_EQ(v.acf_prop_x_ctr, 0.0f);
  EXPECT_EQ(v.panl[2].ins_type, -1);
  EXPECT_EQ(v.panl[3].ins_type, 889);
  EXPECT_EQ(v.panl[4].ins_type, -1);
  EXPECT_EQ(v.acf_has_SC_fd, 0);
  EXPECT_EQ(v.acf_has_hsi, 1);
  EXPECT_EQ(v.acf_has_GLASS_hsi, 1);
  EXPECT_EQ(v.acf_has_APU_switch, 0);
  EXPECT_EQ(v.acf_vario_type, 735);  // the last one
  EXPECT_EQ(v.acf_has_a_fuel_sel, 1);
  EXPECT_EQ(v.acf_has_a_fuel_any, 1);
  EXPECT_EQ(v.acf_sbrk_on_td_EQ, 1);
  EXPECT_EQ(v.acf_avionics_EQ, 1);  // from the yoke option

  derive_panel_equipment(v, false);  // the editor: only an avionics switch counts
  EXPECT_EQ(v.acf_thro_x_ctr, 150.0f);  // centres are recomputed, not added to
  EXPECT_EQ(v.acf_avionics_EQ, 0);
  add_instrument(v, 26);
  derive_panel_equipment(v, false);
  EXPECT_EQ(v.acf_avionics_EQ, 1);
  joys.eq_pfc_yoke = 0;

  // An empty panel must give a centre of 0 and not divide by a lever count of zero.
  v.panl.clear();
  derive_panel_equipment(v, true);
  EXPECT_EQ(v.acf_vario_type, -1);
  EXPECT_EQ(v.acf_thro_x_ctr, 0.0f);
}

TEST(derived_values, BoundsAndDefaults)
{
  struct case_t {
    // A pointer to member lets one table cover many fields, and each row then runs the whole load
    // on a fresh design, so no value leaks into the next row.
    float veh_plain_block::*field;
    float in;
    float out;
  };
  // Some limits clamp, others replace: acf_roll_co goes from 1.5 to the nearest bound 1, while
  // acf_spoi1_with_flit_sbrk drops from 100 to 0 and acf_Vle_kts jumps from 0.5 to 99999. Rows
  // that sit on a limit and stay unchanged, such as 1.0 for acf_Vle_kts, fix which side belongs to
  // the valid range.
  const case_t cases[] = {
      {&veh_plain_block::acf_roll_co, 1.5f, 1.0f},
      {&veh_plain_block::acf_roll_co, -0.2f, 0.0f},
      {&veh_plain_block::acf_throt_time_jet, 0.0f, 0.1f},
      {&veh_plain_block::acf_throt_time_jet, 150.0f, 99.9f},
      {&veh_plain_block::acf_flap_deftime, nan_f, 0.01f},
      {&veh_plain_block::acf_flap_deftime, 0.01f, 0.01f},
      {&veh_plain_block::acf_flap_deftime, 3.0f, 3.0f},
      {&veh_plain_block::acf_spoi1_with_flit_sbrk, 100.0f, 0.0f},
      {&veh_plain_block::acf_spoi2_with_grnd_sbrk, 99.9f, 0.0f},  // the float nearest 99.9 lies above it
      {&veh_plain_block::acf_battery_watt_hr_max, 0.0f, 1000.0f},
      {&veh_plain_block::acf_truck_lat_sep, 0.0f, 3.0f},
      {&veh_plain_block::acf_speedbrake_ext_time, 0.5f, 1.0f},
      {&veh_plain_block::acf_wiper_max_cycles_second, 0.05f, 2.0f},
      {&veh_plain_block::acf_gear_pumps, nan_f, 1.0f},
      {&veh_plain_block::acf_Vle_kts, 0.5f, 99999.0f},
      {&veh_plain_block::acf_Vle_kts, 1.0f, 1.0f},
      {&veh_plain_block::acf_nom_oilP, 0.0f, 1.0f},
      {&veh_plain_block::acf_trq_max_eng_nm_limit, 0.0f, 0.1f},
      {&veh_plain_block::acf_auto_psi_for_dir_change, -0.3f, 180.0f},
      {&veh_plain_block::acf_auto_psi_for_dir_change, -0.5f, -0.5f},
  };
  for (const case_t& c : cases) {
    auto v = std::make_unique<veh_class>();
    (*v).*c.field = c.in;
    v->acft_HWR_frame_HWR_SIM_load();
    EXPECT_EQ((*v).*c.field, c.out) << c.in;
  }

  auto v = std::make_unique<veh_class>();
  v->acf_roll_co = nan_f;
  v->acf_flap_detents = -2;
  // The ground deflection is raised to the flight one, 40 to 60 for the second speedbrake, but
  // only after out-of-range values are cleared. In the other order this 100 would overwrite the 5.
  v->acf_spoi1_with_flit_sbrk = 100.0f;
  v->acf_spoi1_with_grnd_sbrk = 5.0f;
  v->acf_sbrk2_up_flit = 60.0f;
  v->acf_sbrk2_up_grnd = 40.0f;
  v->acft_HWR_frame_HWR_SIM_load();
  EXPECT_TRUE(std::isnan(v->acf_roll_co));
  EXPECT_EQ(v->acf_flap_detents, 1);
  EXPECT_EQ(v->acf_spoi1_with_grnd_sbrk, 5.0f);  // the cleared flight value raises nothing
  EXPECT_EQ(v->acf_sbrk2_up_grnd, 60.0f);
}

// A red channel close to zero counts as no colour entered and replaces the other channels too.
// From 0.02 the colour is taken as meant, so the blue of 0 stays.
TEST(derived_values, LightColours)
{
  const struct {
    float r;
    bool defaulted;
  } cases[] = {{0.0f, true}, {0.005f, true}, {0.02f, false}};
  for (const auto& c : cases) {
    veh_class v;
    v.acf_rgb_lite_side[0] = c.r;
    default_light_colours(v);
    EXPECT_EQ(v.acf_rgb_lite_side[0], c.defaulted ? 0.8f : c.r) << c.r;
    EXPECT_EQ(v.acf_rgb_lite_side[2], c.defaulted ? 0.2f : 0.0f) << c.r;
  }
}

TEST(derived_values, Hydraulics)
{
  auto keeps = derived([](veh_class& d) {
    d.acf_num_engn = 1;
    d.engn[0].type = RCP_CRB;
    d.acf_num_prop = 1;
    d.acf_hyd_prop_pump_0123[0] = 1;
    d.acf_hyd_max_p_rot = 3000.0f;
    d.acf_hyd_max_p_eng = 9000.0f;  // no engine pump
    d.acf_hyd_gear = 1;
  });
  EXPECT_EQ(keeps->acf_hyd_gear, 1);
  // The pressure limit is 1.25 times the highest pressure among pumps that exist: 3000 * 1.25 =
  // 3750. Counting the missing engine pump would give 11250.
  EXPECT_EQ(keeps->acf_hyd_max_p, 3750.0f);

  auto clears = derived([](veh_class& d) {
    d.acf_num_engn = 1;
    d.acf_hyd_engn_pump_0123[1] = 1;  // on an engine the design does not have
    d.acf_hyd_gear = d.acf_hyd_brakes = d.acf_hyd_flightcons = 1;
  });
  // A pump on a missing engine is no source of pressure, so the systems that need one are switched
  // off, and the limit falls to 1, not 0.
  EXPECT_EQ(clears->acf_hyd_gear, 0);
  EXPECT_EQ(clears->acf_hyd_brakes, 0);
  EXPECT_EQ(clears->acf_hyd_flightcons, 0);
  EXPECT_EQ(clears->acf_hyd_max_p, 1.0f);
}

TEST(derived_values, FuelAndTuningDefaults)
{
  auto jet = derived([](veh_class& d) {
    d.acf_num_engn = 2;
    d.engn[0].type = d.engn[1].type = JET_LOB;
    d.acf_custom_govnr = 1;
    d.acf_govnr_del = 7.0f;
  });
  EXPECT_FLOAT_EQ(jet->acf_SFC_full_hi_JET, 0.85f);
  EXPECT_EQ(jet->acf_SFC_alt_hi_JET, 35000.0f);
  EXPECT_EQ(jet->acf_SFC_alt_hi_PRP, 0.0f);
  EXPECT_EQ(jet->acf_govnr_del, 7.0f);       // custom gains kept
  EXPECT_EQ(jet->acf_deg_psi_per_deg_def, 12.0f);  // standard autopilot tuning

  auto piston = derived([](veh_class& d) {
    d.is_metric = 1;  // a converted design takes its altitudes in metres
    d.acf_num_engn = 1;
    d.engn[0].type = RCP_CRB;
  });
  // 10000 feet times 0.3048, whereas the jet above, not marked metric, keeps its 35000 as it is.
  EXPECT_FLOAT_EQ(piston->acf_SFC_alt_hi_PRP, 3048.0f);
  EXPECT_EQ(piston->acf_govnr_del, 0.005f);

  auto rocket = derived([](veh_class& d) {
    d.acf_num_engn = 1;
    d.engn[0].type = ROC;
    d.acf_nom_fuelP = 30.0f;
  });
  EXPECT_FLOAT_EQ(rocket->acf_SFC_ROC, 9.97f);
  EXPECT_EQ(rocket->acf_elec_fuelP, 15.0f);
}

TEST(derived_values, ElectricalAndDialDefaults)
{
  auto v = derived([](veh_class& d) {
    d.acf_nom_bat_volt = 24.0f;
    d.acf_nom_gen_volt = 12.0f;
    d.acf_num_generators = 2;
    d.acf_max_gen_amp0 = 60.0f;
    d.acf_max_gen_amp_per_gen[1] = 30.0f;
    d.acf_cus_rnd_use[24] = 1;
    d.acf_cus_rnd_hi_val[24] = 50.0f;
    d.acf_red_hi_gen_amp = 70.0f;
    d.acf_red_hi_bat_amp = 80.0f;
    d.acf_red_hi_MP = 40.0f;  // its dial is not custom
  });
  // The generator must lie above the battery, so 12 is lifted to 24 + 0.5.
  EXPECT_EQ(v->acf_nom_gen_volt, 24.5f);
  // The single old rating fills the empty first entry. The second keeps its own 30, and the third
  // lies beyond the count of 2 and stays 0.
  EXPECT_EQ(v->acf_max_gen_amp_per_gen[0], 60.0f);
  EXPECT_EQ(v->acf_max_gen_amp_per_gen[1], 30.0f);
  EXPECT_EQ(v->acf_max_gen_amp_per_gen[2], 0.0f);
  // The top of a custom dial is stretched to the highest red line it shows, here the larger of 70
  // and 80, since 50 would cut both off.
  EXPECT_EQ(v->acf_cus_rnd_hi_val[24], 80.0f);
  EXPECT_EQ(v->acf_cus_rnd_hi_val[7], 0.0f);
}

TEST(derived_values, RunningAgainRecomputesInsteadOfAccumulating)
{
  // The aircraft editor runs the step in every frame.
  auto setup = [](veh_class& d) {
    d.acf_num_engn = 2;
    d.engn[0].type = d.engn[1].type = RCP_INJ;
    d.acf_num_prop = 2;
    part(d, 0).part_x = -3.0f;
    part(d, 1).part_x = 3.0f;
    make_real_wing(d, 40, 1);
    part(d, 40).part_x = -3.5f;
    make_real_wing(d, 41, 1);
    d.panl.clear();
    add_instrument(d, 164, 100.0f);
    add_instrument(d, 166, 300.0f);
    d.acf_hyd_ele_pump_0123 = 1;
    d.acf_hyd_max_p_ele = 2000.0f;
  };
  auto once = derived(setup);
  auto twice = derived(setup);
  twice->acft_HWR_frame_HWR_SIM_load();
  EXPECT_EQ(twice->acf_thro_x_ctr, 100.0f);
  EXPECT_EQ(twice->acf_prop_x_ctr, 300.0f);
  EXPECT_EQ(twice->acf_hyd_max_p, 2500.0f);
  // A pylon offset added to the previous result would put part 41 at 4.0 on the second run instead
  // of 3.5.
  EXPECT_EQ(part(*twice, 41).part_x, part(*once, 41).part_x);
  EXPECT_EQ(part(*twice, 77).part_x, -3.0f);
}

// The load indexes fixed part numbers and up to acf_num_engn engines, so the lists must reach full
// length before the first derivation reads them.
TEST(derived_values, ShortPartListsAreFilledUp)
{
  auto v = std::make_unique<veh_class>();
  v->part.resize(10);
  v->wing.clear();
  v->gear.resize(1);
  v->engn.clear();
  v->acf_num_engn = 8;
  v->acft_HWR_frame_HWR_SIM_load();
  EXPECT_EQ(v->part.size(), 95u);
  EXPECT_EQ(v->wing.size(), 56u);
  EXPECT_EQ(v->gear.size(), 10u);
  EXPECT_EQ(v->engn.size(), 8u);
}

}  // namespace
