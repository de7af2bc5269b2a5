// The VTOL controls window: vectored thrust, rotor cyclic and hinges,
// puffers and manoeuvring rockets, blown flaps, differential rotor controls
// and the auto-gyro rotor trim.
#include "hwr_field_table.h"
#include "hwr_param_frame.h"
#include "hwr_subwin2_fields.h"
#include "hwr_subwin2_screens.h"
#include "ui/btn_window.h"
#include "veh/veh.h"

namespace {

// The style argument shared by the five boxes of this window.
constexpr int box_style = 16;

// The help texts are macros rather than constants because the table joins them to a label by
// placing two string literals side by side, which the compiler merges into one; a pointer variable
// could not be joined that way. Each starts with " { ", the mark that parts label from help
// throughout the table. This one serves the pitch, roll and yaw moments.
#define PUFF_HELP                                                                                                 \
  " { Puffers are air jets at the extremities of the aircraft that pitch, roll and yaw it in hover. Enter their " \
  "moments here."
// Shared by the three rocket forces, which are stored in acf_puff_xyz in spite of that name and
// entered in pounds. The puffer moments are in acf_puff_LMN, in foot-pounds.
#define ROCKET_HELP                                                                                                 \
  " { Manoeuvring rockets push the craft fore and aft, left and right, up and down. They are meant for spacecraft " \
  "but work on any craft; buttons to fire them are in the instrument list."
// For the four fields that give a start or stop speed, two for the pitch cyclic and two for the
// tail rotor. It speaks of a range, as the start and stop fields together make one.
#define SPEED_HELP                                                                                                  \
  " { Enter the speed range and degrees of pitch cyclic and tail rotor you want to automatically be fed in as the " \
  "craft accelerates."
// For the two fields that hold the degrees. These belong to the stop speed, the v2 of the member
// names, so the text speaks of one speed and not a range.
#define SPEED_DEG_HELP                                                                                              \
  " { Enter the speed and degrees of pitch cyclic and tail rotor you want to automatically be fed in as the craft " \
  "accelerates."
// Shared by both auto-gyro trim limits, stick forward and stick aft, so a change of wording here
// shows on both fields.
#define ROTOR_TRIM_HELP                                                                                              \
  " { For auto-gyros that move both the rotor and a stabilizer for pitch: this is how far the rotor can be trimmed " \
  "apart from the stabilizer, to trim the rotor RPM. It needs a rotor trim handle in the cockpit."
// A unit text and not a help text, so it has no " { " of its own. It goes between the label's bar
// and the help: "differential collective with roll input|" becomes "differential collective with
// roll input|(deg, when in vertical thrust vector) { VTOLs like...". The yaw collective field
// writes its unit out, as it applies to horizontal thrust.
#define VERT_VEC "(deg, when in vertical thrust vector)"

// Names the members to edit without tying them to one design, which arrives only when
// hwr_draw_fields is called. The two leading numbers are screen positions and must fit the boxes
// of hwr_vtol_screen. Where two fields share a line, the left one has the text before the bar and
// the right one starts with the bar and the unit. Take care with array indices: puffer pitch, roll
// and yaw are 1, 0 and 2, and rocket longitudinal, lateral and vertical are 2, 0 and 1. Only the
// thrust diversion, a part of the whole, is given limits, 0 to 1.
const hwr_field fields[] = {
    // Vectored-thrust stats.
    HWR_CHK(30, 665, acf_vect_EQ,
            "|vectored-thrust equipped { Indicate here if the craft can vector its thrust for vertical take-offs and "
            "landings. Craft like the AV-8B Harrier and V-22 Osprey do this."),
    HWR_CHK(30, 615, acf_auto_rpm_with_tvec,
            "|auto-set the RPM from the top of the green to the minimum prop governor RPM as the vector changes { "
            "Tilt-rotors use high RPM in hover and low RPM in cruise. The high and low values are the green arc "
            "entered on the engines screen; with this option the RPM phases between them as the thrust vector tilts."),
    HWR_CHK(30, 565, acf_hide_prop_at_90_vect,
            "|hide the prop from the airstream at vectors above 90 degrees (used to stow props) { Motorgliders use "
            "this option to stow their props."),
    HWR_FLT(650, 665, acf_vect_min_nace, 3, 1, 1,
            "vector minimum and maximum angles that the nacelle (vector arm) tilts"),
    HWR_FLT(700, 665, acf_vect_max_nace, 4, 1, 1, "|(deg)"),
    HWR_FLT(650, 615, acf_vect_min_disc, 3, 1, 1,
            "vector minimum and maximum angles that the thrust vector itself tilts"),
    HWR_FLT(700, 615, acf_vect_max_disc, 4, 1, 1, "|(deg)"),
    HWR_LEN(650, 565, acf_vectarmZ, 5, 2, 1, '-',
            "LONG and VERT distance from engine-2 screen location to thrust center { This is how far the pivot point "
            "entered on the engines screen is from the thrust center: the driveshaft length, the engine being "
            "treated as placed at the pivot. It is about the nacelle length of a tilt-rotor."),
    HWR_LEN(710, 565, acf_vectarmY, 5, 2, 1, '-',
            "|(--) { This is the same distance vertically: the chain length, about the prop's displacement from the "
            "pivot in a motorglider."),
    HWR_FLT(900, 665, acf_vect_rate, 2, 0, 0,
            "tilt rate|(deg/sec) { This is how many degrees per second the thrust vector rotates."),
    HWR_FLT(900, 565, acf_min_vec_on_ground, 2, 0, 0,
            "min ground vector|(deg) { This is the minimum vector allowable on the ground. 60 degrees for the V-22, "
            "for example."),
    // Props.
    HWR_FLT(180, 465, acf_cyclic_def_elev, 3, 1, 0,
            "PITCH then ROLL cyclic change in blade pitch { This is how much the pitch of the blades changes with "
            "maximum pitch input from the pilot. THIS CYCLIC WILL BE WASHED OUT WHEN THE DISC TILTS TO FORWARDS IN "
            "VTOLS."),
    HWR_FLT(230, 465, acf_cyclic_def_ailn, 3, 1, 0,
            "|(deg) { This is how much the pitch of the blades changes with maximum roll input from the pilot. THIS "
            "CYCLIC WILL BE WASHED OUT WHEN THE DISC TILTS TO FORWARDS IN VTOLS."),
    HWR_LEN(200, 415, acf_flap_arm, 5, 2, 0, '-',
            "flapping hinge arm from axis|(--) { This is how far from the rotor's axis the blades' flapping hinge "
            "lies. A larger arm gives more powerful and precise control, as the blades pull the hub into line with "
            "the disc. Teetering hubs have zero."),
    HWR_FLT(200, 365, acf_delta3, 4, 2, 0,
            "delta-3 for cyclic response|(degrees hinge offset, recommend zero) { This is the phase offset of the "
            "cyclic correction to get the disc to respond faster and reduce flapping... though there is initial "
            "response in the wrong direction."),
    // Jets.
    HWR_FLT(100, 265, acf_puff_LMN[1], 8, 0, 0, "puffer PITCH|(ft-lb)" PUFF_HELP),
    HWR_FLT(100, 215, acf_puff_LMN[0], 8, 0, 0, "puffer ROLL|(ft-lb)" PUFF_HELP),
    HWR_FLT(100, 165, acf_puff_LMN[2], 8, 0, 0, "puffer YAW|(ft-lb)" PUFF_HELP),
    HWR_FLT(320, 265, acf_puff_xyz[2], 6, 0, 0, "rocket LONGITUDINAL|(lb)" ROCKET_HELP),
    HWR_FLT(320, 215, acf_puff_xyz[0], 6, 0, 0, "rocket LATERAL|(lb)" ROCKET_HELP),
    HWR_FLT(320, 165, acf_puff_xyz[1], 6, 0, 0, "rocket VERTICAL|(lb)" ROCKET_HELP),
    HWR_FLT(150, 115, acf_blown_flap_min_engag, 3, 2, 0,
            "min flap to engage flap blowing|(ratio) { This is the flap deflection (ratio to full) from which engine "
            "air is blown over the flapped part of the wing. Blowing is off below it and engages progressively above "
            "it, fully at full flaps."),
    HWR_RNG(150, 65, acf_blown_flap_throt_red, 3, 2, 0, 1,
            "thrust diversion|(part) { This is the part reduction in the effective engine throttle when the flaps are "
            "lowered, caused by bleeding air off the engine to blow over the flaps."),
    HWR_FLT(350, 115, acf_blown_flap_cl_inc, 3, 2, 0,
            "blown flap Cl increase|(Cl) { This is the lift coefficient added to the flaps when they are deployed "
            "with the engine at full throttle. It ramps with throttle and phases in with flap deflection. Leave it "
            "zero unless the aircraft has blown flaps: propeller wash is already simulated."),
    // Tilt-rotors and helicopters.
    HWR_FLT(570, 465, acf_diff_coll_with_roll, 3, 1, 0,
            "differential collective with roll input|" VERT_VEC " { VTOLs like the Bell 609 will alter the collective "
            "pitch (lift) of the rotor on either side to roll the craft in hover. Enter the parameter for that here."),
    HWR_FLT(570, 415, acf_diff_coll_with_hdng, 3, 1, 0,
            "differential collective with yaw input|(deg, when in horizontal thrust vector) { VTOLs like the Bell 609 "
            "will alter the collective pitch (lift) of the rotor on either side to yaw the craft in forward flight (!) "
            "Enter the parameter for that here."),
    HWR_FLT(570, 365, acf_diff_coll_with_ptch, 3, 1, 0,
            "differential collective with pitch input|" VERT_VEC " { VTOLs like the X-19 have rotor towards front and "
            "towards the back of the craft... they can adjust their collective pitch in hover to pitch the aircraft."),
    HWR_FLT(590, 265, acf_diff_cycl_with_hdng_lon, 3, 1, 0,
            "differential longitudinal cyclic with yaw input|" VERT_VEC " { VTOLs like the Bell 609 or V-22 will tilt "
            "the rotors back and forth in opposite directions to yaw the craft in hover. Enter the parameter for that "
            "here."),
    HWR_FLT(590, 215, acf_diff_cycl_with_hdng_lat, 3, 1, 0,
            "differential lateral cyclic with yaw input|" VERT_VEC " { Helicopters like the CH-47 tilt the rotors left "
            "and right in opposite directions to yaw the craft in hover. Enter the parameter for that here."),
    HWR_FLT(880, 465, acf_pitch_cyc_with_v1_kts, 3, 0, 0, "auto pitch cyclic & tail rotor with speed start" SPEED_HELP),
    HWR_FLT(880, 415, acf_pitch_cyc_with_v2_kts, 3, 0, 0, "auto pitch cyclic & tail rotor with speed stop" SPEED_HELP),
    HWR_FLT(880, 365, acf_pitch_cyc_with_v2_deg, 3, 1, 1, "auto pitch cyclic & tail rotor with speed" SPEED_DEG_HELP),
    HWR_FLT(930, 465, acf_tail_rot_with_v1_kts, 3, 0, 0, "|(kts)" SPEED_HELP),
    HWR_FLT(930, 415, acf_tail_rot_with_v2_kts, 3, 0, 0, "|(kts)" SPEED_HELP),
    HWR_FLT(930, 365, acf_tail_rot_with_v2_deg, 3, 1, 1, "|(deg)" SPEED_DEG_HELP),
    HWR_FLT(930, 265, acf_tail_with_coll, 3, 1, 0,
            "tail-rotor increase with full collective|(deg) { Some helicopters link the tail rotor to the collective "
            "to reduce the pilot's input on collective changes. Artificial stability adds to whatever is entered."),
    HWR_FLT(930, 215, acf_diff_collective, 3, 1, 0, "co-axial rotor differential collective|(deg)"),
    // Auto-gyros.
    HWR_FLT(700, 115, acf_rotor_trim_max_fwd, 3, 1, 1,
            "max rotor trim aft when stick fully forward|(deg, from trim input only, not cyclic or "
            "elevator)" ROTOR_TRIM_HELP),
    HWR_FLT(
        700, 65, acf_rotor_trim_max_aft, 3, 1, 1,
        "max rotor trim aft when stick fully aft|(deg, from trim input only, not cyclic or elevator)" ROTOR_TRIM_HELP),
};

}  // namespace

