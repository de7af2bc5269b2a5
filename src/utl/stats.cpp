#include "utl/stats.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <mutex>
#include <set>
#include <string>

#include "plugins/zvpm_bridge.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"

namespace {

constexpr const char* stats_prefix = "sim/private/stats/";
constexpr const char* controls_prefix = "sim/private/controls/";
constexpr const char* editor_signature = "zarvexsdk.examples.DataRefEditor";
// The data-reference editor's request to list a new data reference.
constexpr std::int32_t msg_add_dataref = 0x01000000;

// Constant-initialised, so counters constructed during static
// initialisation of any file find them ready.
UTL_stat* waiting = nullptr;
int stat_initialized = 0;
int stat_plugin = -1;

std::map<UTL_stat_type, std::set<UTL_stat*>>& all_stats()
{
  static std::map<UTL_stat_type, std::set<UTL_stat*>> groups;
  return groups;
}

}  // namespace

UTL_stat::UTL_stat(const char* in_name, UTL_stat_type in_group, float initial)
    : value(initial), group(in_group), flt_target(&value), int_target(nullptr), name(in_name)
{
  enroll();
}

UTL_stat::UTL_stat(int* variable, const char* in_name, UTL_stat_type in_group)
    : value(0.0f), group(in_group), flt_target(nullptr), int_target(variable), name(in_name)
{
  enroll();
}

UTL_stat::UTL_stat(float* variable, const char* in_name, UTL_stat_type in_group)
    : value(0.0f), group(in_group), flt_target(variable), int_target(nullptr), name(in_name)
{
  enroll();
}

void UTL_stat::enroll()
{
  if (stat_initialized) {
    publish();
    return;
  }
  next = waiting;
  waiting = this;
}

void UTL_stat::init_stats()
{
  stat_plugin = zvpmFindPluginBySignature(editor_signature);
  if (stat_plugin != -1) {
    std::lock_guard<std::mutex> lock(g_log_stream_lock);
    xer << "Found stats plugin: " << stat_plugin << "\n";
  }
  for (UTL_stat* s = waiting; s; s = s->next)
    s->publish();
  stat_initialized = 1;
}

void UTL_stat::publish()
{
  const std::string path = std::string(group == stat_control ? controls_prefix : stats_prefix) + name;
  const bool rate = group == stat_per_second;
  if (flt_target) {
    handle = zvpmRegisterDataAccessor(path.c_str(), zvpm_type_float, 1, nullptr, nullptr,
                                      rate ? GetFloatScaled : GetFloat, SetFloat, nullptr, nullptr,
                                      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                      flt_target, flt_target);
  } else {
    handle = zvpmRegisterDataAccessor(path.c_str(), zvpm_type_int, 1, rate ? GetIntScaled : GetInt,
                                      SetInt, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                      nullptr, nullptr, nullptr, nullptr, int_target, int_target);
  }
  if (stat_plugin != -1)
    zvpmSendMessageToPlugin(stat_plugin, msg_add_dataref, const_cast<char*>(path.c_str()));
  all_stats()[group].insert(this);
}

void UTL_stat::reset_stats(UTL_stat_type group)
{
  for (UTL_stat* s : all_stats()[group])
    s->value = 0.0f;
}

float GetFloat(void* target) { return *static_cast<float*>(target); }
void SetFloat(void* target, float v) { *static_cast<float*>(target) = v; }
float GetFloatScaled(void* target) { return *static_cast<float*>(target) / xtim.smoothed_frame_period; }
int GetInt(void* target) { return *static_cast<int*>(target); }
void SetInt(void* target, int v) { *static_cast<int*>(target) = v; }

int GetIntScaled(void* target)
{
  const float rate = static_cast<float>(*static_cast<int*>(target)) / xtim.smoothed_frame_period;
  // Before the first frame the period is still zero; a rate that does not
  // fit an int must not reach the conversion, which would be undefined.
  if (std::isnan(rate))
    return 0;
  constexpr float int_limit = 2147483648.0f;
  if (rate >= int_limit)
    return std::numeric_limits<int>::max();
  if (rate <= -int_limit)
    return std::numeric_limits<int>::min();
  return static_cast<int>(rate);
}
