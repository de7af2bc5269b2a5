/*
 * Holds the panel editor's shared state, namely the listeners, the selection and the clipboard,
 * and edits the flat instrument list of veh[0]. The 2D records come first and the 3D records
 * follow, with pnl_2d_count as the boundary. A hierarchy lies over the list through parent links,
 * and the subtree functions take a parent and its descendants to be one unbroken run of slots.
 * Allocation, compacting, consolidating and duplicating shift records through pnl_move_inst_to,
 * which keeps the parent links right but does not renumber the selection. Slot numbers held across
 * such a call may therefore be out of date.
 */
#include "panel_editor/zav_panel_globals.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "panel_editor/zav_panel_editor.h"
#include "panel_editor/zav_panel_import.h"
#include "ui/wins.h"
#include "veh/veh.h"

// ---- notifications

namespace {

using listener = std::pair<pnl_notify_func, void*>;

// A function-local static is built on first use, so a listener that is itself a static object
// elsewhere can register during start-up.
std::set<listener>& s_listeners()
{
  static std::set<listener> s;
  return s;
}

std::set<int> s_panel_sel;
std::vector<veh_panl_class> g_clipboard;

}  // namespace

void pnl_register_notify(pnl_notify_func cb, void* data) { s_listeners().insert({cb, data}); }
void pnl_unregister_notify(pnl_notify_func cb, void* data) { s_listeners().erase({cb, data}); }

// Works from a copy, so callbacks may register or unregister while the message goes out. The
// lookup skips a listener that an earlier callback removed, and one added meanwhile waits for the
// next message.
void pnl_send_notification(pnl_message_t message)
{
  const std::set<listener> snapshot = s_listeners();
  for (const listener& l : snapshot)
    if (s_listeners().count(l) != 0) l.first(message, l.second);
}

pnl_notify::pnl_notify() { pnl_register_notify(pnl_notify_helper, this); }
pnl_notify::~pnl_notify() { pnl_unregister_notify(pnl_notify_helper, this); }
void pnl_notify_helper(pnl_message_t message, void* data) { static_cast<pnl_notify*>(data)->notify(message); }

// ---- records and sections

std::vector<veh_panl_class>& pnl_records() { return veh[0].panl; }
int pnl_num_records() { return veh.empty() ? 0 : static_cast<int>(veh[0].panl.size()); }
int& pnl_2d_count() { return veh[0].panel_inst_3d; }
bool pnl_is_3d() { return wins.cur_win == pnl_window_3d; }

// The clamp keeps a stored count outside the list from giving slots that do not exist. With 10
// records and a count of 4, 2D is 0 to 3 and 3D is 4 to 9.
int pnl_section_begin(bool is_3d)
{
  if (veh.empty() || !is_3d) return 0;
  return std::clamp(pnl_2d_count(), 0, pnl_num_records());
}

int pnl_section_end(bool is_3d)
{
  if (veh.empty()) return 0;
  return is_3d ? pnl_num_records() : std::clamp(pnl_2d_count(), 0, pnl_num_records());
}

bool pnl_in_section(int slot, bool is_3d) { return slot >= pnl_section_begin(is_3d) && slot < pnl_section_end(is_3d); }

// ---- selection

std::set<int>* const g_panel_sel = &s_panel_sel;
int g_panel_subsel = 0;

namespace {

// Keeps the sub-selection inside the selection: -1 when that is empty, unchanged while still
// selected, otherwise the highest selected slot. Removing 5 from {2, 5, 9} while 5 is current
// makes it 9. The message goes out before the value changes, so a listener that reads it at once
// gets the old one.
void update_subsel()
{
  if (s_panel_sel.empty()) {
    if (g_panel_subsel != -1) pnl_send_notification(pnl_msg_subsel_changed);
    g_panel_subsel = -1;
    return;
  }
  if (s_panel_sel.count(g_panel_subsel) != 0) return;
  pnl_set_panel_subsel(*s_panel_sel.rbegin());
}

bool inside(int slot) { return slot >= 0 && slot < pnl_num_records(); }

}  // namespace

void pnl_add_sel(int slot)
{
  s_panel_sel.insert(slot);
  update_subsel();
}

void pnl_del_sel(int slot)
{
  s_panel_sel.erase(slot);
  update_subsel();
}

void pnl_set_sel(const std::set<int>& sel)
{
  // g_panel_sel exposes the set itself, so a caller may edit it and pass it back; then only the
  // sub-selection needs updating.
  if (&sel != &s_panel_sel) s_panel_sel = sel;
  update_subsel();
}

void pnl_clr_sel()
{
  s_panel_sel.clear();
  update_subsel();
}

int pnl_get_panel_subsel() { return g_panel_subsel; }

