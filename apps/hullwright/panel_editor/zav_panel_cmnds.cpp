/*
 * Carries out the panel editor's commands on the instrument records, says which are available, and
 * takes and restores the panel's undo snapshots. The records form one list, 2D ones first and 3D
 * ones from pnl_2d_count() on, and the selection is a set of indexes into it. Code that moves or
 * compacts records must therefore clear or rebuild the selection. Groups are records too, and
 * members name their group by its index plus one. Edits to records are made between
 * UNDO_BeginCommand and UNDO_CompleteCommand, opened by the helper or by its caller, but never by
 * both.
 */
#include "panel_editor/zav_panel_cmnds.h"

#include <cstring>

#include "hwr_undo.h"
#include "panel_editor/zav_panel_editor.h"
#include "panel_editor/zav_panel_globals.h"
#include "panel_editor/zav_panel_import.h"
#include "hwr_settings.h"
#include "ui/focus_ring.h"
#include "ui/wins.h"
#include "veh/veh.h"

namespace {

// Limits which records select_by_dataref may add to the selection; the ranges include both ends.
bool is_generic(int type)
{
  return (type >= 795 && type <= 804) || type == 875 || type == 876 || type == 890 || type == 893 ||
         (type >= 895 && type <= 897);
}

// Shifts the position and the box by the same amount, so the box keeps its place around the
// instrument. It opens no undo step; nudge_insts and the duplicate command do that around it.
void move_walk(float dx, float dy)
{
  for (ins_sel_iterator it; it; ++it) {
    veh_panl_class& r = pnl_records()[*it];
    r.ins_x += dx;
    r.box_l += dx;
    r.box_r += dx;
    r.ins_y += dy;
    r.box_b += dy;
    r.box_t += dy;
  }
}

void nudge_insts(float dx, float dy)
{
  // With nothing selected the same keys scroll the view instead, and no undo step is made.
  if (g_panel_sel->empty()) {
    if (g_editor != nullptr) g_editor->scroll_by(dx, dy);
    return;
  }
  UNDO_BeginCommand("Nudge instruments.");
  move_walk(dx, dy);
  UNDO_CompleteCommand();
}

// Lifts the children of a group to its parent.
void lift_children(int group)
{
  // The stored parent is the group's index plus one, and 0 means no group. For a top-level group
  // at index 3, members holding 4 are set to 0.
  const std::int16_t up = pnl_records()[group].parent;
  for (veh_panl_class& r : pnl_records())
    if (r.parent == group + 1) r.parent = up;
}

// Empties the selected records with all that lies beneath them, then closes the gaps. The caller
// must have opened the undo step.
void delete_selection()
{
  if (g_panel_sel->empty()) return;
  std::set<int> tops;
  pnl_get_top_sel(tops);
  for (int a : tops) {
    if (a >= pnl_num_records()) continue;
    const int b = pnl_bottom_of_parent(a);
    // The range runs from a up to but not including b. Records are only marked empty in the loop,
    // so the indexes in tops stay valid until pnl_compact.
    for (int s = a; s < b; ++s) {
      veh_panl_class& r = pnl_records()[s];
      // Lifting the members first keeps any record from naming a group that is about to vanish.
      if (r.ins_type == pnl_group_type) lift_children(s);
      r.ins_type = pnl_empty_type;
      r.ins_size = 1.0f;
      r.ins_specs = 0;
    }
  }
  pnl_clr_sel();
  pnl_compact();
}

// Takes the records of the section being shown, 2D or 3D, and passes over empty slots.
void select_all()
{
  pnl_clr_sel();
  const bool is_3d = pnl_is_3d();
  for (int s = 0; s < pnl_num_records(); ++s)
    if (pnl_in_section(s, is_3d) && pnl_records()[s].ins_type != pnl_empty_type) pnl_add_sel(s);
}

void move_inst_order(int d)
{
  if (g_panel_sel->empty()) return;
  UNDO_BeginCommand("Change instrument order.");
  std::set<int> tops;
  pnl_get_top_sel(tops);
  const int first = *tops.begin();
  // Brings the selected records together into one run, from first up to but not including end, so
  // that they can move as a block.
  const int end = pnl_consolidate(tops);
  // The target is an insertion point counted before the move. A run at 3 and 4 has end 5; moving
  // forward gives target 6, past the record at 5, and the run then starts at 6 - 2 = 4. Moving
  // back gives target 2, which is also the new start.
  const int target = d < 0 ? first - 1 : end + 1;
  const bool in_2d = first < pnl_2d_count();
  const int lo = in_2d ? 0 : pnl_2d_count(), hi = in_2d ? pnl_2d_count() : pnl_num_records();
  // A target equal to hi is allowed, since it means the end of the section. Beyond the limits the
  // run would cross between the 2D and 3D records, so the command is aborted.
  if (target < lo || target > hi) {
    UNDO_AbortCommand();
    return;
  }
  pnl_move_inst_to(first, end, target);
  const int start = d < 0 ? target : target - (end - first);
  std::set<int> run;
  for (int s = start; s < start + (end - first); ++s) run.insert(s);
  pnl_set_sel(run);
  UNDO_CompleteCommand();
}

// A key meant for a focused text field goes there instead of the panel.
bool text_field_takes(char lower)
{
  // The second argument is the capital letter, 'X' for 'x', so lower must be a small letter. The
  // follow-up dispatch goes out only if a field took the first one.
  if (BTN_dispatch_to_focus(lower, lower - 'a' + 'A', 12) == 0) return false;
  BTN_dispatch_to_focus(lower, lower - 'a' + 'A', 20);
  return true;
}

void group_selection()
{
  if (g_panel_sel->empty()) return;
  UNDO_BeginCommand("group");
  std::set<int> tops;
  pnl_get_top_sel(tops);
  int first = *tops.begin();
  int end = pnl_consolidate(tops);
  // The new group takes the place of its members in the outer group, so their old parent is kept
  // before it is overwritten.
  const std::int16_t outer = pnl_records()[first].parent;
  int g = pnl_allocate_instrument(pnl_group_type, "New Group");
  pnl_records()[g].parent = outer;
  // The group record must stand directly before its members. Coming from further up, it lands at
  // first - 1 and the run stays put; already at first - 1, it needs no move.
  if (g < first - 1) {
    pnl_move_inst_to(g, g + 1, first);
    g = first - 1;
  } else if (g >= first) {
    // Coming from behind, the group pushes the run down by one. With a run at 4 to 6 and the group
    // at 9, the group goes to 4, the members to 5 to 7, and their parent becomes 5.
    pnl_move_inst_to(g, g + 1, first);
    g = first;
    ++first;
    ++end;
  }
  pnl_records()[g].parent = outer;
  // Only direct members of the outer group are changed; records inside a nested group keep that
  // group as parent.
  for (int s = g + 1; s < end; ++s)
    if (pnl_records()[s].parent == outer) pnl_records()[s].parent = static_cast<std::int16_t>(g + 1);
  pnl_set_bit(g, GROUP_OPEN, 1);
  pnl_clr_sel();
  pnl_add_sel(g);
  UNDO_CompleteCommand();
}

void ungroup_selection()
{
  if (g_panel_sel->empty()) return;
  UNDO_BeginCommand("ungroup");
  for (int s : *g_panel_sel)
    if (s < pnl_num_records() && pnl_records()[s].ins_type == pnl_group_type) {
      // The members must be lifted while the group's own parent can still be read. Selected
      // records that are not groups stay as they are.
      lift_children(s);
      pnl_records()[s].ins_type = pnl_empty_type;
    }
  pnl_clr_sel();
  pnl_compact();
  UNDO_CompleteCommand();
}

// Moves the edited instrument through the selection and wraps at both ends. With 2, 5 and 9
// selected, next after 9 is 2 and previous before 2 is 9. If the edited one is not in the
// selection, the step counts from the lowest index.
void step_edited(int d)
{
  if (g_panel_sel->empty()) return;
  auto it = g_panel_sel->find(g_panel_subsel);
  if (it == g_panel_sel->end()) it = g_panel_sel->begin();
  if (d > 0) {
    ++it;
    if (it == g_panel_sel->end()) it = g_panel_sel->begin();
  } else {
    if (it == g_panel_sel->begin()) it = g_panel_sel->end();
    --it;
  }
  pnl_set_panel_subsel(*it);
}

void error_search(int d)
{
  const int n = pnl_num_records();
  if (n == 0) return;
  const int start = pnl_get_panel_subsel();
  // With no edited instrument the search starts just outside the list, so its first step lands on
  // record 0 or on the last one.
  int s = start < 0 ? (d > 0 ? -1 : n) : start;
  const bool is_3d = pnl_is_3d();
  for (int i = 0; i < n; ++i) {
    // Adding n before the second remainder keeps the index from going negative: with 10 records,
    // stepping back from 0 gives -1, then 9.
    s = ((s + d) % n + n) % n;
    // Back at the start there is no other error in this section, and the selection stays as it
    // was.
    if (s == start) return;
    if (pnl_in_section(s, is_3d) && pnl_has_error(s)) {
      UNDO_BeginCommand(d < 0 ? "Select previous error" : "Select next error");
      pnl_clr_sel();
      pnl_add_sel(s);
      UNDO_CompleteCommand();
      return;
    }
  }
}

void reset_skew()
{
  UNDO_BeginCommand("Reset skew");
  for (int s : *g_panel_sel) {
    if (s >= pnl_num_records()) continue;
    veh_panl_class& r = pnl_records()[s];
    r.dx_bl = r.dy_bl = r.dx_tl = r.dy_tl = r.dx_br = r.dy_br = r.dx_tr = r.dy_tr = 0.0f;
  }
  UNDO_CompleteCommand();
}

void select_by_dataref()
{
  const int e = pnl_get_panel_subsel();
  if (e < 0 || e >= pnl_num_records()) return;
  UNDO_BeginCommand("Select By Dataref");
  // The edited instrument supplies the name to match. Matches are added to the present selection,
  // which is not cleared first.
  const std::string name = pnl_records()[e].dataref_use;
  const bool is_3d = pnl_is_3d();
  for (int s = 0; s < pnl_num_records(); ++s)
    if (pnl_in_section(s, is_3d) && is_generic(pnl_records()[s].ins_type) && name == pnl_records()[s].dataref_use)
      pnl_add_sel(s);
  UNDO_CompleteCommand();
}

void reveal()
{
  UNDO_BeginCommand("Reveal selected");
  // Climbs from each selected record through its enclosing groups and opens them, so a deeply
  // nested one comes into view. pnl_get_parent gives a plain index, negative at the top, unlike
  // the stored parent number.
  for (ins_sel_iterator it; it; ++it)
    for (int p = pnl_get_parent(*it); p >= 0; p = pnl_get_parent(p)) pnl_set_bit(p, GROUP_OPEN, 1);
  UNDO_CompleteCommand();
}

void flatten()
{
  UNDO_BeginCommand("Flatten");
  // Works on the whole list, 2D and 3D alike, whatever is selected. Instruments stay, but lose
  // their parent, and the group records are removed.
  for (veh_panl_class& r : pnl_records()) {
    r.parent = 0;
    if (r.ins_type == pnl_group_type) r.ins_type = pnl_empty_type;
  }
  pnl_compact();
  pnl_clr_sel();
  UNDO_CompleteCommand();
}

}  // namespace

