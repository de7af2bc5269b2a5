// Part names and the presence queries for engines, propellers, wings and
// data-output rows.
#include <gtest/gtest.h>

#include "fm/flt.h"
#include "support/alert_catcher.h"
#include "veh/veh.h"
#include "veh/veh_part_names.h"

namespace {

// Numbering restarts in each group, and pylons come in a and b pairs: 55 is 15 past 40, which
// makes it the second of pair 8. Numbers outside 0 to 94 give an empty name.
TEST(part_queries, PartNames)
{
  const struct {
    int p;
    const char* name;
  } cases[] = {{0, "PROPELLER 1"},  {9, "RIGT WING 1"},  {16, "LEFT H STAB"}, {29, "MISC WING 10"},
               {40, "ENG PYLN 1a"}, {55, "ENG PYLN 8b"}, {56, "FUSELAGE"},    {76, "MISC BODY 20"},
               {84, "NACELLE 8"},   {94, "W-FAIRING 10"}, {95, ""},           {-1, ""}};
  for (const auto& c : cases) EXPECT_EQ(partname(c.p), c.name) << c.p;
}

TEST(part_queries, EnginesAndPropellersBySearchKind)
{
  veh_class jet;
  jet.acf_num_engn = 2;
  jet.acf_num_prop = 0;
  jet.engn[0].type = jet.engn[1].type = JET_HIB;
  // The expected answers for engine 1, indexed by search kind 0 to 6. Engine 2 lies past
  // acf_num_engn, so it fails for each kind.
  const bool engine_1[7] = {true, false, true, false, false, true, false};
  for (int k = 0; k < 7; ++k) {
    EXPECT_EQ(jet.has_this_thru_new(1, k), engine_1[k]) << k;
    EXPECT_FALSE(jet.has_this_thru_new(2, k)) << k;
  }

  veh_class tip;
  tip.acf_num_engn = 1;
  tip.engn[0].type = TIP;  // a tip rocket turns a rotor and is a rocket
  EXPECT_TRUE(tip.has_this_thru_new(0, 3));
  EXPECT_TRUE(tip.has_this_thru_new(0, 6));
  EXPECT_FALSE(tip.has_this_thru_new(0, 4));
  tip.engn[0].type = 42;  // no kind
  EXPECT_FALSE(tip.has_this_thru_new(0, 3));
  tip.engn.clear();  // a counted engine without a record has no kind
  // Kind 2 is still answered from acf_num_engn, whereas kind 3 needs the type held in the record.
  EXPECT_TRUE(tip.has_this_thru_new(0, 2));
  EXPECT_FALSE(tip.has_this_thru_new(0, 3));

  alert_catcher alerts;
  // Kinds end at 6. The catcher turns the crash alert into an exception, so the test survives and
  // can read the recorded text.
  EXPECT_THROW(jet.has_this_thru_new(0, 7), alert_catcher::fatal);
  ASSERT_EQ(alerts.alerts().size(), 1u);
  EXPECT_EQ(alerts.alerts()[0].lines[0], "Bad has_this_thru search type!");
  EXPECT_EQ(alerts.alerts()[0].kind, t_crash);
}

// Gives each test fresh global aircraft and flight lists, with flight 0 flying aircraft 0.
class part_presence : public testing::Test {
 protected:
  void SetUp() override
  {
    veh.assign(veh_slots, veh_class{});
    flt.assign(veh_slots, flt_class{});
    // The link points into the veh list, so it can only be set once that list has its final size;
    // TearDown clears the flights first for the same reason.
    flt[0].veh_link = &veh[0];
  }
  void TearDown() override
  {
    flt.clear();
    veh.clear();
  }
  static void fail(int i) { flt[0].fail.state[static_cast<std::size_t>(i)] = fail_state_failed; }
};

TEST_F(part_presence, WingsNowFollowFailuresExceptForBodies)
{
  veh_class& d = veh[0];
  d.acf_num_prop = 1;
  // Part 0 needs no flag here, since one propeller already puts it in use as a blade.
  for (int p : {8, 20, 40, 56}) d.part[static_cast<std::size_t>(p)].part_specs_eq = 1;
  const flt_class& f = flt[0];
  for (int p : {0, 8, 20, 40, 56}) EXPECT_TRUE(f.has_this_wing_now(p)) << p;
  EXPECT_FALSE(f.has_this_wing_now(1));
  EXPECT_FALSE(f.has_this_wing_now(9));
  fail(270);
  fail(454);
  fail(466);
  fail(476);
  for (int p : {0, 8, 20, 40}) EXPECT_FALSE(f.has_this_wing_now(p)) << p;
  // Part 56 is the fuselage: the failures that removed the four wing parts leave it in place. Part
  // 95 is one past the last part.
  EXPECT_TRUE(f.has_this_wing_now(56));
  EXPECT_FALSE(f.has_this_wing_now(95));
}

TEST_F(part_presence, DataRowsOfTheUsersAircraft)
{
  veh_class& d = veh[0];
  d.acf_num_engn = 1;
  d.acf_num_prop = 1;
  d.engn[0].type = RCP_INJ;
  d.part[8].part_specs_eq = 1;
  d.gear[2].gear_type = 2;
  d.acf_num_batteries = 2;
  // The rows follow the design: gear 2 has a type and gear 3 has none, so selector 100 shows row 2
  // but not row 3, and two batteries give selector 104 a row 1 but no row 2.
  const struct {
    int selector;
    int i;
    bool exists;
  } before[] = {{4, 0, true},   {1, 0, true},   {5, 0, false},  {2, 1, false},   {100, 2, true},
                {100, 3, false}, {100, 10, false}, {101, 0, true}, {101, 1, false}, {101, 8, true},
                {104, 1, true},  {104, 2, false}, {7, 0, true},    {99, 5, true}};
  for (const auto& c : before) EXPECT_EQ(use_data(c.selector, c.i), c.exists) << c.selector << " " << c.i;
  fail(270);
  fail(454);
  EXPECT_FALSE(use_data(4, 0));
  EXPECT_FALSE(use_data(1, 0));
  EXPECT_FALSE(use_data(101, 0));
  // Row 8 outlives the two failures that took row 0 away, so rows of one selector come and go
  // separately.
  EXPECT_TRUE(use_data(101, 8));
}

}  // namespace
