/*
 * Splits a table into a data side and a widget side. Through pnl_table_content the data side tells
 * how many rows and columns there are, fills one pnl_cell_content at a time, and takes back edited
 * cells, selections, disclosures and row moves. The pnl_table is the widget side: it holds the
 * column layout, popup, text edit, queued keys and drag state as members, since these must last
 * from one frame's calls to the next. The pnl_table_header is a separate widget that holds
 * pointers to a content object and to a table.
 */
#pragma once
// The table widget of the panel editor: rows and columns that a content
// object fills every frame, with selection clicks, in-place editing, a
// choice list, a match list and row drag, and the header above a table.
#include <string>
#include <vector>

#include "panel_editor/zav_panel_widgets.h"
#include "utl/text_edit.h"

enum cell_type_t {
  cell_none = 0,
  cell_text = 1,
  cell_int = 2,
  cell_float = 3,
  cell_enum = 4,
  cell_text_filtered = 5,
  cell_button = 6,
  cell_check = 7,
  cell_show_hide = 8,
  cell_lock = 9,
  cell_link = 10,
};

using pnl_filter_func = void (*)(const std::string& typed, std::vector<std::string>& matches);
using pnl_tab_func = int (*)(std::string& text);

// Travels both ways: get_nth_cell fills one by reference and set_nth_cell receives one as const. A
// fresh object is a cell_none with its flags off, no callbacks and a 0 to 0 value range.
struct pnl_cell_content {
  int cell_type = cell_none;
  int is_selected = 0;
  int has_triangle = 0;
  int is_open = 0;
  int indent = 0;
  std::string text;
  int int_value = 0;
  float float_value = 0.0f;
  pnl_filter_func filter_func = nullptr;
  pnl_tab_func tab_func = nullptr;
  int digits = 0;
  int decimals = 0;
  float min_value = 0.0f;
  float max_value = 0.0f;
  int can_edit = 0;
  int can_select = 0;
  int can_disclose = 0;
  int can_drag = 0;
  std::string help;
};

// Rows count from the bottom: row 0 lies against the table's bottom edge.
class pnl_table_content {
 public:
  virtual int get_num_columns() = 0;
  virtual int get_num_rows() = 0;
  virtual void get_nth_cell(int col, int row, pnl_cell_content& cell) = 0;
  virtual void set_nth_cell(int col, int row, const pnl_cell_content& cell) = 0;
  virtual void select_cell(int col, int row) = 0;
  virtual void disclose_cell(int col, int row) = 0;
  virtual std::string get_nth_header(int col) = 0;
  virtual int can_drag_to(int gap) = 0;
  virtual void do_drag_to(int gap) = 0;
  virtual int external_drag(int col, int row, float x, float y, float* cell_rect) = 0;

 protected:
  // Protected and not virtual, so nobody can delete a content object through this interface; its
  // lifetime belongs to whoever made the concrete object.
  ~pnl_table_content() = default;
};

// Length of the four key arrays in pnl_table. Valid indexes are 0 to 63, so key_count has to be
// checked against this before another key is stored.
inline constexpr int pnl_table_key_capacity = 64;

// A widget and drag data at once, so a table can hand itself to pnl_do_drag. The root then keeps a
// plain pointer to it until the release, and the table must live at least that long.
class pnl_table : public pnl_child_widget, public pnl_drag_data {
 public:
  pnl_table(pnl_table_content* content, float row_height, pnl_widget* parent);
  ~pnl_table() override;

  void set_column_width(int col, float width, float stretch);
  float get_column_left(int col) const;
  float get_column_right(int col) const;
  int find_column(float x) const;
  // Static: the text comes from the cell alone, so no table is needed to call it.
  static std::string format_content(const pnl_cell_content& cell);

