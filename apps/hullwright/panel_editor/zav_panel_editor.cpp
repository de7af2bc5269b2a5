/*
 * Draws the panel being edited at the current zoom and turns mouse actions into selecting, moving,
 * skewing, panning and adding instruments. draw first brings the cached record of each shown
 * instrument up to date through refresh; positions, hit tests and snapping then rely on the image
 * size held there. The mouse handlers store the bounds before anything else, because conversion
 * between screen and panel coordinates uses that stored copy. A click that does not pan opens an
 * undo command which click_up completes, and the drag calls in between work from the state
 * click_down left.
 */
#include "panel_editor/zav_panel_editor.h"

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>

#include "acdraw/panel_paths.h"
#include "ogl/ogl_affine_matrix.h"
#include "panel/ins_enum.h"
#include "panel/ins_families.h"
#include "panel/inst_class.h"
#include "files/file_ops.h"
#include "hwr_settings.h"
#include "hwr_undo.h"
#include "ogl/gl_state.h"
#include "ogl/ogl_draw.h"
#include "ogl/ogl_string.h"
#include "ogl/ogl_text_measure.h"
#include "panel_editor/zav_panel_globals.h"
#include "panel_editor/zav_panel_inst_picker.h"
#include "panel_editor/zav_panel_resources.h"
#include "panel_editor/zav_panel_window.h"
#include "shell/shell_globals.h"
#include "shell/x_input.h"
#include "tex/tex_obj.h"
#include "tex/tman.h"
#include "ui/wins.h"
#include "utl/translate.h"
#include "veh/veh.h"
#include "world/colr.h"

pnl_panel_editor* g_editor = nullptr;

namespace {

constexpr int k_panel_flags = 0x80402;
// In screen units like k_snap_reach, so handles are as easy to hit and guides pull as strongly at
// any zoom.
constexpr float k_handle_reach = 5.0f;
constexpr float k_snap_reach = 5.0f;
// snap_and_move passes k + 1 as the kind for its low, centre and high coordinates, so these values
// must stay 1, 2 and 3 in this order.
enum { lock_min = 1, lock_center = 2, lock_max = 3 };
constexpr int k_col_white = 0, k_col_red = 1, k_col_dark_grey = 6, k_col_green = 10, k_col_blue = 15;

// A guide offered by an instrument that is not being dragged. lo and hi are its extent across the
// other axis, used to draw the guide line.
struct lock_line {
  float lo, hi;
  int kind;
};
// Keyed by screen coordinate: gLockH holds x positions and gLockV y positions. They are filled
// when a drag starts and emptied when it ends.
std::map<float, lock_line> gLockH, gLockV;
// Guides the last drag step snapped to, left here for draw to show.
std::vector<pnl_lockresult> xAligns, yAligns;

// A path that starts with a slash is taken as complete; others are placed under app_path.
std::string full_path(const std::string& p) { return !p.empty() && p[0] == '/' ? p : app_path + p; }

// A load can return an object without a usable picture, so the placeholder and anything up to 2
// wide count as no image.
bool has_image(const TEX_obj* t) { return t != nullptr && t->gl_id.load() != tex_placeholder_name && t->dx_vis > 2; }

bool has_alpha(const TEX_obj* t) { return tman.has_alpha(t->slot) != 0; }

// Based on floor, so the result is from 0 up to 1 for negative values too: -0.25 gives 0.75.
float frac(float v) { return v - std::floor(v); }

// A panel picture that did not load leaves the placeholder in its slot; the
// canvas then keeps a panel of the smallest size rather than two pixels.
bool has_background() { return tman.tex_exists(pnl_background_slot) && !tman.tex_err(pnl_background_slot); }

}  // namespace

// Instruments of these types get skew handles, a check for a missing background, and their moving
// parts drawn by draw_generics.
bool pnl_is_generic_type(int t)
{
  return (t >= 795 && t <= 804) || t == 875 || t == 876 || t == 890 || t == 893 || (t >= 895 && t <= 897);
}

namespace {

// Whether the loaded panel picture has a lit companion beside it.
bool s_panel_lit_exists = false;
// Starts true, so the first refresh loads the picture without being told to.
bool s_background_stale = true;

// Replaces a three-letter extension with the suffix: a/b.png with _LIT.png gives a/b_LIT.png. A
// path without a dot in that place keeps its full name before the suffix.
std::string companion(const std::string& path, const char* suffix)
{
  std::string p = path;
  if (p.size() >= 5 && p[p.size() - 4] == '.') p.resize(p.size() - 4);
  return p + suffix;
}

}  // namespace

void pnl_panel_background_stale() { s_background_stale = true; }

// Returns true when a load was tried, whether or not a picture was found.
bool pnl_refresh_panel_background()
{
  if (!s_background_stale) return false;
  pnl_load_panel_background();
  return true;
}

// Tries the views in order, and sources 0 to 3 within each, and keeps the first picture that
// loads. In 3-D, view 9 is tried before view 0, which serves as the fallback.
void pnl_load_panel_background()
{
  // Cleared before the attempt, so a panel without a picture is not looked for again on each
  // refresh until it is marked stale once more.
  s_background_stale = false;
  s_panel_lit_exists = false;
  if (veh.empty()) return;
  const bool is_3d = pnl_is_3d();
  std::vector<int> views;
  if (is_3d) views.push_back(9);
  views.push_back(0);
  for (int view : views)
    for (int source = 0; source <= 3; ++source) {
      std::string path;
      if (!panel_path(source, view, path) || path.empty()) continue;
      if (tman.load_texture_idx(tex_fail_quiet, pnl_background_slot, k_panel_flags, tex_load_now, full_path(path)) != 0 &&
          !tman.tex_err(pnl_background_slot)) {
        s_panel_lit_exists = file_exists(full_path(companion(path, "_LIT.png")));
        return;
      }
    }
}

