// Feeds arbitrary bytes to the real-weather reading: the hourly file's
// report finder, then the observation-line parser on every line, each
// envelope limited after it.
#include <string>
#include <string_view>

#include "apt/apt_tables.h"
#include "fuzz_input.h"
#include "weather/wxr_envelope.h"
#include "weather/wxr_real_weather.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  fuzz_throw_on_fatal_alerts();
  static const bool airports = [] {
    vec_apt.assign(3, vec_apt_struct{});
    for (int i = 1; i < 3; ++i) vec_apt[i].runways.resize(1);
    apt_icao_hash[apt_icao_key("KBOS")] = 1;
    apt_icao_hash[apt_icao_key("EDDF")] = 2;
    return true;
  }();
  (void)airports;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    for (const metar_line_struct& m : rwx_read_reports(text)) {
      wxr_envelope_class e;
      e.wxr_env_load_METAR_line(m.elev_mtrs, m.line);
      e.wxr_env_limit_env();
    }
    wxr_envelope_class whole;
    whole.wxr_env_load_METAR_line(0.0f, std::string(text));
    whole.wxr_env_limit_env();
  } catch (const fuzz_fatal_alert&) {
  }
  return 0;
}
