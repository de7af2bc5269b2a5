/*
 * Serves the settings tables to the rest of the program and turns setting values into tunable
 * writes. The tables are filled by REN_init_settings, and until then the getters find null records
 * and answer 0 or an empty text. Values arrive one at a time through REN_setting_set_value or in
 * bulk through set_all, and both store the value first and then call change_any_setting, which
 * reads it back from the record. Readers get the effective value, which is 0 while a requirement
 * is unmet, but the stored value is kept and counts again once the requirement is met.
 */
#include "render/ren_settings.h"

#include <algorithm>
#include <cctype>

#include "ogl/gl_ext.h"
#include "shell/shell_globals.h"
#include "utl/cmdline.h"
#include "utl/translate.h"

// Lookups compare a std::string with each entry, so the table must stay full: an entry left out
// would be a null pointer at the end.
const char* const g_setting_names[ren_setting_count] = {
    "renopt_view_ind",   "renopt_gload",       "renopt_planet",         "renopt_fire_ball",
    "renopt_deer_birds", "renopt_boats",       "renopt_aurora",         "renopt_for_05",
    "renopt_obj_06",     "renopt_vec_03",      "renopt_car_05",         "renopt_lod_50",
    "renopt_apt_03",     "renopt_wat_05",      "renopt_comp_texes",     "renopt_sloped_runways",
    "renopt_volume_fog", "renopt_per_pix_liting", "renopt_HDR",         "renopt_shadows_06",
    "renopt_scattering", "renopt_def_antial",  "renopt_bump_maps",      "renopt_detail_textures",
};

REN_setting_t* g_settings[ren_setting_count] = {};
// Each list holds indices in the order their SETTING lines were read, so the file's order decides
// what position n means.
std::vector<int> g_setting_ids[ren_category_count];
std::vector<setting_effect_t<1>> g_effects_1;
std::vector<setting_effect_t<2>> g_effects_2;
std::vector<REN_timedemo_t> g_timedemos;

namespace {

// Null for an index out of range or a key whose line was never read.
REN_setting_t* setting_at(int index)
{
  return index >= 0 && index < ren_setting_count ? g_settings[index] : nullptr;
}

const std::vector<int>* category_at(int category)
{
  return category >= 0 && category < ren_category_count ? &g_setting_ids[category] : nullptr;
}

// std::clamp needs its upper bound to be no less than the lower one, so a negative max is raised
// to 0 first.
int clamp_to_range(int value, int max) { return std::clamp(value, 0, std::max(max, 0)); }

// Calls REN_setting_get_allowed_internal, which calls back here for each requirement, so a chain
// of requirements is followed to its end.
int effective_value(const REN_setting_t& s) { return REN_setting_get_allowed_internal(s) ? s.value : 0; }

// Sets every setting from pick (a value or none) and applies each; no
// reload is asked for, since these run before the scenery loads.
template <class Pick>
void set_all(Pick pick)
{
  for (int i = 0; i < ren_setting_count; ++i) {
    REN_setting_t* s = g_settings[i];
    if (!s) continue;
    // Stored before the call below, which matches effect rows against s->value. Rows are applied
    // even when the value did not change, so the tunables agree with the settings after the pass.
    s->value = clamp_to_range(pick(i, *s), s->max);
    change_any_setting(*s);
  }
}

}  // namespace

int REN_count_settings(int category)
{
  const std::vector<int>* ids = category_at(category);
  return ids ? static_cast<int>(ids->size()) : 0;
}

int REN_get_nth_setting(int category, int n)
{
  const std::vector<int>* ids = category_at(category);
  // The fallback 0 is also the index of a real setting, so callers should keep n below
  // REN_count_settings.
  return ids && n >= 0 && n < static_cast<int>(ids->size()) ? (*ids)[static_cast<std::size_t>(n)] : 0;
}

int REN_setting_get_type(int index)
{
  const REN_setting_t* s = setting_at(index);
  return s ? s->type : 0;
}

int REN_setting_get_max(int index)
{
  const REN_setting_t* s = setting_at(index);
  if (!s) return 0;
  // With max 5 and first_dx10 3, a machine without gpu_shader4 gets 2. A setting with no such
  // limit has first_dx10 = max + 1, which leaves max as it is.
  return glExt.gpu_shad4_avail ? s->max : std::min(s->max, s->first_dx10 - 1);
}

std::string REN_setting_get_name(int index)
{
  const REN_setting_t* s = setting_at(index);
  return s ? UTL_translate_string(s->name) : std::string();
}

std::string REN_setting_get_desc(int index)
{
  const REN_setting_t* s = setting_at(index);
  return s && !s->desc.empty() ? UTL_translate_string(s->desc) : std::string();
}