pnl_panel_editor::pnl_panel_editor(pnl_scroller* s) : pnl_child_widget(s), scroller(s) { g_editor = this; }

pnl_panel_editor::~pnl_panel_editor()
{
  // The images go with the canvas; another canvas prepares them again.
  for (inst_class::ins_temp_t& t : inst.ins_temp) {
    t.drop_images();
    // Type -1 marks the record as not prepared, which makes refresh load the image again.
    t.snapshot.ins_type = -1;
  }
  // A newer canvas may have registered itself already, and its pointer must be kept.
  if (g_editor == this) g_editor = nullptr;
}

// Returns null for a slot outside the panel's records. The list grows here when needed, which may
// move its elements, so do not hold a returned pointer while instruments are added.
inst_class::ins_temp_t* pnl_panel_editor::record(int slot)
{
  if (slot < 0 || slot >= pnl_num_records()) return nullptr;
  // Instruments added since the last preparation get default records.
  if (static_cast<int>(inst.ins_temp.size()) < pnl_num_records()) inst.ins_temp.resize(pnl_num_records());
  return &inst.ins_temp[static_cast<std::size_t>(slot)];
}

void pnl_panel_editor::store(const float* b) { std::copy(b, b + 4, bounds); }

// Screen to panel coordinates. With bounds starting at 100 and zoom 2, screen x 300 is panel x
// 100; p2s_x is the exact reverse.
float pnl_panel_editor::s2p_x(float x) const { return (x - bounds[0]) / zoom(); }
float pnl_panel_editor::s2p_y(float y) const { return (y - bounds[1]) / zoom(); }
float pnl_panel_editor::p2s_x(float px) const { return px * zoom() + bounds[0]; }
float pnl_panel_editor::p2s_y(float py) const { return py * zoom() + bounds[1]; }

// Vertical shift between ins_y and the canvas, taken from the part of the picture above 768 and
// limited to 256. Heights of 768, 900 and 2048 give 0, 132 and 256. It must be added when placing
// an instrument and subtracted when storing a position.
float pnl_panel_editor::yoff() const
{
  const float h = has_background() ? tman.tex_dy_vis(pnl_background_slot) : 0.0f;
  return std::clamp(h - 768.0f, 0.0f, 256.0f);
}

// Without a picture the canvas keeps a size of 1024 by 768 times the zoom, so there is still room
// to work.
void pnl_panel_editor::minimum_size(float& w, float& h)
{
  const bool bg = has_background();
  w = (bg ? tman.tex_dx_vis(pnl_background_slot) : 1024.0f) * zoom();
  h = (bg ? tman.tex_dy_vis(pnl_background_slot) : 768.0f) * zoom();
}

int pnl_panel_editor::want_draw_ins(int slot) const
{
  const veh_panl_class& r = pnl_records()[slot];
  return (r.edit_flags & HIDE) == 0 && r.ins_type != pnl_group_type;
}

// Locked instruments stay visible through want_draw_ins but are left out here, so the mouse cannot
// pick them.
int pnl_panel_editor::want_sel_ins(int slot) const
{
  const veh_panl_class& r = pnl_records()[slot];
  return (r.edit_flags & (HIDE | LOCKED)) == 0 && r.ins_type != pnl_group_type;
}

// Does not grow the list as record does, since this method is const. A slot without a record gives
// an empty text, so callers may pass -1.
const std::string& pnl_panel_editor::problems_of(int slot) const
{
  static const std::string none;
  return slot >= 0 && slot < static_cast<int>(inst.ins_temp.size()) ? inst.ins_temp[static_cast<std::size_t>(slot)].problems
                                                                     : none;
}

// Works out the screen rectangle from centre, image size and scale, and returns 0 when there is no
// image to measure. An image 100 wide at scale 1 and ins_x 200 spans 150 to 250 in panel units.
// corners may be null, or must hold 16 floats: four skewed corners from bottom left clockwise,
// then four edge midpoints. The plain rectangle ignores the skew.
int pnl_panel_editor::calc_instrument_position(int slot, float* l, float* b, float* r, float* t, float* corners)
{
  const inst_class::ins_temp_t* own = record(slot);
  if (own == nullptr) return 0;
  const veh_panl_class& rec = pnl_records()[slot];
  const TEX_obj* img = own->main_image;
  if (rec.ins_type == pnl_empty_type || img == nullptr) return 0;
  const float w = img->dx_vis * rec.ins_size, h = img->dy_vis * rec.ins_size;
  // Whole panel units keep the image pixels from straddling two positions at zoom 1.
  const float left = std::trunc(rec.ins_x - 0.5f * w);
  const float right = std::trunc(left + w);
  const float bottom = std::trunc(rec.ins_y + yoff() - 0.5f * h);
  const float top = std::trunc(bottom + h);
  *l = p2s_x(left);
  *r = p2s_x(right);
  *b = p2s_y(bottom);
  *t = p2s_y(top);
  if (corners != nullptr) {
    const float p[8] = {left + rec.dx_bl,  bottom + rec.dy_bl, left + rec.dx_tl,  top + rec.dy_tl,
                        right + rec.dx_tr, top + rec.dy_tr,    right + rec.dx_br, bottom + rec.dy_br};
    for (int k = 0; k < 4; ++k) {
      corners[2 * k] = p2s_x(p[2 * k]);
      corners[2 * k + 1] = p2s_y(p[2 * k + 1]);
    }
    for (int k = 0; k < 4; ++k) {
      // Midpoint k lies between corners k and k + 1; the remainder joins the bottom right corner
      // back to the bottom left for the last one.
      const int a = k, c = (k + 1) % 4;
      corners[8 + 2 * k] = (corners[2 * a] + corners[2 * c]) / 2.0f;
      corners[9 + 2 * k] = (corners[2 * a + 1] + corners[2 * c + 1]) / 2.0f;
    }
  }
  return 1;
}

