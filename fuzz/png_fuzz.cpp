// Feeds arbitrary bytes to the PNG reader. The first byte picks the
// requested format, alpha mode and layout; the rest is the file.
#include <GL/gl.h>

#include <cstdlib>

#include "fuzz_input.h"
#include "tex/image_load.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  fuzz_throw_on_fatal_alerts();
  if (size < 1) return 0;
  static constexpr unsigned formats[] = {GL_ALPHA, GL_RGB, GL_RGBA, GL_RG};
  const uint8_t opts = data[0];
  fuzz_scanner input(data + 1, size - 1);
  unsigned char* pixels = nullptr;
  TEX_image_desc desc;
  OGL_normal_mode normal = normal_mode_none;
  try {
    TEX_load_png("fuzz.png", input.scanner, pixels, formats[opts & 3], (opts & 16) ? 300 : 0, (opts >> 5) & 1,
                 static_cast<png_alpha_mode>(((opts >> 2) & 3) % 3), (opts >> 6) & 1, desc, &normal);
  } catch (const fuzz_fatal_alert&) {
  }
  std::free(pixels);
  return 0;
}
