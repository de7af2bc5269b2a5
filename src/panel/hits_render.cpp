/*
 * Draws the picture on camera, TV-guidance and synthetic-vision displays. HITS_render checks
 * failures and power, decides on the night look, lets the mouse steer a TV weapon, and then draws
 * either noise or a 3-D view of sky and terrain, with the instrument's own image last. The 3-D
 * view borrows the viewport and matrices in the middle of the panel pass, so panel_view records
 * them beforehand and puts them back afterwards. Brightness, field of view and near plane come
 * from small functions that accept unusable input.
 */
#include "panel/hits_render.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <random>

#include "fm/flt.h"
#include "ogl/gl_state.h"
#include "ogl/ogl_camera.h"
#include "ogl/ogl_colors.h"
#include "ogl/ogl_render_switches.h"
#include "ogl/ogl_viewport.h"
#include "panel/ins_click.h"
#include "panel/ins_overlay.h"
#include "panel/ins_prims_common.h"
#include "panel/ins_types.h"
#include "panel/inst_class.h"
#include "panel/inst_specs.h"
#include "shaders/terrain_switch.h"
#include "shell/shell_globals.h"
#include "sky/sky_colors.h"
#include "systems/navi.h"
#include "tex/tman.h"
#include "ui/wins.h"
#include "veh/veh.h"
#include "veh/veh_euler.h"
#include "views/zoom.h"
#include "weapons/wpn.h"
#include "world/colr.h"
#include "world/terrain_grid.h"

namespace {

inline constexpr int fail_efis_pfd = 51;
inline constexpr int fail_lites_instruments = 129;
inline constexpr int brightness_knobs = 16;
inline constexpr float dark_below = 0.01f;
inline constexpr float night_light_level = 0.5f;
inline constexpr float light_mean_factor = 0.33f;
// Weapon kinds with a camera: TV- and GPS-guided missiles, GPS-, laser-
// and TV-guided bombs; the first and last are steered by hand.
inline constexpr int static_tex_slot = 1058;  // "world/overlays/static.png"
inline constexpr float static_alpha = 0.2f;
inline constexpr int colr_white = 61, colr_night_green = 62;
inline constexpr float far_plane = 25928.0f;
inline constexpr float fov_unit = 90.0f;
inline constexpr float fog_start = 6482.0f, fog_end = 12964.0f;
inline constexpr int terrain_pass = 2;  // the map-and-picking pass
inline constexpr float min_fov = 1.0f, max_fov = 100000.0f, unset_fov = 0.1f;

// The sky: a band of quads around the camera's lateral axis that leaves
// out only a narrow sector behind the camera.
inline constexpr float band_x = 38892.0f;
// The corners lie at most about 20944 from the lateral axis, so at any pitch the band stays nearer
// than far_plane and is not cut away.
inline constexpr float band_yz[9][2] = {{-7778.4f, 19446.0f}, {-19446.0f, 7778.4f},  {-19446.0f, -7778.4f},
                                        {-7778.4f, -19446.0f}, {0.0f, -19446.0f},     {7778.4f, -19446.0f},
                                        {19446.0f, -7778.4f},  {19446.0f, 7778.4f},   {7778.4f, 19446.0f}};

bool is_camera_weapon(int type)
{
  return type == wpn_agm_tv || type == wpn_agm_gps || type == wpn_agb_gps || type == wpn_agb_laser ||
         type == wpn_agb_tv;
}

// The screen rectangle in window pixels.
struct pixel_box {
  double x0, y0, x1, y1;
};

// Projects a panel point with z = 0, so the third column of mv drops out. The matrices are
// column-major, as OpenGL returns them. A point at clip x = 0 in a viewport starting at 100 and
// 800 wide lands at 500.
void to_window(const double* mv, const double* pr, const GLint* vp, double x, double y, double& wx, double& wy)
{
  double e[4], c[4];
  for (int r = 0; r < 4; ++r) e[r] = mv[r] * x + mv[4 + r] * y + mv[12 + r];
  for (int r = 0; r < 4; ++r) c[r] = pr[r] * e[0] + pr[4 + r] * e[1] + pr[8 + r] * e[2] + pr[12 + r] * e[3];
  // A zero w is replaced by 1 to avoid dividing by it.
  const double w = c[3] != 0.0 ? c[3] : 1.0;
  wx = vp[0] + (c[0] / w + 1.0) * 0.5 * vp[2];
  wy = vp[1] + (c[1] / w + 1.0) * 0.5 * vp[3];
}

// The panel's view as the pass left it, to go back to after the screen:
// its matrices and viewport place the screen in window pixels wherever the
// pass draws the panel (the window or a panel texture).
struct panel_view {
  double mv[16], pr[16];
  GLint vp[4];

