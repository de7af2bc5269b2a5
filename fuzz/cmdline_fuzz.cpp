// Feeds arbitrary bytes as a command line handed over in one string. The
// options that print and end the process are left out: they would end the
// fuzzer, and they take no value to get wrong.
#include <string>

#include "fuzz_input.h"
#include "utl/cmdline.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  fuzz_throw_on_fatal_alerts();
  const std::string line(reinterpret_cast<const char*>(data), size);
  for (const char* ending : {"-h", "--help", "--version", "--cmnds"})
    if (line.find(ending) != std::string::npos) return 0;
  cmdline.clear();
  try {
    cmdline.init_win(line.c_str());
    cmdline.set_datarefs();
    (void)cmdline.get_option("--load_smo");
  } catch (const fuzz_fatal_alert&) {
  }
  return 0;
}
