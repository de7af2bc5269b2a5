/*
 * Draws the instructor's controls around the map and carries out their presses in the same call
 * that draws them. The buttons write straight to xtim, open menus or send messages to the other
 * machines. map_instrument_column borrows the last records of the first aircraft's panel and
 * shifts the window origin for each one. map_3d_view replaces the camera, viewport and matrices
 * for its own drawing. Both put this shared state back before they finish, since later drawing in
 * the window depends on it.
 */
#include "views/map_ios.h"

#include <GL/gl.h>

#include <cmath>
#include <ctime>
#include <string>

#include "atc/aitc.h"
#include "cmnd/builtin_index.h"
#include "cmnd/cmnd_keystroke.h"
#include "fm/flt.h"
#include "net/inet.h"
#include "ogl/gl_state.h"
#include "ogl/ogl_camera.h"
#include "ogl/ogl_draw.h"
#include "ogl/ogl_string.h"
#include "panel/ins_families.h"
#include "panel/inst_class.h"
#include "shell/shell_globals.h"
#include "sim/app_handlemenu.h"
#include "sim/snap.h"
#include "sim/xtim.h"
#include "sky/sky_colors.h"
#include "tex/tex_obj.h"
#include "tex/tman.h"
#include "ui/btn_frame.h"
#include "ui/btn_push.h"
#include "ui/btn_text_field.h"
#include "ui/wins.h"
#include "utl/geoid.h"
#include "utl/translate.h"
#include "veh/veh.h"
#include "views/pmap.h"
#include "world/terrain_grid.h"