// Draws the five boxes first and then the fields over them. The left column is built upward from
// the jets box, and the right column starts at the edge the left one returns in wx1. The field
// positions in the table are fixed, so a changed box size does not carry its fields along.
void hwr_vtol_screen(veh_class& a)
{
  // Edges handed from one box to the next. They are local, so unlike the viewpoint tabs this
  // window leaves nothing behind in shared variables.
  float wx = 0, wx1 = 0, wx2 = 0, wy1 = 0, wy2 = 0, wy3 = 0;
  // Must come first: wy1 is where the props box begins, and its width of 420 sets where the right
  // column starts.
  BTN_subwin(tab_dy, box_style, -1, -1, 420, 300, hwr_tr("EXTRA INPUTS FOR JETS"), &wx1, &wy1);
  // Has the same width as the jets box, so writing wx1 again keeps the columns in line. wy2 is
  // needed twice, for the box above and for the height of the tilt-rotor box.
  BTN_subwin(tab_dy, box_style, -1, wy1, 420, 190, hwr_tr("EXTRA INPUTS FOR PROPS"), &wx1, &wy2);
  // Returns its edges in wx2 and wy3 so that wx1 and wy2, still needed by the two boxes below, are
  // not overwritten.
  BTN_subwin(tab_dy, box_style, -1, wy2, -1, -1, hwr_tr("VECTORED-THRUST STATS FOR ALL CRAFT"), &wx2, &wy3);
  // Reuses wy1, which the props box no longer needs. From here on it is the edge above the
  // auto-gyro box, where the tilt-rotor box begins.
  BTN_subwin(tab_dy, box_style, wx1, -1, -1, 150, hwr_tr("EXTRA INPUTS FOR AUTO-GYROS"), &wx, &wy1);
  // Its top level with the props box's.
  BTN_subwin(tab_dy, box_style, wx1, wy1, -1, wy2 - wy1 - 10, hwr_tr("EXTRA INPUTS FOR TILT-ROTORS AND HELOS"), &wx,
             &wy1);
  // Comes last so that the boxes are drawn before the fields that stand in them; the design to
  // edit is chosen here.
  hwr_draw_fields(a, fields);
}
