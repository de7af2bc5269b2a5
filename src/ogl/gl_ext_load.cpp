/*
 * Asks the driver for the functions of each group whose flag is on and stores the answers in the
 * pointers of OGL_extensions. A group is a run of neighbouring entries with the same gate, so the
 * table's order matters. The flags must be set beforehand, and they are settled only after
 * loading, which may clear some.
 */
#include <iterator>
#include <string>

#include "ogl/gl_ext_probe.h"
#include "ogl/gl_proc_address.h"
#include "shell/shell_globals.h"

namespace {

struct entry_point {
  int OGL_extensions::*gate;
  const char* name;
  void (*store)(OGL_extensions&, ogl_proc);
};

#define OGL_ENTRY(flag, type, fn) \
  {&OGL_extensions::flag, #fn, [](OGL_extensions& e, ogl_proc p) { e.fn = reinterpret_cast<type>(p); }},
constexpr entry_point entry_points[] = {OGL_ALL_PROCS(OGL_ENTRY)};
#undef OGL_ENTRY

// Stops the build when an entry is added or dropped without updating this count.
constexpr int expected_entry_points = 179;
static_assert(std::size(entry_points) == expected_entry_points);

}  // namespace

void OGL_load_entry_points(OGL_extensions& e)
{
  int OGL_extensions::*group = nullptr;
  bool load = false;
  for (const entry_point& ep : entry_points) {
    // The gate is read once per group: a missing function clears it, yet
    // the rest of its group is still looked up.
    if (ep.gate != group) {
      // Runs on leaving the VBO group, so another group has to follow it.
      if (group == &OGL_extensions::vbo_avail && e.pbo_avail && !e.vbo_avail) {
        xer_write("Disabling PBOs because VBOs are not available.  This probably means that VBOs are disabled for compatibility reasons.\n");
        e.pbo_avail = 0;
      }
      group = ep.gate;
      load = e.*group != 0;
    }
    if (!load) continue;
    const ogl_proc p = glGetProcAddress(ep.name);
    if (!p) {
      xer_write(std::string("WARNING: extension missing proc ") + ep.name +
                ".  This is a problem with your video driver.\n");
      e.*group = 0;
    }
    ep.store(e, p);
  }
}
