// Feeds arbitrary bytes to the sound file reader as one of the simulator's
// own sounds; the slot is emptied again so no samples pile up.
#include "fuzz_input.h"
#include "fuzz_install.h"
#include "shell/shared_constants.h"
#include "sound/soun.h"

// A fixed slot, so the name is looked up in the sound folder.
constexpr int fuzz_slot = 60;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  fuzz_throw_on_fatal_alerts();
  fuzz_install::get().put(sound_path + "fuzz/f.wav", data, size);
  try {
    soun.SOUND_fill_buffer(fuzz_slot, "fuzz/", "f.wav");
  } catch (const fuzz_fatal_alert&) {
  }
  soun.buffers[fuzz_slot] = soun_buffer();
  return 0;
}
