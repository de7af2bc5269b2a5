// Feeds arbitrary bytes as a 7z archive holding a binary scenery tile.
#include "dsf_fuzz_input.h"
#include "fuzz_strict_ub.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  dsf_fuzz_read_7z(data, size);
  return 0;
}