// Shifts the centre so that its fraction matches half the image size, which puts the edges on
// whole units at scale 1. An image 101 wide needs .5, so ins_x 200.25 becomes 200.5; one 100 wide
// takes 200.75 to 200. The box moves by the same amount. Without a loaded image nothing changes.
void pnl_panel_editor::clamp_ins(int slot)
{
  const inst_class::ins_temp_t* own = record(slot);
  if (own == nullptr || own->main_image == nullptr) return;
  veh_panl_class& r = pnl_records()[slot];
  const TEX_obj* img = own->main_image;
  const float dx = frac(img->dx_vis / 2.0f) - frac(r.ins_x);
  const float dy = frac(img->dy_vis / 2.0f) - frac(r.ins_y);
  r.ins_x += dx;
  r.box_l += dx;
  r.box_r += dx;
  r.ins_y += dy;
  r.box_b += dy;
  r.box_t += dy;
}

void pnl_panel_editor::reload_images()
{
  // The slot is emptied first so the picture is read anew. Instrument images follow at the next
  // draw, when refresh finds the cleared snapshots.
  tman.unload_texture(pnl_background_slot);
  pnl_load_panel_background();
  for (inst_class::ins_temp_t& t : inst.ins_temp) t.snapshot.ins_type = -1;
}

// Compares the record with its snapshot and stops when nothing relevant changed, so the file
// checks and messages below are not repeated on every draw. A move or resize redoes the box and
// the checks, while a new type or name also reloads the image. The slot must be valid.
void pnl_panel_editor::refresh(int slot)
{
  inst_class::ins_temp_t& c = *record(slot);
  veh_panl_class& r = pnl_records()[slot];
  const veh_panl_class& old = c.snapshot;
  const bool prepared = old.ins_type != -1;
  const bool same = prepared && old.ins_type == r.ins_type && old.lighting_mode == r.lighting_mode &&
                    std::strncmp(old.pngfile, r.pngfile, panl_name_len) == 0 && old.ins_x == r.ins_x &&
                    old.ins_y == r.ins_y && old.ins_size == r.ins_size;
  if (same) return;
  // Must be worked out before the snapshot is overwritten: old refers to that same snapshot and
  // would then always match r.
  const bool reload = !prepared || old.ins_type != r.ins_type || std::strncmp(old.pngfile, r.pngfile, panl_name_len) != 0;
  c.snapshot = r;
  // Messages are collected from scratch on every pass, and the checks below, including
  // check_overlays, add to this text.
  c.problems.clear();
  if (reload) {
    inst_class::ins_temp_t::drop(c.main_image);
    std::string shared, own_2d, own_panel;
    ins_paths(slot, shared, own_2d, own_panel);
    // Tries the panel's own image first and then the 2-D one. A result without a usable picture is
    // released before the next attempt.
    TEX_obj* t = tman.load_texture_obj(tex_fail_quiet, k_panel_flags, tex_load_now, full_path(own_panel));
    if (!has_image(t)) {
      if (t != nullptr) t->release_suspend();
      t = tman.load_texture_obj(tex_fail_quiet, k_panel_flags, tex_load_now, full_path(own_2d));
    }
    c.main_image_failed = has_image(t) ? 0 : 1;
    if (c.main_image_failed != 0) {
      if (t != nullptr) t->release_suspend();
      // A type without an image of its own is no install fault: it just
      // cannot be shown on the canvas.
      t = tman.load_texture_obj(tex_fail_quiet, k_panel_flags, tex_load_now, full_path(shared));
      if (!has_image(t)) {
        if (t != nullptr) t->release_suspend();
        t = nullptr;
      }
    }
    c.main_image = t;
    tman.purge_unused_texes();
  }
  if (c.main_image == nullptr) {
    // A size of 0 also tells the next pass that there is no earlier image to compare with.
    c.main_image_w = c.main_image_h = 0;
  } else {
    const int w = c.main_image->dx_vis, h = c.main_image->dy_vis;
    // A change between odd and even size shifts the fraction the centre needs, as from 100 to 101
    // wide, so the instrument is aligned again. The first image after none leaves the stored
    // position alone.
    if (c.main_image_w != 0 && c.main_image_h != 0 &&
        ((w % 2) != (c.main_image_w % 2) || (h % 2) != (c.main_image_h % 2)))
      clamp_ins(slot);
    c.main_image_w = w;
    c.main_image_h = h;
  }
  const bool generic = pnl_is_generic_type(r.ins_type);
  // An empty name means no background was asked for, so its absence is not reported.
  if (generic && r.pngfile[0] != 0 && c.main_image_failed != 0)
    record(slot)->problems += UTL_translate_string("This instrument is missing its background image.\n");
  {
    std::string shared, own_2d, own_panel;
    ins_paths(slot, shared, own_2d, own_panel);
    if (!s_panel_lit_exists && file_exists(full_path(companion(own_2d, "_LIT.png"))))
      record(slot)->problems += UTL_translate_string("This instrument has a LIT background, but it will not be used in this panel!\n");
  }
  if (c.main_image != nullptr) {
    const float w = static_cast<float>(c.main_image_w), h = static_cast<float>(c.main_image_h);
    // The box is kept in panel coordinates without yoff, unlike the screen rectangle from
    // calc_instrument_position.
    r.box_l = std::trunc(r.ins_x - 0.5f * w * r.ins_size);
    r.box_r = std::trunc(r.ins_x + 0.5f * w * r.ins_size);
    r.box_b = std::trunc(r.ins_y - 0.5f * h * r.ins_size);
    r.box_t = std::trunc(r.ins_y + 0.5f * h * r.ins_size);
    // Taken again because clamp_ins may have moved the record since the first copy; otherwise the
    // next draw would see a change and repeat all this work.
    c.snapshot = r;
    if (generic) veh[0].init_one_overlay(slot, -1);
  }
  check_overlays(slot);
  if (c.main_image != nullptr) {
    const float w = static_cast<float>(c.main_image_w), h = static_cast<float>(c.main_image_h);
    // At scale 1 the centre must sit on .5 for an odd size and on a whole number for an even one.
    // Scaled instruments are not held to this.
    const bool x_ok = frac(r.ins_x) == frac(w / 2.0f), y_ok = frac(r.ins_y) == frac(h / 2.0f);
    if (r.ins_size == 1.0f && (!x_ok || !y_ok))
      record(slot)->problems += UTL_translate_string("This instrument is not correctly aligned.\n");
  }
  bool bad_kf = false;
  for (int k = 0; k < std::min(r.kf_count, panl_key_frames); ++k) {
    if (!std::isfinite(r.kf_input[k]) || !std::isfinite(r.kf_output[k])) bad_kf = true;
    // Powers belong to the gaps between key frames, so there is one fewer of them: with 3 frames,
    // entries 0 and 1 are tested.
    if (k < r.kf_count - 1 && !std::isfinite(r.kf_power[k])) bad_kf = true;
  }
  if (bad_kf) c.problems += UTL_translate_string("This instrument has invalid key frames.  Please re-enter the key frame values.");
  // The range test on kf_count keeps the index of the last frame valid before first and last
  // outputs are compared.
  if (r.ins_type == 799 && r.kf_count > 0 && r.kf_count <= panl_key_frames && r.kf_output[r.kf_count - 1] < r.kf_output[0])
    record(slot)->problems += UTL_translate_string(
        "The key frames of your handles go in the wrong direction.  Reverse the key frame table to fix this!\n");
}

