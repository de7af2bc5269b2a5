// The table widget without drawing: column layout, row hits, in-place
// editing through the key queue, the choice list and the drop gaps of a
// row drag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ogl/ogl_font.h"
#include "panel_editor/zav_panel_inst_props.h"
#include "panel_editor/zav_panel_resources.h"
#include "panel_editor/zav_panel_table.h"
#include "panel_editor/zav_panel_widgets.h"
#include "shell/shell_globals.h"
#include "ui/wins.h"
#include "veh/veh.h"

namespace {

// A grid of editable cells, one kind per column: text, int, float, enum.
class grid : public pnl_table_content {
 public:
  int get_num_columns() override { return 4; }
  int get_num_rows() override { return rows; }
  // The same object serves every call, so each shared field is set before the switch and only the
  // value differs by column. An enum cell carries its choices as one dash-separated string with
  // int_value as the index into it: 1 in "red-green-blue" means green.
  void get_nth_cell(int col, int row, pnl_cell_content& c) override
  {
    c.can_edit = 1;
    c.can_select = 0;
    c.can_drag = 0;
    c.digits = 3;
    c.decimals = 1;
    switch (col) {
      case 0: c.cell_type = cell_text; c.text = text[row]; break;
      case 1: c.cell_type = cell_int; c.int_value = ints[row]; break;
      case 2: c.cell_type = cell_float; c.float_value = floats[row]; break;
      default: c.cell_type = cell_enum; c.text = "red-green-blue"; c.int_value = choice[row]; break;
    }
  }
  void set_nth_cell(int col, int row, const pnl_cell_content& c) override
  {
    // Counts writes of any column, so a test can tell a discarded edit from one that stored the
    // old value again.
    ++stores;
    switch (col) {
      case 0: text[row] = c.text; break;
      case 1: ints[row] = c.int_value; break;
      case 2: floats[row] = c.float_value; break;
      default: choice[row] = c.int_value; break;
    }
  }
  void select_cell(int, int) override {}
  void disclose_cell(int, int) override {}
  std::string get_nth_header(int) override { return ""; }
  // Gap 1 is the one refused place, which lets the drag test tell a gap the table finds from a gap
  // the content allows.
  int can_drag_to(int gap) override { return gap != 1; }
  void do_drag_to(int gap) override { dropped = gap; }
  int external_drag(int, int, float, float, float*) override { return 0; }

  int rows = 3;
  std::string text[3] = {"a", "b", "c"};
  int ints[3] = {1, 2, 3};
  float floats[3] = {0.5f, 1.5f, 2.5f};
  int choice[3] = {0, 0, 0};
  int stores = 0;
  int dropped = -1;
};

class PanelTable : public ::testing::Test {
 protected:
  void SetUp() override
  {
    app_path = std::string(ZV_INSTALL_DIR) + "/";
    TT_reset_font(tt_both);
    // The window and mouse records are globals, so they start fresh for each test. The 800 by 600
    // logical size matters too: the minimum width checked below equals this 800.
    wins = wins_class{};
    wins.log_r = 800;
    wins.log_t = 600;
    mnw = mnw_record{};
    pnl_reset_popup_focus();
    // Four columns of 50 with no share of spare width fill the 200 pixels of b exactly, so column
    // c starts at x = 100 + 50 * c.
    for (int c = 0; c < 4; ++c) table.set_column_width(c, 50, 0);
    table.rebuild_columns(200);
    // Nothing is drawn in these tests, so last_bounds is filled by hand with the same rectangle
    // that the clicks pass in.
    std::copy(b, b + 4, table.last_bounds);
  }
  void TearDown() override { pnl_reset_popup_focus(); }
  // Clicks the middle of a cell. Rows count upward from the bottom edge, so press(0, 1) lands at x
  // = 125, y = 100 + 18 + 9 = 127. The global mouse position and the arguments must name the same
  // point.
  void press(int col, int row)
  {
    const float x = b[0] + col * 50 + 25, y = b[1] + row * 18 + 9;
    mnw.mouse_x = x;
    mnw.mouse_y = y;
    table.click_down(b, x, y, 0);
  }
  // Queues the whole string first and handles it in one call, as if all keys had come in one
  // frame. Each key is stamped with the focus the table has now, so the cell must already be in
  // editing when this is called.
  void keys(const std::string& s)
  {
    for (char c : s) {
      table.key_owner[table.key_count] = table.focus_id();
      // The cast keeps characters above 127 from turning into negative codes where char is signed.
      table.key_char[table.key_count] = static_cast<unsigned char>(c);
      table.key_code[table.key_count] = static_cast<unsigned char>(c);
      table.key_flags[table.key_count] = 0;
      ++table.key_count;
    }
    table.handle_keys();
  }

