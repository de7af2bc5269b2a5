/*
 * Runs the per-frame work on the edited aircraft: it loads a newly requested livery, finds how the
 * design rests on the ground, fills in propeller blade angles, poses the controls and draws the
 * view. The member function at the end is the entry point and calls the steps in that order, so
 * the picture shows values derived in the same frame. The resting attitude and blade angles are
 * written back into the design itself, while the pose goes into the linked flight record and the
 * gear. View options, the spin and the background bitmap are shared through hwr_stg, and the zoom
 * through its own global.
 */
#include "hwr_all_subwin.h"

#include <algorithm>
#include <cmath>

#include "fm/flt.h"
#include "hwr_settings.h"
#include <cstdio>
#include <string>

#include "ogl/ogl_draw.h"
#include "ogl/ogl_font.h"
#include "tex/tex_ref.h"
#include "tex/tman.h"
#include "ui/btn_frame.h"
#include "ui/btn_opensave.h"
#include "ui/btn_push.h"
#include "ogl/ogl_string.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "ui/btn_window.h"
#include "ui/wins.h"
#include "utl/translate.h"
#include "veh/veh.h"
#include "views/zoom.h"

namespace {

// Serves as the starting value for the minimum and maximum searches and as an upper limit that is
// no limit in practice.
constexpr float huge = 9.9e9f;
constexpr float settled_step = 1e-5f;  // ft and degrees per step
// Bounds the work of one call, so a design that keeps rocking between two attitudes cannot hang
// the editor.
constexpr int max_relax_steps = 20000;
constexpr float deg = 0.017453292f;
constexpr int first_gear_body = 56, last_gear_body = 84;
constexpr int blade_elements = 10;
constexpr int col_view = 3, col_text = 54;
constexpr double zoom_lo = 1.0, zoom_hi = 100.0;

// fmod keeps the sign of its argument, so a negative angle needs one more turn: -450 becomes -90
// and then 270.
float wrap360(float a)
{
  a = std::fmod(a, 360.0f);
  return a < 0.0f ? a + 360.0f : a;
}

// Rests the design on its lowest body point at the pitch it already has; only the height is
// changed.
void body_equilibrium(veh_class& v)
{
  const float th = v.acf_the_eqlbm * deg;
  float h = 0.0f;
  // Both ends of the range are included. Each point is turned by the pitch and h keeps the
  // greatest depth below the reference point. As h starts at 0, a design with no point below the
  // reference gets 0.
  for (int i = first_gear_body; i <= last_gear_body; ++i) {
    const veh_part_class& p = v.part[static_cast<std::size_t>(i)];
    if (p.part_specs_eq == 0) continue;
    for (int s = 0; s < part_sections; ++s)
      for (int r = 0; r < part_points; ++r)
        h = std::max(h, -p.geo_xyz[s][r][1] * std::cos(th) + p.geo_xyz[s][r][2] * std::sin(th));
  }
  // Turns the depth below the reference point into the height of the centre of gravity. At zero
  // pitch, a lowest point at -3 and a centre of gravity at +1 give 3 + 1 = 4.
  v.acf_h_eqlbm = h + v.acf_cgY * std::cos(th) - v.acf_cgZ * std::sin(th);
}

// "going" asks the caller for another step. The other two end the loop, and tail_sitter also skips
// the guard that would reset its pitch.
enum class relax { going, settled, tail_sitter };

// One relaxation step on the gear.
relax gear_equilibrium(veh_class& v)
{
  // Grows with the mean of empty and maximum mass, which makes the springs of heavy designs softer
  // for their weight. Masses of 1000 and 3000 give a mean of 2000, a root of 44.7 and k of about
  // 0.184.
  const float k = std::clamp(0.05f + 0.003004164f * std::sqrt(std::max(0.0f, (v.acf_m_empty + v.acf_m_max) / 2.0f)),
                             0.05f, 1.0f);
  for (veh_part_class& p : v.part) {
    p.scon = v.acf_m_max / k / 5.0f * 0.1f;
    p.damp = p.scon * 0.05f;
  }
  const bool own_springs = v.acf_use_cus_gear_defs != 0, own_damping = v.acf_use_cus_gear_damping != 0;
  int count = 0;
  float radius_sum = 0.0f, zf_lo = huge, zf_hi = -huge, y_lo = huge, y_hi = -huge, r_max = 0.0f;
  // With dep_rat at 1 the leg has its full length; at 0.5 it is shorter by half of strut_comp.
  auto leg = [](const veh_gear_class& g) { return g.leg_len - (1.0f - g.dep_rat) * g.strut_comp; };
  auto foot_z = [&](const veh_gear_class& g) { return g.gear_z + leg(g) * std::sin(-g.lonN * deg); };
  for (veh_gear_class& g : v.gear) {
    if (g.gear_type == 0) continue;
    if (!own_springs) g.scon = v.acf_m_max / k / 3.0f;
    if (!own_damping) g.damp = v.acf_m_max / k / 3.0f * 0.05f;
    // The preview pose moves dep_rat in every frame, so the leg is put back to fully extended, at
    // its extended angles, before foot_z measures it. Measured earlier, the resting attitude would
    // follow the animation.
    g.dep_rat = 1.0f;
    g.latN = g.latE;
    g.lonN = g.lonE;
    g.axiN = g.axiE;
    ++count;
    radius_sum += g.tire_radius;
    const float zf = foot_z(g);
    zf_lo = std::min(zf_lo, zf);
    zf_hi = std::max(zf_hi, zf);
    y_lo = std::min(y_lo, g.gear_y);
    y_hi = std::max(y_hi, g.gear_y);
    r_max = std::max(r_max, g.tire_radius);
  }
  const float mean_radius = count > 0 ? radius_sum / static_cast<float>(count) : 0.0f;
  // Gear spread further in height than its feet are fore and aft marks a tail-sitter: 6 ft of
  // height against 1 ft of length qualifies. A single leg has no spread either way and does not.
  if (count > 0 && y_hi - y_lo > zf_hi - zf_lo) {
    // A tail-sitter stands on its tail.
    v.acf_the_eqlbm = 90.0f;
    // Standing on end, the rearmost foot is on the ground, so the height is its distance behind
    // the centre of gravity.
    v.acf_h_eqlbm = zf_hi - v.acf_cgZ;
    return relax::tail_sitter;
  }
  float mean_dist = 0.0f;
  for (const veh_gear_class& g : v.gear)
    if (g.gear_type != 0) mean_dist += std::fabs(foot_z(g) - v.acf_cgZ);
  if (count > 0) mean_dist /= static_cast<float>(count);
  for (veh_gear_class& g : v.gear) {
    if (g.gear_type == 0) continue;
    auto scale = [&](float f) {
      if (!own_springs) g.scon *= f;
      if (!own_damping) g.damp *= f;
    };
    // The first matching case wins. An off-centre leg of another type, with a 0.8 ft tyre where
    // the mean is 0.95 and the largest 1.0, gets 0.25 here and 0.8 from the tyre ratio below, so
    // 0.2 of the base stiffness.
    if (g.gear_type == 1)
      scale(0.5f);
    else if (std::fabs(g.gear_x) > 0.1f && g.tire_radius < 0.99f * mean_radius)
      scale(0.25f);
    else if (std::fabs(g.gear_x) < 0.1f && foot_z(g) - v.acf_cgZ > mean_dist)
      scale(0.5f);
    if (g.gear_type != 1) scale(std::clamp(r_max > 0.0f ? g.tire_radius / r_max : 0.0f, 0.0f, 1.0f));
  }
  const float th = v.acf_the_eqlbm * deg;
  float F = 0.0f, M = 0.0f;
  for (veh_gear_class& g : v.gear) {
    if (g.gear_type == 0) continue;
    if (own_springs) g.scon = v.acf_m_max / (0.01f * std::max(v.acf_size_tot, 0.01f));
    const float L = leg(g);
    const float yc = g.gear_y - L * std::cos(g.latN * deg) * std::cos(g.lonN * deg);
    const float zc = g.gear_z + L * std::sin(-g.lonN * deg);
    // Height of the tyre's underside above the ground at the current attitude. At zero pitch, a
    // height of 4, a foot 3.5 below the centre of gravity and a radius of 0.6 give -0.1, which is
    // a deflection of 0.1. A tyre clear of the ground carries no load.
    const float gap = v.acf_h_eqlbm + (yc - v.acf_cgY) * std::cos(th) + (zc - v.acf_cgZ) * std::sin(-th) - g.tire_radius;
    const float c = std::clamp(-gap, 0.0f, huge);
    const float f = c * g.scon;
    // Horizontal distance of the foot from the centre of gravity after pitching, positive when the
    // foot is behind it.
    const float arm = (zc - v.acf_cgZ) * std::cos(th) + (yc - v.acf_cgY) * std::sin(th);
    g.stat_def = c;
    g.gear_load_fraction = f;
    F += f;
    M += arm * f;
  }
  // Turns the loads into shares of the total. With no tyre touching they stay 0 and the division
  // is skipped.
  if (F > 0.0f)
    for (veh_gear_class& g : v.gear)
      if (g.gear_type != 0) g.gear_load_fraction /= F;
  // Too much spring force raises the design and too little lowers it. A force of 1.5 times the
  // maximum mass gives 0.01 * 0.5 = 0.005 ft; no step exceeds 0.1. The floors of 1 keep an empty
  // design from dividing by zero.
  const float dh = std::clamp(0.01f * (F - v.acf_m_max) / std::max(v.acf_m_max, 1.0f), -0.1f, 0.1f);
  const float dthe = std::clamp(0.05f * M / std::max(v.acf_m_max * v.acf_size_z, 1.0f), -0.1f, 0.1f);
  // A settled design stays put: steps too small to see would otherwise
  // make every save of an unchanged design differ in its last digits.
  if (std::fabs(dh) < settled_step && std::fabs(dthe) < settled_step) return relax::settled;
  v.acf_h_eqlbm += dh;
  // Load behind the centre of gravity gives a positive moment and must bring the nose down, hence
  // the minus sign.
  v.acf_the_eqlbm -= dthe;
  // Without a wheel there is nothing to rest on: one step a frame.
  return count == 0 ? relax::settled : relax::going;
}

// Out-of-range values are reset, not clamped, so a pitch of 15 goes to 0 and the next step starts
// from level. The finite tests are needed because a NaN fails every size comparison.
void guard_equilibrium(veh_class& v)
{
  if (!std::isfinite(v.acf_the_eqlbm) || std::fabs(v.acf_the_eqlbm) > 14.9f) v.acf_the_eqlbm = 0.0f;
  if (!std::isfinite(v.acf_h_eqlbm)) v.acf_h_eqlbm = 2.0f;
  if (std::fabs(v.acf_h_eqlbm) > 100.0f) v.acf_h_eqlbm = 0.0f;
}

// The view's background bitmap, held for the run.
tex_ref& background()
{
  static tex_ref bitmap;
  return bitmap;
}

void bitmap_buttons()
{
  constexpr int image_file_type = 2, bitmap_flags = 66;
  const bool loaded = hwr_stg.bg_bitmap_tex != 0;
  if (BTN_action(77.0f, 15.0f, 0.0f, loaded ? 1 : 0, 1, UTL_translate_string("BACKGROUND BITMAP"), "-")) {
    std::string path;
    if (BTN_opensave(opensave_open, image_file_type, path) != 0) {
      // The held reference and the slot number in hwr_stg have to change together, since drawing
      // needs both. A failed load leaves the slot at 0 and the view without a bitmap; a cancelled
      // dialog keeps the old one.
      background().reset(tman.load_texture_obj(tex_fail_quiet, bitmap_flags, tex_load_now, path));
      hwr_stg.bg_bitmap_tex = background() ? background()->slot : 0;
    }
  }
  if (BTN_action(167.0f, 15.0f, 0.0f, 0, 1, UTL_translate_string("CLEAR"), "-")) {
    background().reset();
    hwr_stg.bg_bitmap_tex = 0;
  }
  if (BTN_action(230.0f, 15.0f, 0.0f, hwr_stg.bg_zoom_locked, 1, UTL_translate_string("LOCK ZOOM"), "-"))
    hwr_stg.bg_zoom_locked = hwr_stg.bg_zoom_locked != 0 ? 0 : 1;
}

// Unlocked, the bitmap fits the view; locked, it grows and shrinks with the
// zoom from the lock on, staying registered with the drawing.
void draw_background(const hwr_view_box& box)
{
  if (hwr_stg.bg_bitmap_tex == 0 || !background()) return;
  const TEX_obj& t = *background().get();
  // While unlocked this follows the zoom, so the ratio used below is 1. Locking freezes it: locked
  // at 2 and zoomed to 4, the bitmap is drawn at twice its fitted size.
  if (hwr_stg.bg_zoom_locked == 0) hwr_stg.bg_lock_zoom = static_cast<float>(zoom.zoom_rat);
  const float vw = static_cast<float>(t.dx_vis), vh = static_cast<float>(t.dy_vis);
  const float w = box.right - box.left, h = box.top - box.bottom;
  if (vw <= 0.0f || vh <= 0.0f || t.dx_tot <= 0 || t.dy_tot <= 0 || hwr_stg.bg_lock_zoom <= 0.0f) return;
  // The larger ratio decides, so the whole bitmap fits. A 2000 by 1000 image in a 1000 by 800 view
  // gives 2 and is drawn at 1000 by 500.
  const float fit = std::max(vw / w, vh / h);
  const float scale = (1.0f / fit) * static_cast<float>(zoom.zoom_rat) / hwr_stg.bg_lock_zoom;
  const float cx = (box.left + box.right) / 2.0f, cy = (box.bottom + box.top) / 2.0f;
  // The quad is centred in the box, and the texture coordinates stop at the visible part: 600
  // visible of 1024 total ends at about 0.586.
  OGL_2dquad_d(hwr_stg.bg_bitmap_tex, 0, 1.0f, cx - vw * scale / 2.0f, cy - vh * scale / 2.0f, 0.0f, 0.0f, vw * scale,
               vh * scale, vw / static_cast<float>(t.dx_tot), vh / static_cast<float>(t.dy_tot), 0);
}

void draw_tool_bar(const veh_class& v)
{
  BTN_frame1(9, 527.0f, 14.0f, 500.0f, 0);
  BTN_frame1(9, 899.0f, 14.0f, 230.0f, 0);
  OGL_string(col_text, 282.0f, 11.0f, v.acf_path_rel, 0.0f, charset_prop, just_left);
  char text[128];
  // A translation has to keep both number formats, with the pitch first and the height second.
  // Text beyond the buffer is cut off.
  std::snprintf(text, sizeof text, UTL_translate_string("ground attitude: %1.2f deg, %1.2f ft.").c_str(),
                static_cast<double>(v.acf_the_eqlbm), static_cast<double>(v.acf_h_eqlbm));
  OGL_string(col_text, 792.0f, 11.0f, text, 0.0f, charset_prop, just_left);
  bitmap_buttons();
}

// Turns the aircraft at 60 degrees a second until the target is reached; the last step may pass it
// slightly. At an angle of 90 the heading is 180 and the roll 270. With no spin left, the pose is
// not touched.
void advance_spin(flt_class& f, float dt)
{
  if (hwr_stg.spin_target <= hwr_stg.spin_angle) return;
  hwr_stg.spin_angle += 60.0f * dt;
  f.theta = 0.0f;
  f.psi = wrap360(270.0f - hwr_stg.spin_angle);
  f.phi = wrap360(-hwr_stg.spin_angle);
}

void draw_aircraft_view(veh_class& v, flt_class& f)
{
  hwr_view_box box{};
  if (!HWR_view_box(box)) return;
  const float w = box.right - box.left, h = box.top - box.bottom;
  BTN_frame2(18, box.left, box.bottom, w, h, "", 1.0f);
  OGL_fillrect(col_view, 1.0f, box.left, box.bottom, w, h);
  if (wins.cur_win == 0) draw_tool_bar(v);
  advance_spin(f, xtim.smoothed_frame_period);
  draw_background(box);
  // A new design with nothing drawn yet has no size to frame.
  if (v.acf_size_tot <= 0.0f) return;
  v.plot_plane_2D(hwr_stg.draw_type, box.left, box.bottom, box.right, box.top, static_cast<float>(f.local_x),
                  static_cast<float>(f.local_y), static_cast<float>(f.local_z), f.psi, f.theta, f.phi,
                  HWR_view_zoom());
}

}  // namespace

