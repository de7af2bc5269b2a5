/*
 * Answers lookups of named lights from one shared table. A name may own several records, and a
 * successful lookup returns copies of all that pass the spill filter. Lights with parameters have
 * the caller's values written into the slots that their definition links to a parameter, with
 * phase slots shifted rather than replaced. The tunables that steer both drawing paths are defined
 * here too.
 */
#include "obj/obj_light_table.h"

#include <cmath>

#include "shell/shell_globals.h"
#include "utl/stats.h"

light_table_t g_light_info;

namespace light_tunables {
UTL_stat srgb_gamma("lights/srgb_gamma", stat_control, 2.2f);
UTL_stat use_srgb("lights/use_srgb", stat_control, 1.0f);
// Both counters are raised before the kill switches are tested, so they also count lights that
// were queued but not drawn.
UTL_stat dynamic_dir_count("lights/dynamic_dir_count", stat_per_frame, 0.0f);
UTL_stat dynamic_spill_count("lights/dynamic_spill_count", stat_per_frame, 0.0f);
UTL_stat default_screen_res("lights/default_screen_res", stat_control, 1024.0f);
UTL_stat default_screen_fov("lights/default_screen_fov", stat_control, 45.0f);
UTL_stat bloom_for_zoom("lights/bloom_for_zoom", stat_control, 0.5f);
UTL_stat exponent_near("lights/exponent_near", stat_control, 0.5f);
UTL_stat scale_near("lights/scale_near", stat_control, 0.3f);
UTL_stat dist_near("lights/dist_near", stat_control, 2.0f);
UTL_stat exponent_far("lights/exponent_far", stat_control, 0.45f);
UTL_stat scale_far("lights/scale_far", stat_control, 0.25f);
UTL_stat dist_far("lights/dist_far", stat_control, 1000.0f);
UTL_stat mix_big("lights/mix_big", stat_control, 64.0f);
UTL_stat mix_small("lights/mix_small", stat_control, 16.0f);
UTL_stat mix_weather("lights/mix_weather", stat_control, 0.0f);
UTL_stat hdr_mix("lights/hdr_mix", stat_control, 0.7f);
UTL_stat kill_dynamic_billboards("lights/kill_dynamic_billboards", stat_control, 0.0f);
UTL_stat kill_dynamic_spill("lights/kill_dynamic_spill", stat_control, 0.0f);
// Above zero, the nine sw_spill values replace slots 0 to 8 of every data-driven spill light,
// whatever its data reference returned.
UTL_stat override_sw_spill("lights/override_sw_spill", stat_control, 0.0f);
// Does the same for data-driven billboards with the sw_billboard values; the texture rectangle
// still comes from the light.
UTL_stat override_sw_billboard("lights/override_sw_billboard", stat_control, 0.0f);
UTL_stat sw_spill_red("lights/sw_spill_red", stat_control, 1.0f);
UTL_stat sw_spill_green("lights/sw_spill_green", stat_control, 1.0f);
UTL_stat sw_spill_blue("lights/sw_spill_blue", stat_control, 1.0f);
UTL_stat sw_spill_alpha("lights/sw_spill_alpha", stat_control, 1.0f);
UTL_stat sw_spill_linear_attenuation("lights/sw_spill_linear_attenuation", stat_control, 40.0f);
UTL_stat sw_spill_semi("lights/sw_spill_semi", stat_control, 0.5f);
UTL_stat sw_spill_dx("lights/sw_spill_dx", stat_control, 0.0f);
UTL_stat sw_spill_dy("lights/sw_spill_dy", stat_control, -1.0f);
UTL_stat sw_spill_dz("lights/sw_spill_dz", stat_control, 0.0f);
UTL_stat sw_billboard_red("lights/sw_billboard_red", stat_control, 1.0f);
UTL_stat sw_billboard_green("lights/sw_billboard_green", stat_control, 1.0f);
UTL_stat sw_billboard_blue("lights/sw_billboard_blue", stat_control, 1.0f);
UTL_stat sw_billboard_alpha("lights/sw_billboard_alpha", stat_control, 1.0f);
UTL_stat sw_billboard_size("lights/sw_billboard_size", stat_control, 2.0f);
UTL_stat sw_billboard_dw("lights/sw_billboard_dw", stat_control, 1.0f);
UTL_stat sw_billboard_dx("lights/sw_billboard_dx", stat_control, 0.0f);
UTL_stat sw_billboard_dy("lights/sw_billboard_dy", stat_control, 0.0f);
UTL_stat sw_billboard_dz("lights/sw_billboard_dz", stat_control, 0.0f);
}  // namespace light_tunables

