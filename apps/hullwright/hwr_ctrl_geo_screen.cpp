// The "Controls" tab of the control geometry window: the size and travel of
// every control surface, the slat and flap types with their coefficients,
// and the flap detents with the flap and slat deflection at each.
#include <algorithm>
#include <string>
#include <vector>

#include "hwr_param_frame.h"
#include "hwr_subwin2_fields.h"
#include "hwr_subwin2_screens.h"
#include "ogl/ogl_font.h"
#include "ogl/ogl_string.h"
#include "ui/btn_frame.h"
#include "ui/btn_number.h"
#include "ui/btn_push.h"
#include "ui/btn_textlist.h"
#include "ui/btn_window.h"
#include "veh/veh.h"

namespace {

constexpr int box_style = 16;
constexpr int text_frame_style = 18;
constexpr int description_colour = 56;
// Upper limit for the root and tip chord ratios of all the control surfaces and flaps on this
// screen: half of the chord.
constexpr float crat_max = 0.5f;
// Detents are counted without the starting position, so a row has up to ten columns, 0 to 9, and
// each deflection array needs at least ten entries.
constexpr int max_detents = 9;
// Column i of a detent row stands at 615 + 38 * i, which puts the last possible one, i = 9, at
// 957.
constexpr float detent_x0 = 615.0f, detent_dx = 38.0f;
// The flap size at which a type's coefficients reach their full values.
constexpr float full_size_crat = 0.35f;

// The description shown follows the last slat or flap type picked.
int type_disp = 0;  // 0 a flap, 1 a slat
// These selections belong to the screen and not to a craft, and they are not stored with it. Until
// something is picked, the plain flap's description is shown.
int flap_disp = 0;
int slat_disp = 0;

// The chord help texts start with a space and a brace because control_sizes appends them to the
// row's name to form one label.
const std::string help_aileron =
    " { Ailerons are the control surfaces on the wings that roll the airplane. The chord ratio is the fraction "
    "of the wing chord, from leading to trailing edge, that the control takes up: typically 0.2 to 0.3. Enter "
    "the ratio at the root, then at the tip. Two sets allow inboard and outboard ailerons with different "
    "deflections.";
const std::string help_elevator =
    " { Elevators are the control surfaces on the horizontal stabilizer that pitch the airplane. The chord ratio is "
    "the fraction of the stabilizer chord, from leading to trailing edge, that the control takes up: typically "
    "0.2 to 0.3. Enter the ratio at the root, then at the tip.";
const std::string help_rudder =
    " { Rudders are the control surfaces on the vertical stabilizer that yaw the airplane. The chord ratio is the "
    "fraction of the stabilizer chord, from leading to trailing edge, that the control takes up: typically 0.2 "
    "to 0.3. Enter the ratio at the root, then at the tip.";
const std::string help_spoiler =
    " { Roll spoilers rise from the wings one at a time to roll the airplane. The chord ratio is the fraction of "
    "the wing chord, from leading to trailing edge, that the control takes up: typically 0.2 to 0.3. Enter the "
    "ratio at the root, then at the tip.";
const std::string help_yawbr =
    " { Drag rudders open on the wings of flying wings to yaw them. The chord ratio is the fraction of the wing "
    "chord, from leading to trailing edge, that the control takes up: typically 0.2 to 0.3. Enter the ratio at "
    "the root, then at the tip.";
const std::string help_sbrk =
    " { Speedbrakes rise from the wings to slow the airplane. The chord ratio is the fraction of the wing chord, "
    "from leading to trailing edge, that the control takes up: typically 0.2 to 0.3. Enter the ratio at the "
    "root, then at the tip.";
// Shared by the flight and ground deflection fields of both speedbrakes.
const std::string help_sbrk_def =
    " { Speedbrakes might open 30 degrees in flight. With the speedbrake handle in its upper arm position they go "
    "to the ground deployment, which may be larger, to dump all lift.";

const std::string defl_aileron =
    "|control surface down then up { Ailerons are mounted on the wings and move in opposite directions to ROLL "
    "the airplane. They might move 20 degrees typically.";
const std::string defl_elevator =
    "|control surface down then up { Elevators are mounted on the horizontal stabilizer (tail) of the airplane "
    "and move to PITCH the airplane. They might move 20 degrees typically.";
const std::string defl_rudder =
    "|control surface left then right { Rudders are mounted on the vertical stabilizer (tail) of the airplane and "
    "move to YAW the airplane. They might move 30 degrees typically.";
const std::string defl_spoiler =
    "|roll spoiler up { Spoilers are mounted on the wings and move one at a time to ROLL the airplane. They might "
    "move 30 degrees typically.";
const std::string defl_yawbr =
    "|drag rudder def { Drag rudders are mounted on the wings of flying wings and open up to create drag to YAW "
    "the airplane. They might open 45 degrees typically.";

// One CONTROL SIZES row: the chord ratios and up to two deflection fields.
struct size_row {
  float y;
  const char* name;
  // Points at one of the strings above, which live as long as the program, so copying a row is
  // cheap and the pointer stays valid.
  const std::string* chord_help;
  float veh_class::*root;
  float veh_class::*tip;
  float veh_class::*defl1;
  const std::string* defl1_label;
  float veh_class::*defl2;
  float defl2_x;
  // Held by value, unlike the first label, because the speedbrake rows build this text by joining
  // two strings and a pointer to that temporary would dangle.
  std::string defl2_label;
  int defl2_decimals;
};

const std::string no_label;

// Lists the rows from top to bottom, 50 apart, with a gap at 265 between the roll spoilers and the
// drag rudder. Members are given in the order size_row declares them, so a new member there has to
// be matched in each row here.
std::vector<size_row> size_rows()
{
  return {
      {665, "aileron 1 chord ratio", &help_aileron, &veh_class::acf_ailn1_cratR, &veh_class::acf_ailn1_cratT,
       &veh_class::acf_ailn1_dn, &defl_aileron, &veh_class::acf_ailn1_up, 280, defl_aileron, 1},
      {615, "aileron 2 chord ratio", &help_aileron, &veh_class::acf_ailn2_cratR, &veh_class::acf_ailn2_cratT,
       &veh_class::acf_ailn2_dn, &defl_aileron, &veh_class::acf_ailn2_up, 280, defl_aileron, 1},
      {565, "elevator 1 chord ratio", &help_elevator, &veh_class::acf_elev1_cratR, &veh_class::acf_elev1_cratT,
       &veh_class::acf_elev1_dn, &defl_elevator, &veh_class::acf_elev1_up, 280, defl_elevator, 1},
      {515, "elevator 2 chord ratio", &help_elevator, &veh_class::acf_elev2_cratR, &veh_class::acf_elev2_cratT,
       &veh_class::acf_elev2_dn, &defl_elevator, &veh_class::acf_elev2_up, 280, defl_elevator, 1},
      {465, "rudder 1 chord ratio", &help_rudder, &veh_class::acf_rudd1_cratR, &veh_class::acf_rudd1_cratT,
       &veh_class::acf_rudd1_lf, &defl_rudder, &veh_class::acf_rudd1_rt, 280, defl_rudder, 1},
      {415, "rudder 2 chord ratio", &help_rudder, &veh_class::acf_rudd2_cratR, &veh_class::acf_rudd2_cratT,
       &veh_class::acf_rudd2_lf, &defl_rudder, &veh_class::acf_rudd2_rt, 280, defl_rudder, 1},
      {365, "roll spoiler 1 chord ratio", &help_spoiler, &veh_class::acf_spoi1_cratR, &veh_class::acf_spoi1_cratT,
       &veh_class::acf_spoi1_up, &defl_spoiler, &veh_class::acf_roll_to_eng_spo1, 400, "roll input to engage|(ratio)",
       2},
      {315, "roll spoiler 2 chord ratio", &help_spoiler, &veh_class::acf_spoi2_cratR, &veh_class::acf_spoi2_cratT,
       &veh_class::acf_spoi2_up, &defl_spoiler, &veh_class::acf_roll_to_eng_spo2, 400, "roll input to engage|(ratio)",
       2},
      {215, "drag rudder chord ratio", &help_yawbr, &veh_class::acf_yawbr_cratR, &veh_class::acf_yawbr_cratT,
       &veh_class::acf_yawbr_ud, &defl_yawbr, nullptr, 0, "", 1},
      {165, "speedbrake 1 chord ratio", &help_sbrk, &veh_class::acf_sbrk1_cratR, &veh_class::acf_sbrk1_cratT,
       &veh_class::acf_sbrk1_up_flit, nullptr, &veh_class::acf_sbrk1_up_grnd, 400,
       "|speedbrake GROUND def" + help_sbrk_def, 1},
      {115, "speedbrake 2 chord ratio", &help_sbrk, &veh_class::acf_sbrk2_cratR, &veh_class::acf_sbrk2_cratT,
       &veh_class::acf_sbrk2_up_flit, nullptr, &veh_class::acf_sbrk2_up_grnd, 400,
       "|speedbrake GROUND def" + help_sbrk_def, 1},
  };
}

// The full label is translated first and cut afterwards, so the lookup sees the same text as for
// the field that shows the whole label.
std::string reduced(const std::string& label, int keep_left, int keep_right)
{
  std::string out;
  out = label_part(hwr_tr(label), keep_left, keep_right);
  return out;
}

// Draws the table by columns: all root ratios, then all tip ratios, then the deflections. Only the
// root field carries the row's full label; the tip field beside it gets the reduced form.
void control_sizes(veh_class& a)
{
  const std::vector<size_row> rows = size_rows();
  for (const size_row& r : rows)
    HWR_flt_range(110, r.y, &(a.*r.root), 3, 2, 0.0f, crat_max, hwr_tr(r.name + *r.chord_help));
  for (const size_row& r : rows)
    HWR_flt_range(160, r.y, &(a.*r.tip), 3, 2, 0.0f, crat_max, reduced(r.name + *r.chord_help, 0, 0));
  for (const size_row& r : rows) {
    // A row with a second deflection field ends its units after that field,
    // unless the second field has units of its own.
    const bool own_units = r.defl2 == nullptr || r.defl2_x == 400;
    // The speedbrakes have no stored first label, so their flight text is put together here.
    const std::string defl1 = r.defl1_label != nullptr ? *r.defl1_label : "|speedbrake FLIGHT def" + help_sbrk_def;
    // Aileron 1 has its second field at 280, so the first field gets the reduced label and the
    // second the full one. Roll spoiler 1 has its second field at 400, so both show full labels,
    // as does the single field of the drag rudder.
    HWR_flt(230, r.y, &(a.*r.defl1), 3, 1, 0, own_units ? hwr_tr(defl1) : reduced(defl1, 0, 0));
    if (r.defl2 == nullptr) continue;
    // Two decimals are for the roll input ratios of the spoilers; the second deflection angles
    // show one.
    if (r.defl2_decimals == 2)
      HWR_flt(r.defl2_x, r.y, &(a.*r.defl2), 3, 2, 0, hwr_tr(r.defl2_label));
    else
      HWR_flt(r.defl2_x, r.y, &(a.*r.defl2), 3, 1, 0, hwr_tr(r.defl2_label));
  }
}

// The coefficients of each flap type at full size: lift, drag, moment.
struct flap_coeffs {
  float cl, cd, cm;
};
// The index is the stored flap type, so the order must match flap_items in flap_specs and
// flap_texts below: plain, slotted, slotted fowler, double slotted fowler, triple slotted fowler,
// split.
constexpr flap_coeffs flap_types[] = {
    {0.83f, 0.14f, -0.25f}, {1.23f, 0.08f, -0.38f}, {1.45f, 0.06f, -0.42f},
    {1.6f, 0.1f, -0.46f},   {1.9f, 0.14f, -0.5f},   {1.0f, 0.14f, -0.29f},
};

// Scales the type's full-size coefficients by the mean of the root and tip chord ratios and writes
// them over whatever the three targets hold. An unknown type leaves them as they are.
void set_flap_defaults(int type, float crat_r, float crat_t, float* cl, float* cd, float* cm)
{
  if (type < 0 || type >= static_cast<int>(std::size(flap_types))) return;
  const float mean = (crat_r + crat_t) * 0.5f;
  // The factor 2.857143 is 1 / 0.35, so f is in effect the mean ratio divided by 0.35, limited to
  // 1. Ratios of 0.2 and 0.15 average 0.175 and give f = 0.5, so a slotted flap gets a lift
  // coefficient of 0.615, a drag of 0.04 and a moment of -0.19.
  const float f = std::clamp(1.0f + (mean - full_size_crat) * 2.857143f, 0.0f, 1.0f);
  *cl = flap_types[type].cl * f;
  *cd = flap_types[type].cd * f;
  *cm = flap_types[type].cm * f;
}

// Type 0, the krueger flap, gives 6 degrees of extra stall angle and type 1, the slat, gives 8.
// Any other value leaves the increment alone.
void set_slat_default(int type, float* inc)
{
  if (type == 0) *inc = 6.0f;
  if (type == 1) *inc = 8.0f;
}

// Indexed by flap type, in the same order as flap_types.
const char* flap_texts[] = {
    "Plain flaps are the simplest type of flap. It is simply a control surface that pivots down, producing some "
    "extra lift and bit of drag.",
    "Slotted flaps are a more effective type of flap. A 'slot' (or gap) between the flap and the wing SPEEDS THE "
    "AIR UP AS IT PASSES OVER THE FLAP, producing more lift. The wing pitches down more, though.",
    "Slotted Fowler flaps move BACK AND DOWN when deployed. A 'slot' along the flap SPEEDS THE AIR UP OVER THE TOP "
    "OF THE FLAP, and keeps it from stalling as well, producing lots of extra lift.",
    "Slotted Double-Fowler flaps moves BACK AND DOWN when deployed. Multiple 'slots' along the flap SPEED THE AIR "
    "UP OVER THE TOP OF THE FLAP, and keep it from stalling as well, producing lots of extra lift.",
    "Slotted Triple-Fowler flaps moves BACK AND DOWN when deployed. Multiple 'slots' along the flap SPEED THE AIR "
    "UP OVER THE TOP OF THE FLAP, and keep it from stalling as well, producing lots of extra lift.",
    "Split flaps lower the bottom surface of the wing, but the top surface of the wing remains stationary! This "
    "produces a high-drag 'wedge'. You get lots of lift, but tons of drag!",
};
// Indexed by slat type: 0 for the krueger flap, 1 for the slat.
const char* slat_texts[] = {
    "A Krueger flap extends out of the LEADING EDGE of the wing to manage the airflow to delay the onset of a "
    "stall, allowing slower flight at higher angles of attack without stalling.",
    "A slat extends forwards out of the LEADING EDGE of the wing to manage the airflow and form a slot to allow "
    "hi-energy air to flow through it to delay the onset of a stall, allowing slower flight at higher angles of "
    "attack without stalling.",
};

// A type outside the text tables, as a damaged or unusual craft might hold, gives an empty string,
// and flap_specs then draws the frame without text.
std::string type_description()
{
  const int sel = type_disp == 0 ? flap_disp : slat_disp;
  if (type_disp == 0 && sel >= 0 && sel < static_cast<int>(std::size(flap_texts))) return flap_texts[sel];
  if (type_disp != 0 && sel >= 0 && sel < static_cast<int>(std::size(slat_texts))) return slat_texts[sel];
  return {};
}

// One detent row: column 0 from lo0, every later column from the one
// before; an edit pushes the later detents up, so the row never goes down
// from detent to detent once the user has set it.
void detent_row(float y, float* values, int detents, int decimals, float lo0, float hi, const std::string& first,
                const std::string& later)
{
  // Once a field reports a change, this stays set for the rest of the row, so the correction below
  // reaches each later detent. Without an edit that correction does not run, and merely showing a
  // craft does not trigger it.
  bool edited = false;
  // The loop includes the last detent, so a count of 0 still draws column 0.
  for (int i = 0; i <= detents; ++i) {
    const float lo = i == 0 ? lo0 : values[i - 1];
    // The |= operator evaluates the call even when edited is already true. A short-circuiting ||
    // would stop drawing the remaining fields in the frame of an edit.
    edited |= HWR_flt_range(detent_x0 + detent_dx * static_cast<float>(i), y, &values[i], 2, decimals, lo, hi,
                            hwr_tr(i == 0 ? first : later)) != 0;
    // With 0, 10, 20, 30, changing the second value to 25 raises the third to 25 and leaves the
    // fourth at 30. The raised value also becomes the lower limit of the next column.
    if (edited && i > 0) values[i] = std::max(values[i], values[i - 1]);
  }
}

// Draws the flap half of the screen and notes in four flags which slat or flap had its type picked
// or, for flaps, its chord ratios changed. The flags are acted on only at the end, after the
// coefficient fields have been drawn.
void flap_specs(veh_class& a)
{
  // The position in these lists is the number stored in the craft, so reordering or inserting an
  // item would change the meaning of existing types and misalign the tables above.
  const std::string slat_items = "krueger flap-slat";
  const std::string flap_items =
      "plain flap-slotted flap-slotted fowler-double slotted fowler-triple slotted fowler-split flap";
  const std::string slat_label =
      "slat type { This will control how much angle of attack gain you get before stalling in Zarvex.";
  bool slat1 = false, slat2 = false, flap1 = false, flap2 = false;
  // A pick also switches the description box to this slat, whatever was described before.
  if (HWR_textlist(675, 665, &a.acf_slat1_type, hwr_tr(slat_label), hwr_tr(slat_items))) {
    type_disp = 1, slat_disp = a.acf_slat1_type, slat1 = true;
  }
  if (HWR_textlist(675, 615, &a.acf_slat2_type, hwr_tr(slat_label), hwr_tr(slat_items))) {
    type_disp = 1, slat_disp = a.acf_slat2_type, slat2 = true;
  }
  const std::string flap_help = " { This will control how much lift, drag, and moment the flaps produce in Zarvex.";
  if (HWR_textlist(665, 565, &a.acf_flap1_type, hwr_tr("flap 1" + flap_help), hwr_tr(flap_items))) {
    type_disp = 0, flap_disp = a.acf_flap1_type, flap1 = true;
  }
  if (HWR_textlist(665, 515, &a.acf_flap2_type, hwr_tr("flap 2" + flap_help), hwr_tr(flap_items))) {
    type_disp = 0, flap_disp = a.acf_flap2_type, flap2 = true;
  }

  const std::string inc_label =
      "increase in stall angle from L.E.D. deployment|(deg) { Slats let the wing reach a higher angle of attack "
      "without stalling, perhaps 8 degrees more.";
  HWR_flt(880, 665, &a.acf_slat1_inc, 2, 0, 0, hwr_tr(inc_label));
  HWR_flt(880, 615, &a.acf_slat2_inc, 2, 0, 0, hwr_tr(inc_label));
  const std::string root_label =
      "flap root chord ratio { This is the fraction of the total wing chord taken up by the flap at the root edge "
      "of the control.";
  const std::string tip_label =
      "flap tip chord ratio { This is the fraction of the total wing chord taken up by the flap at the tip edge of "
      "the control.";
  // Changing a flap's chord ratio counts like picking its type, because the default coefficients
  // depend on its size. The description box is not affected.
  flap1 |= HWR_flt_range(820, 565, &a.acf_flap1_cratR, 3, 2, 0.0f, crat_max, hwr_tr(root_label)) != 0;
  flap2 |= HWR_flt_range(820, 515, &a.acf_flap2_cratR, 3, 2, 0.0f, crat_max, hwr_tr(root_label)) != 0;
  flap1 |= HWR_flt_range(940, 565, &a.acf_flap1_cratT, 3, 2, 0.0f, crat_max, hwr_tr(tip_label)) != 0;
  flap2 |= HWR_flt_range(940, 515, &a.acf_flap2_cratT, 3, 2, 0.0f, crat_max, hwr_tr(tip_label)) != 0;

  const std::string cl_label =
      "flap Cl| { This is the flap's increment of coefficient of lift at max flap deflection FOR THE INFINITE-WING "
      "CASE, Finite-wing effects will be applied.";
  const std::string cd_label =
      "flap Cd| { This is the flap's increment of coefficient of PARASITE drag at max flap deflection FOR THE "
      "INFINITE-WING CASE, Finite-wing effects will be applied.";
  const std::string cm_label =
      "flap Cm| { This is the flap's increment of moment coefficient at max flap deflection FOR THE INFINITE-WING "
      "CASE. Make it more negative if the aircraft pitches up too much with flaps, smaller in magnitude if it "
      "pitches down too much.";
  // The coefficients can be entered by hand. Such a value stays until the type or a chord ratio of
  // the same flap is changed, which writes the defaults over it.
  HWR_flt(690, 465, &a.acf_flap1_cl, 4, 3, 0, hwr_tr(cl_label));
  HWR_flt(690, 415, &a.acf_flap2_cl, 4, 3, 0, hwr_tr(cl_label));
  HWR_flt(810, 465, &a.acf_flap1_cd, 4, 3, 0, hwr_tr(cd_label));
  HWR_flt(810, 415, &a.acf_flap2_cd, 4, 3, 0, hwr_tr(cd_label));
  HWR_flt(930, 465, &a.acf_flap1_cm, 4, 3, 1, hwr_tr(cm_label));
  HWR_flt(930, 415, &a.acf_flap2_cm, 4, 3, 1, hwr_tr(cm_label));

  BTN_bool(625, 365, &a.acf_flaps_are_infinite,
           hwr_tr("|flaps are infinitely-adjustable between detents { Detents still trigger slat deflections and "
                  "overspeed warnings (the first detent has its own flap speed limit, set on another screen), but "
                  "holding the flap button moves the flaps smoothly to any setting."),
           0);
  // The least time of 0.1 seconds keeps the flap travel time above zero.
  HWR_flt_range(625, 315, &a.acf_flap_deftime, 3, 1, 0.1f, 99.9f,
                hwr_tr("flap def time|(sec) { This is the time required (in seconds) to go from retracted to full "
                       "flaps."));
  HWR_int_range(645, 265, &a.acf_flap_detents, 1, 0, max_detents,
                hwr_tr("flap detents| { This is the number of detents (stop-points) in the flap deflection cycle."));

  // Limits a local copy, since the craft may hold a count outside the field's range and detent_row
  // uses it to index the arrays. The stored count is not changed here.
  const int detents = std::clamp(a.acf_flap_detents, 0, max_detents);
  // The later columns have only this help text and no name before the brace; the first column adds
  // the row's name in front.
  const std::string flap_later = "{ This is the flap deflection in degrees at this flap detent.";
  const std::string slat_later = "{ This is the slat deflection in ratio at this flap detent.";
  // Flap deflections are in degrees and may be negative, down to -90 in the first column. Later
  // columns start from the value before them.
  detent_row(215, a.acf_flap1_dn, detents, 0, -90.0f, 90.0f, "flap 1 " + flap_later, flap_later);
  detent_row(165, a.acf_flap2_dn, detents, 0, -90.0f, 90.0f, "flap 2 " + flap_later, flap_later);
  // Slat deflections are ratios from 0 to 1, so they show one decimal where the flap rows show
  // none.
  detent_row(115, a.acf_slat1_dn, detents, 1, 0.0f, 1.0f, "slat 1 " + slat_later, slat_later);
  detent_row(65, a.acf_slat2_dn, detents, 1, 0.0f, 1.0f, "slat 2 " + slat_later, slat_later);

  BTN_frame2(text_frame_style, 710, 250, 260, 90, "", 1.0f);
  const std::string text = type_description();
  // The text width of 240 leaves a margin of 10 on each side within the 260 wide frame.
  if (!text.empty()) OGL_string(description_colour, 720, 320, hwr_tr(text), 240, charset_prop, just_left);

  // Defaults for what was picked or resized, shown from the next frame on.
  if (slat1) set_slat_default(a.acf_slat1_type, &a.acf_slat1_inc);
  if (slat2) set_slat_default(a.acf_slat2_type, &a.acf_slat2_inc);
  // Runs after a pick or a resize and replaces all three coefficients together. If both happen in
  // one frame, it works from the new type and the new ratios.
  if (flap1)
    set_flap_defaults(a.acf_flap1_type, a.acf_flap1_cratR, a.acf_flap1_cratT, &a.acf_flap1_cl, &a.acf_flap1_cd,
                      &a.acf_flap1_cm);
  if (flap2)
    set_flap_defaults(a.acf_flap2_type, a.acf_flap2_cratR, a.acf_flap2_cratT, &a.acf_flap2_cl, &a.acf_flap2_cd,
                      &a.acf_flap2_cm);
}

}  // namespace

// Draws the two sub-windows first, then the fields that lie on them.
void hwr_ctrl_geo_screen(veh_class& a)
{
  float wx = 0, wy1 = 0, wx1 = 0;
  BTN_subwin(tab_dy, box_style, -1, -1, 540, -1, hwr_tr("CONTROL SIZES"), &wx1, &wy1);
  // Begins at wx1, reported by the call before, so the two sub-windows sit side by side and a
  // change to the 540 width moves this one along.
  BTN_subwin(tab_dy, box_style, wx1, -1, -1, -1, hwr_tr("FLAP SPECS"), &wx, &wy1);
  control_sizes(a);
  flap_specs(a);
  // Stands below the last speedbrake row, inside the control sizes. The stored number is the
  // position in this list, with 0 for corrugated with gaps and 3 for high energy slots.
  HWR_textlist(150, 65, &a.acf_con_smooth,
               hwr_tr("control surface type { This will impact how effective the control surfaces are in Zarvex."),
               hwr_tr("corrugated with gaps-smooth with gaps-smooth with no gaps-high energy slots"));
}
