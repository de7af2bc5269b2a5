// Feeds arbitrary bytes to the navigation data readers as the planet's
// navaid, fix or airway file; the first byte picks the file.
#include <string>

#include "files/airway_file.h"
#include "files/fix_file.h"
#include "files/nav_file_io.h"
#include "files/navaid_file.h"
#include "fuzz_input.h"
#include "fuzz_install.h"
#include "utl/geoid.h"
#include "utl/geoid_planet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  fuzz_throw_on_fatal_alerts();
  if (size < 1) return 0;
  geoid.planet = planet_earth;
  struct reader {
    const char* suffix;
    int (*read)(int);
  };
  static constexpr reader readers[] = {{"nav.dat", IO_nav}, {"fix.dat", IO_fix}, {"awy.dat", IO_awy}};
  const reader& r = readers[data[0] % 3];
  fuzz_install::get().put(nav_planet_file_name(r.suffix), data + 1, size - 1);
  try {
    r.read(nav_io_read);
  } catch (const fuzz_fatal_alert&) {
  }
  return 0;
}
