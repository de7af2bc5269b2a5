// The autopilot's selector knobs and their setting windows (airspeed,
// heading with the bank ring, altitude, vertical speed) and the glass
// setting readouts. The knobs write the targets directly.
#include "panel/ins_otto_sel.h"

#include <algorithm>
#include <cmath>

#include "fm/flt.h"
#include "panel/ins_click.h"
#include "panel/ins_enum.h"
#include "panel/ins_families.h"
#include "panel/ins_overlay.h"
#include "panel/inst_class.h"
#include "panel/num_plot.h"
#include "panel/std_ins.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "systems/otto.h"
#include "ui/wins.h"

namespace {

// Index into the failure table of flt[0]. While it is broken the setting windows and glass
// readouts stay blank.
constexpr int fail_autopilot_computer = 110;
constexpr int cursor_turn_down = 10, cursor_turn_up = 11;
// Settings run from 0 to 6. The same number is the count of frames in the ring's image, so the two
// must change together.
constexpr int bank_settings = 7;
// The ring takes presses between these two squares. The inner half equals the heading knob's half
// size in rule_of, so one press cannot turn both.
constexpr float bank_ring_half = 25.0f, heading_inner_half = 14.0f;

enum class target { speed, heading, altitude, vvi };

// Ties an instrument type to its knob. kx is how far right of the instrument's origin the knob is
// centred, in instrument units, and the knob's height is always the origin's.
struct knob_type {
  int type;
  float kx;
  target value;
};

// Each type that update_otto_sel_disp accepts needs a row here, since a type without one is
// reported as bad.
constexpr knob_type knobs[] = {
    {inst_ott_spd_sel, -2.0f, target::speed},       {inst_ott_spd_sel_HM, -2.0f, target::speed},
    {inst_ott_hdg_sel, -2.0f, target::heading},     {inst_ott_hdg_sel_HM, 0.0f, target::heading},
    {inst_ott_alt_sel, -2.0f, target::altitude},    {inst_ott_alt_sel_HM, -2.0f, target::altitude},
    {inst_ott_vvi_sel, -2.0f, target::vvi},         {inst_ott_vvi_sel_HM, -2.0f, target::vvi},
    {inst_ott_spd_seldisp, 26.0f, target::speed},   {inst_ott_hdg_seldisp, 26.0f, target::heading},
    {inst_ott_alt_seldisp, 26.0f, target::altitude}, {inst_ott_alt_seldisp_GA, 36.0f, target::altitude},
    {inst_ott_vvi_seldisp, 26.0f, target::vvi},     {inst_ott_vvi_seldisp_GA, 36.0f, target::vvi},
};

// half is half the side of the knob's square, click the change for one press, and rate the change
// per second while held. lo and hi bound the result.
struct knob_rule {
  float half, click, rate, lo, hi;
};

// Airspeed has two scales, so its rule is chosen again on each call from the Mach flag. The upper
// bounds fit the digits that windows draws: 9.99 and 999 in three places, 99990 in five. The
// heading's bounds go unused, because that target is wrapped instead of clamped.
knob_rule rule_of(target t)
{
  switch (t) {
    case target::speed: return otto.airspeed_is_mach != 0 ? knob_rule{15, 0.01f, 0.1f, 0, 9.99f} : knob_rule{15, 1, 50, 0, 999};
    case target::heading: return {14, 1, 30, 0, 360};
    case target::altitude: return {15, 10, 1000, 0, 99990};
    default: return {15, 100, 500, -9900, 9900};
  }
}

// Returns a reference into otto, so assigning to the result changes the autopilot's target at
// once.
float& value_of(target t)
{
  switch (t) {
    case target::speed: return otto.airspeed;
    case target::heading: return otto.heading_mag;
    case target::altitude: return otto.altitude;
    default: return otto.vertical_velocity;
  }
}

// With no flight model loaded this counts as working, and the empty test must come first to keep
// flt[0] from being read.
bool autopilot_failed() { return !flt.empty() && flt[0].fail.broken(fail_autopilot_computer); }

// The signed diagonal of the pointer about the knob at (kx, 0): above 0 in
// the upper-right half.
float diagonal(float kx, bool flip_dy)
{
  const float s = inst.ins_size;
  const float dx = mnw.mouse_x - wins.org_x - s * kx, dy = mnw.mouse_y - wins.org_y;
  // A pointer 5 right of and 3 below the knob gives 5 - 3 = 2, which turns up. Flipped, the
  // dividing line leans the other way and the lower-right half turns up instead.
  return dx + (flip_dy ? -dy : dy);
}

// The change a knob of half size r makes this frame: the click step on the
// press, the rate times the frame time once held, by the diagonal's sign.
float knob_turn(float kx, float r, float click, float rate, bool flip_dy)
{
  // Leaving here also keeps the cursor as it was when the pointer is elsewhere.
  if (!in_ins_box(kx - r, -r, kx + r, r)) return 0.0f;
  float step = 0.0f;
  if (mnw.mouse_went_down != 0) step = click;
  // This replaces the click step, never adds to it. Scaling by the frame time keeps the speed
  // independent of the frame rate: altitude at 1000 per second over a 0.02 s frame moves 20.
  if (mnw.mouse_is_down != 0 && mnw.mouse_held_quarter != 0) step = rate * xtim.smoothed_frame_period;
  const float d = diagonal(kx, flip_dy);
  // The cursor changes on mere hovering too, when step is still 0.
  if (d > 0.0f) {
    mnw.cursor_kind = cursor_turn_up;
    return step;
  }
  if (d < 0.0f) {
    mnw.cursor_kind = cursor_turn_down;
    return -step;
  }
  // Exactly on the dividing line there is no direction, so nothing turns.
  return 0.0f;
}

// Steps the bank setting once for each press, with no repeat while held, then draws the ring at
// the current setting.
void bank_ring()
{
  if (mnw.mouse_went_down != 0 && !in_ins_box(-heading_inner_half, -heading_inner_half, heading_inner_half,
                                               heading_inner_half) &&
      in_ins_box(-bank_ring_half, -bank_ring_half, bank_ring_half, bank_ring_half)) {
    const float d = diagonal(0.0f, false);
    if (d != 0.0f) otto.bank_angle_mode = otto_bank_step(otto.bank_angle_mode, d > 0.0f ? 1 : -1);
  }
  // The clamp affects only the picture, so a setting outside 0 to 6 still shows an end frame while
  // the stored value is left alone.
  plot_ins_overlay(0.0f, 0.0f, 0.0f, static_cast<float>(std::clamp(otto.bank_angle_mode, 0, bank_settings - 1)),
                   static_cast<float>(bank_settings), 0, 0, 0);
}

void number(float x, float value, int places, int decimals)
{
  NUM_plot_number(x, 2.0f, value, places, decimals, 0, static_cast<float>(places), 1, 0.0f);
}

// Draws the digits for types that have a window; plain selector knobs fall through to default. The
// GA types add marks from the four frames of layer 0, spaced by g and h so they follow the
// artwork's size.
void windows(int type)
{
  const float g = inst.slot_w[3] / 16.0f, h = inst.slot_h[0];
  const float vvi = otto.vertical_velocity;
  switch (type) {
    case inst_ott_spd_seldisp: number(-10.0f, otto.airspeed, 3, otto.airspeed_is_mach != 0 ? 2 : 0); break;
    case inst_ott_hdg_seldisp: number(-10.0f, otto.heading_mag, 3, 0); break;
    case inst_ott_alt_seldisp: number(-20.0f, otto.altitude, 5, 0); break;
    case inst_ott_alt_seldisp_GA:
      number(-15.0f, otto.altitude, 5, 0);
      plot_ins_overlay(-15.0f + 6.0f * g, 1.0f, 0.0f, 0.0f, 4.0f, 1, 0, 0);
      if (otto.altitude_hold_armed != 0) plot_ins_overlay(-15.0f - g, 1.0f - 0.5f * h, 0.0f, 1.0f, 4.0f, 1, 0, 0);
      // The armed mark sits half a height below the line and this one half above, so both can show
      // without overlapping. This one goes out once the selected altitude is 1 ft or more from the
      // held one.
      if (otto.altitude_mode == ott_alt && std::fabs(otto.altitude_hold_ft - otto.altitude) < 1.0f)
        plot_ins_overlay(-15.0f - g, 1.0f + 0.5f * h, 0.0f, 2.0f, 4.0f, 1, 0, 0);
      break;
    case inst_ott_vvi_seldisp: number(-14.0f, vvi, 4, 0); break;
    case inst_ott_vvi_seldisp_GA:
      // The digits carry the size alone and the sign is a separate mark: -700 draws 700 with frame
      // 1, +700 draws it with frame 2, and zero has neither.
      number(-14.0f, std::fabs(vvi), 4, 0);
      plot_ins_overlay(-14.0f + 5.0f * g, 1.0f, 0.0f, 0.0f, 4.0f, 1, 0, 0);
      if (vvi < 0.0f) plot_ins_overlay(-14.0f - 0.5f * g, 1.0f, 0.0f, 1.0f, 4.0f, 1, 0, 0);
      if (vvi > 0.0f) plot_ins_overlay(-14.0f - 0.5f * g, 1.0f, 0.0f, 2.0f, 4.0f, 1, 0, 0);
      if (otto.altitude_mode == ott_vvi) plot_ins_overlay(-14.0f - 2.0f * g, 1.0f, 0.0f, 3.0f, 4.0f, 1, 0, 0);
      break;
    default: break;
  }
}

}  // namespace

