// Which parts an aircraft shows now, and how aircraft colours pass through
// night vision.
#include <gtest/gtest.h>

#include "fm/flt.h"
#include "support/alert_catcher.h"
#include "veh/veh.h"
#include "world/colr.h"

namespace {

class acdraw_presence : public testing::Test {
 protected:
  void SetUp() override
  {
    veh.assign(veh_slots, veh_class{});
    flt.assign(veh_slots, flt_class{});
    flt[0].veh_link = &veh[0];
  }
  void TearDown() override
  {
    flt.clear();
    veh.clear();
  }
  static void fail(int i) { flt[0].fail.state[static_cast<std::size_t>(i)] = fail_state_failed; }
};

TEST_F(acdraw_presence, FailuresTakeOffTheirPartsOnly)
{
  veh_class& d = veh[0];
  d.acf_num_prop = 1;
  for (int p : {8, 20, 30, 40, 56, 77, 85}) d.part[static_cast<std::size_t>(p)].part_specs_eq = 1;
  const flt_class& f = flt[0];
  for (int p : {0, 8, 20, 30, 40, 56, 77, 85}) EXPECT_EQ(f.has_this_part_now(p), 1) << p;
  for (int p : {1, 9, 57, 78}) EXPECT_EQ(f.has_this_part_now(p), 0) << p;
  for (int i : {270, 454, 466, 476}) fail(i);
  // Engine 0 separated takes propeller 0 and nacelle 0 with it; miscellaneous
  // wings from 11 on have no separation failure, bodies none at all.
  for (int p : {0, 8, 20, 40, 77}) EXPECT_EQ(f.has_this_part_now(p), 0) << p;
  for (int p : {30, 56, 85}) EXPECT_EQ(f.has_this_part_now(p), 1) << p;
}

TEST_F(acdraw_presence, AnIndexBeyondThePartsIsAProgrammingError)
{
  alert_catcher alerts;
  EXPECT_THROW(flt[0].has_this_part_now(95), alert_catcher::fatal);
  ASSERT_EQ(alerts.alerts().size(), 1u);
  EXPECT_EQ(alerts.alerts()[0].lines[0], "Bad has_this_part search type!");
}

}  // namespace
