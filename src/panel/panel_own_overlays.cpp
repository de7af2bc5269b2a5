#include "panel/panel_own_overlays.h"

#include <string>

#include "acdraw/panel_paths.h"
#include "panel/inst_class.h"
#include "panel/panel_build.h"
#include "shell/shell_globals.h"
#include "tex/tex_obj.h"
#include "tex/tman.h"
#include "utl/translate.h"
#include "veh/veh.h"

namespace {

// Colour kind 6, nearest filtering, never compressed, clamped, no warning
// for sizes that are not powers of two, always at full resolution.
constexpr int overlay_flags = 0x90646;
constexpr int overlay_mipmaps = 0x20;
constexpr float mipmap_below_size = 0.99f;

// The generic types whose drawing needs overlays; the switches and knobs
// ("gen_trigger", "gen_rheostat", "gen_radiofreq", "gen_rheostat_oneway")
// may be only a click area.
bool needs_overlays(int t)
{
  return t == 796 || (t >= 799 && t <= 804) || t == 876 || t == 890 || t == 893 || (t >= 895 && t <= 897);
}

std::string full_path(const std::string& p) { return !p.empty() && p[0] == '/' ? p : app_path + p; }

// A texture that finished loading without an image has no texture name of
// its own: none, or the placeholder's.
bool has_image(const TEX_obj& t)
{
  const unsigned name = t.gl_id.load();
  return name != 0 && name != tex_placeholder_name;
}

// The texture of the file, or null when it loaded without an image.
TEX_obj* load(int flags, const std::string& path)
{
  TEX_obj* t = tman.load_texture_obj(tex_fail_quiet, flags, tex_load_now, full_path(path));
  if (t == nullptr || has_image(*t)) return t;
  t->release_kill();
  return nullptr;
}

TEX_obj* load_first(int flags, std::initializer_list<const std::string*> paths)
{
  for (const std::string* p : paths)
    if (TEX_obj* t = load(flags, *p)) return t;
  return nullptr;
}

}  // namespace

int panel_own_overlay_flags(float ins_size)
{
  return ins_size < mipmap_below_size ? overlay_flags | overlay_mipmaps : overlay_flags;
}

void panel_init_own_overlays(veh_class& v)
{
  inst.init_inst_for_plane(&v);
  for (inst_class::ins_temp_t& t : inst.ins_temp) {
    for (TEX_obj*& img : t.layer_image) inst_class::ins_temp_t::drop(img);
    for (TEX_obj*& img : t.lit_layer_image) inst_class::ins_temp_t::drop(img);
  }
  tman.purge_unused_texes();
  for (int i = 0; i < static_cast<int>(v.panl.size()); ++i)
    if (v.panl[static_cast<std::size_t>(i)].ins_type != -1) panel_init_own_overlay(v, i);
}

void panel_init_own_overlay(veh_class& v, int i)
{
  if (i < 0 || static_cast<std::size_t>(i) >= v.panl.size() || static_cast<std::size_t>(i) >= inst.ins_temp.size())
    return;
  std::string fallback, aircraft, own;
  ins_paths(i, fallback, aircraft, own);
  nuke_ext(fallback);
  nuke_ext(aircraft);
  nuke_ext(own);
  const veh_panl_class& rec = v.panl[static_cast<std::size_t>(i)];
  inst_class::ins_temp_t& t = inst.ins_temp[static_cast<std::size_t>(i)];
  const int flags = panel_own_overlay_flags(rec.ins_size);
  int found = 0;
  for (int n = 0; n < inst_layers; ++n) {
    const std::string layer = std::to_string(n + 1) + ".png";
    const std::string own_lit = own + "_LIT-" + layer, aircraft_lit = aircraft + "_LIT-" + layer;
    const std::string own_day = own + "-" + layer, aircraft_day = aircraft + "-" + layer;
    const std::string fallback_day = fallback + "-" + layer;
    inst_class::ins_temp_t::drop(t.layer_image[n]);
    inst_class::ins_temp_t::drop(t.lit_layer_image[n]);
    tman.purge_unused_texes();
    // A lit image comes only with the aircraft, never from the defaults.
    t.lit_layer_image[n] = load_first(flags, {&own_lit, &aircraft_lit});
    t.layer_image[n] = load_first(flags, {&own_day, &aircraft_day});
    if (t.layer_image[n] != nullptr)
      ++found;
    else
      t.layer_image[n] = load(flags, fallback_day);
  }
  if (needs_overlays(rec.ins_type) && rec.pngfile[0] != 0 && found == 0)
    t.problems += UTL_translate_string("This instrument has no overlays.\n");
}
