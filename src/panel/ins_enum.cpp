/*
 * Turns type numbers into names and back through the ins_enum table, and sorts types into groups.
 * The group tests compare against ranges of consecutive numbers, so a type inserted inside a range
 * joins that group with no change here. The groups overlap: a type can be both a head-up display
 * element and drawn live.
 */
#include "panel/ins_enum.h"

std::string inst_enum_to_string(int type)
{
  // An empty record's -1 ends here, before it can index the table.
  if (type < 0 || type >= ins_enum_count) return std::string();
  return ins_enum[static_cast<std::size_t>(type)];
}

int inst_enum_from_string(std::string_view name)
{
  // Walks the table from the start, so the lowest number wins if a name occurs twice.
  for (int i = 0; i < ins_enum_count; ++i)
    if (name == ins_enum[static_cast<std::size_t>(i)]) return i;
  return -1;
}

bool inst_is_generic(int type)
{
  return (type >= inst_gen_trigger && type <= inst_gen_tape) || type == inst_gen_rheostat_oneway ||
         type == inst_gen_annun || type == inst_gen_pointer || type == inst_gen_text ||
         (type >= inst_gen_map_nav && type <= inst_gen_map_vnav);
}

bool inst_is_hud_element(int type)
{
  return (type >= inst_HUD_airspeed && type <= inst_HUD_vector) ||
         (type >= inst_HUD_dig_heading && type <= inst_HUD_wpn_sel) ||
         (type >= inst_HUD_AOA_dig && type <= inst_HUD_g_load_dig);
}

bool inst_is_drawn_live(int type)
{
  return (type >= inst_EFIS_HITS && type <= inst_EFIS_DME_waypoint) ||
         (type >= inst_ECAM_rnd_PRP && type <= inst_ECAM_lin_CHT) || (type >= inst_HUD_glass && type <= inst_HUD_vector) ||
         (type >= inst_EFIS_radio_alt && type <= inst_EFIS_re_entry) ||
         (type >= inst_wpn_ind_chaff && type <= inst_wpn_ind_bull) ||
         (type >= inst_HUD_dig_heading && type <= inst_HUD_wpn_sel) || (type >= inst_wiper_left && type <= inst_wiper_right) ||
         (type >= inst_HUD_AOA_dig && type <= inst_HUD_g_load_dig) || type == inst_ins_group;
}
