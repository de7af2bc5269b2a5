// Feeds arbitrary bytes to the DDS reader as a whole file in memory.
#include <cstddef>
#include <cstdint>
#include <string>

#include "tex/dds_read.h"
#include "tex/image_desc.h"
#include "tex/image_size.h"
#include "utl/xmap.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  xmap_class scanner;
  scanner.is_resource = 1;  // the bytes belong to the fuzzer, not to a mapping
  scanner.begin = scanner.cur = reinterpret_cast<const char*>(data);
  scanner.end = scanner.begin + size;
  const unsigned char* pixels = nullptr;
  TEX_image_desc desc;
  float gamma = 0.0f;
  if (TEX_load_dds("fuzz.dds", scanner, pixels, desc, gamma)) {
    // Touch the first and last byte the descriptor claims, so a wrong size
    // check shows up as an out-of-bounds read.
    volatile unsigned char first = pixels[0];
    volatile unsigned char last = pixels[TEX_bytes_needed_for_image(desc) - 1];
    (void)first;
    (void)last;
  }
  scanner.begin = scanner.cur = scanner.end = nullptr;
  return 0;
}
