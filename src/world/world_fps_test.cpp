#include "world/world_fps_test.h"

#include <array>
#include <charconv>

#include "render/ren_settings.h"
#include "shell/shell_globals.h"
#include "utl/geoid.h"
#include "weather/wxr_region.h"

namespace {

constexpr float metres_per_statute_mile = 1609.344f;

struct fps_weather {
  std::array<float, 3> cloud_type;
  float lowest_base_m;  // the upper two layers stay at 5000 and 8000 m
  float rain;
  float thunderstorms;
  float visibility_m;
  float temperature_c;
};

// By the tens digit of the test number: clear, broken, hazy, overcast,
// rain, thunderstorms, and freezing thunderstorms.
constexpr std::array<fps_weather, 7> presets = {{
    {{0, 0, 0}, 2000, 0.0f, 0.0f, 46300.0f, 15},
    {{2, 1, 0}, 2000, 0.0f, 0.0f, 46300.0f, 15},
    {{0, 0, 0}, 2000, 0.0f, 0.0f, 18520.0f, 15},
    {{4, 1, 0}, 2000, 0.0f, 0.0f, 18520.0f, 15},
    {{6, 1, 0}, 1000, 0.7f, 0.1f, 5556.0f, 15},
    {{5, 1, 0}, 500, 1.0f, 0.7f, 1852.0f, 15},
    {{5, 1, 0}, 500, 1.0f, 0.7f, 1481.6f, -3},
}};

constexpr float upper_layer_heights_m[2] = {5000.0f, 8000.0f};

void apply(const fps_weather& w, wxr_envelope_class& c)
{
  const float heights[3] = {w.lowest_base_m, upper_layer_heights_m[0], upper_layer_heights_m[1]};
  for (int i = 0; i < 3; ++i) {
    c.cloud_type[i] = w.cloud_type[static_cast<std::size_t>(i)];
    // A layer whose base and top are one height: a flat sheet at that height.
    c.cloud_base_msl_m[i] = c.cloud_tops_msl_m[i] = heights[i];
  }
  c.rain_percent = w.rain;
  c.thunderstorm_percent = w.thunderstorms;
  // The weather keeps visibility in statute miles; the presets are metres.
  c.visibility_sm = w.visibility_m / metres_per_statute_mile;
  c.temperature_sealevel_c = w.temperature_c;
}

}  // namespace

void set_weather_for_fps_test(wxr_region_class& region, int digit)
{
  if (digit < 0 || digit >= static_cast<int>(presets.size())) return;
  const fps_weather& w = presets[static_cast<size_t>(digit)];
  for (auto& column : region.wxr_grid)
    for (wxr_envelope_class& c : column) apply(w, c);
  apply(w, region.uniform_env);
  region.wxr_regen_all = 1;
  region.wxr_changed = 1;
}

int fps_test_number(const std::string& option)
{
  int number = -1;
  const char* end = option.data() + option.size();
  const auto [stop, error] = std::from_chars(option.data(), end, number);
  if (error != std::errc() || stop != end || number < 0) {
    xer_write("ERROR: the frame-rate test number \"" + option +
              "\" is not a whole number from 0 up; the test runs on the default settings and the weather as it is.\n");
    return -1;
  }
  return number;
}

void init_world_for_fps_test(int number)
{
  REN_set_for_fps_test(number < 0 ? 0 : number % 10);
  if (number >= 0) set_weather_for_fps_test(wxr_region_master_reference, number / 10 % 10);
  wxr_region_master_reference.wxr_init_type = wxr_init_uniform;
  geoid.set_geoid_to_planet(0, 1);
}
