#pragma once
// The lock of the object registry, for the object library's own files: it
// guards the path index and is held for the whole read of an object file,
// so object files are read one at a time and the condition table they test
// is never swapped under a reader. Not recursive: never take it twice.
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

extern std::mutex vec_mod_lock;

struct obj_mod_struct;

// The registered objects by folded path; only under vec_mod_lock.
extern std::unordered_map<std::string, obj_mod_struct*> vec_mod_index;
// Sets every field a load starts from before the geometry is read, with
// the caller's load flags.
void obj_set_load_defaults(obj_mod_struct& obj, int32_t flags);
