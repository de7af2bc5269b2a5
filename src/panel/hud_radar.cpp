// The HUD's combat elements: a plan-view radar of the other aircraft (with
// the selected target's data block, or with a proximity alert), and the
// gun rounds and count of the selected weapon.
#include "panel/hud_radar.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "fm/flt.h"
#include "panel/hud_frame.h"
#include "panel/ins_enum.h"
#include "panel/ins_overlay.h"
#include "panel/inst_class.h"
#include "panel/text_plot.h"
#include "plugins/zvpm_host_calls.h"
#include "shell/alerts.h"
#include "shell/shell_globals.h"
#include "systems/navi.h"
#include "utl/number_text.h"
#include "veh/veh.h"

namespace {

constexpr int lit = 1;
// selected_weapon treats this console value as nothing selected, even where the weapon list is
// long enough to hold such an index.
constexpr int no_weapon = 26;
constexpr int counted_weapon_slots = 24;
constexpr int first_missile_kind = 8, last_missile_kind = 10;
constexpr float m_per_nm = 1852.0f;
constexpr float nm_per_m = 0.0005399568f;
constexpr float ft_per_m = 3.28084f;
constexpr float kt_per_mps = 1.9438444f;
constexpr float deg = 3.14159265358979f / 180.0f;
constexpr float radar_frames = 6.0f;
// Frames within the strip of radar_frames symbols: the user's aircraft, another aircraft, and one
// that is marked.
constexpr float frame_own = 0.0f, frame_other = 3.0f, frame_marked = 4.0f;
constexpr float close_nm = 3.0f, close_ft = 1000.0f;
constexpr float font_cells_per_width = 0.018867925f;  // 1/53
constexpr float font_lines = 6.0f;
constexpr float font_rows = 3.0f;
// A name this long or longer raises an alert in hud_wpn_sel but is still drawn.
constexpr std::size_t long_text = 500;

// The radar's scale: its radius (half slot 0's width) over the map range.
float radar_scale()
{
  // A map range of one mile or less counts as one mile, so the division below cannot meet zero.
  // With slot 0 200 units wide and a 10 nm range, the scale is 100 / 18520, about 0.0054 units per
  // metre.
  const float range_m = navi.map_range_nm > 1.0f ? navi.map_range_nm * m_per_nm : m_per_nm;
  return inst.slot_w[0] / 2.0f / range_m;
}

float char_w() { return inst.slot_w[3] * font_cells_per_width; }
float line_h() { return inst.slot_h[3] / font_lines; }

struct radar_fix {
  float x = 0.0f, y = 0.0f;  // element units, straight ahead up
  float dalt_ft = 0.0f, dist_nm = 0.0f;
};

// One aircraft of the other slots that the simulator flies, or null.
const flt_class* other(int slot)
{
  // Slot 0 is the user's own aircraft and is refused here. The slot is not compared with
  // flt.size(), so callers keep to the bound from planes_handled.
  if (!flt_occupied(slot) || slot == 0) return nullptr;
  return &flt[static_cast<std::size_t>(slot)];
}

// The simulator's count is capped at the size of flt, because hud_radar uses it as the limit for
// indexing.
int planes_handled() { return std::min(ZVPGetNumberPlanesToHandle(stg.num_acf, 0), static_cast<int>(flt.size())); }

float heading_relative(const flt_class& o, const flt_class& own)
{
  // The difference is wrapped into 0 up to 360 and cut to whole degrees: another aircraft heading
  // 10.7 seen from a heading of 350 gives -339.3, then 20.7, then 20.
  float a = o.psi - own.psi;
  while (a < 0.0f) a += 360.0f;
  while (a >= 360.0f) a -= 360.0f;
  return std::trunc(a);
}

// The circle has the same radius that radar_scale maps the range onto, so an aircraft exactly on
// the rim is left out.
bool inside(const radar_fix& r) { return std::sqrt(r.x * r.x + r.y * r.y) < inst.slot_w[0] / 2.0f; }

const wpn_class* selected_weapon(const veh_class& v, const flt_class& f)
{
  const int i = f.wpn_sel_console;
  // Null covers both no selection and an index outside the list, so callers test the result before
  // using it. The pointer leads into v.wpn and lasts only as long as that element.
  if (i == no_weapon || i < 0 || static_cast<std::size_t>(i) >= v.wpn.size()) return nullptr;
  return &v.wpn[static_cast<std::size_t>(i)];
}

std::string weapon_name(const veh_class& v, int slot)
{
  // The names sit in a different list from the weapons, so a slot beyond its end yields an empty
  // name instead of an invalid read.
  return static_cast<std::size_t>(slot) < v.wpna.size() ? v.wpna[static_cast<std::size_t>(slot)].v10_att_file_stl
                                                         : std::string();
}

bool is_missile(const wpn_class& w) { return w.type >= first_missile_kind && w.type <= last_missile_kind; }

}  // namespace

void fix_ref(float x, float y, float z, float* rx, float* ry, float* dalt_ft, float* dist_nm)
{
  const flt_class& own = flt[0];
  // The offset is turned by the user's heading so that ahead points up, with negative z ahead at
  // heading 0. At heading 90, a point 1000 m along x gives rx 0 and ry 1000 times the scale.
  // Height plays no part in the distance.
  const float dx = x - static_cast<float>(own.local_x), dz = z - static_cast<float>(own.local_z);
  const float s = radar_scale(), c = std::cos(own.psi * deg), sn = std::sin(own.psi * deg);
  *rx = (dx * c + dz * sn) * s;
  *ry = (dx * sn - dz * c) * s;
  *dalt_ft = (y - own.ele_mtr) * ft_per_m;
  *dist_nm = std::sqrt(dx * dx + dz * dz) * nm_per_m;
}

