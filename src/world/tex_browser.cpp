/*
 * Draws a debugging list of texture slots, with a thumbnail and label per row and a large preview
 * under the pointer. On each draw tex_browser::draw runs its controls, which may change mode,
 * filter and scroll, then builds the filtered list and hands up to five loaded slots to draw_row.
 * That function changes blend, texture and depth comparison state and must put it back before it
 * returns, since other drawing uses the same textures.
 */
#include "world/tex_browser.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <unordered_map>

#include "ogl/gl_state.h"
#include "ogl/ogl_string.h"
#include "shell/shell_globals.h"
#include "tex/tex_obj.h"
#include "tex/tman.h"
#include "ui/btn_number.h"
#include "ui/btn_text_field.h"
#include "ui/btn_textlist.h"
#include "ui/wins.h"
#include "utl/remote_cmd.h"
#include "utl/stats.h"

UTL_stat g_texture_browser("debug/texture_browser", stat_control, 0.0f);

namespace {

UTL_remote_cmd cmd_toggle_tbrowser("Toggle Texture Browser...", do_toggle_tbrowser);

constexpr int shared_obj_slot = 3;  // the placeholder, which many slots show
constexpr int rows_shown = 5;
// Row tops are at 144, 272, 400, 528 and 656. The first row's thumbnail covers 80 to 144 with its
// label placed at 65, so the 128 step leaves room for both.
constexpr float row_top0 = 144.0f, row_step = 128.0f;
constexpr float thumb_left = 20.0f, thumb_right = 84.0f, thumb_side = 64.0f;
constexpr float label_below_top = 79.0f, label_width = 150.0f;
constexpr int label_col = 0;
constexpr float preview_left_margin = 100.0f;
constexpr float max_preview = 1024.0f;
constexpr float depth_page_width = 1024.0f;  // pointer x across which a 3-D texture's depth runs
constexpr int first_3d_slot = 1000, last_3d_slot = 1009;
constexpr int max_filter_len = 100;
constexpr float filter_width = 600.0f;

// Per mode: the alpha mode of the thumbnail, and the texture environment
// (the colour with alpha 1, plain modulation, the alpha as grey).
constexpr int tblen[3] = {0, 3, 0};
constexpr int tmode[3] = {20, 0, 22};

void plain_state() { OGL_setstate(1, 1, 1, 1, 1, 1); }

// The coordinate r picks the depth inside a 3-D texture; a 2-D texture ignores it.
void textured_quad(float x0, float y0, float x1, float y1, float r)
{
  glBegin(GL_QUADS);
  glTexCoord3f(0.0f, 0.0f, r);
  glVertex2f(x0, y0);
  glTexCoord3f(1.0f, 0.0f, r);
  glVertex2f(x1, y0);
  glTexCoord3f(1.0f, 1.0f, r);
  glVertex2f(x1, y1);
  glTexCoord3f(0.0f, 1.0f, r);
  glVertex2f(x0, y1);
  glEnd();
}

void draw_row(int slot, float top, int mode)
{
  char label[600];
  // A path too long for the buffer is cut off, still terminated.
  std::snprintf(label, sizeof label, "%s %d (%d)", tman.get_path(slot).c_str(), slot,
                static_cast<int>(tman.gl_name(slot)));
  OGL_string(label_col, thumb_left, top - label_below_top, label, label_width, charset_mono6, just_left);

  const bool depth = tman.tex_mode(slot) == GL_DEPTH_COMPONENT;
  const bool is_3d = slot >= first_3d_slot && slot <= last_3d_slot;
  plain_state();
  // Bound before the parameter change, because glTexParameteri acts on the texture currently
  // bound.
  tman.bind_ref(slot, 0, 0);
  // Depths show as grey only without the shadow comparison.
  if (depth) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_NONE);
  // In fixed-function drawing an enabled 3-D target takes precedence over the 2-D one, so it has
  // to be switched off again below.
  if (is_3d) glEnable(GL_TEXTURE_3D);
  OGL_setstate(1, 1, 1, tblen[mode], 1, 1);
  tman.bind_ref(slot, 0, tmode[mode]);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);

  const float mx = mnw.mouse_x, my = mnw.mouse_y;
  // Pointer x sweeps the thumbnail through the depth: 512 shows the middle, and 1024 or more the
  // far end.
  textured_quad(thumb_left, top - thumb_side, thumb_right, top, std::clamp(mx / depth_page_width, 0.0f, 1.0f));
  const bool over = mx >= thumb_left && mx <= thumb_right && my >= top - thumb_side && my <= top;
  if (over) {
    // Each side is capped separately, so a 4096 by 2048 texture is previewed as a 1024 square, not
    // in its own proportions.
    const int w = static_cast<int>(std::min(tman.tex_dx_tot(slot), max_preview));
    const int h = static_cast<int>(std::min(tman.tex_dy_tot(slot), max_preview));
    const int win_w = static_cast<int>(wins.log_r - wins.log_l);
    const int win_h = static_cast<int>(wins.log_t - wins.log_b);
    // Centred in the width right of the margin. In a 1920 window a 1024 preview gets x = 100 + 796
    // / 2 = 498.
    const float x = preview_left_margin + static_cast<float>((win_w - w - static_cast<int>(preview_left_margin)) / 2);
    const float y = static_cast<float>((win_h - h) / 2);
    textured_quad(x, y, x + static_cast<float>(w), y + static_cast<float>(h), 0.5f);
  }

  plain_state();
  // Bound again so that the comparison mode goes back to this texture. The mode belongs to the
  // texture object, and shadow lookups would fail to compare if it stayed off.
  tman.bind_ref(slot, 0, 0);
  if (depth) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_R_TO_TEXTURE);
  if (is_3d) glDisable(GL_TEXTURE_3D);

  // Only a texture made from a file can be read again: a memory texture
  // (a render target, a scratch image) would lose its pixels.
  if (over && mnw.mouse_is_down)
    if (TEX_obj* tex = tman.get_known_obj(slot); tex && tex->from_file) tex->load();
}

}  // namespace

