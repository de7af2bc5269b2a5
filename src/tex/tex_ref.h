#pragma once
// A texture handle that holds one reference on its texture.
#include "tex/tex_obj.h"
#include "utl/counted_ref.h"

struct tex_ref_policy {
  static void retain(TEX_obj* t) { t->retain(); }
  static void release(TEX_obj* t) { t->release_kill(); }
};

using tex_ref = counted_ref<TEX_obj, tex_ref_policy>;
