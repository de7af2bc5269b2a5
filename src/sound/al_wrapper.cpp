#include "sound/al_wrapper.h"

#include <dlfcn.h>

#include <fstream>

#include "shell/shell_globals.h"

al_table al;

const char* const kPaths[] = {"libopenal.so", "libopenal.so.1", "libopenal.so.0", nullptr};

namespace {

#define ZV_AL_COUNT(name) +1
static_assert(0 ZV_AL_ENTRY_POINTS(ZV_AL_COUNT) == al_entry_point_count);
#undef ZV_AL_COUNT

// Looks one name up into its table entry; false, logged, when it is missing.
template <typename F>
bool bind(void* lib, F& entry, const char* name)
{
  entry = reinterpret_cast<F>(dlsym(lib, name));
  if (entry) return true;
  xer << "I could not locate the OpenAL symbol " << name << '\n';
  return false;
}

}  // namespace

int init_AL_from(const char* const* paths)
{
  void* lib = nullptr;
  for (const char* const* p = paths; *p && !lib; ++p) lib = dlopen(*p, RTLD_NOW | RTLD_GLOBAL);
  if (!lib) {
    xer << "OpenAL appears not to be installed - I could not find it at any path on disk." << '\n';
    return 1;
  }
  // The handle stays open for the life of the process.
#define ZV_AL_BIND(name) \
  if (!bind(lib, al.name, #name)) return 2;
  ZV_AL_ENTRY_POINTS(ZV_AL_BIND)
#undef ZV_AL_BIND
  return 0;
}

int init_AL() { return init_AL_from(kPaths); }