// Paints back to front: panel picture, instrument images, moving parts, number labels, outlines
// and handles, selection band, snap guides and last the error text.
void pnl_panel_editor::draw(const float* b, const float* clip)
{
  store(b);
  if (veh.empty()) return;
  const hwr_settings& v = hwr_stg;
  if (v.show_panel && has_background()) {
    // Share of the texture that the visible picture fills, so padding is not drawn. The max avoids
    // a division by zero.
    const float s = tman.tex_dx_vis(pnl_background_slot) / std::max(1.0f, tman.tex_dx_tot(pnl_background_slot));
    const float t = tman.tex_dy_vis(pnl_background_slot) / std::max(1.0f, tman.tex_dy_tot(pnl_background_slot));
    OGL_2dquad(pnl_background_slot, k_col_white, 1.0f, b[0], b[1], 0, 0, b[0], b[3], 0, t, b[2], b[3], s, t, b[2], b[1],
               s, 0, 1, 3, GL_MODULATE);
  }
  const int n = pnl_num_records();
  // Called to grow ins_temp to the number of records before the loops; the result is not needed.
  record(0);
  const bool is_3d = pnl_is_3d();
  auto shown = [&](int s) {
    return pnl_in_section(s, is_3d) && pnl_records()[s].ins_type != pnl_empty_type && want_draw_ins(s);
  };
  // All records are refreshed before any is painted, because the positions used below need the
  // image and may be shifted by clamp_ins.
  for (int s = 0; s < n; ++s)
    if (shown(s)) refresh(s);
  // The opacity setting covers the upper half of the range, so instruments do not fade out fully:
  // 0 gives 0.5, 0.4 gives 0.7 and 1 gives 1.
  const float alpha = std::clamp(0.5f + 0.5f * v.opacity, 0.5f, 1.0f);
  for (int s = 0; s < n; ++s) {
    float l, bo, r, t;
    if (!shown(s) || !calc_instrument_position(s, &l, &bo, &r, &t, nullptr)) continue;
    veh_panl_class& rec = pnl_records()[s];
    // The head-up horizon sits at the height of the panel view's horizon.
    if (rec.ins_type == inst_HUD_horizon && rec.ins_x >= 0 && rec.ins_x <= pnl_window_width() && rec.ins_y >= 0 &&
        rec.ins_y <= pnl_window_height())
      rec.ins_y = veh[0].acf_cockpit_planned_vanish_y[0];
    pnl_set_color(pnl_col_canvas);
    // Selection outranks the lock, so a selected locked instrument shows the selection colour set
    // on the line above.
    const int tint = g_panel_sel->count(s) != 0 ? pnl_text_slot : (rec.edit_flags & LOCKED) != 0 ? k_col_dark_grey : k_col_white;
    const TEX_obj* img = inst.ins_temp[static_cast<std::size_t>(s)].main_image;
    const float u = img->dx_vis / std::max(1.0f, static_cast<float>(img->dx_tot));
    const float w = img->dy_vis / std::max(1.0f, static_cast<float>(img->dy_tot));
    OGL_2dquad(img->slot, tint, alpha, l, bo, 0, 0, l, t, 0, w, r, t, u, w, r, bo, u, 0, 1, 1, GL_MODULATE);
  }
  if (v.show_inst_overlays) draw_generics(shown);
  // Holding the option key numbers the instruments of each type in slot order. Hidden ones are
  // counted and labelled too. The third of a generic type with dref_use_idx 2 reads 3 [2].
  if (has_optionkey()) {
    std::map<int, int> count;
    for (int s = 0; s < n; ++s) {
      const veh_panl_class& rec = pnl_records()[s];
      if (!pnl_in_section(s, is_3d) || rec.ins_type == pnl_empty_type || rec.ins_type == pnl_group_type) continue;
      const int k = ++count[rec.ins_type];
      char text[64];
      if (pnl_is_generic_type(rec.ins_type) && rec.dref_use_idx != -1)
        std::snprintf(text, sizeof text, "%1.0f [%1.0f]", static_cast<double>(k), static_cast<double>(rec.dref_use_idx));
      else
        std::snprintf(text, sizeof text, "%1.0f", static_cast<double>(k));
      const float x = p2s_x(rec.ins_x), y = p2s_y(rec.ins_y + yoff());
      OGL_grayrect(x - 2, y - 3, x + OGL_measure_string(text) + 2, y + 11, 0.5f);
      OGL_string(k_col_green, x, y, text, 9999, charset_prop, just_left);
    }
  }
  OGL_setstate(1, 0, 1, 1, 1, 1);
  for (int s = 0; s < n; ++s) {
    const bool selected = g_panel_sel->count(s) != 0;
    const bool flagged = v.show_errors && !problems_of(s).empty();
    float l, bo, r, t, pts[16];
    // Outlines go to selected instruments and, when errors are shown, to those with a problem. All
    // 16 floats are requested for the corners and the handles.
    if (!(selected || flagged) || !shown(s) || !calc_instrument_position(s, &l, &bo, &r, &t, pts)) continue;
    const bool edited = s == pnl_get_panel_subsel();
    pnl_set_color(edited ? pnl_col_canvas_current : pnl_col_canvas);
    // Red replaces the colour just written to the same slot, so this must come after pnl_set_color
    // and before the slot is made current.
    if (flagged) colr.col_assign(pnl_text_slot, 1.0f, 0.0f, 0.0f);
    colr.set_index(pnl_text_slot, 1.0f);
    glLineWidth(edited ? 2.0f : 1.0f);
    glBegin(GL_LINE_LOOP);
    for (int k = 0; k < 4; ++k) glVertex2f(pts[2 * k], pts[2 * k + 1]);
    glEnd();
    glLineWidth(1.0f);
    if (selected && pnl_is_generic_type(pnl_records()[s].ins_type)) {
      for (int k = 0; k < 8; ++k) {
        // OpenGL does not accept a size change between glBegin and glEnd, so each handle gets its
        // own pair. skew_corner counts from 1, and 0 means no handle is held.
        glPointSize(skew_slot == s && skew_corner == k + 1 ? 6.0f : 5.0f);
        glBegin(GL_POINTS);
        glVertex2f(pts[2 * k], pts[2 * k + 1]);
        glEnd();
      }
      glPointSize(1.0f);
    }
  }
  if (selecting)
    OGL_grayrect(std::min(start_x, last_x), std::min(start_y, last_y), std::max(start_x, last_x),
                 std::max(start_y, last_y), 0.5f);
  auto guide_colour = [](int kind) { return kind == lock_min ? k_col_green : kind == lock_center ? k_col_blue : k_col_red; };
  // The line starts at the centre of the moved instrument and runs to the far end of the one it
  // lines up with. From y 100 to an instrument spanning 300 to 400 it ends at 400; from y 500 it
  // ends at 300.
  for (const pnl_lockresult& g : xAligns)
    OGL_line(guide_colour(g.kind), 0.7f, g.coord, g.other, g.coord, g.lo > g.other ? g.hi : g.lo);
  for (const pnl_lockresult& g : yAligns)
    OGL_line(guide_colour(g.kind), 0.7f, g.other, g.coord, g.lo > g.other ? g.hi : g.lo, g.coord);
  const int e = pnl_get_panel_subsel();
  if (v.show_errors && !problems_of(e).empty()) {
    pnl_set_color(pnl_col_text);
    // Placed by the clip rectangle rather than the canvas bounds, so the text stays in view when
    // the canvas is scrolled.
    OGL_string(pnl_text_slot, clip[0] + 5, clip[3] - 15, problems_of(e), std::trunc(clip[2] - clip[0] - 10),
               charset_prop, just_left);
  }
}

