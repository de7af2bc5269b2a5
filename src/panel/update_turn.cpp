/*
 * Draws the turn coordinator from back to front: the failure flag, the slip ball on its arc, the
 * turn symbol and the cover. Slip and the side's turn rate pass through ins_val, while the
 * geometry and turn limits come from the type's cus_dat entries.
 */
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "fm/flt.h"
#include "ogl/gl_state.h"
#include "ogl/ogl_draw.h"
#include "panel/ins_enum.h"
#include "panel/ins_families.h"
#include "panel/ins_overlay.h"
#include "panel/inst_class.h"
#include "panel/inst_specs.h"
#include "panel/std_ins.h"
#include "sim/xtim.h"
#include "systems/indi.h"
#include "systems/navi.h"

namespace {

constexpr float deg_to_rad = 0.017453294f;
constexpr int fail_turn_pilot = 42;
constexpr int fail_turn_copilot = 48;
constexpr int flag_col = 1;
constexpr float flag_alpha = 0.25f;

// How far the failure flag shows, shared by every turn coordinator.
float flag = 0.0f;

}  // namespace

void update_turn()
{
  ins_val(0) = indi.slip_deg * deg_to_rad;
  ins_val(1) = navi.instrument_side == 0 ? indi.turnrate_roll : indi.turnrate_roll2;
  const float slip = ins_val(0), turn = ins_val(1);

  const int fail = navi.instrument_side == 0 ? fail_turn_pilot : fail_turn_copilot;
  const float target = !flt.empty() && flt[0].broken(0, fail, 0) != 0 ? 1.0f : 0.0f;
  const float k = 2.0f * xtim.frame_period;
  // Closes the fraction k of the remaining gap: with a 0.05 s frame k is 0.1, so a new failure
  // gives 0.1, then 0.19.
  flag = k * target + (1.0f - k) * flag;

  const auto t = static_cast<std::size_t>(inst_ins_turn);
  const float r = cus_dat_1[t], c = cus_dat_2[t];
  const float s = inst.ins_size;
  OGL_fillrect(flag_col, flag_alpha, s * 23.0f, s * 5.0f, s * 13.0f, s * 8.0f * flag);
  OGL_setstate(1, 1, 1, 1, 1, 1);
  plot_ins_overlay(-r * std::sin(slip), r - r * std::cos(slip) + c, 0.0f, 1.0f, 2.0f, 0, 1, 1);
  const float lo = cus_dat_3[t], hi = cus_dat_4[t];
  // std::clamp requires lo <= hi, so reversed limits leave the turn unclamped.
  const float shown = lo <= hi ? std::clamp(turn, lo, hi) : turn;
  plot_ins_overlay(0.0f, 0.0f, shown + 90.0f, 0.0f, 2.0f, 0, 1, 1);
  plot_ins_overlay(0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0, 0, 2);
}
