// The "Trim & Speed" tab of the control geometry window: trim travel, trim
// times and tabs, takeoff trim, and the fastest the controls and the
// speedbrakes may move.
#include <algorithm>
#include <string>
#include <utility>

#include "hwr_param_frame.h"
#include "hwr_subwin2_fields.h"
#include "hwr_subwin2_screens.h"
#include "ui/btn_number.h"
#include "ui/btn_window.h"
#include "veh/veh.h"

namespace {

constexpr int box_style = 16;
constexpr float rrpm_trim_max = 100.0f;  // rpm either side of nominal
// A trim that moves in no time would jump: the shortest full-deflection time.
constexpr float trim_time_min = 0.05f;

// One line of the trim box: two number fields side by side, with text at either end. The values
// are member pointers, so the table names fields without a design, and trim_box binds them to the
// one it is given.
struct trim_pair {
  float y;
  float veh_class::*first;
  float veh_class::*second;
  int decimals;
  const char* left;
  const char* right;
};
// The first value is drawn at x 180 and the second at 230, so each row must list its limits in the
// order its left text announces. The cyclic rows are ratios with two decimals, the others degrees
// with one.
const trim_pair limits[] = {
    {665, &veh_class::acf_stab_trim_dn, &veh_class::acf_stab_trim_up, 1,
     "all-moving stabilizer trim trailing-edge down then up",
     "(degrees surface deflection elevator or stabilator or stabilizer)"},
    {565, &veh_class::acf_ailn_dn_trim, &veh_class::acf_ailn_up_trim, 1, "aileron trim surface down then up",
     "(degrees surface deflection)"},
    {515, &veh_class::acf_elev_dn_trim, &veh_class::acf_elev_up_trim, 1, "elevator trim surface down then up",
     "(degrees surface deflection elevator)"},
    {465, &veh_class::acf_rudd_lf_trim, &veh_class::acf_rudd_rt_trim, 1, "rudder trim surface left then right",
     "(degrees surface deflection)"},
    {415, &veh_class::acf_cyclic_lf_trim_rat, &veh_class::acf_cyclic_rt_trim_rat, 2, "cyclic trim left then right",
     "(fraction of total cyclic travel, following trim deflection times shown above for roll)"},
    {365, &veh_class::acf_cyclic_dn_trim_rat, &veh_class::acf_cyclic_up_trim_rat, 2, "cyclic trim down then up",
     "(fraction of total cyclic travel, following trim deflection times shown above for pitch)"},
};

const std::string trim_time_label =
    "trim full-deflection time|(sec, from center to either extreme) { This is the total time taken for the trim to "
    "go from center to either extreme.";
// Opens with the bar because speed_box puts a different left text in front for each surface. The
// joined string is what hwr_tr receives, so a change here alters all three labels.
const std::string def_time_help =
    "|seconds { Enter 0.0 where the controls deflect as fast as the pilot moves the stick or the artificial "
    "stability commands, as with all manual control systems. For a hydraulic system with a maximum deflection rate, "
    "enter the time from center to full deflection.";

void trim_box(veh_class& a)
{
  for (const trim_pair& p : limits) {
    HWR_flt(180, p.y, &(a.*p.first), 3, p.decimals, 0, hwr_tr(p.left));
    HWR_flt(230, p.y, &(a.*p.second), 3, p.decimals, 0, hwr_tr(std::string("|") + p.right));
  }
  // The slow trim only slows and the fast only speeds, by at most 100 rpm.
  if (HWR_flt(180, 265, &a.acf_rrpm_trim_rpm_slow, 3, 0, 1, hwr_tr("helicopter rotor RPM trim slow then fast")))
    a.acf_rrpm_trim_rpm_slow = std::clamp(a.acf_rrpm_trim_rpm_slow, -rrpm_trim_max, 0.0f);
  // HWR_flt returns nonzero only when the user changed the value, so the clamp leaves the design
  // alone while the screen is merely shown. An entry of 150 is stored as 100. The slow field takes
  // signed entries because its range lies at or below zero.
  if (HWR_flt(230, 265, &a.acf_rrpm_trim_rpm_fast, 3, 0, 0,
              hwr_tr("|(rpm difference from nominal redline in engine window)")))
    a.acf_rrpm_trim_rpm_fast = std::clamp(a.acf_rrpm_trim_rpm_fast, 0.0f, rrpm_trim_max);

  const std::pair<float, float veh_class::*> times[] = {{565, &veh_class::acf_elev_trim_time},
                                                        {515, &veh_class::acf_ailn_trim_time},
                                                        {465, &veh_class::acf_rudd_trim_time},
                                                        {265, &veh_class::acf_rrpm_trim_time}};
  // The minimum binds entries, not stored data: a design holding 0 keeps it until the user edits
  // the field, so code that divides by these times cannot rely on this screen.
  for (const auto& [y, field] : times)
    HWR_flt_range(550, y, &(a.*field), 3, 1, trim_time_min, 99.99f, hwr_tr(trim_time_label));

  HWR_flt(725, 565, &a.acf_elev_tab, 4, 3, 1,
          hwr_tr("|trim tab adjust { 0 is centered, -1.0 is for full down elevator, +1.0 is for full up elvator."));
  HWR_flt(725, 515, &a.acf_ailn_tab, 4, 3, 1,
          hwr_tr("|trim tab adjust { 0 is centered, -1.0 is for full left aileron, +1.0 is for right aileron."));
  HWR_flt(725, 465, &a.acf_rudd_tab, 4, 3, 1,
          hwr_tr("|trim tab adjust { 0 is centered, -1.0 is for full left rudder, +1.0 is for right rudder."));
  HWR_flt_range(900, 515, &a.acf_takeoff_trim_11, 3, 2, -1, 1,
                hwr_tr("takeoff trim|(ratio to max trim) { This is the fraction of the total trim travel that the "
                       "trim goes to when the joystick button assigned to takeoff trim is pressed."));
}

void speed_box(veh_class& a)
{
  // Zero is a meaningful entry for these three, so they use the field without explicit bounds,
  // unlike the speedbrake times below, which run from 1 to 99 seconds.
  HWR_flt(350, 165, &a.acf_elev_def_time, 3, 2, 0, hwr_tr("minimum elevator deflection time" + def_time_help));
  HWR_flt(350, 115, &a.acf_ailn_def_time, 3, 2, 0, hwr_tr(" minimum aileron deflection time" + def_time_help));
  HWR_flt(350, 65, &a.acf_rudd_def_time, 3, 2, 0, hwr_tr("  minimum rudder deflection time" + def_time_help));
  HWR_flt_range(650, 165, &a.acf_speedbrake_ext_time, 3, 1, 1, 99, hwr_tr("speedbrake time to extend|(sec)"));
  HWR_flt_range(650, 115, &a.acf_speedbrake_ret_time, 3, 1, 1, 99, hwr_tr("speedbrake time to retract|(sec)"));
}

}  // namespace

void hwr_ctrl_trim_screen(veh_class& a)
{
  float wx1 = 0, wy1 = 0, wy2 = 0;
  BTN_subwin(tab_dy, box_style, -1, -1, -1, 200, hwr_tr("Control Deflection Speeds and Limits"), &wx1, &wy1);
  // Needs the wy1 passed to the call above, so the order of the two frames matters. The 200 given
  // there also parts the fields: speed_box stays at 165 and below, trim_box at 265 and above.
  BTN_subwin(tab_dy, box_style, -1, wy1, -1, -1, hwr_tr("Trim Limits, Speeds, and Tabs"), &wx1, &wy2);
  trim_box(a);
  speed_box(a);
}
