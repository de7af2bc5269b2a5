/*
 * Gathers the instrument pictures of the aircraft, packs them into atlas pages and hands these to
 * the texture manager. init_overlays drives init_one_overlay twice: with pass -1 it loads pictures
 * and reserves slots, and after calculate_locations has placed them a pass of 0 or more copies
 * that page's pictures into scratch_array. Between the two the pixels wait in the maps below,
 * which are emptied before and after. A page must be loaded as a texture before the next one
 * clears the shared buffer. Without APP_panel_uses_atlas() both methods pass the work to the
 * panel_init_own functions.
 */
#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "acdraw/panel_paths.h"
#include "panel/inst_class.h"
#include "panel/inst_specs.h"
#include "panel/panel_app_hooks.h"
#include "panel/panel_own_overlays.h"
#include "panel/panel_build.h"
#include "shell/alerts.h"
#include "shell/shell_globals.h"
#include "tex/image_load.h"
#include "tex/pixel_ops.h"
#include "tex/tman.h"
#include "ui/wins.h"
#include "veh/veh.h"

namespace {

constexpr int reserved_records = 9;
constexpr int atlas_tex_flags = 0x806a2;
constexpr const char* atlas_tex_name = "scratch_array-instrument_atlas";
// Counted in pixels of four bytes, so a page's width times height can be compared with it
// directly.
constexpr std::size_t scratch_pixels = scratch_array_size / 4;

struct type_range {
  int first, last;
};
// Both ends of a range belong to it: 589 and 608 match, 588 does not.
constexpr type_range hud_types[] = {{589, 608}, {810, 820}, {831, 832}};
constexpr int lighting_mode_hud = 7;

// The images collected for the atlas until each is copied into its page:
// descriptor and pixels by atlas slot, and the slot that first received
// each distinct image by its key.
std::map<int, TEX_image_desc> descs;
// Owns the pixels: copy_if_on_page or drop_collected_images frees them and removes the entry.
std::map<int, unsigned char*> mems;
std::map<std::string, int> keys;

bool is_hud(int type)
{
  return std::any_of(std::begin(hud_types), std::end(hud_types),
                     [type](const type_range& r) { return type >= r.first && type <= r.last; });
}

// The planes hold one byte per pixel: with w = 1024, x = 10 and y = 2 read byte 2058, and 255
// becomes 1.0. A missing plane weighs 0.
float weight_at(const unsigned char* plane, int x, int y, int w)
{
  return plane == nullptr ? 0.0f : static_cast<float>(plane[x + static_cast<std::size_t>(w) * y]) / 255.0f;
}

// For a size of 1024, -3.7 gives 0 and 1500.0 gives 1023. An empty size also gives 0, which is no
// valid index then, so the caller has to test the size itself.
int clamp_index(float v, int size)
{
  if (size <= 0) return 0;
  const int i = static_cast<int>(std::trunc(v));
  return std::clamp(i, 0, size - 1);
}

// Takes over the pixels: they are either stored in mems or, for a repeated picture, freed here
// while the slot becomes an alias of the first one.
void register_image(OGL_texture_atlas& atlas, int i, int slot, const TEX_image_desc& desc, unsigned char* pixels)
{
  const std::string key = make_image_key(desc, pixels);
  const auto known = keys.find(key);
  if (known != keys.end()) {
    atlas.make_alias(slot, known->second);
    std::free(pixels);
    return;
  }
  descs[slot] = desc;
  mems[slot] = pixels;
  keys[key] = slot;
  atlas.reserve_slot(desc.width, desc.height, slot, i);
}

// The first candidate that loads as an RGBA picture no larger than an
// atlas page may be; null when none does.
unsigned char* load_first(std::initializer_list<const std::string*> candidates, TEX_image_desc& desc)
{
  for (const std::string* path : candidates) {
    // An overlong path is passed over, and the next candidate still gets its chance.
    if (path->size() >= panel_path_limit) continue;
    unsigned char* pixels = nullptr;
    if (!TEX_load_any(*path, pixels, GL_RGBA, 0, png_alpha_keep, 0, desc)) continue;
    if (desc.width <= panel_max_px && desc.height <= panel_max_px) return pixels;
    xer_write("** WARNING: the instrument image " + *path + " is larger than " + std::to_string(panel_max_px) +
              " x " + std::to_string(panel_max_px) + " pixels and was not used.\n");
    std::free(pixels);
  }
  return nullptr;
}

void copy_if_on_page(OGL_texture_atlas& atlas, int slot, int page)
{
  const auto d = descs.find(slot);
  // An alias has no descriptor of its own, so a shared picture is copied once, through the slot
  // that registered it.
  if (d == descs.end() || atlas.get_nth_slot_texture(slot) != page) return;
  unsigned char* pixels = mems[slot];
  panel_composite_inst_overlay(atlas, slot, d->second, pixels);
  std::free(pixels);
  mems.erase(slot);
  descs.erase(d);
  // Nothing is registered once copying has begun, so the keys have served their purpose.
  keys.clear();
}

void drop_collected_images()
{
  // The map holds plain pointers, so clearing it would not release the pixels.
  for (auto& m : mems) std::free(m.second);
  mems.clear();
  descs.clear();
  keys.clear();
}

void unload_atlas_textures(const OGL_texture_atlas& atlas)
{
  for (int t = 0; t < atlas.get_texture_count(); ++t) tman.unload_texture(inst_atlas_first_tex + t);
}

}  // namespace

