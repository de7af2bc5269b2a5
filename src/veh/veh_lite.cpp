/*
 * Builds light records, answers which values a kind of light uses, and passes lights and the
 * equipment switches to the key map. The queries depend only on lite_type, and has_tint builds on
 * has_dist_width.
 */
#include "veh/veh_lite.h"

#include "utl/io_pmap.h"

veh_lite_class::veh_lite_class(veh_lite_type kind, float x, float y, float z, int which, float reach, float spread)
    : lite_type(kind), index(which), dist(reach), width(spread), rgb{1.0f, 1.0f, 1.0f}
{
  v10_att_x_acf_prt_ref = x;
  v10_att_y_acf_prt_ref = y;
  v10_att_z_acf_prt_ref = z;
}

int veh_lite_class::max_index() const
{
  switch (lite_type) {
    case veh_lite_type::landing: return 16;
    case veh_lite_type::generic: return 64;
    case veh_lite_type::strobe:
    case veh_lite_type::beacon_rotate:
    case veh_lite_type::beacon_strobe: return 4;
    // Taxi, spot and the three nav kinds end here, so 0 means no index rather than an empty range.
    default: return 0;
  }
}

bool veh_lite_class::has_dist_width() const
{
  const int k = static_cast<int>(lite_type);
  // Relies on landing, taxi, spot and generic being consecutive enum values, 0 to 3; reordering
  // the enum changes the answer.
  return k >= static_cast<int>(veh_lite_type::landing) && k <= static_cast<int>(veh_lite_type::generic);
}

bool veh_lite_class::has_tint() const { return has_dist_width() || lite_type == veh_lite_type::strobe; }

void veh_lite_class::io(io_pmap_class& map)
{
  veh_att_class::io(map);
  map.io_enum(lite_type, veh_lite_type_names, veh_lite_type_count, "_lite_type");
  map.io_int(index, "_index");
  map.io_flt(dist, "_dist");
  map.io_flt(width, "_width");
  map.io_arr(rgb, 3, "_rgb");
}

void veh_lite_equip_class::io(io_pmap_class& map)
{
  map.io_int(land_lite_off_on_retract_EQ, "_land_lite_off_on_retract_EQ");
  map.io_int(taxi_lite_off_on_retract_EQ, "_taxi_lite_off_on_retract_EQ");
}