// Gathers facts about all layers first and then adds at most one message of each kind, however
// many layers share the fault. Runs from refresh, which has already cleared the old messages.
void pnl_panel_editor::check_overlays(int slot)
{
  const inst_class::ins_temp_t& c = *record(slot);
  const veh_panl_class& r = pnl_records()[slot];
  // Modes 1 and 4 add light over the day image and want no alpha; in the others the lit image
  // replaces the day one, so the two must agree on alpha.
  const bool back_lit = r.lighting_mode == 1 || r.lighting_mode == 4;
  bool lit_alpha = false, alpha_differs = false, any_lit = false, unpaired = false;
  for (int k = 0; k < inst_layers; ++k) {
    const TEX_obj *day = c.layer_image[k], *lit = c.lit_layer_image[k];
    lit_alpha |= lit != nullptr && has_alpha(lit);
    alpha_differs |= day != nullptr && lit != nullptr && has_alpha(day) != has_alpha(lit);
    any_lit |= lit != nullptr;
    // True when exactly one of the day and lit images is there; a layer with neither is not
    // counted.
    unpaired |= (day != nullptr) != (lit != nullptr);
  }
  if (back_lit && lit_alpha)
    record(slot)->problems += UTL_translate_string(
        "This instrument is back-lit or has additive lighting, but the LIT texture has an alpha channel.  Use an image "
        "over black without alpha for back-lit or additive LIT textures.\n");
  if (!back_lit && alpha_differs)
    record(slot)->problems += UTL_translate_string(
        "This instrument is will swap in the LIT textures at night, but the LIT texture does not have the same alpha as "
        "the day texture.  These LIT textures will REPLACE the daytime ones, so they need the same kind of alpha "
        "mask.\n");
  if (r.lighting_mode == 0 && s_panel_lit_exists && pnl_is_generic_type(r.ins_type) && any_lit)
    record(slot)->problems += UTL_translate_string(
        "This instrument is mechanical, but you have a _LIT texture.  The _LIT texture will REPLACE the daytime one.  "
        "This is probably a mistake.\n");
  if (back_lit && unpaired)
    record(slot)->problems += UTL_translate_string(
        "This instrument is back-lit or has additive lighting but is missing _LIT overlay textures.\n");
}

