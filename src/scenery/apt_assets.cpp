/*
 * Fills the global tables of airport light objects, light strings and line paints from the scenery
 * library, and hands out lights and strings by slot. The loader takes lights, then strings, then
 * lines, and returns at the first failure after raising an exit alert, so the tables are complete
 * only once it has run to its end. Slow and fast variants are both loaded up front, and the two
 * accessors choose between them on each call from the current airport detail setting. An entry's
 * position in a name table is its slot in the matching model tables.
 */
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

// The slot is the position in this list, not the number in the file name: slots 0 to 8 hold files
// 1 to 9, slots 9 to 17 hold files 51 to 59, and slots 18 to 20 hold files 20 to 22. Slot 9, for
// example, is 51_single_taxi_b.lin. Reordering the list changes the paint behind a line type.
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

// Runs parallel to kLineNames and is filled in place by the loader; there is one set for all
// detail levels.
REN_line_paint_def kLineModels[airport_line_slots];

// Positions are fixed by the light_ constants in the header and by the numbers in kLightSubs,
// where 56, 57 and 58 mean app_inset, app_inset_R and app_inset_rabbit. Inserting a name in the
// middle would shift those meanings without any compile error, so the constants and kLightSubs
// have to change with it.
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
// Entry k of this array and of the fast one come from the same stem. Both start out null, so
// airport_light_model returns null for a valid slot until the loader has reached it.
obj_mod_struct* kLightModelsSlow[airport_light_slots] = {};
obj_mod_struct* kLightModelsFast[airport_light_slots] = {};

