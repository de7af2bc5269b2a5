#include <algorithm>
#include <cmath>
#include <cstddef>

#include "placement/load_geometry.h"
#include "veh/veh.h"

// The ribs at rest, unbent and unretracted, where the flight model puts
// them each frame: a blade runs out along x from its hub; a surface runs
// out from its part along its sweep and dihedral, turned by its root
// sweep and dihedral and mirrored to its side.
void veh_class::place_design_ribs()
{
  const float rad = static_cast<float>(load_rad_per_deg);
  for (int i = 0; i < std::min(load_end_wings, static_cast<int>(std::min(wing.size(), part.size()))); ++i) {
    if (!load_part_exists(*this, i)) continue;
    veh_wing_class& w = wing[static_cast<std::size_t>(i)];
    const veh_part_class& pt = part[static_cast<std::size_t>(i)];
    const int els = load_els(w);
    const float h = w.semilen_SEG / static_cast<float>(std::max(els, 1));
    if (i < load_first_surface) {
      for (int k = 0; k < wing_ribs; ++k) {
        w.crib_x_arm[k] = static_cast<float>(k) * h;
        w.crib_y_arm[k] = 0.0f;
        w.crib_z_arm[k] = w.c_off_for_RIB[k] * w.chord_for_RIB[k];
      }
      continue;
    }
    const float sg = w.sweep_design * rad, dl = w.dihed_design * rad;
    const float sr = w.sweep_root_inc * rad, dr = w.dihed_root_inc * rad;
    for (int k = 0; k <= els; ++k) {
      const float r = static_cast<float>(k) * h;
      const float X = std::cos(sg) * std::cos(dl) * r;
      const float Y = std::cos(sg) * std::sin(dl) * r;
      const float Z = w.c_off_for_RIB[k] * w.chord_for_RIB[k] + r * std::sin(sg);
      const float X1 = X * std::cos(sr) - Z * std::sin(sr);
      const float Z1 = Z * std::cos(sr) + X * std::sin(sr);
      const float Y1 = X1 * std::sin(dr) + Y * std::cos(dr);
      w.crib_x_arm[k] = (X1 * std::cos(dr) - Y * std::sin(dr)) * w.is_right_mult + pt.part_x;
      w.crib_y_arm[k] = Y1 + pt.part_y;
      w.crib_z_arm[k] = Z1 + pt.part_z;
    }
    for (int j = 0; j < els; ++j) {
      w.dihed_el[j] =
          std::atan2(w.crib_y_arm[j + 1] - w.crib_y_arm[j], std::fabs(w.crib_x_arm[j + 1] - w.crib_x_arm[j])) / rad;
      w.sin_dihed_el[j] = std::sin(w.dihed_el[j] * rad);
      w.cos_dihed_el[j] = std::cos(w.dihed_el[j] * rad);
    }
  }
}
