/*
 * Gives the weapon commands their press actions. Registration ties each command path to a closure
 * that looks up the focused aircraft when the press happens, so a change of focus needs no new
 * registration. Simple presses go through a table and set one field, while the up and down pairs
 * pass 1 or -1 to a shared stepping function. Weapon stepping lets a selector on the 2-D panel
 * choose if there is one, and otherwise walks the names of the listed weapons carried.
 */
#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "cmnd/builtin_actions.h"
#include "cmnd/builtin_index.h"
#include "cmnd/cmnd.h"
#include "cmnd/press_families.h"
#include "plugins/zvpm_host_calls.h"
#include "shell/shell_globals.h"
#include "veh/veh.h"

namespace {

constexpr int weapon_slots = 24;
// Lies outside the slot range 0 to 23, so it cannot be mistaken for a slot.
constexpr int no_weapon_selected = 26;
constexpr float dispense_seconds = 3.0f;

// The missiles and bombs, which the selection lists by name; lasers, guns,
// rockets and drop tanks are never listed.
constexpr int listed_types[] = {8, 9, 10, 14, 15, 19, 20, 21, 22};

// Which listed name is selected on an aircraft without an armament panel;
// it carries over between presses, and between aircraft.
int list_name_index = 0;

bool listed_type(int type) { return std::find(std::begin(listed_types), std::end(listed_types), type) != std::end(listed_types); }

const veh_class* focused_veh()
{
  return fp >= 0 && static_cast<std::size_t>(fp) < veh.size() ? &veh[static_cast<std::size_t>(fp)] : nullptr;
}

// Shifts v by whole spans into lo..hi: wrap(-1, 0, 4) adds 5 and gives 4. Needs hi >= lo, as a
// span of 0 would loop forever.
int wrap(int v, int lo, int hi)
{
  const int span = hi - lo + 1;
  while (v < lo) v += span;
  while (v > hi) v -= span;
  return v;
}

void select_weapon(int direction)
{
  flt_class* f = focused_flt();
  if (f == nullptr) return;
  const veh_class* v = focused_veh();
  f->wepn.wpn_reset_panel();
  // The 2-D panel's records come first, up to the first 3-D one.
  const std::size_t panel_2d =
      v ? std::min(v->panl.size(), static_cast<std::size_t>(std::max(v->panel_inst_3d, 0))) : 0;
  // The first selector instrument found decides alone; the name list below is then not used.
  for (std::size_t i = 0; i < panel_2d; ++i)
    if (const int type = v->panl[i].ins_type; wpn_is_selector(type)) {
      int a = -1, b = -1;
      f->wepn.wpn_build_panel(type, direction, &a, &b);
      // The panel chose: plug-ins are not told the command was handled.
      cmnd.skip_after_call = true;
      return;
    }

  // Both arrays are indexed by the same slot, so the shortest one bounds the loops. Without a
  // vehicle this is 0 and the selection ends as none.
  const std::size_t slots = v ? std::min({static_cast<std::size_t>(weapon_slots), v->wpn.size(), v->wpna.size()}) : 0;
  std::vector<std::string> names;
  for (std::size_t s = 0; s < slots; ++s) {
    const wpn_class& w = v->wpn[s];
    if (!w.carried() || !listed_type(w.type)) continue;
    const std::string& name = v->wpna[s].v10_att_file_stl;
    // Each name is kept once, so a press moves to another kind of weapon and not to the next slot
    // with the same kind.
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  }

  f->wpn_sel_console = no_weapon_selected;
  if (names.empty()) return;
  // The kept index may come from an aircraft with more names: 4 stepped up with 3 names here gives
  // 5, which wraps to 2.
  list_name_index = wrap(list_name_index + direction, 0, static_cast<int>(names.size()) - 1);
  const std::string& wanted = names[static_cast<std::size_t>(list_name_index)];
  for (std::size_t s = 0; s < slots; ++s)
    if (v->wpn[s].carried() && v->wpna[s].v10_att_file_stl == wanted) {
      f->wpn_sel_console = static_cast<int>(s);
      return;
    }
}

// Steps the target to the next aircraft that may be targeted; when none
// may be, the aircraft ends up targeting itself.
void select_target(int direction)
{
  flt_class* f = focused_flt();
  if (f == nullptr) return;
  const int n = ZVPGetNumberPlanesToHandle(stg.num_acf, 0);
  const int known = std::min(n, static_cast<int>(flt.size()));
  for (int tries = 0;;) {
    int first = n;
    for (int s = 1; s < known; ++s)
      if (flt[static_cast<std::size_t>(s)].start_type != 0) {
        first = s;
        break;
      }
    const int last = n - 1;
    // With no started slot, first is still n; wrap would then get the empty range n..n - 1 and
    // never return, so it is not called.
    f->plane_target_index = first != n ? wrap(f->plane_target_index + direction, first, last) : n;
    const int t = f->plane_target_index;
    if (t >= 0 && t < flt_slots && f->plane_targetable[t] != 0) return;
    // Bounds the search: n + 1 steps are enough to pass over the whole range once.
    if (++tries > n) {
      f->plane_target_index = fp;
      return;
    }
  }
}

struct press_rec {
  const char* path;
  void (*act)(flt_class& f);
};

// The fire flags set here are cleared by the release actions of the same commands. Chaff and
// flares set a time instead, and a second press restarts it at 3 seconds and does not add to it.
const press_rec weapon_presses[] = {
    {"sim/weapons/master_arm_on", [](flt_class& f) { f.master_arm = 1; }},
    {"sim/weapons/master_arm_off", [](flt_class& f) { f.master_arm = 0; }},
    {"sim/weapons/fire_guns", [](flt_class& f) { f.fire_guns_held = 1; }},
    {"sim/weapons/fire_air_to_air", [](flt_class& f) { f.fire_air_held = 1; }},
    {"sim/weapons/fire_air_to_ground", [](flt_class& f) { f.fire_gnd_held = 1; }},
    {"sim/weapons/fire_any_armed", [](flt_class& f) { f.fire_any_held = 1; }},
    {"sim/weapons/deploy_chaff", [](flt_class& f) { f.chaff_time_left = dispense_seconds; }},
    {"sim/weapons/deploy_flares", [](flt_class& f) { f.flare_time_left = dispense_seconds; }},
};

}  // namespace

void CMND_register_press_weapons()
{
  for (const press_rec& r : weapon_presses)
    cmnd.set_press(CMND_builtin_index(r.path), [act = r.act] {
      if (flt_class* f = focused_flt()) act(*f);
    });
  cmnd.set_press(CMND_builtin_index("sim/weapons/weapon_select_down"), [] { select_weapon(-1); });
  cmnd.set_press(CMND_builtin_index("sim/weapons/weapon_select_up"), [] { select_weapon(1); });
  cmnd.set_press(CMND_builtin_index("sim/weapons/weapon_target_down"), [] { select_target(-1); });
  cmnd.set_press(CMND_builtin_index("sim/weapons/weapon_target_up"), [] { select_target(1); });
}
