#include "airport_lights.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

namespace world_art {

namespace {

struct lamp {
  const char* name;  // a named light of the light table
  float x, y, z;
  // 0 shines all round; +1 or -1 shines one way along the fixture's z
  // axis through the light's one-way form, name + "_dir".
  float facing = 0.0f;
};

struct fixture {
  const char* stem;
  std::vector<lamp> lamps;
};

// A row of n lamps across a bar, spacing metres apart, 0.3 m up.
std::vector<lamp> bar(const char* name, int n, float spacing)
{
  std::vector<lamp> v;
  for (int k = 0; k < n; ++k) v.push_back({name, (static_cast<float>(k) - (n - 1) / 2.0f) * spacing, 0.3f, 0.0f});
  return v;
}

std::vector<lamp> two(const char* front, const char* back)
{
  return {{front, 0, 0.3f, -0.05f}, {back, 0, 0.3f, 0.05f}};
}

// A two-coloured fixture whose sides each shine one way: a fixture's
// heading is the way a pilot it faces travels, so the front shines back
// along +z at the pilot coming toward it and the back along -z at one
// coming the other way.
std::vector<lamp> one_way(const char* front, const char* back)
{
  return {{front, 0, 0.3f, -0.05f, 1.0f}, {back, 0, 0.3f, 0.05f, -1.0f}};
}

// The fixtures by light slot, 0 to 62.
std::vector<fixture> fixtures()
{
  const char* w = "airport_runway_white";
  const char* y = "airport_runway_yellow";
  const char* r = "airport_runway_red";
  const char* g = "airport_threshold_green";
  const char* aw = "airport_approach_white";
  const char* ar = "airport_approach_red";
  std::vector<fixture> f = {
      {"taxi_edge", {{"airport_taxi_edge", 0, 0.3f, 0}}},
      {"helipad_edge", {{"airport_helipad_edge", 0, 0.3f, 0}}},
      {"MIRL_ww", two(w, w)},
      {"MIRL_rw", two(r, w)},
      {"MIRL_yw", two(y, w)},
      {"MIRL_yy", two(y, y)},
      {"MIRL_ry", two(r, y)},
      {"MIRL_r", {{r, 0, 0.3f, 0}}},
  };
  for (const char* s : {"MIRL_ww_inset", "MIRL_rw_inset", "MIRL_yw_inset", "MIRL_yy_inset", "MIRL_ry_inset",
                        "MIRL_r_inset"}) {
    const fixture& raised = f[static_cast<std::size_t>(f.size() - 6)];
    std::vector<lamp> flush = raised.lamps;
    for (lamp& l : flush) l.y = 0.05f;
    f.push_back({s, flush});
  }
  f.push_back({"RCLS_ww", two("airport_centerline_white", "airport_centerline_white")});
  f.push_back({"RCLS_rw", two("airport_centerline_red", "airport_centerline_white")});
  f.push_back({"RCLS_rr", two("airport_centerline_red", "airport_centerline_red")});
  const char* thr[8] = {"thr_g", "thr_gr", "thr_r", "thr_rr", "thr_g_hi", "thr_gr_hi", "thr_r_hi", "thr_rr_hi"};
  for (int k = 0; k < 8; ++k) {
    const bool green = (k % 4) < 2, red_back = (k % 4) == 1 || (k % 4) == 3;
    f.push_back({thr[k], one_way(green ? g : "airport_runway_end_red", red_back ? "airport_runway_end_red" : g)});
  }
  for (const char* s : {"thr_g_inset", "thr_gr_inset", "thr_r_inset", "thr_rr_inset"}) {
    const bool green = std::strstr(s, "_g") != nullptr;
    f.push_back({s, {{green ? g : "airport_runway_end_red", 0, 0.05f, 0}}});
  }
  f.push_back({"REIL_strobe_uni", {{"airport_reil_strobe", 0, 0.5f, 0}}});
  f.push_back({"REIL_strobe_omni", {{"airport_reil_strobe", 0, 0.5f, 0}}});
  f.push_back({"ODAL_rabbit", {{"airport_rabbit", 0, 1.0f, 0}}});
  f.push_back({"RAIL_rabbit", {{"airport_rabbit", 0, 1.0f, 0}}});
  f.push_back({"TDZL", bar("airport_tdz", 3, 1.5f)});
  const char* faa[8] = {"FAA_5C", "FAA_5C_3R", "FAA_5C_4_3R", "FAA_5C_5", "FAA_5C_8", "FAA_5C_rabbit",
                        "FAA_5C_rabbit_5", "FAA_5C_rabbit_8"};
  for (const char* s : faa) f.push_back({s, bar(aw, 5, 0.76f)});
  f.push_back({"FAA_5R", bar(ar, 5, 0.76f)});
  f.push_back({"FAA_5CR_3R", bar(ar, 5, 0.76f)});
  const char* calvert[12] = {"calvert_1C", "calvert_1C_4", "calvert_1C_5", "calvert_2C", "calvert_2C_6",
                             "calvert_3C", "calvert_3C_7", "calvert_3C_8", "calvert_5C", "calvert_5C_5",
                             "calvert_5C_3R", "calvert_5C_4_3R"};
  const int centre[12] = {1, 1, 1, 2, 2, 3, 3, 3, 5, 5, 5, 5};
  for (int k = 0; k < 12; ++k) f.push_back({calvert[k], bar(aw, centre[k], 1.07f)});
  f.push_back({"app_inset", {{aw, 0, 0.05f, 0}}});
  f.push_back({"app_inset_R", {{ar, 0, 0.05f, 0}}});
  f.push_back({"app_inset_rabbit", {{"airport_rabbit", 0, 0.05f, 0}}});
  f.push_back({"VASI", two("airport_vasi_white", "airport_vasi_red")});
  f.push_back({"PAPI", bar("airport_papi_white", 4, 9.0f)});
  f.push_back({"VASI3", two("airport_vasi_white", "airport_vasi_red")});
  f.push_back({"rway_guard", {{"airport_guard", -0.3f, 0.6f, 0}, {"airport_guard_alt", 0.3f, 0.6f, 0}}});
  return f;
}

// The fixtures the taxiway light strings repeat, by string slot.
struct string_file {
  const char* stem;
  const char* light;
};
const string_file strings[6] = {
    {"101_centerline_twy_GG", "airport_taxi_center"},
    {"102_edge_twy_B", "airport_taxi_edge"},
    {"103_hold_short_steady_Y", "airport_taxi_center_yellow"},
    {"104_hold_short_flash_Y", "airport_hold_short"},
    {"105_centerline_twy_YG", "airport_taxi_center_yellow"},
    {"106_edge_twy_R", "airport_runway_red"},
};

bool write_object(const std::string& path, const std::vector<lamp>& lamps, float lift)
{
  std::ofstream out(path);
  // The light-object layer group makes the scenery bake these lamps with
  // the airport's lights, which follow the airport lighting switch.
  out << "I\n800\nOBJ\n\nTEXTURE\nPOINT_COUNTS 0 0 0 0\n\nATTR_layer_group light_objects 0\n\n";
  char line[160];
  for (const lamp& l : lamps) {
    if (l.facing != 0.0f)
      std::snprintf(line, sizeof line, "LIGHT_PARAM %s_dir %.3f %.3f %.3f 0 0 %.0f\n", l.name, l.x, l.y * lift, l.z,
                    l.facing);
    else
      std::snprintf(line, sizeof line, "LIGHT_NAMED %s %.3f %.3f %.3f\n", l.name, l.x, l.y * lift, l.z);
    out << line;
  }
  if (!out) std::fprintf(stderr, "make_world_art: cannot write %s\n", path.c_str());
  return static_cast<bool>(out);
}

}  // namespace

bool write_airport_lights(const std::string& package, std::ostream& library)
{
  const std::vector<fixture> all = fixtures();
  for (const char* set : {"slow", "fast"}) {
    const std::string folder = package + "lights/" + set + "/";
    std::filesystem::create_directories(folder);
    // The fast set keeps the fixtures' lamps a little lower and simpler
    // to draw; both light the same places.
    const float lift = std::strcmp(set, "slow") == 0 ? 1.0f : 0.8f;
    for (const fixture& f : all) {
      if (!write_object(folder + f.stem + ".obj", f.lamps, lift)) return false;
      library << "EXPORT lib/airport/lights/" << set << "/" << f.stem << ".obj lights/" << set << "/" << f.stem
              << ".obj\n";
    }
    for (const string_file& s : strings) {
      const std::string lamp_file = std::string("lamp_") + s.stem + ".obj";
      if (!write_object(folder + lamp_file, {{s.light, 0, 0.2f, 0}}, lift)) return false;
      std::ofstream str(folder + s.stem + ".str");
      str << "A\n850\nOBJECT_STRING\n\nOBJECT 0 0 " << lamp_file << "\n";
      if (!str) return false;
      library << "EXPORT lib/airport/lights/" << set << "/" << s.stem << ".str lights/" << set << "/" << s.stem
              << ".str\n";
    }
  }
  return all.size() == 63;
}

}  // namespace world_art
