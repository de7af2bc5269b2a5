// The adjustment knobs of the panel: brightness, courses, ADF cards, the
// barometer, the radio-altimeter bug, the attitude adjustment, the heading
// bug, the gyro synchronisation and the airspeed bug. Each turns its value
// by a click or a hold on one of its two halves and keeps it in range.
#include <algorithm>

#include "panel/ins_click.h"
#include "panel/ins_enum.h"
#include "panel/ins_families.h"
#include "panel/std_ins.h"
#include "systems/indi.h"
#include "systems/navi.h"
#include "systems/otto.h"

namespace {

constexpr float knob_half = 10.0f;
constexpr float baro_half = 15.0f;
// Pressing this small square in the middle of the barometer knob sets the standard pressure.
constexpr float baro_centre_half = 5.0f;
constexpr float baro_standard = 29.92f;
constexpr int cursor_turn_down = 7, cursor_turn_up = 8;
constexpr int cursor_big_down = 10, cursor_big_up = 11;
constexpr float radalt_fast_from = 500.0f;

// clamp stops the value at lo and hi. wrap carries it round the 360 degree circle and does not use
// the row's lo and hi.
enum class limit { clamp, wrap };

// One row serves the types from first to last, so those must stay consecutive in the enumeration.
// step is the change per click and rate the change per second of holding; reversed flips the
// direction of turn.
struct knob_row {
  int first, last;
  float step, rate;
  float lo, hi;
  limit how;
  bool reversed;
};

// clang-format off
constexpr knob_row rows[] = {
    {inst_rhe_HUD_brt_GA, inst_rhe_HUD_brt_HM, 0.1f, 0.3f, 0.1f, 1.0f, limit::clamp, false},
    {inst_rhe_pan_brt_GA, inst_rhe_pan_brt_HM, 0.1f, 0.3f, 0.1f, 1.0f, limit::clamp, false},
    {inst_rhe_ins_brt_GA, inst_rhe_ins_brt_HM, 0.1f, 0.3f, 0.1f, 1.0f, limit::clamp, false},
    {inst_rhe_OBS1_GA, inst_rhe_OBS1_HM, 1.0f, 30.0f, 0.0f, 360.0f, limit::wrap, false},
    {inst_rhe_OBS2_GA, inst_rhe_OBS2_HM, 1.0f, 30.0f, 0.0f, 360.0f, limit::wrap, false},
    {inst_rhe_OBS_any_GA, inst_rhe_OBS_any_HM, 1.0f, 30.0f, 0.0f, 360.0f, limit::wrap, false},
    {inst_rhe_ADF1_GA, inst_rhe_ADF1_HM, 1.0f, 30.0f, 0.0f, 360.0f, limit::wrap, true},
    {inst_rhe_ADF2_GA, inst_rhe_ADF2_HM, 1.0f, 30.0f, 0.0f, 360.0f, limit::wrap, true},
    {inst_rhe_baro_GA, inst_rhe_baro_HM, 0.01f, 0.1f, 0.0f, 35.0f, limit::clamp, false},
    {inst_rhe_radalt_GA, inst_rhe_radalt_HM, 10.0f, 100.0f, 0.0f, 2500.0f, limit::clamp, false},
    {inst_rhe_AH_Knob, inst_rhe_AH_Knob_sm, 1.0f, 10.0f, -5.0f, 5.0f, limit::clamp, false},
    {inst_rhe_DG_hdg, inst_rhe_DG_hdg, 1.0f, 30.0f, 0.0f, 360.0f, limit::wrap, false},
    {inst_rhe_DG_syn, inst_rhe_DG_syn, 1.0f, 30.0f, 0.0f, 360.0f, limit::wrap, true},
    {inst_rhe_ASI_bug_GA, inst_rhe_ASI_bug_HM, 1.0f, 50.0f, 0.0f, 999.0f, limit::clamp, false},
};
// clang-format on

const knob_row* find_row(int type)
{
  // The first matching row wins, so ranges must not overlap.
  for (const knob_row& r : rows)
    if (type >= r.first && type <= r.last) return &r;
  return nullptr;
}

bool in(int type, int first, int last) { return type >= first && type <= last; }

// The value the knob turns, on the current instrument's side; null when
// the knob has nothing to turn (a course knob on a GPS source).
float* knob_value(int type, int side)
{
  if (in(type, inst_rhe_HUD_brt_GA, inst_rhe_HUD_brt_HM)) return &navi.HUD_brightness_ratio;
  if (in(type, inst_rhe_pan_brt_GA, inst_rhe_pan_brt_HM)) return &navi.cockpit_lights;
  if (in(type, inst_rhe_ins_brt_GA, inst_rhe_ins_brt_HM)) return &navi.instrument_brightness;
  if (in(type, inst_rhe_OBS1_GA, inst_rhe_OBS1_HM)) return &navi.obs_course[side][0];
  if (in(type, inst_rhe_OBS2_GA, inst_rhe_OBS2_HM)) return &navi.obs_course[side][1];
  if (in(type, inst_rhe_OBS_any_GA, inst_rhe_OBS_any_HM)) {
    // Only sources 0 and 1 have a course to turn. The test also keeps a larger selector from
    // indexing past those two entries.
    const int source = navi.hsi_selector[side];
    return source == 0 || source == 1 ? &navi.obs_course[side][source] : nullptr;
  }
  if (in(type, inst_rhe_ADF1_GA, inst_rhe_ADF1_HM)) return &navi.adf_cardinal_dir[side][0];
  if (in(type, inst_rhe_ADF2_GA, inst_rhe_ADF2_HM)) return &navi.adf_cardinal_dir[side][1];
  if (in(type, inst_rhe_baro_GA, inst_rhe_baro_HM))
    return side == 0 ? &indi.baro_set_in_hg_pilot : &indi.baro_set_in_hg_copilot;
  if (in(type, inst_rhe_radalt_GA, inst_rhe_radalt_HM))
    return side == 0 ? &navi.radio_altimeter_minimum : &navi.radio_altimeter_bug_ft_copilot;
  if (in(type, inst_rhe_AH_Knob, inst_rhe_AH_Knob_sm))
    return side == 0 ? &indi.ah_adjust_deg_pilot : &indi.ah_adjust_deg_copilot;
  // Heading bugs are separate for the two sides, and the pilot's is the same target that the
  // autopilot's heading selector turns.
  if (type == inst_rhe_DG_hdg) return side == 0 ? &otto.heading_mag : &otto.heading_mag2;
  if (type == inst_rhe_DG_syn) return side == 0 ? &indi.dg_drift_vac_deg : &indi.dg_drift_vac2_deg;
  // By now only the airspeed bug is left. A new row in the table needs its own case above, or its
  // knob would turn the airspeed. Both sides share this one value.
  return &otto.airspeed;
}

// Loops, so input several turns out is also brought back: 725 becomes 5 and -5 becomes 355. Both 0
// and 360 are left as they are.
float wrapped(float v)
{
  while (v < 0.0f) v += 360.0f;
  while (v > 360.0f) v -= 360.0f;
  return v;
}

}  // namespace

