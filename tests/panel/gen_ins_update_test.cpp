// The common frame of the generic instruments: show conditions, groups and
// the value written back through the key frames.
#include "panel/gen_ins_update.h"

#include <gtest/gtest.h>

#include <cstring>

#include "panel/ins_enum.h"
#include "panel/ins_families.h"
#include "panel/inst_class.h"
#include "support/zvpm_manager.h"
#include "veh/veh.h"

namespace {

// An empty name leaves that condition or value reference unset, which lets one helper serve
// records that use just one of the three.
veh_panl_class gen(int type, const char* lo, float check_lo, const char* hi, float check_hi, const char* use)
{
  veh_panl_class r;
  r.ins_type = type;
  std::strncpy(r.dataref_lo, lo, sizeof r.dataref_lo - 1);
  std::strncpy(r.dataref_hi, hi, sizeof r.dataref_hi - 1);
  std::strncpy(r.dataref_use, use, sizeof r.dataref_use - 1);
  r.check_lo = check_lo;
  r.check_hi = check_hi;
  return r;
}

class GenInsUpdate : public ::testing::Test {
 protected:
  void TearDown() override
  {
    // Both are globals, and inst was set up from veh[0], so they are reset together.
    veh.clear();
    inst = inst_class{};
  }
  void build(std::initializer_list<veh_panl_class> recs)
  {
    veh.assign(1, veh_class{});
    // The place in the list becomes the instrument number the tests pass to gen_ins_shown,
    // group_vis and gen_ins_store.
    for (const veh_panl_class& r : recs) veh[0].panl.push_back(r);
    inst.init_inst_for_plane(&veh[0]);
  }
  const zvpm_manager_loaded manager;
};

TEST_F(GenInsUpdate, ShowConditionsIncludeTheirThresholds)
{
  ASSERT_TRUE(manager.loaded());
  float value = 1.0f;
  scoped_dataref ref(register_float("test/gen/value", &value));
  // The low check shows an instrument while the value is at or below its threshold, the high check
  // while it is at or above. The last record uses -5 on purpose: a missing reference read as 0
  // would fail that check and hide it.
  build({gen(inst_gen_needle, "test/gen/value", 1.0f, "", 0, ""),
         gen(inst_gen_needle, "", 0, "test/gen/value", 1.0f, ""),
         gen(inst_ins_group, "test/gen/value", 0.5f, "", 0, ""),
         gen(inst_gen_needle, "no/such/ref", -5.0f, "", 0, "")});
  // Values just either side of 1 show that equality counts for both checks: at 1.0001 the low one
  // fails, at 0.9999 the high one.
  struct row {
    float v;
    bool lo, hi, group;
  } rows[] = {{1.0f, true, true, false}, {1.0001f, false, true, false}, {0.9999f, true, false, false},
              {0.5f, true, false, true}};
  for (const row& r : rows) {
    value = r.v;
    EXPECT_EQ(gen_ins_shown(0), r.lo) << r.v;
    EXPECT_EQ(gen_ins_shown(1), r.hi) << r.v;
    EXPECT_EQ(group_vis(2), r.group) << r.v;
    EXPECT_TRUE(gen_ins_shown(3)) << "a reference that names nothing sets no condition";
  }
}

TEST_F(GenInsUpdate, StoredValuesGoBackThroughTheKeyFrames)
{
  ASSERT_TRUE(manager.loaded());
  float value = 0.0f;
  scoped_dataref ref(register_float("test/gen/knob", &value));
  veh_panl_class knob = gen(inst_gen_rheostat, "", 0, "", 0, "test/gen/knob");
  knob.kf_count = 2;
  // Only the upper key frame is filled in; the lower one keeps the record's starting values, and
  // the result below shows it at 0 for both input and output.
  knob.kf_input[1] = 1.0f;
  knob.kf_output[1] = 270.0f;
  knob.kf_power[0] = 1.0f;
  veh_panl_class command = gen(inst_gen_rheostat, "", 0, "", 0, "CMND=sim/none/none");
  build({knob, command});
  // Storing runs the key frames backwards, from shown output to dataref input: 135 of 270 is
  // halfway, so 0.5 of the range 0 to 1 is written.
  gen_ins_store(0, 135.0f);
  EXPECT_FLOAT_EQ(value, 0.5f);
  EXPECT_FLOAT_EQ(gen_dref_value(inst.ins_temp[1].dref_use), 0.0f) << "a command not held reads 0";
  gen_ins_store(1, 135.0f);  // a command is never written
  gen_ins_store(7, 135.0f);  // nor a record that does not exist
  // Checked again because neither ignored call may disturb the first knob's dataref.
  EXPECT_FLOAT_EQ(value, 0.5f);
}

}  // namespace

