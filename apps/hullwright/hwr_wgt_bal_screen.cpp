// The weight and balance window: weights, centre of gravity, the kind and
// attach point of the jettisonable load, weight shift, buoyancy and radii
// of gyration (tab 0), and the nine fuel tanks (tab 1).
#include <algorithm>
#include <string>

#include "hwr_param_frame.h"
#include "hwr_settings.h"
#include "hwr_subwin2_fields.h"
#include "hwr_subwin2_screens.h"
#include "ui/btn_number.h"
#include "ui/btn_push.h"
#include "ui/btn_window.h"
#include "veh/veh.h"

namespace {

// Lays out the weight and balance window anew on each call, choosing what to show by the tab
// number kept for window 622. The fields take pointers into the veh_class, so an edit lands in the
// design directly and this code holds no state between calls. In each tab a box is placed before
// the fields that go in it. Several fields depend on a value edited earlier in the same pass (load
// kind, shifted weight, displaced weight, tank ratio), so the order of the calls decides what
// appears.
constexpr int box_style = 16;
constexpr int weight_digits = 9, weight_decimals = 1;

// Returns the field's edit result, which weights_and_cg needs to know when to adjust the limits.
// The label is translated here, so callers pass it untranslated. Positions give their axis letter
// and plain distances give '-'.
int length(float x, float y, float* v, const std::string& label, char axis)
{
  return HWR_xyz(x, y, v, 1, hwr_tr(label), axis, 5, 2);
}

void weight(float x, float y, float* v, const std::string& label)
{
  hwr_weight(x, y, v, weight_digits, weight_decimals, hwr_tr(label));
}

void weights_and_cg(veh_class& a)
{
  // Fuel weight is thrust times seconds times consumption per hour, and 3600 converts between
  // hours and seconds: 1000 of thrust for 30 s at 12 gives 1000 * 30 * 12 / 3600 = 100. The result
  // is a local, so a number typed into its field below is not kept and the weight is worked out
  // again on the next call.
  float jato_fuel = a.acf_jato_thrust * a.acf_jato_dur * a.acf_jato_sfc / 3600.0f;
  bool cg_edited = length(90, 615, &a.acf_cgZ_fwd, "long CG| { center of gravity forward limit", 'z') != 0;
  // The |= operator evaluates its right side in every case, so all three fields are drawn even
  // after an earlier one reports an edit; a short-circuiting || would drop them for that pass.
  cg_edited |= length(160, 615, &a.acf_cgZ, "| { center of gravity when opening the craft in Zarvex", 'z') != 0;
  cg_edited |=
      length(230, 615, &a.acf_cgZ_aft, "|(forward, default, aft limit) { center of gravity aft limit", 'z') != 0;
  // An edit keeps the limits from crossing the default position, which is
  // never moved itself.
  if (cg_edited) {
    // With the default at 10, a forward limit of 12 becomes 10 and an aft limit of 8 becomes 10.
    // Moving the default past a limit drags that limit along in the same way.
    a.acf_cgZ_fwd = std::min(a.acf_cgZ_fwd, a.acf_cgZ);
    a.acf_cgZ_aft = std::max(a.acf_cgZ_aft, a.acf_cgZ);
  }
  length(160, 565, &a.acf_cgY, "vert CG|(--) { center of gravity (or balance point)", 'y');
  weight(120, 465, &a.acf_m_empty,
         "empty weight|(--) { This is the weight of the aircraft when empty of fuel or payload, but with oil and "
         "other fixed weight on board.");
  weight(120, 415, &a.acf_m_fuel_max_tot,
         "fuel load|(--) { This is the total weight of fuel that the aircraft can carry.");
  weight(120, 365, &jato_fuel,
         "JATO weight|(--), from 'Special Controls' screen { This is the weight of the JATO FUEL.");
  weight(120, 315, &a.acf_m_jett,
         "jettisonable load|(--) { This is the most weight that can be jettisoned: bombs, water for forest fires, "
         "vehicles pushed out of cargo aircraft, sling loads of helicopters or anything else.");
  weight(120, 265, &a.acf_m_max,
         "maximum weight|(--) { This is the maximum allowable weight (MTOW) for the aircraft to take off.");
  weight(120, 215, &a.acf_m_shift,
         "weight-shift weight|(--) { This is the part of the total weight that control input shifts around, as in "
         "hang-gliders.");
  weight(120, 165, &a.acf_m_displaced,
         "displaced weight|(--), for blimps and dirigibles { This is the weight of the air the craft displaces: zero "
         "for aeroplanes, the craft's weight for blimps, zeppelins, dirigibles and the like.");
}

void jettison_kind(veh_class& a)
{
  int* kinds[] = {&a.acf_jett_is_slung, &a.acf_jett_is_water, &a.acf_jett_is_ret, &a.acf_jett_is_acft};
  const char* labels[] = {
      "|-jett load is SLUNG { The load hangs on a cable beneath the craft, and its pull on the craft makes flying "
      "harder.",
      "|-jett load is WATER { The load is water scooped up by skimming a lake or ocean and released over a forest "
      "fire with the 'r' key.",
      "|-jett load is FIRE-RET",
      "|-jett load is OTHER AIRCRAFT { The load is another aircraft: the attach point is where the carried aircraft "
      "hooks on under the carrier, or, for the carried aircraft itself, where it attaches to its mothership.",
  };
  // The kinds are exclusive: a click on one clears the other three.
  for (int k = 0; k < 4; ++k)
    if (BTN_bool(280, 315.0f - 15.0f * static_cast<float>(k), kinds[k], hwr_tr(labels[k]), 0))
      for (int other = 0; other < 4; ++other)
        if (other != k) *kinds[other] = 0;

  // Tested after the buttons, so it goes by flags already updated in this pass. With all four at
  // zero there is no attach point to show. The array is ordered x, y, z while the rows run long,
  // lateral, vertical, hence the indexes 2, 0, 1.
  if (a.acf_jett_is_slung || a.acf_jett_is_water || a.acf_jett_is_ret || a.acf_jett_is_acft) {
    length(650, 615, &a.acf_jett_xyz[2],
           "long water / other aircraft / slung load attach|(--) { slung load attach point", 'z');
    length(650, 565, &a.acf_jett_xyz[0],
           "lat  water / other aircraft / slung load attach|(--) { slung load attach point", 'x');
    length(650, 515, &a.acf_jett_xyz[1],
           "vert water / other aircraft / slung load attach|(--) { slung load attach point", 'y');
  }
  if (a.acf_jett_is_acft)
    HWR_flt(900, 615, &a.acf_jett_the, 4, 2, 0,
            hwr_tr("carried aircraft pitch|(deg) { This is the pitch of any carried aircraft."));
  if (a.acf_jett_is_slung)
    length(900, 565, &a.acf_slung_len, "slung load cable length|(--) { This is the slung load cable length.", '-');
}

void shift_gyration_displacement(veh_class& a)
{
  BTN_bool(600, 365, &a.acf_manual_rad_gyr,
           hwr_tr("|use your own radii of gyration { When checked, the flight model uses the radii entered here for "
                  "everything but the fuel; otherwise it predicts them itself. The fuel's radius follows the tank "
                  "locations during flight in either case. The file Data.txt shows the predicted radii after a flight "
                  "with this option off."),
           0);
  // The letters follow the axis turned about: x is pitch, y is yaw, z is roll. Turning the option
  // off hides the three values but does not clear them.
  if (a.acf_manual_rad_gyr) {
    length(900, 415, &a.acf_Jxx_unitmass, "radius of gyration in pitch|(--)", '-');
    length(900, 365, &a.acf_Jyy_unitmass, "radius of gyration in yaw|(--)", '-');
    length(900, 315, &a.acf_Jzz_unitmass, "radius of gyration in roll|(--)", '-');
  }
  if (a.acf_m_shift > 0) {
    length(900, 215, &a.acf_m_shift_dx,
           "weight-shift each direction lateral|(--) { This is how far the weight can be moved left and right from "
           "the center, useful for hang-gliders.",
           '-');
    length(900, 165, &a.acf_m_shift_dz,
           "weight-shift each dir longitudinal|(--) { This is how far the weight can be moved fore and aft from the "
           "center, useful for hang-gliders.",
           '-');
  }
  if (a.acf_m_displaced > 0) {
    HWR_flt(600, 65, &a.acf_disp_rat, 3, 2, 0,
            hwr_tr("|displacement adjust ratio { This is the fraction of the total displaced weight across which the "
                   "craft's buoyancy control can scale: 0.20 for a control from 80% to 120% of the displaced weight."));
    length(900, 65, &a.acf_m_displaced_Y, "vertical center of displaced air|(--) { center of buoyancy", 'y');
  }
}

void weight_tab(veh_class& a)
{
  float wx1 = 0, wx2 = 0, wy1 = 0, wy2 = 0;
  // Each box hands back where a neighbour starts, so the calls cannot be reordered: the first
  // gives wy2, where the second begins, and the second gives wx2, the left edge of the right
  // column. In that column each box gives the wy1 at which the next one is placed.
  BTN_subwin(tab_dy, box_style, -1, -1, 450, 520, hwr_tr("WEIGHTS"), &wx1, &wy2);
  BTN_subwin(tab_dy, box_style, -1, wy2, 450, -1, hwr_tr("CENTER OF GRAVITY"), &wx2, &wy1);
  BTN_subwin(tab_dy, box_style, wx2, -1, -1, 100, hwr_tr("AIRSHIP DISPLACEMENT"), &wx1, &wy1);
  BTN_subwin(tab_dy, box_style, wx2, wy1, -1, 150, hwr_tr("WEIGHT-SHIFT"), &wx1, &wy1);
  BTN_subwin(tab_dy, box_style, wx2, wy1, -1, 200, hwr_tr("RADII OF GYRATION"), &wx1, &wy1);
  BTN_subwin(tab_dy, box_style, wx2, wy1, -1, -1, hwr_tr("SLUNG LOAD LOCATION"), &wx1, &wy1);
  weights_and_cg(a);
  jettison_kind(a);
  shift_gyration_displacement(a);
}

void tanks_tab(veh_class& a)
{
  for (int i = 0; i < veh_tanks; ++i) {
    // Three columns 338 apart and three rows 227 apart: tank 0 sits at (100, 589), tank 4 at (438,
    // 362) and tank 8 at (776, 135). The boxes are 10 smaller than the step each way, which leaves
    // the gaps. A tenth tank would land at y0 = -92, off the grid.
    const float x0 = 100.0f + 338.0f * static_cast<float>(i % 3);
    const float y0 = 135.0f + 227.0f * static_cast<float>(2 - i / 3);
    float wx1 = 0, wy1 = 0;
    BTN_subwin(tab_dy, box_style, x0 - 90, y0 - 125, 328, 217, "", &wx1, &wy1);
    HWR_flt_range(x0, y0, &a.acf_tank_rat[i], 4, 3, 0, 1,
                  hwr_tr("-tank #") + std::to_string(i + 1) +
                      hwr_tr("ratio| { This is the fraction of the total fuel that goes in this tank."));
    // A tank without a share of the fuel keeps its box and ratio field, so it can be given fuel
    // again, but its location and pump pressure are left out.
    if (a.acf_tank_rat[i] <= 0) continue;
    length(x0 + 135, y0 + 50, &a.acf_tank_xyz[i][2], "long tank CG location|(--) { fuel tank center", 'z');
    length(x0 + 135, y0, &a.acf_tank_xyz[i][0], "lat  tank CG location|(--) { fuel tank center", 'x');
    length(x0 + 135, y0 - 50, &a.acf_tank_xyz[i][1], "vert tank CG location|(--) { fuel tank center", 'y');
    HWR_flt(x0 + 145, y0 - 100, &a.acf_tank_psi[i], 2, 0, 0,
            hwr_tr("fuel pump pressure|(psi) { Tanks may be given different pressures: the higher-pressure tanks then "
                   "empty first where the fuel selector makes them available."));
  }
}

}  // namespace

void hwr_wgt_bal_screen(veh_class& a)
{
  if (hwr_tab(622) == 0) weight_tab(a);
  if (hwr_tab(622) == 1) tanks_tab(a);
  if (hwr_tab(622) == 2) a.CGPLAN_update1();
  if (hwr_tab(622) == 3) a.CGPLAN_update2();
}
