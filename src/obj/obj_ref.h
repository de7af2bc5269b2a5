#pragma once
// An object handle that holds one reference on its loaded object.
#include "obj/obj_registry.h"
#include "utl/counted_ref.h"

struct obj_ref_policy {
  static void retain(obj_mod_struct* o) { obj_retain(o); }
  static void release(obj_mod_struct* o) { obj_release_kill(o); }
};

using obj_ref = counted_ref<obj_mod_struct, obj_ref_policy>;