void do_toggle_tbrowser() { g_texture_browser.value = g_texture_browser.value == 0.0f ? 1.0f : 0.0f; }

std::vector<int> tex_browser_list(const std::string& filter)
{
  const unsigned shared = tman.gl_name(shared_obj_slot);
  std::unordered_map<unsigned, std::string> by_name;
  std::vector<int> list;
  const int count = static_cast<int>(tman.slots.size());
  for (int i = 0; i < count; ++i) {
    if (!tman.tex_exists(i)) continue;
    const std::string path = tman.get_path(i);
    // A plain, case-sensitive substring match. The sharing check below still covers slots that the
    // filter leaves out.
    if (filter.empty() || path.find(filter) != std::string::npos) list.push_back(i);
    const unsigned g = tman.gl_name(i);
    // Name 0 is no OpenGL texture and the placeholder is shared on purpose, so neither counts as
    // sharing.
    if (g == 0 || g == shared) continue;
    if (auto it = by_name.find(g); it != by_name.end())
      std::printf("GL num share between: %s and %s\n", path.c_str(), it->second.c_str());
    // Keeps the latest path, so a third slot with the same name is reported against the second,
    // not the first.
    by_name[g] = path;
  }
  return list;
}

void tex_browser::draw()
{
  // Clamped before and after the control, because mode is public, the control can write it, and it
  // indexes arrays of three.
  mode = std::clamp(mode, 0, 2);
  BTN_textlist(100, 20, &mode, "Mode", "Color-Blend-Alpha", '-');
  BTN_enterstring(250, 20, &filter_str, max_filter_len, "Texture:", filter_width, 0);
  mode = std::clamp(mode, 0, 2);
  // Rebuilt on each draw, so a new filter or texture shows at once; the sharing reports are
  // printed again each time too.
  const std::vector<int> list = tex_browser_list(filter_str);
  const int length = static_cast<int>(list.size());
  BTN_int_range(20, 20, &scroll, 4, 0, length, "scroll");
  for (int k = 0; k < rows_shown; ++k) {
    const int j = scroll + k;
    // The scroll position can reach the list's length, or pass it once a filter shortens the list,
    // so rows past the end stay empty.
    if (j < 0 || j >= length) continue;
    const int s = list[static_cast<std::size_t>(j)];
    // A listed slot that is not loaded leaves a gap; the rows below do not move up.
    if (!tman.tex_loaded(s)) continue;
    draw_row(s, row_top0 + row_step * static_cast<float>(k), mode);
  }
}

void WORLD_texture_browser()
{
  // One browser kept for the whole run, so filter, mode and scroll survive switching it off and
  // on.
  static tex_browser browser;
  if (g_texture_browser.value != 0.0f) browser.draw();
}
