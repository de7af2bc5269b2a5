#pragma once
// Re-texturing a loaded object from a livery folder.
#include <cstdint>
#include <string>

#include "obj/obj_registry.h"
#include "tex/tex_load_modes.h"

// Takes the object's textures from the livery folder first, then from its
// own folder; an empty folder gives it back its own textures. Objects carry
// no textures of their own yet, so the folder and flags are recorded for
// when they do.
void obj_load_livery(obj_mod_struct* obj, const std::string& folder, int32_t tex_flags, tex_load_time when,
                     tex_fail_mode fail);