// The leading number belongs to the file name only; slot 0 is 101_centerline_twy_GG.
const char* const kStringStems[airport_string_slots] = {
    "101_centerline_twy_GG", "102_edge_twy_B",         "103_hold_short_steady_Y",
    "104_hold_short_flash_Y", "105_centerline_twy_YG", "106_edge_twy_R",
};
// Slots without an entry here keep an empty list.
const std::vector<light_sub_t> kLightSubs[airport_light_slots] = {
    {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
    {}, {},
    /* 31 */ {{58, 0.0f}},
    /* 32 */ {{58, 0.0f}},
    /* 33 */ {},
    /* 34 */ {{56, 1.524f}, {56, 0.0f}, {56, 0.762f}, {56, -0.762f}, {56, -1.524f}},
    /* 35 */ {{56, 1.524f}, {56, 0.0f}, {56, 0.762f}, {56, -0.762f}, {56, -1.524f}, {57, 14.0239f}, {57, 12.5f}, {57, 10.976f}, {57, -14.024f}, {57, -12.5f}, {57, -10.9761f}},
    /* 36 */ {{56, 9.144f}, {56, 7.62f}, {56, 6.096f}, {56, 4.572f}, {56, -9.144f}, {56, -7.62f}, {56, -6.096f}, {56, -4.572f}, {56, 1.524f}, {56, 0.0f}, {56, 0.762f}, {56, -0.762f}, {56, -1.524f}, {57, 14.0239f}, {57, 12.5f}, {57, 10.976f}, {57, -14.024f}, {57, -12.5f}, {57, -10.9761f}},
    /* 37 */ {{56, 1.524f}, {56, 0.0f}, {56, 0.762f}, {56, -0.762f}, {56, -1.524f}, {56, 11.5824f}, {56, -11.5824f}, {56, 10.0584f}, {56, 8.5344f}, {56, 7.0104f}, {56, 5.4864f}, {56, -10.0584f}, {56, -8.5344f}, {56, -7.0104f}, {56, -5.4864f}},
    /* 38 */ {{56, -0.762f}, {56, 1.524f}, {56, -1.524f}, {56, 0.762f}, {56, 0.0f}, {56, 10.668f}, {56, 12.192f}, {56, 13.716f}, {56, 15.24f}, {56, -10.668f}, {56, -12.192f}, {56, -13.716f}, {56, -15.24f}, {56, 9.144f}, {56, 7.62f}, {56, 6.096f}, {56, 4.572f}, {56, -9.144f}, {56, -7.62f}, {56, -6.096f}, {56, -4.572f}},
    /* 39 */ {{56, -0.762f}, {56, 1.524f}, {56, -1.524f}, {56, 0.762f}, {56, 0.0f}, {58, 0.0f}},
    /* 40 */ {{56, -0.762f}, {56, 1.524f}, {56, -1.524f}, {56, 0.762f}, {56, 0.0f}, {56, 11.5824f}, {56, -11.5824f}, {56, 10.0584f}, {56, 8.5344f}, {56, 7.0104f}, {56, 5.4864f}, {56, -10.0584f}, {56, -8.5344f}, {56, -7.0104f}, {56, -5.4864f}, {58, 0.0f}},
    /* 41 */ {{56, -0.762f}, {56, 1.524f}, {56, -1.524f}, {56, 0.762f}, {56, 0.0f}, {56, 10.668f}, {56, 12.192f}, {56, 13.716f}, {56, 15.24f}, {56, -10.668f}, {56, -12.192f}, {56, -13.716f}, {56, -15.24f}, {56, 9.144f}, {56, 7.62f}, {56, 6.096f}, {56, 4.572f}, {56, -9.144f}, {56, -7.62f}, {56, -6.096f}, {56, -4.572f}, {58, 0.0f}},
    /* 42 */ {{57, 10.668f}, {57, -10.668f}, {57, 9.144f}, {57, 7.62f}, {57, 6.096f}, {57, 4.572f}, {57, -9.144f}, {57, -7.62f}, {57, -6.096f}, {57, -4.572f}},
    /* 43 */ {{57, 1.524f}, {57, 0.0f}, {57, 0.762f}, {57, -0.762f}, {57, -1.524f}, {57, 7.61995f}, {57, 6.09605f}, {57, 4.57205f}, {57, -7.61995f}, {57, -6.09595f}, {57, -4.57205f}},
    /* 44 */ {{56, 0.0f}},
    /* 45 */ {{56, 0.0f}, {56, 3.81995f}, {56, -9.0f}, {56, 6.40995f}, {56, -6.41f}, {56, 8.99995f}, {56, -3.82f}, {56, 11.59f}, {56, -11.59f}},
    /* 46 */ {{56, 0.0f}, {56, -14.18f}, {56, 3.81995f}, {56, -11.59f}, {56, 6.40995f}, {56, -9.0f}, {56, 8.99995f}, {56, -6.41f}, {56, 11.59f}, {56, -3.82f}, {56, 14.18f}},
    /* 47 */ {{56, -0.761952f}, {56, 0.762048f}},
    /* 48 */ {{56, -0.761952f}, {56, 0.762048f}, {56, -17.475f}, {56, 4.52497f}, {56, -14.885f}, {56, 7.11497f}, {56, -12.295f}, {56, 9.70497f}, {56, -9.705f}, {56, 12.295f}, {56, -7.115f}, {56, 14.885f}, {56, -4.525f}, {56, 17.475f}},
    /* 49 */ {{56, 0.0f}, {56, -1.52395f}, {56, 1.52395f}},
    /* 50 */ {{56, 0.0f}, {56, -21.475f}, {56, 5.935f}, {56, -18.885f}, {56, 8.525f}, {56, -16.295f}, {56, 11.115f}, {56, -13.705f}, {56, 13.705f}, {56, -11.115f}, {56, 16.295f}, {56, -8.525f}, {56, 18.885f}, {56, -5.935f}, {56, 21.475f}, {56, -1.52395f}, {56, 1.52395f}},
    /* 51 */ {{56, 0.0f}, {56, -24.065f}, {56, 5.935f}, {56, -21.475f}, {56, 8.525f}, {56, -18.885f}, {56, 11.115f}, {56, -16.295f}, {56, 13.705f}, {56, -13.705f}, {56, 16.295f}, {56, -11.115f}, {56, 18.885f}, {56, -8.525f}, {56, 21.475f}, {56, -5.935f}, {56, 24.065f}, {56, -1.52395f}, {56, 1.52395f}},
    /* 52 */ {{56, 0.0f}, {56, -2.132f}, {56, 1.066f}, {56, -1.066f}, {56, 2.132f}},
    /* 53 */ {{56, 0.0f}, {56, -14.885f}, {56, 4.52497f}, {56, -12.295f}, {56, 7.11497f}, {56, -9.70502f}, {56, 9.70497f}, {56, -7.11502f}, {56, 12.295f}, {56, -4.52502f}, {56, 14.885f}, {56, -2.132f}, {56, 1.066f}, {56, -1.066f}, {56, 2.132f}},
    /* 54 */ {{56, 0.0f}, {56, -2.132f}, {56, 1.066f}, {56, -1.066f}, {56, 2.132f}, {57, -14.024f}, {57, -12.5f}, {57, -10.976f}, {57, 14.024f}, {57, 10.976f}, {57, 12.5f}},
    /* 55 */ {{56, 0.0f}, {56, -9.24702f}, {56, 3.76297f}, {56, -7.41902f}, {56, 5.59097f}, {56, -5.59104f}, {56, 7.41897f}, {56, -3.76304f}, {56, 9.247f}, {56, -2.132f}, {56, 1.066f}, {56, -1.066f}, {56, 2.132f}, {57, -14.024f}, {57, -12.5f}, {57, -10.976f}, {57, 14.024f}, {57, 10.976f}, {57, 12.5f}},
    {}, {}, {}, {}, {}, {}, {},
};

// Each definition lists raw object pointers, which the loader also copies into the list kept for
// the whole run.
REN_obj_string_def kStringModelsSlow[airport_string_slots];
REN_obj_string_def kStringModelsFast[airport_string_slots];

namespace {

// Must end in a slash, because the set and the stem are appended directly: slot 0 gives
// lib/airport/lights/slow/taxi_edge.obj and its fast counterpart.
const std::string light_root = "lib/airport/lights/";
const std::string reinstall = "Please rerun the installer to get this scenery file.";

// The light strings' objects keep their reference for the whole run; this
// list, never destroyed, keeps them reachable after the string tables go
// with the other statics.
std::vector<obj_mod_struct*>& string_objects_for_the_run()
{
  // Only the pointer is static, so no destructor runs for the vector at exit.
  static auto* held = new std::vector<obj_mod_struct*>;
  return *held;
}

}  // namespace

obj_mod_struct* airport_light_model(int slot)
{
  // Slots 0 to 62 are valid; others give null instead of reading past the table.
  if (slot < 0 || slot >= airport_light_slots) return nullptr;
  // The setting is read on every call, so a change of detail shows at the next call without
  // reloading. A model pointer kept by a caller does not follow the change.
  return reno.draw_detail_apt_03 >= 1 ? kLightModelsSlow[slot] : kLightModelsFast[slot];
}

const REN_obj_string_def& airport_light_string(int slot)
{
  // An empty definition with static lifetime, so the reference returned for a bad slot stays valid
  // after the call and callers need no null check.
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
    // Both variants are stored before either is checked, so after a failure the table holds null
    // for the one that did not load.
    kLightModelsSlow[k] = build_obs_lib(slow, 0, load_anywhere);
    kLightModelsFast[k] = build_obs_lib(fast, 0, load_anywhere);
    // The slow object is checked first. Each pair carries its own path, so the alert names the
    // exact file that failed.
    for (const auto& [model, path] : {std::pair{kLightModelsSlow[k], slow}, std::pair{kLightModelsFast[k], fast}})
      if (model == nullptr) {
        MACIBM_alert(0, "Unable to load a light object file.", reinstall, path, "", t_exit);
        // Later slots, and all strings and lines, keep their initial empty state from here on.
        return;
      }
  }
  for (int i = 0; i < airport_string_slots; ++i)
    for (const auto& [set, table] : {std::pair{"slow/", kStringModelsSlow}, std::pair{"fast/", kStringModelsFast}}) {
      // The pair holds a pointer to the first element of the model array, not a copy of the array,
      // so writing through table[i] below fills the global table.
      const std::string name = light_root + set + kStringStems[i] + ".str";
      // The lookup works on its own copy, and that copy is what the reader opens; name keeps the
      // library path for the alert when the lookup fails.
      std::string path = name;
      if (!DSF_LookupLibraryResourceAnywhere(path, 0)) {
        MACIBM_alert(0, "Could not locate a needed scenery file defining airport lights.", reinstall, name, "",
                     t_exit);
        return;
      }
      const bool read = REN_read_obj_string(0, 0, path, table[i], nullptr);
      // Done before read is tested, so objects gathered by a definition that failed halfway are
      // held as well.
      string_objects_for_the_run().insert(string_objects_for_the_run().end(), table[i].objects.begin(),
                                          table[i].objects.end());
      if (!read) {
        MACIBM_alert(0, "Could not load a needed scenery file defining airport lights.", reinstall, path, "",
                     t_exit);
        return;
      }
    }
  // Line names are full library paths already, so nothing is prefixed here. The lookup again gets
  // a copy, and the failed lookup reports the name from the table.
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
