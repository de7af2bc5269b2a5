// The weight, fuel and ordnance window (window 6) on the user's aircraft.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include "fm/flt.h"
#include "obj/obj_registry.h"
#include "shell/alerts.h"
#include "sim/xtim.h"
#include "ui/btn_number.h"
#include "ui/btn_opensave.h"
#include "ui/btn_path_fields.h"
#include "ui/btn_push.h"
#include "ui/btn_slider.h"
#include "ui/btn_window.h"
#include "ui/wins.h"
#include "utl/translate.h"
#include "veh/veh.h"
#include "world/colr.h"

namespace {

constexpr float lb_per_kg = 2.204622f;
constexpr float kg_per_lb = 0.4535925f;
// Twelve inches to the foot times feet per metre, about 39.37.
constexpr float in_per_m = 12.0f * 3.28084f;
constexpr float g_jato = 9.79828f;
constexpr float s_per_hr = 3600.0f;
constexpr int col_normal = 62, col_over = 69, col_max = 70;
constexpr int box_style = 16;
constexpr float tab_reserve = 32.0f;
constexpr float row_pitch = 36.0f, tank_pitch = 26.0f;
constexpr float slider_x = 120.0f, slider_w = 750.0f, tank_x = 220.0f, tank_w = 650.0f;
// Upper limit on the weapon slots that are listed and weighed; the loops also stop at the real
// vector sizes.
constexpr int hard_points = 24;
constexpr int file_weapon = 5, file_object = 7;
constexpr int preview_col = 61;

// The cast drops the fraction instead of rounding: 100 kg is 220.46 lb and shows as 220.
std::string pounds(float kg)
{
  return std::to_string(static_cast<long>(kg * lb_per_kg));
}

// One decimal, rounded by the format: 0.1 m is 3.937 in and shows as 3.9.
std::string inches(float m)
{
  char text[32];
  std::snprintf(text, sizeof text, "%3.1f", m * in_per_m);
  return text;
}

// Fuel mass for a burn of the given length. It is proportional to seconds, so the tab can use it
// for both the remaining and the full burn and get back to seconds by a plain ratio.
float jato_fuel(float seconds, const veh_class& v)
{
  return seconds * v.acf_jato_thrust * v.acf_jato_sfc / s_per_hr / g_jato;
}

// Carried and not yet gone: a free flyer that was fired has left.
bool loaded(const wpn_class& w) { return w.carried(); }

// Sums the loaded weapons in the first 24 slots; slots that have been emptied or fired add
// nothing.
float weapons_mass(const veh_class& v)
{
  float m = 0.0f;
  for (int i = 0; i < hard_points && i < static_cast<int>(v.wpn.size()); ++i)
    if (loaded(v.wpn[static_cast<std::size_t>(i)])) m += v.wpn[static_cast<std::size_t>(i)].mass_wpn();
  return m;
}

// A mass slider: pounds on screen, kilograms in the value.
int mass_row(float x, float y, float w, int col, float hi, float* kg, int editable, const char* label)
{
  return BTN_horz_slider(x, y, w, col, 0.0f, hi, kg, editable, UTL_translate_string(label), pounds(*kg));
}

// What the window remembers between frames: the open tab, the weapon slot on show, the last folder
// used in the file picker and the preview's motion. The generator starts from a fixed seed, so the
// sequence of turns is the same in each run.
struct window_state {
  int wgtW_tab = 0;
  int en_disp = 0;
  std::string def_dir;
  float psi = 90.0f, targ_psi = 90.0f;
  float phi = 0.0f, targ_phi = 0.0f;
  float next_time = 0.0f;
  std::minstd_rand pick{1};
};

// One instance, created on the first call and kept until the program ends, so it is shared
// whichever aircraft the window is drawn for.
window_state& state()
{
  static window_state s;
  return s;
}

// Brings a heading into the 0 to 360 range: 450 becomes 90 and -90 becomes 270.
float wrap360(float a)
{
  while (a >= 360.0f) a -= 360.0f;
  while (a < 0.0f) a += 360.0f;
  return a;
}

// Brings a roll into -180 to 180, with both ends left as they are: 270 becomes -90, while 180
// stays 180.
float wrap180(float a)
{
  while (a > 180.0f) a -= 360.0f;
  while (a < -180.0f) a += 360.0f;
  return a;
}

// The preview eases toward its target, rests a second there, then turns a
// quarter roll or half a heading.
void preview_motion(window_state& s)
{
  const float now = xtim.network_time_sec;
  // Both angles must be within a hundredth of a degree, so a new turn does not start while the
  // other axis is still moving.
  const bool settled = std::fabs(s.psi - s.targ_psi) < 0.01f && std::fabs(s.phi - s.targ_phi) < 0.01f;
  if (settled && s.next_time < now) {
    std::uniform_int_distribution<int> coin(0, 1);
    // The sign matters for the roll but not for the heading: from 90, both +180 and -180 wrap to
    // 270, and from there both lead back to 90.
    const float sign = coin(s.pick) ? 1.0f : -1.0f;
    if (coin(s.pick))
      s.targ_phi = wrap180(s.targ_phi + 90.0f * sign);
    else
      s.targ_psi = wrap360(s.targ_psi + 180.0f * sign);
  }
  // While turning, the deadline is pushed to one second ahead on each frame; once the motion
  // settles it stands still, and that makes the one-second rest.
  if (!settled) s.next_time = now + 1.0f;
  // Each frame covers a tenth of the remaining angle, capped at 30 degrees per second. With a
  // frame_period of 0.02 the cap is 0.6 degrees, so a 180 degree turn runs at the cap until 6
  // degrees remain and then slows down.
  const float limit = 30.0f * xtim.frame_period;
  s.psi = wrap360(s.psi + std::clamp(0.1f * (s.targ_psi - s.psi), -limit, limit));
  s.phi = wrap180(s.phi + std::clamp(0.1f * (s.targ_phi - s.phi), -limit, limit));
}

// A perspective view drawn into the area of the window's own 2-D view: the
// window's projection is affine, so composing it with the frustum keeps the
// perspective divide intact.
void preview(window_state& s, flt_class& f)
{
  veh_class& v = *f.veh_link;
  // The lower edge of 366 matches the top of the weapon list box, which starts at 10 and is 356
  // high.
  const float x0 = 10.0f, x1 = wins.box_dx - 10.0f, y0 = 366.0f, y1 = wins.box_dy - 62.0f;
  // Height over width, applied to the frustum's vertical extent so that the weapon is not
  // stretched: an 800 by 200 area gives 0.25 and a half-height of 0.375.
  const float aspect = (y1 - y0) / (x1 - x0);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  // Together with the scale below, this maps the frustum's -1 to 1 range onto the area: x of -1
  // lands on x0 and x of 1 on x1.
  glTranslatef(0.5f * (x0 + x1), 0.5f * (y0 + y1), 0.0f);
  glScalef(0.5f * (x1 - x0), 0.5f * (y1 - y0), -1.0f);
  glFrustum(-1.5, 1.5, -1.5 * aspect, 1.5 * aspect, 1.0, 100.0);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  // The identity has to be loaded before the light is placed, because OpenGL transforms a light's
  // position by the modelview matrix current at that moment. The light then stays fixed to the
  // viewer while the weapon turns.
  glLoadIdentity();
  glPushAttrib(GL_ENABLE_BIT | GL_LIGHTING_BIT | GL_DEPTH_BUFFER_BIT);
  // Depth left by earlier drawing would otherwise hide parts of the weapon.
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  const GLfloat ambient[] = {0.3f, 0.3f, 0.3f, 1.0f}, diffuse[] = {0.7f, 0.7f, 0.7f, 1.0f};
  // A fourth component of 0 makes this a direction, not a point: the light comes from the viewer's
  // side.
  const GLfloat along_z[] = {0.0f, 0.0f, 1.0f, 0.0f};
  glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
  glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
  glLightfv(GL_LIGHT0, GL_POSITION, along_z);

  preview_motion(s);
  // en_disp outlives the frame in which it was set, so it is checked against the current slots
  // before it is used as an index.
  if (s.en_disp >= 0 && s.en_disp < static_cast<int>(v.wpn.size()) &&
      v.wpn[static_cast<std::size_t>(s.en_disp)].exists) {
    colr.set_index(preview_col, 1.0f);
    // Moves the weapon between the near plane at 1 and the far plane at 100. The calls take effect
    // on the model in reverse order: roll first, then heading, then this shift.
    glTranslatef(0.0f, 0.0f, -5.0f);
    glRotatef(-s.psi, 0.0f, 1.0f, 0.0f);
    glRotatef(-s.phi, 0.0f, 0.0f, 1.0f);
    v.wpn[static_cast<std::size_t>(s.en_disp)].plot_wpn(f.slot, s.en_disp, 0);
  }
  // The modelview matrix is current here, so it is popped first, then the projection. Modelview is
  // left selected for the drawing that follows.
  glPopAttrib();
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
}

// Lists the weapon slots that have a file name, two to a row, and draws the preview last so that a
// slot touched in this pass is the one shown.
void ordnance_tab(window_state& s, flt_class& f)
{
  veh_class& v = *f.veh_link;
  float nx = 0.0f, ny = 0.0f;
  BTN_subwin(tab_reserve, box_style, 10.0f, 10.0f, -1.0f, 356.0f, "", &nx, &ny);
  BTN_subwin(tab_reserve, box_style, 10.0f, ny, -1.0f, -1.0f, UTL_translate_string("Weapon Visual"), nullptr, nullptr);

  // The loops index wpna and wpn with the same number, so the count is the smallest of the two
  // sizes and 24.
  const int points = std::min<int>({hard_points, static_cast<int>(v.wpna.size()), static_cast<int>(v.wpn.size())});
  if (BTN_action(0.5f * wins.box_dx, 338.0f, 0.0f, 0, 0, UTL_translate_string("Re-Arm to Default Specs"), "-"))
    for (int i = 0; i < points; ++i) {
      // Slots without a file name are skipped and keep what they hold.
      const std::string& name = v.wpna[static_cast<std::size_t>(i)].v10_att_file_stl;
      if (!name.empty()) v.wpn[static_cast<std::size_t>(i)].IO_wpn(0, 0, i, name, 0);
    }

  for (int i = 0; i < points; ++i) {
    std::string& name = v.wpna[static_cast<std::size_t>(i)].v10_att_file_stl;
    // A skipped slot leaves a gap in the list, since the position comes from the slot number.
    if (name.empty()) continue;
    wpn_class& w = v.wpn[static_cast<std::size_t>(i)];
    // Even slots go left and odd ones right: slot 5 is at x 560, y 253. The last of 24 slots sits
    // at y 28, still inside the box.
    const float x = i % 2 == 0 ? 42.0f : 560.0f;
    const float y = 303.0f - 25.0f * static_cast<float>(i / 2);
    // The same spot carries one of two buttons, so a slot can be either emptied or refilled, and
    // both choices bring it into the preview.
    if (loaded(w)) {
      if (BTN_action(x + 72.0f, y, 0.0f, 0, 0, UTL_translate_string("READY (click-clear)"), "-")) {
        s.en_disp = i;
        w.unload_wpn();
      }
    } else if (BTN_action(x + 72.0f, y, 0.0f, 1, 0, UTL_translate_string("GONE (click-load)"), "-")) {
      s.en_disp = i;
      w.reload_wpn(0);
    }
    std::string full = s.def_dir + name;
    if (BTN_select_file_stl(x + 159.0f, y - 4.0f, opensave_open, file_weapon, name, full, 40,
                            UTL_translate_string("{ Load Weapon"), 280.0f)) {
      // Keeps the folder with its final slash, so that a name can be appended directly: "a/b/c"
      // leaves "a/b/". The folder is shared by all rows, not kept for each slot.
      const std::size_t cut = full.find_last_of('/');
      s.def_dir = cut == std::string::npos ? std::string() : full.substr(0, cut + 1);
      s.en_disp = i;
      w.IO_wpn(0, 0, i, name, 0);
    }
  }
  preview(s, f);
}

// Swaps the slung object and takes the jettison mass from its weight, so a 500 lb object gives
// about 226.8 kg. The old object is released before the pointer is overwritten. If none could be
// built, the mass is 0 and the alert appears as well.
void load_slung_object(flt_class& f)
{
  if (f.slung_obj) obj_release_kill(f.slung_obj);
  f.slung_obj = build_obs(f.slung_obj_path, 0, tex_load_now, tex_fail_scene, 0);
  f.m_jettison = f.slung_obj ? f.slung_obj->weight * kg_per_lb : 0.0f;
  if (f.m_jettison < 0.01f)
    MACIBM_alert(0, "Oops! This object has no weight!", f.slung_obj_path,
                 "So we cannot carry it around! The physics would be undefined with no weight!",
                 "We can still fly, but not carrying this object!", t_warn);
}

// Runs in numbered steps whose order matters: the totals are taken before the sliders can change
// anything, so an edit reaches the total weight on the next frame. The sliders for fuel sums and
// JATO work on local copies, which the later steps write back to the tanks and the burn time.
void fuel_payload_tab(flt_class& f)
{
  veh_class& v = *f.veh_link;
  // The tank loops index arrays of both the flight and the aircraft, so they stop at the shorter
  // one.
  const int tanks = std::min(flt_tanks, veh_tanks);
  // Each pair is a bottom edge and a height, from the lowest box to the highest. The bottom edges
  // are filled in by the loop, as each box reports where the next begins.
  float boxes[5][2] = {{10.0f, 80.0f}, {0.0f, 80.0f}, {0.0f, 350.0f}, {0.0f, 80.0f}, {0.0f, -1.0f}};
  float nx = 0.0f, ny = 10.0f;
  for (auto& b : boxes) {
    b[0] = ny;
    BTN_subwin(tab_reserve, box_style, 10.0f, ny, -1.0f, b[1], "", &nx, &ny);
  }
  // The top box's own top lies under the tab row, so its one row sits a
  // fixed height above the box's foot.
  const auto top = [&](int box) { return box == 4 ? boxes[4][0] + 58.0f : boxes[box][0] + boxes[box][1]; };

  // Step 1: the totals the previous frame left.
  float fuel_tot = f.fuel.m_fuel_now_tot(-9), fuel_lft = f.fuel.m_fuel_now_tot(-1), fuel_rgt = f.fuel.m_fuel_now_tot(1);
  const float wpn_m = weapons_mass(v);
  // The remaining burn is edited as a mass and turned back into seconds in step 5: with a full
  // burn of 20 s, half the fuel gives 10 s.
  float jato_now = jato_fuel(f.jato_left, v);
  const float jato_max = jato_fuel(v.acf_jato_dur, v);
  f.m_total = fuel_tot + (v.acf_m_empty + f.m_jettison + f.m_shifted + f.m_fixed) + wpn_m + jato_now;
  const int total_col = f.m_total > v.acf_m_max ? col_over : col_normal;
  // Both limits themselves still count as within range.
  const int cg_col = v.acf_cgZ_fwd <= f.cgz_ref_to_default && f.cgz_ref_to_default <= v.acf_cgZ_aft ? col_normal : col_over;
  // The scale runs ten per cent past the maximum, so that an overweight aircraft still shows on
  // the slider.
  const float hi = 1.1f * v.acf_m_max;

  // Step 2: the rows, top box to bottom box.
  float y = top(4) - 22.0f;
  // The slider reaches a quarter of the mean chord beyond each limit, so the centre of gravity can
  // be set out of range and then shows in the warning colour.
  const float mac4 = 0.25f * v.acf_average_mac_acf;
  BTN_horz_slider(slider_x, y, slider_w, cg_col, v.acf_cgZ_fwd - mac4, v.acf_cgZ_aft + mac4, &f.cgz_ref_to_default, 1,
                  UTL_translate_string("-center of gravity|-(inches from default)"), inches(f.cgz_ref_to_default));

  y = top(3) - 22.0f;
  // The slider needs an address to read from, so a local copy keeps the aircraft's own figure out
  // of its reach.
  float empty = v.acf_m_empty;
  mass_row(slider_x, y, slider_w, col_normal, hi, &empty, 0, "-empty weight|(lb)");
  mass_row(slider_x, y - row_pitch, slider_w, col_normal, hi, &f.m_fixed, 1, "-payload weight|(lb)");

  y = top(2) - 22.0f;
  // The flag is kept for step 4, because the tanks' own sliders and the clamp below still work on
  // the old amounts.
  const bool tot_moved = mass_row(slider_x, y, slider_w, col_normal, hi, &fuel_tot, 1, "-fuel TOTAL|(lb)") != 0;
  BTN_display_number(910.0f, y, f.fuel.util_hours_fuel(), 4, 1, UTL_translate_string("|-(hr)"), 0);
  const bool lft_moved = mass_row(slider_x, y - row_pitch, slider_w, col_normal, hi, &fuel_lft, 1, "fuel LEFT") != 0;
  const bool rgt_moved = mass_row(slider_x, y - 2.0f * row_pitch, slider_w, col_normal, hi, &fuel_rgt, 1, "fuel RIGHT") != 0;
  y -= 3.0f * row_pitch;
  for (int i = 0; i < tanks; ++i) {
    // A tank with no share of the fuel gets no row, and y does not move, so the list has no gaps.
    if (v.acf_tank_rat[i] <= 0.0f) continue;
    mass_row(tank_x, y, tank_w, col_normal, hi, &f.m_fuel[i], 1, "-fuel TANK|(lb)");
    y -= tank_pitch;
  }
  // Holds each tank to its share of the full load: a ratio of 0.25 of 400 kg allows 100 kg. The
  // inner max keeps the upper bound from falling below the lower one, which std::clamp does not
  // allow.
  for (int i = 0; i < tanks; ++i) f.m_fuel[i] = std::clamp(f.m_fuel[i], 0.0f, std::max(0.0f, v.acf_tank_rat[i] * v.acf_m_fuel_max_tot));

  y = top(1) - 14.0f;
  if (v.acf_jato_dur > 0.0f) {
    mass_row(slider_x, y, slider_w, col_normal, hi, &jato_now, 1, "-JATO fuel weight|(lb)");
    y -= row_pitch;
  }
  jato_now = std::clamp(jato_now, 0.0f, std::max(0.0f, jato_max));
  if (v.acf_m_jett > 0.0f) {
    mass_row(slider_x, y, slider_w, col_normal, hi, &f.m_jettison, 1, "-jettison weight|(lb)");
    y -= row_pitch;
  }
  // Applied even when the row is hidden, so an aircraft without a jettison limit ends up with no
  // jettison load.
  f.m_jettison = std::clamp(f.m_jettison, 0.0f, std::max(0.0f, v.acf_m_jett));
  if (v.acf_m_shift > 0.0f) mass_row(slider_x, y, slider_w, col_normal, hi, &f.m_shifted, 1, "-shifted weight|(lb)");
  f.m_shifted = std::clamp(f.m_shifted, 0.0f, std::max(0.0f, v.acf_m_shift));

  y = top(0) - 22.0f;
  float max_m = v.acf_m_max;
  mass_row(slider_x, y, slider_w, total_col, hi, &f.m_total, 0, "-total weight|(lb)");
  mass_row(slider_x, y - row_pitch, slider_w, col_max, hi, &max_m, 0, "maximum allowable weight|(lb)");

  // Step 3: everything full, and the payload what the maximum leaves.
  if (BTN_action(955.0f, y, 0.0f, 0, 0, UTL_translate_string("set to max gross"), "-")) {
    for (int i = 0; i < tanks; ++i) f.m_fuel[i] = v.acf_tank_rat[i] * v.acf_m_fuel_max_tot;
    jato_now = jato_max;
    f.m_jettison = v.acf_m_jett;
    f.m_shifted = v.acf_m_shift;
    // Weapons keep their present mass. With a maximum of 1000, empty weight 600, fuel 200, weapons
    // 50 and the rest 0, the payload becomes 150; if nothing is left over, it is 0.
    f.m_fixed = std::max(0.0f, v.acf_m_max - v.acf_m_empty - v.acf_m_fuel_max_tot - jato_max - v.acf_m_jett -
                                   v.acf_m_shift - wpn_m);
  }

  // Step 4: the fuel sliders spread over the tanks; the next frame clamps.
  if (tot_moved)
    for (int i = 0; i < tanks; ++i) f.m_fuel[i] = v.acf_tank_rat[i] * fuel_tot;
  // The factor of 2 fits tanks whose ratios on this side add up to a half: one left tank of ratio
  // 0.5 receives exactly fuel_lft. Tanks on the centreline are not touched by either side's
  // slider.
  if (lft_moved)
    for (int i = 0; i < tanks; ++i)
      if (v.acf_tank_xyz[i][0] < 0.0f) f.m_fuel[i] = 2.0f * v.acf_tank_rat[i] * fuel_lft;
  if (rgt_moved)
    for (int i = 0; i < tanks; ++i)
      if (v.acf_tank_xyz[i][0] > 0.0f) f.m_fuel[i] = 2.0f * v.acf_tank_rat[i] * fuel_rgt;

  // Step 5: the JATO burn left from its fuel.
  f.jato_left = jato_max > 0.0f ? std::clamp(v.acf_jato_dur * jato_now / jato_max, 0.0f, v.acf_jato_dur)
                                : 0.5f * v.acf_jato_dur;

  // Step 6: the slung-load object.
  if (v.acf_jett_is_slung &&
      BTN_select_path_chr(130.0f, 15.0f, opensave_open, file_object, f.slung_obj_path, slung_obj_path_bytes,
                          UTL_translate_string(
                              "slung load object| { Choose a slung load object here. It can by any Zarvex OBJ file. "
                              "If the OBJ file has a weight value in it, then Zarvex will use that weight as the "
                              "slung load weight. If you change the slung load weight after that, though, then "
                              "Zarvex will revert back to its default cube slung-load object that scale's its size "
                              "based on the carried weight."),
                          350.0f, 0))
    load_slung_object(f);
}

}  // namespace

// Without an aircraft there is nothing to show, and both tabs follow veh_link without checking it.
// The tab buttons come before the branch, which reads the tab number they were given.
void flt_class::wegt_wind()
{
  if (!veh_link) return;
  window_state& s = state();
  BTN_fillwin(1, 1);
  BTN_tab(0, 0, &s.wgtW_tab, 0, UTL_translate_string("Fuel/Payload"));
  BTN_tab(1, 0, &s.wgtW_tab, 1, UTL_translate_string("Ordnance"));
  if (s.wgtW_tab == 0)
    fuel_payload_tab(*this);
  else
    ordnance_tab(s, *this);
}
