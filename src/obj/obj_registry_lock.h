#pragma once
// The lock of the object registry, for the object library's own files: it
// guards the path index and is held for the whole read of an object file,
// so object files are read one at a time and the condition table they test
// is never swapped under a reader. Not recursive: never take it twice.
#include <mutex>

extern std::mutex vec_mod_lock;
