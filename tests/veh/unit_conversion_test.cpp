/*
 * Fills a cleared design with values in feet, pounds, horsepower and rpm, calls metric_veh and
 * checks what the same fields hold afterwards. The conversion works in place and moves the
 * reference point to zero, so inputs must be set before the call and the table rows each start
 * from a fresh design. Tables of accessor functions let one loop cover many fields, while the
 * later tests cover rules that depend on flags, indices or other fields. Two whole designs at the
 * end check that the rules work together.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "veh/veh.h"

namespace {

// The design comes back unconverted, with is_metric at 0. Tests that expect an untouched field to
// be 0 or an attachment to be on no part rely on this clear.
std::unique_ptr<veh_class> fresh()
{
  auto d = std::make_unique<veh_class>();
  d->veh_clear(-1);
  return d;
}

// Relative comparison for converted values: the factors are applied in
// single precision, so a few ulps separate them from exact decimals.
void expect_near_rel(float got, double want, const char* what)
{
  // The spacing of floats is at most about 1.2e-7 of their value, so 2e-6 leaves room for several
  // roundings. The absolute term keeps the tolerance above zero when want is 0. It also dominates
  // for the smallest results: at 8.4e-08 the test accepts about 1.4e-5 of the value.
  EXPECT_NEAR(got, want, std::fabs(want) * 2e-6 + 1e-12) << what;
}

using field = std::function<float&(veh_class&)>;

// High slots such as part 94, gear 9, door 19 and propeller 7 are used on purpose, since a loop
// that stops short would leave them unconverted.
TEST(UnitConversion, EachFactorConvertsItsKeys)
{
  struct row {
    const char* key;
    field f;
    float in;
    double out;
  };
  // Most results are the input times one factor, for example 1000 ft x 0.3048 = 304.8. Stiffness
  // and damping divide a force factor by a length: 4.4444265 / 0.3048 = 14.581451 per unit. The
  // _unitmass value is a length that gets squared as well: 5 ft is 1.524 m, and 1.524 x 1.524 =
  // 2.322576. The _SFC jet keys and _SFC_ROC share a factor, while the PRP keys have a far smaller
  // one. The rows marked mph need acf_asi_is_kts to be off.
  const row rows[] = {
      {"_min_rwy_len", [](veh_class& v) -> float& { return v.acf_min_rwy_len; }, 1000.0f, 304.8},
      {"_Vne_kts (mph)", [](veh_class& v) -> float& { return v.acf_Vne_kts; }, 200.0f, 173.795248},
      {"_Vmca_kts (mph)", [](veh_class& v) -> float& { return v.acf_Vmca_kts; }, 100.0f, 86.897624},
      {"_crit_alt_mtr", [](veh_class& v) -> float& { return v.acf_crit_alt_mtr; }, 10000.0f, 3048.0},
      {"_power_max_limit", [](veh_class& v) -> float& { return v.acf_power_max_limit; }, 200.0f, 149140.0},
      {"_RSC_redline_ENGN", [](veh_class& v) -> float& { return v.acf_RSC_redline_ENGN; }, 2700.0f, 282.7433655},
      {"_RSC_idlespeed_ENGN", [](veh_class& v) -> float& { return v.acf_RSC_idlespeed_ENGN; }, 600.0f, 62.831859},
      {"_auto_omega_fire", [](veh_class& v) -> float& { return v.acf_auto_omega_fire; }, 1000.0f, 104.719765},
      {"_thrust_max_limit", [](veh_class& v) -> float& { return v.acf_thrust_max_limit; }, 1000.0f, 4444.4265},
      {"_jato_thrust", [](veh_class& v) -> float& { return v.acf_jato_thrust; }, 500.0f, 2222.21325},
      {"_rock_h_opt", [](veh_class& v) -> float& { return v.acf_rock_h_opt; }, 50000.0f, 15240.0},
      {"_face_jet", [](veh_class& v) -> float& { return v.acf_face_jet; }, 10.0f, 0.9290304},
      {"_puff_LMN[1]", [](veh_class& v) -> float& { return v.acf_puff_LMN[1]; }, 100.0f, 135.46612},
      {"_puff_xyz[2]", [](veh_class& v) -> float& { return v.acf_puff_xyz[2]; }, 100.0f, 444.44265},
      {"_prop[7]._des_rpm_prp", [](veh_class& v) -> float& { return v.prop[7].des_rpm_prp; }, 2400.0f, 251.327436},
      {"_SFC_alt_hi_JET", [](veh_class& v) -> float& { return v.acf_SFC_alt_hi_JET; }, 35000.0f, 10668.0},
      {"_SFC_half_lo_PRP", [](veh_class& v) -> float& { return v.acf_SFC_half_lo_PRP; }, 0.5f, 8.4482979e-08},
      {"_SFC_full_hi_JET", [](veh_class& v) -> float& { return v.acf_SFC_full_hi_JET; }, 0.5f, 1.41748238e-05},
      {"_SFC_ROC", [](veh_class& v) -> float& { return v.acf_SFC_ROC; }, 10.0f, 2.83496475e-04},
      {"_exhaust_os_xyz[1]", [](veh_class& v) -> float& { return v.acf_exhaust_os_xyz[1]; }, 10.0f, 3.048},
      {"_spot_size[2]", [](veh_class& v) -> float& { return v.acf_spot_size[2]; }, 10.0f, 3.048},
      {"_flap_arm", [](veh_class& v) -> float& { return v.acf_flap_arm; }, 2.0f, 0.6096},
      {"_m_max", [](veh_class& v) -> float& { return v.acf_m_max; }, 1000.0f, 453.5925},
      {"_tip_weight", [](veh_class& v) -> float& { return v.acf_tip_weight; }, 10.0f, 4.535925},
      {"_chute_s[2]", [](veh_class& v) -> float& { return v.acf_chute_s[2]; }, 100.0f, 9.290304},
      {"_max_press_diff", [](veh_class& v) -> float& { return v.acf_max_press_diff; }, 8.0f, 55110.999023},
      {"_nw_side_k", [](veh_class& v) -> float& { return v.acf_nw_side_k; }, 10.0f, 44.444265},
      {"_part[94]._scon", [](veh_class& v) -> float& { return v.part[94].scon; }, 100.0f, 1458.1451},
      {"_part[3]._geo_xyz z", [](veh_class& v) -> float& { return v.part[3].geo_xyz[19][17][2]; }, 10.0f, 3.048},
      {"_gear[9]._damp", [](veh_class& v) -> float& { return v.gear[9].damp; }, 100.0f, 1458.1451},
      {"_gear[0]._leg_len", [](veh_class& v) -> float& { return v.gear[0].leg_len; }, 5.0f, 1.524},
      {"_door[19]._geo", [](veh_class& v) -> float& { return v.door[19].geo[3][3][1]; }, 10.0f, 3.048},
      {"_Jyy_unitmass", [](veh_class& v) -> float& { return v.acf_Jyy_unitmass; }, 5.0f, 2.322576},
  };
  for (const row& r : rows) {
    auto d = fresh();
    d->acf_cgY = 7.0f;  // a reference point, so that a wrong position rule shows
    d->acf_cgZ = 11.0f;
    // With the reference point set, a plain length handled as a position would be shifted:
    // _exhaust_os_xyz[1] would give (10 - 7) x 0.3048 = 0.9144 instead of 3.048.
    r.f(*d) = r.in;
    d->metric_veh();
    expect_near_rel(r.f(*d), r.out, r.key);
  }
}

// X is only scaled, while y and z first lose acf_cgY and acf_cgZ and are then scaled. The rows
// pick points from single fields, arrays and record lists, because each kind has to follow the
// same rule.
TEST(UnitConversion, PointsAreMeasuredFromTheCentreOfGravityReferencePoint)
{
  constexpr float cg_y = 3.0f;
  constexpr float cg_z = 12.0f;
  // Each row names the x, y and z of one point, or only a y or a z.
  struct row {
    const char* key;
    // An axis left as nullptr becomes an empty std::function, which tests false and is skipped
    // below. Calling an empty one would throw.
    std::function<float*(veh_class&)> x, y, z;
  };
  // The parameter type makes each captureless lambda convert to a plain function pointer, so the
  // lambdas and nullptr can stand side by side in the table. A lambda with a capture would not
  // compile here.
  auto arr = [](float* (*f)(veh_class&)) { return f; };
  // The _obja[23] row counts as a point on the aircraft because a cleared attachment belongs to no
  // part. With a part set, its y and z would only be scaled, as the attachment test below shows.
  const row rows[] = {
      {"_pe_xyz", arr([](veh_class& v) { return &v.acf_pe_xyz[0]; }),
       arr([](veh_class& v) { return &v.acf_pe_xyz[1]; }), arr([](veh_class& v) { return &v.acf_pe_xyz[2]; })},
      {"_tank_xyz[8]", arr([](veh_class& v) { return &v.acf_tank_xyz[8][0]; }),
       arr([](veh_class& v) { return &v.acf_tank_xyz[8][1]; }),
       arr([](veh_class& v) { return &v.acf_tank_xyz[8][2]; })},
      {"_board_xyz", arr([](veh_class& v) { return &v.acf_board_xyz[0]; }),
       arr([](veh_class& v) { return &v.acf_board_xyz[1]; }), arr([](veh_class& v) { return &v.acf_board_xyz[2]; })},
      {"_part[94]", arr([](veh_class& v) { return &v.part[94].part_x; }),
       arr([](veh_class& v) { return &v.part[94].part_y; }), arr([](veh_class& v) { return &v.part[94].part_z; })},
      {"_gear[9]", arr([](veh_class& v) { return &v.gear[9].gear_x; }),
       arr([](veh_class& v) { return &v.gear[9].gear_y; }), arr([](veh_class& v) { return &v.gear[9].gear_z; })},
      {"_door[19]._xyz", arr([](veh_class& v) { return &v.door[19].xyz[0]; }),
       arr([](veh_class& v) { return &v.door[19].xyz[1]; }), arr([](veh_class& v) { return &v.door[19].xyz[2]; })},
      {"_sbrk[3]._xyz", arr([](veh_class& v) { return &v.sbrk[3].xyz[0]; }),
       arr([](veh_class& v) { return &v.sbrk[3].xyz[1]; }), arr([](veh_class& v) { return &v.sbrk[3].xyz[2]; })},
      {"_chute 2", arr([](veh_class& v) { return &v.acf_chute_x[2]; }),
       arr([](veh_class& v) { return &v.acf_chute_y[2]; }), arr([](veh_class& v) { return &v.acf_chute_z[2]; })},
      {"_obja[23] on the aircraft", arr([](veh_class& v) { return &v.obja[23].v10_att_x_acf_prt_ref; }),
       arr([](veh_class& v) { return &v.obja[23].v10_att_y_acf_prt_ref; }),
       arr([](veh_class& v) { return &v.obja[23].v10_att_z_acf_prt_ref; })},
      {"_tow_hook", nullptr, arr([](veh_class& v) { return &v.acf_tow_hook_Y; }),
       arr([](veh_class& v) { return &v.acf_tow_hook_Z; })},
      {"_m_displaced_Y", nullptr, arr([](veh_class& v) { return &v.acf_m_displaced_Y; }), nullptr},
      {"_water_rud_Z", nullptr, nullptr, arr([](veh_class& v) { return &v.acf_water_rud_Z; })},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.key);
    auto d = fresh();
    d->acf_cgY = cg_y;
    d->acf_cgZ = cg_z;
    // (1, cgY, cgZ) lands on (0.3048, 0, 0); one foot above and two aft of
    // the reference point gives 0.3048 and 0.6096 m.
    if (r.x) *r.x(*d) = 1.0f;
    // Whole numbers this small are exact in a float, so subtracting the reference point leaves
    // exactly 1 and 2, and the comparison can be as tight as EXPECT_FLOAT_EQ.
    if (r.y) *r.y(*d) = cg_y + 1.0f;
    if (r.z) *r.z(*d) = cg_z + 2.0f;
    d->metric_veh();
    if (r.x) {
      EXPECT_FLOAT_EQ(*r.x(*d), 0.3048f);
    }
    if (r.y) {
      EXPECT_FLOAT_EQ(*r.y(*d), 0.3048f);
    }
    if (r.z) {
      EXPECT_FLOAT_EQ(*r.z(*d), 0.6096f);
    }
  }
}

// The sign of v10_att_part decides the rule. An offset from a part must not lose the aircraft's
// reference point, because the part's own position already loses it; subtracting it twice would
// move the attachment.
TEST(UnitConversion, AttachmentsFollowTheirPartOrTheAircraft)
{
  auto d = fresh();
  d->acf_cgY = 3.0f;
  d->acf_cgZ = 12.0f;
  d->wpna[0].v10_att_part = 20;  // an offset from a part: only scaled
  d->wpna[0].v10_att_y_acf_prt_ref = 3.0f;
  d->wpna[0].v10_att_z_acf_prt_ref = 12.0f;
  // 400 lies outside a single turn, so this also shows that attachment angles are not wrapped as
  // the wing's sweep and dihedral are.
  d->wpna[0].v10_att_psi_ref = 400.0f;
  d->lite.resize(2);
  d->lite[0].v10_att_part = -1;
  d->lite[0].v10_att_y_acf_prt_ref = 3.0f;
  d->lite[0].v10_att_z_acf_prt_ref = 12.0f;
  d->lite[0].dist = 10.0f;
  // Part 0 is a real part and the edge of the rule: z must become 12 x 0.3048 = 3.6576. A test for
  // "greater than 0" would treat it as a point on the aircraft and give 0.
  d->lite[1].v10_att_part = 0;
  d->lite[1].v10_att_z_acf_prt_ref = 12.0f;
  d->metric_veh();

  EXPECT_FLOAT_EQ(d->wpna[0].v10_att_y_acf_prt_ref, 3.0f * 0.3048f);
  EXPECT_FLOAT_EQ(d->wpna[0].v10_att_z_acf_prt_ref, 12.0f * 0.3048f);
  EXPECT_EQ(d->wpna[0].v10_att_psi_ref, 400.0f);
  EXPECT_EQ(d->lite[0].v10_att_y_acf_prt_ref, 0.0f);
  EXPECT_EQ(d->lite[0].v10_att_z_acf_prt_ref, 0.0f);
  // The light's distance is not a length that the conversion scales, although it sits in the same
  // record as the converted offsets.
  EXPECT_EQ(d->lite[0].dist, 10.0f);
  EXPECT_FLOAT_EQ(d->lite[1].v10_att_z_acf_prt_ref, 12.0f * 0.3048f);
}

// Both ends of the range are allowed and keep the sign of the input: 540 becomes 180 and -540
// becomes -180. Sweep and dihedral wrap, in the design value and in the moved position alike, but
// incidence does not.
TEST(UnitConversion, WingAnglesWrapIntoHalfATurnEitherWay)
{
  const float inf = std::numeric_limits<float>::infinity();
  struct row {
    float in;
    float out;
  };
  // Near 1.0e10 neighbouring floats are 1024 apart, so subtracting 360 rounds back to the same
  // number and a loop of such steps would not end. A remainder works: 1.0e10 is 27777777 turns and
  // 280 degrees, which is -80. Infinity has no remainder and must come through unchanged.
  const row rows[] = {
      {190.0f, -170.0f}, {-540.0f, -180.0f}, {180.0f, 180.0f}, {-180.0f, -180.0f}, {540.0f, 180.0f},
      {360.0f, 0.0f},    {-190.5f, 169.5f},  {725.25f, 5.25f}, {0.0f, 0.0f},
      // Angles that stepping a turn at a time would never bring back.
      {1.0e10f, -80.0f}, {-1.0e10f, 80.0f},  {inf, inf},
  };
  for (const row& r : rows) {
    auto d = fresh();
    d->wing[55].sweep_design = r.in;
    d->wing[55].sweep_full_aft = r.in;
    d->wing[0].dihed_design = r.in;
    d->wing[0].dihed_full_up = r.in;
    d->wing[0].incid_full_up = r.in;  // an angle that is not wrapped
    d->metric_veh();
    EXPECT_EQ(d->wing[55].sweep_design, r.out) << r.in;
    EXPECT_EQ(d->wing[55].sweep_full_aft, r.out) << r.in;
    EXPECT_EQ(d->wing[0].dihed_design, r.out) << r.in;
    EXPECT_EQ(d->wing[0].dihed_full_up, r.out) << r.in;
    EXPECT_EQ(d->wing[0].incid_full_up, r.in);
  }
  // NaN gets its own check because it compares unequal even to itself, so EXPECT_EQ in the table
  // could not pass.
  auto d = fresh();
  d->wing[9].sweep_design = std::nanf("");
  d->metric_veh();
  EXPECT_TRUE(std::isnan(d->wing[9].sweep_design));
}

// A wing with els elements has els + 1 stations, both ends included, so 4 elements convert
// stations 0 to 4. The count is cut off at 11 stations, which keeps a bad count such as 25 inside
// the arrays, and -1 converts none.
TEST(UnitConversion, RibStationsUpToTheElementCount)
{
  struct row {
    int els;
    int converted;  // stations 0 to converted - 1 scale, the rest stay
  };
  for (const row r : {row{0, 1}, row{4, 5}, row{10, 11}, row{-1, 0}, row{25, 11}}) {
    auto d = fresh();
    veh_wing_class& w = d->wing[12];
    w.els = r.els;
    // The root chord does not depend on the station count and must convert even with els at -1.
    w.Croot = 10.0f;
    for (int e = 0; e < wing_ribs; ++e) {
      w.chord_for_RIB[e] = w.crib_x_arm[e] = w.crib_y_arm[e] = w.crib_z_arm[e] = 10.0f;
      // A ratio has no unit, so it must stay at 0.5 on converted stations too.
      w.c_rat_for_RIB[e] = 0.5f;
    }
    d->metric_veh();
    EXPECT_FLOAT_EQ(w.Croot, 3.048f);
    for (int e = 0; e < wing_ribs; ++e) {
      // Stations past the tip keep the 10 they were given, which tells a skipped station from one
      // that was converted.
      const float want = e < r.converted ? 3.048f : 10.0f;
      EXPECT_FLOAT_EQ(w.chord_for_RIB[e], want) << "els " << r.els << " station " << e;
      EXPECT_FLOAT_EQ(w.crib_x_arm[e], want);
      EXPECT_FLOAT_EQ(w.crib_y_arm[e], want);
      EXPECT_FLOAT_EQ(w.crib_z_arm[e], want);
      EXPECT_EQ(w.c_rat_for_RIB[e], 0.5f);
    }
  }
}

// For speed brakes the sign is dropped and the area scaled, so -10 and 10 square feet both give
// 0.9290304. A door's area keeps both its sign and its unit.
TEST(UnitConversion, SpeedBrakeAreasBecomePositiveDoorAreasStay)
{
  auto d = fresh();
  d->sbrk[0].area = -10.0f;
  d->sbrk[3].area = 10.0f;
  d->door[0].area = -10.0f;
  d->metric_veh();
  EXPECT_FLOAT_EQ(d->sbrk[0].area, 0.9290304f);
  EXPECT_FLOAT_EQ(d->sbrk[3].area, 0.9290304f);
  EXPECT_EQ(d->door[0].area, -10.0f);
}

// With acf_asi_is_kts set, the speeds must come through bit for bit, hence EXPECT_EQ. Multiplying
// by the mph factor would turn 200 into about 173.8.
TEST(UnitConversion, LimitSpeedsStayWhenEnteredInKnots)
{
  auto d = fresh();
  d->acf_asi_is_kts = 1;
  d->acf_Vne_kts = 200.0f;
  d->acf_Vso_kts = 50.0f;
  d->metric_veh();
  EXPECT_EQ(d->acf_Vne_kts, 200.0f);
  EXPECT_EQ(d->acf_Vso_kts, 50.0f);
}

// Each propeller speed is the converted engine speed divided by the gear ratio of propeller 0:
// 2700 rpm is 282.74 rad/s, and over 1.5 that is 188.50. Torque is power over the engine's red
// line, here 149140 / 282.74, or about 527.5 Nm.
TEST(UnitConversion, PropellerSpeedsAndTorquesFollowTheEngine)
{
  auto d = fresh();
  d->acf_RSC_redline_ENGN = 2700.0f;
  d->acf_RSC_idlespeed_ENGN = 700.0f;
  d->acf_RSC_redline_PROP = 99.0f;  // what the file holds is not used
  d->prop[0].prop_gear_rat = 1.5f;
  d->prop[0].des_kts_acf = 120.0f;
  d->acf_power_max_limit = 200.0f;
  d->acf_power_max_thermo = 300.0f;
  d->metric_veh();

  const float redline = 2700.0f * 0.104719765f;
  EXPECT_FLOAT_EQ(d->acf_RSC_redline_PROP, redline / 1.5f);
  EXPECT_FLOAT_EQ(d->acf_RSC_idlespeed_PROP, 700.0f * 0.104719765f / 1.5f);
  // The engine's own value for this speed was not set, so 0 / 1.5 gives 0.
  EXPECT_FLOAT_EQ(d->acf_RSC_mingov_PROP, 0.0f);
  expect_near_rel(d->acf_trq_max_eng_nm_limit, 149140.0 / 282.7433655, "torque limit");
  // The thermodynamic power stays as read and so divides unconverted.
  EXPECT_EQ(d->acf_power_max_thermo, 300.0f);
  expect_near_rel(d->acf_trq_max_eng_nm_thermo, 300.0 / 282.7433655, "thermo torque");
  // The design speed is already in knots and the ratio has no unit, so both stay.
  EXPECT_EQ(d->prop[0].des_kts_acf, 120.0f);
  EXPECT_EQ(d->prop[0].prop_gear_rat, 1.5f);
}

// A jet has neither a gear ratio nor a shaft red line: its propeller
// speeds and shaft torques are 0, never infinite or 0/0, which would
// spread into every engine's propeller state.
TEST(UnitConversion, WithoutAGearRatioOrRedLineSpeedsAndTorquesAreZero)
{
  const struct {
    const char* what;
    // Empties the propeller list, so that reading the gear ratio of propeller 0 would run past its
    // end.
    bool no_records;
    float redline_rpm, power_hp;
  } cases[] = {
      {"jet: nothing to divide", false, 0.0f, 0.0f},
      {"engine speeds without a gear ratio", false, 2700.0f, 0.0f},
      {"power without a red line", false, 0.0f, 100.0f},
      {"no propeller records", true, 1000.0f, 0.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto d = fresh();
    if (c.no_records)
      d->prop.clear();
    else
      d->prop[0].prop_gear_rat = 0.0f;
    d->acf_RSC_redline_ENGN = c.redline_rpm;
    // A speed above zero over a ratio of zero would be infinite, while the jet row would give 0/0.
    // EXPECT_EQ with 0 fails for both, so the table catches either kind of division.
    d->acf_RSC_idlespeed_ENGN = 0.3f * c.redline_rpm;
    d->acf_power_max_limit = c.power_hp;
    d->acf_power_max_thermo = c.power_hp;
    d->metric_veh();
    for (float speed : {d->acf_RSC_idlespeed_PROP, d->acf_RSC_mingov_PROP, d->acf_RSC_mingreen_PROP,
                        d->acf_RSC_maxgreen_PROP, d->acf_RSC_redline_PROP})
      EXPECT_EQ(speed, 0.0f);
    // Only a red line of 0 makes the torque division a special case. The other rows have no power,
    // so they say nothing about it.
    if (c.redline_rpm == 0.0f) {
      EXPECT_EQ(d->acf_trq_max_eng_nm_limit, 0.0f);
      EXPECT_EQ(d->acf_trq_max_eng_nm_thermo, 0.0f);
    }
  }
}

// Limits become metres from the reference point, with the forward one held at or below -0.01 and
// the aft one at or above 0.01. A forward limit of 13 against a reference of 12 would be +0.3048,
// so it becomes -0.01. The range therefore always has a width and contains the reference point.
TEST(UnitConversion, ReferencePointAndCentreOfGravityLimits)
{
  // A plain comparison with NaN is false, so the bound must be chosen in a way that does not let
  // NaN through.
  const float nan = std::nanf("");
  struct row {
    float fwd, aft;
    float want_fwd, want_aft;
  };
  const row rows[] = {
      {12.0f, 12.0f, -0.01f, 0.01f},                      // at the reference point: 1 cm either way
      {10.0f, 15.0f, -2.0f * 0.3048f, 3.0f * 0.3048f},   // real limits are kept
      {13.0f, 11.0f, -0.01f, 0.01f},                      // on the wrong side: the bound
      {nan, nan, -0.01f, 0.01f},
  };
  for (const row& r : rows) {
    auto d = fresh();
    d->acf_cgY = 3.0f;
    d->acf_cgZ = 12.0f;
    d->acf_cgZ_fwd = r.fwd;
    d->acf_cgZ_aft = r.aft;
    d->metric_veh();
    EXPECT_FLOAT_EQ(d->acf_cgZ_fwd, r.want_fwd) << r.fwd;
    EXPECT_FLOAT_EQ(d->acf_cgZ_aft, r.want_aft) << r.aft;
    // Positions are now measured from the reference point, so it becomes the origin. Its old place
    // survives, still in feet, in the three fields below.
    EXPECT_EQ(d->acf_cgY, 0.0f);
    EXPECT_EQ(d->acf_cgZ, 0.0f);
    EXPECT_EQ(d->acf_cgY_zav_ref, 3.0f);
    EXPECT_EQ(d->acf_cgZ_zav_ref, 12.0f);
    EXPECT_EQ(d->acf_cgZ_ref_ft, 12.0f);
  }
}

// Knots become metres per second and are divided by the tyre radius in metres: 20 x 0.5144445 /
// 0.3048 is about 33.76. The radius has to be the converted one, and the result is never let below
// 1. For a 10 ft radius and 1 knot the quotient is only 0.17.
TEST(UnitConversion, NoseWheelTransitionBecomesAWheelRate)
{
  struct row {
    int steer;
    float radius_ft, knots;
    double want;
  };
  const row rows[] = {
      {2, 1.0f, 20.0f, 0.5144445 / 0.3048 * 20.0},  // about 33.76 rad/s
      {2, 1.0f, 0.0f, 1.0},                          // at least 1
      {2, 0.0f, 0.0f, 1.0},                          // 0 / 0 is not a number: 1
      {2, 10.0f, 1.0f, 1.0},                         // below 1: 1
      {10, 1.0f, 20.0f, 1.0},                        // no such gear
      {-1, 1.0f, 20.0f, 1.0},
  };
  for (const row& r : rows) {
    auto d = fresh();
    d->acf_gear_steer_EN = r.steer;
    // Gear 2 gets its radius even in the rows that name gear 10 or -1. Those must give 1 without
    // reading any gear record, since neither index exists.
    d->gear[2].tire_radius = r.radius_ft;
    d->acf_nw_transition_omega = r.knots;
    d->metric_veh();
    expect_near_rel(d->acf_nw_transition_omega, r.want, "nose wheel");
  }
}

// The deflections are converted only when acf_use_cus_gear_defs is set; otherwise they stay as
// entered. The tyre's size converts in both cases.
TEST(UnitConversion, GearDeflectionsAndTyreInertia)
{
  for (int custom : {0, 1}) {
    auto d = fresh();
    d->acf_use_cus_gear_defs = custom;
    veh_gear_class& g = d->gear[1];
    g.gear_def_empty = 0.5f;
    g.gear_def_gross = 1.0f;
    g.tire_radius = 1.0f;
    g.tire_swidth = 0.5f;
    // The stored inertia is overwritten, so 77 must not survive. The size must be converted first:
    // 5000 x 0.3048^4 x 0.1524 is about 6.577, while the same sum in feet would give 2500.
    g.tire_mi = 77.0f;
    d->metric_veh();
    EXPECT_FLOAT_EQ(g.gear_def_empty, custom ? 0.1524f : 0.5f);
    EXPECT_FLOAT_EQ(g.gear_def_gross, custom ? 0.3048f : 1.0f);
    EXPECT_FLOAT_EQ(g.tire_radius, 0.3048f);
    EXPECT_FLOAT_EQ(g.tire_swidth, 0.1524f);
    // 5000 r^4 w from the converted tyre.
    expect_near_rel(g.tire_mi, 5000.0 * std::pow(0.3048, 4) * 0.1524, "tire_mi");
  }
}

// Some of these names resemble converted keys: acf_thrust_max_limit is scaled,
// acf_thrust_max_thermo is not. Exact comparison shows that the fields were left alone and not
// converted there and back.
TEST(UnitConversion, KeysOutsideTheConversionKeepTheirValues)
{
  auto d = fresh();
  d->acf_V_ref_ms = 50.0f;
  d->acf_Gpos = 3.8f;
  d->acf_thrust_max_thermo = 1000.0f;
  d->acf_dump_altitude = 12000.0f;
  d->acf_camera_offset_y = 2.0f;
  d->acf_bouncer_spring_k[13][2] = 5.0f;
  d->engn[7].engn_mass = 300.0f;
  d->prop[1].discarea = 40.0f;
  d->part[5].aero_y_os = 2.0f;
  d->part[5].area_side = 20.0f;
  d->part[5].nrm_xyz[0][0][1] = 1.0f;
  d->door[1].nrm[2][2][2] = 1.0f;
  // Without a reference point of its own, a y offset wrongly taken for a position would lose
  // nothing and only the scaling would show.
  d->acf_cgY = 3.0f;
  d->metric_veh();
  EXPECT_EQ(d->acf_V_ref_ms, 50.0f);
  EXPECT_EQ(d->acf_Gpos, 3.8f);
  EXPECT_EQ(d->acf_thrust_max_thermo, 1000.0f);
  EXPECT_EQ(d->acf_dump_altitude, 12000.0f);
  EXPECT_EQ(d->acf_camera_offset_y, 2.0f);
  EXPECT_EQ(d->acf_bouncer_spring_k[13][2], 5.0f);
  EXPECT_EQ(d->engn[7].engn_mass, 300.0f);
  EXPECT_EQ(d->prop[1].discarea, 40.0f);
  EXPECT_EQ(d->part[5].aero_y_os, 2.0f);
  EXPECT_EQ(d->part[5].area_side, 20.0f);
  EXPECT_EQ(d->part[5].nrm_xyz[0][0][1], 1.0f);
  EXPECT_EQ(d->door[1].nrm[2][2][2], 1.0f);
}

// A light single-engine design as the editor would write it, and what the
// simulator flies after conversion.
TEST(UnitConversion, WholePistonSingle)
{
  auto d = fresh();
  d->acf_asi_is_kts = 1;
  d->acf_Vne_kts = 163.0f;
  d->acf_cgY = 0.0f;
  d->acf_cgZ = 7.5f;
  d->acf_cgZ_fwd = 7.0f;
  d->acf_cgZ_aft = 8.2f;
  d->acf_m_empty = 1650.0f;
  d->acf_m_max = 2550.0f;
  d->acf_power_max_limit = 180.0f;
  d->acf_RSC_redline_ENGN = 2700.0f;
  d->prop[0].prop_gear_rat = 1.0f;
  d->acf_pe_xyz[0] = -0.8f;
  d->acf_pe_xyz[1] = 3.3f;
  d->acf_pe_xyz[2] = 6.6f;
  d->acf_Jxx_unitmass = 6.0f;
  d->gear[0].gear_z = 1.5f;
  d->acf_gear_steer_EN = 0;
  d->gear[0].tire_radius = 0.6f;
  d->acf_nw_transition_omega = 20.0f;
  d->metric_veh();

  EXPECT_EQ(d->is_metric, 1);
  EXPECT_EQ(d->acf_Vne_kts, 163.0f);
  // 7.0 - 7.5 is exact in a float, so the tight comparison holds. 8.2 is not, and subtracting 7.5
  // from it magnifies its rounding error relative to the 0.7 that is left, so the aft limit uses
  // the looser check.
  EXPECT_FLOAT_EQ(d->acf_cgZ_fwd, -0.5f * 0.3048f);
  expect_near_rel(d->acf_cgZ_aft, 0.21336, "_cgZ_aft");
  expect_near_rel(d->acf_m_empty, 748.427625, "_m_empty");
  expect_near_rel(d->acf_m_max, 1156.660875, "_m_max");
  expect_near_rel(d->acf_power_max_limit, 134226.0, "_power_max_limit");
  expect_near_rel(d->acf_RSC_redline_PROP, 282.7433655, "_RSC_redline_PROP");
  expect_near_rel(d->acf_trq_max_eng_nm_limit, 134226.0 / 282.7433655, "_trq_max_eng_nm_limit");
  expect_near_rel(d->acf_pe_xyz[0], -0.24384, "_pe_xyz x");
  expect_near_rel(d->acf_pe_xyz[1], 1.00584, "_pe_xyz y");
  // The point lies ahead of the reference point: 6.6 - 7.5 = -0.9 ft. The nose gear follows the
  // same way, 1.5 - 7.5 = -6 ft, so forward is negative z.
  expect_near_rel(d->acf_pe_xyz[2], -0.27432, "_pe_xyz z");
  expect_near_rel(d->acf_Jxx_unitmass, 3.34450944, "_Jxx_unitmass");
  expect_near_rel(d->gear[0].gear_z, -1.8288, "nose gear z");
  // The radius of 0.6 ft is 0.18288 m, which gives about 56.26 rad/s.
  expect_near_rel(d->acf_nw_transition_omega, 0.5144445 / (0.6 * 0.3048) * 20.0, "_nw_transition_omega");
}

// A heavy jet entered in miles per hour with a reference point above and
// aft of the designer's origin.
TEST(UnitConversion, WholeJetInMilesPerHour)
{
  auto d = fresh();
  d->acf_asi_is_kts = 0;
  d->acf_Vne_kts = 400.0f;
  d->acf_Vle_kts = 310.0f;
  d->acf_cgY = 5.0f;
  d->acf_cgZ = 100.0f;
  d->acf_cgZ_fwd = 95.0f;
  d->acf_cgZ_aft = 104.0f;
  d->acf_m_max = 600000.0f;
  d->acf_thrust_max_limit = 60000.0f;
  d->acf_burner_inc = 0.0f;
  d->acf_SFC_half_lo_JET = 0.55f;
  d->acf_SFC_alt_hi_JET = 35000.0f;
  d->acf_max_press_diff = 8.6f;
  d->acf_tank_xyz[0][0] = -20.0f;
  d->acf_tank_xyz[0][1] = 3.0f;
  d->acf_tank_xyz[0][2] = 98.0f;
  // One full turn too many, which must wrap to 35.
  d->wing[8].sweep_design = 395.0f;
  d->wing[8].Croot = 30.0f;
  d->metric_veh();

  // 400 x 0.86897624; both limit speeds are scaled here because acf_asi_is_kts is 0.
  expect_near_rel(d->acf_Vne_kts, 347.590496, "_Vne_kts");
  expect_near_rel(d->acf_Vle_kts, 269.3826344, "_Vle_kts");
  EXPECT_FLOAT_EQ(d->acf_cgZ_fwd, -5.0f * 0.3048f);
  EXPECT_FLOAT_EQ(d->acf_cgZ_aft, 4.0f * 0.3048f);
  expect_near_rel(d->acf_m_max, 272155.5, "_m_max");
  expect_near_rel(d->acf_thrust_max_limit, 266665.59, "_thrust_max_limit");
  expect_near_rel(d->acf_SFC_half_lo_JET, 1.5592306e-05, "_SFC_half_lo_JET");
  expect_near_rel(d->acf_SFC_alt_hi_JET, 10668.0, "_SFC_alt_hi_JET");
  expect_near_rel(d->acf_max_press_diff, 59244.32395, "_max_press_diff");
  expect_near_rel(d->acf_tank_xyz[0][0], -6.096, "tank x");
  // Both y and z lie 2 ft short of the reference point, 3 - 5 and 98 - 100, so they give the same
  // -0.6096.
  expect_near_rel(d->acf_tank_xyz[0][1], -0.6096, "tank y");
  expect_near_rel(d->acf_tank_xyz[0][2], -0.6096, "tank z");
  EXPECT_EQ(d->wing[8].sweep_design, 35.0f);
  expect_near_rel(d->wing[8].Croot, 9.144, "_Croot");
}

// The flag belongs to the design's contents, not to the object, so an object used for a second
// design must start again at 0.
TEST(UnitConversion, AClearForgetsThatADesignWasConverted)
{
  auto d = fresh();
  EXPECT_EQ(d->is_metric, 0);
  d->metric_veh();
  EXPECT_EQ(d->is_metric, 1);
  d->veh_clear(-1);
  EXPECT_EQ(d->is_metric, 0);
}

}  // namespace
