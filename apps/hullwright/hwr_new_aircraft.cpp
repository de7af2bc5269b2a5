/*
 * Gives a body its default shape and resets a weapon slot. set_base_wepn replaces the whole weapon
 * first and only then has set_base_body shape its body; the other order would wipe the shape.
 */
#include "hwr_new_aircraft.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "hwr_acf_io.h"
#include "hwr_settings.h"
#include "veh/veh.h"

namespace {

constexpr const char* default_fin_foil = "NACA 0009 (symmetrical).afl";
constexpr float body_radius = 2.0f;  // ft
constexpr float body_cd = 0.075f;

}  // namespace

void set_base_body(int index, veh_part_class* body, int weapon)
{
  veh_part_class& b = *body;
  b.part_cd = body_cd;
  b.part_rad = body_radius;
  if (weapon != 0 || (index >= 56 && index <= 84)) {
    b.s_dim = 10, b.r_dim = 18;
  } else if (index >= 0 && index <= 55 && !veh.empty() && static_cast<size_t>(index) < veh[0].wing.size()) {
    b.s_dim = 2 * veh[0].wing[static_cast<size_t>(index)].els, b.r_dim = 14;
  } else if (index >= 85 && index <= 94) {
    b.s_dim = 8, b.r_dim = 10;
  }
  // An index outside the ranges above keeps the part's own dimensions, so they are clamped before
  // they bound the loops.
  b.s_dim = std::min(std::max(b.s_dim, 0), part_sections);
  b.r_dim = std::min(std::max(b.r_dim, 0), part_points);
  // Round stations a foot apart, each from the top down one side, the
  // bottom point twice, and up the other side to the top again.
  const int n = b.r_dim, h = n / 2;
  for (int s = 0; s < b.s_dim; ++s)
    for (int j = 0; j < n; ++j) {
      // With 18 points h is 9: j 8 and 9 both give k 8, half of the 16 steps and so the bottom,
      // and j 17 gives k 16, the top again.
      const int k = h == 0 && j == 0 ? -1 : (j < h ? j : j - 1);
      const double theta = n > 2 ? 2.0 * 3.14159265358979 * k / (n - 2) : 0.0;
      b.geo_xyz[s][j][0] = static_cast<float>(b.part_rad * std::sin(theta));
      b.geo_xyz[s][j][1] = static_cast<float>(b.part_rad * std::cos(theta));
      b.geo_xyz[s][j][2] = static_cast<float>(s);
    }
}

void set_base_wepn(int w)
{
  if (veh.empty() || w < 0 || static_cast<size_t>(w) >= veh[0].wpn.size()) return;
  if (w == hwr_edited_weapon) {
    hwr_stg.weapon_path.clear();
    hwr_stg.wpn_changed = 0;
  }
  wpn_class& weapon = veh[0].wpn[static_cast<size_t>(w)];
  weapon = wpn_class{};
  for (auto& name : weapon.fin_afl_name) {
    std::memset(name, 0, sizeof name);
    // Copying one less than the size keeps the final zero from memset.
    std::strncpy(name, default_fin_foil, sizeof name - 1);
  }
  set_base_body(w, &weapon.body, 1);
}