int panel_is_cmnd_avail(int cmd)
{
  const bool any = !g_panel_sel->empty();
  switch (cmd) {
    case cmnd_undo: return UNDO_undo_count() > 0;
    case cmnd_redo: return UNDO_redo_count() > 0;
    case cmnd_pan_delete:
    case cmnd_pan_move_bck:
    case cmnd_pan_move_fwd:
    case cmnd_copy_inst_png:
    case cmnd_duplicate:
    case cmnd_group:
    case cmnd_reset_skew:
    case cmnd_select_dref:
    case cmnd_reveal: return any;
    // Ungroup is offered only if every selected record is a group, though ungroup_selection itself
    // would skip the others.
    case cmnd_ungroup:
      if (!any) return 0;
      for (int s : *g_panel_sel)
        if (s >= pnl_num_records() || pnl_records()[s].ins_type != pnl_group_type) return 0;
      return 1;
    case cmnd_prev_props:
    case cmnd_next_props: return g_panel_sel->size() > 1;
    default: return 1;
  }
}

// Runs a command once per key press or menu choice. It does not consult panel_is_cmnd_avail, so
// the cases and helpers that need a selection test for one themselves. Commands without a case
// here, such as undo, redo and save, do nothing.
void panel_handle_cmnd_once(int cmd)
{
  if (veh.empty()) return;
  switch (cmd) {
    case cmnd_gen_lft: nudge_insts(-1, 0); break;
    case cmnd_gen_rgt: nudge_insts(1, 0); break;
    case cmnd_gen_up: nudge_insts(0, 1); break;
    case cmnd_gen_dn: nudge_insts(0, -1); break;
    case cmnd_gen_LFT: nudge_insts(-10, 0); break;
    case cmnd_gen_RGT: nudge_insts(10, 0); break;
    case cmnd_gen_UP: nudge_insts(0, 10); break;
    case cmnd_gen_DN: nudge_insts(0, -10); break;
    case cmnd_gen_zoom_in:
    case cmnd_gen_zoom_out:
    case cmnd_gen_ZOOM_IN:
    case cmnd_gen_ZOOM_OUT:
      if (g_editor != nullptr)
        g_editor->zoom_by(cmd == cmnd_gen_zoom_in ? 1 : cmd == cmnd_gen_zoom_out ? -1 : cmd == cmnd_gen_ZOOM_IN ? 2 : -2);
      break;
    case cmnd_loadtex:
      if (g_editor != nullptr) g_editor->reload_images();
      break;
    case cmnd_pan_delete:
      if (!g_panel_sel->empty()) {
        UNDO_BeginCommand("Delete Instruments");
        delete_selection();
        UNDO_CompleteCommand();
      }
      break;
    case cmnd_pan_selall:
      UNDO_BeginCommand("Selection All");
      select_all();
      UNDO_CompleteCommand();
      break;
    case cmnd_pan_selnone:
      UNDO_BeginCommand("Select None");
      pnl_clr_sel();
      UNDO_CompleteCommand();
      break;
    case cmnd_pan_move_bck: move_inst_order(-1); break;
    case cmnd_pan_move_fwd: move_inst_order(1); break;
    case cmnd_drag_mouse:
      if (g_editor != nullptr) g_editor->mouse_drag(1);
      break;
    case cmnd_cut:
      // A focused text field has first claim on cut, copy and paste, so editing text leaves the
      // instruments alone.
      if (text_field_takes('x')) break;
      if (!g_panel_sel->empty()) {
        UNDO_BeginCommand("Cut");
        pnl_sel_to_clipboard();
        delete_selection();
        UNDO_CompleteCommand();
      }
      break;
    case cmnd_copy:
      if (text_field_takes('c')) break;
      if (!g_panel_sel->empty()) pnl_sel_to_clipboard();
      break;
    case cmnd_paste:
      if (text_field_takes('v')) break;
      if (pnl_clipboard_count() > 0) {
        UNDO_BeginCommand("Paste");
        pnl_compact();
        std::set<int> fresh;
        // The indexes of the inserted records come back in fresh and become the new selection.
        pnl_clipboard_insert(fresh);
        pnl_set_sel(fresh);
        UNDO_CompleteCommand();
      }
      break;
    case cmnd_duplicate:
      if (!g_panel_sel->empty()) {
        UNDO_BeginCommand("Duplicate");
        std::set<int> fresh;
        pnl_sel_duplicate(fresh);
        pnl_set_sel(fresh);
        // The copies must be selected before this, because move_walk acts on the selection. The
        // offset keeps them from lying exactly over the originals.
        move_walk(10, -10);
        UNDO_CompleteCommand();
      }
      break;
    case cmnd_toggle_bkgnd: hwr_stg.show_panel = hwr_stg.show_panel ? 0 : 1; break;
    case cmnd_toggle_anim: hwr_stg.animate_insts = hwr_stg.animate_insts ? 0 : 1; break;
    case cmnd_group: group_selection(); break;
    case cmnd_ungroup: ungroup_selection(); break;
    case cmnd_prev_props: step_edited(-1); break;
    case cmnd_next_props: step_edited(1); break;
    case cmnd_prev_error: error_search(-1); break;
    case cmnd_next_error: error_search(1); break;
    case cmnd_reset_skew: reset_skew(); break;
    case cmnd_select_dref: select_by_dataref(); break;
    case cmnd_reveal: reveal(); break;
    case cmnd_panel_flatten: flatten(); break;
    case cmnd_import: panel_import(); break;
    case cmnd_export_panel: panel_export(); break;
    case cmnd_copy_inst_png: panel_copy_instrument_images(); break;
    default: break;
  }
}