// Finds the type's row and the value for the current side, adjusts step, rate and upper limit for
// special cases, then applies the turn. The value is written on every call, even without a turn,
// so one that was set out of range elsewhere is pulled back as soon as its knob is updated.
void update_rhe(float x, float y, int type)
{
  const knob_row* row = find_row(type);
  if (row == nullptr) {
    std_ins_bad_type("Bad update_rhe type!", __LINE__);
    return;
  }
  // Any nonzero side counts as the copilot's, which keeps the array index at 0 or 1.
  const int side = navi.instrument_side == 0 ? 0 : 1;
  float* v = knob_value(type, side);
  const bool baro = in(type, inst_rhe_baro_GA, inst_rhe_baro_HM);
  const bool mach = in(type, inst_rhe_ASI_bug_GA, inst_rhe_ASI_bug_HM) && otto.airspeed_is_mach != 0;
  float step = row->step, rate = row->rate, hi = row->hi;
  // The row's figures are for whole airspeed units. In Mach a click is 0.01 and the limit 9.99,
  // and because the clamp runs each time, a value of 250 would come out as 9.99.
  if (mach) step = 0.01f, rate = 0.1f, hi = 9.99f;
  // The hold speeds up from 500 ft, matching the radio altimeter's own knob. The null test guards
  // the read of the present value.
  if (in(type, inst_rhe_radalt_GA, inst_rhe_radalt_HM) && v != nullptr && *v >= radalt_fast_from) rate = 500.0f;
  // Called before the null test below, so the knob is still processed when it has no value to
  // turn.
  float turn = std_ins_knob_step(x, y, baro ? baro_half : knob_half, step, rate,
                                 baro ? cursor_big_down : cursor_turn_down, baro ? cursor_big_up : cursor_turn_up);
  if (v == nullptr) return;
  // Reversing only the sign leaves the clicks and cursors of these knobs like the others.
  if (row->reversed) turn = -turn;
  *v = row->how == limit::wrap ? wrapped(*v + turn) : std::clamp(*v + turn, row->lo, hi);
  // The brightness is held in two fields, and this keeps the second equal to the first whenever
  // the knob is updated.
  if (v == &navi.instrument_brightness) navi.instrument_brightness_copy = *v;
  // Comes last so that the standard setting replaces any turn made by the same press.
  if (baro && but_bool(x, y, baro_centre_half, 0) != 0) *v = baro_standard;
}