// Draws the moving parts through the normal instrument code, which works from global state. The
// pass, window origin, light levels, current instrument and matrix are changed for this and put
// back, so new early exits must come before the matrix is pushed or restore everything.
void pnl_panel_editor::draw_generics(const std::function<bool(int)>& shown)
{
  const int n = pnl_num_records();
  record(0);
  // The moving parts are shown, never operated: the canvas owns the mouse.
  const std::int32_t old_pass = inst.pass;
  inst.pass = panel_pass_lit_tex;
  for (int s = 0; s < n; ++s) {
    float l, b, r, t, pts[16];
    if (!shown(s) || !pnl_is_generic_type(pnl_records()[s].ins_type) ||
        !calc_instrument_position(s, &l, &b, &r, &t, pts))
      continue;
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    double m[16];
    // Built from the skewed corners and the plain rectangle, so the moving parts follow the same
    // skew as the background.
    make_affine_matrix(pts, l, b, r, t, m);
    glMultMatrixd(m);
    const float cx = (l + r) / 2, cy = (b + t) / 2;
    // OpenGL applies these to the drawing in reverse order: move the centre to the origin, scale
    // by the zoom, move back, and then skew. Scaling about the centre keeps the instrument in
    // place.
    glTranslatef(cx, cy, 0);
    glScalef(zoom(), zoom(), 1);
    glTranslatef(-cx, -cy, 0);
    inst.set_ins(s);
    const float ox = wins.org_x, oy = wins.org_y;
    // Puts the drawing origin at the instrument's centre for the call; both values are restored
    // right after it.
    wins.org_x += cx;
    wins.org_y += cy;
    colr.col_assign(inst_lit_col_slot, 1, 1, 1);
    // In daylight, as the canvas shows the instruments' own images.
    const std::array<float, 3> light{colr.cockpit_light_level[0], colr.cockpit_light_level[1],
                                     colr.cockpit_light_level[2]};
    std::fill(colr.cockpit_light_level, colr.cockpit_light_level + 3, 1.0f);
    update_gen_ins();
    std::copy(light.begin(), light.end(), colr.cockpit_light_level);
    wins.org_x = ox;
    wins.org_y = oy;
    // Leaves no instrument current, so later code does not work on this one by accident.
    inst.set_ins(-1);
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
  }
  inst.pass = old_pass;
}

// Lists selectable instruments from the last slot to the first. Drawing goes the other way, so the
// topmost one under the mouse comes first. Every slot in the list has a valid position, which is
// why callers ignore the result of calc_instrument_position.
std::vector<int> pnl_panel_editor::candidates()
{
  std::vector<int> out;
  const bool is_3d = pnl_is_3d();
  for (int s = pnl_num_records() - 1; s >= 0; --s) {
    float l, b, r, t;
    if (pnl_in_section(s, is_3d) && pnl_records()[s].ins_type != pnl_empty_type && want_sel_ins(s) &&
        calc_instrument_position(s, &l, &b, &r, &t, nullptr))
      out.push_back(s);
  }
  return out;
}

int pnl_panel_editor::click_down(const float* b, float x, float y, int)
{
  store(b);
  // Hand mode, the control key or the second mouse button pans. That path returns before an undo
  // command is begun.
  panning = hand_mode || has_controlkey() ? 1 : mnw.mouse_button2;
  if (panning) {
    start_x = x;
    start_y = y;
    return 1;
  }
  moved_x = moved_y = 0;
  selecting = dragging = 0;
  skew_corner = 0;
  for (int s : candidates()) {
    float l, bo, r, t, pts[16];
    calc_instrument_position(s, &l, &bo, &r, &t, pts);
    // Handles are tested before the body of the same instrument, as they lie on its outline and
    // the body would otherwise take the click.
    if (g_panel_sel->count(s) != 0 && pnl_is_generic_type(pnl_records()[s].ins_type)) {
      int hit = -1;
      for (int k = 0; k < 8 && hit < 0; ++k)
        if (std::hypot(pts[2 * k] - x, pts[2 * k + 1] - y) < k_handle_reach) hit = k;
      if (hit >= 0) {
        // Values 1 to 4 stand for corners and 5 to 8 for edge midpoints, in the order
        // calc_instrument_position returns them.
        skew_corner = hit + 1;
        skew_slot = s;
        UNDO_BeginCommand("Skew Instrument");
        break;
      }
    }
    // A drag starts only on something already selected, judged by its group. The loop goes on past
    // unselected instruments, so a selected one beneath them can still be dragged.
    if (l <= x && x <= r && bo <= y && y <= t && g_panel_sel->count(pnl_get_meta_instrument(s)) != 0) {
      UNDO_BeginCommand("Drag Instruments");
      dragging = 1;
      break;
    }
  }
  if (!dragging && !skew_corner) {
    UNDO_BeginCommand("Select Instruments");
    selecting = 1;
    // The selection the band builds on: empty for a plain click, the current selection with shift
    // held.
    band_base.clear();
    if (has_shiftkey())
      band_base = *g_panel_sel;
    else
      pnl_clr_sel();
  }
  // origin stays at the click for the whole drag, last follows the mouse, and start moves along
  // only while panning.
  start_x = last_x = origin_x = x;
  start_y = last_y = origin_y = y;
  if (selecting) update_select();
  if (dragging) {
    // The copies become the selection and are dragged while the originals stay. This must precede
    // gather_locks, so the originals, now unselected, can act as snap targets.
    if (has_optionkey()) {
      std::set<int> copies;
      pnl_sel_duplicate(copies);
      pnl_set_sel(copies);
    }
    gather_locks();
  }
  return 1;
}

