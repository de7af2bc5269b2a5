#include "panel_records.h"

#include <cstdio>
#include <cstring>

#include "design_helpers.h"
#include "glass_display_art.h"
#include "panel/gen_map.h"
#include "panel/ins_enum.h"

namespace {

int type_number(const char* name)
{
  for (int t = 0; t < ins_enum_count; ++t)
    if (std::strcmp(ins_enum[static_cast<std::size_t>(t)], name) == 0) return t;
  return -1;
}

}  // namespace

bool set_panel(veh_class& v, const panel_art::panel_layout& layout)
{
  v.panl.clear();
  for (int copy = 0; copy < 2; ++copy) {
    if (copy == 1) v.panel_inst_3d = static_cast<int>(v.panl.size());
    for (const panel_art::panel_item& item : layout.items) {
      veh_panl_class r;
      r.ins_type = type_number(item.type);
      if (r.ins_type < 0) {
        std::fprintf(stderr, "%s: unknown instrument type %s\n", layout.aircraft, item.type);
        return false;
      }
      set_text(r.name, item.label);
      r.ins_x = item.x;
      r.ins_y = item.y;
      r.ins_size = 1.0f;
      r.bus_src = item.bus;
      r.lighting_mode = item.lighting;
      if (r.ins_type == inst_gen_map_nav) {
        // A heading-up map of the airports, navaids, fixes, traffic and
        // weather radar ahead, at the EFIS range, from the shared
        // navigation-display art.
        set_text(r.pngfile, "nd");
        r.map_orientation = map_heading_up;
        r.map_layer =
            map_layer_apt | map_layer_vor | map_layer_ndb | map_layer_fix | map_layer_tcas | map_layer_wxr;
        r.offset = -panel_art::nd_aircraft_below_centre;
        r.clip = 1;  // labels near the edge stay on the screen
      }
      v.panl.push_back(r);
    }
  }
  return true;
}
