/*
 * Shows the open panel section as table rows and turns clicks, edits and drags on them into
 * changes of the records and the selection. inst_cache maps a row to its slot; the methods that
 * act on a row rebuild it first, while get_nth_cell reads it as it stands. Selecting and dragging
 * run inside an undo command.
 */
#include "panel_editor/zav_panel_inst_list.h"

#include <cstring>
#include <vector>

#include "hwr_undo.h"
#include "panel_editor/zav_panel_globals.h"
#include "shell/x_input.h"
#include "utl/translate.h"
#include "veh/veh.h"

namespace {

std::vector<int> inst_cache;

void build_cache()
{
  inst_cache.clear();
  if (veh.empty()) return;
  const bool is_3d = pnl_is_3d();
  // Highest slot first: with slots 0 to 3 all visible, row 0 is slot 3.
  for (int s = pnl_num_records() - 1; s >= 0; --s)
    if (pnl_in_section(s, is_3d) && pnl_records()[s].ins_type != pnl_empty_type && pnl_hier_vis(s)) inst_cache.push_back(s);
}

// Gives -1 for a row outside the cache, which callers must test before they touch a record.
int slot_of(int row) { return row >= 0 && row < static_cast<int>(inst_cache.size()) ? inst_cache[row] : -1; }

}  // namespace

int pnl_instrument_list::get_num_rows()
{
  build_cache();
  return static_cast<int>(inst_cache.size());
}

// The table asks for the row count before it fetches a frame's cells, so
// the rows built then serve every cell of that frame.
void pnl_instrument_list::get_nth_cell(int col, int row, pnl_cell_content& cell)
{
  const int s = slot_of(row);
  if (s < 0) return;
  const veh_panl_class& r = pnl_records()[s];
  cell.is_selected = g_panel_sel->count(s) != 0 ? 1 : 0;
  cell.can_edit = 1;
  cell.can_select = col == 3 ? 1 : 0;
  // Shift and control change the selection in select_cell, so a row is draggable with neither
  // held.
  cell.can_drag = col == 3 && cell.is_selected && !has_shiftkey() && !has_controlkey() ? 1 : 0;
  cell.has_triangle = cell.is_open = cell.indent = cell.can_disclose = 0;
  switch (col) {
    case 0:
      cell.cell_type = cell_show_hide;
      cell.int_value = pnl_get_bit(s, HIDE);
      break;
    case 1:
      cell.cell_type = cell_lock;
      cell.int_value = pnl_get_bit(s, LOCKED);
      break;
    case 2:
      cell.cell_type = r.ins_type == pnl_group_type ? cell_link : cell_none;
      cell.int_value = pnl_get_bit(s, CHAINED);
      break;
    default:
      cell.cell_type = cell_text;
      cell.text = std::string(r.name, strnlen(r.name, sizeof r.name));
      cell.has_triangle = cell.can_disclose = r.ins_type == pnl_group_type ? 1 : 0;
      cell.is_open = pnl_get_bit(s, GROUP_OPEN);
      cell.indent = pnl_get_depth(s);
      // A control-click on a selected row takes it out of the selection, so it must not open the
      // name for editing.
      if (cell.is_selected && has_controlkey()) cell.can_edit = 0;
      break;
  }
}

void pnl_instrument_list::set_nth_cell(int col, int row, const pnl_cell_content& cell)
{
  build_cache();
  const int s = slot_of(row);
  if (s < 0 || col < 0) return;
  if (col == 2) {
    pnl_set_bit(s, CHAINED, cell.int_value);
  } else if (col == 0 || col == 1) {
    const int bit = col == 0 ? HIDE : LOCKED;
    if (!has_optionkey()) {
      pnl_set_bit(s, bit, cell.int_value);
      return;
    }
    // With the option key held, the value goes to all siblings. The range also covers deeper
    // descendants, which the test on the direct parent leaves out.
    const int p = pnl_get_parent(s);
    if (p >= 0) {
      for (int k = pnl_top_of_parent(p); k < pnl_bottom_of_parent(p); ++k)
        if (pnl_get_parent(k) == p) pnl_set_bit(k, bit, cell.int_value);
    } else {
      const bool is_3d = s >= pnl_2d_count();
      for (int k = pnl_section_begin(is_3d); k < pnl_section_end(is_3d); ++k)
        if (pnl_get_parent(k) < 0) pnl_set_bit(k, bit, cell.int_value);
    }
  } else if (col == 3) {
    pnl_set_name(pnl_records()[s], cell.text);
  }
}