namespace {

constexpr int field_len = 44;
constexpr float field_w = 308.0f;
constexpr int atc_on_col = 68, atc_off_col = 3;
constexpr int date_frame_style = 9, date_col = 61, date_text_col = 54;
constexpr int help_col = 56;
constexpr int column_records = 6;
constexpr int column_tex_first = 911;
constexpr const char* months[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr int map_pass = 2;

std::string tr(const char* s) { return UTL_translate_string(s); }

void menu_button(float y, const char* label, int menu)
{
  if (BTN_action(79, y, 120, 0, 1, tr(label), "-")) APP_handlemenu(menu);
}

void toggle_button(float y, const char* label, float* value, float on)
{
  // Several buttons can share one value, and the lit one is the one whose on value it equals.
  // Pressing another simply replaces it, so the speed buttons exclude each other without further
  // code.
  if (BTN_action(79, y, 120, *value == on, 2, tr(label), "-")) *value = map_ios_toggle(*value, on);
}

}  // namespace

std::string map_ios_aircraft_name(const std::string& path)
{
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// From 2, pressing the button for 4 gives 4, and pressing it again gives 1, the normal rate. The
// exact comparison works because the value was stored from the same constant.
float map_ios_toggle(float value, float on) { return value == on ? 1.0f : on; }

void map_send_to_all(const char* label)
{
  for (int c = 0; c < inet_connections; ++c) inet.inet_send(label, nullptr, 0, c);
}

void map_ios_panel(const pmap_layout& l)
{
  // These three texts live as long as the program runs and are kept between frames only here.
  static std::string pilot, instructor, comment;
  BTN_enterstring(l.L + 40, 30, &pilot, field_len, tr("pilot"), field_w, 0);
  // The name is built again from the path in each frame, so text typed into this field does not
  // last or change the aircraft.
  std::string aircraft = veh.empty() ? std::string() : map_ios_aircraft_name(veh[0].acf_path_rel);
  BTN_enterstring(l.L + 40, 10, &aircraft, field_len, tr("aircraft"), field_w, 0);
  BTN_enterstring(l.L + 430, 30, &instructor, field_len, tr("instructor"), field_w, 0);
  BTN_enterstring(l.L + 430, 10, &comment, field_len, tr("comment"), field_w, 0);
  if (aitc.talk_key_down)
    OGL_fillcircle(atc_on_col, 1.0f, l.L + 342, 32, 3.5f);
  else
    OGL_fillcircle(atc_off_col, 0.5f, l.L + 342, 32, 3.5f);
  // The instructor's wall clock, not the simulated time.
  const std::time_t now = std::time(nullptr);
  std::tm t{};
  // The result goes into our own t instead of the C library's shared buffer. tm_mon counts from 0,
  // which suits the months table, and tm_year counts from 1900.
  localtime_r(&now, &t);
  BTN_frame1(date_frame_style, 968, 33, 95, date_col);
  OGL_string(date_text_col, 935, 29,
             std::to_string(t.tm_mday) + " " + months[t.tm_mon] + " " + std::to_string(t.tm_year + 1900), 9999.0f,
             charset_prop, just_left);
  BTN_frame1(date_frame_style, 968, 13, 95, date_col);
  OGL_string(date_text_col, 940, 9, std::to_string(t.tm_hour) + ":" + std::to_string(t.tm_min) + " local", 9999.0f,
             charset_prop, just_left);
}

void map_ios_buttons()
{
  menu_button(400, "Load Airport", 900);
  menu_button(380, "Load Aircraft", 600);
  menu_button(343, "Load Situation", 301);
  menu_button(324, "Save Situation", 300);
  menu_button(286, "Set Time", 1201);
  menu_button(267, "Set Weather", 1200);
  menu_button(248, "Weight & Fuel", 604);
  menu_button(229, "Fail Equipment", 605);
  toggle_button(191, "Pause", &xtim.sim_speed, 0.0f);
  toggle_button(172, "0-Speed Track", &xtim.ground_speed, 0.0f);
  toggle_button(153, "2-Speed Track", &xtim.ground_speed, 2.0f);
  toggle_button(134, "4-Speed Track", &xtim.ground_speed, 4.0f);
  toggle_button(115, "6-Speed Track", &xtim.ground_speed, 6.0f);
  if (BTN_action(79, 77, 120, 0, 1, tr("Reset Path"), "-")) CMND_press_once(CMND_builtin_index("sim/view/3d_path_reset"));
  if (BTN_action(79, 39, 120, 0, 1, tr("Quit All"), "-")) {
    // The other machines are told first, while this one is still running; the local quit follows.
    map_send_to_all("QUIT");
    APP_handlemenu(312);
  }
  if (BTN_action(79, 20, 120, 0, 1, tr("Shut Down All"), "-")) {
    map_send_to_all("SHUT");
    CMND_press_once(CMND_builtin_index("sim/operation/quit"));
  }
}

void map_instrument_column(float /*W*/)
{
  if (veh.empty() || veh[0].panl.size() < column_records) return;
  veh_class& v = veh[0];
  // The column uses the last six records, so a panel of 100 records gives 94 to 99. The size check
  // above keeps this subtraction from wrapping below zero.
  const std::size_t first = v.panl.size() - column_records;
  const float x = wins.box_dx - 59.0f;
  for (int k = 0; k < column_records; ++k) {
    // The instruments are spaced 110 apart from the top down, with centres from 656 to 106.
    const float y = 656.0f - 110.0f * static_cast<float>(k);
    const int rec = static_cast<int>(first) + k;
    // The size and position are written into the aircraft's own panel records, not into a copy.
    v.panl[static_cast<std::size_t>(rec)].ins_size = 1.0f;
    v.panl[static_cast<std::size_t>(rec)].ins_x = x;
    v.panl[static_cast<std::size_t>(rec)].ins_y = y;
    const int slot = column_tex_first + k;
    if (static_cast<std::size_t>(slot) < tman.slots.size()) {
      const TEX_obj* t = tman.slots[static_cast<std::size_t>(slot)];
      // A missing or empty texture is skipped, which also keeps the divisions by dx_tot and dy_tot
      // away from zero. Only the visible part is mapped: 200 of 256 texels gives a coordinate of
      // about 0.78.
      if (t && t->dx_tot > 0 && t->dy_tot > 0) {
        const float w = static_cast<float>(t->dx_vis), h = static_cast<float>(t->dy_vis);
        OGL_2dquad_d(slot, 61, 1.0f, x - w / 2, y - h / 2, 0, 0, w, h, w / static_cast<float>(t->dx_tot),
                     h / static_cast<float>(t->dy_tot), 1);
      }
    }
    // The update_ calls below are not told which record to draw, so it has to be chosen before
    // them.
    inst.set_ins(rec);
    const float ox = wins.org_x, oy = wins.org_y;
    // The origin moves to the instrument's centre, rounded to whole units. It is restored at the
    // end of each turn, otherwise the offsets would add up down the column.
    wins.org_x = std::round(ox + x);
    wins.org_y = std::round(oy + y);
    switch (v.panl[static_cast<std::size_t>(rec)].ins_type) {
      case 839: update_eng_asi(0, 0); break;
      case 840: update_art_horiz(); break;
      case 841: update_altitude(); break;
      case 842: update_VVI(); break;
      case 843: update_HSI(); break;
      case 844: update_RMI_ADF(); break;
      default: break;
    }
    wins.org_x = ox;
    wins.org_y = oy;
  }
}

void map_3d_view(const pmap_layout& l)
{
  // One and a half times the diagonal of the region serves as the length unit for the camera's
  // distance and its clip planes.
  const float D = 1.5f * std::hypot(geoid.x_max - geoid.x_min, geoid.z_max - geoid.z_min);
  OGL_fillrect(0, 1.0f, l.L, l.Bm, l.box_r - l.L, l.box_t - l.Bm);
  glColor3f(skyc.raw_sky_r(), skyc.raw_sky_g(), skyc.raw_sky_b());
  const float s = wins.ui_scale;
  // GL wants pixels from the window's corner, so the origin is added before scaling: an origin of
  // 10 and a left edge of 200 at scale 2 give 420.
  const int vx = static_cast<int>((wins.org_x + l.L) * s), vy = static_cast<int>((wins.org_y + l.Bm) * s);
  const int vw = static_cast<int>((l.box_r - l.L) * s), vh = static_cast<int>((l.box_t - l.Bm) * s);
  // This leaves before any state is pushed or replaced, so nothing needs undoing, and it keeps a
  // zero height out of the aspect ratio below.
  if (vw <= 0 || vh <= 0 || D <= 0.0f) return;
  glPushAttrib(GL_VIEWPORT_BIT | GL_SCISSOR_BIT);
  glViewport(vx, vy, vw, vh);
  // glClear ignores the viewport and obeys the scissor box; without it the clear would wipe the
  // rest of the window.
  glEnable(GL_SCISSOR_TEST);
  glScissor(vx, vy, vw, vh);
  glClearColor(skyc.raw_sky_r(), skyc.raw_sky_g(), skyc.raw_sky_b(), 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  xcam_class saved = xcam;
  xcam.SetupPerspective(45.0f, static_cast<float>(vw) / static_cast<float>(vh), D * 0.001f, D * 4.0f);
  xcam.Identity();
  // A larger map_scale brings the camera closer: at scale 2 it stands at half the distance of
  // scale 1.
  xcam.Translate(0, 0, -0.35f * D / pmap.map_scale);
  xcam.Rotate(pmap.map_3d_pitch - 90.0f, -1, 0, 0);
  xcam.Rotate(pmap.map_3d_heading, 0, 1, 0);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  // The view is built in xcam and then loaded into GL, so code that reads either one sees the same
  // camera. Each push here has its pop after the paths.
  glLoadMatrixf(xcam.projection);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadMatrixf(xcam.modelview);
  OGL_setstate(1, 0, 1, 0, 0, 0);
  OGL_terrain_grid(map_pass, 1, pmap.mapW_tab, 1, 0);
  // Slot 0 is drawn without asking; the other slots need to be occupied. The loop stops at the
  // shorter of the two tables.
  for (std::size_t slot = 0; slot < snap.size() && slot < flt.size(); ++slot)
    if (slot == 0 || flt_occupied(static_cast<int>(slot))) snap[slot].path_plot();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  glPopAttrib();
  // The camera and matrices are back in place before the help text, which is positioned in window
  // units.
  xcam = saved;
  OGL_setstate(1, 0, 1, 1, 1, 1);
  OGL_string(help_col, l.L + 20, l.Bm + 20, tr("Arrow keys rotate, +/- zoom."), 9999.0f, charset_prop, just_left);
}
