/*
 * Reads text back from GL objects and passes it to the log, to standard output and to files. Both
 * readers work alike: they ask the object for a length, fetch into a zeroed buffer one character
 * longer, and keep just the count GL reports. dump_shader_stages sends each stage through
 * dump_stage, which gets its text from get_shader_src, and then adds the program's geometry
 * settings.
 */
#include "shaders/shader_log.h"

#include <cstdio>
#include <fstream>
#include <mutex>
#include <vector>

#include "files/paths.h"
#include "ogl/gl_ext.h"
#include "ogl/gl_token_name.h"
#include "shaders/shader_source.h"
#include "shell/shell_globals.h"

void get_shader_src(unsigned shader_obj, std::string& out)
{
  // Cleared before the length check, so an object without source yields an empty string and not
  // the caller's old text.
  out.clear();
  GLint length = 0;
  glExt.glGetObjectParameterivARB(shader_obj, GL_OBJECT_SHADER_SOURCE_LENGTH_ARB, &length);
  if (length <= 0) return;
  std::vector<GLcharARB> text(static_cast<size_t>(length) + 1, 0);
  GLsizei got = 0;
  glExt.glGetShaderSourceARB(shader_obj, length + 1, &got, text.data());
  // GL's count leaves out the terminating zero, so the string ends with the last source character.
  out.assign(text.data(), static_cast<size_t>(got));
}

void log_shader_obj(const std::string& name, const std::string& prefix, unsigned obj)
{
  GLint length = 0;
  glExt.glGetObjectParameterivARB(obj, GL_OBJECT_INFO_LOG_LENGTH_ARB, &length);
  std::string info;
  if (length > 0) {
    std::vector<GLcharARB> text(static_cast<size_t>(length) + 1, 0);
    GLsizei got = 0;
    glExt.glGetInfoLogARB(obj, length + 1, &got, text.data());
    info.assign(text.data(), static_cast<size_t>(got));
  }
  xer_write("=====" + name + "=====\n   (prefix:\n" + prefix + "end prefix)\n" + info + "\n");
  std::printf("%s: %s\n", name.c_str(), info.c_str());
  std::fflush(stdout);
  // Held for the flush alone; the text has already been handed to xer_write and printf without
  // this lock.
  std::lock_guard<std::mutex> lock(g_log_stream_lock);
  xer.flush();
}

namespace {

void dump_stage(unsigned obj, const char* heading, const std::string& path, const char* broken_name)
{
  // Returning before the file is opened leaves a dump from an earlier call in place for a stage
  // this program lacks.
  if (obj == 0) return;
  std::string src;
  get_shader_src(obj, src);
  xer_write(std::string(heading) + path + "\n" + src + "\n");
  std::string broken = shader_folder + broken_name;
  set_path_to_full(broken);
  // Binary and truncating, so the file holds exactly the bytes GL returned and no tail of a longer
  // earlier dump.
  std::ofstream file(broken, std::ios::binary | std::ios::trunc);
  if (file) file.write(src.data(), static_cast<std::streamsize>(src.size()));
}

std::string geometry_parameter(unsigned program, GLenum name, bool as_token)
{
  GLint v = 0;
  glExt.glGetObjectParameterivARB(program, name, &v);
  return as_token ? OGL_get_token_name(static_cast<GLenum>(v)) : std::to_string(v);
}

}  // namespace

void dump_shader_stages(unsigned program, unsigned vobj, unsigned gobj, unsigned fobj, const std::string& vpath,
                        const std::string& gpath, const std::string& fpath)
{
  dump_stage(vobj, "SHADER SOURCE FOR VERTEX SHADER: ", vpath, "broken_vshad.glsl");
  dump_stage(gobj, "SHADER SOURCE FOR GEOMETRY SHADER: ", gpath, "broken_gshad.glsl");
  dump_stage(fobj, "SHADER SOURCE FOR FRAGMENT SHADER: ", fpath, "broken_fshad.glsl");
  if (gobj == 0) return;
  xer_write("Prog: " + std::to_string(program) + "\n" +
            "GL_GEOMETRY_VERTICES_OUT_EXT: " + geometry_parameter(program, GL_GEOMETRY_VERTICES_OUT_EXT, false) + "\n" +
            "GL_GEOMETRY_INPUT_TYPE_EXT: " + geometry_parameter(program, GL_GEOMETRY_INPUT_TYPE_EXT, true) + "\n" +
            "GL_GEOMETRY_OUTPUT_TYPE_EXT: " + geometry_parameter(program, GL_GEOMETRY_OUTPUT_TYPE_EXT, true) + "\n");
}
