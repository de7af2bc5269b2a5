/*
 * Builds, lights and draws the picture behind the 2-D screens. OGL_make_back_tex picks a packed
 * source by the current window id, decodes it tile by tile into sixteen textures and notes which
 * texel blocks came out opaque. OGL_plot_back_tex lays those tiles into the rectangle that
 * OGL_back_tex_rect gives, and OGL_back_tex_see_through uses the same rectangle with the noted
 * blocks to bound what still shows behind. The picture's size, its tint and the noted blocks are
 * shared between these under bt_cs. Lighting is baked into the texels, so a change to it shows
 * after the next rebuild.
 */
#include "ogl/ogl_back_tex.h"

#include <GL/gl.h>
#include <pthread.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "ogl/gl_state.h"
#include "ogl/ogl_back_tex_cover.h"
#include "ogl/ogl_colors.h"
#include "ogl/ogl_draw.h"
#include "ogl/ogl_draw_origin.h"
#include "fm/flt.h"
#include "shell/alerts.h"
#include "shell/cons.h"
#include "shell/shared_constants.h"
#include "shell/shell_globals.h"
#include "shell/thread_wrapper.h"
#include "sim/xtim.h"
#include "sky/sky_colors.h"
#include "systems/navi.h"
#include "tex/image_load.h"
#include "tex/image_rle.h"
#include "tex/tman.h"
#include "ui/wins.h"
#include "utl/critical_section.h"
#include "veh/veh.h"
#include "views/zoom.h"
#include "world/colr.h"

int back_dx = 0;
int back_dy = 0;
int back_colr = 0;
back_tex_lighting back_tex_lite;
back_tex_lighting back_tex_built_lite;