  // Construct this before changing viewport or matrices, for restore can return only to what was
  // read here.
  panel_view()
  {
    glGetDoublev(GL_MODELVIEW_MATRIX, mv);
    glGetDoublev(GL_PROJECTION_MATRIX, pr);
    glGetIntegerv(GL_VIEWPORT, vp);
  }
  pixel_box screen(float hw, float hh) const
  {
    pixel_box b{};
    to_window(mv, pr, vp, wins.org_x - hw, wins.org_y - hh, b.x0, b.y0);
    to_window(mv, pr, vp, wins.org_x + hw, wins.org_y + hh, b.x1, b.y1);
    // A mirrored projection may swap the corners; sorted, width and height come out positive.
    if (b.x0 > b.x1) std::swap(b.x0, b.x1);
    if (b.y0 > b.y1) std::swap(b.y0, b.y1);
    return b;
  }
  // The panel's 2-D view over the whole window, then exactly the matrices
  // the pass had.
  void restore() const
  {
    // OGL_viewport sets up a view of its own, so the saved viewport and matrices have to be loaded
    // after it.
    OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f, 0, 1);
    glViewport(vp[0], vp[1], vp[2], vp[3]);
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixd(pr);
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixd(mv);
    // OpenGL now holds a matrix that xcam did not load, so xcam's record must be marked out of
    // date.
    xcam.modelview_stale = true;
  }
};

// Without a knob (index -1) the screen is at full brightness. Otherwise it follows the knob,
// dimmed further by the sky's light unless lit_absolute is set.
float screen_brightness()
{
  float b = 1.0f;
  if (inst.rheo_index != -1) {
    b = std::clamp(navi.instrument_brightness_ratio[std::clamp(inst.rheo_index, 0, brightness_knobs - 1)], 0.0f,
                   1.0f);
    if (inst.lit_absolute == 0) b *= skyc.light_attenuation;
  }
  // A knob value that is not a number, as a plug-in may write, is off.
  return std::isfinite(b) ? b : 0.0f;
}

void draw_noise(float hw, float hh, bool night)
{
  // Static, so the sequence runs on from call to call and the noise pattern changes with each
  // draw.
  static std::mt19937 noise_rng{20261219u};
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  const float r1 = unit(noise_rng), r2 = unit(noise_rng), r3 = unit(noise_rng), r4 = unit(noise_rng);
  if (!tman.tex_exists(static_tex_slot)) return;
  OGL_setstate(1, 1, 1, 1, 1, 1);
  tman.bind_ref(static_tex_slot, 0, 0);
  colr.set_index(night ? colr_night_green : colr_white, static_alpha);
  const float x0 = wins.org_x - hw, y0 = wins.org_y - hh, x1 = wins.org_x + hw, y1 = wins.org_y + hh;
  // A random start and a span of one to two image widths: r1 = 0.25 and r2 = 0.5 run from 0.25 to
  // 1.75. Position and grain size both jump, which gives the flicker.
  const float s0 = r1, s1 = r1 + 1.0f + r2, t0 = r3, t1 = r3 + 1.0f + r4;
  glBegin(GL_QUADS);
  glTexCoord2f(s0, t0);
  glVertex2f(x0, y0);
  glTexCoord2f(s0, t1);
  glVertex2f(x0, y1);
  glTexCoord2f(s1, t1);
  glVertex2f(x1, y1);
  glTexCoord2f(s1, t0);
  glVertex2f(x1, y0);
  glEnd();
}

void draw_sky_band(const float sky[3])
{
  float rgb[3] = {sky[0], sky[1], sky[2]};
  OGL_night_filter(rgb);
  OGL_setstate(1, 0, 1, 0, 0, 0);
  glColor3fv(rgb);
  // The band must appear whatever the panel left in the depth buffer; the usual test is set again
  // below.
  glDepthFunc(GL_ALWAYS);
  OGL_set_two_sided(1);
  glBegin(GL_QUAD_STRIP);
  for (const auto& yz : band_yz) {
    glVertex3f(band_x, yz[0], yz[1]);
    glVertex3f(-band_x, yz[0], yz[1]);
  }
  glEnd();
  OGL_set_two_sided(0);
  glDepthFunc(GL_LEQUAL);
}

