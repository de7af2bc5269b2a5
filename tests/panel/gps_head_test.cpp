// The simple GPS head driven by its unit commands: the mode buttons reset
// the plan to a destination of their kind, the knob spells entry 1 and
// looks it up, the cursor wraps, and a failed receiver ignores it all.
#include <gtest/gtest.h>

#include <cstring>

#include "failures/failure_states.h"
#include "fm/flt.h"
#include "panel/fms_entry_ops.h"
#include "panel/radio_heads.h"
#include "sim/fms_plan.h"

namespace {

// The command keys of "sim/GPS/...".
constexpr int mode_airport = 12, mode_vor = 11, mode_ndb = 10, mode_waypoint = 13;
constexpr int fine_down = -1, fine_up = 1, coarse_down = -2, coarse_up = 2;

class GpsHead : public ::testing::Test {
 protected:
  void SetUp() override
  {
    flt.assign(1, flt_class{});
    for (xfms_class& p : xfms) p.reset_plan();
    update_GPS(0, mode_airport);  // the shared cursor back to 0
  }
  void TearDown() override { flt.clear(); }
  static const xfms_class& plan() { return xfms[0]; }
};

TEST_F(GpsHead, ModeButtonsResetThePlanToTheirKindWithoutALookup)
{
  xfms[0].fms_found_type[7] = 3;
  xfms[0].dest_entry = 7;
  struct c {
    int key, kind;
  } cases[] = {{mode_vor, 3}, {mode_ndb, 2}, {mode_waypoint, 11}, {mode_airport, 1}};
  for (const c& t : cases) {
    update_GPS(0, t.key);
    EXPECT_EQ(plan().fms_type[1], t.kind);
    EXPECT_EQ(plan().fms_found_type[1], t.kind);
    EXPECT_STREQ(plan().fms_id[1], "");
    EXPECT_EQ(plan().fms_found_type[7], 0);
    EXPECT_EQ(plan().dest_entry, 1);
    EXPECT_EQ(plan().disp_entry, 1);
  }
  EXPECT_EQ(xfms[1].fms_type[1], 1) << "the commands act on plan 0 only";
}

TEST_F(GpsHead, KnobStepsCharactersAndTheCursorWraps)
{
  update_GPS(0, mode_vor);
  update_GPS(0, fine_up);  // d = -1
  EXPECT_STREQ(plan().fms_id[1], " ");
  EXPECT_EQ(plan().fms_found_type[0], fms_kind_lat_lon) << "every step writes the present position";
  update_GPS(0, fine_up);
  EXPECT_STREQ(plan().fms_id[1], "Z");
  update_GPS(0, fine_down);
  update_GPS(0, fine_down);
  EXPECT_STREQ(plan().fms_id[1], "0");
  EXPECT_EQ(plan().fms_found_type[1], 0) << "looked up: no VOR 0";

  update_GPS(0, coarse_down);
  update_GPS(0, fine_down);
  EXPECT_STREQ(plan().fms_id[1], "0") << "position 4 lies behind the end";
  EXPECT_EQ(plan().fms_id[1][4], '1');
  update_GPS(0, coarse_up);
  update_GPS(0, fine_down);
  EXPECT_STREQ(plan().fms_id[1], "1") << "back at position 0";
}

TEST_F(GpsHead, FailedReceiverIgnoresItsCommands)
{
  flt[0].fail.state[60] = fail_state_failed;
  update_GPS(0, mode_vor);
  EXPECT_EQ(plan().fms_type[1], 1);
  update_GPS(0, fine_down);
  EXPECT_STREQ(plan().fms_id[1], "");
  flt[0].fail.state[60] = 0;
  update_GPS(0, mode_vor);
  EXPECT_EQ(plan().fms_type[1], 3);
}

}  // namespace