void pnl_set_panel_subsel(int slot)
{
  if (slot != g_panel_subsel) pnl_send_notification(pnl_msg_subsel_changed);
  g_panel_subsel = slot;
}

// Drops slots that have a selected ancestor, so that work done on whole subtrees does not handle
// them twice.
void pnl_get_top_sel(std::set<int>& out)
{
  out.clear();
  for (int s : s_panel_sel)
    if (!pnl_has_sel_parent(s)) out.insert(s);
}

int pnl_has_sel_parent(int slot)
{
  for (int p = pnl_get_parent(slot); p >= 0; p = pnl_get_parent(p))
    if (s_panel_sel.count(p) != 0) return 1;
  return 0;
}

// Walks the selected slots and their descendants, each once. If 3 has the subtree 3 to 6 and {3,
// 5, 9} is selected, it gives 3, 4, 5, 6, then 9, because 5 lies inside the block already walked.
// It holds an iterator into the live selection, so the slot it stands on must not be erased during
// the walk.
ins_sel_iterator::ins_sel_iterator() : node(s_panel_sel.begin())
{
  if (node == s_panel_sel.end()) return;
  cur = *node;
  block_end = pnl_bottom_of_parent(cur);
}

ins_sel_iterator& ins_sel_iterator::operator++()
{
  if (node == s_panel_sel.end()) return *this;
  ++cur;
  if (cur < block_end) return *this;
  while (node != s_panel_sel.end() && *node < block_end) ++node;
  if (node == s_panel_sel.end()) return *this;
  cur = *node;
  block_end = pnl_bottom_of_parent(cur);
  return *this;
}

// ---- hierarchy

int pnl_get_parent(int slot)
{
  if (!inside(slot)) return -1;
  // The stored value is the parent's slot plus one, with 0 for a root: 5 means slot 4, and 0 gives
  // -1. Reading it as unsigned keeps parents above slot 32766 from turning negative.
  return static_cast<int>(static_cast<std::uint16_t>(pnl_records()[slot].parent)) - 1;
}

int pnl_top_of_parent(int parent) { return parent + 1; }

int pnl_has_parent(int slot, int parent)
{
  // The guard allows no more steps than there are records, so a loop in the parent links cannot
  // hang the walk.
  int guard = pnl_num_records();
  for (int p = pnl_get_parent(slot); p >= 0 && guard-- > 0; p = pnl_get_parent(p))
    if (p == parent) return 1;
  return 0;
}

// Gives the slot just past the subtree, which is parent + 1 when there are no children. It stops
// at the first record that is not a descendant.
int pnl_bottom_of_parent(int parent)
{
  int s = parent + 1;
  while (s < pnl_num_records() && pnl_has_parent(s, parent)) ++s;
  return s;
}

int pnl_get_depth(int slot)
{
  if (slot == -1) return -1;
  int d = 0, guard = pnl_num_records();
  for (int p = pnl_get_parent(slot); p >= 0 && guard-- > 0; p = pnl_get_parent(p)) ++d;
  return d;
}

int pnl_hier_vis(int slot)
{
  int guard = pnl_num_records();
  for (int p = pnl_get_parent(slot); p >= 0 && guard-- > 0; p = pnl_get_parent(p))
    if (!pnl_get_bit(p, GROUP_OPEN)) return 0;
  return 1;
}

// Gives the outermost ancestor with CHAINED set, since the walk overwrites the result as it
// climbs; ancestors without the bit do not stop it. Without such an ancestor the slot itself comes
// back.
int pnl_get_meta_instrument(int slot)
{
  int result = slot, guard = pnl_num_records();
  for (int p = pnl_get_parent(slot); p >= 0 && guard-- > 0; p = pnl_get_parent(p))
    if (pnl_get_bit(p, CHAINED)) result = p;
  return result;
}

int pnl_get_bit(int slot, int mask) { return (pnl_records()[slot].edit_flags & mask) != 0 ? 1 : 0; }

void pnl_set_bit(int slot, int mask, int on)
{
  const unsigned char bits = on ? static_cast<unsigned char>(mask) : 0;
  // LOCKED and HIDE apply to the whole subtree, other bits to this slot alone.
  const int end = (mask & (LOCKED | HIDE)) != 0 ? pnl_bottom_of_parent(slot) : slot + 1;
  for (int s = slot; s < end; ++s) {
    unsigned char& f = pnl_records()[s].edit_flags;
    f = static_cast<unsigned char>(bits | (f & ~mask));
  }
}

// Each parent must sit at a lower slot than its child, which also rules out loops.
int pnl_validate_hiearchy()
{
  const int n = pnl_num_records();
  if (n == 0) return 1;
  if (pnl_get_parent(0) != -1) return 0;
  for (int s = 1; s < n; ++s)
    if (pnl_get_parent(s) >= s) return 0;
  return 1;
}

