// In the editor every panel record belongs to the 2-D or the 3-D panel:
// none is kept apart at the end for the simulator's own use.
#include <gtest/gtest.h>

#include "panel/panel_records.h"
#include "veh/veh.h"

namespace {

TEST(EditorPanelGroups, RecordsBelowTheFirst3dIndexAreThe2dPanelAndTheRestThe3d)
{
  veh.assign(1, veh_class{});
  veh[0].panl.resize(5);
  veh[0].panel_inst_3d = 3;
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(use_this_ins(i, 0), i < 3) << i;
    EXPECT_EQ(use_this_ins(i, 1), i >= 3) << i;
  }
  EXPECT_FALSE(use_this_ins(5, 1));
  veh.clear();
}

}  // namespace