namespace {

// Serialises the rebuild and the drawing: a worker may rebuild the panel
// tiles while the main thread draws between tile uploads.
pthread_mutex_t bt_cs = PTHREAD_MUTEX_INITIALIZER;

// The opaque blocks of the tiles as uploaded; guarded by bt_cs.
back_tex_cover uploaded_cover;

constexpr int plain_background_col = 43;
constexpr int start_up_win = -1;
constexpr int panel_win = 0;
constexpr int two_consoles = 2;
constexpr int light_weight_tint_col = 61;
constexpr int fail_lites_floodlight = 130;
constexpr float max_rise_above_top = 512.0f;
constexpr int tile_flags = 1538;
constexpr const char* tile_name = "scratch_array-t_tex_back (tile)";
constexpr const char* start_up_picture = "intro.png";

// For example row 2, column 3 is 1027 + 4 * 2 + 3 = 1038.
int tile_slot(int r, int c) { return back_tile_first_slot + back_tiles_across * r + c; }

float screen_w() { return wins.log_r - wins.log_l; }
float screen_h() { return wins.log_t - wins.log_b; }

// Loads the start-up picture into the scratch buffer and packs it; null
// after the exit alert (which only returns in tests).
std::uint32_t* pack_start_up_picture()
{
  // The whole canvas is packed below, so texels the loader does not write must not hold leftovers
  // from an earlier use of this shared buffer.
  std::memset(scratch_array, 0, scratch_array_size);
  const std::string path = app_path + bmp_path + start_up_picture;
  unsigned char* pixels = scratch_array;
  TEX_image_desc desc;
  if (!TEX_load_any(path, pixels, GL_RGBA, back_canvas_px, png_alpha_keep, 0, desc)) {
    MACIBM_alert(0, "Trying to load a texture that you do not have!",
                 "This smacks of a mis-installed copy of Zarvex!",
                 "Please get a new download from the Zarvex web site. The missing file is:", path, t_exit);
    // Null leaves the caller without a base picture, so it uploads nothing, and the previous size
    // and tint stay.
    return nullptr;
  }
  back_colr = 0;
  // The picture's own size is kept, not the canvas's, because draw_tiles cuts the tiles at the
  // rectangle made from it.
  back_dx = desc.width;
  back_dy = desc.height;
  std::uint32_t* packed = nullptr;
  // The packed data passes to the caller, which releases it with std::free after the upload.
  TEX_pack_image_rle(desc, pixels, back_canvas_px, back_canvas_px, back_tile_px, packed);
  return packed;
}

// The pictures one rebuild decodes: the base, and optionally a second
// picture that is an overlay or (light_weight) a light-weight picture.
struct back_sources {
  const std::uint32_t* base = nullptr;
  const std::uint32_t* second = nullptr;
  bool light_weight = false;
};

// Fills out with one 512 x 512 tile; start is the canvas index of its lower left texel. A lone
// base is just unpacked, an overlay is composited onto the unpacked base, and a light-weight
// picture is mixed with the base in a single pass using the lighting rows.
void decode_tile(const back_sources& src, const back_tex_lighting& lite, std::int64_t start, std::uint32_t* out)
{
  // After the 512 texels of a tile row, 2048 - 512 = 1536 texels are passed over to reach the same
  // column one canvas row up.
  constexpr std::int64_t skip_row = back_canvas_px - back_tile_px;
  if (src.second == nullptr) {
    TEX_unpack_image_rle(src.base, start, skip_row, back_tile_px, back_tile_px, out);
  } else if (!src.light_weight) {
    // The base has to be in out first, since the overlay is blended onto what is already there.
    TEX_unpack_image_rle(src.base, start, skip_row, back_tile_px, back_tile_px, out);
    // The overlay's weight is the mean of the three daylight channels in fixed point: 0.6, 0.5 and
    // 0.4 add up to 1.5, which gives 256 * 1.5 / 3 = 128, or half strength.
    const float day = lite.daylight[0] + lite.daylight[1] + lite.daylight[2];
    TEX_unpack_composite_rle(src.second, start, skip_row, back_tile_px, back_tile_px, out,
                             static_cast<int>(256.0f * day / 3.0f));
  } else {
    TEX_unpack_multi_mix_rle(src.base, src.second, start, skip_row, back_tile_px, back_tile_px, out, lite.mix_r,
                             lite.mix_g, lite.mix_b, lite.mix_a, lite.ambience);
  }
}

// Decodes the 16 tiles of a canvas and uploads them in place. Off the main
// thread with unlocked decoding, the lock is let go while a tile is made
// and decoded so the main thread can draw meanwhile.
void upload_tiles(const back_sources& src, const back_tex_lighting& lite, bool unlocked_decode)
{
  xtim_class::del_time();
  // Before the thread wrapper is initialised, the caller counts as the main thread.
  const bool on_main = THREAD_is_main_thread() || !THREAD_is_inited();
  const bool release = !on_main && unlocked_decode;
  // A worker leaves the state wrapper alone and binds the texture name directly further down.
  if (on_main) OGL_setstate(1, 1, 1, 1, 1, 1);
  std::vector<std::uint32_t> buffer(static_cast<std::size_t>(back_tile_px) * back_tile_px);
  for (int r = 0; r < back_tiles_across; ++r)
    for (int c = 0; c < back_tiles_across; ++c) {
      const int slot = tile_slot(r, c);
      // The caller must already hold bt_cs. Each unlock here is paired with the lock after
      // decoding, so the caller's guard still owns the mutex when the loop ends.
      if (release) UTL_critical_section_unlock(&bt_cs);
      // The texture is created when its slot is empty; otherwise the tile is rewritten in place.
      // glTexSubImage2D needs storage that already exists.
      if (!tman.tex_loaded(slot)) {
        scratch_dx = back_tile_px;
        scratch_dy = back_tile_px;
        tman.load_texture(tex_fail_fatal, slot, tile_flags, tex_load_now, tile_name);
      }
      if (on_main)
        tman.bind_ref(slot, 0, 0);
      else
        glBindTexture(GL_TEXTURE_2D, tman.gl_name(slot));
      // Row 1, column 2 starts at 2048 * 512 * 1 + 512 * 2 = 1049600.
      const std::int64_t start = static_cast<std::int64_t>(back_canvas_px) * back_tile_px * r + back_tile_px * c;
      decode_tile(src, lite, start, buffer.data());
      if (release) UTL_critical_section_lock(&bt_cs);
      glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, back_tile_px, back_tile_px, GL_RGBA, GL_UNSIGNED_BYTE, buffer.data());
      // Marked under the same lock as the upload, so the cover and the texture change together for
      // anyone who holds bt_cs.
      uploaded_cover.mark_tile(r, c, buffer.data());
    }
}