void draw_terrain(const hits_look& look, bool night, float heading, const float pos[3])
{
  // Added to the roll and pitch already in xcam. Vertices meet the last call first, so the world
  // is moved to the camera before it is turned.
  xcam.Rotate(heading, 0.0f, 1.0f, 0.0f);
  xcam.Translate(-pos[0], -pos[1], -pos[2]);
  glMatrixMode(GL_MODELVIEW);
  glLoadMatrixf(xcam.modelview);
  xcam.modelview_stale = false;

  OGL_setstate(0, 1, 0, 0, 0, 0);
  // Fog has the sky's colour, so terrain melts into the sky by fog_end, well before the far plane
  // cuts it.
  const float fog[4] = {look.sky[0], look.sky[1], look.sky[2], 1.0f};
  glFogi(GL_FOG_MODE, GL_LINEAR);
  glFogfv(GL_FOG_COLOR, fog);
  glFogf(GL_FOG_START, fog_start);
  glFogf(GL_FOG_END, fog_end);
  const float light[4] = {look.light[0], look.light[1], look.light[2], 1.0f};
  // The sun stands 30 degrees off the vertical, as on a fair day.
  const float dir[4] = {0.4330127f, 0.75f, 0.5f, 0.0f};
  glLightfv(GL_LIGHT0, GL_AMBIENT, light);
  glLightfv(GL_LIGHT0, GL_DIFFUSE, light);
  // OpenGL transforms a light's position by the current modelview matrix, so this must follow the
  // load above for the sun to stay fixed in the world. The zero fourth component makes it a
  // direction.
  glLightfv(GL_LIGHT0, GL_POSITION, dir);

  // The night look may come from a dim cockpit alone, so the flag is raised for the terrain and
  // then put back.
  const int night_was = colr.night_vision_on;
  if (night) colr.night_vision_on = 1;
  OGL_push_terrain_shader_state();
  OGL_set_fast_rendering();
  OGL_terrain_grid(terrain_pass, 0, 0, 1, 0);
  OGL_pop_terrain_shader_state();
  colr.night_vision_on = night_was;
}

void synthetic_vision(const flt_class& f, veh_class& v, float hw, float hh, bool night)
{
  float psi = 0.0f, the = 0.0f, phi = 0.0f;
  back_euler_with_eulers(0.0f, f.psi, 0.0f, &psi, 0.0f, f.theta, 0.0f, &the, 0.0f, f.phi, 0.0f, &phi);
  const float pos[3] = {static_cast<float>(zoom.cam_x) + v.acf_camera_offset_x,
                        static_cast<float>(zoom.cam_y) + v.acf_camera_offset_y,
                        static_cast<float>(zoom.cam_z) + v.acf_camera_offset_z};
  const bool failed = f.broken(0, fail_lites_instruments, 0) != 0;
  const hits_look look = hits_look_for(screen_brightness(), failed, night);

  // Taken before OGL_viewport below replaces the view.
  const panel_view panel;
  const pixel_box px = panel.screen(hw, hh);
  // Smaller than a pixel: leaving here is early enough that nothing needs restoring.
  if (px.x1 - px.x0 < 1.0 || px.y1 - px.y0 < 1.0) return;
  const float near = hits_near_plane(f.y_agl);
  // Half the view's width per metre of distance: 90 gives 1, or 45 degrees to each side, and 180
  // gives 0.5, so larger values zoom in.
  const float half = fov_unit / hits_valid_fov(v);
  // OGL_viewport takes the screen in points and the frustum per metre of
  // near distance, the height following the screen's shape.
  const float s = wins.ui_scale > 0.0f ? wins.ui_scale : 1.0f;
  OGL_viewport(3, -half, static_cast<float>(px.x0) / s, -half, static_cast<float>(px.y0) / s, half,
               static_cast<float>(px.x1) / s, near, half, static_cast<float>(px.y1) / s, far_plane, 1.0f, 1, 0);
  xcam.Rotate(phi, 0.0f, 0.0f, 1.0f);
  xcam.Rotate(the, -1.0f, 0.0f, 0.0f);
  glMatrixMode(GL_MODELVIEW);
  glLoadMatrixf(xcam.modelview);
  xcam.modelview_stale = false;
  // Drawn while the matrix holds only roll and pitch, so the sky stays centred on the camera
  // however far the aircraft flies.
  draw_sky_band(look.sky);
  draw_terrain(look, night, psi, pos);
  panel.restore();
}

}  // namespace

// Brightness 0.5 gives light 0.5 and a bluish sky of 0.35, 0.4, 0.5. The night look keeps green
// alone, here 0.55, and holds 0.1 even when dark, so that picture does not go fully black.
hits_look hits_look_for(float b, bool lights_failed, bool night_look)
{
  const bool dark = b < dark_below || lights_failed;
  hits_look l{};
  for (int c = 0; c < 3; ++c) l.light[c] = dark ? 0.0f : b;
  l.sky[0] = dark ? 0.0f : 0.7f * b;
  l.sky[1] = dark ? 0.0f : 0.8f * b;
  l.sky[2] = dark ? 0.0f : b;
  if (night_look) {
    const float g = dark ? 0.1f : 0.9f * b + 0.1f;
    l.sky[0] = l.sky[2] = l.light[0] = l.light[2] = 0.0f;
    l.sky[1] = l.light[1] = g;
  }
  return l;
}

