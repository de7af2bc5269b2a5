#include <algorithm>
#include <cmath>

#include "veh/veh.h"

namespace {

constexpr int first_wing = 8;   // left wing 1; wings come in left, right pairs up to 15
constexpr int last_wing_pair = 14;
constexpr int fin_1 = 18;
constexpr int fin_2 = 19;
constexpr int no_part = -1;
constexpr float tip_push_out = 1.01f;
constexpr float side_by_side = 0.01f;

struct tip {
  float x, y, z;
};

}  // namespace

// Old binary files implied wing-tip strobes and had two settings for
// navigation and tail lights; they become explicit lights fixed to the
// outermost wing pair and the tail fins, so they follow those surfaces.
void veh_class::make_tip_lights()
{
  auto present = [&](int k) {
    return k >= 0 && static_cast<std::size_t>(k) < part.size() && static_cast<std::size_t>(k) < wing.size() &&
           part[static_cast<std::size_t>(k)].part_specs_eq != 0;
  };
  auto tip_of = [&](int k) {
    const veh_wing_class& w = wing[static_cast<std::size_t>(k)];
    const int rib = std::clamp(w.els, 0, wing_ribs - 1);
    return tip{w.crib_x_arm[rib], w.crib_y_arm[rib], w.crib_z_arm[rib]};
  };

  // Each check compares neighbouring right wings, not the pair chosen so far.
  int left = first_wing, right = first_wing + 1;
  for (int l = first_wing + 2; l <= last_wing_pair; l += 2)
    if (present(l - 1) && present(l + 1) && tip_of(l + 1).x > tip_of(l - 1).x) {
      left = l;
      right = l + 1;
    }

  int tail_1 = fin_1, tail_2 = no_part;
  if (present(fin_1) && present(fin_2)) {
    if (tip_of(fin_2).y > tip_of(fin_1).y) tail_1 = fin_2;
    if (std::fabs(tip_of(fin_2).z - tip_of(fin_1).z) < side_by_side) {
      tail_1 = fin_1;
      tail_2 = fin_2;
    }
  }

  auto add = [&](int k, veh_lite_type kind) {
    const tip t = tip_of(k);
    const veh_part_class& p = part[static_cast<std::size_t>(k)];
    veh_lite_class light(kind, tip_push_out * (t.x - p.part_x), tip_push_out * (t.y - p.part_y),
                         tip_push_out * (t.z - p.part_z), 0, 0.0f, 0.0f);
    light.v10_att_part = k;
    lite.push_back(light);
  };
  for (int k = first_wing; k <= fin_2; ++k) {
    if (!present(k)) continue;
    if (k == left || k == right) {
      if (tip_nav_lite_setting != 0) add(k, k == left ? veh_lite_type::nav_left : veh_lite_type::nav_right);
      add(k, veh_lite_type::strobe);
    } else if ((k == tail_1 || k == tail_2) && tip_tail_lite_setting != 0) {
      add(k, veh_lite_type::nav_tail);
    }
  }
}
