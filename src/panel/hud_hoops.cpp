// The approach hoops: the outlines of the runways near the camera and, at
// the nearer airports, a row of open-topped boxes on each extended centre
// line climbing at 1 in 20, drawn in the 3-D world in the HUD's green.
#include "panel/hud_hoops.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "apt/apt_geometry.h"
#include "apt/apt_tables.h"
#include "fm/flt.h"
#include "ogl/gl_ext.h"
#include "ogl/gl_state.h"
#include "ogl/ogl_camera.h"
#include "ogl/ogl_colors.h"
#include "shaders/ogl_framebuffer.h"
#include "panel/hud_frame.h"
#include "panel/inst_class.h"
#include "panel/phud.h"
#include "ui/wins.h"
#include "utl/geoid.h"
#include "veh/veh.h"
#include "views/zoom.h"

namespace {

constexpr int fail_lites_HUD_index = 131;
constexpr int target_gbuffer = 2;  // the deferred renderer's four-attachment target
constexpr int shadow_pass = 3;
constexpr int apt_kind_land = 1;
constexpr float outline_range_sq = 1.9756247e9f;  // (24 nm)^2 in m^2
constexpr float hoops_range_sq = 493906176.0f;    // (12 nm)^2
constexpr int hoops_per_end = 15;
constexpr float first_hoop_m = 185.2f;            // 0.1 nm
constexpr float hoop_step_m = 370.4f;             // 0.2 nm
constexpr float glide_slope = 0.05f;              // 1 in 20
constexpr float hoop_min_half_m = 10.0f;
constexpr float hoop_half_per_m = 0.01f;
constexpr float nm_per_m = 0.0005399568f;
constexpr float fade_nm = 3.0f;
constexpr float hoop_brightness = 0.75f;
constexpr float dim_floor = 0.01f;

bool hud_failed() { return !flt.empty() && flt[0].broken(1, fail_lites_HUD_index, 0) != 0; }

// The camera's horizontal position in the local frame, from its modelview:
// the eye is minus the transposed rotation times the translation.
void camera_xz(float* x, float* z)
{
  // The matrix is fetched from GL only when it is marked stale and is then kept in xcam. GL stores
  // it by columns, so elements 12 to 14 are the translation.
  if (xcam.modelview_stale) {
    glGetFloatv(GL_MODELVIEW_MATRIX, xcam.modelview);
    xcam.modelview_stale = false;
  }
  const float* m = xcam.modelview;
  *x = -(m[0] * m[12] + m[1] * m[13] + m[2] * m[14]);
  *z = -(m[8] * m[12] + m[9] * m[13] + m[10] * m[14]);
}

// The HUD's green at brightness b, through the red night lighting or the
// night-vision goggles like every other lit colour.
void line_colour(float b, float alpha)
{
  float rgb[3] = {0.0f, b, 0.0f};
  OGL_night_filter(rgb);
  OGL_set_rgb(rgb, alpha);
}

void vertex(const float p[3]) { glVertex3f(p[0], p[1], p[2]); }

void outline(const float c[4][3], float b)
{
  line_colour(b, 1.0f);
  // Corners 0 and 1 lie at one runway end, 2 and 3 at the other, so this order walks round the
  // edge without crossing the middle. Each side emits two vertices for the GL_LINES block that
  // HUD_HOOPS_plot has opened.
  for (const auto& [i, j] : {std::pair{0, 1}, {1, 3}, {3, 2}, {2, 0}}) {
    vertex(c[i]);
    vertex(c[j]);
  }
}

// The hoops beyond one runway end, running outward along (ux, uz).
void hoops(const float end[3], float ux, float uz, float b)
{
  // This is the outward direction turned by a right angle in the horizontal plane. It has unit
  // length only if (ux, uz) has, which runway() ensures.
  const float px = -uz, pz = ux;
  for (int k = 0; k < hoops_per_end; ++k) {
    // The distances run from 185.2 m for the first hoop to 5370.8 m, or 2.9 nm, for the fifteenth.
    const float d = first_hoop_m + hoop_step_m * static_cast<float>(k);
    // The half-height is 10 m out to 1000 m and then grows with distance, to about 53.7 m at the
    // last hoop. The width is four times this value, so the nearest box is 40 m wide and 20 m
    // high.
    const float s = std::max(hoop_half_per_m * d, hoop_min_half_m);
    const float cx = end[0] + ux * d, cy = end[1] + glide_slope * d, cz = end[2] + uz * d;
    // The nearest hoop has an alpha of about 0.97 and the last about 0.03, so the row fades out
    // just before the 3 nm limit.
    const float a = std::clamp(1.0f - d * nm_per_m / fade_nm, 0.0f, 1.0f);
    line_colour(b, a);
    const float lx = cx - 2.0f * s * px, lz = cz - 2.0f * s * pz;
    const float rx = cx + 2.0f * s * px, rz = cz + 2.0f * s * pz;
    // Three segments make a hoop: left side, right side and floor.
    glVertex3f(lx, cy + s, lz);
    glVertex3f(lx, cy - s, lz);
    glVertex3f(rx, cy + s, rz);
    glVertex3f(rx, cy - s, rz);
    glVertex3f(lx, cy - s, lz);
    glVertex3f(rx, cy - s, rz);
  }
}

void runway(int apt, int rwy, float elevation, bool with_hoops, float b1, float b2)
{
  float c[4][3];
  build_rwy_layout(apt, rwy, 0, c, elevation, &geoid);
  outline(c, b1);
  if (!with_hoops) return;
  // The midpoints of the two ends define the centre line. Hoops run outward from both, so the
  // direction is reversed for the first end.
  const float a[3] = {(c[0][0] + c[1][0]) / 2.0f, (c[0][1] + c[1][1]) / 2.0f, (c[0][2] + c[1][2]) / 2.0f};
  const float e[3] = {(c[2][0] + c[3][0]) / 2.0f, (c[2][1] + c[3][1]) / 2.0f, (c[2][2] + c[3][2]) / 2.0f};
  const float dx = e[0] - a[0], dz = e[2] - a[2], len = std::hypot(dx, dz);
  // Ends that coincide give no direction, and the division below would be by zero.
  if (len <= 0.0f) return;
  const float ux = dx / len, uz = dz / len;
  hoops(a, -ux, -uz, b2);
  hoops(e, ux, uz, b2);
}

}  // namespace

