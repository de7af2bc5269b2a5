#include "scenery/apt_assets.h"

#include <string>
#include <utility>
#include <vector>

#include "files/resource_lookup.h"
#include "obj/obj_library.h"
#include "render/reno.h"
#include "scenery/apt_line_paint.h"
#include "scenery/apt_obj_string.h"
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

const char* const kLightStems[airport_light_slots] = {
    "taxi_edge",      "helipad_edge",    "MIRL_ww",         "MIRL_rw",          "MIRL_yw",         "MIRL_yy",
    "MIRL_ry",        "MIRL_r",          "MIRL_ww_inset",   "MIRL_rw_inset",    "MIRL_yw_inset",   "MIRL_yy_inset",
    "MIRL_ry_inset",  "MIRL_r_inset",    "RCLS_ww",         "RCLS_rw",          "RCLS_rr",         "thr_g",
    "thr_gr",         "thr_r",           "thr_rr",          "thr_g_hi",         "thr_gr_hi",       "thr_r_hi",
    "thr_rr_hi",      "thr_g_inset",     "thr_gr_inset",    "thr_r_inset",      "thr_rr_inset",    "REIL_strobe_uni",
    "REIL_strobe_omni", "ODAL_rabbit",   "RAIL_rabbit",     "TDZL",             "FAA_5C",          "FAA_5C_3R",
    "FAA_5C_4_3R",    "FAA_5C_5",        "FAA_5C_8",        "FAA_5C_rabbit",    "FAA_5C_rabbit_5", "FAA_5C_rabbit_8",
    "FAA_5R",         "FAA_5CR_3R",      "calvert_1C",      "calvert_1C_4",     "calvert_1C_5",    "calvert_2C",
    "calvert_2C_6",   "calvert_3C",      "calvert_3C_7",    "calvert_3C_8",     "calvert_5C",      "calvert_5C_5",
    "calvert_5C_3R",  "calvert_5C_4_3R", "app_inset",       "app_inset_R",      "app_inset_rabbit", "VASI",
    "PAPI",           "VASI3",           "rway_guard",
};
obj_mod_struct* kLightModelsSlow[airport_light_slots] = {};
obj_mod_struct* kLightModelsFast[airport_light_slots] = {};

const char* const kStringStems[airport_string_slots] = {
    "101_centerline_twy_GG", "102_edge_twy_B",         "103_hold_short_steady_Y",
    "104_hold_short_flash_Y", "105_centerline_twy_YG", "106_edge_twy_R",
};
REN_obj_string_def kStringModelsSlow[airport_string_slots];
REN_obj_string_def kStringModelsFast[airport_string_slots];

namespace {

const std::string light_root = "lib/airport/lights/";
const std::string reinstall = "Please rerun the installer to get this scenery file.";

// The light strings' objects keep their reference for the whole run; this
// list, never destroyed, keeps them reachable after the string tables go
// with the other statics.
std::vector<obj_mod_struct*>& string_objects_for_the_run()
{
  static auto* held = new std::vector<obj_mod_struct*>;
  return *held;
}

}  // namespace

obj_mod_struct* airport_light_model(int slot)
{
  if (slot < 0 || slot >= airport_light_slots) return nullptr;
  return reno.draw_detail_apt_03 >= 1 ? kLightModelsSlow[slot] : kLightModelsFast[slot];
}

const REN_obj_string_def& airport_light_string(int slot)
{
  static const REN_obj_string_def none;
  if (slot < 0 || slot >= airport_string_slots) return none;
  return reno.draw_detail_apt_03 >= 1 ? kStringModelsSlow[slot] : kStringModelsFast[slot];
}

void REN_airport_load_lights()
{
  constexpr int load_anywhere = 2;
  for (int k = 0; k < airport_light_slots; ++k) {
    const std::string slow = light_root + "slow/" + kLightStems[k] + ".obj";
    const std::string fast = light_root + "fast/" + kLightStems[k] + ".obj";
    kLightModelsSlow[k] = build_obs_lib(slow, 0, load_anywhere);
    kLightModelsFast[k] = build_obs_lib(fast, 0, load_anywhere);
    for (const auto& [model, path] : {std::pair{kLightModelsSlow[k], slow}, std::pair{kLightModelsFast[k], fast}})
      if (model == nullptr) {
        MACIBM_alert(0, "Unable to load a light object file.", reinstall, path, "", t_exit);
        return;
      }
  }
  for (int i = 0; i < airport_string_slots; ++i)
    for (const auto& [set, table] : {std::pair{"slow/", kStringModelsSlow}, std::pair{"fast/", kStringModelsFast}}) {
      const std::string name = light_root + set + kStringStems[i] + ".str";
      std::string path = name;
      if (!DSF_LookupLibraryResourceAnywhere(path, 0)) {
        MACIBM_alert(0, "Could not locate a needed scenery file defining airport lights.", reinstall, name, "",
                     t_exit);
        return;
      }
      const bool read = REN_read_obj_string(0, 0, path, table[i], nullptr);
      string_objects_for_the_run().insert(string_objects_for_the_run().end(), table[i].objects.begin(),
                                          table[i].objects.end());
      if (!read) {
        MACIBM_alert(0, "Could not load a needed scenery file defining airport lights.", reinstall, path, "",
                     t_exit);
        return;
      }
    }
  for (int j = 0; j < airport_line_slots; ++j) {
    std::string path = kLineNames[j];
    if (!DSF_LookupLibraryResourceAnywhere(path, 0)) {
      MACIBM_alert(0, "Could not locate a needed scenery file defining airport line paint.",
                   reinstall, kLineNames[j], "", t_exit);
      return;
    }
    if (!REN_read_line_paint(0, 0, path, kLineModels[j], nullptr)) {
      MACIBM_alert(0, "Could not load a needed scenery file defining airport line paint", reinstall, path, "",
                   t_exit);
      return;
    }
  }
}