// Collects the edges and centres of visible instruments that are not selected, in screen
// coordinates. This is done once per drag, since those instruments stay put. With caps lock on,
// the tables stay empty and nothing snaps.
void pnl_panel_editor::gather_locks()
{
  gLockH.clear();
  gLockV.clear();
  if (has_capslock()) return;
  const bool is_3d = pnl_is_3d();
  for (int s = 0; s < pnl_num_records(); ++s) {
    float l, b, r, t;
    if (!pnl_in_section(s, is_3d) || pnl_records()[s].ins_type == pnl_empty_type || g_panel_sel->count(s) != 0 ||
        !want_draw_ins(s) || !calc_instrument_position(s, &l, &b, &r, &t, nullptr))
      continue;
    // insert keeps the entry already there, so when two instruments share a coordinate the one in
    // the lower slot supplies the guide.
    gLockH.insert({std::floor(l), {b, t, lock_min}});
    gLockH.insert({std::floor((l + r) * 0.5f), {b, t, lock_center}});
    gLockH.insert({std::floor(r), {b, t, lock_max}});
    gLockV.insert({std::floor(b), {l, r, lock_min}});
    gLockV.insert({std::floor((b + t) * 0.5f), {l, r, lock_center}});
    gLockV.insert({std::floor(t), {l, r, lock_max}});
  }
}

namespace {

// Looks for guides within reach of one coordinate and updates the best match so far. For v 100
// with edge guides at 97 and 102, the first gives a snap of -3 and the second, being nearer,
// replaces it with 2. best, snap and aligns carry over between calls, so the result covers the
// whole selection.
void weigh(const std::map<float, lock_line>& table, float v, int kind, float other, float& best, float& snap,
           std::vector<pnl_lockresult>& aligns)
{
  for (auto it = table.lower_bound(v - k_snap_reach); it != table.end() && it->first < v + k_snap_reach; ++it) {
    const lock_line& e = it->second;
    // Centres line up with centres only, while either edge may meet either edge.
    if (!(e.kind == kind || (e.kind != lock_center && kind != lock_center))) continue;
    const float d = std::fabs(it->first - v);
    if (d < best) {
      best = d;
      snap = it->first - v;
      aligns.clear();
    }
    // Equal distances are all kept, so several guides can show at once; a nearer one has just
    // cleared the list.
    if (d == best) aligns.push_back({e.lo, e.hi, other, it->first, e.kind});
  }
}

}  // namespace

// tx and ty are the whole distance since the click, in panel units. What was applied before, snap
// included, is taken off first. If 10 plus a snap of 2 was applied and tx is 11, the records move
// by -1 to the plain position and are snapped afresh, so the mouse can pull free of a guide.
void pnl_panel_editor::snap_and_move(float tx, float ty)
{
  for (ins_sel_iterator it; it; ++it) {
    veh_panl_class& r = pnl_records()[*it];
    r.ins_x += tx - moved_x;
    r.box_l += tx - moved_x;
    r.box_r += tx - moved_x;
    r.ins_y += ty - moved_y;
    r.box_b += ty - moved_y;
    r.box_t += ty - moved_y;
  }
  xAligns.clear();
  yAligns.clear();
  float best_x = 9999, best_y = 9999, snap_x = 0, snap_y = 0;
  if (!has_capslock()) {
    for (ins_sel_iterator it; it; ++it) {
      float l, b, r, t;
      // An instrument without an image cannot set the snap but still moves with the rest.
      if (!calc_instrument_position(*it, &l, &b, &r, &t, nullptr)) continue;
      const float cx = std::floor((std::floor(l) + std::floor(r)) * 0.5f);
      const float cy = std::floor((std::floor(b) + std::floor(t)) * 0.5f);
      const float xs[3] = {std::floor(l), cx, std::floor(r)}, ys[3] = {std::floor(b), cy, std::floor(t)};
      for (int k = 0; k < 3; ++k) weigh(gLockH, xs[k], k + 1, cy, best_x, snap_x, xAligns);
      for (int k = 0; k < 3; ++k) weigh(gLockV, ys[k], k + 1, cx, best_y, snap_y, yAligns);
    }
  }
  // Guides are compared in screen units, so the snap is divided by the zoom. One correction goes
  // to the whole selection, which keeps its layout.
  const float sx = snap_x / zoom(), sy = snap_y / zoom();
  moved_x = tx + sx;
  moved_y = ty + sy;
  for (ins_sel_iterator it; it; ++it) {
    veh_panl_class& r = pnl_records()[*it];
    r.ins_x += sx;
    r.box_l += sx;
    r.box_r += sx;
    r.ins_y += sy;
    r.box_b += sy;
    r.box_t += sy;
  }
}