// Record i owns a block of slots starting at inst_atlas_slots * i: the day layers come first and
// the lit ones follow inst_layers further on.
void veh_class::init_one_overlay(int i, int pass)
{
  if (!APP_panel_uses_atlas()) {
    panel_init_own_overlay(*this, i);
    return;
  }
  std::string a, b, c;
  ins_paths(i, a, b, c);
  nuke_ext(a);
  nuke_ext(b);
  nuke_ext(c);
  // With 40 records, 31 to 39 are reserved: they get no lit pictures and take their day pictures
  // from path a alone.
  const bool reserved = i >= static_cast<int>(panl.size()) - reserved_records;
  for (int n = 0; n < inst_layers; ++n) {
    const int day = inst_atlas_slots * i + n;
    const int lit = inst_atlas_slots * i + inst_layers + n;
    if (pass >= 0) {
      copy_if_on_page(tex_atlas, lit, pass);
      copy_if_on_page(tex_atlas, day, pass);
      continue;
    }
    // File numbers start at 1, so layer 0 looks for names ending in "-1.png".
    const std::string layer = std::to_string(n + 1) + ".png";
    TEX_image_desc desc;
    if (!reserved) {
      // A lit picture has no fallback to path a, unlike the day picture below.
      const std::string lc = c + "_LIT-" + layer, lb = b + "_LIT-" + layer;
      if (unsigned char* px = load_first({&lc, &lb}, desc)) register_image(tex_atlas, i, lit, desc, px);
    }
    const std::string dc = c + "-" + layer, db = b + "-" + layer, da = a + "-" + layer;
    unsigned char* px = reserved ? load_first({&da}, desc) : load_first({&dc, &db, &da}, desc);
    if (px != nullptr) register_image(tex_atlas, i, day, desc, px);
  }
}

void veh_class::init_overlays(unsigned char* mask, unsigned char* spot1, unsigned char* spot2, unsigned char* spot3,
                              int w, int h)
{
  if (!APP_panel_uses_atlas()) {
    panel_init_own_overlays(*this);
    return;
  }
  inst.init_inst_for_plane(this);
  for (veh_panl_class& rec : panl)
    if (is_hud(rec.ins_type)) rec.lighting_mode = lighting_mode_hud;

  const int n = static_cast<int>(panl.size());
  // Records from here on keep zero weights. The clamp holds the limit within panl even if
  // panel_inst_3d is negative or too large.
  const int f = std::clamp(panel_inst_3d, 0, n);
  for (int i = 0; i < n; ++i) {
    inst_class::ins_temp_t& t = inst.ins_temp[static_cast<std::size_t>(i)];
    t.shadow = t.spot1 = t.spot2 = t.spot3 = 0.0f;
    const veh_panl_class& rec = panl[static_cast<std::size_t>(i)];
    if (i >= f || rec.ins_type == -1) continue;
    const int x = clamp_index(rec.ins_x, w);
    const int y = clamp_index(rec.ins_y, h);
    // clamp_index gives 0 for an empty picture, and reading a plane there would go outside it.
    if (w <= 0 || h <= 0) continue;
    t.shadow = weight_at(mask, x, y, w);
    t.spot1 = weight_at(spot1, x, y, w);
    t.spot2 = weight_at(spot2, x, y, w);
    t.spot3 = weight_at(spot3, x, y, w);
  }

  // The page count comes from the atlas, so the old textures are unloaded before it is cleared.
  unload_atlas_textures(tex_atlas);
  tex_atlas.clear();
  drop_collected_images();
  for (int i = 0; i < n; ++i)
    if (panl[static_cast<std::size_t>(i)].ins_type != -1) init_one_overlay(i, -1);
  tex_atlas.calculate_locations();

  // 65 pages pass and 66 refuse the whole panel.
  if (tex_atlas.get_texture_count() > panel_max_atlas_textures) {
    // Refuse the panel, not the flight: the aircraft flies without one.
    __MACIBM_alert(wins.cur_win, "This aicraft uses too many overlay textures in its panel.",
                   "Please report this to Tessaly", "", "", t_warn, "Panel/p_init", 577);
    xer_write("** WARNING: the panel of " + acf_path_rel + " needs " + std::to_string(tex_atlas.get_texture_count()) +
              " instrument textures (at most " + std::to_string(panel_max_atlas_textures) +
              "); the aircraft flies without its panel.\n");
    drop_collected_images();
    tex_atlas.clear();
    panel_free_views();
    acf_cockpit_planned_vanish_y[panel_view_lit] = acf_cockpit_planned_vanish_y[panel_view_front];
    return;
  }

  for (int t = 0; t < tex_atlas.get_texture_count(); ++t) {
    const int tw = tex_atlas.get_nth_texture_width(t);
    const int th = tex_atlas.get_nth_texture_height(t);
    // The product is formed in size_t so that it cannot overflow an int.
    if (static_cast<std::size_t>(tw) * static_cast<std::size_t>(th) > scratch_pixels) {
      xer_write("** WARNING: instrument texture " + std::to_string(t) + " does not fit the scratch buffer.\n");
      continue;
    }
    scratch_dx = tw;
    scratch_dy = th;
    // Wipes the previous page, so that gaps between pictures stay transparent.
    std::memset(scratch_array, 0, static_cast<std::size_t>(tw) * th * 4);
    for (int i = 0; i < n; ++i)
      if (panl[static_cast<std::size_t>(i)].ins_type != -1) init_one_overlay(i, t);
    TEX_image_desc page;
    page.format = GL_RGBA;
    page.width = tw;
    page.height = th;
    // Has to wait until the page's pictures are all in place.
    TEX_clean_edge(page, scratch_array);
    tman.load_texture(tex_fail_fatal, inst_atlas_first_tex + t, atlas_tex_flags, tex_load_now, atlas_tex_name);
  }
  // Frees what was not copied, such as the pictures of a page that was too large.
  drop_collected_images();
  init_tapes_specs();
  acf_cockpit_planned_vanish_y[panel_view_lit] = acf_cockpit_planned_vanish_y[panel_view_front];
}
