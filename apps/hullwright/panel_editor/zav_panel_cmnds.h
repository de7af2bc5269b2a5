#pragma once
// The panel editor's commands, the hooks the editor's command registry
// calls while a panel window is current, and the panel's undo snapshots.
#include <set>
#include <vector>

#include "veh/veh_panl.h"

// Command indexes of the editor's command table that the panel uses.
enum : int {
  cmnd_gen_lft = 4,
  cmnd_gen_rgt = 5,
  cmnd_gen_up = 6,
  cmnd_gen_dn = 7,
  cmnd_gen_zoom_in = 10,
  cmnd_gen_zoom_out = 11,
  cmnd_gen_LFT = 12,
  cmnd_gen_RGT = 13,
  cmnd_gen_UP = 14,
  cmnd_gen_DN = 15,
  cmnd_gen_ZOOM_IN = 18,
  cmnd_gen_ZOOM_OUT = 19,
  cmnd_undo = 30,
  cmnd_redo = 31,
  cmnd_save = 32,
  cmnd_loadtex = 35,
  cmnd_pan_delete = 71,
  cmnd_pan_selall = 72,
  cmnd_pan_selnone = 73,
  cmnd_pan_move_bck = 74,
  cmnd_pan_move_fwd = 75,
  cmnd_copy_inst_png = 76,
  cmnd_drag_mouse = 77,
  cmnd_cut = 78,
  cmnd_copy = 79,
  cmnd_paste = 80,
  cmnd_duplicate = 81,
  cmnd_import = 82,
  cmnd_toggle_bkgnd = 83,
  cmnd_toggle_anim = 84,
  cmnd_group = 85,
  cmnd_ungroup = 86,
  cmnd_prev_props = 87,
  cmnd_next_props = 88,
  cmnd_prev_error = 89,
  cmnd_next_error = 90,
  cmnd_reset_skew = 91,
  cmnd_select_dref = 92,
  cmnd_reveal = 93,
  cmnd_export_panel = 94,
  cmnd_panel_flatten = 95,
};

int panel_is_cmnd_avail(int cmd);
void panel_handle_cmnd_once(int cmd);
void panel_handle_cmnd_always(int cmd);
void panel_handle_cmnd_release(int cmd);

void PANEL_handle_cmnd_once(int cmd);
void PANEL_handle_cmnd_always(int cmd);
void PANEL_handle_cmnd_release(int cmd);

// What an undo step of a panel window gives back. The window it was taken
// in goes with it, so a step is never put back into another kind of window.
struct panel_undo_state {
  int window = 0;
  std::vector<veh_panl_class> panel_records;
  std::set<int> panel_selection;
  int panel_2d_count = 0;
};
void panel_saveundo(panel_undo_state& record);
// False, changing nothing, when the record belongs to another window kind.
bool panel_restoreundo(const panel_undo_state& record);
