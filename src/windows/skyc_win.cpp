// The sky colour inspector (floating window 7): the weights of the ten
// condition sets, a condition forced on request, the colours and distances
// they give, the cloud grids' fill and the puff lighting images.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "ogl/gl_state.h"
#include "ogl/ogl_draw.h"
#include "ogl/ogl_draw_origin.h"
#include "ogl/ogl_string.h"
#include "shell/shell_globals.h"
#include "sky/sky_colors.h"
#include "tex/tman.h"
#include "ui/btn_number.h"
#include "ui/btn_push.h"
#include "ui/btn_window.h"
#include "ui/wins.h"
#include "views/zoom.h"
#include "weather/wxr_display.h"
#include "weather/wxr_region.h"
#include "windows/fwin.h"
#include "world/colr.h"

namespace {

constexpr int panel_style = 16;
constexpr int col_text = 52, col_backing = 61, scratch = 117;
constexpr int tex_puff_direct = 1011, tex_puff_ambient = 1012;
constexpr int tex_white = 1;
constexpr int tex_sky_sets = 1000;  // condition k's 3-D sky colours in 1000 + k
constexpr float swatch = 18.0f;
constexpr const char* kLabels[sky_set_count] = {"sockd:", "foggy:", "hazy :", "clean:", "mount:",
                                                "hialt:", "orbit:", "ocast:", "strat:", "snowy:"};

// Lights are kept linear; the swatch shows them as the screen's gamma does,
// keeping the sign of a negative component.
float shown(float v)
{
  if (v == 0.0f) return 0.0f;
  return std::copysign(std::pow(std::fabs(v), 1.0f / colr.gamma), v);
}

void fill_swatch(float x, float y, const float* rgb, bool gamma)
{
  colr.col_assign(scratch, gamma ? shown(rgb[0]) : rgb[0], gamma ? shown(rgb[1]) : rgb[1],
                  gamma ? shown(rgb[2]) : rgb[2]);
  OGL_fillrect(scratch, 1.0f, x, y, swatch, swatch);
}

void text(float x, float y, const char* s) { OGL_string(col_text, x, y, s, 0.0f, charset_prop, just_left); }

// The most puffs any bucket of a grid holds.
int most_puffs(const wxr_resolution_class& grid)
{
  int n = 0;
  for (const auto& plane : grid.cells)
    for (const auto& row : plane)
      for (const auto& cell : row)
        if (cell.bucket != nullptr) n = std::max(n, static_cast<int>(cell.bucket->puff_centres.size() / 3));
  return n;
}

// The blended sky colour textures along their third axis: the mouse over
// the strip scrubs through it, elsewhere it shows depth 1.
void sky_strip()
{
  constexpr float x0 = 120.0f, y0 = 20.0f, w = 128.0f, h = 32.0f;
  const float mx = mnw.mouse_x, my = mnw.mouse_y;
  const float r = mx >= x0 && mx <= x0 + w && my >= y0 && my <= y0 + h ? std::clamp((mx - x0) / w, 0.0f, 1.0f) : 1.0f;
  float ox = 0.0f, oy = 0.0f;
  OGL_draw_origin(ox, oy);
  OGL_setstate(1, 1, 1, 1, 1, 1);  // no fog, one unit, no lighting, blending, no depth
  glEnable(GL_TEXTURE_3D);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE);
  for (int k = 0; k < sky_set_count; ++k) {
    if (skyc.set_weight[k] <= 0.0f || !tman.tex_exists(tex_sky_sets + k)) continue;
    tman.bind_ref(tex_sky_sets + k, 0, 0);
    glColor4f(1.0f, 1.0f, 1.0f, skyc.set_weight[k]);
    glBegin(GL_QUADS);
    glTexCoord3f(0.0f, 0.0f, r);
    glVertex2f(ox + x0, oy + y0);
    glTexCoord3f(1.0f, 0.0f, r);
    glVertex2f(ox + x0 + w, oy + y0);
    glTexCoord3f(1.0f, 1.0f, r);
    glVertex2f(ox + x0 + w, oy + y0 + h);
    glTexCoord3f(0.0f, 1.0f, r);
    glVertex2f(ox + x0, oy + y0 + h);
    glEnd();
  }
  glDisable(GL_TEXTURE_3D);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

void fwin_class::skyc_win()
{
  const float top = wins.box_dy - 28.0f;
  const float widths[4] = {280.0f, 160.0f, 200.0f, wins.box_dx - 10.0f - (10.0f + 280.0f + 10.0f + 160.0f + 10.0f + 200.0f + 10.0f)};
  float x = 10.0f;
  for (float w : widths) {
    BTN_subwin(0.0f, panel_style, x, 10.0f, w, top - 10.0f, "", nullptr, nullptr);
    x += w + 10.0f;
  }

  // Panel 1: the weights, the forced condition and the colours.
  for (int k = 0; k < sky_set_count; ++k) {
    const float y = 155.0f - 15.0f * static_cast<float>(k);
    BTN_display_number(70.0f, y, skyc.set_weight[k], 3, 2, kLabels[k], 0);
    int on = skyc.forced_set == k ? 1 : 0;
    if (BTN_bool(100.0f, y, &on, "", 1)) skyc.forced_set = k;
  }
  int free_blend = skyc.forced_set == -1 ? 1 : 0;
  if (BTN_bool(100.0f, 5.0f, &free_blend, "", 1)) skyc.forced_set = -1;

  fill_swatch(120.0f, 145.0f, skyc.fog_col, false);
  text(162.0f, 149.0f, "fog color");
  fill_swatch(120.0f, 125.0f, skyc.wat_col, false);
  text(162.0f, 129.0f, "wat color");
  fill_swatch(120.0f, 105.0f, skyc.sun_amb, true);
  fill_swatch(140.0f, 105.0f, skyc.mon_amb, true);
  text(162.0f, 109.0f, "light amb (sun/moon)");
  fill_swatch(120.0f, 85.0f, skyc.sun_dir, true);
  fill_swatch(140.0f, 85.0f, skyc.mon_dir, true);
  text(162.0f, 89.0f, "light dir (sun/moon)");
  fill_swatch(120.0f, 65.0f, skyc.sun_glare, false);
  fill_swatch(140.0f, 65.0f, skyc.mon_glare, false);
  text(162.0f, 69.0f, "light glare (sun/moon)");
  if (tman.tex_exists(tex_white))
    OGL_2dquad_d(tex_white, col_backing, 1.0f, 120.0f, 20.0f, 0.0f, 0.0f, 128.0f, 32.0f, 1.0f, 1.0f, 1);
  sky_strip();

  // Panel 2: the distances, km.
  const struct {
    float y;
    const char* label;
    float m;
  } distances[] = {{155, "|-near fog, km", skyc.near_fog_unlit}, {140, "|-far fog, km", skyc.far_fog_unlit},
                   {110, "|-near fog lit, km", skyc.near_fog_lit}, {95, "|-far fog lit, km", skyc.far_fog_lit},
                   {65, "|-near dis clip, km", skyc.near_dis_clip}, {50, "|-far dis clip, km", skyc.far_dis_clip}};
  for (const auto& d : distances) BTN_display_number(320.0f, d.y, d.m * 0.001f, 6, 0, d.label, 0);

  // Panel 3: the fill of each cloud grid against what one bucket can hold.
  const float dens = wxr_region_master_reference.cloud_pref_number;
  const int capacity = static_cast<int>((dens * dens * 0.99f + 0.01f) * static_cast<float>(wxr_bucket_max_puffs));
  for (int g = 0; g < wxr_levels; ++g) {
    const float y = 155.0f - 15.0f * static_cast<float>(g);
    const int n = most_puffs(wxr_display.wxr_res[g]);
    BTN_display_number(490.0f, y, static_cast<float>(n), 5, 0, "|-# puffs", 0);
    BTN_display_number(590.0f, y, capacity > 0 ? static_cast<float>(n) * 100.0f / static_cast<float>(capacity) : 0.0f, 5,
                       2, "|-%", 0);
  }
  BTN_display_number(590.0f, 50.0f, zoom.cam_wxr_rats[0] * 100.0f, 5, 2, "cloud|-%", 0);
  if (BTN_action(570.0f, 25.0f, 150.0f, 0, 0, "re-load all cloud colors", "-")) skyc.conditions_init();

  // Panel 4: the puff lighting images, once the clouds have made them.
  if (tman.tex_exists(tex_puff_ambient))
    OGL_2dquad_d(tex_puff_ambient, 0, 1.0f, 690.0f, 20.0f, 0.0f, 0.0f, 140.0f, 140.0f, 1.0f, 1.0f, 1);
  if (tman.tex_exists(tex_puff_direct))
    OGL_2dquad_d(tex_puff_direct, 0, 1.0f, 840.0f, 20.0f, 0.0f, 0.0f, 140.0f, 140.0f, 1.0f, 1.0f, 1);
}
