/*
 * Builds the panel pictures of an aircraft and keeps them run-length packed. init_panel takes the
 * views in view_order; for each it loads the first usable picture, shifts positions for the
 * panel's height, paints instrument backgrounds on the front, lit and 3-D panels, and packs the
 * result. view_build holds the raw pixels until pack_view frees them and stores the packed form in
 * cockpit_array and cockpit_array_1. Sizes travel through mnw.cockpit_dx and cockpit_dy, so
 * loading has to come before the other steps. The front panel's light planes outlive the loop and
 * go to init_overlays at the end.
 */
#include "panel/panel_build.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "acdraw/panel_paths.h"
#include "ogl/gl_ext.h"
#include "ogl/gl_state.h"
#include "ogl/ogl_viewport.h"
#include "panel/panel_records.h"
#include "shell/alerts.h"
#include "shell/shell_globals.h"
#include "shell/thread_wrapper.h"
#include "tex/image_load.h"
#include "tex/image_rle.h"
#include "tex/tman.h"
#include "ui/wins.h"
#include "veh/veh.h"
#include "views/zoom.h"
#include "world/colr.h"

namespace {

constexpr int reserved_records = 9;
constexpr int tex_small = 1024;
constexpr int tall_panel = 1024;
constexpr int tall_shift = 256;
constexpr int rle_segment = 512;
constexpr int scratch_tex_flags = 0x602;
constexpr const char* scratch_rgb_name = "scratch_array-t_3D_cockpit_rgb";
constexpr const char* scratch_lit_name = "scratch_array-t_3D_cockpit_lit";
constexpr int col_green_arc = 11;
constexpr int col_yellow_arc = 14;
constexpr int col_red_arc = 16;
constexpr float hud_side_x = 200.0f;
constexpr std::size_t scratch_pixels = scratch_array_size / 4;

// Views in the order they are built: the 3-D panel first, so the front
// panel knows whether the 3-D cockpit has a panel of its own.
constexpr int view_order[panel_views] = {9, 0, 1, 2, 3, 4, 5, 6, 7, 8};

// The view's unpacked pictures while the build runs.
struct view_build {
  unsigned char* panel = nullptr;
  // Either light planes packed as one picture or a full-colour mask; cockpit_array_mix tells
  // pack_view which.
  unsigned char* second = nullptr;
  std::string loaded_path;  // the candidate that loaded, or the last one tried
};

// The four single-channel light overlay planes of the front panel, in
// file order "-1" (shadow) to "-4", each the panel's size once loaded.
struct overlay_planes {
  unsigned char* plane[4] = {};
  int w = 0;
  int h = 0;
  // The planes last as long as init_panel runs, so init_overlays must not leave anything pointing
  // at them.
  ~overlay_planes()
  {
    for (unsigned char* p : plane) std::free(p);
  }
};

int tex_size_for(int px) { return px <= tex_small ? tex_small : panel_max_px; }

// Tries the view's candidates in order; the first that loads wins. View 9
// prefers the aircraft's own "cockpit_3d/-panels-/panel.png".
bool load_view_picture(veh_class& v, int k, view_build& b)
{
  struct candidate {
    int source;
    int* own_flag;
  };
  // Only the front and lit views record in own_flag that the picture from source 0 won. Views
  // without a list of their own have no fallback beyond source 0.
  std::vector<candidate> order;
  if (k == panel_view_front)
    order = {{0, &v.own_panel_front}, {2, nullptr}, {1, nullptr}, {3, nullptr}};
  else if (k == panel_view_lit)
    order = {{0, &v.own_panel_lit}, {2, nullptr}, {1, nullptr}};
  else if (k == panel_view_3d)
    order = {{1, nullptr}, {2, nullptr}};
  else
    order = {{0, nullptr}};
  for (const candidate& c : order) {
    std::string path;
    if (!panel_path(c.source, k, path)) {
      xer_write("** WARNING: the aircraft path is too long for its panel images: " + v.acf_path_rel.substr(0, 80) +
                "...\n");
      return false;
    }
    if (path.empty()) continue;
    b.loaded_path = path;
    if (panel_load_bitmap(path, b.panel, mnw.cockpit_dx[k], mnw.cockpit_dy[k])) {
      if (c.own_flag != nullptr) *c.own_flag = 1;
      return true;
    }
  }
  return false;
}

bool region_fits_scratch(int w, int h)
{
  // The signs are tested first so that a negative side cannot turn into a huge unsigned number,
  // and the product is formed in size_t to avoid int overflow.
  return w > 0 && h > 0 && static_cast<std::size_t>(w) * static_cast<std::size_t>(h) <= scratch_pixels;
}

// The aircraft loader may run on the loader thread, whose context has no
// part in the main thread's cached state and window layout.
bool on_main_thread() { return THREAD_is_main_thread() || !THREAD_is_inited(); }

void load_scratch(int slot, const char* name, int w, int h)
{
  if (on_main_thread()) OGL_setstate(1, 1, 1, 0, 1, 1);
  // load_texture is given no size, so the shared scratch size must be set before it.
  scratch_dx = w;
  scratch_dy = h;
  tman.load_texture(tex_fail_fatal, slot, scratch_tex_flags, tex_load_now, name);
}

// Texture slots 350 to 357 as textures of the scratch buffer, for the
// rectangles the framebuffer way of the panel textures cannot serve.
void make_cockpit_scratch_textures(const veh_class& v, int k)
{
  // The slots are emptied before the object is checked, so an aircraft without an interior cockpit
  // object keeps no textures from an earlier one.
  for (int s = panel_tex_first; s < panel_tex_lit_first + panel_tex_regions; ++s) tman.unload_texture(s);
  const obj_mod_struct* obj = v.cockpit_obj_inn.get();
  if (obj == nullptr) return;
  if ((obj->flags & obj_mod_struct::full_panel) != 0 && glExt.framebuf_avail == 0)
    load_scratch(panel_tex_first, scratch_rgb_name, tex_size_for(mnw.cockpit_dx[k]), tex_size_for(mnw.cockpit_dy[k]));
  const int regions = std::min(static_cast<int>(obj->panel_regions.size()), panel_tex_regions);
  for (int j = 0; j < regions; ++j) {
    const obj_panel_region_struct& r = obj->panel_regions[static_cast<std::size_t>(j)];
    if (r.utilized == 0) continue;
    const int w = r.bounds[2] - r.bounds[0];
    const int h = r.bounds[3] - r.bounds[1];
    // With framebuffers, only regions wider or taller than panel_max_px still need the scratch
    // buffer.
    if (glExt.framebuf_avail != 0 && w <= panel_max_px && h <= panel_max_px) continue;
    if (!region_fits_scratch(w, h)) {
      xer_write("** WARNING: cockpit panel region " + std::to_string(j) + " (" + std::to_string(w) + " x " +
                std::to_string(h) + " pixels) does not fit the scratch buffer and gets no panel texture.\n");
      continue;
    }
    load_scratch(panel_tex_first + j, scratch_rgb_name, w, h);
    load_scratch(panel_tex_lit_first + j, scratch_lit_name, w, h);
  }
}

// Rows to add to stored vertical positions. With the 768-row minimum, a 900-row panel gives 132
// and a 1024-row one 256; taller panels stay at 256.
int vertical_shift(int h)
{
  if (h > tall_panel) return tall_shift;
  return std::max(h - panel_min_rows, 0);
}

void reset_start_scroll(const veh_class& v, int k, int h)
{
  const float win_h = static_cast<float>(wins.draw_dy) / (wins.ui_scale > 0.0f ? wins.ui_scale : 1.0f);
  const float most = std::max(static_cast<float>(h) - win_h, 0.0f);
  // A 1024-row panel in a 768-unit window can scroll 256, so a default of 100 starts at 156; the
  // clamps cover defaults outside that range.
  float r = most - v.acf_scrolldef_y;
  if (r < 0.0f) r = 0.0f;
  if (r > most) r = most;
  zoom.current_scroll_mode_x = 0;
  zoom.current_scroll_mode = 1;
  if (k == panel_view_front) {
    zoom.pan_x = 0.0f;
    zoom.pan_y = r;
  }
}

void place_reserved_hud(veh_class& v)
{
  const std::size_t n = v.panl.size();
  if (n < reserved_records) return;
  const float xs[3] = {0.0f, -hud_side_x, hud_side_x};
  for (std::size_t r = 0; r < 3; ++r) {
    veh_panl_class& rec = v.panl[n - reserved_records + r];
    rec.ins_x = xs[r];
    rec.ins_y = 0.0f;
    rec.ins_specs = 0;
    rec.ins_size = 1.0f;
  }
}

std::string with_suffix(std::string path, const char* suffix)
{
  nuke_ext(path);
  return path + suffix;
}

void paint_backgrounds(veh_class& v, int k, const view_build& b, int s)
{
  const int n = static_cast<int>(v.panl.size());
  const int w = mnw.cockpit_dx[k];
  const int h = mnw.cockpit_dy[k];
  // The reserved records at the end are left out. The arithmetic is in int, so fewer than nine
  // records give a negative bound and no passes.
  for (int i = 0; i <= n - reserved_records - 1; ++i) {
    veh_panl_class& rec = v.panl[static_cast<std::size_t>(i)];
    if (rec.ins_type == -1 || !use_this_ins(i, k == panel_view_3d ? 1 : 0)) continue;
    // The lit view paints the same records as the front panel, so shifting them there too would
    // move them twice.
    if (k != panel_view_lit) rec.ins_y += static_cast<float>(s);
    std::string shared, own_2d, own_panel;
    ins_paths(i, shared, own_2d, own_panel);
    // The first success wins: own_panel for the 3-D panel or the _LIT picture for the lit view,
    // then own_2d, then shared.
    if (k == panel_view_3d && panel_load_inst_bkgnd(0, i, own_panel, b.panel, w, h)) continue;
    if (k == panel_view_lit && panel_load_inst_bkgnd(1, i, with_suffix(own_2d, "_LIT.png"), b.panel, w, h)) continue;
    if (panel_load_inst_bkgnd(0, i, own_2d, b.panel, w, h)) continue;
    panel_load_inst_bkgnd(0, i, shared, b.panel, w, h);
  }
}

// A plane or mask of another size than the panel is resampled to the
// panel's size (nearest pixel), so every later read stays inside it.
unsigned char* fit_to_panel(unsigned char* img, int iw, int ih, int bpp, int w, int h)
{
  // Takes over img: either it comes back unchanged or it is freed and a new buffer is returned, so
  // callers must use only the result.
  if (iw == w && ih == h) return img;
  auto* out = static_cast<unsigned char*>(std::calloc(static_cast<std::size_t>(w) * h * bpp, 1));
  for (int y = 0; y < h; ++y) {
    // Widened before multiplying to avoid overflow. Growing 512 rows to 1024 maps row 1023 to 511,
    // so the last source row is never passed.
    const int sy = static_cast<int>(static_cast<long long>(y) * ih / h);
    for (int x = 0; x < w; ++x) {
      const int sx = static_cast<int>(static_cast<long long>(x) * iw / w);
      const unsigned char* src = img + (static_cast<std::size_t>(sy) * iw + sx) * bpp;
      std::copy_n(src, bpp, out + (static_cast<std::size_t>(y) * w + x) * bpp);
    }
  }
  std::free(img);
  return out;
}

// One overlay plane as a single channel of the panel's size; null when the
// file does not load. A plane made for a panel under 768 rows grows as the
// panel did.
unsigned char* load_plane(const std::string& path, int w, int h, int source_line)
{
  if (path.size() >= panel_path_limit) return nullptr;
  unsigned char* img = nullptr;
  TEX_image_desc desc;
  if (!TEX_load_any_ext(path, img, GL_ALPHA, 0, png_alpha_keep, 0, desc)) return nullptr;
  int ih = desc.height;
  // The rows keep their place from index 0 and the added ones are zero; without this the plane
  // would be stretched by fit_to_panel.
  if (desc.width == w && ih < panel_min_rows && h == panel_min_rows) {
    auto* grown = static_cast<unsigned char*>(std::calloc(static_cast<std::size_t>(desc.width) * panel_min_rows, 1));
    std::copy_n(img, static_cast<std::size_t>(desc.width) * ih, grown);
    std::free(img);
    img = grown;
    ih = panel_min_rows;
  }
  if (desc.width != w || ih != h) {
    __MACIBM_alert(wins.cur_win, "Your panel overlay must be the same size as the panel itself.", path, "", "", t_warn,
                   "Panel/p_init", source_line);
    // A wrong size only raises the alert and is resampled, but an empty image has no pixel to
    // sample and is dropped.
    if (desc.width <= 0 || ih <= 0) {
      std::free(img);
      return nullptr;
    }
  }
  return fit_to_panel(img, desc.width, ih, 1, w, h);
}

// The front panel's light overlays "-1" to "-4", or its full-colour mask.
void load_front_overlays(veh_class& v, view_build& b, overlay_planes& planes)
{
  const int w = mnw.cockpit_dx[panel_view_front];
  const int h = mnw.cockpit_dy[panel_view_front];
  if (b.panel == nullptr || b.loaded_path.empty()) return;
  std::string base = b.loaded_path;
  nuke_ext(base);
  const std::string names[4] = {base + "-1.png", base + "-2.png", base + "-3.png", base + "-4.png"};
  constexpr int lines[4] = {394, 388, 399, 404};
  // The "-2" file decides the kind: if it loads, the files are separate light planes, and the
  // other three may stay null; if not, "-1" is tried as a full-colour mask.
  planes.plane[1] = load_plane(names[1], w, h, lines[1]);
  if (planes.plane[1] != nullptr) {
    for (int p : {0, 2, 3}) planes.plane[p] = load_plane(names[p], w, h, lines[p]);
    planes.w = w;
    planes.h = h;
    const std::size_t count = static_cast<std::size_t>(w) * h;
    b.second = static_cast<unsigned char*>(std::malloc(count * 4));
    // The shadow plane "-1" goes last, into alpha, which is why pack_view must not make this
    // picture opaque.
    TEX_pack_rgba(planes.plane[1], planes.plane[2], planes.plane[3], planes.plane[0], count, b.second);
    // Only a marker until pack_view, which frees these pixels and points the entry at the packed
    // copy.
    cockpit_array_mix[panel_view_front] = b.second;
    return;
  }
  unsigned char* mask = nullptr;
  int mw = 0;
  int mh = 0;
  if (!panel_load_bitmap(names[0], mask, mw, mh)) return;
  if (mw != w || mh != h) {
    xer_write("** WARNING: the panel mask " + names[0] + " is the wrong size for the panel and may look wrong.\n");
    v.is_valid = 0;
    mask = fit_to_panel(mask, mw, mh, 4, w, h);
  }
  b.second = mask;
}

void make_opaque(unsigned char* rgba_pixels, std::size_t count)
{
  for (std::size_t p = 0; p < count; ++p) rgba_pixels[4 * p + 3] = 255;
}

// Replaces the view's pictures by their run-length packed form.
void pack_view(int k, view_build& b)
{
  TEX_image_desc desc;
  desc.format = GL_RGBA;
  desc.width = mnw.cockpit_dx[k];
  desc.height = mnw.cockpit_dy[k];
  // Read before the entry is cleared, because the raw pointer in it is about to be freed.
  const bool mixed = cockpit_array_mix[k] != nullptr;
  cockpit_array_mix[k] = nullptr;
  auto pack = [&](unsigned char*& pixels) -> unsigned char* {
    if (pixels == nullptr) return nullptr;
    std::uint32_t* packed = nullptr;
    TEX_pack_image_rle(desc, pixels, panel_max_px, panel_max_px, rle_segment, packed);
    std::free(pixels);
    pixels = nullptr;
    return reinterpret_cast<unsigned char*>(packed);
  };
  cockpit_array[k] = pack(b.panel);
  if (b.second != nullptr && !mixed) make_opaque(b.second, static_cast<std::size_t>(desc.width) * desc.height);
  cockpit_array_1[k] = pack(b.second);
  // The light-weight flag: the second picture is a set of light overlays.
  if (mixed) cockpit_array_mix[k] = cockpit_array_1[k];
}

}  // namespace

