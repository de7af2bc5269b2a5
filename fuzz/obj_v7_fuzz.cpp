// Feeds arbitrary bytes to the object loader as the body of a version-700
// object file: the header is put in front, so every input reaches the
// version-700 reader. Geometry only, so no texture is looked for.
#include <string>

#include "fuzz_input.h"
#include "fuzz_install.h"
#include "obj/obj_registry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  fuzz_throw_on_fatal_alerts();
  std::string file = "I\n700\nOBJ\n\n";
  file.append(reinterpret_cast<const char*>(data), size);
  fuzz_install::get().put("objects/fuzz.obj", reinterpret_cast<const uint8_t*>(file.data()), file.size());
  try {
    if (obj_mod_struct* o = build_obs("objects/fuzz.obj", 0, tex_load_later, tex_fail_quiet, load_geo_only))
      obj_release_kill(o);
  } catch (const fuzz_fatal_alert&) {
  }
  return 0;
}
