/*
 * Ties each preference key to the address of the variable that holds its value, spread over the
 * style globals, design slot 0, flight slot 0 and the editor settings.
 */
#include "hwr_pref_keys.h"

#include "fm/flt.h"
#include "hwr_settings.h"
#include "prefs/stls.h"
#include "veh/veh.h"

pref_table HWR_pref_keys()
{
  // The design view lives in the flight state of slot 0.
  flt_class& view = flt[0];
  hwr_settings& s = hwr_stg;
  // The entries are pointers, not copies: veh[0] must exist before the call, and the table is good
  // only while the objects it points to stay in place. A variable of another type here changes
  // what the table is built from.
  return {
      {"_message_1", &stls.message_1},
      {"_message_2", &stls.message_2},
      {"_message_3", &stls.message_3},
      {"_message_4", &stls.message_4},
      {"_acf_path_rel", &veh[0].acf_path_rel},
      {"_dob_x", &view.local_x},
      {"_dob_y", &view.local_y},
      {"_dob_z", &view.local_z},
      {"_the", &view.theta},
      {"_psi", &view.psi},
      {"_phi", &view.phi},
      {"_move_cons", &s.move_cons},
      {"_draw_type", &s.draw_type},
      {"_show_panel", &s.show_panel},
      {"_show_pick_inst", &s.show_pick_inst},
      {"_show_inst_prop", &s.show_inst_prop},
      {"_show_inst_list", &s.show_inst_list},
      {"_show_generics", &s.show_generics},
      {"_animate_insts", &s.animate_insts},
      {"_show_inst_overlays", &s.show_inst_overlays},
      {"_opacity", &s.opacity},
      {"_show_errors", &s.show_errors},
      {"_show_hotspots", &s.show_hotspots},
      {"_is_metric", &s.is_metric},
      {"_split_left", &s.split_left},
      {"_split_right", &s.split_right},
      {"_split_rv", &s.split_rv},
      {"_split_lv", &s.split_lv},
      {"_show_inst_desc", &s.show_inst_desc},
      {"_show_inst_prev", &s.show_inst_prev},
  };
}
