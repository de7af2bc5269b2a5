/*
 * Draws the airfoil's numeric fields from two tables and writes edits straight into the shared
 * airfoil record. The parameter panel walks both tables, holds the values to the limits of the
 * curves and then, in a frame with both a mouse press and a change, works the coefficient tables
 * out again. It also tells the caller which group of curves was edited last, so that the plot
 * drawn afterwards can put the matching scale on its grid. The finite-wing fields edit plot
 * settings and leave the airfoil alone.
 */
#include <algorithm>
#include <iterator>
#include <string>

#include "afl_plot.h"
#include "afl_settings.h"
#include "shell/shell_globals.h"
#include "ui/btn_number.h"
#include "utl/translate.h"

namespace {

// Marks the fields that belong to no single curve: an edit of the Reynolds number, the thickness
// or the drag divergence Mach number leaves the grid's scale as it was.
constexpr int no_group = -1;

// One numeric field of the panel: its place on the field grid, its cells,
// and the grid scale a change of it selects.
struct panel_field {
  // A pointer to a member, so that one loop can edit any float of the record: f.*p.value is that
  // field in the airfoil f.
  float aifl_one_class::*value;
  // Places are counted in cells of the button grid and not in pixels; fractions such as row 12.5
  // are in use, hence the floats.
  float column, row;
  // Handed to BTN_fltij() as they stand. Small values need the decimals: a minimum drag of 0.0065
  // takes four.
  int digits, decimals;
  // Set for values that can lie on both sides of zero, such as the lift intercept and the moments,
  // and left off for sizes such as the thickness.
  bool is_signed;
  // One of the afl_scale values, or no_group.
  int group;
  // Caption and help text in one string, the help after the "{"; the string goes through the
  // translation whole.
  const char* label;
};

// In the order they are drawn.
const panel_field kFields[] = {
    {&aifl_one_class::re_num, 0, 12.5f, 4, 2, false, no_group,
     "-Re|-(meg) { Reynolds number basically is equal to the CHORD (size) of the wing times the SPEED of the airplane "
     "times a constant. Light planes may have a Reynolds number of about 9 million."},
    {&aifl_one_class::t_rat, 2, 12.5f, 4, 3, false, no_group,
     "-thickness|-(ratio) { Thickness ratio is the ratio of how THICK the airfoil is at its thickest point to its CHORD "
     "(from leading edge to trailing edge). Typical thickness ratios go from about 0.08 (for a thin, low-drag airfoil) "
     "to 0.16 (for a thick, hi-lift airfoil)."},
    {&aifl_one_class::mach_div, 2, 11.5f, 4, 3, false, no_group,
     "-drag div Mach|-(at zero lift) { This is the Mach number at which compressibility effects become apparent AT "
     "ZERO LIFT. 0.75 is a good default. Supercritical foils should enter a higher number, like perhaps 0.85 or even "
     "0.90. Remember this is the Drag Divergence Mach number at ZERO LIFT. Zarvex will reduce this number as lift is "
     "produced!"},
    {&aifl_one_class::clB, 0, 9.5f, 5, 4, true, afl_scale_lift,
     "intercept { The lift intercept is the amount of lift the foil puts out at zero degrees angle of attack. This is "
     "the lift when the wing is aimed straight into the wind, and is not pitched up at all. 0.20 is a typical value."},
    {&aifl_one_class::clM, 1, 9.5f, 5, 4, false, afl_scale_lift,
     "slope { The lift slope is the amount of lift the airfoil puts out for each degree angle of attack the wing has "
     "on the air. Airfoils almost always have a lift slope of very close to 0.1."},
    {&aifl_one_class::cl_lin_range, 2, 9.5f, 5, 3, false, afl_scale_lift,
     "lin range { This is the range of angle of attack (from 0 in either direction) that provides a linear increase "
     "in lift."},
    {&aifl_one_class::cl_pow_stall, 3, 9.5f, 5, 4, false, afl_scale_lift,
     "power { Tune this number so the lift curve transitions smoothly into the stall."},
    {&aifl_one_class::cl_max, 0, 8.5f, 5, 4, false, afl_scale_lift,
     "maximum { This is the maximum coefficient of lift that the airfoil can put out. 1.6 is common."},
    {&aifl_one_class::cl_drop_stall, 1, 8.5f, 5, 4, false, afl_scale_lift,
     "drop { This is an indication of how sharp the stall is... a foil with a sharper stall will lose lift more "
     "abruptly when the wing goes to too high an angle of attack. A larger number here will result in a more sudden "
     "stall with a sharper drop of the airplane in flight."},
    {&aifl_one_class::cl_pow_post, 2, 8.5f, 5, 4, false, afl_scale_lift,
     "power { Tune this number so the lift curve transitions smoothly after the stall."},
    {&aifl_one_class::cl_drop_post, 3, 8.5f, 5, 4, false, afl_scale_lift,
     "drop { This is an indication of how much lift is lost after the stall... thick and supercritical airfoils lose "
     "little lift, but thin low-drag airfoils lose a lot of lift here."},
    {&aifl_one_class::cd_min, 0, 6.5f, 5, 4, false, afl_scale_drag,
     "cd-min { This is the minimum parasite drag coefficient of the airfoil. It probably occurs at an angle of attack "
     "close to zero degrees."},
    {&aifl_one_class::cl_at_cd_min, 1, 6.5f, 5, 4, true, afl_scale_drag,
     "min-d cl { This is the coefficient of lift at which the minimum drag coefficient is achieved. It is probably "
     "close to the lift intercept value you entered above."},
    {&aifl_one_class::cd_at_10, 2, 6.5f, 5, 4, false, afl_scale_drag,
     "d alpha=10 { This is the parasite drag coefficient of the airfoil at an angle of attack of 10 degrees."},
    {&aifl_one_class::cd_pow, 3, 6.5f, 5, 4, false, afl_scale_drag,
     "power { This number is theoretically close to 2.0, but you can tune it to fit actual data."},
    {&aifl_one_class::lam_cl, 0, 5.5f, 5, 4, true, afl_scale_drag,
     "cl location { Some airfoils have a certain angle of attack range where the airflow is laminar, resulting in very "
     "low drag. This is the lift coefficient of the laminar flow low-drag bucket, if any."},
    {&aifl_one_class::lam_width, 1, 5.5f, 5, 4, false, afl_scale_drag,
     "width { This is how wide the low-drag laminar flow bucket is, in terms of lift coefficient. It is the lift "
     "coefficient range across which drag is reduced by laminar flow."},
    {&aifl_one_class::lam_depth, 2, 5.5f, 5, 4, false, afl_scale_drag,
     "depth { This is how much the coefficient of drag is reduced by laminar flow (if any)."},
    {&aifl_one_class::lam_pow, 3, 5.5f, 5, 4, false, afl_scale_drag,
     "power { This is the power of curvature of the low-drag laminar flow bucket... 2.0 might be good guess."},
    {&aifl_one_class::cm_alpha1, 1, 3.5f, 5, 3, true, afl_scale_moment,
     "alpha 1 { This is the angle of attack at which the airfoil pitching-moment changes... it is almost always the "
     "same as the stalling angle of attack, entered below."},
    {&aifl_one_class::cm_alpha2, 2, 3.5f, 5, 3, true, afl_scale_moment,
     "alpha 2 { This is the angle of attack at which the airfoil pitching-moment changes... it is almost always the "
     "same as the stalling angle of attack, entered below."},
    {&aifl_one_class::cm1, 0, 2.5f, 5, 4, true, afl_scale_moment,
     "cm 1 { This is the coefficient of pitching moment at -20 degrees angle of attack. The pitch moment is an "
     "indication of how much the airfoil tends to twist UP. Since airfoils almost always pitch DOWN, this number is "
     "almost always negative."},
    {&aifl_one_class::cm2, 1, 2.5f, 5, 4, true, afl_scale_moment,
     "cm 2 { This is the coefficient of pitching moment at the pitch-moment change entered above. The pitch moment is "
     "an indication of how much the airfoil tends to twist UP. Since airfoils almost always pitch DOWN, this number is "
     "almost always negative."},
    {&aifl_one_class::cm3, 2, 2.5f, 5, 4, true, afl_scale_moment,
     "cm 3 { This is the coefficient of pitching moment at the pitch-moment change entered above. The pitch moment is "
     "an indication of how much the airfoil tends to twist UP. Since airfoils almost always pitch DOWN, this number is "
     "almost always negative."},
    {&aifl_one_class::cm4, 3, 2.5f, 5, 4, true, afl_scale_moment,
     "cm 4 { This is the coefficient of pitching moment at  20 degrees angle of attack. The pitch moment is an "
     "indication of how much the airfoil tends to twist UP. Since airfoils almost always pitch DOWN, this number is "
     "almost always negative."},
};

// The two stall angles have ranges of their own.
struct stall_field {
  float aifl_one_class::*value;
  float column, row, lo, hi;
  const char* label;
};
// The ranges stop a thousandth of a degree inside 10 and 20 on either side of zero. They take no
// account of the linear range, so the panel narrows both angles again once the fields are drawn.
const stall_field kStallFields[] = {
    {&aifl_one_class::almin, 0, 1.5f, -19.999f, -10.001f,
     "alpha min { This is the negative angle of attack at which the airfoil stalls. The stall is the point at which "
     "the airfoil cannot put out any more lift and (usually abruptly) throws in the towel and loses lift."},
    {&aifl_one_class::almax, 3, 1.5f, 10.001f, 19.999f,
     "alpha max { This is the positive angle of attack at which the airfoil stalls. The stall is the point at which "
     "the airfoil cannot put out any more lift and (usually abruptly) throws in the towel and loses lift."},
};

}  // namespace

