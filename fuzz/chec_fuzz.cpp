// Feeds arbitrary bytes to the reader of the text file and the checklist a
// user opens; the first byte picks which of the two.
#include "fuzz_input.h"
#include "fuzz_install.h"
#include "sim/chec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  fuzz_throw_on_fatal_alerts();
  if (size < 1) return 0;
  const std::string path = "Output/checklist.txt";
  fuzz_install::get().put(path, data + 1, size - 1);
  try {
    chec.read_list(data[0] & 1 ? chec_checklist : chec_text_file, path);
  } catch (const fuzz_fatal_alert&) {
  }
  return 0;
}
