// Feeds arbitrary bytes to the DDS reader as a whole file in memory.
#include "fuzz_input.h"
#include "tex/dds_read.h"
#include "tex/image_desc.h"
#include "tex/image_size.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  fuzz_throw_on_fatal_alerts();
  fuzz_scanner input(data, size);
  const unsigned char* pixels = nullptr;
  TEX_image_desc desc;
  float gamma = 0.0f;
  try {
    if (TEX_load_dds("fuzz.dds", input.scanner, pixels, desc, gamma)) {
      // Touch the first and last byte the descriptor claims, so a wrong
      // size check shows up as an out-of-bounds read.
      volatile unsigned char first = pixels[0];
      volatile unsigned char last = pixels[TEX_bytes_needed_for_image(desc) - 1];
      (void)first;
      (void)last;
    }
  } catch (const fuzz_fatal_alert&) {
  }
  return 0;
}
