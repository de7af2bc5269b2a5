#pragma once
// A family of programs from one set of shader files that differ only in a
// list of defines. A combination of condition values is one 64-bit id; the
// program of an id is compiled the first time it is bound and kept.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "shaders/ogl_shader.h"

// One condition: a define name and its number of values (0 to count - 1).
// A null name ends a table.
struct OGL_conditional_t {
  const char* name;
  int32_t count;
};

class OGL_shader_conditional {
 public:
  // File names relative to the shader folder, null allowed (no geometry
  // stage); name arrays and the condition table end with a null entry or are
  // null. Nothing is compiled here.
  OGL_shader_conditional(const char* vfile, const char* gfile, const char* ffile, const char* const* uniforms,
                         const char* const* attributes, const OGL_conditional_t* conditions, const char* prefix);
  ~OGL_shader_conditional();
  OGL_shader_conditional(const OGL_shader_conditional&) = delete;
  OGL_shader_conditional& operator=(const OGL_shader_conditional&) = delete;

  // The id is a mixed-radix number: the first condition is the lowest digit
  // and each condition's count is its radix.
  uint64_t id_from_flags(const int32_t* flags) const;
  void flags_from_id(uint64_t id, int32_t* flags) const;

  // Binds the variant of id, compiling it first if it was never bound.
  void bind(uint64_t id);

  // These find the variant of id, building it if it was never bound.
  unsigned get_gl_id(uint64_t id) { return variant(id).get_gl_id(); }
  int32_t get_uniform_loc(uint64_t id, int i) { return variant(id).get_uniform_loc(i); }
  int32_t get_attribute_loc(uint64_t id, int i) { return variant(id).get_attribute_loc(i); }
  void dump(uint64_t id) { variant(id).dump(); }

  // Set uniform i of the variant of id, which must be bound, through the
  // variant's own cache.
  void uniform1i(uint64_t id, int i, int v) { variant(id).uniform1i(i, v); }
  void uniform1f(uint64_t id, int i, float v) { variant(id).uniform1f(i, v); }
  void uniform2f(uint64_t id, int i, float a, float b) { variant(id).uniform2f(i, a, b); }
  void uniform3f(uint64_t id, int i, float a, float b, float c) { variant(id).uniform3f(i, a, b, c); }
  void uniform4f(uint64_t id, int i, float a, float b, float c, float d) { variant(id).uniform4f(i, a, b, c, d); }

  // The number of variants built so far.
  size_t built_count() const { return variants.size(); }

 private:
  // Folds the id to 32 bits with an integer mixing hash before bucketing.
  struct id_hash {
    size_t operator()(uint64_t id) const;
  };

  OGL_shader& variant(uint64_t id);

  std::string prefix;
  std::string vshader_file, gshader_file, fshader_file;
  std::vector<std::string> uniform_names, attribute_names;
  std::vector<std::string> condition_names;
  std::vector<int32_t> condition_counts;
  std::unordered_map<uint64_t, std::unique_ptr<OGL_shader>, id_hash> variants;
};
