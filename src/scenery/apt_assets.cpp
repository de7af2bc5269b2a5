#include "scenery/apt_assets.h"

#include "files/resource_lookup.h"
#include "scenery/apt_line_paint.h"
#include "shell/alerts.h"

const char* const kLineNames[airport_line_slots] = {
    "lib/airport/lines/1_single_taxi.lin",          "lib/airport/lines/2_single_taxi_dash.lin",
    "lib/airport/lines/3_double_taxi.lin",          "lib/airport/lines/4_double_hold.lin",
    "lib/airport/lines/5_single_hold.lin",          "lib/airport/lines/6_ils_hold.lin",
    "lib/airport/lines/7_taxi_hold.lin",            "lib/airport/lines/8_single_parking.lin",
    "lib/airport/lines/9_double_parking.lin",       "lib/airport/lines/51_single_taxi_b.lin",
    "lib/airport/lines/52_single_taxi_dash_b.lin",  "lib/airport/lines/53_double_taxi_b.lin",
    "lib/airport/lines/54_double_hold_b.lin",       "lib/airport/lines/55_single_hold_b.lin",
    "lib/airport/lines/56_ils_hold_b.lin",          "lib/airport/lines/57_taxi_hold_b.lin",
    "lib/airport/lines/58_single_parking_b.lin",    "lib/airport/lines/59_double_parking_b.lin",
    "lib/airport/lines/20_road_edge.lin",           "lib/airport/lines/21_road_edge_zipper.lin",
    "lib/airport/lines/22_road_edge_dash.lin",
};

REN_line_paint_def kLineModels[airport_line_slots];

void REN_airport_load_lights()
{
  for (int j = 0; j < airport_line_slots; ++j) {
    std::string path = kLineNames[j];
    if (!DSF_LookupLibraryResourceAnywhere(path, 0)) {
      MACIBM_alert(0, "Could not locate a needed scenery file defining airport line paint.",
                   "Please rerun the installer to get this scenery file.", kLineNames[j], "", t_exit);
      return;
    }
    if (!REN_read_line_paint(0, 0, path, kLineModels[j], nullptr)) {
      MACIBM_alert(0, "Could not load a needed scenery file defining airport line paint",
                   "Please rerun the installer to get this scenery file.", path, "", t_exit);
      return;
    }
  }
}
