// Feeds arbitrary bytes to the binary state-file reader; the first byte
// picks the file: the binary preferences, a situation or a replay.
#include "fuzz_input.h"
#include "fuzz_install.h"
#include "prefs/pref_class.h"
#include "prefs/stls.h"
#include "shell/shared_constants.h"
#include "veh/veh.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  fuzz_throw_on_fatal_alerts();
  if (size < 1) return 0;
  if (veh.empty()) veh.resize(veh_slots);
  static constexpr int kinds[] = {pref_binary, pref_situation, pref_replay};
  const int kind = kinds[data[0] % 3];
  const std::string path = kind == pref_binary ? prefs_path + "Zarvex Binary.prf" : out_path + "situations/fuzz.sit";
  fuzz_install::get().put(path, data + 1, size - 1);
  stg.save_preferences = 0;  // never write over the input
  try {
    pref.IO_sta(kind, 0, path.c_str());
  } catch (const fuzz_fatal_alert&) {
  }
  return 0;
}
