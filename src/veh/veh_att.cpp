/*
 * Ties the stored fields of an attachment to their keys in the property map. The current positions
 * and angles are left out, since they are recomputed each frame; a new stored field needs its own
 * line here.
 */
#include "veh/veh_att.h"

#include "utl/io_pmap.h"

void veh_att_class::io(io_pmap_class& map)
{
  map.io_stl(v10_att_file_stl, "_v10_att_file_stl");
  map.io_int(v10_att_part, "_v10_att_part");
  map.io_int(v10_steers_with_gear, "_v10_steers_with_gear");
  map.io_enum(gear_attach_mode, gear_att_mode_names, gear_att_mode_count, "_gear_attach_mode");
  map.io_int(v10_is_internal, "_v10_is_internal");
  map.io_flt(v10_att_x_acf_prt_ref, "_v10_att_x_acf_prt_ref");
  map.io_flt(v10_att_psi_ref, "_v10_att_psi_ref");
  map.io_flt(v10_att_y_acf_prt_ref, "_v10_att_y_acf_prt_ref");
  map.io_flt(v10_att_the_ref, "_v10_att_the_ref");
  map.io_flt(v10_att_z_acf_prt_ref, "_v10_att_z_acf_prt_ref");
  map.io_flt(v10_att_phi_ref, "_v10_att_phi_ref");
}
