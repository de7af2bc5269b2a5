/*
 * Reads a terrain definition line by line into a shader record. io_read_terrain resets the record,
 * checks the header, then offers each line to two keyword tables in turn, whose handlers change
 * the record through the shared ter_reader. After the last line, finish starts the delayed loads,
 * fills gaps such as an absent base texture and hands the textures to the manager. A handler that
 * sets failed ends the read before finish runs, so the record is then incomplete.
 */
#include "render/ren_terrain_def.h"

#include <cmath>

#include "files/scenery_errors.h"
#include "render/ren_decal_params.h"
#include "render/ren_terrain_def_reader.h"
#include "shell/alerts.h"
#include "shell/thread_wrapper.h"
#include "tex/tex_obj.h"
#include "tex/tman.h"
#include "tiles/tex_size_eval.h"
#include "utl/stats.h"
#include "utl/xmap.h"

namespace {

UTL_stat default_surface_is_asphalt("yter/default_dsf_surface_is_asphalt", stat_control, 0.0f);
// Published for those who tune the tiling noise; nothing reads them yet.
UTL_stat tile_default_noise_x("shader/tile_default_noise_x", stat_control, 0.0078125f);
UTL_stat tile_default_noise_y("shader/tile_default_noise_y", stat_control, 0.0078125f);

constexpr int text_header = 10001;
constexpr int terrain_versions[] = {800, 0};
constexpr float load_center_size_default = 5000.0f;
constexpr float load_center_pixels_default = 1024.0f;
const char* const image_missing = "Error, could not locate image file for terrain";

// Texture fields have to be null before the first line, because the handlers release whatever a
// field already holds. The old pointers are dropped without a release, so info must not own
// textures on entry.
void reset(terrain_info_struct& i)
{
  i.tex_mode = 0;
  i.base_tex = i.comp_tex = i.comp2_tex = i.noise_tex = nullptr;
  i.decal1.tex = i.decal2.tex = nullptr;
  i.alpha.alpha_mode = 1;
  i.normal_tex = nullptr;
  i.bump_scale = 0.0f;
  i.bump_level = 0.0f;
  // Negative means "not given"; finish replaces it once it is known whether there is a normal map.
  i.specular = -1.0f;
  i.proj.normal_x = 0.0f;
  i.proj.normal_y = 1.0f;
  i.proj.normal_z = 0.0f;
  i.proj.heading = 0.0f;
  i.proj.offset_x = 0.0f;
  i.proj.offset_z = 0.0f;
  i.proj_type = proj_none;
  i.border_mode = 1;
  i.border_tex = nullptr;
  i.nite_tex = nullptr;
  i.surface_code = default_surface_is_asphalt.value == 0.0f ? ter_surface_ground : ter_surface_asphalt;
}

// The folder is the path up to its last '/', a trailing one not counted.
std::string folder_of(const std::string& path)
{
  // The length check keeps size() - 2 from wrapping around. "a/b/c.ter" gives "a/b/", "a/b/" gives
  // "a/", and a bare file name gives an empty folder.
  if (path.size() < 2) return std::string();
  const size_t slash = path.rfind('/', path.size() - 2);
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool try_group(ter_reader& r, const ter_keyword* group, int count)
{
  for (int k = 0; k < count; ++k) {
    const ter_keyword& key = group[k];
    // A null word stands for the decal lines, which read_decal_params recognises itself. If it
    // does not take the line, the search goes on with the keywords after it.
    if (!key.word) {
      if (read_decal_params(r.lon, r.lat, r.s, r.folder, r.free_slot, r.free_count, &r.info.alpha, r.mgr))
        return true;
      continue;
    }
    if (r.s.TXT_str_scan_match(key.word, key.line_end_ok)) {
      key.apply(r);
      return true;
    }
  }
  return false;
}

void read_line(ter_reader& r, const ter_keyword* first, int n_first, const ter_keyword* second, int n_second)
{
  terrain_info_struct& i = r.info;
  // Worked out again for each line, since the line before may have filled a slot. With decal1
  // taken and decal2 free, the count is 1 and the slot is decal2.
  r.free_count = !i.decal1.tex ? 2 : !i.decal2.tex ? 1 : 0;
  r.free_slot = r.free_count == 2 ? &i.decal1 : r.free_count == 1 ? &i.decal2 : nullptr;
  try_group(r, first, n_first);
  if (!r.failed) try_group(r, second, n_second);
}

// Base, lit and normal images were only created, so that a load centre
// anywhere in the file can still put them under a distance-driven
// evaluator; their loads start here.
void schedule_loads(ter_reader& r)
{
  // These are the fields loaded with tex_load_later; a new keyword that loads that way needs its
  // field in this list.
  for (TEX_obj* t : {r.info.base_tex, r.info.nite_tex, r.info.normal_tex}) {
    if (!t) continue;
    if (r.has_load_center) {
      // Size and pixels fall back separately: 0 and 2048 in the file become 5000 and 2048.
      const float size = r.load_center[2] != 0.0f ? r.load_center[2] : load_center_size_default;
      const float pixels = r.load_center[3] != 0.0f ? r.load_center[3] : load_center_pixels_default;
      // The file gives latitude first, while the evaluator is passed longitude first.
      t->replace_evaluator(new REN_eval_texsize(r.load_center[1], r.load_center[0], size, pixels));
    } else {
      t->queue_load(g_threadpool);
    }
  }
}

void finish(ter_reader& r)
{
  terrain_info_struct& i = r.info;
  // Runs before the placeholder base texture is made, because that one is already loading and must
  // not be queued again.
  schedule_loads(r);
  // Decided only now, because the composite image may come on a line after AUTO_VARY.
  if (i.tex_mode == 6 && !i.comp_tex) i.tex_mode = 1;
  if (!i.base_tex) {
    if (REN_is_install_resource(r.path))
      MACIBM_alert(0, "Error: terrain file does not use any image files.", "", "", r.path, t_exit);
    DSF_NonFatalError(r.path, "Error: terrain file does not use any image files.\n");
    // A path with no file behind it: the texture falls back to the
    // placeholder when it loads, so the terrain still draws.
    i.base_tex = tman.load_texture_obj(tex_fail_quiet, 0x26, tex_load_async, r.folder + "(no image)");
  }
  // Elements 2 and 4 are the hill and cliff ramp factors, so a zero means one of those lines is
  // absent. It is only reported; the terrain is still kept.
  if ((i.tex_mode == 8 || i.tex_mode == 9) && (i.tex_params[1] == 0.0f || i.tex_params[3] == 0.0f))
    DSF_NonFatalError(r.path, "Shader contains incomplete tex params: %f,%f,%f,%f\n", i.tex_params[0],
                      i.tex_params[1], i.tex_params[2], i.tex_params[3]);
  if (i.specular < 0.0f) i.specular = i.normal_tex ? 1.0f : 0.0f;
  // The shared noise texture is skipped because the manager already keeps it. Decal textures are
  // not in the list because they were handed over when read.
  TEX_obj* const noise = tman.get_known_obj(ren_slot_noise);
  for (TEX_obj* t : {i.base_tex, i.comp_tex, i.comp2_tex, i.noise_tex, i.nite_tex, i.normal_tex, i.border_tex})
    if (t != noise) REN_give_tex(r.mgr, t);
}

}  // namespace

TEX_obj* ter_reader::image(int flags, tex_load_time when, REN_missing_image missing)
{
  return REN_read_art_image(s, {path, folder, flags, when, image_missing, missing});
}

float ter_reader::recip(float v, float fallback, const char* keyword) const
{
  // Tests the inverse rather than v, so a v too small to invert also falls back: 4 gives 0.25,
  // while 0 and 1e-39 both overflow to infinity.
  const float inv = 1.0f / v;
  if (std::isfinite(inv)) return inv;
  DSF_NonFatalError(path, "%s has a zero or missing size; using a scale of %g\n", keyword, fallback);
  return fallback;
}

bool io_read_terrain(int32_t lon, int32_t lat, const std::string& path, terrain_info_struct& info,
                     REN_resource_mgr* mgr)
{
  reset(info);
  xmap_class s(path);
  if (!s.begin || !s.check_file(text_header, terrain_versions, "TERRAIN")) return false;
  ter_reader r{lon, lat, s, path, folder_of(path), info, mgr};
  int n_first = 0, n_second = 0;
  const ter_keyword* first = ter_first_group(n_first);
  const ter_keyword* second = ter_second_group(n_second);
  while (!s.at_end()) {
    read_line(r, first, n_first, second, n_second);
    if (r.failed) return false;
    // Moves on whether or not a keyword took the line, so unknown lines are passed over.
    s.TXT_str_scan_eoln(nullptr);
  }
  finish(r);
  return true;
}
