/*
 * Resolves OpenGL function names through GLX, trying related spellings in turn. The public
 * function hands the GLX lookup and a one-time stub test to the general walk, which returns the
 * first non-null address.
 */
#include "ogl/gl_proc_address.h"

#include <GL/glx.h>

#include <string>

namespace {

ogl_proc glx_lookup(const char* name)
{
  return glXGetProcAddressARB(reinterpret_cast<const GLubyte*>(name));
}

bool ends_with(const std::string& s, const char* suffix)
{
  // The size test comes first: for a shorter name size() - 3 would wrap and compare would throw.
  return s.size() >= 3 && s.compare(s.size() - 3, 3, suffix) == 0;
}

// Asked once: a name no driver has tells whether the loader makes stubs.
bool loader_answers_everything()
{
  static const bool answers = glx_lookup("glZarvexNoSuchEntryPointARB") != nullptr;
  return answers;
}

}  // namespace

ogl_proc OGL_lookup_proc(const char* name, const std::function<ogl_proc(const char*)>& lookup,
                         bool answers_everything)
{
  const std::string n = name;
  const bool ext = ends_with(n, "EXT");
  if (ext && !answers_everything) {
    if (ogl_proc p = lookup((n.substr(0, n.size() - 3) + "ARB").c_str())) return p;
  }
  if (ogl_proc p = lookup(name)) return p;
  // So "glFooEXT" ends as "glFoo", and so does "glFooARB".
  if (ext || ends_with(n, "ARB")) return lookup(n.substr(0, n.size() - 3).c_str());
  return nullptr;
}

ogl_proc glGetProcAddress(const char* name)
{
  return OGL_lookup_proc(name, glx_lookup, loader_answers_everything());
}