std::string REN_setting_get_menu(int index)
{
  const REN_setting_t* s = setting_at(index);
  return s ? UTL_translate_string(s->menu) : std::string();
}

int REN_setting_get_value(int index)
{
  const REN_setting_t* s = setting_at(index);
  return s ? effective_value(*s) : 0;
}

int REN_setting_get_allowed(int index)
{
  const REN_setting_t* s = setting_at(index);
  return s ? REN_setting_get_allowed_internal(*s) : 0;
}

// The file names only settings defined above a requirement and refuses a
// setting requiring itself, so this recursion ends.
int REN_setting_get_allowed_internal(const REN_setting_t& s)
{
  for (std::size_t j = 0; j < s.dep_settings.size(); ++j) {
    // An unusable requirement counts as 0 here, whatever it stores, so it fails a range of 1 to 2
    // but passes one that starts at 0.
    const int v = effective_value(*s.dep_settings[j]);
    if (v < s.dep_min[j] || v > s.dep_max[j]) return 0;
  }
  // When first_dx10 is 1, only value 0 is left without gpu_shader4, so the setting is reported as
  // unusable. At 2 or more there is still a choice to offer.
  return glExt.gpu_shad4_avail || s.first_dx10 != 1 ? 1 : 0;
}

void REN_setting_set_value(int index, int value)
{
  REN_setting_t* s = setting_at(index);
  if (!s) return;
  const int old = s->value;
  // Limited by what this machine allows, unlike set_all, which limits by the setting's own max.
  const int now = clamp_to_range(value, REN_setting_get_max(index));
  if (now == old) return;
  s->value = now;
  change_any_setting(*s);
  const int r = s->reload_req;
  // For r = 2, going from 1 to 3 crosses the threshold and asks for a reload, while 2 to 3 stays
  // on one side and does not. A negative r never asks. The request is only raised here, never
  // cleared.
  if (r == 0 || (r > 0 && (old < r) != (now < r))) mnw.reload_scenery = 1;
}

void change_any_setting(const REN_setting_t& s)
{
  // Rows are matched by the record's address, so s must be the record from g_settings and not a
  // copy. When several matching rows name one tunable, the last written wins, and two-setting rows
  // come after single ones.
  for (const setting_effect_t<1>& row : g_effects_1)
    if (row.setting[0] == &s && row.value[0] == s.value) row.dref.set(row.dref_value);
  // A change to either setting of the pair can complete the match, so the row is tested from both
  // sides.
  for (const setting_effect_t<2>& row : g_effects_2) {
    if (row.setting[0] != &s && row.setting[1] != &s) continue;
    if (row.setting[0]->value == row.value[0] && row.setting[1]->value == row.value[1])
      row.dref.set(row.dref_value);
  }
}

void REN_get_all_settings(std::map<std::string, int>& out)
{
  out.clear();
  for (int i = 0; i < ren_setting_count; ++i)
    if (g_settings[i]) out[g_setting_names[i]] = g_settings[i]->value;
}

void REN_read_prefs(const std::map<std::string, int>& in)
{
  // A key missing from the map, such as one for a setting added after the preferences were saved,
  // falls back to the default.
  set_all([&](int i, const REN_setting_t& s) {
    const auto found = in.find(g_setting_names[i]);
    return found == in.end() ? s.def : found->second;
  });
}

void REN_set_for_fps_test(int time_demo)
{
  static const REN_timedemo_t none;
  // Time demos count from 1, so demo 1 is element 0. Any other number gets the empty map, which
  // leaves options and defaults to decide.
  const REN_timedemo_t& demo =
      time_demo >= 1 && time_demo <= static_cast<int>(g_timedemos.size()) ? g_timedemos[time_demo - 1] : none;
  set_all([&](int i, REN_setting_t& s) {
    const std::string option = std::string("--ren:") + g_setting_names[i];
    if (cmdline.has_option(option.c_str())) {
      // The leading decimal integer; anything after it is ignored, and the
      // value is kept to 0..max after, so a long number only saturates.
      const std::string text = cmdline.get_option(option.c_str());
      // "12abc" gives 12, "-3" gives -3 and is then raised to 0, and a text without leading digits
      // gives 0.
      std::size_t at = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
      long long number = 0;
      for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at)
        number = std::min(number * 10 + (text[at] - '0'), 1000000000LL);
      return static_cast<int>(!text.empty() && text[0] == '-' ? -number : number);
    }
    const auto found = demo.find(&s);
    return found == demo.end() ? s.def : found->second;
  });
}

int REN_setting_level(const std::string& name)
{
  // A known key whose setting is unusable gives 0, so only -1 tells a caller that the name is
  // wrong.
  for (int i = 0; i < ren_setting_count; ++i)
    if (name == g_setting_names[i]) return REN_setting_get_value(i);
  return -1;
}