  // Must stay declared before the table, which is built with its address; members are constructed
  // in order and destroyed in reverse.
  grid content;
  pnl_table table{&content, 18, nullptr};
  // Left, bottom, right, top. The height of 54 is three rows of 18.
  const float b[4] = {100, 100, 300, 154};
};

TEST_F(PanelTable, ColumnsShareTheSpareWidthAndAnEdgeBelongsToTheColumnOnItsRight)
{
  pnl_table t(&content, 18, nullptr);
  t.set_column_width(0, 20, 0);
  t.set_column_width(1, 50, 1);
  // The fixed widths take 70, and the 130 left over goes to column 1, the only one with a share.
  // At 60 the columns are 10 too wide, and column 1 gives that up as well.
  t.rebuild_columns(200);
  EXPECT_EQ(t.get_column_right(0), 20);
  EXPECT_EQ(t.get_column_right(1), 200);
  EXPECT_EQ(t.find_column(19.5f), 0);
  EXPECT_EQ(t.find_column(20), 1);
  t.rebuild_columns(60);
  EXPECT_EQ(t.get_column_right(1), 60);
  float w, h;
  t.minimum_size(w, h);
  EXPECT_EQ(h, 54);
  EXPECT_EQ(w, 800);
}

TEST_F(PanelTable, CellsShowTheirFormattedValues)
{
  struct kase {
    int type, int_value, digits, decimals;
    float float_value;
    const char* text;
    const char* shown;
  };
  const kase cases[] = {
      {cell_int, 7, 3, 0, 0, "", "  7"},
      {cell_float, 0, 1, 2, 3.14159f, "", "3.14"},
      {cell_enum, 1, 0, 0, 0, "red-green-blue", "green"},
      {cell_enum, 7, 0, 0, 0, "red-green-blue", "blue"},
      {cell_check, 1, 0, 0, 0, "x", ""},
  };
  for (const kase& k : cases) {
    pnl_cell_content c;
    c.cell_type = k.type;
    c.int_value = k.int_value;
    c.digits = k.digits;
    c.decimals = k.decimals;
    c.float_value = k.float_value;
    c.text = k.text;
    EXPECT_EQ(pnl_table::format_content(c), k.shown) << k.type << " " << k.int_value;
  }
}

TEST_F(PanelTable, TypedTextIsStoredOnReturnAndDiscardedOnEscape)
{
  press(0, 1);
  ASSERT_TRUE(table.editing);
  EXPECT_EQ(table.edit_text, "b");
  keys("xyz\r");  // the whole text was selected: typing replaces it
  EXPECT_FALSE(table.editing);
  EXPECT_EQ(content.text[1], "xyz");
  press(0, 2);
  keys("gone\x1b");
  EXPECT_EQ(content.text[2], "c");
  // One store for two edits: Return wrote "xyz" and Escape wrote nothing.
  EXPECT_EQ(content.stores, 1);
}

// The first column edits the instrument's data reference, as the
// properties table's Dataref row does, with its suggestions and completion.
class dref_grid : public grid {
 public:
  void get_nth_cell(int col, int row, pnl_cell_content& c) override
  {
    // The base fills all columns first. For column 0 the property row then overwrites the cell's
    // settings, and the text is put back last so the cell shows this grid's own string.
    grid::get_nth_cell(col, row, c);
    if (col != 0) return;
    get_prop_for_type(0, pnl_dataref_row, c);
    c.text = text[row];
  }
  static constexpr int pnl_dataref_row = 14;
};

TEST_F(PanelTable, TabInADataReferenceCellCompletesTheSimulatorsName)
{
  // The cell's properties are looked up for the vehicle's instrument, so a vehicle with one panel
  // entry is set up before the table asks for any cell, and cleared at the end because veh is
  // global.
  veh.assign(1, veh_class{});
  veh[0].panl.resize(1);
  veh[0].panel_inst_3d = 1;
  dref_grid names;
  names.text[1] = "sim/flightmodel/position/indicated_airs";
  pnl_table t{&names, 18, nullptr};
  for (int c = 0; c < 4; ++c) t.set_column_width(c, 50, 0);
  t.rebuild_columns(200);
  std::copy(b, b + 4, t.last_bounds);
  const float x = b[0] + 25, y = b[1] + 18 + 9;
  mnw.mouse_x = x;
  mnw.mouse_y = y;
  t.click_down(b, x, y, 0);
  ASSERT_TRUE(t.editing);
  // Tab and Return wait in the queue together: Tab completes the name and stays in the cell, where
  // a plain text cell would move on, and Return then stores it.
  for (const int key : {9, 13}) {
    t.key_owner[t.key_count] = t.focus_id();
    t.key_char[t.key_count] = key;
    t.key_code[t.key_count] = key;
    t.key_flags[t.key_count] = 0;
    ++t.key_count;
  }
  t.handle_keys();
  // rfind from position 0 is a starts-with test, so whatever follows "airspeed" in the completed
  // name does not matter.
  EXPECT_EQ(names.text[1].rfind("sim/flightmodel/position/indicated_airspeed", 0), 0u) << names.text[1];
  veh.clear();
}

TEST_F(PanelTable, TextCutFromACellCanBePastedBack)
{
  press(0, 1);  // "b", all selected
  // Queues a letter as a control key: the character is the control code, 24 for 'X' and 22 for
  // 'V', while key_code keeps the letter itself and flag 4 goes with it.
  auto control = [&](int code) {
    table.key_owner[table.key_count] = table.focus_id();
    table.key_char[table.key_count] = code - 'A' + 1;
    table.key_code[table.key_count] = code;
    table.key_flags[table.key_count] = 4;
    ++table.key_count;
  };
  control('X');
  table.handle_keys();
  EXPECT_EQ(table.edit_text, "");
  control('V');
  // Pasting twice shows that a paste leaves the cut text available, giving "bb" rather than "b".
  control('V');
  table.handle_keys();
  keys("\r");
  EXPECT_EQ(content.text[1], "bb");
}

TEST_F(PanelTable, NumbersAreReadBackWithTheirLeadingDigitsAndTabMovesToTheNextCell)
{
  press(1, 2);
  keys("42abc\t");
  EXPECT_EQ(content.ints[2], 42);
  // Tab went on to the float of the same row, which is now edited.
  ASSERT_TRUE(table.editing);
  EXPECT_EQ(table.edit_col, 2);
  EXPECT_EQ(table.edit_row, 2);
  // With no leading digits the text reads as zero, and that zero replaces the old 2.5.
  keys("nonsense\r");
  EXPECT_EQ(content.floats[2], 0.0f);
}

TEST_F(PanelTable, TabFromTheLastColumnOfTheBottomRowWrapsToTheTopRow)
{
  // The enum column is no text cell, so Tab from the float column skips it.
  press(2, 0);
  keys("\t");
  ASSERT_TRUE(table.editing);
  EXPECT_EQ(table.edit_col, 0);
  EXPECT_EQ(table.edit_row, 2);
}

TEST_F(PanelTable, AChoiceListOpensOverItsCellAndAPickIsStored)
{
  content.choice[1] = 2;
  press(3, 1);
  ASSERT_TRUE(table.popup_open);
  // The current choice's line lies over the cell.
  const float cell_bottom = b[1] + 18;
  // The list opens so that choice 2 covers the cell: 118 less two lines of 18 and 8 more gives a
  // bottom edge of 74.
  EXPECT_FLOAT_EQ(table.popup_bounds[1], cell_bottom - 2 * 18 - 8);
  const float line0 = table.popup_bounds[1] + 12;
  mnw.mouse_y = line0 + 18 + 9;
  table.click_down(b, table.popup_bounds[0] + 20, line0 + 18 + 9, 0);
  EXPECT_FALSE(table.popup_open);
  EXPECT_EQ(content.choice[1], 1);
}

TEST_F(PanelTable, ARowDragNeedsFivePixelsBothWaysAndDropsAtTheNearestAllowedGap)
{
  table.drag_start_x = 150;
  table.drag_start_y = 110;
  struct kase {
    float x, y;
    float accept;
    int gap;
  };
  // All points are measured from the press at (150, 110). The first moves 40 up but only 2 across,
  // short of the five needed. At 30 above the bottom, 30 / 18 = 1.67 rounds to gap 2; at 20 it
  // rounds to gap 1, which the content refuses.
  const kase cases[] = {
      {152, 150, 0, -1},    // straight down: refused
      {160, 100 + 30, 1, 2},  // 30 above the bottom: gap 2
      {160, 100 + 65, 1, 3},  // above the top row's middle: the last gap
      {160, 100 + 20, 0, -1},  // gap 1 is not allowed by the content
  };
  for (const kase& k : cases) {
    EXPECT_EQ(table.drag_within(b, k.x, k.y, &table), k.accept) << k.y;
    EXPECT_EQ(table.drop_gap, k.gap) << k.y;
  }
  // The last case left drop_gap at -1, so the drop has to work out its gap from its own position.
  // It clears the mark again once the content has been told.
  EXPECT_EQ(table.drag_drop(b, 160, 130, &table), 1.0f);
  EXPECT_EQ(content.dropped, 2);
  EXPECT_EQ(table.drop_gap, -1);
  pnl_table other(&content, 18, nullptr);
  // A table takes only its own rows: the same point is refused when the drag data is another
  // table.
  EXPECT_EQ(table.drag_within(b, 160, 130, &other), 0.0f);
}

TEST(PanelResources, NineSliceBoxesAndTiledStripsArePlacedOnWholePixels)
{
  // A 24 x 48 image as a column of four cells, centred in 40 x 20.
  float xe[4], ye[4];
  // A cell is 24 wide, so the box starts at (40 - 24) / 2 = 8 and its thirds are 8 each.
  // Vertically a cell is 48 / 4 = 12 high, which gives 4 and thirds of 4.
  pnl_nine_slice_edges(0, 40, 24, pos_center, xe);
  pnl_nine_slice_edges(0, 20, 12, pos_center, ye);
  EXPECT_EQ((std::vector<float>(xe, xe + 4)), (std::vector<float>{8, 16, 24, 32}));
  EXPECT_EQ((std::vector<float>(ye, ye + 4)), (std::vector<float>{4, 8, 12, 16}));
  // Flush right even when the span is smaller than the box.
  pnl_nine_slice_edges(0, 10, 24, pos_max, xe);
  EXPECT_EQ(xe[0], -14);
  const pnl_tile_plan p = pnl_plan_tiles(24, 100);
  EXPECT_EQ(p.first_cap, 8);
  EXPECT_EQ(p.tile, 8);
  EXPECT_EQ(p.last_cap, 8);
  EXPECT_EQ(p.tiles, 10);  // the right cap ends at 96: 4 pixels undrawn
  // 25 does not divide by three; the odd pixel goes to the last cap.
  const pnl_tile_plan q = pnl_plan_tiles(25, 100);
  EXPECT_EQ(q.first_cap, 8);
  EXPECT_EQ(q.last_cap, 9);
}

}  // namespace
