#pragma once
// Gives back every reference to the texture manager's shared file
// textures, so a test that let readers load them ends with none alive
// (call it while the GL context that made them is still current).
#include <cstddef>

#include "tex/tex_obj.h"
#include "tex/tman.h"

inline void release_dynamic_textures()
{
  for (size_t i = tman_first_dynamic_slot; i < tman.slots.size(); ++i)
    while (TEX_obj* t = tman.slots[i]) t->release_kill();
}
