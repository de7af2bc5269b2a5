#include <algorithm>
#include <cstddef>

#include "fm/flt.h"
#include "placement/reset_flt.h"
#include "plugins/zvpm_host_calls.h"
#include "shell/shell_globals.h"
#include "placement/veh_load_sounds.h"
#include "placement/veh_load_weights.h"
#include "shell/alerts.h"
#include "ui/wins.h"
#include "veh/afl_lib.h"
#include "veh/veh.h"
#include "views/zoom.h"

namespace {

constexpr float fuel_share_at_load = 0.5f;

void alert_minor_problem(const std::string& path)
{
  __MACIBM_alert(wins.cur_win, "There was a minor problem loading the airplane:", path,
                 "You may need to update the airplane or report this to the airplane's author.",
                 "Please see the log.txt file for detailed error information.", t_warn, "init_zav", 1798);
}

// Whether the design is the one its slot holds (not a copy held by a check
// or a tool): only that one is placed.
bool slot_design(const veh_class& v)
{
  return v.slot >= 0 && static_cast<std::size_t>(v.slot) < veh.size() && &veh[static_cast<std::size_t>(v.slot)] == &v;
}

// Whether the airfoil clean pass sees this design among the aircraft in
// use; if not, it would drop the design's own airfoils.
bool counted_in_use(const veh_class& v)
{
  if (!slot_design(v)) return false;
  return v.slot == 0 || (v.slot < ZVPGetNumberPlanesToHandle(stg.num_acf, 0) && flt_occupied(v.slot));
}

}  // namespace

void veh_class::load_veh3(int start_kind)
{
  // A design that cannot be flown is not set up any further: the loader
  // replaces it with the default aircraft.
  if (load_refused != 0) return;

  build_veh_geo(1, 0, 0);
  zoom.reset_view_per_acf_load();
  if (is_user_acf) {
    add_reserved_panel_records(*this);
    // The panel is built only for the design in the user's slot: its
    // drawing reads aircraft slot 0.
    if (slot_design(*this) && slot == 0) init_panel();
    fill_acf_sound_slots(*this);
  }

  // Only the slot's own flight state: a design held elsewhere (the editor,
  // a check) must not leave the slot's fuel pointing at it.
  if (flt_link && flt_link->veh_link == this) {
    flt_class& f = *flt_link;
    f.fuel.owner = &f;
    f.fuel.design = this;
    f.fuel.fuel_plane(fuel_share_at_load);
    set_load_weights(*this, f);
  }
  if (slot_design(*this)) reset_flt.init_flt_p_any(slot, start_kind);
  if (counted_in_use(*this)) afl_lib_load(afl_lib_clean, afl_lib_clean);

  if (is_valid == 0) {
    alert_minor_problem(acf_path_rel);
    is_valid = 1;
  }
}
