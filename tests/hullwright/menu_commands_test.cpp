// The editor's menu items: a window opens with an empty undo history, the
// rotation items run their commands, the spin items start a spin, and the
// metric refusal saves and ends nothing.
#include <gtest/gtest.h>

#include "fm/flt.h"
#include "hwr_command_actions.h"
#include "hwr_settings.h"
#include "hwr_undo.h"
#include "shell/shell_globals.h"
#include "sim/app_handlemenu.h"
#include "support/alert_catcher.h"
#include "ui/wins.h"
#include "veh/veh.h"

namespace {

class MenuCommands : public ::testing::Test {
 protected:
  void SetUp() override
  {
    veh.assign(2, veh_class{});
    flt.assign(2, flt_class{});
    veh[0].veh_clear(0);
    hwr_stg = hwr_settings{};
    app_done = 0;
    HWR_register_command_actions();
    UNDO_PurgeUndo();
  }
  void TearDown() override
  {
    UNDO_PurgeUndo();
    wins.cur_win = 0;
    veh.clear();
    flt.clear();
    app_done = 0;
  }
};

TEST_F(MenuCommands, OpeningAWindowEmptiesTheHistoryEvenForTheOpenOne)
{
  wins.cur_win = 608;
  UNDO_BeginCommand("x");
  UNDO_CompleteCommand();
  ASSERT_TRUE(UNDO_HasUndo(nullptr));
  APP_handlemenu(608);
  EXPECT_FALSE(UNDO_HasUndo(nullptr));
  EXPECT_EQ(wins.cur_win, 608);
}

TEST_F(MenuCommands, TheFrontAndBackItemsTurnTheView)
{
  APP_handlemenu(1203);
  EXPECT_FLOAT_EQ(flt[0].psi, 180.0f);
  APP_handlemenu(1204);
  EXPECT_FLOAT_EQ(flt[0].psi, 0.0f);
  APP_handlemenu(1200);
  EXPECT_FLOAT_EQ(flt[0].phi, -90.0f);
}

TEST_F(MenuCommands, TheSpinItemsStartASpin)
{
  hwr_stg.spin_angle = 100.0f;
  APP_handlemenu(1227);
  EXPECT_FLOAT_EQ(hwr_stg.spin_angle, 0.0f);
  EXPECT_FLOAT_EQ(hwr_stg.spin_target, 405.0f);
  APP_handlemenu(1228);
  EXPECT_FLOAT_EQ(hwr_stg.spin_target, 765.0f);
}

TEST_F(MenuCommands, TheMetricRefusalSavesAndEndsNothing)
{
  alert_catcher alerts;
  APP_handlemenu(1530);
  ASSERT_EQ(alerts.alerts().size(), 1u);
  EXPECT_EQ(alerts.alerts()[0].lines[0], "GET THE FRAK OUT! DO NOT SAVE THE METRIC ACF!");
  EXPECT_EQ(alerts.alerts()[0].kind, t_warn);
  EXPECT_EQ(app_done, 0);
}

TEST_F(MenuCommands, QuitWithNothingChangedEnds)
{
  APP_handlemenu(306);
  EXPECT_EQ(app_done, 1);
}

TEST_F(MenuCommands, NoItemStartsWhileTheBatchRuns)
{
  hwr_stg.batch_running = 1;
  APP_handlemenu(306);
  APP_handlemenu(608);
  EXPECT_EQ(app_done, 0);
  EXPECT_NE(wins.cur_win, 608);
}

TEST_F(MenuCommands, TheSmoothingItemsSmoothThePresentBodiesOfTheirGroup)
{
  veh_class& v = veh[0];
  for (int i : {56, 77, 78}) {
    v.part[i].part_specs_eq = i != 78;
    v.part[i].s_dim = 3;
    v.part[i].r_dim = 10;
    v.part[i].part_rad = 3.0f;
    v.part[i].geo_xyz[1][2][0] = 2.5f;
  }
  APP_handlemenu(1501);  // ellipse-smooth the nacelles
  // Point 1 moves toward the ellipse through point 2; the absent nacelle
  // and the fuselage stay as they were.
  EXPECT_GT(v.part[77].geo_xyz[1][1][0], 0.1f);
  EXPECT_FLOAT_EQ(v.part[78].geo_xyz[1][1][0], 0.0f);
  EXPECT_FLOAT_EQ(v.part[56].geo_xyz[1][1][0], 0.0f);
}

}  // namespace
