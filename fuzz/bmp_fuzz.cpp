// Feeds arbitrary bytes to the BMP reader. The first byte picks the
// requested format and layout; the rest is the file.
#include <GL/gl.h>

#include <cstdint>
#include <cstdlib>
#include <stdexcept>

#include "shell/alerts.h"
#include "tex/image_load.h"
#include "utl/xmap.h"

namespace {

struct fatal_alert : std::runtime_error {
  using std::runtime_error::runtime_error;
};

void install_handler()
{
  MACIBM_set_alert_handler([](const alert_message& m) {
    if (m.kind == t_exit || m.kind == t_crash) throw fatal_alert(m.lines[0]);
  });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  static const bool ready = (install_handler(), true);
  (void)ready;
  if (size < 1) return 0;
  static constexpr unsigned formats[] = {GL_ALPHA, GL_RGB, GL_RGBA, GL_RGB};
  const uint8_t opts = data[0];

  xmap_class scanner;
  scanner.is_resource = 1;  // memory the scanner does not own
  scanner.begin = scanner.cur = reinterpret_cast<const char*>(data + 1);
  scanner.end = reinterpret_cast<const char*>(data + size);

  unsigned char* pixels = nullptr;
  TEX_image_desc desc;
  try {
    TEX_load_bmp("fuzz.bmp", scanner, pixels, formats[opts & 3], (opts & 4) ? 300 : 0, (opts >> 3) & 1, desc);
  } catch (const fatal_alert&) {
  }
  std::free(pixels);
  return 0;
}
