/*
 * Checks the defaults that a design gets for fuel consumption, governor gains and autopilot
 * tuning, and the test for missing consumption constants. Each case starts from fresh(), writes
 * known values through set_prp and set_jet or straight into the fields, calls one method and
 * compares the result with a table row. The consumption constants come in propeller, jet and
 * rocket groups, and an engine type reads and writes its own group alone. Designs can hold file
 * units or converted units, so several cases run in both and expect the same aircraft to come out.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "veh/veh.h"
#include "veh/veh_part_enums.h"

namespace {

// The clear gives the part lists their full sizes, so engn[5] can be used at once. Slot -1 matches
// none of the 20 slots.
std::unique_ptr<veh_class> fresh()
{
  auto d = std::make_unique<veh_class>();
  d->veh_clear(-1);
  return d;
}

// The arguments run half low, full low, half high, full high, the same order as the prp values in
// the table rows.
void set_prp(veh_class& d, float half_lo, float full_lo, float half_hi, float full_hi)
{
  d.acf_SFC_half_lo_PRP = half_lo;
  d.acf_SFC_full_lo_PRP = full_lo;
  d.acf_SFC_half_hi_PRP = half_hi;
  d.acf_SFC_full_hi_PRP = full_hi;
}

void set_jet(veh_class& d, float v)
{
  d.acf_SFC_half_lo_JET = d.acf_SFC_full_lo_JET = d.acf_SFC_half_hi_JET = d.acf_SFC_full_hi_JET = v;
}

TEST(EngineDefaults, ZeroConsumptionLooksOnlyAtTheEngineTypesOwnConstants)
{
  // NaN does not compare equal to zero, so constants that are not numbers do not count as missing.
  const float nan = std::nanf("");
  struct row {
    const char* what;
    int type;
    float prp[4];
    float jet;
    float roc;
    bool zero;
  };
  // Where it matters, the other groups hold the opposite state. The fixed turbine row has one zero
  // among its own constants but jet 0.5 and rocket 9, so looking at the wrong group would give
  // false instead of true.
  const row rows[] = {
      {"electric, all zero", ELE, {0, 0, 0, 0}, 0, 0, false},
      {"carburetted, one zero", RCP_CRB, {0.4f, 0.4f, 0.4f, 0}, 0.5f, 9, true},
      {"carburetted, all set", RCP_CRB, {0.4f, 0.4f, 0.4f, 0.4f}, 0, 0, false},
      {"carburetted, not a number", RCP_CRB, {nan, nan, nan, nan}, 0, 0, false},
      {"injected, first zero", RCP_INJ, {0, 0.4f, 0.4f, 0.4f}, 0, 0, true},
      {"free turbine, set", TRB_FRE, {0.7f, 0.7f, 0.7f, 0.7f}, 0, 0, false},
      {"fixed turbine, zero", TRB_FIX, {0.6f, 0.6f, 0, 0.6f}, 0.5f, 9, true},
      {"low-bypass jet, zero", JET_LOB, {0.4f, 0.4f, 0.4f, 0.4f}, 0, 9, true},
      {"high-bypass jet, set", JET_HIB, {0, 0, 0, 0}, 0.55f, 0, false},
      {"rocket, zero", ROC, {0.4f, 0.4f, 0.4f, 0.4f}, 0.5f, 0, true},
      {"tip rocket, set", TIP, {0, 0, 0, 0}, 0, 13.5f, false},
      {"unknown type", 9, {0, 0, 0, 0}, 0, 0, false},
      {"negative type", -1, {0, 0, 0, 0}, 0, 0, false},
  };
  for (const row& r : rows) {
    auto d = fresh();
    // Engine 0 stays a cleared piston, so looking up the wrong engine would report the electric
    // row as zero consumption.
    d->engn[5].type = r.type;
    set_prp(*d, r.prp[0], r.prp[1], r.prp[2], r.prp[3]);
    set_jet(*d, r.jet);
    d->acf_SFC_ROC = r.roc;
    EXPECT_EQ(d->zero_sfc(5), r.zero) << r.what;
  }
}

TEST(EngineDefaults, ZeroConsumptionOfAnEngineThatDoesNotExistIsFalse)
{
  auto d = fresh();
  // With two engines left, index 2 is the first one past the end and must be refused without
  // reading the list.
  d->engn.resize(2);
  EXPECT_FALSE(d->zero_sfc(2));
  EXPECT_FALSE(d->zero_sfc(-1));
  EXPECT_TRUE(d->zero_sfc(1));  // a cleared piston lacks its constants
}

TEST(EngineDefaults, BaseConsumptionPerEngineType)
{
  struct row {
    int type;
    float prp, prp_idle, jet, jet_idle, roc;
  };
  // -1 marks a value left as it was (7 before the call).
  const row rows[] = {
      {RCP_CRB, 0.44f, 0.1f, -1, -1, -1}, {RCP_INJ, 0.40f, 0.1f, -1, -1, -1}, {TRB_FRE, 0.70f, 0.15f, -1, -1, -1},
      {ELE, 0.0f, 0.0f, -1, -1, -1},      {JET_LOB, -1, -1, 0.85f, 0.1f, -1}, {JET_HIB, -1, -1, 0.55f, 0.1f, -1},
      {ROC, -1, -1, -1, -1, 9.97f},       {TIP, -1, -1, -1, -1, 13.5f},       {TRB_FIX, 0.60f, 0.15f, -1, -1, -1},
      {9, -1, -1, -1, -1, -1},            {-3, -1, -1, -1, -1, -1},
  };
  // Zero is a real expected value, since an electric engine gets 0 written, so a negative number
  // has to mark the untouched fields.
  auto kept = [](float want) { return want < 0 ? 7.0f : want; };
  for (const row& r : rows) {
    SCOPED_TRACE(r.type);
    auto d = fresh();
    // No default in the table equals 7, so a field still at 7 was surely not written.
    set_prp(*d, 7, 7, 7, 7);
    set_jet(*d, 7);
    d->acf_ff_rat_idle_PRP = d->acf_ff_rat_idle_JET = d->acf_SFC_ROC = 7;
    d->acf_SFC_alt_lo_PRP = d->acf_SFC_alt_hi_PRP = d->acf_SFC_alt_lo_JET = d->acf_SFC_alt_hi_JET = 7;
    d->set_base_sfc(r.type);
    for (float v : {d->acf_SFC_half_lo_PRP, d->acf_SFC_full_lo_PRP, d->acf_SFC_half_hi_PRP, d->acf_SFC_full_hi_PRP})
      EXPECT_EQ(v, kept(r.prp));
    EXPECT_EQ(d->acf_ff_rat_idle_PRP, kept(r.prp_idle));
    for (float v : {d->acf_SFC_half_lo_JET, d->acf_SFC_full_lo_JET, d->acf_SFC_half_hi_JET, d->acf_SFC_full_hi_JET})
      EXPECT_EQ(v, kept(r.jet));
    EXPECT_EQ(d->acf_ff_rat_idle_JET, kept(r.jet_idle));
    EXPECT_EQ(d->acf_SFC_ROC, kept(r.roc));
    // The altitudes belong to the caller.
    for (float v : {d->acf_SFC_alt_lo_PRP, d->acf_SFC_alt_hi_PRP, d->acf_SFC_alt_lo_JET, d->acf_SFC_alt_hi_JET})
      EXPECT_EQ(v, 7.0f);
  }
}

// A default written into a converted design must equal what the conversion
// makes of the same default written before it, never the file's number.
TEST(EngineDefaults, BaseConsumptionInAConvertedDesignIsConvertedToo)
{
  for (int type = 0; type < engn_enum_count; ++type) {
    SCOPED_TRACE(engn_enum_names[type]);
    auto before = fresh();
    before->set_base_sfc(type);
    before->metric_veh();

    // This design is converted first and given its defaults afterwards, the reverse of the order
    // above. Exact comparison then demands identical floats, not merely close ones.
    auto after = fresh();
    after->metric_veh();
    after->set_base_sfc(type);

    EXPECT_EQ(after->acf_SFC_half_lo_PRP, before->acf_SFC_half_lo_PRP);
    EXPECT_EQ(after->acf_SFC_full_hi_PRP, before->acf_SFC_full_hi_PRP);
    EXPECT_EQ(after->acf_ff_rat_idle_PRP, before->acf_ff_rat_idle_PRP);
    EXPECT_EQ(after->acf_SFC_half_lo_JET, before->acf_SFC_half_lo_JET);
    EXPECT_EQ(after->acf_SFC_full_hi_JET, before->acf_SFC_full_hi_JET);
    EXPECT_EQ(after->acf_ff_rat_idle_JET, before->acf_ff_rat_idle_JET);
    EXPECT_EQ(after->acf_SFC_ROC, before->acf_SFC_ROC);
  }
  // In numbers: kilograms per watt-second and per newton-second.
  auto d = fresh();
  d->metric_veh();
  // The three calls can share one design because each type writes its own group and leaves the
  // others as they were.
  d->set_base_sfc(RCP_CRB);
  d->set_base_sfc(JET_HIB);
  d->set_base_sfc(ROC);
  // The expected values are about 7.43e-8, 1.56e-5 and 2.83e-4, and each tolerance is roughly a
  // millionth of its value. The idle figure further down is a ratio and stays 0.1 in both unit
  // systems.
  EXPECT_NEAR(d->acf_SFC_full_lo_PRP, 0.44 * 1.68965958032964e-07, 1e-13);
  EXPECT_NEAR(d->acf_SFC_full_lo_JET, 0.55 * 2.8349647541955765e-05, 1e-11);
  EXPECT_NEAR(d->acf_SFC_ROC, 9.97 * 2.8349647541955765e-05, 1e-10);
  EXPECT_FLOAT_EQ(d->acf_ff_rat_idle_PRP, 0.1f);
}

TEST(EngineDefaults, GovernorGains)
{
  auto d = fresh();
  // Starting from 9 shows that all three gains are overwritten.
  d->acf_govnr_del = d->acf_govnr_dot = d->acf_govnr_jrk = 9.0f;
  d->set_cus_govnr();
  EXPECT_EQ(d->acf_govnr_del, 0.005f);
  EXPECT_EQ(d->acf_govnr_dot, 0.01f);
  EXPECT_EQ(d->acf_govnr_jrk, 0.005f);
}

TEST(EngineDefaults, AutopilotTuningGrowsWithWeight)
{
  struct row {
    float m_max;
    bool converted;  // kilograms in a converted design, pounds otherwise
    float roll_err, pitch_err, predict, loc, gls;
  };
  // From 0 to 45359.2 kg the roll error falls from 20 to 18.2. The same slope would give about
  // -3.8 at 600000 kg, but 2.0 is expected, so the value is bounded at the heavy end. A negative
  // weight gives the same tuning as zero.
  const row rows[] = {
      {0.0f, true, 20.0f, 40.0f, 0.3f, 2.0f, 8.0f},
      {600000.0f, true, 2.0f, 4.0f, 3.0f, 3.5566f, 14.2262f},
      {45359.2f, true, 18.2f, 36.4f, 0.57f, 2.3481f, 9.3924f},
      // The editor's design holds pounds: the same aircraft, the same tuning.
      {100000.0f, false, 18.2f, 36.4f, 0.57f, 2.3481f, 9.3924f},
      {-1.0e6f, true, 20.0f, 40.0f, 0.3f, 2.0f, 8.0f},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.m_max);
    auto d = fresh();
    // The flag is set by hand and not through metric_veh, so that acf_m_max keeps exactly the
    // number in the row.
    d->is_metric = r.converted ? 1 : 0;
    d->acf_m_max = r.m_max;
    d->set_cus_auto();
    EXPECT_NEAR(d->acf_ott_phi_deg_off_for_full_def, r.roll_err, 1e-3);
    EXPECT_NEAR(d->acf_ott_the_deg_off_for_full_def, r.pitch_err, 1e-3);
    EXPECT_NEAR(d->acf_ott_phi_sec_into_future, r.predict, 1e-4);
    EXPECT_NEAR(d->acf_ott_the_sec_into_future, r.predict, 1e-4);
    EXPECT_NEAR(d->acf_ott_loc_sec_into_future, r.loc, 1e-4);
    EXPECT_NEAR(d->acf_ott_gls_sec_into_future, r.gls, 1e-4);
    // From here on the values do not depend on weight.
    EXPECT_EQ(d->acf_ott_asi_thro_per_sec, 0.1f);
    EXPECT_EQ(d->acf_ott_asi_sec_into_future, 10.0f);
    EXPECT_EQ(d->acf_ott_asi_kts_off_for_full_def, 20.0f);
    EXPECT_EQ(d->acf_ott_phi_sec_to_tune, 4.0f);
    EXPECT_EQ(d->acf_ott_the_sec_to_tune, 4.0f);
    EXPECT_EQ(d->acf_deg_psi_per_deg_def, 12.0f);
    EXPECT_EQ(d->acf_deg_the_per_deg_def, 6.0f);
    EXPECT_EQ(d->acf_ott_the_deg_per_kt, 0.2f);
  }
  // A weight that is not a number takes the last branch of each choice.
  auto d = fresh();
  d->is_metric = 1;
  d->acf_m_max = std::nanf("");
  d->set_cus_auto();
  // isnan is needed because NaN never compares equal, not even to itself.
  EXPECT_TRUE(std::isnan(d->acf_ott_phi_deg_off_for_full_def));
  EXPECT_TRUE(std::isnan(d->acf_ott_phi_sec_into_future));
  EXPECT_TRUE(std::isnan(d->acf_ott_loc_sec_into_future));
}

}  // namespace