// The ends stop instead of wrapping: 6 stepped up stays 6, and 0 stepped down stays 0.
int otto_bank_step(int bank, int dir) { return std::clamp(bank + dir, 0, bank_settings - 1); }

// One correction each way is enough for input from -360 to 720, which a knob turn on a target
// already in range stays within. For example, -5 becomes 355 and 361 becomes 1.
float otto_heading_wrap(float deg)
{
  if (deg < 0.0f) deg += 360.0f;
  if (deg > 360.0f) deg -= 360.0f;
  return deg;
}

void update_otto_sel_disp()
{
  const int type = inst.ins_type;
  const knob_type* k = nullptr;
  for (const knob_type& e : knobs)
    if (e.type == type) k = &e;
  if (k == nullptr) {
    std_ins_bad_type("Bad update_otto_sel_disp value!", __LINE__);
    return;
  }
  if (type == inst_ott_hdg_sel_HM) bank_ring();
  const knob_rule r = rule_of(k->value);
  // Only this type has its halves flipped, so its lower-right half raises the value.
  const float turn = knob_turn(k->kx, r.half, r.click, r.rate, type == inst_ott_vvi_sel_HM);
  // Without a turn the target is not written, so a value set elsewhere is not clamped just by
  // being displayed.
  if (turn != 0.0f) {
    float& v = value_of(k->value);
    v = k->value == target::heading ? otto_heading_wrap(v + turn) : std::clamp(v + turn, r.lo, r.hi);
  }
  // The test comes after the knobs, so a failed computer blanks the windows while the targets can
  // still be turned.
  if (autopilot_failed()) return;
  windows(type);
}