void HWR_ground_equilibrium(veh_class& v)
{
  if (v.acf_gear_EQ == 0) {
    body_equilibrium(v);
    guard_equilibrium(v);
    return;
  }
  // The relaxation runs until the design rests, so what is saved is the
  // design's own resting attitude, not the frame's.
  for (int step = 0; step < max_relax_steps; ++step) {
    const relax r = gear_equilibrium(v);
    // A tail-sitter's 90 degrees is its attitude, not a runaway pitch.
    if (r == relax::tail_sitter) break;
    guard_equilibrium(v);
    if (r == relax::settled) break;
  }
}

void HWR_prop_blade_defaults(veh_class& v)
{
  // The count comes from the design, so it is limited to the size of the propeller array before it
  // is used as an index.
  const int props = std::clamp(v.acf_num_prop, 0, veh_props);
  for (int i = 0; i < props; ++i) {
    veh_prop_class& p = v.prop[static_cast<std::size_t>(i)];
    veh_wing_class& blade = v.wing[static_cast<std::size_t>(i)];
    const bool fixed = p.prop_type == 0 || p.prop_type == 6;
    if (fixed) p.min_pitch = p.max_pitch = 0.0f;
    blade.els = blade_elements;
    // Hand-entered blade angles are kept, but the pitch limits and element count above are still
    // applied.
    if (v.acf_use_manual_prop_inc != 0) continue;
    const float omega = p.des_rpm_prp * 0.104719765f, speed = p.des_kts_acf * 0.5144445f;
    for (int e = 0; e < blade_elements; ++e) {
      const float x = (blade.crib_x_arm[e] + blade.crib_x_arm[e + 1]) / 2.0f;
      const float z = (blade.crib_z_arm[e] + blade.crib_z_arm[e + 1]) / 2.0f;
      const float r = std::sqrt(x * x + z * z) * 0.3048f;
      // The angle of the blade's path at this radius. At 2400 rpm and 120 knots, 1 m from the hub,
      // it is atan(61.7 / 251.3), about 13.8 degrees. With atan2 a stopped propeller needs no
      // special case.
      blade.incidence[e] = std::atan2(speed, r * omega) * 57.295776f;
    }
    if (!fixed)
      for (int e = 0; e < blade_elements; ++e) blade.incidence[e] -= blade.incidence[blade_elements - 1];
  }
}

