// Feeds arbitrary bytes to the binary scenery tile reader.
#include "dsf_fuzz_input.h"
#include "fuzz_strict_ub.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  dsf_fuzz_read_raw(data, size);
  return 0;
}
