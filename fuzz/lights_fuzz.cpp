// Feeds arbitrary bytes to the light definition reader as "lights.txt".
// The fuzz install holds no images, so a texture line ends in the reader's
// fatal alert for a missing texture, which the target catches; everything
// else the file says is read without a GL context.
#include "fuzz_input.h"
#include "fuzz_install.h"
#include "obj/obj_light_table.h"
#include "tex/tex_obj.h"
#include "tex/tman.h"

namespace {

// The program reads the light table once and keeps its textures for the
// run; here each input's textures, also those a fatal alert left half
// made, are let go before the next.
void drop_light_textures()
{
  for (TEX_obj*& t : g_light_info.textures) t = nullptr;
  for (int slot = tman_first_dynamic_slot; slot < tman_first_dynamic_slot + 16; ++slot)
    if (TEX_obj* t = tman.fetch_ref(slot))
      while (t->has_refs()) t->release_suspend();
  tman.purge_unused_texes();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  fuzz_throw_on_fatal_alerts();
  const std::string rel = "Resources/bitmaps/world/lites/lights.txt";
  fuzz_install::get().put(rel, data, size);
  try {
    OBJ_lights_init_from_disk(rel);
    std::vector<OBJ_lightinfo> out;
    for (const auto& [name, light] : g_light_info.lights) {
      if (light.slot_param.empty()) {
        OBJ_lights_get_light_def_by_name(name, out, true);
      } else {
        const int n = OBJ_lights_get_param_count(name);
        OBJ_lights_get_light_def_by_param(name, std::vector<float>(n > 0 ? static_cast<std::size_t>(n) : 0, 0.5f), out,
                                          true);
      }
    }
  } catch (const fuzz_fatal_alert&) {
  }
  drop_light_textures();
  return 0;
}