void panel_free_view(int k)
{
  // cockpit_array_mix is not freed: after packing it is null or shares the pointer in
  // cockpit_array_1. Nulling all three makes a repeated call harmless.
  std::free(cockpit_array[k]);
  std::free(cockpit_array_1[k]);
  cockpit_array[k] = cockpit_array_1[k] = cockpit_array_mix[k] = nullptr;
  mnw.cockpit_dx[k] = mnw.cockpit_dy[k] = 0;
}

void panel_free_views()
{
  for (int k = 0; k < panel_views; ++k) panel_free_view(k);
}

void veh_class::init_panel()
{
  colr.col_assign(col_green_arc, acf_rgb_green_arc[0], acf_rgb_green_arc[1], acf_rgb_green_arc[2]);
  colr.col_assign(col_yellow_arc, acf_rgb_yellow_arc[0], acf_rgb_yellow_arc[1], acf_rgb_yellow_arc[2]);
  colr.col_assign(col_red_arc, acf_rgb_red_arc[0], acf_rgb_red_arc[1], acf_rgb_red_arc[2]);
  own_panel_front = 0;
  own_panel_lit = 0;

  overlay_planes planes;
  bool scratch_made = false;
  for (int k : view_order) {
    panel_free_view(k);
    view_build b;
    load_view_picture(*this, k, b);
    const int h = mnw.cockpit_dy[k];
    // The 3-D panel comes first in view_order, so its packed picture is already in place when the
    // front view asks.
    const bool has_3d_panel = cockpit_array[panel_view_3d] != nullptr;
    // Made once, from the 3-D panel if it has a picture and otherwise from the front panel,
    // because the full-panel texture takes its size from that view.
    if (!scratch_made && ((k == panel_view_front && !has_3d_panel) || (k == panel_view_3d && b.panel != nullptr))) {
      make_cockpit_scratch_textures(*this, k);
      scratch_made = true;
    }
    if (on_main_thread()) OGL_pix_specs(0);
    const int s = vertical_shift(h);
    reset_start_scroll(*this, k, h);
    // Added in place to the aircraft's own values, as with the yaw string and ins_y, so a second
    // run on the same data would shift them again.
    if (k < panel_view_3d) acf_cockpit_planned_vanish_y[k] += static_cast<float>(s);
    if (k == panel_view_front) {
      acf_yawstring_y += static_cast<float>(s);
      place_reserved_hud(*this);
    }
    if (k == panel_view_front || k == panel_view_lit || k == panel_view_3d) paint_backgrounds(*this, k, b, s);
    if (k == panel_view_front) load_front_overlays(*this, b, planes);
    // Packing comes last, since it frees the pixels that painting and the overlays work on.
    pack_view(k, b);
  }
  // init_overlays is called either way, with nulls and a zero size when no "-2" plane loaded.
  if (planes.plane[1] != nullptr)
    init_overlays(planes.plane[0], planes.plane[1], planes.plane[2], planes.plane[3], planes.w, planes.h);
  else
    init_overlays(nullptr, nullptr, nullptr, nullptr, 0, 0);
}
