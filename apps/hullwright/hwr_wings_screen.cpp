// The Wings, Misc Wings and Engine Pylons windows: planform, location and
// texture of one surface per tab, the control surfaces of its elements, and
// the Wing Flex page.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "fm/flt.h"
#include "hwr_body_import.h"
#include "hwr_edit_fields.h"
#include "hwr_param_frame.h"
#include "hwr_param_screens.h"
#include "hwr_settings.h"
#include "shell/shell_globals.h"
#include "ui/btn_push.h"
#include "ui/btn_window.h"
#include "ui/wins.h"
#include "veh/veh.h"
#include "veh/veh_part_names.h"
#include "utl/translate.h"
#include "views/zoom.h"

namespace {

// Turns a window number and a tab into one part number, then edits that part's entry in both
// d.wing and d.part. A pass goes from the import button and the snap list to planform, location
// and texture, then to either the chords or the grid of elements, and ends with the plot. Most
// controls write straight into the design, while a few use local copies that are stored back on an
// edit. The chord switch and the snap choice are file-wide, so they carry over from one surface to
// the next.
constexpr int section = 16;
constexpr int chart = 18;
constexpr int wing_flex_tab = 7;
constexpr int first_pylon = 40, second_pylon = 48;
constexpr int max_els = 10;

int cust_mac = 0;  // "customize chords", shared by every surface
int list_sel = 0;  // the choice of the "snap to" list

// The part a tab of a window edits; -1 for the Wing Flex page.
int part_of_tab(int window_id, int tab)
{
  // Tabs 0 to 3 give parts 9, 11, 13 and 15, stepping over the even numbers between them; tabs 4
  // to 6 give 17, 18 and 19. A window other than 608 and 609 falls through to the pylons, where
  // tab 1 gives 40 + 8 = 48.
  if (window_id == 608) {
    if (tab < 4) return 9 + 2 * tab;
    if (tab < wing_flex_tab) return tab + 13;
    return -1;
  }
  if (window_id == 609) return 20 + tab;
  return first_pylon + 8 * tab;
}

// Surfaces another may be snapped onto: the right-hand wings and every
// other surface that exists, but not the edited one.
std::vector<int> snap_candidates(const veh_class& d, int edited)
{
  std::vector<int> c;
  for (int p = 9; p <= 55; ++p) {
    if (p == 10 || p == 12 || p == 14 || p == 16 || p == edited) continue;
    if (p < static_cast<int>(d.part.size()) && d.part[p].part_specs_eq) c.push_back(p);
  }
  return c;
}

void snap_list(veh_class& d, int window_id, int edited, float h)
{
  const std::vector<int> c = snap_candidates(d, edited);
  if (c.empty()) return;
  std::string items;
  for (std::size_t i = 0; i < c.size(); ++i) items += (i ? "-" : "") + partname(c[i]);
  const float x = window_id == 609 ? 965.0f : 872.0f;
  const float y = window_id == 609 ? h - 69.0f : h - 36.0f;
  // The list varies with the design and the edited surface, so an old choice may lie past its end:
  // index 6 in a list of five becomes 4. The empty list was turned away above, which keeps the
  // upper bound from dropping below the lower one.
  list_sel = std::clamp(list_sel, 0, static_cast<int>(c.size()) - 1);
  if (HWR_textlist(x, y, &list_sel, "snap to", items)) {
    // The edited surface's root moves onto the tip rib of the chosen one.
    const veh_wing_class& onto = d.wing[c[list_sel]];
    // Ribs are counted from the root, so the tip rib's index equals the number of elements: three
    // elements end at rib 3. The position is copied once, on the click, and nothing here keeps the
    // two surfaces joined later.
    const int n = std::clamp(onto.els, 0, max_els);
    veh_part_class& p = d.part[edited];
    p.part_x = onto.crib_x_arm[n];
    p.part_y = onto.crib_y_arm[n];
    p.part_z = onto.crib_z_arm[n];
  }
}

struct texture_row {
  float x, y;
  const char* label;
  float veh_part_class::* field;
};
const texture_row kTexture[] = {
    {650, 615, "texture top|(ratio, top of wing)", &veh_part_class::top_t2},
    {620, 565, "left", &veh_part_class::top_s1},
    {680, 565, "|right (ratio)", &veh_part_class::top_s2},
    {650, 515, "texture bot|(ratio, top of wing)", &veh_part_class::top_t1},
    {880, 615, "texture top|(ratio, bottom of wing)", &veh_part_class::bot_t2},
    {850, 565, "left", &veh_part_class::bot_s1},
    {910, 565, "|right (ratio)", &veh_part_class::bot_s2},
    {880, 515, "texture bot|(ratio, bottom of wing)", &veh_part_class::bot_t1},
};

void planform_rows(veh_class& d, int window_id, int edited)
{
  veh_wing_class& w = d.wing[edited];
  veh_part_class& p = d.part[edited];
  HWR_xyz(100, 615, &w.semilen_SEG, 0,
          "semi-length|(wing semi-length, root to tip, ALONG THE 25% CHORD, not span (--)", '-', 5, 2);
  HWR_xyz(100, 565, &w.Croot, 0, "root chord|(--)", '-', 5, 2);
  HWR_xyz(100, 515, &w.Ctip, 0, "tip chord|(--)", '-', 5, 2);
  HWR_flt_range(280, 565, &w.sweep_design, 3, 1, -90, 90, "sweep|(deg)");
  HWR_flt_range(270, 515, &w.dihed_design, 4, 1, -90, 90, "dihedral");
  int side = static_cast<int>(w.is_right_mult);
  // The single | runs both buttons; with || the LEFT button would be missing in a pass where the
  // RIGHT one reports a change. The side is a float in the design, so the buttons work on an int
  // copy.
  const int side_changed = HWR_is_int(335, 525, &side, 1, "|(RIGHT wing)") | HWR_is_int(335, 505, &side, -1, "|(LEFT wing)");
  if (side_changed) w.is_right_mult = static_cast<float>(side);

  // A pylon's root is shown and typed relative to engine 1.
  const bool relative = window_id == 610;
  const veh_part_class& engine1 = d.part[0];
  // With engine 1 at z = 20 a pylon at 23 shows 3, and typing 5 stores 5 + 20 = 25. Each value is
  // stored back only after an edit, so merely showing it cannot add rounding error from the
  // subtraction and addition.
  float z = p.part_z, x = p.part_x, y = p.part_y;
  if (relative) z -= engine1.part_z, x -= engine1.part_x, y -= engine1.part_y;
  if (HWR_xyz(470, 615, &z, 1, "long arm|(--)", 'z', 5, 2)) p.part_z = relative ? z + engine1.part_z : z;
  if (HWR_xyz(470, 565, &x, 1, "lat arm|(--)", 'x', 5, 2)) p.part_x = relative ? x + engine1.part_x : x;
  if (HWR_xyz(470, 515, &y, 1, "vert arm|(--)", 'y', 5, 2)) p.part_y = relative ? y + engine1.part_y : y;

  HWR_bool(790, 650, &p.part_tex, "use second aircraft texture|for this part");
  for (const texture_row& r : kTexture) HWR_flt_range(r.x, r.y, &(p.*r.field), 4, 3, 0, 1, r.label);
}

void pylon_boxes(veh_class& d, int edited)
{
  // A pylon group has eight consecutive parts, one per engine, hence the limit of 8: with edited
  // at 48 the third box stands for part 50.
  const int engines = std::clamp(d.acf_num_engn, 0, 8);
  for (int i = 0; i < engines; ++i) {
    const int p = edited + i;
    // A change of the box lifts a zero semi-length to 0.1 so that the pylon has some extent; a
    // longer one is kept.
    if (HWR_xbyt(300.0f + 20.0f * static_cast<float>(i), 687, &d.part[p].part_specs_eq, i == 0 ? "-Engine Has Pylon" : ""))
      d.wing[p].semilen_SEG = std::max(d.wing[p].semilen_SEG, 0.1f);
  }
}

// The member pointer leads to a whole array with one int per element, so a row names the surface
// and the grid adds the element index.
struct surface_row {
  float y;
  const char* label;
  int (veh_wing_class::*flags)[wing_els];
};
const surface_row kSurfaces[] = {
    {394, "-aileron 1", &veh_wing_class::ailn1},
    {377, "-aileron 2", &veh_wing_class::ailn2},
    {360, "-roll spoiler 1", &veh_wing_class::spoi1},
    {343, "-roll spoiler 2", &veh_wing_class::spoi2},
    {326, "-drag rudder", &veh_wing_class::yawbr},
    {309, "-elevator 1", &veh_wing_class::elev1},
    {292, "-elevator 2", &veh_wing_class::elev2},
    {275, "-rudder 1", &veh_wing_class::rudd1},
    {258, "-rudder 2", &veh_wing_class::rudd2},
    {241, "-flap 1", &veh_wing_class::flap1},
    {224, "-flap 2", &veh_wing_class::flap2},
    {207, "-slat 1", &veh_wing_class::slat1},
    {190, "-slat 2", &veh_wing_class::slat2},
    {173, "-speed brake 1", &veh_wing_class::sbrk1},
    {156, "-speed brake 2", &veh_wing_class::sbrk2},
    {139, "-incidence with ail 1", &veh_wing_class::inc_ailn1},
    {122, "-incidence with ail 2", &veh_wing_class::inc_ailn2},
    {105, "-incidence with elevtr 1", &veh_wing_class::inc_elev1},
    {88, "-incidence with elevtr 2", &veh_wing_class::inc_elev2},
    {71, "-incidence with rudder 1", &veh_wing_class::inc_rudd1},
    {54, "-incidence with rudder 2", &veh_wing_class::inc_rudd2},
    {37, "-incidence with vector", &veh_wing_class::inc_vect},
    {20, "-incidence with trim", &veh_wing_class::inc_trim},
};

void element_grid(veh_wing_class& w)
{
  HWR_int_range(40, 428, &w.els, 2, 1, max_els, "#");
  const int els = std::min(w.els, max_els);
  for (int e = 0; e < els; ++e) {
    const float x = 136.0f + 46.0f * static_cast<float>(e);
    HWR_flt(x, 428, &w.incidence[e], 3, 1, 1, label_part("-incidence", e == 0, 0));
    for (const surface_row& r : kSurfaces) {
      int* flag = &(w.*r.flags)[e];
      // The row names stand once, left of the first column.
      if (!HWR_bool(x + 16, r.y, flag, label_part(r.label, e == 0, 0))) continue;
      // Ailerons and flaps of one element exclude each other.
      int* group[] = {&w.ailn1[e], &w.ailn2[e], &w.flap1[e], &w.flap2[e]};
      // The find limits this to clicks on a grouped flag: a click on flap 1 zeroes both ailerons
      // and flap 2 of that element, while one on an elevator changes none of the four.
      for (int* g : group)
        if (g != flag && std::find(std::begin(group), std::end(group), flag) != std::end(group)) *g = 0;
    }
  }
}

void plot_view(veh_class& d, float right)
{
  if (flt.empty() || d.acf_size_tot <= 0.0f) return;
  const flt_class& view = flt[0];
  d.plot_plane_2D(hwr_stg.draw_type, wins.org_x + 600.0f, wins.org_y + 10.0f, wins.org_x + right, wins.org_y + 480.0f,
                  static_cast<float>(view.local_x), static_cast<float>(view.local_y),
                  static_cast<float>(view.local_z), view.psi, view.theta, view.phi,
                  static_cast<float>(zoom.zoom_rat));
}

void wing_flex_page(veh_class& d)
{
  BTN_subwin(tab_dy, section, 10, 10, -1, -1,
             UTL_translate_string(
                 "Wing flex specs. Remember to enter all wing geometry to match in-flight at gross weight at 1 G."),
             nullptr, nullptr);
  // The limits keep the fraction away from 0 and 1, so that neither the wing nor the rest of the
  // aircraft ends up without mass.
  HWR_flt_range(450, 515, &d.acf_wing_frac_mass, 3, 2, 0.01f, 0.99f, "wing mass|(fraction of total aircraft mass)");
  HWR_flt_range(450, 565, &d.acf_wing_mid_dihed_per_g, 3, 2, 0, 9.99f,
                "wing midpoint dihedral increase|(midpoint dihedral increase in degrees per G of lift above 1-G)");
  HWR_flt_range(450, 465, &d.acf_wing_damp_rat, 3, 2, 0.01f, 9.99f, "wing flex damping|(ratio to default)");
}

}  // namespace

