// The airfoils window: the four airfoil files of every lifting part and,
// for wings, their variable geometry and its extreme.
#include <string>

#include "hwr_file_pick.h"
#include "hwr_param_frame.h"
#include "hwr_settings.h"
#include "hwr_subwin2_fields.h"
#include "hwr_subwin2_screens.h"
#include "ui/btn_number.h"
#include "ui/btn_opensave.h"
#include "ui/btn_path_fields.h"
#include "ui/btn_push.h"
#include "ui/btn_window.h"
#include "ui/wins.h"
#include "veh/veh.h"
#include "veh/veh_companion_path.h"

namespace {

constexpr int box_style = 16;
constexpr int airfoil_files = 4;
constexpr int name_chars = 40;
constexpr int rows = 10;
constexpr int props_tab = 0;

// The airfoil chosen last, for where the next chooser starts; and which
// variable-geometry extreme the rows show: 0 sweep, 1 dihedral, 2
// incidence, 3 retraction, the kind switched on last.
std::string last_afl_path;
// One value serves all rows, so switching a kind on for one wing also changes which extreme the
// other wings show.
int dis = 0;

// The part and title of row i of a tab; a part of -1 is no row.
struct row_part {
  int part = -1;
  std::string title;
};

// Turns a tab and row into a part number and title; rows beyond a tab's last part fall through to
// the empty row_part, whose -1 the screen skips.
row_part row_of(int tab, int i)
{
  // Both tables are read with the same row index, so they must keep the same order and length.
  constexpr int wings[] = {9, 11, 13, 15, 17, 18, 19};
  const char* wing_titles[] = {"WING 1", "WING 2", "WING 3", "WING 4", "HSTAB", "VSTAB 1", "VSTAB 2"};
  if (tab == props_tab && i < 8) return {i, hwr_tr("Prop ") + std::to_string(i + 1)};
  if (tab == 1 && i < 7) return {wings[i], hwr_tr(wing_titles[i])};
  if (tab >= 2 && tab <= 5 && i < 5) {
    // Tabs 2 to 5 continue one count of misc wings, five to a tab: tab 3, row 2 gives n = 5 * 1 +
    // 2 = 7, so part 27 with the title "Misc Wing 8".
    const int n = 5 * (tab - 2) + i;
    return {20 + n, hwr_tr("Misc Wing ") + std::to_string(n + 1)};
  }
  if (tab == 6 && i < 8) return {40 + i, hwr_tr("Pylons 1")};
  if (tab == 7 && i < 8) return {48 + i, hwr_tr("Pylons 2")};
  return {};
}

bool part_exists(const veh_class& a, int p)
{
  // Bounds are checked against both vectors first, because the test below indexes part and the
  // screen then indexes wing with the same number.
  if (p < 0 || static_cast<size_t>(p) >= a.wing.size() || static_cast<size_t>(p) >= a.part.size()) return false;
  // Propellers exist by count, other parts by their part_specs_eq flag: with acf_num_prop at 2,
  // parts 0 and 1 exist and 2 to 7 do not.
  return p < 8 ? p < a.acf_num_prop : a.part[static_cast<size_t>(p)].part_specs_eq != 0;
}

bool choosers(const std::string& acf_path, veh_wing_class& w, float yb)
{
  // A cancelled dialog changes nothing and reloads nothing; only the name
  // is stored, so the file must be where the design's airfoils are found.
  const auto chooser = [&](float x, float y, std::string& name, const char* label) {
    // Taken before the dialog runs, since the call can overwrite both name and last_afl_path.
    const hwr_file_pick pick(last_afl_path, name);
    const bool clicked = BTN_select_file_stl(x, y, opensave_open, airfoil_files, name, last_afl_path, name_chars,
                                             hwr_tr(label), 280) != 0;
    if (!pick.picked(clicked, last_afl_path)) return false;
    if (hwr_pick_in_folder(last_afl_path, veh_file_folder(acf_path) + "airfoils/", "Airfoils/", "airfoil file"))
      return true;
    // The dialog has already written the refused name into the wing, so the old one is put back.
    name = pick.name_before;
    return false;
  };
  bool chosen = false;
  // The |= form evaluates its right side whatever chosen holds, so a pick in one chooser does not
  // keep the later ones from running in that frame.
  chosen |= chooser(75, yb + 25, w.afl_file_R0,
                    "lo Re { This is the airfoil section the wing uses at its root. The default one assigned by "
                    "Hullwright suits most purposes; the airfoil decides the cross-section of the wing and so its "
                    "flight performance.");
  chosen |= chooser(75, yb, w.afl_file_R1,
                    "hi Re { This is the root's airfoil at a second, higher Reynolds number, and is optional. When it "
                    "differs from the first, Zarvex interpolates the airfoil results by the Reynolds number in "
                    "flight.");
  chosen |= chooser(410, yb + 25, w.afl_file_T0,
                    "{ This is the airfoil section at the wing's tip. When it differs from the root's, the results are "
                    "interpolated from root to tip; for more control several wings can be joined into one.");
  chosen |= chooser(410, yb, w.afl_file_T1,
                    "{ This is the tip's airfoil at the second, higher Reynolds number, interpolated by Reynolds "
                    "number as for the root.");
  return chosen;
}

void variable_geometry(veh_wing_class& w, float yb)
{
  struct kind {
    int veh_wing_class::*flag;
    const char* label;
  };
  // The position of an entry is the value stored in dis, so the order must agree with the tests
  // against 0 to 3 further down.
  const kind kinds[] = {
      {&veh_wing_class::var_sweep,
       "-variable-sweep { The wing has variable sweep: enter the sweep when fully swept here, the unswept sweep in "
       "the primary wing screens."},
      {&veh_wing_class::var_dihed,
       "-variable-dihedral { The wing has variable dihedral: enter the dihedral when fully activated here, the "
       "unactivated dihedral in the primary wing screens."},
      {&veh_wing_class::var_incid,
       "-variable-incidence { The wing has variable incidence: enter the incidence that can be added here. An "
       "incidence control handle can be added in the Panel window."},
      {&veh_wing_class::var_retract,
       "-retractable { The wing retracts: enter the part of its span that can retract here. A retraction control "
       "handle can be added in the Panel window."},
  };
  // A click moves dis when it leaves the flag set; switching a kind off leaves dis alone.
  for (int k = 0; k < 4; ++k)
    if (BTN_bool(835, yb + 40 - 15.0f * static_cast<float>(k), &(w.*kinds[k].flag), hwr_tr(kinds[k].label), 0) &&
        w.*kinds[k].flag != 0)
      dis = k;

  // The four extremes share one screen position, and the test on dis lets at most one through, so
  // a wing with both sweep and dihedral shows one of them at a time.
  if (w.var_sweep && dis == 0)
    HWR_flt_range(920, yb + 16, &w.sweep_full_aft, 3, 1, -90, 90,
                  hwr_tr("maximum sweep|(deg) { This is the greatest sweep the wing reaches; the least is entered in "
                         "the standard wing window. Variable sweep gives wings-out flying for low-speed performance "
                         "and swept flying above about Mach 0.7."));
  if (w.var_dihed && dis == 1)
    HWR_flt_range(920, yb + 16, &w.dihed_full_up, 4, 1, -180, 180,
                  hwr_tr("maximum dihedral|(deg) { This is the greatest dihedral the wing reaches; the least is "
                         "entered in the standard wing window."));
  if (w.var_incid && dis == 2)
    HWR_flt_range(920, yb + 16, &w.incid_full_up, 3, 1, -90, 90,
                  hwr_tr("maximum incidence|(deg) { This is the most incidence that can be added to the incidence "
                         "entered in the wing windows, for variable-incidence aircraft."));
  if (w.var_retract && dis == 3)
    HWR_flt_range(920, yb + 16, &w.retract_max, 3, 2, 0, 1,
                  hwr_tr("maximum retraction|(ratio) { This is the maximum amount that this wing can retract, as a "
                         "ratio of its span."));
}

// The listed parts have their other half at the number just below, such as 17 and 16; parts 18 and
// 19 are absent, so a choice there is not copied.
bool is_right_half(int p) { return p == 9 || p == 11 || p == 13 || p == 15 || p == 17; }

}  // namespace

void hwr_foils_screen(veh_class& a)
{
  const int tab = hwr_tab(900);
  for (int i = 0; i < rows; ++i) {
    const row_part row = row_of(tab, i);
    if (row.part < 0) continue;
    const float yb = wins.box_dy - 116.0f - 75.0f * static_cast<float>(i);
    float wx = 0, wy = 0;
    // The titled box is drawn before the existence test, so a part the aircraft lacks shows as an
    // empty box.
    BTN_subwin(tab_dy, box_style, -1, yb - 12, -1, 66, row.title, &wx, &wy);
    if (!part_exists(a, row.part)) continue;
    veh_wing_class& w = a.wing[static_cast<size_t>(row.part)];
    if (choosers(a.acf_path_rel, w, yb)) {
      // The left half follows the right one shown here.
      if (is_right_half(row.part)) a.copy_foil(row.part, row.part - 1, 1);
      // Comes after the copy, so that the reload covers both halves of a pair.
      a.load_airfoils();
    }
    if (tab != props_tab) variable_geometry(w, yb);
  }
}