void pnl_panel_editor::click_drag(const float* b, float x, float y, int)
{
  store(b);
  // Shift holds the movement to the axis with the larger distance from the click. The limited
  // position is also what last_x and last_y store, so a skew drops the sideways movement it had
  // gathered.
  if ((dragging || skew_corner) && has_shiftkey()) {
    if (std::fabs(y - start_y) <= std::fabs(x - start_x))
      y = start_y;
    else
      x = start_x;
  }
  // The slot is tested again because the number of records may differ from when the handle was
  // grabbed.
  if (skew_corner && skew_slot >= 0 && skew_slot < pnl_num_records()) {
    const float dx = (x - last_x) / zoom(), dy = (y - last_y) / zoom();
    veh_panl_class& r = pnl_records()[skew_slot];
    float* corners[4][2] = {{&r.dx_bl, &r.dy_bl}, {&r.dx_tl, &r.dy_tl}, {&r.dx_tr, &r.dy_tr}, {&r.dx_br, &r.dy_br}};
    // A corner handle moves one corner and an edge handle the two at its ends. Handle 6 moves
    // corners 1 and 2, the top edge; handle 8 moves 3 and, by the remainder, 0.
    const int first = skew_corner <= 4 ? skew_corner - 1 : skew_corner - 5;
    const int second = skew_corner <= 4 ? -1 : (first + 1) % 4;
    for (int c : {first, second})
      if (c >= 0) {
        *corners[c][0] += dx;
        *corners[c][1] += dy;
      }
  }
  // Measured from the click and then rounded to whole panel units, so fractions do not pile up
  // over many calls. At zoom 2, 6 screen units are 3 panel units.
  if (dragging) snap_and_move(std::round((x - origin_x) / zoom()), std::round((y - origin_y) / zoom()));
  if (panning) {
    // Scrolls against the mouse movement and then resets the start, so each step counts once.
    scroller->scroll_by(start_x - x, start_y - y);
    start_x = x;
    start_y = y;
  }
  last_x = x;
  last_y = y;
  if (selecting) update_select();
}

void pnl_panel_editor::click_up(const float* b, float, float, int)
{
  store(b);
  // Completes the command that click_down began. Panning began none, and its click leaves these
  // three at 0.
  if (dragging || selecting || skew_corner) UNDO_CompleteCommand();
  selecting = dragging = panning = skew_corner = 0;
  band_base.clear();
  xAligns.clear();
  yAligns.clear();
  gLockH.clear();
  gLockV.clear();
}

// Returns 0 so the wheel is not taken here.
int pnl_panel_editor::scroll_wheel(const float* b, float, float, int)
{
  store(b);
  return 0;
}

// Starts from band_base every time, so instruments leave the selection again when the band
// shrinks.
void pnl_panel_editor::update_select()
{
  const float minx = std::min(start_x, last_x), maxx = std::max(start_x, last_x);
  const float miny = std::min(start_y, last_y), maxy = std::max(start_y, last_y);
  pnl_set_sel(band_base);
  auto toggle = [&](int m) {
    // Tests the starting selection, not the current one. Two members of a group in the band
    // therefore give the same result, where a live test would add the group and then remove it.
    if (band_base.count(m) != 0)
      pnl_del_sel(m);
    else
      pnl_add_sel(m);
  };
  // A band without size is a plain click and picks the topmost instrument under it. A real band
  // takes those that lie wholly inside it.
  const bool point = minx == maxx && miny == maxy;
  for (int s : candidates()) {
    float l, b, r, t;
    calc_instrument_position(s, &l, &b, &r, &t, nullptr);
    if (point) {
      if (l <= minx && minx <= r && b <= miny && miny <= t) {
        toggle(pnl_get_meta_instrument(s));
        return;
      }
    } else if (l >= minx && r <= maxx && b >= miny && t <= maxy) {
      toggle(pnl_get_meta_instrument(s));
    }
  }
}

// Returns the zoom for a new instrument, so a non-zero result means the drop is accepted, and 0
// for other kinds of data.
float pnl_panel_editor::drag_enter(const float*, float, float, pnl_drag_data* data)
{
  return dynamic_cast<pnl_drag_new_inst*>(data) != nullptr ? zoom() : 0.0f;
}

float pnl_panel_editor::drag_within(const float* b, float x, float y, pnl_drag_data* data)
{
  return drag_enter(b, x, y, data);
}

float pnl_panel_editor::drag_drop(const float* b, float x, float y, pnl_drag_data* data)
{
  store(b);
  auto* fresh = dynamic_cast<pnl_drag_new_inst*>(data);
  // Both tests come before the undo command is begun, so a refused drop leaves none open.
  if (fresh == nullptr || g_panel_picker_inst < 0) return 0.0f;
  UNDO_BeginCommand("Add Instrument");
  const int slot = pnl_allocate_instrument(g_panel_picker_inst, fresh->inst_name);
  // Taken after the allocation, since adding a record may move the existing ones.
  veh_panl_class& r = pnl_records()[slot];
  r.ins_size = 1.0f;
  r.ins_x = s2p_x(x);
  // yoff is subtracted because calc_instrument_position adds it; this puts the centre under the
  // mouse.
  r.ins_y = s2p_y(y) - yoff();
  clamp_ins(slot);
  pnl_clr_sel();
  pnl_add_sel(slot);
  UNDO_CompleteCommand();
  return zoom();
}