// Also writes the corrected value back into the design: 0 becomes 90, and 0.5 becomes 1.
float hits_valid_fov(veh_class& design)
{
  float fov = design.acf_camera_fov_zoom;
  if (!(fov >= unset_fov)) fov = fov_unit;  // not a number counts as unset too
  fov = std::clamp(fov, min_fov, max_fov);
  design.acf_camera_fov_zoom = fov;
  return fov;
}

// Half the height above ground, between 1 and 10 metres: 12 metres gives 6. Close to the ground a
// fixed 10 would cut away the terrain just ahead.
float hits_near_plane(float height_agl)
{
  const float n = height_agl * 0.5f;
  return std::isfinite(n) ? std::clamp(n, 1.0f, 10.0f) : 10.0f;
}

// A weapon in flight comes before one on board, and within each group the highest slot wins. With
// one flying in slot 1 and one carried in slot 3 the result is 1; with none it is -1.
int hits_camera_weapon(const std::vector<wpn_class>& weapons)
{
  int on_board = -1, flying = -1;
  const int slots = std::min(static_cast<int>(weapons.size()), veh_atts);
  for (int i = 0; i < slots; ++i) {
    const wpn_class& w = weapons[static_cast<std::size_t>(i)];
    if (w.exists == 0 || !is_camera_weapon(w.type)) continue;
    if (w.free_flyer != 0 && w.fired != 0)
      flying = i;
    else
      on_board = i;
  }
  return flying >= 0 ? flying : on_board;
}

// The mouse offset as a share of the half size, less half the turn rate as damping: 40 of 80 with
// Rrad at 0.2 gives 0.4. Written as negated comparisons, the size test also rejects values that
// are not numbers.
void hits_steer_weapon(wpn_class& w, float dx, float dy, float hw, float hh)
{
  if (!(hw > 0.0f) || !(hh > 0.0f)) return;
  const float rudd = dx / hw - 0.5f * w.Rrad, elev = dy / hh - 0.5f * w.Qrad;
  // A rate that is not a number leaves the last steering in place.
  if (std::isfinite(rudd)) w.rudd_rat = std::clamp(rudd, -1.0f, 1.0f);
  if (std::isfinite(elev)) w.elev_rat = std::clamp(elev, -1.0f, 1.0f);
}

void HITS_render()
{
  if (!ins_layer_visible(1) || veh.empty() || flt.empty()) return;
  flt_class& f = flt[0];
  veh_class& v = veh[0];
  if (f.broken(1, fail_efis_pfd, 0) != 0) return;
  const int type = inst.ins_type;
  if (type != inst_EFIS_camera && type != inst_EFIS_tvguide && type != inst_EFIS_HITS) return;
  const bool camera_on = f.camera_power_on != 0;
  // Camera and guidance screens need camera power; synthetic vision does not.
  if (!camera_on && type != inst_EFIS_HITS) return;
  const float light_mean =
      (colr.cockpit_light_level[0] + colr.cockpit_light_level[1] + colr.cockpit_light_level[2]) * light_mean_factor;
  // Synthetic vision goes by the night-vision flag alone. The camera screens also turn green in a
  // dim cockpit: three levels of 0.3 give 0.297, below 0.5.
  const bool night = colr.night_vision_on != 0 || (type != inst_EFIS_HITS && light_mean < night_light_level);
  const std::size_t t = static_cast<std::size_t>(type);
  const float hw_units = cus_dat_1[t], hh_units = cus_dat_2[t];
  const float hw = hw_units * inst.ins_size, hh = hh_units * inst.ins_size;

  if (type == inst_EFIS_tvguide) {
    const int w = hits_camera_weapon(v.wpn);
    // With no camera weapon there is no picture, and the instrument's image is left out too.
    if (w < 0) return;
    wpn_class& weapon = v.wpn[static_cast<std::size_t>(w)];
    // GPS- and laser-guided weapons show a picture but take no steering. The scale is tested
    // because the mouse offset is divided by it.
    if ((weapon.type == wpn_agm_tv || weapon.type == wpn_agb_tv) && mnw.mouse_is_down != 0 &&
        in_ins_box(-hw_units, -hh_units, hw_units, hh_units) && inst.ins_size > 0.0f)
      hits_steer_weapon(weapon, (mnw.mouse_x - wins.org_x) / inst.ins_size, (mnw.mouse_y - wins.org_y) / inst.ins_size,
                        hw_units, hh_units);
  }

  if (type == inst_EFIS_HITS) {
    synthetic_vision(f, v, hw, hh, night);
  } else {
    const panel_view panel;
    panel.restore();
    draw_noise(hw, hh, night);
  }
  // The picture left its own drawing state behind, so it is set again for the instrument's image,
  // which goes on top.
  OGL_setstate(1, 1, 1, 1, 1, 1);
  plot_ins_overlay(0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1, 0, 0);
}