namespace {

bool is_spill(int kind) { return kind == 3 || kind == 6; }

// Whether slot i of l holds a packed phase value rather than a plain one.
bool packed_phase_slot(const OBJ_lightinfo& l, int i)
{
  // Slot 5 is read from the copy being filled. Slots are filled in ascending order, so a parameter
  // that sets slot 5 to 1.0 already counts when slot 7 is reached.
  return (l.kind == 1 && i == 8) || (l.kind == 3 && i == 7 && l.slot(5) == 1.0f);
}

}  // namespace

// The whole part and the sign survive and just the fraction moves: 1.75 shifted by 0.5 gives 1.25,
// and -1.75 gives -1.25.
float OBJ_lights_shift_phase(float packed, float phase)
{
  if (phase == 0.0f) return packed;
  const float s = packed < 0.0f ? -1.0f : 1.0f;
  const float m = std::fabs(packed);
  const float n = std::floor(m);
  float t = (m - n) + phase;
  t -= std::floor(t);
  float w = n + t;
  // Zero could not carry the sign flag, so -0.5 shifted by 0.5 returns -0.5. A whole part of 0
  // means a steady light, so the changed fraction does not show.
  if (w == 0.0f) w = 0.5f;
  return s * w;
}

int OBJ_lights_get_light_def_by_name(const std::string& name, std::vector<OBJ_lightinfo>& out, bool keep_all)
{
  out.clear();
  // A parameterized light is refused here because its linked slots have no values yet.
  if (g_light_info.param_counts.count(name)) {
    xer_write("WARNING: the named light " + name + " is actually a parameterized light.\n");
    return 0;
  }
  const auto [first, last] = g_light_info.lights.equal_range(name);
  if (first == last) {
    xer_write("WARNING: the named light " + name + " does not exist.\n");
    return 0;
  }
  // Filtering can leave out empty while the result is still 1, for instance when a name holds
  // spill records alone.
  for (auto i = first; i != last; ++i)
    if (keep_all || !is_spill(i->second.light.kind)) out.push_back(i->second.light);
  return 1;
}

int OBJ_lights_get_light_def_by_param(const std::string& name, const std::vector<float>& values,
                                      std::vector<OBJ_lightinfo>& out, bool keep_all)
{
  out.clear();
  const auto [first, last] = g_light_info.lights.equal_range(name);
  if (first == last) {
    xer_write("WARNING: the param light " + name + " does not exist.\n");
    return 0;
  }
  // This is -1 for a light without a parameter list, which no vector size equals, so plain lights
  // are refused here with the warning below.
  const int count = OBJ_lights_get_param_count(name);
  if (count != static_cast<int>(values.size())) {
    xer_write("WARNING: the param light " + name + " requires " + std::to_string(count) +
              " parameters but the OBJ specifies " + std::to_string(values.size()) + " params.\n");
    return 0;
  }
  for (auto it = first; it != last; ++it) {
    const param_light_t& def = it->second;
    if (!keep_all && is_spill(def.light.kind)) continue;
    // Works on a copy because the table is shared by all lookups.
    OBJ_lightinfo l = def.light;
    const int slots = std::min<int>(static_cast<int>(def.slot_param.size()), OBJ_lightinfo::slot_count);
    for (int i = 0; i < slots; ++i) {
      const int p = def.slot_param[static_cast<size_t>(i)];
      // A file may let a light use a longer parameter list than its own
      // declaration; such an index has no value and leaves the slot as read.
      if (p < 0 || p >= static_cast<int>(values.size())) continue;
      const float v = values[static_cast<size_t>(p)];
      // A packed slot takes the value as a phase shift: 1.25 with 0.5 becomes 1.75. In other slots
      // a definition value of exactly -1 asks for the negated parameter, so 0.3 is stored as -0.3.
      if (packed_phase_slot(l, i))
        l.slot(i) = OBJ_lights_shift_phase(l.slot(i), v);
      else
        l.slot(i) = l.slot(i) == -1.0f ? -v : v;
    }
    out.push_back(l);
  }
  return 1;
}

int OBJ_lights_get_param_count(const std::string& name)
{
  const auto i = g_light_info.param_counts.find(name);
  return i == g_light_info.param_counts.end() ? -1 : i->second;
}
