// The undo stack itself, on a body window's snapshots: the history keeps
// the newest 40 steps, a completed step drops the redo history, and a
// record that does not fit the body shown is refused, leaving it alone.
#include <gtest/gtest.h>

#include "hwr_body_import.h"
#include "hwr_undo.h"
#include "support/alert_catcher.h"
#include "ui/wins.h"
#include "veh/veh.h"

namespace {

class UndoStack : public ::testing::Test {
 protected:
  void SetUp() override
  {
    veh.assign(1, veh_class{});
    veh[0].veh_clear(0);
    body.s_dim = 3;
    body.r_dim = 10;
    wins.cur_win = 612;
    HWR_set_undo_body(&body);
    UNDO_PurgeUndo();
  }
  void TearDown() override
  {
    UNDO_CompleteCommand();
    UNDO_PurgeUndo();
    HWR_set_undo_body(nullptr);
    wins.cur_win = 0;
    veh.clear();
  }
  void edit(const char* name, float y)
  {
    UNDO_BeginCommand(name);
    body.geo_xyz[1][2][1] = y;
    UNDO_CompleteCommand();
  }
  float y() const { return body.geo_xyz[1][2][1]; }
  veh_part_class body;
};

TEST_F(UndoStack, TheNewestFortyStepsAreKept)
{
  for (int i = 1; i <= 41; ++i) edit("Edit point.", static_cast<float>(i));
  EXPECT_EQ(UNDO_undo_count(), 40);
  for (int i = 0; i < 45; ++i) UNDO_Undo();
  EXPECT_FLOAT_EQ(y(), 1.0f);  // the first step can no longer be undone
  EXPECT_EQ(UNDO_redo_count(), 40);
}

TEST_F(UndoStack, UndoAndRedoSwapTheStateAndKeepTheName)
{
  edit("Edit point.", 1.0f);
  edit("Copy station", 2.0f);
  UNDO_Undo();
  EXPECT_FLOAT_EQ(y(), 1.0f);
  char name[64] = {};
  ASSERT_TRUE(UNDO_HasRedo(name));
  EXPECT_STREQ(name, "Copy station");
  UNDO_Redo();
  EXPECT_FLOAT_EQ(y(), 2.0f);
  ASSERT_TRUE(UNDO_HasUndo(name));
  EXPECT_STREQ(name, "Copy station");
  UNDO_Undo();
  UNDO_Undo();
  EXPECT_FLOAT_EQ(y(), 0.0f);
  UNDO_CompleteCommand();  // no command open: still drops the redo history
  EXPECT_FALSE(UNDO_HasRedo(nullptr));
}

TEST_F(UndoStack, ASecondBeginReplacesTheFirstAndPurgeKeepsTheOpenCommand)
{
  UNDO_BeginCommand("first");
  body.geo_xyz[1][2][1] = 5.0f;
  UNDO_BeginCommand("second");
  UNDO_PurgeUndo();
  EXPECT_TRUE(UNDO_CommandInProgress());
  UNDO_CompleteCommand();
  ASSERT_EQ(UNDO_undo_count(), 1);
  UNDO_Undo();
  EXPECT_FLOAT_EQ(y(), 5.0f);  // the snapshot of the second Begin
}

TEST_F(UndoStack, AbortPutsTheStateBackAndPushesNothing)
{
  UNDO_BeginCommand("Edit point.");
  body.geo_xyz[1][2][1] = 7.0f;
  UNDO_AbortCommand();
  EXPECT_FLOAT_EQ(y(), 0.0f);
  EXPECT_FALSE(UNDO_CommandInProgress());
  EXPECT_FALSE(UNDO_HasUndo(nullptr));
}

TEST_F(UndoStack, ARecordOfAnotherWindowIsRefusedWithAMessage)
{
  wins.cur_win = 600;  // a parameter screen: the record holds the plain values
  UNDO_BeginCommand("Tune.");
  UNDO_CompleteCommand();
  wins.cur_win = 612;
  body.geo_xyz[1][2][1] = 3.0f;
  alert_catcher alerts;
  UNDO_Undo();
  ASSERT_EQ(alerts.alerts().size(), 1u);
  EXPECT_EQ(alerts.alerts()[0].lines[1], "Expected last cmd to be a body cmd, but it was not.");
  EXPECT_FLOAT_EQ(y(), 3.0f);
}

// Copying a station moves its shape onto the other one, which keeps its own
// place along the body; onto itself it changes nothing but is one step.
TEST_F(UndoStack, ACopiedStationKeepsItsPlaceAlongTheBody)
{
  for (int r = 0; r < 10; ++r) {
    body.geo_xyz[0][r][0] = 1.0f + r, body.geo_xyz[0][r][1] = -1.0f * r, body.geo_xyz[0][r][2] = 0.1f * r;
    body.geo_xyz[2][r][2] = 5.0f;
  }
  copy_station(body, 0, 2);
  const float shift = 5.0f - 0.45f;  // the difference of the mean positions
  for (int r = 0; r < 10; ++r) {
    EXPECT_FLOAT_EQ(body.geo_xyz[2][r][0], 1.0f + r);
    EXPECT_FLOAT_EQ(body.geo_xyz[2][r][1], -1.0f * r);
    EXPECT_NEAR(body.geo_xyz[2][r][2], 0.1f * r + shift, 1e-5);
  }
  const veh_part_class before = body;
  copy_station(body, 1, 1);
  EXPECT_TRUE(body == before);
  EXPECT_EQ(UNDO_undo_count(), 2);
  UNDO_Undo();
  UNDO_Undo();
  EXPECT_FLOAT_EQ(body.geo_xyz[2][3][2], 5.0f);
}

}  // namespace
