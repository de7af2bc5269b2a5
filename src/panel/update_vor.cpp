/*
 * Draws the VOR indicators in two layouts: types up to inst_ins_VOR2_OBS slide their needles,
 * later ones swing them about pivots. Deviations are smoothed in ins_val(0) and ins_val(1), which
 * must survive from frame to frame. Flags and needles are drawn first, then the card turned by the
 * OBS setting, then the cover, and the OBS knob is handled last.
 */
#include <cstddef>

#include "panel/ins_enum.h"
#include "panel/ins_families.h"
#include "panel/ins_overlay.h"
#include "panel/inst_class.h"
#include "panel/inst_specs.h"
#include "panel/std_ins.h"
#include "sim/xtim.h"
#include "systems/navi.h"

namespace {

// Frames of the symbol strip (slot 1).
constexpr float frames = 6.0f;
constexpr float needle_frame = 0.0f, glide_frame = 1.0f, to_frame = 2.0f, from_frame = 3.0f, gs_flag_frame = 4.0f,
                off_frame = 5.0f;
constexpr int card_slot = 0, symbol_slot = 1, cover_slot = 2;
// What the receiver receives when a glide slope comes with it: the
// glide-slope flag stays out of view.
constexpr int kind_glide_slope = 6, kind_localizer_glide_slope = 10;
constexpr float wiper_degrees_per_dot = 15.0f;
constexpr float knob_x = -47.0f, knob_y = -55.0f;

void fixed(float x, float y, float frame) { plot_ins_overlay(x, y, 0.0f, frame, frames, 0, 0, symbol_slot); }

// At most one flag shows: 1 is TO, 2 is FROM, 0 is OFF at its own position, and other values draw
// nothing.
void flag(int from_to, float x_to, float y_to, float x_off, float y_off)
{
  if (from_to == 1) fixed(x_to, y_to, to_frame);
  if (from_to == 2) fixed(x_to, y_to, from_frame);
  if (from_to == 0) fixed(x_off, y_off, off_frame);
}

}  // namespace

void update_VOR()
{
  const int type = inst.ins_type;
  // Types alternate between the two receivers from inst_ins_VOR1 on, so their enum order matters:
  // an offset of 3 gives receiver 1, the second one.
  const int r = (type - inst_ins_VOR1) % 2;
  const int s = navi.instrument_side == 0 ? 0 : 1;
  const auto t = static_cast<std::size_t>(type);

  // The needles glide toward the deviations, or to centre without power.
  const float k = 4.0f * xtim.frame_period;
  const bool powered = inst.pwr_avio != 0;
  // At a 0.02 s frame k is 0.08, so the needle covers 8% of the remaining gap.
  ins_val(0) = (1.0f - k) * ins_val(0) + k * (powered ? navi.nav1_hdef_dot[r][s] : 0.0f);
  ins_val(1) = (1.0f - k) * ins_val(1) + k * (powered ? navi.nav1_vdef_dot[r][s] : 0.0f);
  const float lateral = ins_val(0), vertical = ins_val(1);

  const int from_to = navi.nav1_fromto[r][s];
  const int kind = navi.nav_type[r];
  const bool glide_slope_received = kind == kind_glide_slope || kind == kind_localizer_glide_slope;
  if (type <= inst_ins_VOR2_OBS) {
    flag(from_to, 20.0f, 0.0f, 9.0f, 1.0f);
    if (!glide_slope_received) fixed(-20.0f, 1.0f, gs_flag_frame);
    // Here cus_dat_1 and cus_dat_2 are units of travel per dot; in the layout below they are the
    // pivot's position.
    plot_ins_overlay(lateral * cus_dat_1[t], 0.0f, 0.0f, needle_frame, frames, 0, 1, symbol_slot);
    plot_ins_overlay(0.0f, -vertical * cus_dat_2[t], 90.0f, glide_frame, frames, 0, 1, symbol_slot);
  } else {
    const bool wipers = type >= inst_ins_VOR1_OBS_wiper;
    const float x0 = wipers ? 0.0f : 17.0f;
    flag(from_to, x0, 0.0f, x0, 0.0f);
    if (!glide_slope_received) fixed(20.0f, 0.0f, gs_flag_frame);
    // Two dots of lateral deviation swing the needle to -30 degrees. This layout uses glide_frame
    // for the lateral needle and needle_frame for the vertical one, the reverse of the sliding
    // layout.
    plot_ins_overlay(cus_dat_1[t], cus_dat_2[t], -wiper_degrees_per_dot * lateral, glide_frame, frames, 0, 1,
                     symbol_slot);
    if (wipers)
      plot_ins_overlay(cus_dat_3[t], cus_dat_4[t], wiper_degrees_per_dot * vertical - 90.0f, needle_frame, frames, 0,
                       1, symbol_slot);
  }

  plot_ins_overlay(0.0f, 0.0f, -navi.nav1_obs_degm[r][s], 0.0f, 1.0f, 0, 1, card_slot);
  plot_ins_overlay(0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0, 0, cover_slot);

  switch (type) {
    case inst_ins_VOR1_OBS:
    case inst_ins_VOR1_OBS_LOC:
    case inst_ins_VOR1_OBS_wiper: update_rhe(knob_x, knob_y, inst_rhe_OBS1_GA); break;
    case inst_ins_VOR2_OBS:
    case inst_ins_VOR2_OBS_LOC:
    case inst_ins_VOR2_OBS_wiper: update_rhe(knob_x, knob_y, inst_rhe_OBS2_GA); break;
    default: break;
  }
}
