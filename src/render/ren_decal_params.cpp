/*
 * Turns the text lines of shader blocks and decal libraries into decal, alpha, detail and tiling
 * records, loading the images they name. Each reader matches a keyword, scans its arguments in
 * file order and hands loaded textures to the resource manager. A DECAL_LIB line makes
 * read_decal_params open another file through REN_read_decal_library, which feeds its lines back
 * to read_decal_params. That recursion is bounded by a depth counter kept per thread.
 */
#include "render/ren_decal_params.h"

#include <algorithm>
#include <vector>

#include "files/paths.h"
#include "files/resource_lookup.h"
#include "ogl/gl_ext.h"
#include "render/ren_std_shader_block_image.h"
#include "sim/folder_of_path.h"
#include "utl/xmap.h"

namespace {

constexpr int decal_flags = 0x224;
constexpr int detail_flags = 0x25;
constexpr int tile_flags_rg = 0x18024a;
constexpr int tile_flags_rgb = 0x180241;
constexpr int decal_lib_resource_mode = 14;
constexpr int text_header = 10001;
constexpr int decal_versions[] = {1000, 0};
// Stands in for the first DITHER_ALPHA number when the file gives 0.
constexpr float dither_a_default = 0.2f;
// Deeper library nesting than any real library needs is taken as a loop.
constexpr int max_library_depth = 8;

// Per thread, because definitions may be read on several threads at once and one thread's nesting
// must not use up another's.
thread_local int library_depth = 0;

// Counts one level of library nesting for its lifetime, also when a fatal
// alert unwinds through it.
struct library_level {
  library_level() { ++library_depth; }
  ~library_level() { --library_depth; }
  // A copy would lower the depth on destruction without ever having raised it.
  library_level(const library_level&) = delete;
  library_level& operator=(const library_level&) = delete;
};

const char* const decal_missing = "Error, could not locate image file for decal";
const char* const tile_missing = "Error, could not locate image file for tiling page";

// Decides which numbers stand between the keyword and the image name, and which terms of the
// record they fill.
enum decal_form { plain, rgba, keyed, params, params_proj, detail };

struct decal_keyword {
  const char* word;
  decal_form form;
};

// Tried in this order; each needs a free slot.
constexpr decal_keyword decal_keywords[] = {
    {"DECAL", plain},         {"DECAL_RGBA", rgba},   {"DECAL_KEYED", keyed},
    {"DECAL_PARAMS", params}, {"DECAL_PARAMS_PROJ", params_proj}, {"TEXTURE_DETAIL", detail},
};

// The thirteen numbers of the parameter forms, in file order.
void read_thirteen(xmap_class& s, OGL_decal_params& d)
{
  // Each call moves the scanner on, so these statements must keep the order of the numbers in the
  // file.
  d.dither = s.TXT_flt_scan();
  for (float& k : d.rgb_key) k = s.TXT_flt_scan();
  d.rgb_m = s.TXT_flt_scan();
  d.rgb_k = s.TXT_flt_scan();
  for (float& k : d.a_key) k = s.TXT_flt_scan();
  d.a_m = s.TXT_flt_scan();
  d.a_k = s.TXT_flt_scan();
}

// Fills a cleared slot from the arguments; false when the image of a
// detail line is missing (the slot then stays free).
bool read_decal(decal_form form, xmap_class& s, const std::string& folder, OGL_decal_params& slot,
                REN_resource_mgr* mgr)
{
  // Built aside and copied to the slot only once the image is there, so a failed line leaves the
  // caller's slot untouched.
  OGL_decal_params d;
  if (form == params_proj) {
    d.separate_scales = 1;
    // This form gives a length per axis and stores its reciprocal: 4 in the file becomes 0.25. The
    // other forms store their single number as it stands, for both axes.
    d.scale_s = 1.0f / s.TXT_flt_scan();
    d.scale_t = 1.0f / s.TXT_flt_scan();
  } else {
    d.scale_s = d.scale_t = s.TXT_flt_scan();
  }
  switch (form) {
    case plain: d.a_k = 1.0f; break;
    case rgba: d.rgb_k = 1.0f; break;
    case keyed: {
      for (float& k : d.rgb_key) k = s.TXT_flt_scan();
      const float level = s.TXT_flt_scan();
      // The alpha key is the colour key negated and scaled by the level, with the level as
      // constant: a key component of 0.5 at level 2 gives -1, and a_k is 2.
      for (int i = 0; i < 4; ++i) d.a_key[i] = -d.rgb_key[i] * level;
      d.a_k = level;
      break;
    }
    case params:
    case params_proj: read_thirteen(s, d); break;
    case detail:
      // Scanned all the same, so that the scanner moves past it to the image name.
      s.TXT_flt_scan();  // a second scale older files give; unused
      d.rgb_m = 1.0f;
      d.a_m = 1.0f;
      break;
  }
  const bool is_detail = form == detail;
  d.tex = REN_read_art_image(s, {s.path, folder, is_detail ? detail_flags : decal_flags, tex_load_async, decal_missing,
                                 is_detail ? ren_missing_silent : ren_missing_reported});
  if (!d.tex) return false;
  slot = d;
  REN_give_tex(mgr, d.tex);
  return true;
}

// Resolves the library name through the scenery library and reads only the first candidate. False
// when nothing is found or that file is refused.
bool read_decal_lib(int lon, int lat, xmap_class& s, const std::string& folder, OGL_decal_params* slot,
                    int free_count, OGL_alpha_params* alpha, REN_resource_mgr* mgr)
{
  std::string name;
  s.TXT_str_scan_space(&name);
  set_path_to_right_dirchars(name);
  std::vector<std::string> candidates;
  DSF_LocateResourceSecondaryMultipleWithLibrary(lon, lat, decal_lib_resource_mode, folder, name, true, candidates);
  if (candidates.empty()) return false;
  return REN_read_decal_library(lon, lat, candidates.front(), slot, free_count, alpha, mgr);
}

}  // namespace