// The canvas keeps each slot's problem text with its images.
int pnl_has_error(int slot) { return slot >= 0 && g_editor != nullptr && !g_editor->problems_of(slot).empty() ? 1 : 0; }

// ---- slots

void pnl_set_name(veh_panl_class& r, const std::string& name)
{
  std::memset(r.name, 0, sizeof r.name);
  std::strncpy(r.name, name.c_str(), pnl_name_chars);
}

void setup_default(int slot, int type, const std::string& name)
{
  veh_panl_class& r = pnl_records()[slot];
  r = veh_panl_class{};
  r.ins_type = type;
  pnl_set_name(r, name);
  struct defaults {
    float out0, out1;
    int digits;
  };
  defaults d{0.0f, 1.0f, 3};
  switch (type) {
    case 796: d = {0.0f, 6.0f, 7}; break;
    case 800:
    case 801: d = {0.0f, 1.0f, 6}; break;
    case 802:
    case 803: d = {30.0f, 290.0f, 3}; break;
    case 799:
    case 804: d = {-50.0f, 50.0f, 3}; break;
    case 890: d = {-50.0f, 50.0f, 0}; break;
    default: break;
  }
  // Two key frames map the input range 0 to 1 onto the type's output range, so type 802 runs from
  // 30 to 290.
  r.kf_count = 2;
  r.kf_input[0] = 0.0f;
  r.kf_input[1] = 1.0f;
  r.kf_output[0] = d.out0;
  r.kf_output[1] = d.out1;
  r.kf_power[0] = 1.0f;
  r.digits = d.digits;
  r.edit_flags = 0;
  r.parent = 0;
}

// Reuses the first empty slot of the current window's section before growing the list. Growth can
// move the records in memory, so references into the list must be taken again afterwards.
int pnl_allocate_instrument(int type, const std::string& name)
{
  pnl_send_notification(pnl_msg_insts_changing);
  const bool is_3d = pnl_is_3d();
  std::vector<veh_panl_class>& v = pnl_records();
  for (int s = 0; s < static_cast<int>(v.size()); ++s)
    if (pnl_in_section(s, is_3d) && v[s].ins_type == pnl_empty_type) {
      setup_default(s, type, name);
      return s;
    }
  const int slot = static_cast<int>(v.size());
  v.emplace_back();
  setup_default(slot, type, name);
  if (is_3d) return slot;
  // The new record was appended behind the 3D records, so it has to move to the section boundary.
  // With 4 2D records out of 10, it goes from slot 10 to slot 4 and the 3D records start at 5.
  const int old_2d = pnl_2d_count();
  pnl_2d_count() = old_2d + 1;
  pnl_move_inst_to(slot, slot + 1, old_2d);
  return old_2d;
}

// Moves the run [first, last) in front of dest, which is counted before the move and must not lie
// strictly inside the run. The 2D count stays as it is, so a move across the boundary needs the
// caller to adjust it.
void pnl_move_inst_to(int first, int last, int dest)
{
  pnl_send_notification(pnl_msg_insts_changing);
  std::vector<veh_panl_class>& v = pnl_records();
  const int n = static_cast<int>(v.size());
  // The run's top records become siblings of the record at dest, or roots when dest is the end of
  // the list. This parent is still in the old numbering, and the loop at the end renumbers it with
  // the others.
  const std::int16_t new_parent = dest < n ? v[dest].parent : std::int16_t{0};
  for (int s = first; s < last; ++s)
    if (pnl_get_parent(s) < first) v[s].parent = new_parent;
  std::vector<veh_panl_class> run(v.begin() + first, v.begin() + last);
  v.erase(v.begin() + first, v.begin() + last);
  const int at = dest <= first ? dest : dest - (last - first);
  v.insert(v.begin() + at, run.begin(), run.end());
  // Parent links name slots, so every record is checked, not just the moved ones. Moving 2 and 3
  // to dest 6 turns parent 3 into 5 and parent 5 into 3.
  for (veh_panl_class& r : v) {
    const int p = static_cast<int>(static_cast<std::uint16_t>(r.parent)) - 1;
    if (p < 0) continue;
    int np = p;
    if (dest <= first) {
      if (p >= first && p < last)
        np = p + (dest - first);
      else if (p >= dest && p < first)
        np = p + (last - first);
    } else {
      if (p >= first && p < last)
        np = p + (dest - last);
      else if (p >= last && p < dest)
        np = p + (first - last);
    }
    r.parent = static_cast<std::int16_t>(np + 1);
  }
}

