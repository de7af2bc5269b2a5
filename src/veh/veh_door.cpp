/*
 * Binds each field of a door to its own property key. geo and nrm pass as door_rows x door_rows x
 * 3 arrays, so changing door_rows also changes the extent of both keys.
 */
#include "veh/veh_door.h"

#include "utl/io_pmap.h"

void veh_door_class::io(io_pmap_class& map)
{
  map.io_int(type, "_type");
  map.io_flt(area, "_area");
  map.io_arr(xyz, 3, "_xyz");
  map.io_arr_3d(geo, door_rows, door_rows, 3, "_geo");
  map.io_arr_3d(nrm, door_rows, door_rows, 3, "_nrm");
  map.io_flt(axi_rot, "_axi_rot");
  map.io_flt(inn_s1, "_inn_s1");
  map.io_flt(out_s1, "_out_s1");
  map.io_flt(ext_ang, "_ext_ang");
  map.io_flt(inn_t1, "_inn_t1");
  map.io_flt(out_t1, "_out_t1");
  map.io_flt(ret_ang, "_ret_ang");
  map.io_flt(inn_s2, "_inn_s2");
  map.io_flt(out_s2, "_out_s2");
  map.io_flt(ang_now, "_ang_now");
  map.io_flt(inn_t2, "_inn_t2");
  map.io_flt(out_t2, "_out_t2");
}
