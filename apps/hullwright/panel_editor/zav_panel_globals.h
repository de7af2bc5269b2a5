#pragma once
// The panel editor's model: the selected instrument slots, the edited
// instrument, the group hierarchy kept inside each record, the change
// messages, and the structural operations on the edited aircraft's
// instrument records (slot 0 of veh): allocation, moves, compaction,
// gathering, duplication and the instrument clipboard.
#include <set>
#include <string>
#include <vector>

#include "panel/ins_enum.h"

class veh_panl_class;

// Windows of the two panels: the 2-D panel and the 3-D cockpit's panel.
inline constexpr int pnl_window_2d = 602;
inline constexpr int pnl_window_3d = 603;
// An empty slot, and a group record.
inline constexpr int pnl_empty_type = -1;
inline constexpr int pnl_group_type = inst_ins_group;
inline constexpr int pnl_name_chars = 19;

enum pnl_edit_flag : unsigned char {
  LOCKED = 0x01,
  HIDE = 0x02,
  CHAINED = 0x04,
  GROUP_OPEN = 0x08,
  KF_WRAP_BOTTOM = 0x10,
  KF_WRAP_TOP = 0x20,
};

enum pnl_message_t {
  pnl_msg_insts_changing = 1,
  pnl_msg_subsel_changed = 2,
  pnl_msg_picker_mode_changed = 4,
};

using pnl_notify_func = void (*)(pnl_message_t, void*);
void pnl_register_notify(pnl_notify_func callback, void* data);
void pnl_unregister_notify(pnl_notify_func callback, void* data);
void pnl_send_notification(pnl_message_t message);

// A listener object: registered for its life.
class pnl_notify {
 public:
  pnl_notify();
  virtual ~pnl_notify();
  pnl_notify(const pnl_notify&) = delete;
  pnl_notify& operator=(const pnl_notify&) = delete;
  virtual void notify(pnl_message_t message) = 0;
};
void pnl_notify_helper(pnl_message_t message, void* data);

// The records edited and the sections of the open window.
std::vector<veh_panl_class>& pnl_records();
int pnl_num_records();
int& pnl_2d_count();
bool pnl_is_3d();
bool pnl_in_section(int slot, bool is_3d);
int pnl_section_begin(bool is_3d);
int pnl_section_end(bool is_3d);

extern std::set<int>* const g_panel_sel;
extern int g_panel_subsel;

void pnl_add_sel(int slot);
void pnl_del_sel(int slot);
void pnl_set_sel(const std::set<int>& sel);
void pnl_clr_sel();
void pnl_set_panel_subsel(int slot);
int pnl_get_panel_subsel();
void pnl_get_top_sel(std::set<int>& out);
int pnl_has_sel_parent(int slot);

// Every selected slot with all its descendants, once each, ascending.
class ins_sel_iterator {
 public:
  ins_sel_iterator();
  explicit operator bool() const { return node != g_panel_sel->end(); }
  int operator()() const { return node != g_panel_sel->end() ? 1 : 0; }
  int operator*() const { return cur; }
  ins_sel_iterator& operator++();

 private:
  std::set<int>::const_iterator node;
  int cur = 0;
  int block_end = 0;
};

int pnl_get_parent(int slot);
int pnl_top_of_parent(int parent);
int pnl_bottom_of_parent(int parent);
int pnl_has_parent(int slot, int parent);
int pnl_get_depth(int slot);
int pnl_hier_vis(int slot);
int pnl_get_meta_instrument(int slot);
int pnl_get_bit(int slot, int mask);
void pnl_set_bit(int slot, int mask, int on);
int pnl_validate_hiearchy();
int pnl_has_error(int slot);

void setup_default(int slot, int type, const std::string& name);
int pnl_allocate_instrument(int type, const std::string& name);
void pnl_move_inst_to(int first, int last, int dest);
void pnl_compact();
int pnl_consolidate(const std::set<int>& slots);
void pnl_sel_duplicate(std::set<int>& out);
void pnl_sel_to_clipboard();
void pnl_clipboard_insert(std::set<int>& out);
int pnl_clipboard_count();
void pnl_clipboard_clear();

// After the aircraft reader: parent links that do not point back become top
// level with a log line, empty slots go behind the used ones, the selection
// is emptied, and the panel picture is loaded again at the screen's next call.
void pnl_open_aircraft_panel();

// Copies a name into a record's name field, cut to what it holds.
void pnl_set_name(veh_panl_class& r, const std::string& name);
