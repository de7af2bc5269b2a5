/*
 * Builds GLSL programs from source files, keeps track of the bound one and filters out uniform
 * values that GL already has. A build compiles the stages into a temporary stages object, installs
 * them in the program, links it and looks up the locations anew. A reload while running first
 * links the new stages in a trial program, so that a failure leaves the old one in place. The
 * bound program, the stack of saved ones and the set of live ones are shared by all objects, and
 * setting a uniform needs its program bound first.
 */
#include "shaders/ogl_shader.h"

#include <algorithm>
#include <cassert>

#include "ogl/gl_ext.h"
#include "shaders/shader_log.h"
#include "shaders/shader_source.h"
#include "shell/alerts.h"
#include "utl/remote_cmd.h"
#include "utl/stats.h"
#include "utl/translate.h"

// total_shaders_stat holds this counter's address; init raises it and release lowers it.
int g_num_shaders = 0;
// The program last bound through this class, null for none. bind and unbind_shaders skip the GL
// call on its word, so a program bound past them would make it wrong.
OGL_shader* OGL_shader::current_shader = nullptr;
// Programs saved by push; a null entry stands for no program.
std::vector<OGL_shader*> OGL_shader::stack;
// The live programs, which reload_all_shaders walks.
std::set<OGL_shader*> OGL_shader::shaders;

namespace {

UTL_stat total_shaders_stat(&g_num_shaders, "shader/total_shaders", stat_total);
UTL_remote_cmd cmd_do_pick_tex("Reload Pixel Shaders...", OGL_shader::do_reload);

// The source file the shader alerts name.
constexpr const char* alert_source = "OGL/OGL_shader";

// Takes the place of a null or empty prefix.
constexpr const char* no_prefix = "// no prefix\n";

void missing_file_alert(const std::string& path, int kind)
{
  __MACIBM_alert(0, UTL_translate_string("We were unable to load the shader file:"), path, "",
                 UTL_translate_string("Re-run the Zarvex installer/updater to correct this problem."), kind,
                 alert_source, __LINE__);
}

void build_alert(const std::string& vpath, const std::string& fpath, int kind)
{
  __MACIBM_alert(0, "There was a problem processing a GLSL pixel shader.",
                 "You may need to rerun the installer or update your graphics drivers.", vpath, fpath, kind,
                 alert_source, __LINE__);
}


// Accepts 0 and a missing entry point, so callers can pass stages that were never built.
void delete_object(unsigned obj)
{
  if (obj != 0 && glExt.glDeleteObjectARB != nullptr) glExt.glDeleteObjectARB(obj);
}

}  // namespace

// The freshly compiled stages of one build, not yet part of the program.
struct OGL_shader::stages {
  unsigned v = 0, g = 0, f = 0;
  // Turns false when a stage fails to compile; a file that could not be read is told by missing
  // instead.
  bool compiled = true;
  std::string missing;  // the path of a file that could not be read
  std::string log_prefix;

  // For stages that were not installed: once install has run, the program owns the objects and
  // they must not be deleted here.
  void discard()
  {
    delete_object(f);
    delete_object(g);
    delete_object(v);
    v = g = f = 0;
  }

  // Returns 0 only when the file could not be read. A stage that fails to compile still returns
  // its object, which the dump and the later clean-up need.
  unsigned compile(unsigned type, const std::string& path, const std::string& stage_prefix,
                   const std::string& common, const std::string& caller)
  {
    std::string text;
    if (!read_shader_file(path, text)) {
      missing = path;
      return 0;
    }
    const unsigned obj = glExt.glCreateShaderObjectARB(type);
    // GL compiles the four pieces as one text in this order, so what the prefixes define holds
    // throughout the file's own text, which comes last.
    const GLcharARB* pieces[4] = {stage_prefix.c_str(), common.c_str(), caller.c_str(), text.c_str()};
    const GLint lengths[4] = {static_cast<GLint>(stage_prefix.size()), static_cast<GLint>(common.size()),
                              static_cast<GLint>(caller.size()), static_cast<GLint>(text.size())};
    glExt.glShaderSourceARB(obj, 4, pieces, lengths);
    glExt.glCompileShaderARB(obj);
    GLint ok = 0;
    glExt.glGetObjectParameterivARB(obj, GL_OBJECT_COMPILE_STATUS_ARB, &ok);
    if (!ok) {
      log_shader_obj(path, log_prefix, obj);
      compiled = false;
    }
    return obj;
  }

  // Links program from the attached stages; false (logged) when it fails.
  bool link(unsigned program, const std::string& name) const
  {
    // These parameters take effect at the next link, so they are set before it: triangles in, and
    // a strip of at most three vertices, one triangle, out.
    if (g != 0 && glExt.glProgramParameteriEXT != nullptr) {
      glExt.glProgramParameteriEXT(program, GL_GEOMETRY_VERTICES_OUT_EXT, 3);
      glExt.glProgramParameteriEXT(program, GL_GEOMETRY_INPUT_TYPE_EXT, GL_TRIANGLES);
      glExt.glProgramParameteriEXT(program, GL_GEOMETRY_OUTPUT_TYPE_EXT, GL_TRIANGLE_STRIP);
    }
    glExt.glLinkProgramARB(program);
    GLint ok = 0;
    glExt.glGetObjectParameterivARB(program, GL_OBJECT_LINK_STATUS_ARB, &ok);
    if (!ok) log_shader_obj(name, log_prefix, program);
    return ok != 0;
  }

