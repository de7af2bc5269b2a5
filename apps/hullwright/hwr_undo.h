#pragma once
// The editor's undo and redo history of design edits.
#include <set>
#include <string>
#include <vector>

#include "ui/undo_app_hooks.h"
#include "veh/veh_panl.h"
#include "veh/veh_plain_block.h"

class veh_part_class;

// One snapshot of what the current window edits: the panel in the panel
// windows, one body's node grid in the body windows, the design's plain
// values everywhere else. A value type: copies are deep.
struct xundo_t {
  std::string cmd_name;
  std::vector<veh_panl_class> panel_insts;
  std::set<int> panel_sel;
  int panel_inst_3d = 0;
  int panel_window = 0;  // the panel window the record was taken in
  std::vector<float> body_X, body_Y, body_Z;  // station-major: s * body_r_dim + r
  std::vector<unsigned char> body_l;
  int body_s_dim = 0, body_r_dim = 0;
  int kind = 0;  // what the record holds: xundo_plain, xundo_panel or xundo_body
  veh_plain_block plain;
};
inline constexpr int xundo_plain = 0, xundo_panel = 1, xundo_body = 2;

// The newest step is taken back; its state before the undo goes onto the
// redo history under the same name.
void UNDO_Undo();
void UNDO_Redo();
// Puts the state back as the open command found it; nothing is pushed.
void UNDO_AbortCommand();
bool UNDO_CommandInProgress();
// The same as an int, for the panel editor's cells.
inline int UNDO_command_in_progress() { return UNDO_CommandInProgress() ? 1 : 0; }
// Whether a step is there to undo or redo; its name into name when given.
bool UNDO_HasUndo(char* name);
bool UNDO_HasRedo(char* name);
// Empties both histories; an open command stays open.
void UNDO_PurgeUndo();

// How many steps each history holds, for the screens and tests.
int UNDO_undo_count();
int UNDO_redo_count();

// The snapshot hooks: fill a record from the current window's state, and
// write one back. A body record that does not fit the body it is written
// into is refused with an alert and changes nothing.
void APP_saveundo(xundo_t* record);
void APP_restoreundo(xundo_t* record);

// The body the body editor is showing, which the body windows' records
// hold; null when none (the editor sets it each frame it draws one).
void HWR_set_undo_body(veh_part_class* body);
