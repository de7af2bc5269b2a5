// Feeds arbitrary bytes to the text preference reader; the first byte
// picks the file: screen resolution, main or calibration.
#include "fuzz_input.h"
#include "fuzz_install.h"
#include "prefs/pref_class.h"
#include "veh/veh.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  fuzz_throw_on_fatal_alerts();
  if (size < 1) return 0;
  // The main file holds the user aircraft's settings.
  if (veh.empty()) veh.resize(veh_slots);
  static constexpr int kinds[] = {pref_screen_res, pref_main, pref_calibration};
  const int kind = kinds[data[0] % 3];
  fuzz_install::get().put(pref_text_file_path(kind), data + 1, size - 1);
  try {
    pref.IO_set(kind, 0);
  } catch (const fuzz_fatal_alert&) {
  }
  return 0;
}
