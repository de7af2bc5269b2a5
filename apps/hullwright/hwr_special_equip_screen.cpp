// The special equipment window: JATO, parachutes, flares, chaff, the water
// scoop and doors, and the equipment options with their automatic
// behaviours.
#include <algorithm>
#include <string>

#include "hwr_field_table.h"
#include "hwr_param_frame.h"
#include "hwr_subwin2_fields.h"
#include "hwr_subwin2_screens.h"
#include "ui/btn_number.h"
#include "ui/btn_push.h"
#include "ui/btn_window.h"
#include "veh/veh.h"

namespace {

// The second argument shared by the five BTN_subwin calls of this screen; a box added here should
// pass it too.
constexpr int box_style = 16;
// A slat speed above this switches automatic slats on.
constexpr float slat_speed_on = 0.5f;

// One column of fields at x = 110, each row 50 below the one before. The two nozzle arms are
// HWR_LEN entries that also carry their axis letter, while the other four are HWR_FLT entries. In
// a label the bar splits the caption from the units or remark, and the text after the brace is the
// help for the field.
const hwr_field jato[] = {
    HWR_LEN(110, 665, acf_jato_Z, 5, 2, 1, 'z', "JATO long arm| { JATO exhaust nozzle"),
    HWR_LEN(110, 615, acf_jato_Y, 5, 2, 1, 'y', "JATO vert arm| { JATO exhaust nozzle"),
    HWR_FLT(110, 565, acf_jato_theta, 3, 0, 0,
            "JATO angle|(deg, 0 is aft, 90 is down) { This is the JATO (Jet Assisted Take Off) angle from the "
            "horizontal."),
    HWR_FLT(110, 515, acf_jato_thrust, 7, 0, 0,
            "JATO thrust|(lb) { This is the thrust that the JATO (Jet Assisted Take Off) puts out during its burn."),
    HWR_FLT(110, 465, acf_jato_dur, 3, 0, 0,
            "JATO duration|(sec, will determine JATO weight) { This is how long the JATO (Jet Assisted Take Off) "
            "burns before it burns out."),
    HWR_FLT(110, 415, acf_jato_sfc, 4, 2, 0,
            "JATO specific weight|(will determine JATO weight) { This is how many pounds of rocket fuel are burned per "
            "pound-hour of thrust."),
};

// A macro and not a string constant, because it is pasted straight after a label and only adjacent
// string literals are joined at compile time. It starts with the blank and brace that open the
// help part, so a label using it must not bring its own brace. The mixture and the engine-failure
// feather options share it.
#define FEATHER_HELP                                                                                         \
  " { Some twins have auto-feathering propellers that feather to reduce drag after an engine failure. On a " \
  "helicopter this would feather the rotor to no lift after an engine failure, which would be fatal."
// Joined to its label in the same way as FEATHER_HELP, here for the landing-light and taxi-light
// options.
#define LITE_HELP " { If this is checked, these lights will automatically turn off when the gear is retracted."

// The options above the slats-by-speed row, then those below it.
const hwr_field options_before_slats[] = {
    HWR_CHK(305, 675, acf_sbrk_on_td_EQ,
            "|auto speedbrake deploy on touchdown if switch is armed { This deploys the speedbrakes (if equipped) on "
            "touchdown, normally used on airliners. THIS IS SET AUTOMATICALLY ON ANY PLANE WHOSE PANEL HAS A "
            "SPEEDBRAKE SWITCH WITH AN ARMED POSITION."),
    HWR_CHK(305, 650, acf_fbrk_on_td_EQ,
            "|auto wheelbrake on touchdown if switch is armed { This applies the wheel brakes on touchdown, normally "
            "used on airliners. THIS IS SET AUTOMATICALLY ON ANY PLANE WHOSE PANEL HAS AN AUTO-BRAKE SWITCH."),
    HWR_CHK(305, 625, acf_revt_on_td_EQ,
            "|auto reverse on touchdown { Automatically reverse thrust on touchdown. The Swedish Viggen fighter does "
            "this."),
    HWR_CHK(305, 575, acf_gear_extend_protect,
            "|gear extend protect { If you check this box, then the plane simply will NOT extend the gear above the "
            "gear extension speed in the viewpoint screen, even if you lower the gear handle."),
    HWR_CHK(305, 550, acf_flap_extend_protect,
            "|flap extend protect { If you check this box, then the plane simply will NOT extend the flaps above the "
            "flap extension speeds in the viewpoint screen, even if you lower the flap handle."),
    HWR_CHK(305, 525, acf_flap_retract_protect,
            "|flap retract protect { If you check this box, then the plane will retract the flaps if needed if you "
            "overspeed the flap speeds listed in the viewpoint screen."),
    HWR_CHK(305, 475, acf_lock_with_elev_EQ,
            "|auto-lock tailwheel elevator aft { Use this option if you want the tailwheel to lock when the stick is "
            "pulled aft, and unlock otherwise."),
    HWR_CHK(305, 450, acf_folding_prop_EQ,
            "|auto-fold prop at low RPM { Use this option if you want the prop to fold aft when the rpm is very close "
            "to zero. This is typically used on motor-gliders."),
    HWR_CHK(305, 425, acf_auto_rpm_EQ,
            "|auto-set RPM and throttle based on power lever { The propeller rpm is set from the throttle position. "
            "Checking the box shows the rpm commanded at idle, at wide-open throttle (lever partway up) and with "
            "the throttle handle full forward."),
    HWR_CHK(500, 675, acf_sweep_with_flaps_EQ,
            "|auto wing-sweep with flaps { Use this option if you want the wings to automatically sweep with flap "
            "deployment. This is used on the Beech Starship to keep the craft in trim in all configurations."),
    HWR_CHK(500, 650, acf_sweep_with_vect_EQ,
            "|auto wing-sweep with vector { Use this option if you want the wings to automatically sweep as the "
            "thrust vector comes forward."),
    HWR_CHK(500, 600, acf_flaps_with_gear_EQ,
            "|auto flaps with gear { Use this option if you want the flaps to automatically deploy with the landing "
            "gear. This is used on the JA-37 Viggen to simplify cockpit workload."),
    HWR_CHK(500, 575, acf_flaps_with_vec_EQ,
            "|auto flaps with vector { Use this option if your craft automatically brings in flaps as you lower the "
            "thrust vector. Helps lower cockpit workload."),
    HWR_CHK(500, 525, acf_auto_cowl_flaps_EQ,
            "|auto-cowl flaps { This option will automatically adjust the cowl flaps to maintain middle-of-the-green "
            "cylinder-head temperature."),
    HWR_CHK(500, 500, acf_flap_with_stall_EQ,
            "|auto flaps near stall AOA { Use this option if you want the flaps to automatically deploy when the wing "
            "gets close to a stall. This is used on some fighters."),
    HWR_CHK(500, 475, acf_slat_with_stall_EQ,
            "|auto slats near stall AOA { Use this option if you want the slats to automatically deploy when the "
            "wing gets close to a stall to prevent the stall. This is used on many fighters."),
};
// Starts at y = 400 in the column at x = 500, leaving y = 450 free for the row that slats_by_speed
// draws, then fills the columns at 670 and 840. The options are split into two tables because that
// row is a check box derived from a speed, which the plain check box entries cannot express. A new
// entry must keep clear of the rows already placed by the other table.
const hwr_field options_after_slats[] = {
    HWR_CHK(500, 400, lite_equip.land_lite_off_on_retract_EQ, "|auto turn-off landing lites on gear retract" LITE_HELP),
    HWR_CHK(500, 375, lite_equip.taxi_lite_off_on_retract_EQ, "|auto turn-off taxi lites on gear retract" LITE_HELP),
    HWR_CHK(670, 675, acf_auto_trim_EQ,
            "|auto-trim pitch loads { Use this option if your craft is automatically trims out pitch loads. This "
            "system is used on some fly-by-wire aircraft."),
    HWR_CHK(670, 625, acf_anti_ice_EQ,
            "|anti-ice equipped { Use this option if your craft has anti-ice equipment to keep ice from forming in "
            "visible moisture near the freezing point."),
    HWR_CHK(670, 600, acf_arresting_EQ,
            "|arresting gear equipped { Use this option if your craft has arresting gear, as used for aircraft "
            "carrier operations."),
    HWR_CHK(670, 550, acf_warn_transonic_EQ, "|transonic warning-horn equipped"),
    HWR_CHK(670, 525, acf_warn_lorot_EQ,
            "|lo-rotor RPM horn equipped { Use this option if you want a warning horn to go off whenever any rotor "
            "RPM drops below nominal operating."),
    HWR_CHK(670, 500, acf_warn_hirot_EQ,
            "|hi-rotor RPM horn equipped { Use this option if you want a warning horn to go off whenever any rotor "
            "RPM goes above nominal operating."),
    HWR_CHK(840, 675, acf_govnr_EQ,
            "|all engines: have throttle-governor { This option is for helos only. This automatically runs the "
            "throttle up and down as needed to hold the rotor rpm at the operational rotor RPM."),
    HWR_CHK(840, 650, acf_auto_sync_EQ,
            "|all engines: auto-sync if the throttles are close { If you check this, then the throttles will "
            "auto-sync if they are close to try to hold the same power. You can turn this system off, though, with "
            "switches on the panel."),
    HWR_CHK(840, 625, acf_inverted_fuel_oil_EQ,
            "|all engines: inverted fuel and oil systems { If you check this, then the fuel and oil systems will "
            "continue to work even when in negative G. DON'T check this box? DON'T pull negative-G."),
    HWR_CHK(840, 575, acf_rev_thrust_EQ, "|all engines: reverse-thrust available { Prop or engine can reverse."),
    HWR_CHK(840, 550, acf_shut_off_fuel_at_min_prop,
            "|all engines: shut off fuel when prop control at min { Check this to have the fuel to the engine shut "
            "off when the prop control is pulled back to minimum."),
    HWR_CHK(840, 500, acf_beta_prop_EQ,
            "|all propellers: beta-range available { Beta is neither forward nor reverse thrust but the propeller at "
            "zero pitch with the throttle at idle, giving some drag without working the engine. Some twins have "
            "it."),
    HWR_CHK(840, 475, acf_feather_on_mixt_pull_EQ, "|all propellers: feather when mixture control at min" FEATHER_HELP),
    HWR_CHK(840, 450, acf_feather_on_prop_pull_EQ,
            "|all propellers: feather when prop control at min { Check this to have the prop go to its feathered "
            "pitch when the prop control is pulled back to minimum."),
    HWR_CHK(840, 425, acf_feather_on_engn_fail_EQ, "|all propellers: feather after engine failure" FEATHER_HELP),
};

// Three fields on one row at y = 385, drawn only while acf_auto_rpm_EQ is set. They run from idle
// to partway to full lever, and the screen function restores that rising order after an edit, so
// the table itself sets no limits between them.
const hwr_field auto_rpm[] = {
    HWR_FLT(400, 385, acf_auto_omega_idle, 5, 0, 0,
            "rpm auto-sel with power lever at idle|(prop RPM) { Power lever at idle: Throttle will be at idle, and "
            "this RPM will be commanded."),
    HWR_FLT(640, 385, acf_auto_omega_open, 5, 0, 0,
            "rpm auto-sel with power lever partway|(prop RPM) { Power lever partway: Throttle will be wide open, and "
            "this RPM will be commanded."),
    HWR_FLT(880, 385, acf_auto_omega_fire, 5, 0, 0,
            "rpm auto-sel with power lever at max|(prop RPM) { Power lever at max: Throttle will be wide open, and "
            "this RPM will be commanded."),
};

// One table for two boxes: the entries up to x = 500 belong to DEFENSIVE, those at 730 and 900 to
// WATER-DROP. The positions are fixed numbers and do not use the edges the boxes return, so moving
// or resizing a box means changing the numbers here as well.
const hwr_field defensive_and_water[] = {
    HWR_INT(100, 50, acf_paraf_max, 3,
            "parachute-flares|deployments { These flares can be used to lite up landing strips or ships in ditress in "
            "reality... Add them to your plane to pop out flares in flight!"),
    HWR_FLT(300, 50, acf_paraf_vvi, 3, 0, 0,
            "parachute-flares|descent rate (fpm) { Typically, parachute flares come down around 180 feet per minute "
            "or so."),
    HWR_FLT(500, 50, acf_paraf_dur, 3, 0, 0,
            "parachute-flares|burn-time (sec) { This is how many seconds the flare will burn, more or less."),
    HWR_INT(200, 100, acf_chaff_max, 3,
            "chaff|deployments { This is the number of chaff deployments the plane has. Chaff can confuse "
            "radar-guided missiles; a panel button releases it and a joystick button can be assigned to it."),
    HWR_INT(400, 100, acf_flare_max, 3,
            "flare|deployments { This is the number of flare deployments the plane has. Flares can confuse "
            "heat-guided missiles; a panel button releases them and a joystick button can be assigned to it."),
    HWR_FLT(730, 100, acf_water_scoop_dep_time, 3, 1, 0,
            "water scoop deploy time|(sec) { This is the time for the water scoop to extend and retract on planes that "
            "pick up water to dump on fires. Add a water scoop button in the Cockpit screen and a water jettisonable "
            "load in the Weight and Balance screen to equip the craft for water-bombing."),
    HWR_FLT(900, 100, acf_water_drop_dep_time, 3, 1, 0,
            "water drop deploy time|(sec) { This is the time for the water-drop doors to extend and retract on planes "
            "that drop water or other stuff in flight. Add a 'jettison' button in the Cockpit screen and a water "
            "jettisonable load in the Weight and Balance screen."),
};

// The check box shows whether a slat speed is set; the speed is the field.
void slats_by_speed(veh_class& a)
{
  // There is no stored flag for this option: the box is worked out afresh from the speed each time
  // the screen is drawn. A speed of 0 shows it clear and a speed of 80 shows it ticked.
  int on = a.acf_slat_with_Vind > slat_speed_on ? 1 : 0;
  // The box edits the local copy only, so a click has no effect on the design until the block
  // below turns it into a speed.
  if (BTN_bool(500, 450, &on,
               hwr_tr("|auto slats below this indicated airspeed  { Use this option if you want the slats to "
                      "automatically deploy below a certain speed."),
               0)) {
    // Ticking the box has to leave a speed above slat_speed_on, or the box would show clear again
    // on the next frame; from 0 the speed becomes 1. Clearing it writes 0 and so drops the speed
    // that was entered: after 80, clearing and ticking again gives 1, not 80.
    a.acf_slat_with_Vind = on ? std::max(a.acf_slat_with_Vind, 1.0f) : 0.0f;
    // The box is a plain BTN_ widget and not one of the HWR_ fields, so the change to the design
    // is reported by hand.
    HWR_mark_changed();
  }
  // Drawn whether or not the box is ticked, so typing a speed is a second way to switch the option
  // on. With no decimals the smallest speed above zero that can be typed is 1, which lies above
  // the threshold of 0.5, so a typed speed and the box agree from the next frame.
  HWR_flt(630, 450, &a.acf_slat_with_Vind, 3, 0, 0,
          hwr_tr("|(kias) { This is the speed below which the slats will automatically deploy"));
}

// Draws one row for each parachute. The acf_chute_ arrays run in parallel: the same index picks
// the position, area and angles of one parachute.
void parachutes(veh_class& a)
{
  for (int p = 0; p < veh_chutes; ++p) {
    // Rows go down from y = 300 in steps of 50, so the third parachute, p = 2, sits at y = 200. A
    // larger veh_chutes would carry the rows further down, towards the fields at y = 100 and 50.
    const float y = 300.0f - 50.0f * static_cast<float>(p);
    // The three arms are drawn as longitudinal, lateral, vertical, which is z, x, y in the stored
    // arrays; the axis letter has to match the array passed with it. The caption on this first
    // field names all three, the middle one carries help text only, and the last one holds the
    // units part.
    HWR_xyz(130, y, &a.acf_chute_z[p], 1, hwr_tr("parachute long, lat, vert arm { chute"), 'z', 5, 2);
    HWR_xyz(200, y, &a.acf_chute_x[p], 1, hwr_tr("{ chute "), 'x', 5, 2);
    HWR_xyz(270, y, &a.acf_chute_y[p], 1, hwr_tr("|(--) { chute"), 'y', 5, 2);
    HWR_flt(440, y, &a.acf_chute_s[p], 5, 1, 0,
            hwr_tr("parachute front area|(square feet) { This is the frontal area (in square feet) of any parachutes. "
                   "A few (rare) high-speed airplanes have these."));
    // The two angles are measured from the flight path, one sideways and one up or down, and are
    // entered in whole degrees.
    HWR_flt(700, y, &a.acf_chute_psi[p], 2, 0, 1, hwr_tr("lateral offset from flight path|(deg)"));
    HWR_flt(900, y, &a.acf_chute_the[p], 2, 0, 1, hwr_tr("vertical offset from flight path|(deg)"));
  }
}

}  // namespace