void update_otto_EFIS()
{
  const int type = inst.ins_type;
  // Relies on the EFIS display types being consecutive, with altitude first and heading last.
  if (type < inst_EFIS_alt_disp || type > inst_EFIS_hdg_disp) {
    std_ins_bad_type("Bad update_otto_EFIS value!", __LINE__);
    return;
  }
  if (autopilot_failed()) return;
  inst.set_lit_col(0);
  // The background goes down first so that the digits land on top of it.
  plot_ins_overlay(0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1, 0, 0);
  const bool mach = otto.airspeed_is_mach != 0;
  switch (type) {
    case inst_EFIS_spd_disp:
      // A Mach number is drawn with two decimals and starts 6 units further left than a whole
      // airspeed.
      NUM_plot_number(mach ? -10.0f : -4.0f, 0.0f, otto.airspeed, 3, mach ? 2 : 0, 0, 3.0f, 1, 0.0f);
      break;
    case inst_EFIS_hdg_disp: NUM_plot_number(-4.0f, 0.0f, otto.heading_mag, 3, 0, 0, 3.0f, 1, 0.0f); break;
    case inst_EFIS_vvi_disp: NUM_plot_number(-8.0f, 0.0f, otto.vertical_velocity, 4, 0, 0, 4.0f, 1, 0.0f); break;
    default: NUM_plot_number(-14.0f, 0.0f, otto.altitude, 5, 0, 0, 5.0f, 1, 0.0f); break;
  }
}
