#include "veh/veh_gear.h"

#include "utl/io_pmap.h"

void veh_gear_class::io(io_pmap_class& map)
{
  map.io_int(gear_type, "_gear_type");
  map.io_int(gear_castors, "_gear_castors");
  map.io_int(gear_brakes, "_gear_brakes");
  map.io_flt(dep_rat, "_dep_rat");
  map.io_flt(leg_len, "_leg_len");
  map.io_flt(cyc_time, "_cyc_time");
  map.io_flt(scon, "_scon");
  map.io_flt(damp, "_damp");
  map.io_flt(stat_def, "_stat_def");
  map.io_flt(strut_comp, "_strut_comp");
  map.io_flt(gear_def_empty, "_gear_def_empty");
  map.io_flt(gear_def_gross, "_gear_def_gross");
  map.io_flt(gear_load_fraction, "_gear_load_fraction");
  map.io_flt(eagle_claw_deg, "_eagle_claw_deg");
  map.io_flt(strut_s1, "_strut_s1");
  map.io_flt(strut_t1, "_strut_t1");
  map.io_flt(strut_s2, "_strut_s2");
  map.io_flt(strut_t2, "_strut_t2");
  map.io_flt(steerdeg_lospeed, "_steerdeg_lospeed");
  map.io_flt(steerdeg_hispeed, "_steerdeg_hispeed");
  map.io_flt(tire_radius, "_tire_radius");
  map.io_flt(tire_swidth, "_tire_swidth");
  map.io_flt(tire_mi, "_tire_mi");
  map.io_flt(gear_x, "_gear_x");
  map.io_flt(latE, "_latE");
  map.io_flt(lonE, "_lonE");
  map.io_flt(axiE, "_axiE");
  map.io_flt(gear_y, "_gear_y");
  map.io_flt(latR, "_latR");
  map.io_flt(lonR, "_lonR");
  map.io_flt(axiR, "_axiR");
  map.io_flt(gear_z, "_gear_z");
  map.io_flt(latN, "_latN");
  map.io_flt(lonN, "_lonN");
  map.io_flt(axiN, "_axiN");
}