// Writes scale_type when a field with a group changes and leaves it alone otherwise, so the caller
// has to keep the value from frame to frame. If several such fields changed in one frame, the last
// in table order would decide.
void AFL_parameter_panel(int* scale_type)
{
  aifl_one_class& f = aifl_one;
  // Gathers the changes of both loops, so that the tables are worked out at most once a frame and
  // after the limits have been applied.
  bool changed = false;
  for (const panel_field& p : kFields) {
    if (BTN_fltij(p.column, p.row, &(f.*p.value), p.digits, p.decimals, p.is_signed ? 1 : 0,
                  UTL_translate_string(p.label, 0)) == 0)
      continue;
    changed = true;
    // A stall angle has no group: an edit in the loop below marks a change but keeps the grid's
    // scale.
    if (p.group != no_group) *scale_type = p.group;
  }
  for (const stall_field& p : kStallFields)
    if (BTN_flt_rangeij(p.column, p.row, &(f.*p.value), 5, 3, p.lo, p.hi, UTL_translate_string(p.label, 0)) != 0)
      changed = true;

  // Limits the curves need, every frame, also for values read from a file.
  if (f.cd_at_10 <= 0.0002f) f.cd_at_10 = 0.0002f;
  // Half the floor of the drag at 10 degrees, so the two floors do not meet: with both fields at
  // zero the drag still rises from 0.0001 to 0.0002.
  if (f.cd_min <= 0.0001f) f.cd_min = 0.0001f;
  // The stall has to lie at least a degree beyond the linear range. With a linear range of 10, an
  // entry of -5 becomes -11, and one of -25 becomes -20, the end of the narrow plot.
  f.almin = f.almin < -20.0f ? -20.0f : std::min(f.almin, -(f.cl_lin_range + 1.0f));
  // The same for the positive side, with the linear range tested first: for a range of 10, an
  // entry of 5 becomes 11 and one of 25 becomes 20.
  f.almax = f.almax < f.cl_lin_range + 1.0f ? f.cl_lin_range + 1.0f : std::min(f.almax, 20.0f);

  // Tables follow a change made with the mouse at once; a typed change
  // waits for the next click that changes a field.
  if (mnw.mouse_went_down && changed) {
    // Has to follow the limits above, so that the tables are made from the values that are kept in
    // the record and not from the raw entries.
    gen_cl_cd_cm();
    // Cleared again by a save that could open its file and by the reset to the defaults.
    afl_stg.foil_changed = 1;
  }
}

// Neither value is part of the airfoil, so an edit here does not mark it changed and needs no new
// tables: the plot works the finite-wing curves out from these two settings each frame.
void AFL_finite_wing_fields()
{
  BTN_fltij(0, 12.5f, &afl_stg.lod_ar, 4, 2, 0, "AR|to use for L/D estimation at right and below");
  // Clamped right after the field, because the curves of this same frame use the value. The usual
  // induced drag, lift squared over pi times aspect ratio times e, divides by it, so it must stay
  // above zero.
  afl_stg.lod_ar = std::clamp(afl_stg.lod_ar, 0.1f, 99.99f);
  BTN_fltij(0, 11.5f, &afl_stg.lod_e, 4, 3, 0, "e|to use for L/D estimation at right and below");
  // In that formula an e of 1 stands for the ideal, elliptical lift distribution, and the lower
  // limit keeps the divisor from zero here as well.
  afl_stg.lod_e = std::clamp(afl_stg.lod_e, 0.1f, 1.0f);
}
