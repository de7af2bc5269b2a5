#pragma once
// Re-texturing a loaded object from a livery folder.
#include <cstdint>
#include <string>

#include "obj/obj_registry.h"
#include "tex/tex_load_modes.h"

// Takes the object's day, lit and normal textures from the livery folder
// first, then from its own folder; an empty folder gives it back its own
// textures. The old textures stay cached for a switch back. The folder and
// flags are kept in the record.
void obj_load_livery(obj_mod_struct* obj, const std::string& folder, int32_t tex_flags, tex_load_time when,
                     tex_fail_mode fail);
