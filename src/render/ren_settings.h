#pragma once
// The 24 rendering settings. Which settings exist is fixed here; their
// menus, ranges, defaults, requirements and what each value does (effect
// rows writing tunables) come from "Resources/settings.txt", read once at
// start-up. Main thread only.
#include <map>
#include <string>
#include <vector>

#include "utl/data_ref.h"

inline constexpr int ren_setting_count = 24;
inline constexpr int ren_category_count = 3;  // "DRAW", "EFFECTS", "EXPERT"

// A setting's index is the position of its key here; the key is also its
// preference key.
extern const char* const g_setting_names[ren_setting_count];

struct REN_setting_t {
  int category = -1;  // 0 "DRAW", 1 "EFFECTS", 2 "EXPERT"
  int type = -1;      // 0 check box, 1 pop-up, 2 slider
  std::string pref;
  std::string name;
  std::string desc;
  std::string menu;  // pop-up entries separated by "-", entry k names value k
  int max = 0;
  int value = 0;
  int def = 0;
  int first_dx10 = 0;   // the first value that needs gpu_shader4
  int reload_req = -1;  // -1 never, 0 every change, n > 0 a change across n
  std::vector<REN_setting_t*> dep_settings;  // usable while each lies in
  std::vector<int> dep_min;                  // [dep_min, dep_max]
  std::vector<int> dep_max;
};

template <int N>
struct setting_effect_t {
  REN_setting_t* setting[N];
  int value[N];
  data_ref dref;
  float dref_value;
};

using REN_timedemo_t = std::map<REN_setting_t*, int>;

// Null until its SETTING line is read; the records live for the process.
extern REN_setting_t* g_settings[ren_setting_count];
extern std::vector<int> g_setting_ids[ren_category_count];
extern std::vector<setting_effect_t<1>> g_effects_1;
extern std::vector<setting_effect_t<2>> g_effects_2;
extern std::vector<REN_timedemo_t> g_timedemos;

// Reads "Resources/settings.txt" into the tables above; a broken file ends
// the program through the fatal alert. Needs the tunables published.
void REN_init_settings();

// Access by index (0 to 23) and category (0 to 2). An index, category or
// position out of range, or tables not read yet, give 0 or an empty text.
int REN_count_settings(int category);
int REN_get_nth_setting(int category, int n);
int REN_setting_get_type(int index);
// The largest value this machine allows.
int REN_setting_get_max(int index);
std::string REN_setting_get_name(int index);
std::string REN_setting_get_desc(int index);
std::string REN_setting_get_menu(int index);
// The stored value while the setting is usable, else 0.
int REN_setting_get_value(int index);
int REN_setting_get_allowed(int index);
int REN_setting_get_allowed_internal(const REN_setting_t& s);
// Clamps to 0..the largest value; a change is applied and may raise the
// scenery-reload request.
void REN_setting_set_value(int index, int value);
// Writes the tunables of the setting's stored value.
void change_any_setting(const REN_setting_t& s);

// Clears the map and fills it with every key and its stored value.
void REN_get_all_settings(std::map<std::string, int>& out);
// Sets every setting from the map (kept to 0..max), or to its default when
// the map lacks its key, and applies each.
void REN_read_prefs(const std::map<std::string, int>& in);
// Sets every setting for a frame-rate test: its "--ren:<key>=<value>"
// option (kept to 0..max), else time demo n's value, else its default.
void REN_set_for_fps_test(int time_demo);

// The effective value of the setting with this key; -1 for a key that is
// none of the 24.
int REN_setting_level(const std::string& name);