void HWR_preview_pose(veh_class& v, flt_class& f, float t, float)
{
  f.taxi_light_on = 1;
  f.nav_light = 1.0f;
  f.beacon_lights_on = 1;
  f.taxi_light = 1.0f;
  const bool on = hwr_stg.move_cons != 0;
  // wave swings between -1 and 1 for controls that move both ways, and half between 0 and 1 for
  // those that extend. With the animation off both give 0.
  auto wave = [&](float w) { return on ? std::sin(w * t) : 0.0f; };
  auto half = [&](float w) { return on ? 0.5f + 0.5f * std::sin(w * t) : 0.0f; };
  // The update poses the controls where they are put: nothing shapes the
  // yoke into them here.
  f.FC_roll = f.yoke_roll_ratio = wave(2.0f);
  f.FC_hdng = f.yoke_heading_ratio = wave(2.1f);
  f.FC_ptch = f.yoke_pitch_ratio = wave(2.2f);
  f.flaprat = half(2.3f);
  f.flap2rat = half(2.4f);
  f.slatrat = half(2.5f);
  // The position and its request are set to the same value here and below, so the two agree.
  f.sbrkrat = f.sbrkrqst = half(2.6f);
  f.swdi = f.swdirqst = half(2.7f);
  f.dihed_rat = f.dihed_rqst = half(2.8f);
  f.incid_rat = f.incid_rqst = half(2.9f);
  f.wing_retraction_ratio = f.wing_retraction_rqst = half(3.0f);
  f.vect_rat = f.vectrqst = half(3.1f);
  // Gear that cannot retract, or is not being animated, is shown fully down.
  for (veh_gear_class& g : v.gear)
    g.dep_rat = v.acf_gear_retract != 0 && on ? 0.5f + 0.5f * std::sin(t) : 1.0f;
}