// Nothing in the panel repeats while a key is held.
void panel_handle_cmnd_always(int) {}

void panel_handle_cmnd_release(int cmd)
{
  // Ends the drag that the same command began when pressed; the other commands need nothing on
  // release.
  if (cmd == cmnd_drag_mouse && g_editor != nullptr) g_editor->mouse_drag(0);
}

void PANEL_handle_cmnd_once(int cmd) { panel_handle_cmnd_once(cmd); }
void PANEL_handle_cmnd_always(int cmd) { panel_handle_cmnd_always(cmd); }
void PANEL_handle_cmnd_release(int cmd) { panel_handle_cmnd_release(cmd); }

namespace {

bool is_panel_window(int w) { return w == pnl_window_2d || w == pnl_window_3d; }

}  // namespace

void panel_saveundo(panel_undo_state& r)
{
  // The window is noted even when it is not a panel window, and the lists are emptied first, so a
  // reused record holds no instruments from an earlier step.
  r.window = wins.cur_win;
  r.panel_records.clear();
  r.panel_selection.clear();
  if (!is_panel_window(wins.cur_win) || veh.empty()) return;
  r.panel_records = pnl_records();
  r.panel_selection = *g_panel_sel;
  r.panel_2d_count = pnl_2d_count();
}

bool panel_restoreundo(const panel_undo_state& r)
{
  // Either panel window may restore a step taken in the other, since both work on the same list.
  if (!is_panel_window(r.window) || !is_panel_window(wins.cur_win) || veh.empty()) return false;
  // The notice goes out before the records are replaced. The selection comes last because its
  // indexes refer to the restored list.
  pnl_send_notification(pnl_msg_insts_changing);
  pnl_records() = r.panel_records;
  pnl_2d_count() = r.panel_2d_count;
  pnl_set_sel(r.panel_selection);
  return true;
}