void HWR_wings_screen(veh_class& d, int window_id, int tab)
{
  const int edited = part_of_tab(window_id, tab);
  if (edited < 0) {
    wing_flex_page(d);
    return;
  }
  // The same number indexes both lists, so the shorter one sets the limit.
  if (edited >= static_cast<int>(std::min(d.wing.size(), d.part.size()))) return;
  const float h = wins.box_dy;
  BTN_subwin(tab_dy, section, 10, 10, 580, 470, "ELEMENT SPECS (ROOT AT LEFT, TIP AT RIGHT)", &wx, &wy);
  BTN_subwin(tab_dy, chart, wx, 10, -1, 470, "", nullptr, nullptr);
  BTN_subwin(tab_dy, section, 10, wy, 550, -1, UTL_translate_string("FOIL SPECS"), &wx1, nullptr);
  BTN_subwin(tab_dy, section, wx1, wy, -1, -1, "", &wx2, nullptr);

  if (BTN_action(975.0f, h - 32.0f, 0.0f, 0, 1, UTL_translate_string("import wing"), "-")) import_part(edited);
  // Snapping comes before the planform rows, which then show the new root position in the same
  // pass.
  snap_list(d, window_id, edited, h);
  planform_rows(d, window_id, edited);
  // The engine boxes go with the first pylon of a group; the + 7 makes sure that the part list
  // reaches the last of the eight parts they can address.
  if (window_id == 610 && (edited == first_pylon || edited == second_pylon) &&
      edited + 7 < static_cast<int>(d.part.size()))
    pylon_boxes(d, edited);
  BTN_bool(500, 465, &cust_mac, UTL_translate_string("|customize chords"), 0);
  if (d.part[edited].part_specs_eq) {
    if (cust_mac)
      d.mod_span(90, 425, edited);
    else
      element_grid(d.wing[edited]);
  }
  plot_view(d, wins.box_dx - 10.0f);
}