// The cockpit object whose 3-D panel view the lighting follows in the
// view: the inside one for the cockpit views, the outside one otherwise.
const obj_mod_struct* lighting_object(const veh_class& v, int view)
{
  // Together the tests take views 1 to 15. The pointer stays owned by the vehicle and may be null,
  // which the caller checks.
  if (view == 14 || view == 15 || (view >= 1 && view <= 13)) return v.cockpit_obj_inn.get();
  return v.cockpit_obj_out.get();
}

// Puts the three colour channels back to the defaults of back_tex_lighting. The alpha entries and
// the daylight are left alone, so an overlay still follows the daylight.
void set_neutral_rows(back_tex_lighting& lite)
{
  for (int k = 0; k < 3; ++k) {
    lite.mix_r[k] = lite.mix_g[k] = lite.mix_b[k] = 0;
    lite.mix_a[k] = -256;
    lite.ambience[k] = 256;
  }
}

// Tiles are laid 512 points apart from the rectangle's lower left, one
// texel per point, and cut where the rectangle ends: a picture smaller than
// the canvas (the 1024 x 768 start-up picture) keeps its size instead of
// being squeezed with the canvas into its rectangle.
void draw_tiles(const back_tex_rect& rc)
{
  const float w = screen_w();
  const float h = screen_h();
  constexpr auto tile = static_cast<float>(back_tile_px);
  for (int r = 0; r < back_tiles_across; ++r)
    for (int c = 0; c < back_tiles_across; ++c) {
      const float l = rc.left + tile * c;
      const float b = rc.bottom + tile * r;
      // With a 1024 x 768 picture at the origin, tile (1, 1) starts at 512, 512 and is cut at a
      // top of 768, so its t1 is 256 / 512 = 0.5. Column 2 starts at 1024, has no width left and
      // is skipped.
      const float rt = std::min(l + tile, rc.right);
      const float t = std::min(b + tile, rc.top);
      if (rt <= l || t <= b) continue;
      // Tiles wholly off the screen are skipped before any texture is bound.
      if (rt <= 0.0f || l >= w || t <= 0.0f || b >= h) continue;
      const float s1 = (rt - l) / tile;
      const float t1 = (t - b) / tile;
      tman.bind_ref(tile_slot(r, c), 0, 0);
      glBegin(GL_QUADS);
      glTexCoord2f(0.0f, 0.0f);
      glVertex2f(l, b);
      glTexCoord2f(0.0f, t1);
      glVertex2f(l, t);
      glTexCoord2f(s1, t1);
      glVertex2f(rt, t);
      glTexCoord2f(s1, 0.0f);
      glVertex2f(rt, b);
      glEnd();
    }
}

}  // namespace

