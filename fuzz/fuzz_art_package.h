#pragma once
// Shared by the targets that read a definition of a custom scenery package:
// the package set up once in the temporary install folder, a resource
// manager that takes what a read hands over, and everything the read loaded
// let go afterwards. The package holds no images, so every image line takes
// the reader's missing-image path and no GL context is needed.
#include <cstdlib>
#include <string>
#include <vector>

#include "files/scenery_packages.h"
#include "fuzz_install.h"
#include "obj/obj_registry.h"
#include "tex/tex_obj.h"
#include "tex/tman.h"
#include "tiles/resource_mgr.h"

inline constexpr const char* fuzz_package = "Custom Scenery/P/";

// A one-triangle object beside the definitions, so a line that names
// "tri.obj" finds an object to load.
inline constexpr const char* fuzz_tri_obj =
    "I\n800\nOBJ\n\nPOINT_COUNTS 3 0 0 3\nVT 0 0 0 0 1 0 0 0\nVT 1 0 0 0 1 0 0 0\nVT 0 0 -1 0 1 0 0 0\n"
    "IDX 0\nIDX 1\nIDX 2\nTRIS 0 3\n";

inline void fuzz_art_package_ready()
{
  static const bool ready = [] {
    const std::string obj = fuzz_tri_obj;
    fuzz_install::get().put(std::string(fuzz_package) + "tri.obj", reinterpret_cast<const std::uint8_t*>(obj.data()),
                            obj.size());
    tman.TEX_init();
    // The built-in textures go at the orderly end in the program.
    std::atexit([] { tman.unload_numbered_textures(); });
    scenery_packages = {fuzz_package};
    package_is_custom = {1};
    package_problems = {0};
    return true;
  }();
  (void)ready;
}

// Holds the objects a read hands over and, when it goes, lets them and
// every texture loaded since the built-in ones go.
class fuzz_resource_sink : public REN_resource_mgr {
 public:
  fuzz_resource_sink() = default;
  fuzz_resource_sink(const fuzz_resource_sink&) = delete;
  fuzz_resource_sink& operator=(const fuzz_resource_sink&) = delete;
  ~fuzz_resource_sink()
  {
    for (obj_mod_struct* o : objects_) obj_release_kill(o);
    for (std::size_t i = tman_first_dynamic_slot; i < tman.slots.size(); ++i)
      while (TEX_obj* t = tman.slots[i]) t->release_kill();
  }
  void accum_cus_tex(TEX_obj*) override {}
  void accum_cus_obj(obj_mod_struct* o) override
  {
    if (o) objects_.push_back(o);
  }
  void accum_cus_objs(const std::vector<obj_mod_struct*>& os) override
  {
    for (obj_mod_struct* o : os) accum_cus_obj(o);
  }

 private:
  std::vector<obj_mod_struct*> objects_;
};