void pnl_compact()
{
  if (veh.empty()) return;
  for (bool is_3d : {false, true}) {
    const int begin = pnl_section_begin(is_3d);
    int last_used = -1;
    for (int s = begin; s < pnl_section_end(is_3d); ++s)
      if (pnl_records()[s].ins_type != pnl_empty_type) last_used = s;
    if (last_used < 0) continue;
    // Moving an empty slot behind the last used one brings the next record to s, so s stays put
    // and last_used drops. With E for empty, E A E B becomes A E B E and then A B E E.
    for (int s = begin; s < last_used;) {
      if (pnl_records()[s].ins_type == pnl_empty_type) {
        pnl_move_inst_to(s, s + 1, last_used + 1);
        --last_used;
      } else {
        ++s;
      }
    }
  }
}

// Gathers the subtrees behind the first one and returns the slot past the joined run. Going
// upwards matters: each move is towards the front and shifts only slots below k's subtree end, so
// the later entries stay valid.
int pnl_consolidate(const std::set<int>& slots)
{
  if (slots.empty()) return 0;
  auto it = slots.begin();
  int end = pnl_bottom_of_parent(*it);
  for (++it; it != slots.end(); ++it) {
    const int k = *it;
    if (k > end) pnl_move_inst_to(k, pnl_bottom_of_parent(k), end);
    end = pnl_bottom_of_parent(end);
  }
  return end;
}

void pnl_sel_duplicate(std::set<int>& out)
{
  out.clear();
  std::set<int> tops;
  pnl_get_top_sel(tops);
  // Each insertion shifts the later roots by the size of the copy.
  int shift = 0;
  for (int original : tops) {
    const int a = original + shift;
    const int b = pnl_bottom_of_parent(a);
    const int size = b - a;
    for (int j = a; j < b; ++j) {
      const int target = b + (j - a);
      const int slot = pnl_allocate_instrument(pnl_records()[j].ins_type, "dupe");
      veh_panl_class copy = pnl_records()[j];
      if (std::strlen(copy.name) <= 17) std::strcat(copy.name, " 2");
      pnl_records()[slot] = copy;
      // Taking the record out from below target shifts target down by one, so dest is one higher
      // to make up for it.
      const int dest = slot < target ? target + 1 : target;
      if (slot != target) pnl_move_inst_to(slot, slot + 1, std::min(dest, pnl_num_records()));
      // Set after the move, which would overwrite it. For a subtree at 2 to 4, a child with stored
      // parent 3 gets 6 in the copy, meaning slot 5, the copied root.
      if (j != a) pnl_records()[target].parent = static_cast<std::int16_t>(copy.parent + size);
      out.insert(target);
    }
    shift += size;
  }
}

void pnl_sel_to_clipboard()
{
  g_clipboard.clear();
  std::set<int> tops;
  pnl_get_top_sel(tops);
  for (int a : tops) {
    if (a >= pnl_num_records()) continue;
    const int base = static_cast<int>(g_clipboard.size());
    const int b = pnl_bottom_of_parent(a);
    for (int j = a; j < b; ++j) {
      veh_panl_class c = pnl_records()[j];
      // Parents are stored as clipboard positions plus one, so they do not depend on the panel's
      // slots. With base 2, a child of the root at slot 5 gets 5 - 5 + 2 + 1 = 3, which is entry
      // 2.
      c.parent = j == a ? std::int16_t{0} : static_cast<std::int16_t>(pnl_get_parent(j) - a + base + 1);
      g_clipboard.push_back(c);
    }
  }
}

void pnl_clipboard_insert(std::set<int>& out)
{
  out.clear();
  // Maps clipboard entries to their new slots. Parents precede their children in the clipboard, so
  // a parent's slot is known when needed, and later allocations do not shift slots already placed.
  std::vector<int> placed(g_clipboard.size(), -1);
  for (size_t i = 0; i < g_clipboard.size(); ++i) {
    const int slot = pnl_allocate_instrument(g_clipboard[i].ins_type, "paste");
    pnl_records()[slot] = g_clipboard[i];
    const int cp = g_clipboard[i].parent;
    if (cp != 0 && cp - 1 < static_cast<int>(i)) pnl_records()[slot].parent = static_cast<std::int16_t>(placed[cp - 1] + 1);
    placed[i] = slot;
    out.insert(slot);
  }
}

void pnl_open_aircraft_panel()
{
  if (veh.empty()) return;
  // Parents are dealt with before compacting, because the moves read and renumber them. The
  // selection is cleared last, as its slots may no longer name the same records.
  pnl_repair_parents(pnl_records(), veh[0].acf_path_rel);
  pnl_compact();
  pnl_clr_sel();
  pnl_panel_background_stale();
}

int pnl_clipboard_count() { return static_cast<int>(g_clipboard.size()); }
void pnl_clipboard_clear() { g_clipboard.clear(); }