#include "panel/gen_display_kinds.h"
#include "panel_fixture.h"
#include "ui/mbar.h"
#include "ui/wins.h"

namespace {

class GenNeedle : public panel_test {};

TEST_F(GenNeedle, DraggingAcrossTheBottomTurnsTheShortWayAndStopsAtTheRange)
{
  if (!gl) GTEST_SKIP() << "no display";
  const zvpm_manager_loaded manager;
  ASSERT_TRUE(manager.loaded());
  float value = 170.0f;
  scoped_dataref ref(register_float("test/gen/needle", &value));
  veh_panl_class n = gen(inst_gen_needle, "", 0, "", 0, "test/gen/needle");
  n.kf_count = 2;
  // The range covers the full circle with its ends meeting at the bottom, which is where a plain
  // difference of angles goes wrong.
  n.kf_input[0] = n.kf_output[0] = -180.0f;
  n.kf_input[1] = n.kf_output[1] = 180.0f;
  n.kf_power[0] = 1.0f;
  n.is_draggable = 1;
  // The grab box is 10 about the needle's tip, and offset puts that tip 50 from the pivot.
  n.click_rad = 10.0f;
  n.offset = 50.0f;
  acf().panl.push_back(n);
  inst.init_inst_for_plane(&acf());
  inst.set_ins(0);
  inst.ins_size = 1.0f;
  wins.org_x = wins.org_y = 0.0f;
  wins.draw_dy = 1000;
  mbar.open_menu = -1;
  // Places the mouse on the circle of the tip. Angles are clockwise from straight up, so x takes
  // the sine and y the cosine; the factor is pi / 180.
  const auto at = [](float deg) {
    mnw.mouse_x = 50.0f * std::sin(deg * 0.017453294f);
    mnw.mouse_y = 50.0f * std::cos(deg * 0.017453294f);
  };
  mnw.mouse_is_down = mnw.mouse_went_down = 1;
  at(170.0f);
  // The press lands exactly on the tip, so the value stays put and only the drag begins, kept in
  // gen_state for the later frames.
  gen_display_kind(0, acf().panl[0], value, value, 0, 1, true);
  EXPECT_NEAR(value, 170.0f, 1e-3f);
  EXPECT_EQ(inst.ins_temp[0].gen_state, 1);
  mnw.mouse_went_down = 0;
  at(-175.0f);  // outside the tip's box, but the drag holds on
  gen_display_kind(0, acf().panl[0], value, value, 0, 1, true);
  // -175 is the same direction as 185, which is 15 on from 170. The sum of 185 is then held to
  // 180. Without the short way round, the needle would swing back by 345.
  EXPECT_FLOAT_EQ(value, 180.0f) << "+15 the short way, stopped at the range";
  // The value is moved by hand while the drag is on, so the next turn is measured from 100 and not
  // from where the drag began.
  value = 100.0f;
  at(120.0f);
  gen_display_kind(0, acf().panl[0], value, value, 0, 1, true);
  EXPECT_NEAR(value, 120.0f, 1e-3f);
  mnw.mouse_is_down = 0;
  gen_display_kind(0, acf().panl[0], value, value, 0, 1, true);
  EXPECT_EQ(inst.ins_temp[0].gen_state, 0) << "the drag ends with the button";
}

}  // namespace
