/*
 * Shows an aircraft's heading, altitude and speed as editable fields and rewrites its flight state
 * when one changes. enter_placement_specs converts the state to display units, draws the fields
 * and hands the result to placement_apply, which derives position, attitude and velocity from it.
 * hi_v_kts sets the upper limit of the speed field. A change also clears the recorded path of the
 * slot.
 */
#include "views/placement_specs.h"

#include <algorithm>
#include <cmath>

#include "fm/flt.h"
#include "ogl/ogl_scissors.h"
#include "ogl/ogl_string.h"
#include "shell/shell_globals.h"
#include "sim/isa_density.h"
#include "sim/snap.h"
#include "ui/btn_frame.h"
#include "ui/btn_number.h"
#include "ui/wins.h"
#include "utl/geoid.h"
#include "utl/translate.h"
#include "veh/veh.h"
#include "views/pmap.h"

namespace {

constexpr float ft_per_m = 3.28084f;
constexpr float m_per_ft = 0.3048f;
constexpr float kt_per_mps = 1.9438444f;
constexpr float mps_per_kt = 0.5144445f;
constexpr float deg_to_rad = 0.017453292519943278f;
constexpr float panel_w = 120.0f, panel_h = 165.0f;
constexpr std::size_t name_max = 22;

}  // namespace

// North is 360, not 0: 0 gives 360, -10 gives 350 and 361 gives 1.
int placement_wrap_heading(int h)
{
  while (h <= 0) h += 360;
  while (h > 360) h -= 360;
  return h;
}

// Takes the part after the last slash, drops an ending of a dot and three characters, and cuts the
// rest to 22: "a/b/glider.acf" gives "glider". A path whose only slash is its first character
// keeps it.
std::string placement_name(const std::string& acf_path)
{
  const std::size_t slash = acf_path.rfind('/');
  std::string name = slash == std::string::npos || slash == 0 ? acf_path : acf_path.substr(slash + 1);
  if (slash == 0) name = acf_path;
  if (name.size() > 4 && name[name.size() - 4] == '.') name.resize(name.size() - 4);
  if (name.size() > name_max) name.resize(name_max);
  return name;
}

// Takes the lower of circular orbit speed at that height and the never-exceed speed turned into
// true speed. Dividing by the root of the density ratio raises the limit in thin air: at a ratio
// of 0.25, 300 knots become 600.
float hi_v_kts(int slot, float alt_ft)
{
  const float h = alt_ft * m_per_ft;
  const float v_orb = kt_per_mps * std::sqrt(geoid.gm / (h + static_cast<float>(geoid.radius)));
  if (slot < 0 || static_cast<std::size_t>(slot) >= flt.size() || static_cast<std::size_t>(slot) >= veh.size())
    return v_orb;
  // The weather at the aircraft: the sea-level pressure it reports and the
  // standard sea-level temperature.
  const float T = 15.0f, P = flt[static_cast<std::size_t>(slot)].barometer_sealevel_pa;
  const float rho = get_ISA_rho_kgmmm(h);
  const float sigma = geoid.planet == 1 ? rho * (P / 920.0f) / ((T + 273.15f) / 213.15f) / 0.01505f
                                        : rho * (P / 101325.0f) / ((T + 273.15f) / 288.15f) / 1.225f;
  // Near vacuum the division would grow without bound, so orbit speed alone is the limit.
  if (sigma <= 0.01f) return v_orb;
  return std::min(v_orb, veh[static_cast<std::size_t>(slot)].acf_Vne_kts / std::sqrt(sigma));
}