// Draws the whole window for one frame and writes edits straight into the design. The boxes come
// first, so that the fields are drawn over them, and the tables follow. The options table holding
// the auto-RPM box is drawn before the flag is tested, so the RPM row follows the state the box
// has after this frame's input.
void hwr_special_equip_screen(veh_class& a)
{
  // Each box call fills in edges that later calls use as their starting point, so the order of the
  // five calls below matters.
  float wx = 0, wx1 = 0, wy1 = 0, wx2 = 0, wy2 = 0, wx3 = 0, wy3 = 0;
  // The layout is built from the bottom up. This box and WATER-DROP share the lowest row, both 140
  // high, PARACHUTE lies across the full width above them, and the jet-assist and options boxes
  // share what is left. An argument of -1 means that the call gives no edge or size of its own.
  BTN_subwin(tab_dy, box_style, -1, -1, 600, 140, hwr_tr("DEFENSIVE"), &wx1, &wy1);
  // Starts at the edge returned by DEFENSIVE. It writes wy1 again, so it has to keep the same
  // height of 140 for the next box to fit above both.
  BTN_subwin(tab_dy, box_style, wx1, -1, -1, 140, hwr_tr("WATER-DROP"), &wx, &wy1);
  BTN_subwin(tab_dy, box_style, -1, wy1, -1, 190, hwr_tr("PARACHUTE"), &wx2, &wy2);
  BTN_subwin(tab_dy, box_style, -1, wy2, 260, -1, hwr_tr("JET ASSISTED TAKE-OFF"), &wx3, &wy3);
  // Takes its left edge from the jet-assist box and its lower edge from PARACHUTE, which is why
  // both have to be laid out before it.
  BTN_subwin(tab_dy, box_style, wx3, wy2, -1, -1, hwr_tr("EQUIPMENT OPTIONS"), &wx1, &wy1);
  hwr_draw_fields(a, jato);
  hwr_draw_fields(a, options_before_slats);
  // Drawn between the two option tables to keep the drawing order the same as the order of the
  // rows on the screen.
  slats_by_speed(a);
  hwr_draw_fields(a, options_after_slats);
  // An edit keeps the commanded rpm rising from idle to partway to full power.
  if (a.acf_auto_rpm_EQ != 0 && hwr_draw_fields(a, auto_rpm)) {
    // Idle is the fixed end: it is never lowered, and the other two are pushed up to stay above
    // it. With idle 2000, partway 1900 and full 1950, partway becomes 2001 and full 2002. This
    // runs only after an edit in the row, so a design that arrives with other values keeps them
    // until then.
    if (a.acf_auto_omega_open <= a.acf_auto_omega_idle + 1) a.acf_auto_omega_open = a.acf_auto_omega_idle + 1;
    // Has to follow the line above, because it measures from the corrected partway value and not
    // from the one that was typed.
    a.acf_auto_omega_fire = std::max(a.acf_auto_omega_fire, a.acf_auto_omega_open + 1);
  }
  parachutes(a);
  // These fields lie in the two lowest boxes although they are drawn last; their place comes from
  // the table and not from the order of the calls.
  hwr_draw_fields(a, defensive_and_water);
}
