// The editor's instrument context: every panel record belongs to the 2-D
// or the 3-D panel, none kept apart at the end for the simulator's own
// use, and instruments are lit fully whatever their rheostats.
#include <gtest/gtest.h>

#include "panel/inst_class.h"
#include "panel/panel_records.h"
#include "support/alert_catcher.h"
#include "support/gl_test_context.h"
#include "systems/navi.h"
#include "veh/veh.h"
#include "world/colr.h"

namespace {

// Three tests set up the shared globals veh, navi, inst and colr by hand, call one panel routine
// and read the result back from a return value or a colour. The lit-colour test goes through slot
// 57 of colr, and the last one needs a live GL context and is skipped without it.
TEST(EditorPanelGroups, RecordsBelowTheFirst3dIndexAreThe2dPanelAndTheRestThe3d)
{
  veh.assign(1, veh_class{});
  veh[0].panl.resize(5);
  veh[0].panel_inst_3d = 3;
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(use_this_ins(i, 0), i < 3) << i;
    EXPECT_EQ(use_this_ins(i, 1), i >= 3) << i;
  }
  // Index 5 is one past the last record, so the 3-D group has to stop at the panel's size as well
  // as start at 3.
  EXPECT_FALSE(use_this_ins(5, 1));
  veh.clear();
}

TEST(EditorInstrumentLight, RheostatsDoNotDimTheLitColour)
{
  navi.instrument_brightness_ratio[0] = 0.0f;
  navi.HUD_brightness_ratio = 0.0f;
  inst.rheo_index = 0;
  inst.lit_absolute = 1;
  colr.cockpit_light_level[0] = 0.2f;
  colr.cockpit_light_level[1] = 1.5f;
  colr.cockpit_light_level[2] = 0.3f;
  struct lit_case {
    int col_type;
    float r, g, b;
  };
  // Type 0 expects each cockpit level raised to at least 1: red 0.2 becomes 1.0 while green 1.5
  // stays. Types 1 and 2 expect plain 1.0.
  for (const lit_case& c : {lit_case{0, 1.0f, 1.5f, 1.0f}, lit_case{1, 1.0f, 1.0f, 1.0f}, lit_case{2, 1.0f, 1.0f, 1.0f}}) {
    colr.col_assign(57, 0.0f, 0.0f, 0.0f);
    inst.set_lit_col(c.col_type);
    EXPECT_EQ(colr.slots[57][0], c.r) << c.col_type;
    EXPECT_EQ(colr.slots[57][1], c.g) << c.col_type;
    EXPECT_EQ(colr.slots[57][2], c.b) << c.col_type;
  }
  alert_catcher alerts;
  // The 0.5 preset shows that the bad type throws before red is written.
  colr.col_assign(57, 0.5f, 0.5f, 0.5f);
  EXPECT_THROW(inst.set_lit_col(3), alert_catcher::fatal);
  ASSERT_EQ(alerts.alerts().size(), 1u);
  EXPECT_EQ(alerts.alerts()[0].lines[0], "bad col_type!");
  EXPECT_EQ(colr.slots[57][0], 0.5f);
  navi = navi_class{};
  colr = colr_class{};
}

TEST(EditorInstrumentLight, EndingAnInstrumentLeavesTheCockpitLightAsItWas)
{
  gl_test_context gl(16, 16);
  if (!gl.ok()) GTEST_SKIP() << "no X display with GLX";
  const float outside = colr.outside_light_level[0];
  // The 0.25 offset keeps the two levels apart, so copying the outside light over the cockpit's
  // would show.
  colr.cockpit_light_level[0] = outside + 0.25f;
  inst.set_ins(-1);
  EXPECT_EQ(colr.cockpit_light_level[0], outside + 0.25f);
  colr = colr_class{};
}

}  // namespace
