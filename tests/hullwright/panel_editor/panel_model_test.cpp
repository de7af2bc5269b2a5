// The panel editor's model on a small instrument vector: the edited
// instrument follows the selection, the hierarchy queries, and the slot
// operations keep parents pointing at the same records.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "panel_editor/zav_panel_globals.h"
#include "ui/wins.h"
#include "veh/veh.h"

namespace {

// Checks the editor's selection, hierarchy and slot functions directly on the records of veh[0].
// Each test lays out a panel with make, calls the model and compares the order and the parent
// links as strings of record letters, so a record that moved can be told from a link that broke.
// The listener below counts changes of the edited instrument and is registered by the fixture for
// the length of each test. Selection, clipboard, window and aircraft are globals, which is why
// SetUp and TearDown clear them.
int g_subsel_messages = 0;
void count_subsel(pnl_message_t m, void*)
{
  // Other messages are ignored, so a selection change that keeps the same edited instrument leaves
  // the count alone.
  if (m == pnl_msg_subsel_changed) ++g_subsel_messages;
}

class PanelModel : public ::testing::Test {
 protected:
  void SetUp() override
  {
    veh.assign(1, veh_class{});
    wins.cur_win = pnl_window_2d;
    pnl_clr_sel();
    pnl_clipboard_clear();
    g_subsel_messages = 0;
    // Registered after the clearing calls above, so messages they send are not counted.
    pnl_register_notify(count_subsel, nullptr);
  }
  void TearDown() override
  {
    // The same function and pointer pair as at registration identifies the listener to remove.
    pnl_unregister_notify(count_subsel, nullptr);
    pnl_clr_sel();
    veh.clear();
    wins = wins_class{};
  }
  // Records named by letter, parent slots given (-1 top level); the first
  // n_2d form the 2-D section.
  void make(const std::vector<int>& parents, int n_2d)
  {
    auto& v = veh[0].panl;
    v.assign(parents.size(), veh_panl_class{});
    for (size_t i = 0; i < parents.size(); ++i) {
      v[i].ins_type = 1;
      v[i].name[0] = static_cast<char>('a' + i);
      // Stored as slot plus one: -1 becomes 0 for top level, and slot 0 becomes 1.
      v[i].parent = static_cast<std::int16_t>(parents[i] + 1);
    }
    veh[0].panel_inst_3d = n_2d;
  }
  std::string names() const
  {
    std::string s;
    for (const auto& r : veh[0].panl) s += r.ins_type == -1 ? '_' : r.name[0];
    return s;
  }
  // The name of each record's parent, '-' at top level.
  std::string parent_names() const
  {
    std::string s;
    for (int i = 0; i < pnl_num_records(); ++i) {
      const int p = pnl_get_parent(i);
      // Naming the parent by letter keeps the expected string independent of slot numbers, which
      // shift when records move.
      s += p < 0 ? '-' : veh[0].panl[p].name[0];
    }
    return s;
  }
};

TEST_F(PanelModel, TheEditedInstrumentFollowsTheSelection)
{
  make({-1, -1, -1, -1, -1, -1, -1, -1}, 8);
  g_panel_subsel = -1;
  pnl_set_sel({3, 7});
  EXPECT_EQ(g_panel_subsel, 7);
  EXPECT_EQ(g_subsel_messages, 1);
  pnl_add_sel(5);
  // Adding 5 does not take the edit away from 7, which is still selected, so no message is sent.
  EXPECT_EQ(g_panel_subsel, 7);
  EXPECT_EQ(g_subsel_messages, 1);
  pnl_del_sel(7);
  // With 7 gone, 3 and 5 remain and 5 takes over.
  EXPECT_EQ(g_panel_subsel, 5);
  EXPECT_EQ(g_subsel_messages, 2);
  pnl_clr_sel();
  pnl_clr_sel();
  EXPECT_EQ(g_panel_subsel, -1);
  // The first clear sends the third message; the second finds nothing selected and sends none.
  EXPECT_EQ(g_subsel_messages, 3);
}

TEST_F(PanelModel, HierarchyQueriesAndTheSelectionIteratorWalkSubtreesOnce)
{
  make({-1, 0, 0, 2, -1}, 5);  // 0 holds 1 and 2; 2 holds 3
  // The result is one past the last slot of the subtree: 0 holds slots 1 to 3, hence 4, and the
  // childless 1 gives 2.
  EXPECT_EQ(pnl_bottom_of_parent(0), 4);
  EXPECT_EQ(pnl_bottom_of_parent(2), 4);
  EXPECT_EQ(pnl_bottom_of_parent(1), 2);
  // Depth counts the parents above: 3 lies in 2, which lies in 0.
  EXPECT_EQ(pnl_get_depth(3), 2);
  struct kase {
    std::set<int> sel;
    std::vector<int> walk;
    std::set<int> top;
  };
  // The walk includes unselected descendants but visits no slot twice: {0, 3} walks 0 to 3 with 3
  // once. The top set drops slots whose ancestor is also selected, so {2, 3} leaves 2.
  for (const kase& k : {kase{{2, 3}, {2, 3}, {2}}, kase{{0, 3}, {0, 1, 2, 3}, {0}}, kase{{1, 4}, {1, 4}, {1, 4}}}) {
    pnl_set_sel(k.sel);
    std::vector<int> walk;
    for (ins_sel_iterator it; it; ++it) walk.push_back(*it);
    EXPECT_EQ(walk, k.walk);
    std::set<int> top;
    pnl_get_top_sel(top);
    EXPECT_EQ(top, k.top);
  }
}

TEST_F(PanelModel, HidingAndLockingReachDescendantsButOpeningDoesNot)
{
  make({-1, 0, 0, 2, -1}, 5);
  pnl_set_bit(0, HIDE, 1);
  // Slots 1 and 2 are children of 0 and slot 3 a grandchild, so this covers more than one level;
  // slot 4 lies outside the group.
  for (int s = 0; s < 4; ++s) EXPECT_TRUE(pnl_get_bit(s, HIDE)) << s;
  EXPECT_FALSE(pnl_get_bit(4, HIDE));
  pnl_set_bit(0, GROUP_OPEN, 1);
  EXPECT_TRUE(pnl_get_bit(0, GROUP_OPEN));
  EXPECT_FALSE(pnl_get_bit(1, GROUP_OPEN));
}

TEST_F(PanelModel, ValidationRefusesAParentAtOrAfterItsChild)
{
  make({-1, 0}, 2);
  EXPECT_TRUE(pnl_validate_hiearchy());
  // In this list and the next one a record names its own slot as parent, which would make any walk
  // up the parents endless.
  make({-1, 1}, 2);
  EXPECT_FALSE(pnl_validate_hiearchy());
  make({-1, -1, 2}, 3);
  EXPECT_FALSE(pnl_validate_hiearchy());
  veh[0].panl.clear();
  EXPECT_TRUE(pnl_validate_hiearchy());
}

TEST_F(PanelModel, AllocationInTheTwoDWindowGrowsItsSectionAndRenumbersTheThreeD)
{
  // e in slot 4 is a child of d in slot 3, the first 3-D record, so the insertion has to shift
  // both the records and the link.
  make({-1, -1, -1, -1, 3}, 3);
  const int slot = pnl_allocate_instrument(802, "needle");
  EXPECT_EQ(slot, 3);
  EXPECT_EQ(veh[0].panel_inst_3d, 4);
  EXPECT_EQ(names(), "abcnde");
  // d moved from slot 3 to 4, and the parent of e was renumbered with it.
  EXPECT_EQ(parent_names(), "-----d");
  EXPECT_EQ(veh[0].panl[3].kf_output[1], 290.0f);
  EXPECT_EQ(veh[0].panl[3].kf_count, 2);
}

TEST_F(PanelModel, AllocationInTheThreeDWindowReusesAnEmptySlot)
{
  make({-1, -1, -1, -1, -1}, 3);
  veh[0].panl[4].ins_type = -1;
  wins.cur_win = pnl_window_3d;
  // The emptied slot 4 lies in the 3-D section and is reused, so the vector does not grow.
  EXPECT_EQ(pnl_allocate_instrument(796, "rot"), 4);
  EXPECT_EQ(veh[0].panl[4].digits, 7);
}

TEST_F(PanelModel, MovingASubtreeForwardKeepsItsInnerParents)
{
  // 5 holds 6 and 7; 7 holds nothing; 1 is a child of 0.
  make({-1, 0, -1, -1, -1, -1, 5, 6}, 8);
  // The range is half open: slots 5 to 7, that is f, g and h, go to slot 1.
  pnl_move_inst_to(5, 8, 1);
  EXPECT_EQ(names(), "afghbcde");
  // g still points at f and h at g. f lands between a and its child b and becomes a child of a
  // itself.
  EXPECT_EQ(parent_names(), "-afga---");
}

TEST_F(PanelModel, CompactionMovesEmptySlotsBehindTheUsedOnesOfEachSection)
{
  make({-1, -1, -1, -1, -1, -1}, 4);
  veh[0].panl[1].ins_type = -1;
  veh[0].panl[3].ins_type = -1;
  veh[0].panl[4].ins_type = -1;
  pnl_compact();
  // Each section is packed on its own: a_c_ becomes ac__ and _f becomes f_. Packing across the
  // boundary would turn a 3-D record into a 2-D one.
  EXPECT_EQ(names(), "ac__f_");
}

TEST_F(PanelModel, DuplicatesGetTheirOwnParentsAndMarkedNames)
{
  make({-1, 0, -1}, 3);
  std::strcpy(veh[0].panl[0].name, "a23456789012345678");  // 18 characters: kept as is
  std::strcpy(veh[0].panl[1].name, "b2345678901234567");   // 17: gains " 2"
  pnl_set_sel({0});
  std::set<int> out;
  pnl_sel_duplicate(out);
  EXPECT_EQ(out, (std::set<int>{2, 3}));
  // Selecting a alone copies its child b too, and the pair is inserted behind the original
  // subtree, before c.
  EXPECT_EQ(names(), "ababc");
  // The suffix would bring 18 characters to 20, so the name stays as it is; 17 characters become
  // 19.
  EXPECT_EQ(std::string(veh[0].panl[2].name), "a23456789012345678");
  EXPECT_EQ(std::string(veh[0].panl[3].name), "b2345678901234567 2");
  // The copied child points at the copied parent, not at the original in slot 0.
  EXPECT_EQ(pnl_get_parent(3), 2);
  EXPECT_EQ(pnl_get_parent(1), 0);
}

TEST_F(PanelModel, PastingTwiceMakesTwoIndependentCopies)
{
  make({-1, -1, 1}, 3);  // group 1 holds 2
  pnl_set_sel({1, 2});
  pnl_sel_to_clipboard();
  // The member is selected along with its group but is stored only once.
  ASSERT_EQ(pnl_clipboard_count(), 2);
  std::set<int> first, second;
  pnl_clipboard_insert(first);
  pnl_clipboard_insert(second);
  EXPECT_EQ(first, (std::set<int>{3, 4}));
  EXPECT_EQ(second, (std::set<int>{5, 6}));
  EXPECT_EQ(parent_names(), "--b-b-b");
  // Both copies of the group are named b, so the letters above cannot tell them apart; the slots
  // show that each member belongs to its own copy.
  EXPECT_EQ(pnl_get_parent(4), 3);
  EXPECT_EQ(pnl_get_parent(6), 5);
}

TEST_F(PanelModel, AnOpenedPanelGetsSoundParentsAndNoGapsAndNothingSelected)
{
  make({-1, 3, -1, -1}, 4);  // b names a later record as its parent
  veh[0].panl[2].ins_type = -1;
  pnl_set_sel({0});
  pnl_open_aircraft_panel();
  // c was emptied, so d moves up to slot 2 and the gap goes to the end.
  EXPECT_EQ(names(), "abd_");
  EXPECT_EQ(parent_names(), "----");
  EXPECT_TRUE(pnl_validate_hiearchy());
  EXPECT_TRUE(g_panel_sel->empty());
}

TEST_F(PanelModel, AListenerRemovedDuringABroadcastIsNotCalled)
{
  struct pair_of : pnl_notify {
    pnl_notify* other = nullptr;
    int calls = 0;
    void notify(pnl_message_t) override
    {
      ++calls;
      if (other != nullptr) pnl_unregister_notify(pnl_notify_helper, other);
    }
  };
  pair_of a, b;
  a.other = &b;
  b.other = &a;
  pnl_send_notification(pnl_msg_picker_mode_changed);
  // Whichever listener is called first removes the other, so the sum is one in either calling
  // order.
  EXPECT_EQ(a.calls + b.calls, 1);
}

}  // namespace