bool REN_read_decal_library(int lon, int lat, const std::string& path, OGL_decal_params* slot, int free_count,
                            OGL_alpha_params* alpha, REN_resource_mgr* mgr)
{
  // Depths 0 to 7 may open a file, so eight libraries can be nested and a ninth is refused before
  // it is opened.
  if (library_depth >= max_library_depth) return false;
  xmap_class lib(path);
  if (!lib.begin || !lib.check_file(text_header, decal_versions, "DECAL")) return false;
  std::string folder;
  get_path_with_path(folder, path);
  // Must live through the loop below, since nested libraries are opened from inside it.
  const library_level level;
  while (!lib.at_end()) {
    // Alpha lines are offered only while the mode is still 1. The first NO_ALPHA or DITHER_ALPHA
    // sets it to 0 or 2, so later ones no longer count.
    OGL_alpha_params* a = alpha && alpha->alpha_mode == 1 ? alpha : nullptr;
    // With no slots left the loop still runs, because alpha and DECAL_LIB lines can be consumed
    // without one.
    if (read_decal_params(lon, lat, lib, folder, slot, free_count, a, mgr) && free_count > 0) {
      ++slot;
      --free_count;
    }
    lib.TXT_str_scan_eoln(nullptr);
  }
  return true;
}

bool read_decal_params(int lon, int lat, xmap_class& s, const std::string& folder, OGL_decal_params* slot,
                       int free_count, OGL_alpha_params* alpha, REN_resource_mgr* mgr)
{
  // Once a decal keyword matches, its result is final: a missing image returns false without
  // trying the other keywords. When the slots are used up, decal lines are not matched here.
  if (free_count > 0 && slot)
    for (const decal_keyword& k : decal_keywords)
      if (s.TXT_str_scan_match(k.word)) return read_decal(k.form, s, folder, *slot, mgr);
  if (alpha) {
    if (s.TXT_str_scan_match("NO_ALPHA", 1)) {
      alpha->alpha_mode = 0;
      return true;
    }
    if (s.TXT_str_scan_match("DITHER_ALPHA", 1)) {
      const float a = s.TXT_flt_scan();
      alpha->alpha_mode = 2;
      // Only the first width has a fallback: "0 0.5" is stored as 0.2 and 0.5.
      alpha->width[0] = a == 0.0f ? dither_a_default : a;
      alpha->width[1] = s.TXT_flt_scan();
      return true;
    }
  }
  if (s.TXT_str_scan_match("DECAL_LIB")) return read_decal_lib(lon, lat, s, folder, slot, free_count, alpha, mgr);
  return false;
}

bool read_detail_params(xmap_class& s, const std::string& folder, REN_detail_params& detail, REN_resource_mgr* mgr)
{
  // Remembers which texture the line names, so that the pointer is replaced only after its image
  // has loaded.
  TEX_obj** target = nullptr;
  if (s.TXT_str_scan_match("TEXTURE_CONTROL")) {
    target = &detail.control_tex;
  } else if (s.TXT_str_scan_match("TEXTURE_TERRAIN")) {
    // Stored inverted, so a scale of 8 becomes 0.125.
    detail.detail_inv_s = 1.0f / s.TXT_flt_scan();
    detail.detail_inv_t = 1.0f / s.TXT_flt_scan();
    target = &detail.terrain_tex;
  } else {
    return false;
  }
  TEX_obj* tex = REN_read_art_image(s, {s.path, folder, detail_flags, tex_load_async, "", ren_missing_silent});
  if (!tex) return false;
  *target = tex;
  REN_give_tex(mgr, tex);
  return true;
}

bool read_swizzle_params(int, int, xmap_class& s, const std::string& folder, REN_swizzle_params& swizzle,
                         REN_resource_mgr* mgr)
{
  if (!s.TXT_str_scan_match("TEXTURE_TILE")) return false;
  // Raises 0 or a negative count to 1, keeping the record's rule that each count is at least 1.
  for (int32_t* count : {&swizzle.tile_count_1, &swizzle.tile_count_2, &swizzle.tile_count_3, &swizzle.tile_count_4})
    *count = std::max(1, s.TXT_int_scan());
  std::string name;
  s.TXT_str_scan_space(&name);
  // A line without an image still counts as consumed: its counts are kept and tile_tex stays as it
  // was.
  if (name.empty()) return true;
  const int flags = glExt.texture_rg ? tile_flags_rg : tile_flags_rgb;
  swizzle.tile_tex = REN_load_art_image(name, {s.path, folder, flags, tex_load_async, tile_missing, ren_missing_reported});
  REN_give_tex(mgr, swizzle.tile_tex);
  return true;
}
