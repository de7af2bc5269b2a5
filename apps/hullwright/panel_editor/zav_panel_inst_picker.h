#pragma once
// The instrument catalogue, arranged in folders by each type's image path,
// and the picker views: the list, the preview and the description, and
// the drag that carries a new instrument to the canvas.
#include <memory>
#include <string>
#include <vector>

#include "panel_editor/zav_panel_table.h"
#include "panel_editor/zav_panel_widgets.h"

class TEX_obj;

struct inst_info_t {
  inst_info_t* next = nullptr;
  inst_info_t* children = nullptr;
  std::string name;
  std::string descrip;
  std::string path;
  int is_folder = 0;
  int ins_type = -1;
  int is_open = 0;
  int depth = 0;
};

extern inst_info_t* g_inst_list;
extern std::vector<inst_info_t*> g_inst_cache;
extern int g_panel_picker_inst;

void build_all_inst_info();
// The visible rows of the present view (all, or generic instruments only).
void rebuild_pick_cache();
inst_info_t* pnl_find_inst(const std::string& path);

class pnl_drag_new_inst : public pnl_drag_data {
 public:
  explicit pnl_drag_new_inst(const std::string& name) : inst_name(name) {}
  void accept() override {}
  void reject() override {}
  void draw(float x, float y, float acceptance) override;
  void destroy() override { delete this; }

  std::string inst_name;
};

class pnl_picker_list : public pnl_table_content {
 public:
  pnl_picker_list();
  int get_num_columns() override { return 1; }
  int get_num_rows() override;
  void get_nth_cell(int col, int row, pnl_cell_content& cell) override;
  void set_nth_cell(int, int, const pnl_cell_content&) override {}
  void select_cell(int col, int row) override;
  void disclose_cell(int col, int row) override;
  std::string get_nth_header(int col) override;
  int can_drag_to(int) override { return 0; }
  void do_drag_to(int) override {}
  int external_drag(int col, int row, float x, float y, float* cell_rect) override;
};

class pnl_picker_preview : public pnl_child_widget {
 public:
  using pnl_child_widget::pnl_child_widget;
  void draw(const float* bounds, const float* clip) override;
  int click_down(const float* bounds, float x, float y, int button) override;
  void click_drag(const float*, float, float, int) override {}
  void click_up(const float*, float, float, int) override {}
  int scroll_wheel(const float*, float, float, int) override { return 0; }
  void minimum_size(float& width, float& height) override;
};

class pnl_picker_descrip : public pnl_child_widget {
 public:
  using pnl_child_widget::pnl_child_widget;
  void draw(const float* bounds, const float* clip) override;
  int click_down(const float*, float, float, int) override { return 0; }
  void click_drag(const float*, float, float, int) override {}
  void click_up(const float*, float, float, int) override {}
  int scroll_wheel(const float*, float, float, int) override { return 0; }
  void minimum_size(float& width, float& height) override;
};

// Lets go of the preview image.
void pnl_release_picker();

// The picked catalogue entry, null when none.
inst_info_t* pnl_picker_current();
