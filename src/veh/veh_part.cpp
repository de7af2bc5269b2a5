/*
 * Passes a part's stored values to the key map, one key per field: the flag bytes first, then the
 * scalars, then the shape grids. The skin's loft_key is not among them, so it never reaches the
 * map and stays whatever the object already held.
 */
#include "veh/veh_part.h"

#include "utl/io_pmap.h"

void veh_part_class::io(io_pmap_class& map)
{
  map.io_byt(part_specs_eq, "_part_specs_eq");
  map.io_byt(part_specs_invis, "_part_specs_invis");
  map.io_byt(part_specs_unused1, "_part_specs_unused1");
  map.io_byt(part_specs_unused2, "_part_specs_unused2");
  map.io_flt(part_x, "_part_x");
  map.io_flt(part_psi, "_part_psi");
  map.io_flt(aero_x_os, "_aero_x_os");
  map.io_flt(area_frnt, "_area_frnt");
  map.io_int(patt_prt, "_patt_prt");
  map.io_flt(part_y, "_part_y");
  map.io_flt(part_the, "_part_the");
  map.io_flt(aero_y_os, "_aero_y_os");
  map.io_flt(area_side, "_area_side");
  map.io_int(patt_con, "_patt_con");
  map.io_flt(part_z, "_part_z");
  map.io_flt(part_phi, "_part_phi");
  map.io_flt(aero_z_os, "_aero_z_os");
  map.io_flt(area_vert, "_area_vert");
  map.io_flt(patt_rat, "_patt_rat");
  map.io_flt(part_cd, "_part_cd");
  map.io_flt(scon, "_scon");
  map.io_flt(damp, "_damp");
  map.io_int(part_tex, "_part_tex");
  map.io_flt(top_s1, "_top_s1");
  map.io_flt(bot_s1, "_bot_s1");
  map.io_flt(top_t1, "_top_t1");
  map.io_flt(bot_t1, "_bot_t1");
  map.io_flt(top_s2, "_top_s2");
  map.io_flt(bot_s2, "_bot_s2");
  map.io_flt(top_t2, "_top_t2");
  map.io_flt(bot_t2, "_bot_t2");
  map.io_flt(part_rad, "_part_rad");
  // These count the sections and points in use, so they must stay within the grid's 20 by 18.
  map.io_int(s_dim, "_s_dim");
  map.io_int(r_dim, "_r_dim");
  // The whole grid goes to the file whatever s_dim and r_dim say.
  map.io_arr_3d(geo_xyz, part_sections, part_points, 3, "_geo_xyz");
  map.io_arr_3d(nrm_xyz, part_sections, part_points, 3, "_nrm_xyz");
  // Two texture coordinates per point, against three for positions and normals: 20 * 18 * 2 = 720
  // floats.
  map.io_arr_3d(st, part_sections, part_points, 2, "_st");
  map.io_arr_2d(locked, part_sections, part_points, "_locked");
}
