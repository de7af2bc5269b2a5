/*
 * Understands the surface lines of art-asset definitions and stores them in a shader record. Each
 * reader takes one line and returns true once it has used it, so a caller can try the next reader
 * on false. Decal lines are tried first, then the keyword table, whose matching row tells apply
 * which field to fill and how to load its image. Textures pass through take_tex, which settles who
 * owns them: the resource manager when there is one, otherwise the shader.
 */
#include "render/ren_std_shader_block.h"

#include "files/resource_lookup.h"
#include "render/ren_std_shader_block_image.h"
#include "tex/tex_obj.h"
#include "utl/stats.h"
#include "utl/xmap.h"

namespace {

// Belongs to tessellated terrain drawing, which is switched off; published
// so the tunable exists for those who look for it.
UTL_stat tess_scale("tess/scale", stat_control, 50.0f);

// Added to a row's flags for the NOWRAP keywords: 0x26 becomes 0x426.
constexpr int clamp_bit = 0x400;
constexpr const char* no_texture = "Unable to locate texture";
constexpr const char* no_lit = "Unable to locate facade lit texture";
constexpr const char* no_normal = "Unable to locate normal map";

// The first three load an image and use the row's flags and missing message; the others only read
// a number.
enum shader_field { base, lit, normal, no_blend, two_sided, specular, bump_level };

struct shader_keyword {
  const char* word;
  shader_field field;
  int flags;        // texture keywords only
  bool nowrap;      // only with allow_nowrap; adds the clamp bit
  const char* missing;
};

// Tried in this order after the decal lines.
constexpr shader_keyword shader_keywords[] = {
    {"TEXTURE", base, 0x26, false, no_texture},
    {"TEXTURE_DRAPED", base, 0x26, false, no_texture},
    {"BASE_TEX", base, 0x26, false, no_texture},
    {"TEXTURE_NOWRAP", base, 0x26, true, no_texture},
    {"TEXTURE_LIT", lit, 0x25, false, no_lit},
    {"TEXTURE_LIT_NOWRAP", lit, 0x25, true, no_lit},
    {"TEXTURE_NORMAL", normal, 0x120224, false, no_normal},
    {"TEXTURE_DRAPED_NORMAL", normal, 0x120224, false, no_normal},
    {"TEXTURE_NORMAL_NOWRAP", normal, 0x120224, true, no_normal},
    {"NO_BLEND", no_blend, 0, false, nullptr},
    {"TWO_SIDED", two_sided, 0, false, nullptr},
    {"SPECULAR", specular, 0, false, nullptr},
    {"BUMP_LEVEL", bump_level, 0, false, nullptr},
};

// Slot 0 with both slots free, slot 1 with one, else none.
OGL_decal_params* free_decal(OGL_std_shader& s, int& free_count)
{
  // Slots are filled in order, so an empty first slot is taken to mean that both are free.
  free_count = !s.decal1.tex ? 2 : !s.decal2.tex ? 1 : 0;
  return free_count == 2 ? &s.decal1 : free_count == 1 ? &s.decal2 : nullptr;
}

TEX_obj* read_image(xmap_class& s, const std::string& folder, const shader_keyword& k, bool defer_load)
{
  const int flags = k.nowrap ? k.flags | clamp_bit : k.flags;
  return REN_read_art_image(s, {s.path, folder, flags, defer_load ? tex_load_later : tex_load_async, k.missing,
                                ren_missing_reported});
}

// A repeated texture line replaces the texture. Without a resource manager
// the shader holds its own references, so the one replaced is given back
// rather than kept loaded for the rest of the run.
void take_tex(TEX_obj*& field, TEX_obj* tex, REN_resource_mgr* mgr)
{
  // By now the new image has already been requested, as it is an argument of this call. With a
  // manager the old texture is not released here, because the manager was given it when it was
  // read.
  if (!mgr && field) field->release_kill();
  field = tex;
  REN_give_tex(mgr, tex);
}

void apply(xmap_class& s, const std::string& folder, const shader_keyword& k, OGL_std_shader& sh,
           REN_resource_mgr* mgr, bool defer_load)
{
  switch (k.field) {
    case base:
      take_tex(sh.base_tex, read_image(s, folder, k, defer_load), mgr);
      break;
    case lit: {
      // "//" names no lit texture at all.
      const char* mark = s.cur;
      std::string name;
      s.TXT_str_scan_space(&name);
      // Leaves lit_tex untouched, so a texture from an earlier line stays.
      if (name == "//") break;
      // Goes back to the start of the word so that read_image can read it again as the image name.
      s.cur = mark;
      take_tex(sh.lit_tex, read_image(s, folder, k, defer_load), mgr);
      break;
    }
    case normal:
      // The scale stands before the image name on the line, so it has to be read first.
      sh.bump_scale = s.TXT_flt_scan();
      // Each normal-map line resets the level to 1, so a BUMP_LEVEL line has an effect only when
      // it comes after it.
      sh.bump_level = 1.0f;
      take_tex(sh.normal_tex, read_image(s, folder, k, defer_load), mgr);
      break;
    case no_blend:
      sh.alpha_cutoff = s.TXT_flt_scan();
      sh.blend_mode = 2;
      break;
    case two_sided: sh.two_sided = s.TXT_int_scan(); break;
    case specular: sh.specular = s.TXT_flt_scan(); break;
    case bump_level: sh.bump_level = s.TXT_flt_scan(); break;
  }
}

}  // namespace

bool read_std_shader(int lon, int lat, xmap_class& s, const std::string& folder, OGL_std_shader& shader,
                     REN_resource_mgr* mgr, bool allow_nowrap, bool defer_load)
{
  int free_count = 0;
  OGL_decal_params* slot = free_decal(shader, free_count);
  if (read_decal_params(lon, lat, s, folder, slot, free_count, &shader.alpha, mgr)) return true;
  for (const shader_keyword& k : shader_keywords) {
    // A NOWRAP line that is not allowed here falls through to false and is left for the caller to
    // deal with.
    if (k.nowrap && !allow_nowrap) continue;
    if (!s.TXT_str_scan_match(k.word)) continue;
    apply(s, folder, k, shader, mgr, defer_load);
    return true;
  }
  return false;
}

bool read_multi_shader(int lon, int lat, xmap_class& s, int flags, const std::string& folder,
                       REN_multi_shader& shader, REN_resource_mgr* mgr)
{
  // The flag tests give 4 or 8, not 1; the bool parameters turn any nonzero result into true.
  if (read_std_shader(lon, lat, s, folder, shader, mgr, flags & multi_allow_nowrap, flags & multi_defer_load))
    return true;
  if ((flags & multi_allow_detail) && read_detail_params(s, folder, shader.detail, mgr)) return true;
  return (flags & multi_allow_tile) && read_swizzle_params(lon, lat, s, folder, shader.swizzle, mgr);
}

bool add_decals(int lon, int lat, const std::string& library_name, OGL_std_shader& shader, REN_resource_mgr* mgr)
{
  // The lookup works on a copy, which then serves as the path of the library to read.
  std::string path = library_name;
  if (!DSF_LookupLibraryResource(lon, lat, path, 0)) return false;
  int free_count = 0;
  // With both slots taken this is null and the count is 0, and the library reader is still called
  // with them.
  OGL_decal_params* slot = free_decal(shader, free_count);
  return REN_read_decal_library(lon, lat, path, slot, free_count, &shader.alpha, mgr);
}
