// The special controls window: control mixing, differential thrust and
// thrust vectoring, automatic sweep, flaps driven by the stick, automatic
// deflections and wing tilt.
#include "hwr_field_table.h"
#include "hwr_param_frame.h"
#include "hwr_subwin2_fields.h"
#include "hwr_subwin2_screens.h"
#include "ui/btn_window.h"
#include "veh/veh.h"

namespace {

// Passed to all six panels below, so they share one style. The part visibility window has its own
// constant of this name, and a change here does not reach it.
constexpr int box_style = 16;

// Used for ailerons 1 and 2, so it names neither set. The compiler joins it to the label literal
// written just before it in the entry, which is why it opens with " { ", the mark that stands
// between label and explanation in this table.
#define AILN_PITCH_HELP                                                                                            \
  " { The ailerons droop as the stick is pulled back, for extra lift in pull-ups. Two aileron sets allow inboard " \
  "and outboard ailerons with different deflections."
// Also shared by both aileron sets. The sign rule, positive for droop, is in the labels of the two
// entries and not in this text, so it has to be changed there.
#define AILN_FLAPS_HELP                                                                                      \
  " { The ailerons droop as the flaps deploy, for extra lift at take-off and landing, as in short take-off " \
  "aircraft and some fighters. Two aileron sets allow different inboard and outboard deflections."
// Serves spoilers 1 and 2 at the FLIGHT setting. The text for GROUND below has the same wording
// with another setting and example, so a change of wording belongs in both.
#define SPOI_FLIT_HELP                                                                                                \
  " { The roll spoiler deploys this many extra degrees while the speedbrakes are at the FLIGHT setting, and this is " \
  "also its total limit: 30 entered gives 30 more, never beyond 30 in all."
// Goes with the two grnd fields only. Swapping it with the text above would still compile, as both
// are plain literals, and would show the wrong setting.
#define SPOI_GRND_HELP                                                                                                \
  " { The roll spoiler deploys this many extra degrees while the speedbrakes are at the GROUND setting, and this is " \
  "also its total limit: 60 entered gives 60 more, never beyond 60 in all."
// Unlike the help texts above, this is a complete label, given to the check box with nothing
// before it. The pitch, roll and yaw rows share it, so it names no axis; the box's place beside an
// amount field tells which input it belongs to.
#define AT_00                                                                                                       \
  "|-full on at 0 deg thrust vector selection { A plane like the F-22 vectors thrust when going forwards. Do this " \
  "here."
// The partner of AT_00, one box lower. For pitch the amount stands at y 315, the 0 degree box at
// 325 and this one at 305; roll and yaw repeat that 10 above and 10 below at 265 and 215. The two
// boxes set separate fields, so checking one does not clear the other.
#define AT_90                                                                                                         \
  "|-full on at 90 deg thrust vector selection { Tilt-rotor VTOLs use thrust vectoring for manoeuvring when the "     \
  "vector is at 90 degrees, but lock the rotors as the vector goes to zero. Set this to do the same with the thrust " \
  "vectoring."
// A complete label for four boxes. They stand at x 880, on the same y as the flap amount at x 800
// that they qualify, so a row has to be moved as a pair.
#define HI_DEP                                                                                                    \
  "|hi-dep { This is the deployment mode. If checked, the flaps will only come in ABOVE 50% CONTROL DEFLECTION. " \
  "Otherwise they will deploy smoothly along with any flight controls."
// Begins with the "|(deg)" part of the label, so the entries for flaps 1 and 2 supply only the
// words before the bar.
#define FLAP_PTCH_HELP                                                                                          \
  "|(deg) { This is how much the flaps move (in degrees) with full pitch input from pilot, in addition to any " \
  "existing flap setting... flaps can move down only."
// The roll twin of the text above; apart from the input named, the two read the same and should be
// changed together.
#define FLAP_ROLL_HELP                                                                                         \
  "|(deg) { This is how much the flaps move (in degrees) with full roll input from pilot, in addition to any " \
  "existing flap setting... flaps can move down only."
// The first Mach field passes this text alone and so shows no label of its own. The second, 50
// further right on the same row, puts the label for the pair before it.
#define SWEEP_HELP                                                                                                 \
  " { If you enter non-zero value for these values, the wings will automatically sweep and retract on these Mach " \
  "numbers."

// The table holds places, labels and limits but no design values; the design is handed over at
// drawing time. Positions are fixed numbers in one coordinate system for all the panels and are
// not derived from the panel edges, so resizing a panel in hwr_special_ctrl_screen means moving
// its entries here too. The groups follow the panels, with rows mostly 50 apart: the left-hand
// deflections run from 665 down to 415 in two columns at x 180 and 490.
const hwr_field fields[] = {
    // Special control deflections.
    HWR_CHK(220, 700, acf_add_def_exceeds_base_def,
            "|-additive control deflections can go BEYOND the basic deflections"),
    HWR_FLT(180, 665, acf_stab_roll, 3, 1, 1,
            "differential elevator with roll|(max degrees, as in F-14) { The stabilators or elevators (on the "
            "horizontal stabilizer or tail) can deflect differentially to assist in roll control. The F-14 and other "
            "fighters do this."),
    HWR_FLT(490, 665, acf_rudd_with_ailn_rat, 3, 2, 1,
            "rudder with aileron|(ratio) { This links the rudders to the ailerons, as is done in the Ercoupe, which "
            "has no rudder pedals."),
    HWR_FLT(180, 615, acf_stab_hdng, 3, 1, 1,
            "differential elevator with yaw|(max degrees, as in Bonanza) { The stabilators or elevators deflect "
            "differentially for yaw control when the horizontal stabilizer has a dihedral above about 45 degrees."),
    HWR_FLT(490, 615, acf_elev_with_flap_rat, 3, 2, 1,
            "elevator with flaps|(ratio) { Move the pitch control this much ratio (in addition to any other input) "
            "with full flap extension."),
    HWR_FLT(180, 565, acf_ailn1_pitch, 3, 1, 1,
            "ailerons 1 with pitch|(degrees, positive move with elevator)" AILN_PITCH_HELP),
    HWR_FLT(490, 565, acf_spoi1_with_flit_sbrk, 3, 1, 0,
            "spoiler-1 with FLIGHT speedbrakes|(degrees increment)" SPOI_FLIT_HELP),
    HWR_FLT(180, 515, acf_ailn1_flaps, 3, 1, 1,
            "ailerons 1 with flaps|(degrees, positive droop down with flaps)" AILN_FLAPS_HELP),
    HWR_FLT(490, 515, acf_spoi1_with_grnd_sbrk, 3, 1, 0,
            "spoiler-1 with GROUND speedbrakes|(degrees increment)" SPOI_GRND_HELP),
    HWR_FLT(180, 465, acf_ailn2_pitch, 3, 1, 1,
            "ailerons 2 with pitch|(degrees, positive move with elevator)" AILN_PITCH_HELP),
    HWR_FLT(490, 465, acf_spoi2_with_flit_sbrk, 3, 1, 0,
            "spoiler-2 with FLIGHT speedbrakes|(degrees increment)" SPOI_FLIT_HELP),
    HWR_FLT(180, 415, acf_ailn2_flaps, 3, 1, 1,
            "ailerons 2 with flaps|(degrees, positive droop down with flaps)" AILN_FLAPS_HELP),
    HWR_FLT(490, 415, acf_spoi2_with_grnd_sbrk, 3, 1, 0,
            "spoiler-2 with GROUND speedbrakes|(degrees increment)" SPOI_GRND_HELP),
    // Differential thrust.
    HWR_FLT(300, 315, acf_tvec_ptch, 3, 1, 0,
            "thrust vector with pitch input|(deg) { The thrust will vector up or down with the flight control "
            "deflection to aid in pitch control. Used in some new fighters."),
    HWR_FLT(300, 265, acf_tvec_roll, 3, 1, 0,
            "thrust vector with roll input|(deg) { The thrust vectors up or down with the roll control to aid in "
            "roll control. It helps only aircraft with more than one engine. Used in some new fighters."),
    HWR_FLT(300, 215, acf_tvec_hdng, 3, 1, 0,
            "thrust vector with yaw input|(deg) { The thrust will vector left or right with the flight control "
            "deflection to aid in yaw control. Used in some new fighters."),
    HWR_FLT(300, 165, acf_diff_thro_ptch, 3, 2, 0,
            "throttle with pitch input|(part) { Throttle will go up or down on either fore/aft of the craft with "
            "pitch deflection to aid in pitch control. Used in hovering configurations."),
    HWR_FLT(300, 115, acf_diff_thro_roll, 3, 2, 0,
            "throttle with roll input|(part) { Throttle will go up or down on either side of the craft with roll "
            "deflection to aid in roll control. Used in hovering configurations."),
    HWR_FLT(300, 65, acf_diff_thro_hdng, 3, 2, 0,
            "throttle with yaw input|(part) { Throttle will go up or down on either side of the craft with yaw "
            "deflection to aid in yaw control. Used in flying wings for yaw control."),
    HWR_CHK(380, 325, acf_phase_ptch_tvect_in_at_00, AT_00),
    HWR_CHK(380, 305, acf_phase_ptch_tvect_in_at_90, AT_90),
    HWR_CHK(380, 275, acf_phase_roll_tvect_in_at_00, AT_00),
    HWR_CHK(380, 255, acf_phase_roll_tvect_in_at_90, AT_90),
    HWR_CHK(380, 225, acf_phase_hdng_tvect_in_at_00, AT_00),
    HWR_CHK(380, 205, acf_phase_hdng_tvect_in_at_90, AT_90),
    // Wing tilt.
    HWR_FLT(850, 665, acf_wing_tilt_roll, 3, 1, 1,
            "wing-tilt each direction lateral|(deg) { This is how much you tilt the wing left and right in degrees "
            "with control input to roll the plane."),
    HWR_FLT(850, 615, acf_wing_tilt_ptch, 3, 1, 1,
            "wing-tilt each dir longitudinal|(deg) { This is how much you tilt the wing up and down in degrees with "
            "control input to pitch the plane."),
    // Auto-deflections.
    HWR_FLT(850, 515, acf_stab_with_flap, 3, 1, 1,
            "stabilizer with flaps|(deg) { This is the stabilizer's automatic deflection from its retracted position "
            "when the flaps deploy. A negative value moves the leading edge down."),
    HWR_FLT(850, 465, acf_rudd_with_fail, 3, 1, 0,
            "rudder with engine failure|(deg) { If the rudder automatically deflects when there is an engine failure, "
            "enter the number of degrees it should deflect here."),
    HWR_FLT(850, 415, acf_stab_with_Vind, 3, 1, 1,
            "stab incidence change with speed|(deg) { This is a scheduled change of stabilizer incidence with speed: "
            "zero at zero speed, the entered value at the redline speed, linear in between."),
    // Dynamic flap actuation.
    HWR_FLT(800, 315, acf_flap1_ptch, 3, 1, 1, "flaps-1 with pitch input" FLAP_PTCH_HELP),
    HWR_CHK(880, 315, acf_flap1_ptch_above_50, HI_DEP),
    HWR_FLT(800, 265, acf_flap2_ptch, 3, 1, 1, "flaps-2 with pitch input" FLAP_PTCH_HELP),
    HWR_CHK(880, 265, acf_flap2_ptch_above_50, HI_DEP),
    HWR_FLT(800, 215, acf_flap1_roll, 3, 1, 1, "flaps-1 with roll input" FLAP_ROLL_HELP),
    HWR_CHK(880, 215, acf_flap1_roll_above_50, HI_DEP),
    HWR_FLT(800, 165, acf_flap2_roll, 3, 1, 1, "flaps-2 with roll input" FLAP_ROLL_HELP),
    HWR_CHK(880, 165, acf_flap2_roll_above_50, HI_DEP),
    // Auto-sweep.
    HWR_FLT(750, 65, acf_sweep_m1, 3, 2, 1, SWEEP_HELP),
    HWR_FLT(800, 65, acf_sweep_m2, 3, 2, 1, "|extend below and retract above (Mach)" SWEEP_HELP),
};

}  // namespace

