// The properties tables of the edited instrument: which properties a type
// shows, typed values kept within range, and key-frame edits applied to
// the whole selection.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "hwr_settings.h"
#include "hwr_undo.h"
#include "shell/shell_globals.h"
#include "support/temp_dir.h"
#include "panel_editor/zav_panel_globals.h"
#include "panel_editor/zav_panel_inst_props.h"
#include "ui/wins.h"
#include "veh/veh.h"

namespace {

// Drives the property functions and the pnl_inst_props tables on two instruments that SetUp
// allocates, type 802 in slot 0 and type 1 in slot 1. Table tests read a cell with get_nth_cell,
// change its value and hand it back to set_nth_cell, then look at the record in veh[0]; the data
// reference and image tests call the cell's own filter and completion functions. The edited
// instrument comes from the selection, and the apply_to_all setting extends an edit to the other
// selected records.
class PanelProps : public ::testing::Test {
 protected:
  void SetUp() override
  {
    veh.assign(1, veh_class{});
    wins = wins_class{};
    wins.cur_win = pnl_window_2d;
    hwr_stg = hwr_settings{};
    UNDO_PurgeUndo();
    // Allocation appends to the section of the current window, so the window must be set first,
    // and the order of this list fixes the slots.
    for (int t : {802, 1}) {
      const int s = pnl_allocate_instrument(t, "x");
      (void)s;
    }
    pnl_clr_sel();
  }
  void TearDown() override
  {
    pnl_clr_sel();
    UNDO_PurgeUndo();
    veh.clear();
    hwr_stg = hwr_settings{};
  }
};

TEST_F(PanelProps, EachTypeListsItsOwnProperties)
{
  std::set<int> needle, builtin;
  // The first argument is a slot, so 0 asks for the properties of the 802 instrument.
  get_props_for_type(0, needle);
  get_props_for_type(1, builtin);
  for (int p : {0, 13, 14, 15, 17, 50, 52, 60, 67, 68}) EXPECT_EQ(needle.count(p), 1u) << p;
  EXPECT_EQ(builtin.count(13), 0u);
  EXPECT_EQ(builtin.count(18), 1u);
  EXPECT_EQ(builtin.count(17), 0u);
}

TEST_F(PanelProps, TypedNumbersAreKeptWithinTheCellsRangeAsOneUndoStep)
{
  pnl_set_sel({0});
  pnl_inst_props bar(0, 0);
  ASSERT_EQ(bar.get_num_columns(), 10);
  ASSERT_EQ(bar.get_num_rows(), 1);
  pnl_cell_content cell;
  bar.get_nth_cell(3, 0, cell);  // X
  ASSERT_EQ(cell.cell_type, cell_float);
  // Far beyond the range, to be cut to the upper limit of 10000 instead of being refused.
  cell.float_value = 1e9f;
  bar.set_nth_cell(3, 0, cell);
  EXPECT_EQ(veh[0].panl[0].ins_x, 10000.0f);
  bar.get_nth_cell(7, 0, cell);  // Size
  cell.float_value = -5;
  bar.set_nth_cell(7, 0, cell);
  EXPECT_GT(veh[0].panl[0].ins_size, 0.0f);
  // One step for each of the two edits; a value that had to be limited still counts as a single
  // step.
  EXPECT_EQ(UNDO_undo_count(), 2);
}

TEST_F(PanelProps, ApplyToAllAddsKeyFramesOnlyWhereThereIsRoomAndKeepsTwo)
{
  // Slot 1 starts full, so the add below must skip it while still growing slot 0.
  veh[0].panl[1].kf_count = panl_key_frames;
  pnl_set_sel({0, 1});
  pnl_set_panel_subsel(0);
  hwr_stg.apply_to_all = 1;
  pnl_inst_props kf(1, 1);
  ASSERT_EQ(kf.get_num_columns(), 7);
  // The rows are the key frames of the edited instrument, slot 0, not those of the full one
  // selected with it.
  ASSERT_EQ(kf.get_num_rows(), 2);
  pnl_cell_content cell;
  // Rows count from the bottom, so with two key frames the first one is in row 1.
  kf.get_nth_cell(5, 1, cell);  // add after key frame 0 (the top row)
  kf.set_nth_cell(5, 1, cell);
  EXPECT_EQ(veh[0].panl[0].kf_count, 3);
  EXPECT_EQ(veh[0].panl[1].kf_count, panl_key_frames);
  EXPECT_FLOAT_EQ(veh[0].panl[0].kf_input[1], 0.5f);  // halfway to the next one
  // The middle of 30 and 290, the outputs on either side of the new key frame.
  EXPECT_FLOAT_EQ(veh[0].panl[0].kf_output[1], 160.0f);
  // Brought down to the minimum, so that the deletions below meet a record that may not lose any
  // more.
  veh[0].panl[1].kf_count = 2;
  for (int i = 0; i < 3; ++i) {
    kf.get_num_columns();
    // The row is worked out anew each time because the top row drops as key frames go. The first
    // pass takes slot 0 from 3 to 2 and the other two change nothing.
    kf.set_nth_cell(4, kf.get_num_rows() - 1, cell);  // delete key frame 0
  }
  EXPECT_EQ(veh[0].panl[0].kf_count, 2);
  EXPECT_EQ(veh[0].panl[1].kf_count, 2);
}

TEST_F(PanelProps, DataReferenceCellsSuggestAndCompleteKnownNames)
{
  pnl_cell_content cell;
  get_prop_for_type(0, 14, cell);
  ASSERT_EQ(cell.cell_type, cell_text_filtered);
  std::vector<std::string> matches;
  // The text is from the middle of the name, so a match is not tied to the beginning.
  cell.filter_func("position/indicated_airspeed", matches);
  ASSERT_FALSE(matches.empty());
  EXPECT_EQ(matches.back(), "sim/flightmodel/position/indicated_airspeed");  // the first match, shown on top
  cell.filter_func("no such name at all", matches);
  // The earlier matches are replaced, not added to, and the placeholder stands alone.
  EXPECT_EQ(matches, (std::vector<std::string>{"<no matches>"}));
  std::string text = "sim/flightmodel/position/indicated_airs";
  EXPECT_TRUE(cell.tab_func(text));
  EXPECT_EQ(text.rfind("sim/flightmodel/position/indicated_airspeed", 0), 0u);
  // Picking the placeholder stores nothing.
  cell.text = "<no matches>";
  set_prop_for_type(0, 14, cell);
  EXPECT_STREQ(veh[0].panl[0].dataref_use, "");
}

// The image cell suggests the images of the aircraft's generic folder,
// without their frames, and completes a typed beginning.
TEST_F(PanelProps, TheImageCellSuggestsAndCompletesTheAircraftsImages)
{
  temp_dir dir;
  const std::string saved = app_path;
  // A global that outlives the test, hence the copy above and the restore at the end.
  app_path = dir.str();
  std::filesystem::create_directories(dir.path() / "Aircraft/Test/cockpit/generic/gauges");
  for (const char* f : {"gauges/fuel_face.png", "gauges/fuel_face-1.png", "gauges/fuel_flow.png", "knob.png"})
    std::ofstream(dir.path() / "Aircraft/Test/cockpit/generic" / f) << "x";
  veh[0].acf_path_rel = "Aircraft/Test/test.acf";
  pnl_cell_content cell;
  get_prop_for_type(0, 13, cell);
  ASSERT_EQ(cell.cell_type, cell_text_filtered);
  std::vector<std::string> matches;
  cell.filter_func("FUEL", matches);
  // Capitals match the lower-case files, fuel_face-1 is left out as a frame of fuel_face, and the
  // first match comes last in the list.
  EXPECT_EQ(matches, (std::vector<std::string>{"gauges/fuel_flow", "gauges/fuel_face"}));
  cell.filter_func("dial", matches);
  EXPECT_EQ(matches, (std::vector<std::string>{"<no matches>"}));
  std::string text = "gau";
  EXPECT_TRUE(cell.tab_func(text));
  // Completion stops where the candidates part: fuel_face and fuel_flow share the beginning up to
  // fuel_f.
  EXPECT_EQ(text, "gauges/fuel_f");
  app_path = saved;
}

}  // namespace