  void attach_to(unsigned program) const
  {
    for (unsigned obj : {v, g, f})
      if (obj != 0) glExt.glAttachObjectARB(program, obj);
  }
};

// gpath stays empty when there is no geometry file, and that is how compile_stages knows to leave
// the stage out.
OGL_shader::OGL_shader(const char* vfile, const char* gfile, const char* ffile, const char* prefix_text,
                       const char* const* uniforms, const char* const* attributes)
    : vpath(shader_folder + (vfile ? vfile : "")),
      gpath(gfile ? shader_folder + gfile : std::string()),
      fpath(shader_folder + (ffile ? ffile : "")),
      uniform_names(shader_names_of(uniforms)),
      attribute_names(shader_names_of(attributes))
{
  init(prefix_text);
}

OGL_shader::OGL_shader(const std::string& vfile, const std::string& gfile, const std::string& ffile,
                       const char* prefix_text, const std::vector<std::string>& uniforms,
                       const std::vector<std::string>& attributes)
    : vpath(shader_folder + vfile),
      gpath(gfile.empty() ? std::string() : shader_folder + gfile),
      fpath(shader_folder + ffile),
      uniform_names(uniforms),
      attribute_names(attributes)
{
  init(prefix_text);
}

void OGL_shader::init(const char* prefix_text)
{
  ++g_num_shaders;
  shaders.insert(this);
  prefix = prefix_text != nullptr && *prefix_text != '\0' ? prefix_text : no_prefix;
  gl_id = glExt.glCreateProgramObjectARB();
  // Sized before reload, which writes the locations by index and clears the cache.
  uniform_locs.assign(uniform_names.size(), 0);
  attribute_locs.assign(attribute_names.size(), 0);
  uniform_cache.assign(uniform_names.size(), uniform_cache_t{});
  try {
    reload(0);
  } catch (...) {
    // Only a test's alert handler gets here: the fatal alert ends the program.
    release();
    // No destructor runs for an object whose constructor throws, so the release above is the only
    // one.
    throw;
  }
}

OGL_shader::~OGL_shader() { release(); }

// Must run just once per object, from the destructor or from a failed init, because it lowers the
// count each time.
void OGL_shader::release()
{
  --g_num_shaders;
  shaders.erase(this);
  // A destroyed program must not stay recorded as bound: a later program at
  // the same address would then skip its bind.
  if (current_shader == this) {
    if (glExt.glUseProgramObjectARB != nullptr) glExt.glUseProgramObjectARB(0);
    current_shader = nullptr;
  }
  // Saved entries are set to null, not removed, so that each push still has its pop; such a pop
  // then unbinds.
  std::replace(stack.begin(), stack.end(), this, static_cast<OGL_shader*>(nullptr));
  delete_object(fshader_obj);
  delete_object(gshader_obj);
  delete_object(vshader_obj);
  delete_object(gl_id);
  fshader_obj = gshader_obj = vshader_obj = gl_id = 0;
}

void OGL_shader::bind()
{
  if (current_shader == this) return;
  glExt.glUseProgramObjectARB(gl_id);
  current_shader = this;
}

void OGL_shader::unbind_shaders()
{
  if (current_shader == nullptr) return;
  glExt.glUseProgramObjectARB(0);
  current_shader = nullptr;
}

// Saves null as well, so that pop can return to having no program bound.
void OGL_shader::push() { stack.push_back(current_shader); }

void OGL_shader::pop()
{
  assert(!stack.empty());
  if (stack.empty()) return;
  OGL_shader* saved = stack.back();
  stack.pop_back();
  if (saved != nullptr)
    saved->bind();
  else
    unbind_shaders();
}

// Tells the caller whether the value must be sent, and records it if so. The program has to be
// bound, since the glUniform calls act on the current one. A location of -1 means the linked
// program does not use the uniform.
bool OGL_shader::set_cached(int i, int32_t type, int n, const float* v)
{
  assert(current_shader == this);
  if (uniform_locs.at(i) == -1) return false;
  uniform_cache_t& c = uniform_cache[i];
  // Compared as floats, so a NaN is always sent.
  if (c.type == type && std::equal(v, v + n, c.values)) return false;
  // The type is part of the key: an integer 1 (type 1) and a float 1.0 (type 5) compare equal as
  // values, yet the second is still sent.
  c.type = type;
  std::copy(v, v + n, c.values);
  return true;
}

void OGL_shader::uniform1i(int i, int v)
{
  const float f = static_cast<float>(v);
  if (set_cached(i, 1, 1, &f)) glExt.glUniform1iARB(uniform_locs[i], v);
}

void OGL_shader::uniform1f(int i, float v)
{
  if (set_cached(i, 5, 1, &v)) glExt.glUniform1fARB(uniform_locs[i], v);
}