// Lays out two columns of panels from the bottom up, then draws the fields. The panel calls are
// chained: the edges one call writes are arguments of later calls, so their order cannot change
// freely. tab_dy must already hold this frame's value, which HWR_draw_tab_bar sets.
void hwr_special_ctrl_screen(veh_class& a)
{
  float wx = 0, wx1 = 0, wy1 = 0, wy2 = 0, wy3 = 0;
  // Writes the two edges the rest depends on: wy2, where the panel above begins, and wx1, where
  // the right column begins. Its rows, 65 to 325, fit the height of 360.
  BTN_subwin(tab_dy, box_style, -1, -1, 640, 360, hwr_tr("DIFFERENTIAL THRUST FOR MANEUVERING"), &wx1, &wy2);
  // Writes wx1 again, so the width must stay equal to the 640 of the panel below or the right
  // column would shift.
  BTN_subwin(tab_dy, box_style, -1, wy2, 640, -1, hwr_tr("SPECIAL CONTROL DEFLECTIONS"), &wx1, &wy1);
  // Replaces the wy1 of the left column with the edge the next panel starts from.
  BTN_subwin(tab_dy, box_style, wx1, -1, -1, 120, hwr_tr("AUTO-SWEEP"), &wx, &wy1);
  // Margins aside, the heights 120, 230 and 185 put the edges of this column at 120, 350 and 535,
  // which matches the rows in the table: 65 for the sweep, 165 to 315 for the flaps, 415 to 515
  // for the automatic deflections.
  BTN_subwin(tab_dy, box_style, wx1, wy1, -1, 230, hwr_tr("DYNAMIC FLAP ACTUATION"), &wx, &wy2);
  BTN_subwin(tab_dy, box_style, wx1, wy2, -1, 185, hwr_tr("AUTO-DEFLECTIONS"), &wx, &wy3);
  // Has no fixed height, so it takes up changes in the heights below it, while its rows stay at
  // 615 and 665.
  BTN_subwin(tab_dy, box_style, wx1, wy3, -1, -1, hwr_tr("WING-TILT FOR MANEUVERING"), &wx, &wy1);
  // Comes last so that the fields are drawn over the panels and not under them.
  hwr_draw_fields(a, fields);
}
