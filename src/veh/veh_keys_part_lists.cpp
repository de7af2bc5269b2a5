/*
 * Runs a design's part lists through the key map, one list after another, each under its own key
 * prefix. Lists passed with io_vec_opt also hand over a functor, built on this design for engines,
 * props, wings and parts.
 */
#include "utl/io_pmap.h"
#include "veh/veh.h"
#include "veh/veh_part_filters.h"

void veh_class::io_part_lists(io_pmap_class& map)
{
  map.io_vec(cgpt, "_cgpt");
  map.io_vec_opt(engn, "_engn", has_this_engn_functor{this});
  map.io_vec_opt(prop, "_prop", has_this_prop_functor{this});
  map.io_vec_opt(wing, "_wing", has_this_wing_functor{this});
  map.io_vec_opt(part, "_part", has_this_part_functor{this});
  map.io_vec(gear, "_gear");
  map.io_vec(door, "_door");
  map.io_vec(sbrk, "_sbrk");
  map.io_vec(slid, "_slid");
  map.io_vec_opt(wpna, "_wpna", want_this_attached_file{});
  map.io_vec_opt(obja, "_obja", want_this_attached_file{});
  map.io_int(panel_inst_3d, "_panel_inst_3d");
  map.io_vec(lite, "_lite");
  // The pop below must match this push, or later keys would carry the prefix too.
  map.push_prefix("_lite_equip");
  lite_equip.io(map);
  map.pop_prefix();
}