void OGL_shader::uniform2f(int i, float a, float b)
{
  const float v[2] = {a, b};
  if (set_cached(i, 6, 2, v)) glExt.glUniform2fARB(uniform_locs[i], a, b);
}

void OGL_shader::uniform3f(int i, float a, float b, float c)
{
  const float v[3] = {a, b, c};
  if (set_cached(i, 7, 3, v)) glExt.glUniform3fARB(uniform_locs[i], a, b, c);
}

void OGL_shader::uniform4f(int i, float a, float b, float c, float d)
{
  const float v[4] = {a, b, c, d};
  if (set_cached(i, 8, 4, v)) glExt.glUniform4fARB(uniform_locs[i], a, b, c, d);
}

// Stops at the first file that cannot be read, but goes on after a compile error, so that one
// build logs the errors of every stage.
OGL_shader::stages OGL_shader::compile_stages() const
{
  stages s;
  const std::string common = shader_common_prefix(!gpath.empty());
  s.log_prefix = common + prefix;
  s.v = s.compile(GL_VERTEX_SHADER_ARB, vpath, shader_vertex_prefix(), common, prefix);
  if (s.missing.empty() && !gpath.empty())
    s.g = s.compile(GL_GEOMETRY_SHADER_EXT, gpath, shader_geometry_prefix(), common, prefix);
  if (s.missing.empty()) s.f = s.compile(GL_FRAGMENT_SHADER_ARB, fpath, shader_fragment_prefix(), common, prefix);
  return s;
}

// A rebuild that fails while the simulator keeps running must not take the
// working program away: the new stages are linked on their own first, and
// only a build that links replaces the program's stages.
bool OGL_shader::trial_link(const stages& s) const
{
  // A stage that did not compile cannot link, so no trial program is made and the dump gets 0 for
  // it.
  if (!s.compiled) {
    dump_shader_stages(0, s.v, s.g, s.f, vpath, gpath, fpath);
    return false;
  }
  const unsigned trial = glExt.glCreateProgramObjectARB();
  s.attach_to(trial);
  const bool ok = s.link(trial, vpath + "+" + fpath);
  if (!ok) dump_shader_stages(trial, s.v, s.g, s.f, vpath, gpath, fpath);
  // Deleting the trial program detaches the stages without deleting them, so they are still there
  // for install or discard.
  delete_object(trial);
  return ok;
}

// Takes over the objects of s. The old stages are detached before deletion, since GL keeps an
// attached shader until it is detached.
void OGL_shader::install(const stages& s)
{
  for (unsigned* obj : {&vshader_obj, &gshader_obj, &fshader_obj})
    if (*obj != 0) {
      glExt.glDetachObjectARB(gl_id, *obj);
      delete_object(*obj);
    }
  vshader_obj = s.v;
  gshader_obj = s.g;
  fshader_obj = s.f;
  s.attach_to(gl_id);
}

// Linking may move locations, so this follows each link of gl_id. Names the program does not use
// get -1, which set_cached then skips.
void OGL_shader::look_up_locations()
{
  for (size_t i = 0; i < attribute_names.size(); ++i)
    attribute_locs[i] = glExt.glGetAttribLocationARB(gl_id, attribute_names[i].c_str());
  for (size_t i = 0; i < uniform_names.size(); ++i)
    uniform_locs[i] = glExt.glGetUniformLocationARB(gl_id, uniform_names[i].c_str());
}

// With keep_running 0, as in the first build, there is no trial: the stages are installed even if
// they failed, and the alert is of the t_exit kind. Otherwise a missing file or a failed trial
// leaves the installed stages alone and only warns.
void OGL_shader::reload(int keep_running)
{
  // Linking resets a program's uniforms. Type 0 matches none of the setters' types, so each
  // uniform is sent again when next set, even if its value is the same.
  for (uniform_cache_t& c : uniform_cache) c.type = 0;
  const int kind = keep_running ? t_warn : t_exit;
  stages s = compile_stages();
  if (!s.missing.empty()) {
    s.discard();
    missing_file_alert(s.missing, kind);
    return;
  }
  if (keep_running && !trial_link(s)) {
    s.discard();
    build_alert(vpath, fpath, kind);
    return;
  }
  install(s);
  // The trial linked another program object, so gl_id needs its own link even after a trial that
  // worked.
  const bool linked = s.link(gl_id, vpath + "+" + fpath);
  look_up_locations();
  if (s.compiled && linked) return;
  dump();
  build_alert(vpath, fpath, kind);
}

void OGL_shader::reload_all_shaders(int keep_running)
{
  // A program that fails to rebuild raises its own alert.
  for (OGL_shader* s : shaders) s->reload(keep_running);
}

// The command's entry point: it passes 1, so a broken source file warns and the simulator goes on.
void OGL_shader::do_reload() { reload_all_shaders(1); }

void OGL_shader::dump() const
{
  dump_shader_stages(gl_id, vshader_obj, gshader_obj, fshader_obj, vpath, gpath, fpath);
}