// Does not check slot; the caller must. Angles, quaternion and stored sines and cosines describe
// the same attitude and have to be changed together. For psi 90, q is (0.707, 0, 0, 0.707) and the
// whole speed goes into +x, east.
void placement_apply(int slot, float psi, float ele_mtr, float gs_mps)
{
  flt_class& f = flt[static_cast<std::size_t>(slot)];
  f.psi = psi;
  f.ele_mtr = ele_mtr;
  f.groundspeed = gs_mps;
  f.theta = f.phi = 0.0f;
  float x = 0.0f, y = 0.0f, z = 0.0f;
  geoid.lle_to_xyz(f.lon_deg, f.lat_deg, ele_mtr, x, y, z);
  f.local_x = x;
  f.local_y = y;
  f.local_z = z;
  const float half = 0.5f * psi * deg_to_rad;
  f.q[0] = std::cos(half);
  f.q[1] = 0.0f;
  f.q[2] = 0.0f;
  f.q[3] = std::sin(half);
  f.cp = 1.0f;
  f.sp = 0.0f;
  f.cr = 1.0f;
  f.sr = 0.0f;
  f.ch = std::cos(psi * deg_to_rad);
  f.sh = std::sin(psi * deg_to_rad);
  f.local_vx = gs_mps * f.sh;
  f.local_vy = 0.0f;
  f.local_vz = -gs_mps * f.ch;
  f.Prad = f.Qrad = f.Rrad = 0.0f;
}

// Returns 0 and draws nothing for a slot out of range. *over is only ever set, not cleared, so the
// caller has to reset it.
int enter_placement_specs(int slot, int with_list, float x, float y, float C, int* over)
{
  if (slot < 0 || static_cast<std::size_t>(slot) >= flt.size()) return 0;
  flt_class& f = flt[static_cast<std::size_t>(slot)];
  if (with_list) {
    x = wins.box_dx - 120.0f - C;
    y = wins.box_dy - 225.0f;
  } else {
    x = std::trunc(x);
    y = std::trunc(y);
    OGL_scissors(pmap.map_box_l, pmap.map_box_b, pmap.map_box_r - pmap.map_box_l, pmap.map_box_t - pmap.map_box_b);
    BTN_frame2(15, x, y, panel_w, panel_h, "", 1.0f);
    const std::string path =
        static_cast<std::size_t>(slot) < veh.size() ? veh[static_cast<std::size_t>(slot)].acf_path_rel : "";
    OGL_string(54, x + 10, y + 145, placement_name(path), 9999.0f, charset_prop, just_left);
  }
  // The field shows magnetic heading in whole degrees, while psi is true and keeps its fraction.
  // That is why an unchanged heading passes f.psi on below: with 90.7 and a variation of 10 the
  // field shows 100, and editing the altitude leaves 90.7 alone.
  int h = placement_wrap_heading(static_cast<int>(f.psi + magv.value));
  const int hdg_changed =
      BTN_int_range(x + 75, y + 115, &h, 3, -999, 999,
                    UTL_translate_string("heading { This is the heading that the aircraft will be placed at if you "
                                         "click on the map."));
  h = placement_wrap_heading(h);
  float a = f.ele_mtr * ft_per_m;
  const int alt_changed = BTN_flt(
      x + 45, y + 70, &a, 6, 0, 1,
      UTL_translate_string("alt { This is the altitude that the aircraft will be placed at if you click on the map."));
  float s = f.groundspeed * kt_per_mps;
  // Comes after the altitude field because its limit uses a, which already holds an altitude
  // entered this frame.
  const int spd_changed =
      BTN_flt_range(x + 55, y + 25, &s, 5, 0, 0.0f, hi_v_kts(slot, a),
                    UTL_translate_string("speed { This is the true groundspeed that the aircraft will be placed at "
                                         "if you click on the map."),
                    nullptr);
  const bool changed = hdg_changed || alt_changed || spd_changed;
  if (changed)
    placement_apply(slot, hdg_changed ? static_cast<float>(h) - magv.value : f.psi,
                    alt_changed ? a * m_per_ft : f.ele_mtr, spd_changed ? s * mps_per_kt : f.groundspeed);
  if (!with_list) {
    OGL_scissors_end();
    const float mx = mnw.mouse_x, my = mnw.mouse_y;  // already window-relative
    const bool on = mx >= x && mx <= x + panel_w && my >= y && my <= y + panel_h;
    // A press in the lower left 20 by 20 points does not count as on the panel.
    const bool corner = mx >= x && mx <= x + 20.0f && my >= y && my <= y + 20.0f;
    if (on && mnw.mouse_is_down && !corner) *over = 1;
  }
  if (!changed) return 0;
  // The aircraft has jumped, so the old path would otherwise be joined to the new place by a line.
  if (static_cast<std::size_t>(slot) < snap.size()) snap[static_cast<std::size_t>(slot)].zero_path();
  return 1;
}
