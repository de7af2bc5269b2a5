#pragma once
// Looking up OpenGL entry points by name.
#include <functional>

using ogl_proc = void (*)();

// The address of the named function, or null. An "EXT" name is taken from
// its "ARB" form when the driver has one, and a suffixed name falls back to
// the core function without the suffix.
ogl_proc glGetProcAddress(const char* name);

// The same walk over any lookup. A loader that answers every name (as the
// vendor-neutral dispatch library does, with do-nothing stubs for names no
// driver knows) cannot tell a real "ARB" form from a stub, so with
// answers_everything the name is asked for unchanged, as gated by the
// extension string, instead of being swapped for a guessed "ARB" form.
ogl_proc OGL_lookup_proc(const char* name, const std::function<ogl_proc(const char*)>& lookup,
                         bool answers_everything);
