#include <cmath>
#include <cstddef>

#include "panel/ins_enum.h"
#include "panel/ins_families.h"
#include "panel/ins_overlay.h"
#include "panel/inst_class.h"
#include "panel/inst_specs.h"
#include "panel/std_ins.h"
#include "systems/indi.h"
#include "systems/navi.h"

namespace {

constexpr float deg_to_rad = 0.01745329424738884f;
constexpr int symbol_slot = 1, cover_slot = 2;
// The stand-alone inclinometer's tube: the arc its ball rolls on, whose
// lowest point is the instrument's reference point.
constexpr float slip_tube_radius = 200.0f;

// The ball at angle a (radians) on an arc of radius r whose lowest point is (0, low).
void ball(float a, float r, float low, float frame, float frames)
{
  plot_ins_overlay(-r * std::sin(a), r - r * std::cos(a) + low, 0.0f, frame, frames, 0, 1, symbol_slot);
}

}  // namespace

void update_needle()
{
  const auto t = static_cast<std::size_t>(inst_ins_needle);
  ins_val(0) = indi.slip_deg * deg_to_rad;
  ball(ins_val(0), cus_dat_1[t], cus_dat_2[t], 1.0f, 2.0f);
  float turn = navi.instrument_side == 0 ? indi.turnrate_noroll : indi.turnrate_noroll2;
  if (turn < cus_dat_3[t]) turn = cus_dat_3[t];
  else if (turn > cus_dat_4[t]) turn = cus_dat_4[t];
  plot_ins_overlay(0.0f, 0.0f, turn, 0.0f, 2.0f, 0, 1, symbol_slot);
}

void update_slip()
{
  ins_val(0) = indi.slip_deg * deg_to_rad;
  ins_val(1) = indi.slip_inverted * deg_to_rad;
  ball(inst.ins_type == inst_ins_slip_inverted ? ins_val(1) : ins_val(0), slip_tube_radius, 0.0f, 0.0f, 1.0f);
  plot_ins_overlay(0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0, 0, cover_slot);
}
