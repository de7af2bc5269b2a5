/*
 * Lays out the file as a list of blocks, each with its record count and size, from which
 * v9_plan_bytes gets the length of the body. The order of the push_back calls is the file order,
 * so moving one changes where later blocks begin.
 */
#include "veh/veh_v9/veh_v9_file_plan.h"

#include "veh/veh_v9/veh_v9_block_layout.h"
#include "veh/veh_v9/veh_v9_record_layouts.h"

std::vector<v9_file_block> v9_file_plan(int version, int panel_count)
{
  std::vector<v9_file_block> plan = {
      {v9_list::engn_prop, v9_engn_prop_count, v9_engn_prop_bytes},
      {v9_list::wing, v9_wing_count, v9_wing_bytes},
      {v9_list::part, v9_part_count, v9_part_bytes},
      {v9_list::gear, v9_gear_count, v9_gear_bytes},
  };
  // Version 1001 dropped both attachment blocks.
  if (version <= 1000) plan.push_back({v9_list::wpna, v9_att_count, v9_att_bytes});
  plan.push_back({v9_list::door, v9_door_count, v9_door_bytes});
  // Speed brakes are stored as door records, hence the door size.
  plan.push_back({v9_list::sbrk, v9_sbrk_count, v9_door_bytes});
  if (version <= 1000) plan.push_back({v9_list::obja, v9_att_count, v9_att_bytes});
  if (version >= 902) {
    plan.push_back({v9_list::slid, v9_slid_count, v9_slid_bytes});
    plan.push_back({v9_list::panl, version == 902 ? v9_panl_count_902 : panel_count, v9_panl_bytes});
  } else {
    // Versions 900 and 901 put the panel (and 901 the sliders) last.
    plan.push_back({v9_list::panl, v9_panl_count_old, v9_panl_bytes});
    if (version == 901) plan.push_back({v9_list::slid, v9_slid_count, v9_slid_bytes});
  }
  return plan;
}

std::size_t v9_plan_bytes(const std::vector<v9_file_block>& plan)
{
  // The plan leaves out the whole-aircraft block, so the sum starts with it; the engine block then
  // adds 8 * 160 = 1280 bytes.
  std::size_t n = v9_block_bytes;
  for (const v9_file_block& b : plan) n += static_cast<std::size_t>(b.count) * b.record_bytes;
  return n;
}