// Depends on its arguments alone, so drawing and the see-through query get the same placement from
// the same inputs. Edges may lie outside the screen; the users clip them.
back_tex_rect OGL_back_tex_rect(int win_id, float screen_w, float screen_h, float x0, float pan_x, float pan_y,
                                int dx, int dy)
{
  const auto fdx = static_cast<float>(dx);
  const auto fdy = static_cast<float>(dy);
  back_tex_rect rc{};
  if (win_id == panel_win) {
    // Scrolling moves the picture against the pan: a pan_x of 300 puts the left edge 300 points
    // further left.
    rc.left = x0 - pan_x;
    rc.right = x0 + fdx - pan_x;
    rc.bottom = -pan_y;
    rc.top = fdy - pan_y;
  } else if (win_id == start_up_win) {
    // Too wide: cut off on the left; too tall: rise at most 512 above the
    // top and cut off below.
    rc.right = std::min(fdx, screen_w);
    // A 1024 wide picture on an 800 point screen spans -224 to 800; on a 1280 point screen it
    // spans 0 to 1024 and leaves 256 points bare on the right.
    rc.left = rc.right - fdx;
    // A height of 768 on a 600 point screen gives a top of 768 and a bottom of 0. A height of 2048
    // on 1000 points would rise 1048, is held to 512, and so spans -536 to 1512.
    rc.top = screen_h + std::clamp(fdy - screen_h, 0.0f, max_rise_above_top);
    rc.bottom = rc.top - fdy;
    // A picture smaller than the screen in either direction leaves a bare strip, which the
    // background colour has to cover.
    rc.fill_first = fdx < screen_w || fdy < screen_h;
  } else {
    rc.left = x0;
    rc.right = x0 + fdx;
    rc.bottom = 0.0f;
    rc.top = fdy;
  }
  return rc;
}

void OGL_plot_back_col()
{
  float ox = 0.0f;
  float oy = 0.0f;
  OGL_draw_origin(ox, oy);
  // The 2-D drawing origin is subtracted so that the fill starts at the screen's corner wherever
  // that origin currently is.
  OGL_fillrect(plain_background_col, 1.0f, -ox, -oy, screen_w(), screen_h());
}

void GOL_set_back_tex_lighting()
{
  if (wins.cur_win != panel_win && cons.num_cons(-1) != two_consoles) return;
  // Entry 0 of both containers is read below, so neither may be empty.
  if (veh.empty() || flt.empty()) return;
  const veh_class& v = veh[0];
  back_tex_lighting& lite = back_tex_lite;
  float level[4];
  for (int i = 0; i < 4; ++i) {
    level[i] = std::clamp(navi.panel_brightness_ratio[i], 0.0f, 1.0f) * skyc.light_attenuation;
    // Very dim levels snap to zero, and the failure tested here puts out all four levels, spot
    // lights included.
    if (level[i] < 0.01f || flt[0].broken(1, fail_lites_floodlight, 0) != 0) level[i] = 0.0f;
  }
  const float* day = colr.outside_light_level;
  for (int k = 0; k < 3; ++k) {
    // Converts to fixed point and drops the fraction: level 0.5 times colour 0.8 gives 102.4,
    // stored as 102.
    lite.mix_r[k] = static_cast<int>(256.0f * level[1] * v.acf_rgb_spot1[k]);
    lite.mix_g[k] = static_cast<int>(256.0f * level[2] * v.acf_rgb_spot2[k]);
    lite.mix_b[k] = static_cast<int>(256.0f * level[3] * v.acf_rgb_spot3[k]);
    // The negative weight lets the light-weight picture's fourth byte take daylight back out of
    // the constant term: daylight 0.25 gives -64 against an ambience of at least 64.
    lite.mix_a[k] = static_cast<int>(-256.0f * day[k]);
    // The larger of daylight and floodlight counts, not their sum: daylight 0.3 with floodlight
    // 0.5 gives 128.
    lite.ambience[k] = static_cast<int>(256.0f * std::max(day[k], level[0] * v.acf_rgb_lite_front[k]));
    lite.daylight[k] = day[k];
  }
  lite.mix_r[3] = lite.mix_g[3] = lite.mix_b[3] = 256;
  lite.mix_a[3] = 0;
  lite.ambience[3] = 256;

  const int view = zoom.view_type;
  if (view == 0) return;
  const obj_mod_struct* obj = lighting_object(v, view);
  // Outside view 0 the computed rows survive only if the object exists, has flag bit 0 set and
  // cockpit_array[9] is null. This comes last because the neutral rows overwrite what was computed
  // above.
  const bool keep = obj != nullptr && (obj->flags & 1) != 0 && cockpit_array[9] == nullptr;
  if (!keep) set_neutral_rows(lite);
}

void OGL_make_back_tex() { OGL_make_back_tex(back_tex_lite); }

