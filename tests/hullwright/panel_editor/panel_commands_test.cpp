// The panel editor's commands on a small panel, their undo steps, and the
// import and export of instruments files.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "hwr_undo.h"
#include "panel/generic_instruments.h"
#include "panel_editor/zav_panel_cmnds.h"
#include "panel_editor/zav_panel_globals.h"
#include "panel_editor/zav_panel_import.h"
#include "shell/shell_globals.h"
#include "support/temp_dir.h"
#include "ui/wins.h"
#include "veh/veh.h"

namespace {

// Runs editor commands through panel_handle_cmnd_once on the records of veh[0] and compares the
// resulting order, selection, parents and number of undo steps. The aircraft, window, selection
// and undo history are globals, so the fixture resets them around each test. Most tests build
// records with make, select slots, issue a command and read the order back as a string from
// names(). A record stores its parent as slot plus one, with 0 for top level, while pnl_get_parent
// returns the slot itself or -1.
class PanelCommands : public ::testing::Test {
 protected:
  void SetUp() override
  {
    veh.assign(1, veh_class{});
    wins = wins_class{};
    // Has to follow the reset of wins, which would overwrite it. The current window decides which
    // section of the panel the commands work on.
    wins.cur_win = pnl_window_2d;
    pnl_clr_sel();
    UNDO_PurgeUndo();
  }
  void TearDown() override
  {
    UNDO_PurgeUndo();
    pnl_clr_sel();
    veh.clear();
    wins = wins_class{};
  }
  // Top-level records named a, b, c, ...; the first n_2d are the 2-D panel.
  void make(int n, int n_2d)
  {
    auto& v = veh[0].panl;
    v.assign(static_cast<size_t>(n), veh_panl_class{});
    for (int i = 0; i < n; ++i) {
      v[i].ins_type = 1;
      v[i].name[0] = static_cast<char>('a' + i);
      // The spacing of 100 lets a test tell from ins_x alone which records moved: b starts at 100,
      // c at 200.
      v[i].ins_x = static_cast<float>(i * 100);
    }
    // The boundary is the slot of the first 3-D record: make(5, 4) puts a to d in the 2-D panel
    // and e in the 3-D one.
    veh[0].panel_inst_3d = n_2d;
  }
  std::string names() const
  {
    std::string s;
    // Empty slots and groups are shown by type before the name is looked at, so an emptied record
    // reads as '_' whatever name it still holds.
    for (const auto& r : veh[0].panl) s += r.ins_type == -1 ? '_' : r.ins_type == pnl_group_type ? 'G' : r.name[0];
    return s;
  }
};

TEST_F(PanelCommands, OrderChangesStayInsideTheSectionAndAbortOtherwise)
{
  make(5, 4);
  pnl_set_sel({0});
  // Slot 0 has nothing before it, so the command changes nothing and must not leave an undo step
  // either.
  panel_handle_cmnd_once(cmnd_pan_move_bck);
  EXPECT_EQ(names(), "abcde");
  EXPECT_EQ(UNDO_undo_count(), 0);
  pnl_set_sel({2});
  panel_handle_cmnd_once(cmnd_pan_move_fwd);
  EXPECT_EQ(names(), "abdce");
  // The selection follows the record, not the slot: c went from 2 to 3 when it changed places with
  // d.
  EXPECT_EQ(*g_panel_sel, (std::set<int>{3}));
  panel_handle_cmnd_once(cmnd_pan_move_fwd);  // already last of the 2-D panel
  EXPECT_EQ(names(), "abdce");
  // Of the three commands issued, only the one that really moved c was recorded.
  EXPECT_EQ(UNDO_undo_count(), 1);
}

TEST_F(PanelCommands, GroupingGathersTheSelectionBehindANewGroupAndUngroupingLiftsIt)
{
  make(10, 10);
  pnl_set_sel({3, 7});
  panel_handle_cmnd_once(cmnd_group);
  // Slots 3 and 7 are d and h. The group takes slot 3, d follows at 4, h is pulled up to 5, and e,
  // f and g slide to 6, 7 and 8.
  EXPECT_EQ(names(), "abcGdhefgij");
  EXPECT_EQ(*g_panel_sel, (std::set<int>{3}));
  EXPECT_EQ(pnl_get_parent(4), 3);
  EXPECT_EQ(pnl_get_parent(5), 3);
  EXPECT_EQ(pnl_get_parent(6), -1);
  EXPECT_STREQ(veh[0].panl[3].name, "New Group");
  EXPECT_TRUE(panel_is_cmnd_avail(cmnd_ungroup));
  panel_handle_cmnd_once(cmnd_ungroup);
  // The vector keeps its 11 entries: the group's record is emptied and ends up behind the used
  // ones, and h stays next to d.
  EXPECT_EQ(names(), "abcdhefgij_");
  EXPECT_EQ(pnl_get_parent(3), -1);
  UNDO_Undo();
  // Only the ungrouping is taken back; the grouping before it is a separate step.
  EXPECT_EQ(names(), "abcGdhefgij");
}

TEST_F(PanelCommands, DeleteEmptiesTheSubtreeAndDuplicateOffsetsTheCopy)
{
  make(4, 4);
  veh[0].panl[2].parent = 2;  // c inside b
  pnl_set_sel({1});
  panel_handle_cmnd_once(cmnd_pan_delete);
  // Deleting b takes its child c along, then d closes the gap from slot 3 to slot 1. The vector
  // still has four slots.
  EXPECT_EQ(names(), "ad__");
  EXPECT_TRUE(g_panel_sel->empty());
  pnl_set_sel({0});
  panel_handle_cmnd_once(cmnd_duplicate);
  // The copy lands right after its original and d moves to slot 2, using up one of the two empty
  // slots.
  EXPECT_EQ(names(), "aad_");
  EXPECT_EQ(*g_panel_sel, (std::set<int>{1}));
  EXPECT_EQ(veh[0].panl[1].ins_x, 10.0f);
  EXPECT_EQ(veh[0].panl[1].ins_y, -10.0f);
  EXPECT_STREQ(veh[0].panl[1].name, "a 2");
}

TEST_F(PanelCommands, NudgingMovesTheSelectionWithItsMembersAsOneStep)
{
  make(3, 3);
  veh[0].panl[1].parent = 1;
  pnl_set_sel({0});
  panel_handle_cmnd_once(cmnd_gen_RGT);
  EXPECT_EQ(veh[0].panl[0].ins_x, 10.0f);
  // b is a child of a, so it moves from 100 to 110 although only a is selected; c, at top level,
  // stays at 200.
  EXPECT_EQ(veh[0].panl[1].ins_x, 110.0f);
  EXPECT_EQ(veh[0].panl[2].ins_x, 200.0f);
  EXPECT_EQ(UNDO_undo_count(), 1);
  pnl_clr_sel();
  panel_handle_cmnd_once(cmnd_gen_RGT);  // nothing selected: the canvas would scroll
  EXPECT_EQ(UNDO_undo_count(), 1);
}

TEST_F(PanelCommands, AnUndoStepIsNotPutBackInAnotherKindOfWindow)
{
  make(2, 2);
  pnl_set_sel({0});
  panel_handle_cmnd_once(cmnd_pan_delete);
  ASSERT_EQ(names(), "b_");
  wins.cur_win = 612;
  UNDO_Undo();
  EXPECT_EQ(names(), "b_");
  wins.cur_win = pnl_window_2d;
  UNDO_Redo();
  UNDO_Undo();
}

TEST_F(PanelCommands, AnInstrumentsFileIsImportedWithItsGroupAndWithoutUnsafeNames)
{
  temp_dir dir;
  app_path = dir.str();
  std::vector<veh_panl_class> list(3);
  list[0].ins_type = pnl_group_type;
  std::strcpy(list[0].name, "grp");
  for (int i = 1; i < 3; ++i) {
    list[i].ins_type = 802;
    // Parent 1 means entry 0 of the list, the group. These links count from the list's start, so
    // the import has to shift them to where the records land.
    list[i].parent = 1;
    list[i].name[0] = static_cast<char>('x' + i);
  }
  std::strcpy(list[1].pngfile, "../../outside");
  std::strcpy(list[2].pngfile, "needle");
  ASSERT_TRUE(generic_export("group.txt", list));
  make(2, 2);
  ASSERT_TRUE(panel_import_from("group.txt"));
  ASSERT_EQ(pnl_num_records(), 5);
  // The import goes to the 2-D section because that window is current, so the boundary moves from
  // 2 to 5.
  EXPECT_EQ(veh[0].panel_inst_3d, 5);
  EXPECT_EQ(*g_panel_sel, (std::set<int>{2, 3, 4}));
  // The group landed in slot 2 behind the two existing records, so its members now point there
  // instead of at 0.
  EXPECT_EQ(pnl_get_parent(3), 2);
  EXPECT_EQ(pnl_get_parent(4), 2);
  // The name that climbs out of the folder is blanked, but the record itself is still imported.
  EXPECT_STREQ(veh[0].panl[3].pngfile, "");
  EXPECT_STREQ(veh[0].panl[4].pngfile, "needle");
  EXPECT_EQ(UNDO_undo_count(), 1);
}

TEST_F(PanelCommands, ParentLinksThatDoNotPointBackBecomeTopLevel)
{
  std::vector<veh_panl_class> list(3);
  list[1].parent = 2;  // itself
  list[2].parent = 9;  // beyond the list
  list[0].parent = 0;
  pnl_repair_parents(list, "test");
  for (const auto& r : list) EXPECT_EQ(r.parent, 0);
  struct kase {
    const char* name;
    bool safe;
  };
  for (const kase& k : {kase{"gauges/needle", true}, kase{"../x", false}, kase{"/etc/x", false},
                        kase{"C:x", false}, kase{"", true}})
    EXPECT_EQ(pnl_safe_image_name(k.name), k.safe) << k.name;
}

TEST_F(PanelCommands, ExportingTheThreeDSectionRebasesItsParentsToTheList)
{
  temp_dir dir;
  app_path = dir.str();
  // a and b are 2-D, c and d are 3-D. The parent value 3 given to d below is slot 2, which is c.
  make(4, 2);
  veh[0].panl[2].ins_type = pnl_group_type;  // c, the first 3-D record, holds d
  veh[0].panl[3].parent = 3;
  wins.cur_win = pnl_window_3d;
  ASSERT_TRUE(panel_export_to("out.txt"));
  std::vector<veh_panl_class> back;
  ASSERT_TRUE(import_generic("out.txt", back));
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[0].parent, 0);
  // The export leaves out a and b, so c becomes entry 0 and the stored parent of d drops from 3 to
  // 1.
  EXPECT_EQ(back[1].parent, 1);
}

}  // namespace
