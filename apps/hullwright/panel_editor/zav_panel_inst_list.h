#pragma once
// The list of the instruments already in the edited panel section, as an
// indented tree of groups, with the Visible, Locked and Chained toggles
// and the instrument's name.
#include <string>

#include "panel_editor/zav_panel_table.h"

class pnl_instrument_list : public pnl_table_content {
 public:
  int get_num_columns() override { return 4; }
  int get_num_rows() override;
  void get_nth_cell(int col, int row, pnl_cell_content& cell) override;
  void set_nth_cell(int col, int row, const pnl_cell_content& cell) override;
  void select_cell(int col, int row) override;
  void disclose_cell(int col, int row) override;
  std::string get_nth_header(int col) override;
  int can_drag_to(int) override { return 1; }
  void do_drag_to(int gap) override;
  int external_drag(int, int, float, float, float*) override { return 0; }
};