  void draw(const float* bounds, const float* clip) override;
  // While the table has popup focus the root offers it a press before the rest of the tree, even
  // one outside bounds, so x and y may lie outside. Returning 0 lets the ordinary tree walk go on.
  int click_down(const float* bounds, float x, float y, int button) override;
  // Runs in each frame the button stays down after a taken press, whether or not the mouse moved,
  // until a drag starts.
  void click_drag(const float* bounds, float x, float y, int button) override;
  void click_up(const float*, float, float, int) override {}
  int scroll_wheel(const float* bounds, float x, float y, int clicks) override;
  void minimum_size(float& width, float& height) override;
  // The result is the acceptance the root remembers. If the latest value is 0 at the release, the
  // root calls drag_leave instead of drag_drop.
  float drag_enter(const float* bounds, float x, float y, pnl_drag_data* data) override;
  float drag_within(const float* bounds, float x, float y, pnl_drag_data* data) override;
  void drag_leave(const float* bounds, float x, float y, pnl_drag_data* data) override;
  float drag_drop(const float* bounds, float x, float y, pnl_drag_data* data) override;
  void lose_popup_focus() override;

  void accept() override {}
  void reject() override {}
  void draw(float x, float y, float acceptance) override;
  // Empty because the dragged object is the table itself, which is still a widget in the tree
  // after the drag ends.
  void destroy() override {}

  void start_edit(int col, int row, const pnl_cell_content& cell, float x, float y);
  void commit_changes(int store);
  void kill_edit(int store);
  void change_filter_to(pnl_filter_func filter, pnl_tab_func tab, float x, float y);
  // Handles the keys queued for the open edit; part of every draw that
  // reaches the edited cell, and callable from a test without drawing.
  void handle_keys();

  std::vector<float> col_right;
  std::vector<float> col_width;
  std::vector<float> col_stretch;
  float row_height;
  pnl_table_content* content;
  float last_bounds[4] = {};
  int drag_col = 0, drag_row = 0;
  float drag_start_x = 0, drag_start_y = 0;
  float drag_rect[4] = {};
  int drop_gap = -1;
  int popup_open = 0;
  float popup_bounds[4] = {};
  std::vector<std::string> popup_items;
  int popup_scroll = 0;
  int popup_col = 0, popup_row = 0;
  std::string edit_text;
  int edit_col = 0, edit_row = 0;
  float edit_scroll = 0.0f;
  float edit_indent = 0.0f;
  int editing = 0;
  int edit_mouse_down = 0;
  int want_focus = 0;
  pnl_filter_func filter_func = nullptr;
  pnl_tab_func tab_func = nullptr;
  int key_owner[pnl_table_key_capacity] = {};
  int key_char[pnl_table_key_capacity] = {};
  int key_code[pnl_table_key_capacity] = {};
  int key_flags[pnl_table_key_capacity] = {};
  int key_count = 0;
  OGLE_Rec* edit = nullptr;

  int focus_id() const;
  void rebuild_columns(float width);

 private:
  void cell_rect(int col, int row, float* r) const;
  void draw_cell(int col, int row, const float* clip, pnl_cell_content& cell);
  void draw_popup();
  void open_choice(int col, int row, const pnl_cell_content& cell, float content_left);
  void place_inside_window(float* r) const;
  int popup_lines() const;
  float drag_test(const float* bounds, float x, float y, pnl_drag_data* data);
  void tab_navigate(bool back);
};

class pnl_table_header : public pnl_child_widget {
 public:
  pnl_table_header(pnl_table_content* content, pnl_widget* parent, pnl_table* table);
  void draw(const float* bounds, const float* clip) override;
  // Refusing the press lets the root's walk offer it to the widget that encloses the header;
  // scroll_wheel does the same for the wheel.
  int click_down(const float*, float, float, int) override { return 0; }
  void click_drag(const float*, float, float, int) override {}
  void click_up(const float*, float, float, int) override {}
  int scroll_wheel(const float*, float, float, int) override { return 0; }
  void minimum_size(float& width, float& height) override;

  pnl_table_content* content;
  pnl_table* table;
};
