#pragma once
// The properties of the edited instrument as a table: one property per
// row (properties pane), one key frame per row (key-frame pane), or one
// row of name, position, size and co-pilot flag (bottom bar).
#include <set>
#include <string>

#include "panel_editor/zav_panel_table.h"

inline constexpr int pnl_prop_count = 80;
inline constexpr int pnl_prop_kf_first = 80;

const std::string& get_prop_name(int p);
void get_props_for_type(int slot, std::set<int>& props);
// One property's value cell of the record in slot, and its store; typed
// numbers are kept within the cell's range.
void get_prop_for_type(int slot, int p, pnl_cell_content& cell);
void set_prop_for_type(int slot, int p, const pnl_cell_content& cell);

class pnl_inst_props : public pnl_table_content {
 public:
  pnl_inst_props(int is_list, int is_kf) : is_list(is_list), is_kf(is_kf) {}
  int get_num_columns() override;
  int get_num_rows() override;
  void get_nth_cell(int col, int row, pnl_cell_content& cell) override;
  void set_nth_cell(int col, int row, const pnl_cell_content& cell) override;
  void select_cell(int, int) override {}
  void disclose_cell(int, int) override {}
  std::string get_nth_header(int col) override;
  int can_drag_to(int) override { return 0; }
  void do_drag_to(int) override {}
  int external_drag(int, int, float, float, float*) override { return 0; }

  int is_list;
  int is_kf;
};