void plot_text(float x, float y, const std::string& text, int colour)
{
  // Centring assumes equally wide characters. If slot 3 is 106 units wide, a character takes 2,
  // and ten characters start 10 units left of x.
  const float w = static_cast<float>(text.size()) * char_w();
  TEXT_plot_string(x - w / 2.0f, y - line_h(), text, static_cast<float>(colour), font_rows, lit);
}

void plot_label(float x, float y, const std::string& label, float value, int decimals, const std::string& unit,
                int colour)
{
  // Another colour raises the alert and leaves the label undrawn. plot_text has no such check of
  // its own.
  if (colour < 0 || colour > 2) {
    __MACIBM_alert(0, "Out of range color for plot_label!", "", "", "", t_warn, "OOPS_cpp/pHUD", __LINE__);
    return;
  }
  std::string number;
  flt_to_str(value, number, decimals + 3, decimals, sf_plain);
  plot_text(x, y, label + " " + number + " " + unit, colour);
}

void hud_radar(bool nav)
{
  if (flt.empty() || veh.empty()) return;
  const flt_class& own = flt[0];
  const veh_class& v = veh[0];
  // This stays zero unless a carried missile is selected in nav mode, and zero can never exceed a
  // distance, so IN RANGE then cannot appear.
  float missile_nm = 0.0f;
  if (nav) {
    const wpn_class* w = selected_weapon(v, own);
    if (w != nullptr && w->carried() && is_missile(*w))
      missile_nm = w->range_wpn(0, own.wpn_sel_console) * nm_per_m;
  }
  plot_ins_overlay(0.0f, 0.0f, 0.0f, 0.0f, 1.0f, lit, 0, 0);
  plot_ins_overlay(0.0f, 0.0f, 0.0f, frame_own, radar_frames, lit, 0, 1);
  const float bottom = -inst.slot_h[0] / 2.0f;
  for (int k = 1; k < planes_handled(); ++k) {
    const flt_class* o = other(k);
    if (o == nullptr) continue;
    radar_fix r;
    fix_ref(static_cast<float>(o->local_x), o->ele_mtr, static_cast<float>(o->local_z), &r.x, &r.y, &r.dalt_ft,
            &r.dist_nm);
    // This test precedes the marking, so a selected target beyond the rim gets neither a symbol
    // nor a data block.
    if (!inside(r)) continue;
    // With nav at most one aircraft is marked, as k must equal one index. Otherwise several can
    // be, each needing both limits: 2 nm away and 900 ft above is marked, 2 nm and 1100 ft is not.
    const bool marked = nav ? k == own.plane_target_index
                            : r.dist_nm < close_nm && std::fabs(r.dalt_ft) < close_ft;
    plot_ins_overlay(r.x, r.y, heading_relative(*o, own), marked ? frame_marked : frame_other, radar_frames, lit, 1,
                     1);
    if (!nav || !marked) continue;
    plot_text(0.0f, bottom - 10.0f, o->short_label, 2);
    plot_label(0.0f, bottom - 20.0f, "ALT:", r.dalt_ft * 0.01f, 0, "(ft)", 2);
    // The missile's range is compared with the horizontal distance: a range of 10 nm against a
    // target at 8 nm adds IN RANGE.
    plot_label(0.0f, bottom - 30.0f, "DIS:", r.dist_nm, 1, missile_nm > r.dist_nm ? "(nm) IN RANGE" : "(nm)", 2);
    plot_label(0.0f, bottom - 40.0f, "SPD:", o->groundspeed * kt_per_mps, 0, "(kt)", 2);
  }
}

void hud_wpn_sel()
{
  if (flt.empty() || veh.empty()) return;
  const flt_class& own = flt[0];
  const veh_class& v = veh[0];
  const float h = inst.slot_h[0];
  plot_ins_overlay(0.0f, 0.0f, 0.0f, 0.0f, 1.0f, lit, 0, 0);
  // The gun line comes before the weapon tests, so it is shown even with nothing selected.
  plot_label(0.0f, h / 4.0f, "GUN", static_cast<float>(v.bullets_on_board()), 0, "", 0);
  if (selected_weapon(v, own) == nullptr) return;
  const std::string name = weapon_name(v, own.wpn_sel_console);
  int count = 0;
  // Carried weapons count when their name equals the selected one's, whichever slot they hang on.
  // The selected slot counts itself only while it is still carried.
  for (int s = 0; s < counted_weapon_slots && static_cast<std::size_t>(s) < v.wpn.size(); ++s)
    if (v.wpn[static_cast<std::size_t>(s)].carried() && weapon_name(v, s) == name) ++count;
  // Once the last one is gone the whole weapon line disappears; no zero is shown.
  if (count < 1) return;
  if (name.size() >= long_text)
    __MACIBM_alert(0, "String too long!", name, "", "", t_warn, "GenH/hl_string", __LINE__);
  std::string shown = name;
  // A three-letter extension is cut off, so a name such as bomb.wpn shows as bomb. The length test
  // keeps a name that is nothing but an extension from becoming empty.
  if (shown.size() > 4 && shown[shown.size() - 4] == '.') shown.resize(shown.size() - 4);
  plot_label(0.0f, -h / 4.0f, shown, static_cast<float>(count), 0, "", 0);
}
