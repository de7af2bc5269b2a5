#pragma once
// A linked GLSL program built from files of "Resources/shaders/": each stage
// gets the generated prefixes, the caller's prefix and the file text with its
// includes expanded. The class keeps the one record of the bound program, so
// binding what is bound costs no GL call, and a registry of live programs so
// a developer can rebuild them all from disk while the simulator runs.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

class OGL_shader {
 public:
  // The last value a cached setter sent for one uniform. type: 0 nothing,
  // n integers = n, n floats = 4 + n. Integers are kept as floats.
  struct uniform_cache_t {
    int32_t type = 0;
    float values[4] = {};
  };

  // File names are relative to the shader folder; a null geometry name means
  // no geometry stage. Name arrays end with a null entry (or are null).
  // Builds at once; a failure is fatal.
  OGL_shader(const char* vfile, const char* gfile, const char* ffile, const char* prefix,
             const char* const* uniforms, const char* const* attributes);
  // The same with texts; an empty geometry name means no geometry stage.
  OGL_shader(const std::string& vfile, const std::string& gfile, const std::string& ffile, const char* prefix,
             const std::vector<std::string>& uniforms, const std::vector<std::string>& attributes);
  ~OGL_shader();
  OGL_shader(const OGL_shader&) = delete;
  OGL_shader& operator=(const OGL_shader&) = delete;

  unsigned get_gl_id() const { return gl_id; }

  void bind();
  static void unbind_shaders();
  static void push();
  // Every pop matches an earlier push.
  static void pop();

  // The location of the i-th name given at construction; -1 when the
  // program has no such active variable. Throws std::out_of_range past the end.
  int32_t get_uniform_loc(int i) const { return uniform_locs.at(i); }
  int32_t get_attribute_loc(int i) const { return attribute_locs.at(i); }

  // Set uniform i of this program, which must be bound, skipping the GL call
  // when the value is the one last sent.
  void uniform1i(int i, int v);
  void uniform1f(int i, float v);
  void uniform2f(int i, float a, float b);
  void uniform3f(int i, float a, float b, float c);
  void uniform4f(int i, float a, float b, float c, float d);

  // Rebuilds from the files. keep_running 0: a failure is fatal. Otherwise a
  // failure is a warning and the last good program stays in use.
  void reload(int keep_running);
  static void reload_all_shaders(int keep_running);
  // The "Reload Pixel Shaders..." command.
  static void do_reload();

  // The source GL holds for each stage, to the log and to the broken_*
  // files of the shader folder.
  void dump() const;

  static OGL_shader* current_shader;
  static std::vector<OGL_shader*> stack;
  static std::set<OGL_shader*> shaders;

 private:
  struct stages;
  void init(const char* prefix);
  void release();
  // True when the value differs from the cached one (and is now cached).
  bool set_cached(int i, int32_t type, int n, const float* v);
  stages compile_stages() const;
  bool trial_link(const stages& s) const;
  void install(const stages& s);
  void look_up_locations();

  unsigned gl_id = 0;
  unsigned vshader_obj = 0;
  unsigned gshader_obj = 0;
  unsigned fshader_obj = 0;
  std::string vpath, gpath, fpath;
  std::string prefix;
  std::vector<std::string> uniform_names, attribute_names;
  std::vector<int32_t> uniform_locs, attribute_locs;
  std::vector<uniform_cache_t> uniform_cache;
};

// The number of live programs, variants included.
extern int g_num_shaders;
