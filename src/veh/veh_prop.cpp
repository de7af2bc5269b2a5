/*
 * Hands each propeller field and its key to the map, whose mode decides between reading and
 * writing, so both directions share one list.
 */
#include "veh/veh_prop.h"

#include "utl/io_pmap.h"

void veh_prop_class::io(io_pmap_class& map)
{
  map.io_int(prop_type, "_prop_type");
  map.io_int(prop_ducted, "_prop_ducted");
  map.io_flt(prop_dir, "_prop_dir");
  map.io_flt(num_blades, "_num_blades");
  map.io_flt(prop_mass, "_prop_mass");
  map.io_flt(prop_mi_rpm, "_prop_mi_rpm");
  map.io_int(prop_clutch_EQ, "_prop_clutch_EQ");
  map.io_flt(prop_gear_rat, "_prop_gear_rat");
  map.io_flt(min_pitch, "_min_pitch");
  map.io_flt(max_pitch, "_max_pitch");
  // Held as rpm when read; metric_veh scales it to rad/s.
  map.io_flt(des_rpm_prp, "_des_rpm_prp");
  map.io_flt(des_kts_acf, "_des_kts_acf");
  map.io_flt(discarea, "_discarea");
  map.io_arr(ringarea, prop_rings, "_ringarea");
}