float HWR_view_zoom()
{
  // A zoom outside the commands' range (from a preference file, say) is
  // drawn at the nearest end, and said once rather than every frame.
  static bool told = false;
  const double z = zoom.zoom_rat;
  if (z >= zoom_lo && z <= zoom_hi) return static_cast<float>(z);
  if (!told) xer_write("OOB zoom!\n");
  told = true;
  // std::clamp does not repair a NaN, so a non-finite zoom is replaced by 1 first. The result is
  // stored back, so a zoom of 250 becomes 100 for later readers as well.
  zoom.zoom_rat = std::clamp(std::isfinite(z) ? z : 1.0, zoom_lo, zoom_hi);
  return static_cast<float>(zoom.zoom_rat);
}

bool HWR_view_box(hwr_view_box& box)
{
  // Sizes are divided by the interface scale, so the box is in the same units as the windows.
  const float screen_w = static_cast<float>(wins.draw_dx) / wins.ui_scale;
  const float screen_h = static_cast<float>(wins.draw_dy) / wins.ui_scale;
  if (wins.cur_win == 0) {
    box = {10.0f, 30.0f, screen_w - 10.0f, screen_h - 30.0f};
    return true;
  }
  // Two screens have no aircraft view, and neither does a window that leaves 100 units or less
  // beside it.
  if (wins.cur_win == 602 || wins.cur_win == 603 || screen_w - wins.box_dx <= 100.0f) return false;
  // The view takes the space to the right of the open window. Subtracting the window's origin
  // expresses the box in that window's own coordinates.
  box = {wins.box_dx + 10.0f, 10.0f - wins.org_y, screen_w - wins.org_x - 10.0f, screen_h - wins.org_y - 10.0f};
  return box.right > box.left && box.top > box.bottom;
}

void veh_class::veh_all_subwin()
{
  if (acf_livery_req != acf_livery_index) load_a_livery();
  HWR_ground_equilibrium(*this);
  HWR_prop_blade_defaults(*this);
  // A design without a flight record still gets its resting attitude and blade angles, but it is
  // neither posed nor drawn.
  if (flt_link == nullptr) return;
  flt_class& f = *flt_link;
  HWR_preview_pose(*this, f, xtim.real_elapsed_time, xtim.smoothed_frame_period);
  draw_aircraft_view(*this, f);
}