void pnl_instrument_list::select_cell(int, int row)
{
  build_cache();
  const int s = slot_of(row);
  if (s < 0) return;
  UNDO_BeginCommand("Select instruent");
  bool plain = true;
  if (has_shiftkey() && !g_panel_sel->empty()) {
    int lo = -1, hi = -1;
    for (int r = 0; r < static_cast<int>(inst_cache.size()); ++r)
      if (g_panel_sel->count(inst_cache[r]) != 0) {
        if (lo < 0) lo = r;
        hi = r;
      }
    // lo is still -1 when no selected slot has a visible row; the click then counts as a plain
    // one.
    if (lo >= 0) {
      pnl_clr_sel();
      // The click moves one end of the range. With rows 2 to 6 selected the middle is 4: row 3
      // gives 3 to 6, row 5 gives 2 to 5 and row 9 gives 2 to 9.
      const int mid = (lo + hi) / 2;
      const int a = row < mid ? row : lo, b = row < mid ? hi : row;
      for (int r = a; r <= b; ++r) pnl_add_sel(inst_cache[r]);
      plain = false;
    }
  } else if (has_controlkey()) {
    if (g_panel_sel->count(s) != 0)
      pnl_del_sel(s);
    else
      pnl_add_sel(s);
    plain = false;
  }
  if (plain) {
    pnl_clr_sel();
    pnl_add_sel(s);
  }
  UNDO_CompleteCommand();
}

void pnl_instrument_list::disclose_cell(int, int row)
{
  build_cache();
  const int s = slot_of(row);
  if (s >= 0) pnl_set_bit(s, GROUP_OPEN, pnl_get_bit(s, GROUP_OPEN) ? 0 : 1);
}

std::string pnl_instrument_list::get_nth_header(int col)
{
  static const char* const k_headers[] = {"Visible", "Locked", "Chained"};
  return UTL_translate_string(col >= 0 && col < 3 ? k_headers[col] : "Instrument");
}

void pnl_instrument_list::do_drag_to(int gap)
{
  build_cache();
  const int rows = static_cast<int>(inst_cache.size());
  if (rows == 0) return;
  // Rows run against slot order, so the target lies just above the slot of the row at the gap.
  // With rows for slots 5, 4 and 3, gap 1 gives 4 + 1 = 5, between the first two; gap 3 is past
  // the last row and gives slot 3.
  int dest = gap < rows ? inst_cache[gap] + 1 : inst_cache[gap - 1];
  std::set<int> tops;
  pnl_get_top_sel(tops);
  if (tops.empty()) return;
  UNDO_BeginCommand("Move");
  const int first = *tops.begin();
  const int end = pnl_consolidate(tops);
  // The block runs from first up to but not including end; a target inside it or at either edge
  // gives it nowhere to go.
  if (dest >= first && dest <= end) {
    UNDO_AbortCommand();
    return;
  }
  pnl_move_inst_to(first, end, dest);
  // Taking the block out shifts the slots behind it down by its length. Moving slots 2 and 3
  // (first 2, end 4) to 7 lands them in 5 and 6.
  if (dest > first) dest -= end - first;
  pnl_clr_sel();
  for (int s = dest; s < dest + (end - first); ++s) pnl_add_sel(s);
  UNDO_CompleteCommand();
}