bool hud_hoops_shown(int pass)
{
  if (pass == shadow_pass || veh.empty() || flt.empty() || veh[0].acf_hoops_hud_EQ == 0) return false;
  if (zoom.view_type == hud_view_forward_hud) return true;
  return zoom.view_type == hud_view_forward_panel && flt[0].HUD_on != 0 && !hud_failed();
}

void phud_class::HUD_HOOPS_plot()
{
  if (veh.empty() || flt.empty()) return;
  const bool gbuffer = OGL_framebuffer::mTypeNow == target_gbuffer;
  // On this target the lines go into the fourth attachment alone, leaving the other three
  // untouched. The full list of four is set again after drawing.
  if (gbuffer) {
    const GLenum light = GL_COLOR_ATTACHMENT3_EXT;
    glExt.glDrawBuffersARB(1, &light);
  }
  // Additive blending lets the lines brighten what lies behind them, with alpha as the strength.
  glBlendFunc(GL_SRC_ALPHA, GL_ONE);
  const bool panel_view = zoom.view_type == hud_view_forward_panel;
  // In the panel view the lines are cut to the HUD glass; in the HUD view they may cover the whole
  // window.
  if (panel_view) {
    float l = 0.0f, b = 0.0f, r = 0.0f, t = 0.0f;
    hud_glass_box_px(veh[0], &l, &b, &r, &t);
    glScissor(static_cast<GLint>(l), static_cast<GLint>(b), static_cast<GLsizei>(r - l), static_cast<GLsizei>(t - b));
    glEnable(GL_SCISSOR_TEST);
    inst.ins_size = 1.0f;
    wins.org_x = wins.org_y = 0.0f;
  }

  OGL_setstate(1, 0, 1, 1, 1, 1);
  const float B = hud_failed() ? 0.0f : inst_hud_brightness();
  // Black adds nothing under the additive blend, so a brightness below 0.01 makes the lines
  // vanish. Hoops get three quarters of the outline's brightness.
  const float b1 = B < dim_floor ? 0.0f : B, b2 = B < dim_floor ? 0.0f : hoop_brightness * B;
  float cam_x = 0.0f, cam_z = 0.0f;
  // The camera is read before glBegin because GL does not allow glGetFloatv between glBegin and
  // glEnd.
  camera_xz(&cam_x, &cam_z);
  glBegin(GL_LINES);
  for (const std::int32_t index : apt_lcl_to_wrl) {
    if (index < 0 || static_cast<std::size_t>(index) >= vec_apt.size()) continue;
    const vec_apt_struct& apt = vec_apt[static_cast<std::size_t>(index)];
    if (apt.apt_type != apt_kind_land || apt.runways.empty()) continue;
    float x = 0.0f, z = 0.0f;
    get_rwy_end(index, 0, 0, &x, nullptr, &z, &geoid);
    // The distance is taken once per airport, to an end of its first runway, so all its runways
    // gain or lose their outlines and hoops together. It stays squared, as the two limits are.
    const float d2 = (x - cam_x) * (x - cam_x) + (z - cam_z) * (z - cam_z);
    // Written this way round, the test also skips an airport whose distance is not a number.
    if (!(d2 < outline_range_sq)) continue;
    for (int r = 0; r < static_cast<int>(apt.runways.size()); ++r)
      runway(index, r, apt.elevation_mtr, d2 < hoops_range_sq, b1, b2);
  }
  glEnd();

  // The scissor test, the draw buffers and the blend function were changed for these lines alone.
  // The blend function set here depends on the target: premultiplied alpha for the four-attachment
  // one, plain alpha otherwise.
  if (panel_view) glDisable(GL_SCISSOR_TEST);
  if (gbuffer) {
    const GLenum all[4] = {GL_COLOR_ATTACHMENT0_EXT, GL_COLOR_ATTACHMENT1_EXT, GL_COLOR_ATTACHMENT2_EXT,
                           GL_COLOR_ATTACHMENT3_EXT};
    glExt.glDrawBuffersARB(4, all);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  } else {
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  }
}