void OGL_make_back_tex(const back_tex_lighting& lite)
{
  UTL_critical_section_guard lock(&bt_cs);
  back_tex_built_lite = lite;
  const int win = wins.cur_win;
  const bool second_console_panel = cons.num_cons(-1) == two_consoles;

  // Filled in the start-up branch alone; otherwise it stays null, which std::free accepts.
  std::uint32_t* start_up = nullptr;
  back_sources src;
  bool unlocked_decode = false;
  if (win == start_up_win) {
    start_up = pack_start_up_picture();
    src.base = start_up;
  } else if (win == panel_win || second_console_panel) {
    const int s = zoom.return_cockpit_array();
    back_dx = mnw.cockpit_dx[s];
    back_dy = mnw.cockpit_dy[s];
    back_colr = cockpit_array_mix[s] != nullptr ? light_weight_tint_col : 0;
    src.base = reinterpret_cast<const std::uint32_t*>(cockpit_array[s]);
    src.second = reinterpret_cast<const std::uint32_t*>(cockpit_array_1[s]);
    // The presence of a mix entry decides how the second picture is read: as light weights if
    // there is one, as a plain overlay if not.
    src.light_weight = cockpit_array_mix[s] != nullptr;
    if (src.base != nullptr) {
      back_dx = back_canvas_px;
      back_dy = back_canvas_px;
      // Lets a worker drop the lock while it decodes a panel; the start-up picture is decoded with
      // the lock held throughout.
      unlocked_decode = true;
    }
  } else {
    return;
  }

  if (src.base != nullptr) upload_tiles(src, lite, unlocked_decode);
  // Freed only after the upload, because each tile is decoded straight from the packed data.
  std::free(start_up);
  if (win != panel_win && second_console_panel && src.base != nullptr) {
    back_dx = back_canvas_px;
    back_dy = back_canvas_px;
  }
}

void OGL_plot_back_tex(int depth_only)
{
  UTL_critical_section_guard lock(&bt_cs);
  // Worked out under the lock, since a rebuild on a worker changes back_dx and back_dy.
  const back_tex_rect rc = OGL_back_tex_rect(wins.cur_win, screen_w(), screen_h(), wins.x_center_off,
                                             zoom.pan_x, zoom.pan_y, back_dx, back_dy);
  // Must come before the colour mask is switched off, or a depth-only pass would lose the fill's
  // colour.
  if (rc.fill_first) OGL_plot_back_col();

  if (depth_only) {
    OGL_setstate(1, 1, 1, 2, 0, 0);
    // Only texels of full alpha pass, so see-through parts of the picture write no depth.
    glAlphaFunc(GL_GEQUAL, 1.0f);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthRange(0.0, 0.0);
  } else {
    OGL_setstate(1, 1, 1, 3, 1, 1);
  }
  OGL_setcolor(back_colr, 1.0f);
  draw_tiles(rc);
  // These are set directly in OpenGL, so they are put back by hand; a colour mask left off would
  // make later drawing invisible.
  if (depth_only) {
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthRange(0.0, 1.0);
    glAlphaFunc(GL_GREATER, 0.0f);
  }
}

ogl_scissor_box OGL_back_tex_see_through(const ogl_pix_layout& l)
{
  UTL_critical_section_guard lock(&bt_cs);
  const back_tex_rect rc = OGL_back_tex_rect(wins.cur_win, l.width, l.height, l.x_center_off, zoom.pan_x,
                                             zoom.pan_y, back_dx, back_dy);
  // Works on a copy, so the blocks of a tile that is not loaded count as see-through in this query
  // without erasing what the upload recorded.
  back_tex_cover cover = uploaded_cover;
  // A tile that is not there draws nothing.
  for (int r = 0; r < back_tiles_across; ++r)
    for (int c = 0; c < back_tiles_across; ++c)
      if (!tman.tex_loaded(tile_slot(r, c))) cover.clear_tile(r, c);
  return OGL_back_tex_see_through_box(cover, rc, l.width, l.height, l.scale);
}
