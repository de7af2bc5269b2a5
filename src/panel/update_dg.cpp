/*
 * Draws the directional gyros from the vacuum gyro of the side in use. The linear type is a single
 * heading tape; the others turn a card by -heading and a bug by its setting less the heading, put
 * the fixed layer over both, and add knobs where the type has them.
 */
#include "panel/ins_enum.h"
#include "panel/ins_families.h"
#include "panel/ins_overlay.h"
#include "panel/inst_class.h"
#include "panel/std_ins.h"
#include "panel/tapes.h"
#include "systems/indi.h"
#include "systems/navi.h"
#include "systems/otto.h"

namespace {
constexpr int vacuum_pilot_gyro = 4;  // vacuum gyros in the attitude table: pilot, then copilot
}

void update_DG()
{
  const int side = navi.instrument_side == 0 ? 0 : 1;
  ins_val(0) = indi.attitude[vacuum_pilot_gyro + side][0];
  const float hdg = ins_val(0);
  if (inst.ins_type == inst_ins_DG_linear) {
    plot_solid_tape_horz(0.0f, 0.0f, hdg, 0, 1, inst.pwr_ins);
    return;
  }
  const float bug = side == 0 ? otto.heading_mag : otto.heading_mag2;
  plot_ins_overlay(0.0f, 0.0f, -hdg, 0.0f, 1.0f, 0, 1, 0);
  // With the bug set to 90 and a heading of 60, it stands 30 degrees from the top.
  plot_ins_overlay(0.0f, 0.0f, bug - hdg, 0.0f, 1.0f, 0, 1, 1);
  plot_ins_overlay(0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0, 0, 2);
  if (inst.ins_type == inst_ins_DG_SYN) update_rhe(49.0f, -54.0f, inst_rhe_DG_syn);
  if (inst.ins_type == inst_ins_DG_HDG_SYN) {
    update_rhe(-49.0f, -54.0f, inst_rhe_DG_syn);
    update_rhe(49.0f, -54.0f, inst_rhe_DG_hdg);
  }
}
