/*
 * Builds the text that shader stages are compiled from. read_shader_file maps a file and passes it
 * to do_glsl_substitutions, which calls expand; expand calls do_glsl_substitutions again for each
 * include it accepts, with one level less to spend. The prefix functions turn the capabilities in
 * glExt into version, extension and macro lines. Output is appended throughout, so callers decide
 * what stands in front.
 */
#include "shaders/shader_source.h"

#include <string_view>

#include "ogl/gl_ext.h"
#include "shell/shell_globals.h"
#include "utl/xmap.h"

namespace {

constexpr std::string_view include_directive = "#include \"";

// A name that stays inside the shader folder: relative, without a ".."
// step, and free of the separators and marks the file layer rejects.
bool inside_shader_folder(const std::string& name)
{
  if (name.empty() || name.front() == '/') return false;
  for (char c : name)
    if (c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20) return false;
  // Checks the name piece by piece between slashes: "a/../b" and "a/.." are refused, while "a..b"
  // passes because no whole piece is "..".
  size_t start = 0;
  while (start <= name.size()) {
    size_t slash = name.find('/', start);
    if (slash == std::string::npos) slash = name.size();
    if (name.compare(start, slash - start, "..") == 0 && slash - start == 2) return false;
    start = slash + 1;
  }
  return true;
}

void expand(std::string_view text, std::string& out, int depth)
{
  size_t pos = 0;
  for (;;) {
    // A plain text search that knows nothing of GLSL comments, so a directive that is commented
    // out is expanded too.
    const size_t hit = text.find(include_directive, pos);
    if (hit == std::string_view::npos) break;
    const size_t name_start = hit + include_directive.size();
    const size_t close = text.find('"', name_start);
    if (close == std::string_view::npos) {
      xer_write("Aborted #include directive because there was no closign quote.\n");
      // pos still lies before the unfinished directive, so the append after the loop copies it and
      // the rest unchanged.
      break;
    }
    out.append(text.substr(pos, hit - pos));
    const std::string_view directive = text.substr(hit, close + 1 - hit);
    const std::string name(text.substr(name_start, close - name_start));
    // Moved on before the checks below, so each refusal that continues resumes behind the closing
    // quote and the loop always advances.
    pos = close + 1;
    // The main file starts at 10 and a file ten levels down runs at 0, where its own directives
    // stop here. This is also what ends a file that includes itself.
    if (depth < 1) {
      xer_write("Aborted #include directive because " + name +
                " is part of an include-infinite loop, or at least too many includes.\n");
      out.append(directive);
      continue;
    }
    if (!inside_shader_folder(name)) {
      xer_write("Aborted #include directive because " + name + " lies outside the shader folder.\n");
      out.append(directive);
      continue;
    }
    xmap_class included(shader_folder + name);
    if (included.begin == nullptr) {
      out.append(directive);  // the compiler reports it
      continue;
    }
    do_glsl_substitutions(included, out, depth - 1);
  }
  out.append(text.substr(pos));
}

}  // namespace

void do_glsl_substitutions(xmap_class& file, std::string& out, int depth)
{
  if (file.begin == nullptr) return;
  expand(std::string_view(file.begin, static_cast<size_t>(file.end - file.begin)), out, depth);
}

bool read_shader_file(const std::string& path, std::string& out)
{
  xmap_class file(path);
  if (file.begin == nullptr) return false;
  // Appends to out without clearing it, so text already there stays in front.
  do_glsl_substitutions(file, out, shader_include_depth);
  return true;
}

std::vector<std::string> shader_names_of(const char* const* list)
{
  std::vector<std::string> names;
  for (; list != nullptr && *list != nullptr; ++list) names.emplace_back(*list);
  return names;
}

std::string shader_common_prefix(bool has_geometry_stage)
{
  std::string p = "#define APL 0\n#define IBM 0\n#define LIN 1\n";
  p += glExt.limited_glsl ? "#define LIMITED 1\n" : "#define LIMITED 0\n";
  p += has_geometry_stage ? "#define HAS_GSHADER 1\n" : "#define HAS_GSHADER 0\n";
  return p;
}

namespace {
// GLSL wants #version ahead of everything but comments and blanks, so a stage prefix must come
// before other text such as the common prefix. Without the line a compiler assumes version 110.
std::string version_line() { return glExt.glsl_version >= 120 ? "#version 120\n" : ""; }
}  // namespace

std::string shader_vertex_prefix()
{
  return version_line() + "#define VSHADER 1\n#define GSHADER 0\n#define FSHADER 0\n";
}

std::string shader_geometry_prefix()
{
  return "#version 120\n#extension GL_EXT_geometry_shader4 : enable\n#extension GL_EXT_bindable_uniform : enable\n"
         "#define VSHADER 0\n#define GSHADER 1\n#define FSHADER 0\n";
}

std::string shader_fragment_prefix()
{
  std::string p = version_line();
  // Shaders can write texture2DGradARB everywhere: the first case maps it to the EXT_gpu_shader4
  // name, the second has the extension supply the name itself, and the last drops the two
  // gradients and samples normally.
  if (glExt.gpu_shad4_avail)
    p += "#extension GL_EXT_gpu_shader4 : enable\n"
         "#define texture2DGradARB(a,b,c,d) texture2DGrad(a,b,c,d)\n"
         "#define shadow2DGradARB(a,b,c,d) shadow2DGrad(a,b,c,d)\n";
  else if (glExt.shad_lod_avail)
    p += "#extension GL_ARB_shader_texture_lod : enable\n";
  else
    p += "#define texture2DGradARB(a,b,c,d) texture2D(a,b)\n"
         "#define shadow2DGradARB(a,b,c,d) shadow2D(a,b)\n";
  return p + "#define VSHADER 0\n#define GSHADER 0\n#define FSHADER 1\n";
}
