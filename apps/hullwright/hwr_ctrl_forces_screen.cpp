// The "Control Forces" tab of the control geometry window: what a
// force-feedback control should make the pilot feel.
#include <string>

#include "hwr_param_frame.h"
#include "hwr_subwin2_fields.h"
#include "hwr_subwin2_screens.h"
#include "ui/btn_number.h"
#include "ui/btn_push.h"
#include "ui/btn_window.h"
#include "veh/veh.h"

namespace {

constexpr int box_style = 16;

// One plain field: position, field, digits and decimals, label.
struct force_field {
  float x, y;
  float veh_class::*field;
  int digits, decimals;
  const char* label;
};

// These rows fill three sub-windows: Spring and Damping from y 665 to 515, Turbulence at x 200 and
// Ground at x 450. Positions are absolute, so resizing a sub-window in hwr_ctrl_forces_screen
// means moving its rows here as well.
const force_field spring_damping[] = {
    {150, 665, &veh_class::acf_frc_ptch_ias, 3, 0, "reference speed for pitch force|(kias)"},
    {500, 665, &veh_class::acf_frc_spring_ptch_lb, 3, 1, "force for full-up-elevator|(lb)"},
    {750, 665, &veh_class::acf_frc_damp_ptch_lb, 3, 1, "pitch damping|(lb/(deflections/sec))"},
    {150, 615, &veh_class::acf_frc_roll_ias, 3, 0, "reference speed for roll force|(kias)"},
    {500, 615, &veh_class::acf_frc_spring_roll_lb, 3, 1, "force for full-right aileron|(lb)"},
    {750, 615, &veh_class::acf_frc_damp_roll_lb, 3, 1, "roll damping|(lb/(deflections/sec))"},
    {150, 565, &veh_class::acf_frc_hdng_ias, 3, 0, "reference speed for yaw force|(kias)"},
    {500, 565, &veh_class::acf_frc_spring_hdng_lb, 3, 1, "force for full-right rudder|(lb)"},
    {750, 565, &veh_class::acf_frc_damp_hdng_lb, 3, 1, "yaw damping|(lb/(deflections/sec))"},
    {500, 515, &veh_class::acf_frc_spring_brak_lb, 3, 1, "force for maxmimum brakes|(lb)"},
    {750, 515, &veh_class::acf_frc_damp_brak_lb, 3, 1, "brake damping|(lb/(deflections/sec))"},
    {200, 415, &veh_class::acf_frc_turb_ptch_lb, 3, 1, "pitch force in max turbulence at reference speed|(lb)"},
    {200, 365, &veh_class::acf_frc_turb_roll_lb, 3, 1, "roll force in max turbulence at reference speed|(lb)"},
    {200, 315, &veh_class::acf_frc_turb_hdng_lb, 3, 1, "yaw force in max turbulence at reference speed|(lb)"},
    {450, 415, &veh_class::acf_frc_ground_ptch_lb, 3, 1, "ground-feedback pitch force|(lb)"},
    {450, 365, &veh_class::acf_frc_ground_roll_lb, 3, 1, "ground-feedback roll force|(lb)"},
    {450, 315, &veh_class::acf_frc_ground_hdng_lb, 3, 1, "ground-feedback yaw force|(lb)"},
};
// Kept apart from the rows above so that the stick-shaker switch can be drawn between the two
// tables.
const force_field stall[] = {
    {700, 365, &veh_class::acf_frc_stall_freq, 3, 0, "aero stall force frequency|(/sec)"},
    {900, 365, &veh_class::acf_frc_stickshaker_freq, 3, 0, "stick-shaker force frequency|(/sec)"},
    {700, 315, &veh_class::acf_frc_stall_lb, 3, 1, "aero stall force|(lb)"},
    {900, 315, &veh_class::acf_frc_stickshaker_lb, 3, 1, "stick-shaker force|(lb)"},
};
const force_field maximums[] = {
    {800, 215, &veh_class::acf_frc_max_ptch_lb, 3, 1, "max allowable pitch force|(lb)"},
    {800, 165, &veh_class::acf_frc_max_roll_lb, 3, 1, "max allowable roll force|(lb)"},
    {800, 115, &veh_class::acf_frc_max_hdng_lb, 3, 1, "max allowable yaw force|(lb)"},
    {800, 65, &veh_class::acf_frc_max_brak_lb, 3, 1, "max allowable braking force|(lb)"},
};

// N is deduced from the array, so a row added to a table is drawn without changing a count
// anywhere.
template <std::size_t N>
void fields(veh_class& a, const force_field (&table)[N])
{
  // The expression a.*f.field yields the craft's own member, and its address lets the field edit
  // the craft directly.
  for (const force_field& f : table) HWR_flt(f.x, f.y, &(a.*f.field), f.digits, f.decimals, 0, hwr_tr(f.label));
}

}  // namespace

// Lays out the sub-windows first and then draws the fields over them. The layout goes from the
// bottom row to the top, because each BTN_subwin call reports through its last two arguments where
// the next sub-window can begin.
void hwr_ctrl_forces_screen(veh_class& a)
{
  float wx1 = 0, wy1 = 0, wx2 = 0, wy2 = 0, wx3 = 0, wy3 = 0, wy4 = 0;
  BTN_subwin(tab_dy, box_style, -1, -1, 512, 250, hwr_tr("Hydraulic Force Increase"), &wx1, &wy1);
  BTN_subwin(tab_dy, box_style, wx1, -1, -1, 250, hwr_tr("Force Maximums"), &wx2, &wy2);
  // The second row starts at wy2, the height reported by the row below. Reusing wx1 is fine
  // because the first row has already consumed its old value.
  BTN_subwin(tab_dy, box_style, -1, wy2, 280, 200, hwr_tr("Turbulence"), &wx1, &wy3);
  BTN_subwin(tab_dy, box_style, wx1, wy2, 280, 200, hwr_tr("Ground"), &wx2, &wy3);
  BTN_subwin(tab_dy, box_style, wx2, wy2, -1, 200, hwr_tr("Stall and Shaker"), &wx3, &wy3);
  // The top sub-window gets no fixed width or height and takes the space that the two lower rows
  // leave.
  BTN_subwin(tab_dy, box_style, -1, wy3, -1, -1, hwr_tr("Spring and Damping"), &wx1, &wy4);
  fields(a, spring_damping);
  BTN_bool(700, 415, &a.acf_stickshaker,
           hwr_tr("|stick-shaker (this is to shake the stick before the stall, and does not matter for helos) { Stick "
                  "shakers thrash the stick around when the aircraft comes close to a stall. They are typically "
                  "installed in large business jets and airliners."),
           0);
  fields(a, stall);
  // The lower limit of 1 means a hydraulic failure can leave the force as it was or raise it, but
  // not lighten it. The brakes below follow the same rule.
  HWR_flt_range(250, 215, &a.acf_no_hydro_force_mult_flcons, 4, 1, 1, 999.9f,
                hwr_tr("force multiplier for flight controls on hydraulic failure|(ratio)"));
  HWR_flt_range(250, 165, &a.acf_no_hydro_force_mult_brakes, 4, 1, 1, 999.9f,
                hwr_tr("force multiplier for brakes on hydraulic failure|(ratio)"));
  fields(a, maximums);
}
