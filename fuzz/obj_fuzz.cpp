// Feeds arbitrary bytes to the object file readers, as an object of
// geometry only (no textures are looked up), and releases it again.
#include "fuzz_input.h"
#include "fuzz_install.h"
#include "obj/obj_registry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  fuzz_throw_on_fatal_alerts();
  const std::string path = "objects/fuzz.obj";
  fuzz_install::get().put(path, data, size);
  try {
    if (obj_mod_struct* o = build_obs(path, 0, tex_load_later, tex_fail_quiet, load_geo_only | load_force_reload))
      obj_release_kill(o);
  } catch (const fuzz_fatal_alert&) {
  }
  return 0;
}
