/*
 * Compiles shader variants on demand and keeps them for the life of the object. A caller packs
 * condition values into an id with id_from_flags; bind and the per-id accessors hand that id to
 * variant, which unpacks it with flags_from_id only when it has no program for it yet. The two
 * conversions must stay exact inverses, or a program would be compiled with the wrong defines.
 */
#include "shaders/ogl_shader_conditional.h"

#include <cassert>

#include "shaders/shader_source.h"

OGL_shader_conditional::OGL_shader_conditional(const char* vfile, const char* gfile, const char* ffile,
                                               const char* const* uniforms, const char* const* attributes,
                                               const OGL_conditional_t* conditions, const char* prefix_text)
    : prefix(prefix_text ? prefix_text : ""),
      vshader_file(vfile ? vfile : ""),
      gshader_file(gfile ? gfile : ""),
      fshader_file(ffile ? ffile : ""),
      uniform_names(shader_names_of(uniforms)),
      attribute_names(shader_names_of(attributes))
{
  for (; conditions != nullptr && conditions->name != nullptr; ++conditions) {
    condition_names.emplace_back(conditions->name);
    // A condition with no values would divide by zero when decoding ids.
    condition_counts.push_back(conditions->count > 0 ? conditions->count : 1);
  }
}

OGL_shader_conditional::~OGL_shader_conditional() = default;

size_t OGL_shader_conditional::id_hash::operator()(uint64_t id) const
{
  uint64_t k = id;
  k = (~k) + (k << 18);
  k ^= k >> 31;
  k *= 21;
  k ^= k >> 11;
  k += k << 6;
  k ^= k >> 22;
  return static_cast<uint32_t>(k);
}

uint64_t OGL_shader_conditional::id_from_flags(const int32_t* flags) const
{
  uint64_t id = 0;
  // Running from the last condition down leaves the first as the lowest digit. With counts 2 and
  // 3, flags 1 and 2 give 2, then 2 * 2 + 1 = 5.
  for (size_t i = condition_counts.size(); i-- > 0;) {
    assert(flags[i] >= 0 && flags[i] < condition_counts[i]);
    id = id * static_cast<uint64_t>(condition_counts[i]) + static_cast<uint64_t>(flags[i]);
  }
  return id;
}

void OGL_shader_conditional::flags_from_id(uint64_t id, int32_t* flags) const
{
  for (size_t i = 0; i < condition_counts.size(); ++i) {
    // Peels digits off from the lowest: with counts 2 and 3, id 5 gives 5 % 2 = 1, then 5 / 2 = 2
    // and 2 % 3 = 2.
    const uint64_t count = static_cast<uint64_t>(condition_counts[i]);
    flags[i] = static_cast<int32_t>(id % count);
    id /= count;
  }
}

OGL_shader& OGL_shader_conditional::variant(uint64_t id)
{
  auto found = variants.find(id);
  if (found != variants.end()) return *found->second;
  std::vector<int32_t> flags(condition_counts.size());
  flags_from_id(id, flags.data());
  std::string composed = prefix;
  for (size_t i = 0; i < flags.size(); ++i)
    composed += "#define " + condition_names[i] + " " + std::to_string(flags[i]) + "\n";
  auto built = std::make_unique<OGL_shader>(vshader_file, gshader_file, fshader_file, composed.c_str(),
                                            uniform_names, attribute_names);
  // The map holds pointers, so the returned reference stays good when later variants make it
  // rehash.
  return *variants.emplace(id, std::move(built)).first->second;
}

void OGL_shader_conditional::bind(uint64_t id) { variant(id).bind(); }
